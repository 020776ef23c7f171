// The China date-and-time network: conversion maps for characters the recogniser confuses,
// the node prototypes, the inner networks and the top network with its two parsers.
#include "builders/DatetimeNetworkBuilderChina.h"

#include <algorithm>
#include <optional>

#include "builders/DatetimeFields.h"
#include "builders/DatetimeLookAround.h"
#include "builders/DatetimePairs.h"
#include "builders/NetworkTables.h"
#include "network/Node.h"

namespace OMNA {

// Finds Chinese dates, times, weekdays and ranges in text and turns a matched path into a
// date-time field string. buildNetwork joins word and number nodes into inner networks for dates,
// times and ranges, and puts these into a top network whose path groups carry one of two parsers.
// PARSE_DATETIME reads the Points into the start half. PARSE_DATETIME_DUR_DATETIME first cuts them
// at the range mark, reads the halves separately and then completes one from the other. Both go
// through readHalf and chinaReading, which goes by node names, so names in the network and in that
// table must change together.
const DatetimePatternChina chnPattern = {
    {
        // 星期一 礼拜一 周一
        {L"\u661F\u671F\u4E00", L"MON"},
        {L"\u793C\u62DC\u4E00", L"MON"},
        {L"\u5468\u4E00", L"MON"},
        // 星期二 礼拜二 周二
        {L"\u661F\u671F\u4E8C", L"TUE"},
        {L"\u793C\u62DC\u4E8C", L"TUE"},
        {L"\u5468\u4E8C", L"TUE"},
        // 星期三 礼拜三 周三
        {L"\u661F\u671F\u4E09", L"WED"},
        {L"\u793C\u62DC\u4E09", L"WED"},
        {L"\u5468\u4E09", L"WED"},
        // 星期四 礼拜四 周四
        {L"\u661F\u671F\u56DB", L"THU"},
        {L"\u793C\u62DC\u56DB", L"THU"},
        {L"\u5468\u56DB", L"THU"},
        // 星期五 礼拜五 周五
        {L"\u661F\u671F\u4E94", L"FRI"},
        {L"\u793C\u62DC\u4E94", L"FRI"},
        {L"\u5468\u4E94", L"FRI"},
        // 星期六 礼拜六 周六
        {L"\u661F\u671F\u516D", L"SAT"},
        {L"\u793C\u62DC\u516D", L"SAT"},
        {L"\u5468\u516D", L"SAT"},
        // 星期日 礼拜日 周日 周天 星期天 礼拜天
        {L"\u661F\u671F\u65E5", L"SUN"},
        {L"\u793C\u62DC\u65E5", L"SUN"},
        {L"\u5468\u65E5", L"SUN"},
        {L"\u5468\u5929", L"SUN"},
        {L"\u661F\u671F\u5929", L"SUN"},
        {L"\u793C\u62DC\u5929", L"SUN"},
    },
    {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"},
};

namespace {

using Points = std::vector<NetworkPath::Point>;

// The name DAY_OF_WEEK must be spelled as in buildNetwork. The table has to stand below
// chnPattern: objects of one source file are initialised from top to bottom, and the weekday words
// are taken from there.
const DatetimeReading chinaReading = {
    datetime_parts({{L"DAY_OF_WEEK", DatetimePart::Weekday}}),
    chnPattern.weekdayMap,
    ampm_codes({
        // 早 上午 早晨 凌晨
        {L"\u65E9", AMPM_AM},
        {L"\u4E0A\u5348", AMPM_AM},
        {L"\u65E9\u6668", AMPM_AM},
        {L"\u51CC\u6668", AMPM_AM},
        // 晚 晚上 中午 下午
        {L"\u665A", AMPM_PM},
        {L"\u665A\u4E0A", AMPM_PM},
        {L"\u4E2D\u5348", AMPM_PM},
        {L"\u4E0B\u5348", AMPM_PM},
    }),
    // Any other word sets no code.
    std::nullopt,
};

// Tells splitRange which Points between two DURs belong to the start time. A Point for which
// partOf gives null counts as no time part, so it goes to the end half with the weekday.
bool isTimePart(const NetworkPath::Point& point) {
    const DatetimePart* part = chinaReading.partOf(point);
    return part != nullptr && (*part == DatetimePart::Hour || *part == DatetimePart::Minute ||
                               *part == DatetimePart::Second || *part == DatetimePart::Ampm);
}

// The node is tested before its name is read, so a Point without a node is simply no DUR.
bool isDur(const NetworkPath::Point& point) {
    return point.node != nullptr && point.node->name == L"DUR";
}

// Splits a range at its DUR. A weekday range followed by a time range holds two: the
// weekdays split at the first, and the time between the two is the start time.
void splitRange(const Points& points, Points& before, Points& after) {
    // Example: 周一至周五9:00-18:00 has its first DUR at 至 and its second at '-'. With no first DUR the
    // second search is skipped, as first + 1 would step past the end.
    const auto first = std::find_if(points.begin(), points.end(), isDur);
    const auto second =
        first == points.end() ? first : std::find_if(first + 1, points.end(), isDur);
    // With one DUR, or none, the plain split at the first DUR is enough.
    if (second == points.end()) {
        split_matching_result(points, L"DUR", before, after);
        return;
    }
    // Everything before the first DUR is the start weekday, here 周一.
    before.assign(points.begin(), first);
    // Between the DURs stand the end weekday and the start time: 周五 goes to the end half, while 9
    // and 00 join 周一 in the start half. The halves then read 周一 9:00 and 周五 18:00.
    for (auto p = first + 1; p != second; ++p)
        (isTimePart(*p) ? before : after).push_back(*p);
    after.insert(after.end(), second + 1, points.end());
}

// Fills one half (0 the start, 1 the end) from the Points and completes its time.
void readHalf(DatetimePairs& f, unsigned half, unsigned* ampm, Points& points) {
    // The array index `half` picks the same end in all seven fields, so one call never touches the
    // other half.
    retrieve_datetime_chinese(f.fields[FIELD_YEAR][half], f.fields[FIELD_MONTH][half],
                              f.fields[FIELD_DAY][half], f.fields[FIELD_WEEKDAY][half],
                              f.fields[FIELD_HOUR][half], f.fields[FIELD_MINUTE][half],
                              f.fields[FIELD_SECOND][half], ampm, points);
    // Runs after the reading, as it needs to know which units were given: 3点 has an hour alone and
    // becomes 03:00:00.
    modify_time_china(f.fields[FIELD_HOUR][half], f.fields[FIELD_MINUTE][half],
                      f.fields[FIELD_SECOND][half]);
}

}  // namespace

DatetimeNetworkBuilderChina::DatetimeNetworkBuilderChina() : factory(new NodeFactory()) {}

// The network handed out by buildNetwork lives in the factory, so it must not be used once the
// builder is gone.
DatetimeNetworkBuilderChina::~DatetimeNetworkBuilderChina() {
    delete factory;
}

NodeNetwork* DatetimeNetworkBuilderChina::buildNetwork() {
    NodeFactory& f = *factory;

    // 口 reads as 0
    ConversionMap* digitMap = conversions({{L"\u53E3oO", L'0'},
                                           {L"B", L'8'},
                                           {L"<", L'4'},
                                           {L"sS", L'5'},
                                           {L"zZ", L'2'},
                                           {L"t][!lI\\", L'1'}});
    // The names bind by position, so their order must follow what createDatetimeNumberNodes
    // returns; a swap of two would put numbers under the wrong unit in all paths below.
    auto [YYYY, YY, MM, DD, hh, mm, ss] = createDatetimeNumberNodes(f, digitMap);
    // 早 上午 下午 中午 晚上 早晨 凌晨 ... 晚
    ProtoType* ampm = f.createNodeProtoType(
        L"ampm",
        words({L"AM", L"Am", L"am", L"\u65E9", L"\u4E0A\u5348", L"\u4E0B\u5348", L"\u4E2D\u5348",
               L"\u665A\u4E0A", L"\u65E9\u6668", L"\u51CC\u6668", L"PM", L"Pm", L"pm", L"\u665A"}),
        nullptr);
    // '-' reads as 一, 曰 as 日
    ConversionMap* weekdayMap = conversions({{L"-", L'\u4E00'}, {L"\u66F0", L'\u65E5'}});
    // 工作日 周末 星期日 星期天 星期一 ... 星期六 周日 周天 周一 ... 周六 礼拜日 礼拜天 礼拜一 ...
    // 礼拜六
    ProtoType* DAY_OF_WEEK = f.createNodeProtoType(
        L"DAY_OF_WEEK", words({L"\u5DE5\u4F5C\u65E5", L"\u5468\u672B",       L"\u661F\u671F\u65E5",
                               L"\u661F\u671F\u5929", L"\u661F\u671F\u4E00", L"\u661F\u671F\u4E8C",
                               L"\u661F\u671F\u4E09", L"\u661F\u671F\u56DB", L"\u661F\u671F\u4E94",
                               L"\u661F\u671F\u516D", L"\u5468\u65E5",       L"\u5468\u5929",
                               L"\u5468\u4E00",       L"\u5468\u4E8C",       L"\u5468\u4E09",
                               L"\u5468\u56DB",       L"\u5468\u4E94",       L"\u5468\u516D",
                               L"\u793C\u62DC\u65E5", L"\u793C\u62DC\u5929", L"\u793C\u62DC\u4E00",
                               L"\u793C\u62DC\u4E8C", L"\u793C\u62DC\u4E09", L"\u793C\u62DC\u56DB",
                               L"\u793C\u62DC\u4E94", L"\u793C\u62DC\u516D"}),
        weekdayMap);
    // 年
    ProtoType* nian = wordNode(f, L"\u5E74");
    // 目 reads as 月
    ConversionMap* monthMap = conversions({{L"\u76EE", L'\u6708'}});
    // 月
    ProtoType* yue = f.createNodeProtoType(L"\u6708", words({L"\u6708"}), monthMap);
    // 曰 and 臼 read as 日
    ConversionMap* dayMap = conversions({{L"\u66F0\u81FC", L'\u65E5'}});
    // 日, 号
    ProtoType* ri = f.createNodeProtoType(L"\u65E5", words({L"\u65E5", L"\u53F7"}), dayMap);
    // 时, 点
    ProtoType* shi = f.createNodeProtoType(L"\u65F6", words({L"\u65F6", L"\u70B9"}), nullptr);
    // 分
    ProtoType* fen = wordNode(f, L"\u5206");
    // 秒
    ProtoType* miao = wordNode(f, L"\u79D2");
    ProtoType* slash = wordNode(f, L"/");
    ProtoType* dot = wordNode(f, L".");
    ProtoType* dash = wordNode(f, L"-");
    ProtoType* colon = wordNode(f, L":");

    // A separator is chosen anew at each place SEP stands in a path, so 2016/05.12 fits as well as
    // 2016/05/12.
    ProtoType* SEP = f.createNetworkProtoType();
    pushPaths(SEP, nullptr, {{slash}, {dot}, {dash}});
    // A test rather than a word: it adds an empty Point and takes no text, so it can close a path
    // without lengthening the match.
    ProtoType* LA_DATE = f.createNodeProtoType(L"LA_DATE", callback(LOOKAHEAD_NEG_DATE), nullptr);
    // A month and day without a year need their units here: 5月12日 is a DATE, 5/12 is not. The
    // short form with a separator is allowed in DATE_RANGE, where the other end gives context.
    ProtoType* DATE = network(f, {
                                     {YY, SEP, MM, SEP, DD},
                                     {YYYY, SEP, MM, SEP, DD},
                                     {MM, yue, DD, ri},
                                     {YY, nian, MM, yue, DD, ri},
                                     {YYYY, nian, MM, yue, DD, ri},
                                 });
    // A marker stands before the hour or after the whole time, with no path taking both. A bare
    // hour needs 时 or 点, and minutes after such a unit need 分.
    ProtoType* TIME = network(f, {
                                     {hh, colon, mm},
                                     {ampm, hh, colon, mm},
                                     {hh, colon, mm, colon, ss},
                                     {ampm, hh, colon, mm, colon, ss},
                                     {ampm, hh, colon, mm, shi},
                                     {hh, colon, mm, shi},
                                     {hh, shi},
                                     {ampm, hh, shi},
                                     {hh, shi, mm, fen},
                                     {ampm, hh, shi, mm, fen},
                                     {hh, shi, mm, fen, ss, miao},
                                     {ampm, hh, shi, mm, fen, ss, miao},
                                     {hh, colon, mm, ampm},
                                     {hh, colon, mm, colon, ss, ampm},
                                     {hh, shi, ampm},
                                     {hh, shi, mm, fen, ampm},
                                     {hh, shi, mm, fen, ss, miao, ampm},
                                 });
    // A weekday can take the place of the date, as in 周一9:00.
    ProtoType* DATE_TIME = network(f, {{DATE, TIME}, {DAY_OF_WEEK, TIME}});
    // 一, _, 艹 and ● read as -
    ConversionMap* rangeMap = conversions({{L"\u4E00_\u8279\u25CF", L'-'}});
    // 至, 起至
    ProtoType* DUR =
        f.createNodeProtoType(L"DUR",
                              words({L"~", L"-", L"\u81F3", L"\u8D77\u81F3", L"--", L"---", L"----",
                                     L"-----", L"------", L"-------"}),
                              rangeMap);
    // In 周一9:00-18:00 the weekday is read into the start half; the parser later shares it with the
    // end, as neither end has a date that differs.
    ProtoType* TIME_RANGE = network(f, {{TIME, DUR, TIME}, {DAY_OF_WEEK, TIME, DUR, TIME}});
    // Several paths leave out what the other end already says. 5月12-14日 writes the month once, and
    // 2016年5月12日-14日 the year and month; the range parser copies them to the end.
    ProtoType* DATE_RANGE = network(f, {
                                           {MM, dot, DD, DUR, MM, dot, DD},
                                           {MM, yue, DD, DUR, DD, ri},
                                           {DATE, DUR, DATE},
                                           {DATE, DUR, DD, ri},
                                           {DATE, DUR, MM, SEP, DD},
                                           {YYYY, nian, MM, yue, DD, DUR, DATE},
                                           {YYYY, nian, MM, yue, DD, DUR, DD, ri},
                                           {DATE_TIME, DUR, DATE_TIME},
                                       });
    // 周一一周五 fits too: the first 一 ends the weekday word and the second is read as '-' by the map
    // of DUR.
    ProtoType* WEEK_RANGE = network(f, {{DAY_OF_WEEK, DUR, DAY_OF_WEEK}});
    // The one path with two DURs, the case splitRange treats apart.
    ProtoType* WEEK_TIME_RANGE = network(f, {{WEEK_RANGE, TIME_RANGE}});

    ProtoType* top = f.createNetworkProtoType();
    // Without LA_DATE a date could match the front of a longer number, such as 2016/05/12 in
    // 2016/05/123. A weekday alone has no path here; it needs a time or a range.
    pushPaths(top, PARSE_DATETIME, {{DATE, LA_DATE}, {TIME, LA_DATE}, {DATE_TIME, LA_DATE}});
    pushPaths(top, PARSE_DATETIME_DUR_DATETIME,
              {{TIME_RANGE}, {DATE_RANGE}, {WEEK_RANGE}, {WEEK_TIME_RANGE}});
    // Comes last, when both path groups are in place.
    networkOf(top)->optimize();
    return networkOf(top);
}

// Adding no Point is how the test turns a path down. It looks at the text as it stands, without
// the conversion map, so the characters 0 to 9 alone count as digits; the end of the text is
// accepted.
void DatetimeNetworkBuilderChina::LOOKAHEAD_NEG_DATE(const std::wstring& text, unsigned pos,
                                                     ConversionMap*,
                                                     std::vector<NetworkPath::Point>& out, float) {
    if (pos < text.size() && starts_with_any(text, pos, chnPattern.digitWords)) return;
    out.push_back(acceptedAt(pos));
}

// The end half is never filled, which marks a single date or time. 下午3点 gives
// "***********150000-*****************".
std::vector<std::string> DatetimeNetworkBuilderChina::PARSE_DATETIME(Points& points) {
    DatetimePairs f;
    unsigned ampm = AMPM_NONE;
    readHalf(f, 0, &ampm, points);
    return {f.compose()};
}

// The order of steps matters: split, read and complete each half, share date fields, then the
// weekday, then time fields, and carry the PM marker last.
std::vector<std::string> DatetimeNetworkBuilderChina::PARSE_DATETIME_DUR_DATETIME(Points& points) {
    Points before;
    Points after;
    splitRange(points, before, after);
    DatetimePairs f;
    unsigned startAmpm = AMPM_NONE;
    unsigned endAmpm = AMPM_NONE;
    readHalf(f, 0, &startAmpm, before);
    readHalf(f, 1, &endAmpm, after);
    // Must come before the test of sameDate, which compares completed dates. In 2016年5月12日-14日 the
    // end takes 2016 and 05, then the days 12 and 14 differ and no weekday is shared.
    for (DatetimeField field : {FIELD_YEAR, FIELD_MONTH, FIELD_DAY})
        adjust_datetime_base_on_range(f.start(field), f.end(field));
    // A weekday names the day of its own end; only the same date shares it.
    if (f.sameDate()) adjust_datetime_base_on_range(f.start(FIELD_WEEKDAY), f.end(FIELD_WEEKDAY));
    // Safe from mixing units because readHalf has already set the missing ones to "00": in
    // 9点-18:30 the start minute is "00" and does not take the 30 of the end.
    for (DatetimeField field : {FIELD_HOUR, FIELD_MINUTE, FIELD_SECOND})
        adjust_datetime_base_on_range(f.start(field), f.end(field));
    // In 下午3点-5点 the start is already 15 and the unmarked end turns from 5 to 17. In 9:00-下午5:00
    // the start stays 9, since 21 would lie after 17.
    adjust_hour_base_on_ampm_range(f.start(FIELD_HOUR), f.start(FIELD_MINUTE),
                                   f.start(FIELD_SECOND), f.end(FIELD_HOUR), f.end(FIELD_MINUTE),
                                   f.end(FIELD_SECOND), startAmpm, endAmpm);
    return {f.compose()};
}

// Reads one half, so a later value of the same kind replaces an earlier one. `ampm` is left
// untouched when no marker with a code is found, so the caller must set it beforehand.
void retrieve_datetime_chinese(std::wstring& year, std::wstring& month, std::wstring& day,
                               std::wstring& weekday, std::wstring& hour, std::wstring& minute,
                               std::wstring& second, unsigned* ampm, Points& points) {
    // Indexed by DatetimeField, so the pointers must keep the order of that enum.
    std::wstring* const fields[FIELD_COUNT] = {&year, &month,  &day,   &weekday,
                                               &hour, &minute, &second};
    // Remembered until the loop ends, because in 下午3点 the marker comes before the hour it changes.
    bool pm = false;
    for (const NetworkPath::Point& p : points) {
        FieldValue v;
        if (chinaReading.isAmpm(p)) {
            const std::optional<unsigned> code = chinaReading.ampmOf(p.text);
            // A marker word without a code changes neither `ampm` nor `pm`.
            if (!code) continue;
            *ampm = *code;
            pm = pm || *code == AMPM_PM;
        } else if (chinaReading.valueOf(p, v)) {
            *fields[v.field] = v.value;
        }
    }
    // An hour of 3 with a PM word becomes "15". An unset hour is skipped, as "**" is no number; an
    // AM word leaves the hour as read.
    if (pm && hour != L"**") hour = std::to_wstring(hour_with_ampm(leading_number(hour), AMPM_PM));
}

// Unlike retrieve_datetime_chinese it needs no split at DUR: the order of the values decides the
// half. Each pointer must lead to two strings, start then end.
void retrieve_datetime_china(std::wstring* year, std::wstring* month, std::wstring* day,
                             std::wstring* weekday, std::wstring* hour, std::wstring* minute,
                             std::wstring* second, Points& points) {
    read_datetime_pairs(year, month, day, weekday, hour, minute, second, points, chinaReading);
}

}  // namespace OMNA
