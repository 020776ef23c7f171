// The Korea date-and-time network: conversion maps for characters the recogniser confuses,
// the node prototypes with their optional-blank node, the inner networks and the top network
// with its two parsers, and the callback tests.
#include "builders/DatetimeNetworkBuilderKorea.h"

#include "builders/DatetimeFields.h"
#include "builders/DatetimeLookAround.h"
#include "builders/DatetimePairs.h"
#include "builders/NetworkTables.h"

namespace OMNA {

// Finds Korean dates, times, weekdays and ranges in text and turns a matched path into a date-time
// field string. buildNetwork joins word and number nodes, with an optional blank between many of
// them, into inner networks and then into a top network whose path groups carry one of two
// parsers. Both parsers read the whole path at once through readPairs: no split at the range mark
// is made, as the order of the values tells start from end. The range parser then copies to the
// end what was written once. koreaReading goes by node names, so these must match those in
// buildNetwork.
const DatetimePatternKorea korPattern = {
    {
        // (월) 월요일
        {L"(\uC6D4)", L"MON"},
        {L"\uC6D4\uC694\uC77C", L"MON"},
        // (화) 화요일
        {L"(\uD654)", L"TUE"},
        {L"\uD654\uC694\uC77C", L"TUE"},
        // (수) 수요일
        {L"(\uC218)", L"WED"},
        {L"\uC218\uC694\uC77C", L"WED"},
        // (목) 목요일
        {L"(\uBAA9)", L"THU"},
        {L"\uBAA9\uC694\uC77C", L"THU"},
        // (금) 금요일
        {L"(\uAE08)", L"FRI"},
        {L"\uAE08\uC694\uC77C", L"FRI"},
        // (토) 토요일
        {L"(\uD1A0)", L"SAT"},
        {L"\uD1A0\uC694\uC77C", L"SAT"},
        // (일) 일요일
        {L"(\uC77C)", L"SUN"},
        {L"\uC77C\uC694\uC77C", L"SUN"},
    },
    {
        L"[",  L"'",  L"\"",  L"*",   L",",   L".",   L")",   L"(",   L";",  L":",  L"\\", L"~",
        L"-",  L"~",  L"&",   L"#",   L"-",   L"Is",  L"IS",  L"is",  L"To", L"TO", L"to", L"As",
        L"AS", L"as", L"Or",  L"OR",  L"or",  L"At",  L"AT",  L"at",  L"Of", L"OF", L"of", L"On",
        L"ON", L"on", L"And", L"AND", L"and", L"For", L"FOR", L"for", L"<",
    },
    {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"},
};

namespace {

using Points = std::vector<NetworkPath::Point>;

// Lists the nodes whose names need a meaning of their own; DDDAY, DDDAY요일, YiMi_MM and YiMi_DD
// must be spelled as in buildNetwork. It must stay below korPattern, which has to be initialised
// before its weekday words are taken.
const DatetimeReading koreaReading = {
    datetime_parts({
        {L"DDDAY", DatetimePart::Weekday},
        // DDDAY요일
        {L"DDDAY\uC694\uC77C", DatetimePart::Weekday},
        {L"YiMi_MM", DatetimePart::FirstMonth},
        {L"YiMi_DD", DatetimePart::FirstDay},
    }),
    korPattern.weekdayMap,
    ampm_codes({
        // 새벽 아침 오전
        {L"\uC0C8\uBCBD", AMPM_AM},
        {L"\uC544\uCE68", AMPM_AM},
        {L"\uC624\uC804", AMPM_AM},
        // 오후 저녁 밤
        {L"\uC624\uD6C4", AMPM_PM},
        {L"\uC800\uB141", AMPM_PM},
        {L"\uBC24", AMPM_PM},
    }),
    // 낮, and any other word: the daytime code.
    AMPM_DAYTIME,
};

// 간
const std::vector<std::wstring> siStops = {L"\uAC04"};
// 초 중 말 호 간
const std::vector<std::wstring> wolStops = {L"\uCD08", L"\uC911", L"\uB9D0", L"\uD638", L"\uAC04"};

// Shared ending of the callback tests: one empty Point lets the path go on, and adding none turns
// it down.
void acceptUnless(bool reject, unsigned pos, Points& out) {
    if (!reject) out.push_back(acceptedAt(pos));
}

// Each array passed holds a start and an end string, so one call can fill both halves. Values that
// occur once leave the end string unset.
void readPairs(DatetimePairs& f, Points& points) {
    retrieve_datetime_korea(f.fields[FIELD_YEAR], f.fields[FIELD_MONTH], f.fields[FIELD_DAY],
                            f.fields[FIELD_WEEKDAY], f.fields[FIELD_HOUR], f.fields[FIELD_MINUTE],
                            f.fields[FIELD_SECOND], points);
}

// Call it after readPairs, as it fills in smaller units from the hour and minute already read. A
// half without a time stays unset.
void completeTime(DatetimePairs& f, unsigned half) {
    modify_time_korea(f.fields[FIELD_HOUR][half], f.fields[FIELD_MINUTE][half],
                      f.fields[FIELD_SECOND][half]);
}

}  // namespace

DatetimeNetworkBuilderKorea::DatetimeNetworkBuilderKorea() : factory(new NodeFactory()) {}

// The network from buildNetwork goes with the factory, so the builder must outlive its use.
DatetimeNetworkBuilderKorea::~DatetimeNetworkBuilderKorea() {
    delete factory;
}

NodeNetwork* DatetimeNetworkBuilderKorea::buildNetwork() {
    NodeFactory& f = *factory;

    // Given to the number nodes alone, so that a letter such as O counts as 0 inside a number, as
    // in 2O16, and nowhere else.
    ConversionMap* digitMap = conversions({{L"oO", L'0'},
                                           {L"B", L'8'},
                                           {L"<", L'4'},
                                           {L"sS", L'5'},
                                           {L"zZ", L'2'},
                                           {L"t][!lI\\", L'1'}});
    // 넌 reads as 년; 웝 윕 윌 욀 뭘 귑 귈 뉩 as 월; 읠 알 얼 임 입 업 잃 as 일
    ConversionMap* unitMap =
        conversions({{L"\uB10C", L'\uB144'},
                     {L"\uC6DD\uC715\uC70C\uC680\uBB58\uADD1\uADC8\uB269", L'\uC6D4'},
                     {L"\uC760\uC54C\uC5BC\uC784\uC785\uC5C5\uC783", L'\uC77C'}});
    // The names bind by position and must keep the order in which createDatetimeNumberNodes
    // returns the nodes.
    auto [YYYY, YY, MM, DD, hh, mm, ss] = createDatetimeNumberNodes(f, digitMap);
    // 새벽 아침 오전 ... 낮 오후 저녁 밤
    ProtoType* ampm = f.createNodeProtoType(
        L"ampm",
        words({L"AM", L"Am", L"am", L"\uC0C8\uBCBD", L"\uC544\uCE68", L"\uC624\uC804", L"PM", L"Pm",
               L"pm", L"\uB0AE", L"\uC624\uD6C4", L"\uC800\uB141", L"\uBC24"}),
        nullptr);
    // 웝 and 윕 read as 월
    ConversionMap* bracketedWeekdayMap = conversions({{L"\uC6DD\uC715", L'\uC6D4'}});
    // (월) (화) (수) (목) (금) (토) (일)
    ProtoType* DDDAY =
        f.createNodeProtoType(L"DDDAY",
                              words({L"(\uC6D4)", L"(\uD654)", L"(\uC218)", L"(\uBAA9)",
                                     L"(\uAE08)", L"(\uD1A0)", L"(\uC77C)"}),
                              bracketedWeekdayMap);
    // 웝 and 윕 read as 월, 알 as 일
    ConversionMap* weekdayWordMap =
        conversions({{L"\uC6DD\uC715", L'\uC6D4'}, {L"\uC54C", L'\uC77C'}});
    // DDDAY요일: 월요일 화요일 수요일 목요일 금요일 토요일 일요일
    ProtoType* DDDAY_YOIL = f.createNodeProtoType(
        L"DDDAY\uC694\uC77C",
        words({L"\uC6D4\uC694\uC77C", L"\uD654\uC694\uC77C", L"\uC218\uC694\uC77C",
               L"\uBAA9\uC694\uC77C", L"\uAE08\uC694\uC77C", L"\uD1A0\uC694\uC77C",
               L"\uC77C\uC694\uC77C"}),
        weekdayWordMap, 0.4f);
    // 평일
    ProtoType* pyeongil = wordNode(f, L"\uD3C9\uC77C");
    ProtoType* slash = wordNode(f, L"/");
    ProtoType* dot = wordNode(f, L".");
    ProtoType* dash = wordNode(f, L"-");
    ProtoType* colon = wordNode(f, L":");
    // Stands wherever a blank may or may not be written: {hh, sp, colon, sp, mm} fits both 9:30
    // and 9 : 30. It takes one blank at most, so two in a row break a path.
    ProtoType* sp = f.createNodeProtoType(L"space", callback(SPACE), nullptr);

    // Each SEP in a path chooses for itself, so the two separators of a date may differ.
    ProtoType* SEP = f.createNetworkProtoType();
    pushPaths(SEP, nullptr, {{slash}, {dot}, {dash}});
    // 년, 월, 일
    ProtoType* nyeon = f.createNodeProtoType(L"\uB144", words({L"\uB144"}), unitMap);
    // The three unit nodes can share one map because each has a single word: a character read as 일
    // cannot pass for 월.
    ProtoType* wol = f.createNodeProtoType(L"\uC6D4", words({L"\uC6D4"}), unitMap);
    ProtoType* il = f.createNodeProtoType(L"\uC77C", words({L"\uC77C"}), unitMap);
    // 시, 분, 초
    ProtoType* si = wordNode(f, L"\uC2DC");
    ProtoType* bun = wordNode(f, L"\uBD84");
    ProtoType* cho = wordNode(f, L"\uCD08");
    // '-' is also a date separator; its place in the path tells which it is. In 2016-05-12 -
    // 2016-05-14 the third one is the DUR.
    ProtoType* DUR = f.createNodeProtoType(L"DUR", words({L"~", L"-"}), nullptr);
    // 부터
    ProtoType* buteo = wordNode(f, L"\uBD80\uD130");
    // 까지: 까지 )가지 7가지
    ProtoType* kkaji = f.createNodeProtoType(
        L"\uAE4C\uC9C0", words({L"\uAE4C\uC9C0", L")\uAC00\uC9C0", L"7\uAC00\uC9C0"}), nullptr);
    // Closes the single forms in the top network without taking any text.
    ProtoType* LA_DATE = f.createNodeProtoType(L"LA_DATE", callback(LOOKAHEAD_NEG_DATE), nullptr);

    // Created empty because its paths are added in two groups, the second needing nodes that are
    // made in between.
    ProtoType* DATE = f.createNetworkProtoType();
    // The two paths ending in a dot take the closing dot of 2016. 5. 12. into the date. Without
    // them, 2016. 5. 12. 9:30 would not fit a date followed by a time, as no node would stand for
    // that dot. A date without a year needs 월 and 일.
    pushPaths(DATE, nullptr,
              {
                  {YY, sp, SEP, sp, MM, sp, SEP, sp, DD},
                  {YYYY, sp, SEP, sp, MM, sp, SEP, sp, DD},
                  {YY, sp, dot, sp, MM, sp, dot, sp, DD, dot},
                  {YYYY, sp, dot, sp, MM, sp, dot, sp, DD, dot},
                  {MM, sp, wol, sp, DD, sp, il},
                  {YY, sp, nyeon, sp, MM, sp, wol, sp, DD, sp, il},
                  {YYYY, sp, nyeon, sp, MM, sp, wol, sp, DD, sp, il},
              });
    // 미 reads as 이
    ConversionMap* yiMap = conversions({{L"\uBBF8", L'\uC774'}});
    // 이: the first month or day
    ProtoType* YiMi_MM = f.createNodeProtoType(L"YiMi_MM", words({L"\uC774"}), yiMap);
    // Has the same word and map as YiMi_MM; the separate name is what lets koreaReading tell a day
    // from a month.
    ProtoType* YiMi_DD = f.createNodeProtoType(L"YiMi_DD", words({L"\uC774"}), yiMap);
    // Nine paths: 이 as the month, as the day or as both, each without a year, with a two-digit and
    // with a four-digit one. A new way of writing the year needs three more here.
    pushPaths(DATE, nullptr,
              {
                  {YiMi_MM, sp, wol, sp, DD, sp, il},
                  {YY, sp, nyeon, sp, YiMi_MM, sp, wol, sp, DD, sp, il},
                  {YYYY, sp, nyeon, sp, YiMi_MM, sp, wol, sp, DD, sp, il},
                  {MM, sp, wol, sp, YiMi_DD, sp, il},
                  {YY, sp, nyeon, sp, MM, sp, wol, sp, YiMi_DD, sp, il},
                  {YYYY, sp, nyeon, sp, MM, sp, wol, sp, YiMi_DD, sp, il},
                  {YiMi_MM, sp, wol, sp, YiMi_DD, sp, il},
                  {YY, sp, nyeon, sp, YiMi_MM, sp, wol, sp, YiMi_DD, sp, il},
                  {YYYY, sp, nyeon, sp, YiMi_MM, sp, wol, sp, YiMi_DD, sp, il},
              });
    // Called once both groups of paths are in.
    networkOf(DATE)->optimize();
    // 평일 is matched like a weekday, but koreaReading lists no weekday part for it and the weekday
    // map has no such word.
    ProtoType* WEEK = network(f, {{DDDAY}, {DDDAY_YOIL}, {pyeongil}});
    // A month and day with separators but no year are accepted here because a weekday follows:
    // 5/12 (목) fits, while 5/12 alone is no DATE. The last path takes the closing dot of 5. 12.
    // (목).
    ProtoType* DATE_WEEK = network(f, {
                                          {DATE, sp, WEEK},
                                          {MM, sp, SEP, sp, DD, sp, WEEK},
                                          {MM, sp, dot, sp, DD, sp, dot, sp, WEEK},
                                      });
    // A marker stands before the hour in these paths, never after the time. 시 directly follows its
    // hour, and an hour without minutes needs a marker: 오후 3시 fits, 3시 alone does not.
    ProtoType* TIME = network(f, {
                                     {hh, sp, colon, sp, mm},
                                     {ampm, sp, hh, sp, colon, sp, mm},
                                     {hh, sp, colon, sp, mm, sp, colon, sp, ss},
                                     {ampm, sp, hh, sp, colon, sp, mm, sp, colon, sp, ss},
                                     {ampm, sp, hh, si},
                                     {hh, si, sp, mm, bun},
                                     {ampm, sp, hh, si, sp, mm, bun},
                                     {hh, si, sp, mm, bun, sp, ss, cho},
                                     {ampm, sp, hh, si, sp, mm, bun, sp, ss, cho},
                                 });
    // The time may follow a date, a date with its weekday, or a weekday alone, as in (월) 9:00.
    ProtoType* DATE_WEEK_TIME =
        network(f, {{DATE, sp, TIME}, {DATE_WEEK, sp, TIME}, {WEEK, sp, TIME}});
    // A range is written with a DUR or with 부터 and 까지, as in 9:00부터 18:00까지. These two words
    // follow the time directly, with no blank node before them. A leading weekday is read once and
    // shared by the parser.
    ProtoType* TIME_RANGE = network(f, {
                                           {TIME, sp, DUR, sp, TIME},
                                           {TIME, buteo, sp, TIME, kkaji},
                                           {WEEK, sp, TIME, sp, DUR, sp, TIME},
                                           {WEEK, sp, TIME, buteo, sp, TIME, kkaji},
                                       });
    // In 2016-05-12 ~ 05-14 the year is written once and fills the start;
    // PARSE_DATETIME_DUR_DATETIME copies it to the end.
    ProtoType* DATE_RANGE = network(f, {
                                           {DATE, sp, DUR, sp, DATE},
                                           {DATE, sp, DUR, sp, MM, sp, SEP, sp, DD},
                                           {DATE, buteo, sp, DATE, kkaji},
                                       });

    ProtoType* top = f.createNetworkProtoType();
    // LA_DATE keeps a single form from ending inside a number: 9:30 is not taken from 9:305.
    pushPaths(top, PARSE_DATETIME,
              {
                  {DATE, LA_DATE},
                  {DATE_WEEK, LA_DATE},
                  {TIME, LA_DATE},
                  {DATE_WEEK_TIME, LA_DATE},
              });
    // For dates with weekdays, both ends must have the weekday. With times, the ends may differ in
    // form, since DATE_WEEK_TIME covers three. No LA_DATE follows, so these paths do not test what
    // comes after them.
    pushPaths(top, PARSE_DATETIME_DUR_DATETIME,
              {
                  {TIME_RANGE},
                  {DATE_RANGE},
                  {DATE_WEEK, sp, DUR, sp, DATE_WEEK},
                  {DATE_WEEK, buteo, sp, DATE_WEEK, kkaji},
                  {DATE_WEEK_TIME, sp, DUR, sp, DATE_WEEK_TIME},
                  {DATE_WEEK_TIME, buteo, sp, DATE_WEEK_TIME, kkaji},
              });
    // Must follow both calls of pushPaths, so that it sees the complete top network.
    networkOf(top)->optimize();
    return networkOf(top);
}

// Adds one Point in all cases, of length 1 on a blank and 0 otherwise, so it never stops a path,
// not even at the end of the text. A tab is not taken.
void DatetimeNetworkBuilderKorea::SPACE(const std::wstring& text, unsigned pos, ConversionMap*,
                                        Points& out, float) {
    out.push_back(acceptedAt(pos, pos < text.size() && text[pos] == L' ' ? 1 : 0));
}

// Accepts at the end of the text, before a blank and before anything but 0 to 9. The text is read
// without a conversion map, so letters that number nodes may read as digits do not count here.
void DatetimeNetworkBuilderKorea::LOOKAHEAD_NEG_DATE(const std::wstring& text, unsigned pos,
                                                     ConversionMap*, Points& out, float) {
    acceptUnless(
        pos < text.size() && text[pos] != L' ' && starts_with_any(text, pos, korPattern.digitWords),
        pos, out);
}

// Tests the text right after an hour's 시: in 3시간, a length of time and not a time of day, 간
// follows and the path is turned down.
void DatetimeNetworkBuilderKorea::LOOKAHEAD_SI(const std::wstring& text, unsigned pos,
                                               ConversionMap*, Points& out, float) {
    acceptUnless(starts_with_any(text, pos, siStops), pos, out);
}

// Tests the text right after a 월: 5월말 is turned down because 말 follows, while 5월 12일 passes, as
// the next character is a blank.
void DatetimeNetworkBuilderKorea::LOOKAHEAD_WOL(const std::wstring& text, unsigned pos,
                                                ConversionMap*, Points& out, float) {
    acceptUnless(starts_with_any(text, pos, wolStops), pos, out);
}

// Accepts at the start of the text, after a blank, or when all the text before is one listed word.
// With "(5/12" the position 1 passes, as "(" is the whole prefix; with "ab(5/12" position 3 does
// not.
void DatetimeNetworkBuilderKorea::LOOKBEHIND_DATE(const std::wstring& text, unsigned pos,
                                                  ConversionMap*, Points& out, float) {
    const bool afterBlank = pos > 0 && pos <= text.size() && text[pos - 1] == L' ';
    // Past the longest word no prefix can be one.
    static const size_t longest = longest_word(korPattern.lookBehindWords);
    if (pos == 0 || afterBlank ||
        (pos <= longest && prefix_is_any(text, pos, korPattern.lookBehindWords)))
        out.push_back(acceptedAt(pos));
}

// Turns down a start in the middle of a number: in 12016 position 1 fails because a 1 stands
// before it. The start of the text passes.
void DatetimeNetworkBuilderKorea::LOOKBEHIND_DATERANGE(const std::wstring& text, unsigned pos,
                                                       ConversionMap*, Points& out, float) {
    acceptUnless(digit_before(text, pos), pos, out);
}

// The counterpart for the end of a range: no digit may stand at the position, and the end of the
// text passes.
void DatetimeNetworkBuilderKorea::LOOKAHEAD_DATERANGE(const std::wstring& text, unsigned pos,
                                                      ConversionMap*, Points& out, float) {
    acceptUnless(digit_at(text, pos), pos, out);
}

std::vector<std::string> DatetimeNetworkBuilderKorea::PARSE_DATETIME(Points& points) {
    DatetimePairs f;
    readPairs(f, points);
    completeTime(f, 0);
    return {f.compose()};
}

// Both times are completed before anything is copied, so a half with an hour has its own minute
// and second and takes none from the start.
std::vector<std::string> DatetimeNetworkBuilderKorea::PARSE_DATETIME_DUR_DATETIME(Points& points) {
    DatetimePairs f;
    readPairs(f, points);
    completeTime(f, 0);
    completeTime(f, 1);
    // Runs in field order, which puts year, month and day before the weekday. sameDate therefore
    // compares dates that are already completed; in 2016-05-12 ~ 05-14 the days differ and the
    // weekday is left alone.
    for (unsigned field = 0; field < FIELD_COUNT; ++field) {
        std::wstring& start = f.fields[field][0];
        std::wstring& end = f.fields[field][1];
        // A weekday names the day of its own end; only the same date shares it.
        if (field == FIELD_WEEKDAY && !f.sameDate()) continue;
        // Copying from start to end is enough, because the first value of a kind goes to the start
        // even if it was written at the end. A two-digit year such as "**17" is not unset and
        // stays as read.
        if (!is_unset(start) && is_unset(end)) end = start;
    }
    return {f.compose()};
}

// Ties the shared pair reader to koreaReading. Each pointer must lead to two strings, start then
// end, because the second value of a kind is written behind the first.
void retrieve_datetime_korea(std::wstring* year, std::wstring* month, std::wstring* day,
                             std::wstring* weekday, std::wstring* hour, std::wstring* minute,
                             std::wstring* second, Points& points) {
    read_datetime_pairs(year, month, day, weekday, hour, minute, second, points, koreaReading);
}

}  // namespace OMNA
