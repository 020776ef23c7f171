// The USA date-and-time network: keyword tables, node tests, node prototypes and the grammar of
// dates, times and their ranges as path tables.
#include "builders/DatetimeNetworkBuilderUSA.h"

#include "builders/DatetimeLookAround.h"
#include "builders/NetworkTables.h"
#include "network/Node.h"

namespace OMNA {

namespace {

// Builds a network that finds US-style dates, times, weekdays and ranges of them, written as
// tables of rows whose elements are node prototypes. buildNetwork first makes the prototypes, then
// fills each network from its table, smaller grammars before the ones that embed them, and returns
// the top one. The top rows carry the parsers and are framed by look-around callbacks, which
// accept by adding a point to `out` and reject by adding none. The keyword lists in usaPattern
// feed both the word nodes and the callbacks for single dates, so they must be filled before a
// builder runs.
std::vector<std::wstring> joined(std::vector<std::wstring> first,
                                 const std::vector<std::wstring>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Fills every keyword list once. amWords and pmWords have to be set before the last step, which
// joins them into ampmWords.
DatetimeKeywordsUSA makeKeywords() {
    DatetimeKeywordsUSA k;
    k.amWords = {L"am", L"a.m.", L"a.m", L"AM", L"A.M.", L"A.M"};
    k.pmWords = {L"pm", L"p.m.", L"p.m", L"PM", L"P.M.", L"P.M"};
    // The keys are lower case, while weekdayWords below holds capitalised and all-capital forms,
    // so a matched word has to be lowered before it is looked up: "Thurs" becomes "thurs" and
    // gives THU. Each form in weekdayWords has its lowered key here, and a form added there needs
    // one too.
    k.weekdayMap = {
        {L"mon", L"MON"},        {L"monday", L"MON"},   {L"mondays", L"MON"},
        {L"tue", L"TUE"},        {L"tues", L"TUE"},     {L"tuesday", L"TUE"},
        {L"tuesdays", L"TUE"},   {L"wed", L"WED"},      {L"wednesday", L"WED"},
        {L"wednesdays", L"WED"}, {L"thu", L"THU"},      {L"thur", L"THU"},
        {L"thurs", L"THU"},      {L"thursday", L"THU"}, {L"thursdays", L"THU"},
        {L"fri", L"FRI"},        {L"friday", L"FRI"},   {L"fridays", L"FRI"},
        {L"sat", L"SAT"},        {L"saturday", L"SAT"}, {L"saturdays", L"SAT"},
        {L"sun", L"SUN"},        {L"sunday", L"SUN"},   {L"sundays", L"SUN"},
    };
    // Compared by LOOKBEHIND_DATE with the whole text in front of a date. The longest entry also
    // sets how far into the text that test still looks, so adding a longer word widens it.
    k.lookBehindWords = {
        L"[",  L"'",  L"\"", L"*",  L",",  L".",   L")",   L"(",   L";",   L":",   L"\\",
        L"~",  L"-",  L"~",  L"&",  L"#",  L"-",   L"Is",  L"IS",  L"is",  L"To",  L"TO",
        L"to", L"As", L"AS", L"as", L"Or", L"OR",  L"or",  L"At",  L"AT",  L"at",  L"Of",
        L"OF", L"of", L"On", L"ON", L"on", L"And", L"AND", L"and", L"For", L"FOR", L"for",
    };
    k.lookAheadWords = {
        L"/",  L"'",  L"\"", L"*",  L",",   L".",   L")",   L"(",   L";",   L":",   L"\\",
        L"~",  L"&",  L"#",  L"-",  L"Is",  L"ls",  L"IS",  L"lS",  L"is",  L"To",  L"TO",
        L"to", L"As", L"AS", L"as", L"And", L"AND", L"and", L"Or",  L"OR",  L"or",  L"In",
        L"ln", L"IN", L"lN", L"in", L"For", L"for", L"At",  L"AT",  L"at",  L"Of",  L"OF",
        L"of", L"On", L"ON", L"on", L"And", L"AND", L"and", L"For", L"FOR", L"for",
    };
    k.monthWords = {
        L"Jan",      L"JAN",      L"Feb",      L"FEB",      L"Mar",       L"MAR",       L"Apr",
        L"APR",      L"May",      L"MAY",      L"Jun",      L"JUN",       L"Jul",       L"JUL",
        L"Aug",      L"AUG",      L"Sep",      L"SEP",      L"Oct",       L"OCT",       L"Nov",
        L"NOV",      L"Dec",      L"DEC",      L"Sept",     L"SEPT",      L"June",      L"JUNE",
        L"July",     L"JULY",     L"March",    L"MARCH",    L"April",     L"APRIL",     L"August",
        L"AUGUST",   L"January",  L"JANUARY",  L"October",  L"OCTOBER",   L"November",  L"NOVEMBER",
        L"December", L"DECEMBER", L"February", L"FEBRUARY", L"September", L"SEPTEMBER",
    };
    k.weekdayWords = {
        L"MON",       L"Mon",       L"TUE",        L"Tue",        L"WED",       L"Wed",
        L"THU",       L"Thu",       L"FRI",        L"Fri",        L"SAT",       L"Sat",
        L"SUN",       L"Sun",       L"Tues",       L"TUES",       L"Thur",      L"THUR",
        L"Thurs",     L"THURS",     L"Monday",     L"MONDAY",     L"TUESDAY",   L"Tuesday",
        L"Wednesday", L"WEDNESDAY", L"Thursday",   L"THURSDAY",   L"Friday",    L"FRIDAY",
        L"Saturday",  L"SATURDAY",  L"Sunday",     L"SUNDAY",     L"Mondays",   L"MONDAYS",
        L"Tuesdays",  L"TUESDAYS",  L"Wednesdays", L"WEDNESDAYS", L"Thursdays", L"THURSDAYS",
        L"Fridays",   L"FRIDAYS",   L"Saturdays",  L"SATURDAYS",  L"Sundays",   L"SUNDAYS",
    };
    k.ampmWords = joined(k.amWords, k.pmWords);
    return k;
}

// The numbers from `first` to `last` as words, zero-padded to `width` digits.
std::vector<std::wstring> numberWords(int first, int last, std::size_t width = 1) {
    std::vector<std::wstring> list;
    for (int n = first; n <= last; ++n) {
        std::wstring digits = std::to_wstring(n);
        // The size test keeps the unsigned subtraction from wrapping when a number is already
        // longer than `width`: 12 with width 1 stays "12", while 5 with width 2 becomes "05".
        if (digits.size() < width) digits.insert(0, width - digits.size(), L'0');
        list.push_back(digits);
    }
    return list;
}

// Digit patterns of the numeric nodes.
const wchar_t* const nonZeroDigit = L"[1-9]";
// 01 to 31 whatever the month, without 00. Days of one digit come from nonZeroDigit, which the DD
// node takes as well and DD2 does not.
const wchar_t* const twoDigitDay = L"0[1-9]|[12][0-9]|3[01]";
// 1900 to 2099; four digits outside that span are no year.
const wchar_t* const fourDigitYear = L"19[0-9]{2}|20[0-9]{2}";
const wchar_t* const twoDigits = L"[0-9]{2}";
// 00 to 24, so midnight written as 24:00 still matches. One-digit hours are left to oneDigit.
const wchar_t* const twoDigitHour = L"2[0-4]|[01][0-9]";
// 00 to 60, used for minutes and seconds alike.
const wchar_t* const twoDigitMinute = L"60|[0-5][0-9]";
const wchar_t* const oneDigit = L"[0-9]";

using Builder = DatetimeNetworkBuilderUSA;
using Path = Builder::Path;
using Elements = std::vector<ProtoType*>;

// Paths of a network that is only embedded in others: they carry no parser.
std::vector<Path> unparsed(std::initializer_list<Elements> rows) {
    // The null parser is enough because the row of topPaths that embeds the network brings the
    // parser for the whole path.
    std::vector<Path> paths;
    for (const Elements& row : rows)
        paths.push_back({row, nullptr});
    return paths;
}

// Every path framed by the two look-around nodes.
std::vector<Path> framed(ProtoType* before, ProtoType* after, std::initializer_list<Path> rows) {
    std::vector<Path> paths;
    for (const Path& row : rows) {
        // The braces make a vector with `before` as its one element. The row's own elements follow
        // in order, and its parser is carried over unchanged.
        Elements elements{before};
        elements.insert(elements.end(), row.elements.begin(), row.elements.end());
        elements.push_back(after);
        paths.push_back({elements, row.parser});
    }
    return paths;
}

std::vector<Path> concatenated(std::vector<Path> first, const std::vector<Path>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The four number nodes split 1 to 31 without overlap, so each day fits just one ending: "22nd"
// takes the second row, while "22th" has no row.
std::vector<Path> ordinalDayPaths(const Builder::ProtoTypes& p) {
    return unparsed({
        {p.DDst, p.st},
        {p.DDnd, p.nd},
        {p.DDrd, p.rd},
        {p.DDth, p.th},
    });
}

// Rows for dates with and without a year. Purely numeric ones put the month before the day, with
// the year at either end; day before month is taken only where the month is a word.
std::vector<Path> datePaths(const Builder::ProtoTypes& p) {
    std::vector<Path> paths;
    // One separator serves both gaps of a row, so 5/6/2020 and 5-6-2020 match as full dates but
    // 5/6-2020 does not.
    for (ProtoType* sep : {p.dot, p.slash, p.dash}) {
        paths = concatenated(paths, unparsed({
                                        {p.MM, sep, p.DD, sep, p.YY},
                                        {p.MM, sep, p.DD, sep, p.YYYY},
                                        {p.YYYY, sep, p.MM, sep, p.DD},
                                    }));
    }
    ProtoType* const opt = p.dotCommaDashOpt;
    // Looser spellings ask for stricter numbers. Joined by a dot or dash and without a year, both
    // parts need two digits, so 05.06 is a date and 5.6 is not, while a slash also allows 5/6.
    // With nothing between the parts, the fixed widths settle the split: 05062020 is 05, 06, 2020.
    // Rows with a month word come in pairs, one for a plain day (DD) and one for an ordinal (N1).
    return concatenated(paths, unparsed({
                                   {p.MM2, p.dotDash, p.DD2},
                                   {p.MM, p.slash, p.DD},
                                   {p.MM2, p.DD2, p.YYYY},
                                   {p.YYYY, p.MM2, p.DD2},
                                   {p.YYYY, p.dot, p.MM, p.dot, p.DD, p.dot},
                                   {p.DD, p.MON, p.YY},
                                   {p.DD, p.MON, p.YYYY},
                                   {p.MON, opt, p.DD},
                                   {p.MON, opt, p.N1},
                                   {p.DD, opt, p.MON},
                                   {p.N1, opt, p.MON},
                                   {p.MON, opt, p.DD, opt, p.YYYY},
                                   {p.MON, opt, p.N1, opt, p.YYYY},
                                   {p.DD, opt, p.MON, opt, p.YYYY},
                                   {p.N1, opt, p.MON, opt, p.YYYY},
                                   {p.YYYY, opt, p.MON, opt, p.DD},
                                   {p.YYYY, opt, p.MON, opt, p.N1},
                               }));
}

// Embeds the whole date network, so a spelling added to datePaths can be combined with a weekday
// without a change here.
std::vector<Path> weekdayDatePaths(const Builder::ProtoTypes& p) {
    return unparsed({
        {p.DDDAY, p.dotCommaOpt, p.N2},
        {p.N2, p.dotCommaOpt, p.DDDAY},
    });
}

// A bare hour is a time only with an AM or PM word before or after it: "5" alone has no row, "5pm"
// has one. A dot without such a word needs two digits on both sides, so 10.30 is a time and 1.5 is
// not; with one, 9.30 am is accepted.
std::vector<Path> timePaths(const Builder::ProtoTypes& p) {
    std::vector<Path> paths = unparsed({
        {p.hh, p.AMPM},
        {p.AMPM, p.hh},
        {p.hh, p.colon, p.mm},
        {p.hh2, p.dot, p.mm2},
        {p.hh, p.dotColon, p.mm, p.AMPM},
        {p.AMPM, p.hh, p.dotColon, p.mm},
    });
    // Times with seconds keep the same separator in both gaps: 9:30:15 matches, 9:30.15 does not.
    for (ProtoType* sep : {p.dot, p.colon}) {
        paths = concatenated(paths, unparsed({
                                        {p.hh, sep, p.mm, sep, p.ss},
                                        {p.hh, sep, p.mm, sep, p.ss, p.AMPM},
                                        {p.AMPM, p.hh, sep, p.mm, sep, p.ss},
                                    }));
    }
    return paths;
}

// Joins a date, a dated weekday or a bare weekday with a time. The AT rows exist only with the
// time last, as in "5/6 at 9:30", and a bare weekday is likewise taken only in front of the time.
std::vector<Path> dateTimePaths(const Builder::ProtoTypes& p) {
    return unparsed({
        {p.N2, p.dotCommaOpt, p.N4},
        {p.N2, p.AT, p.N4},
        {p.N4, p.dotCommaOpt, p.N2},
        {p.N4, p.dotCommaOpt, p.N3},
        {p.N3, p.dotCommaOpt, p.N4},
        {p.N3, p.AT, p.N4},
        {p.DDDAY, p.dotCommaOpt, p.N4},
        {p.DDDAY, p.AT, p.N4},
    });
}

// The second row is needed because an hour without minutes or an AM or PM word is no N4: in "9-5
// pm" the 9 fails the first row, but hh, DUR, hh, AMPM reads 9, "-", 5, "pm".
std::vector<Path> timeRangePaths(const Builder::ProtoTypes& p) {
    return unparsed({
        {p.N4, p.DUR, p.N4},
        {p.hh, p.DUR, p.hh, p.AMPM},
    });
}

// The only rows with parsers. Each embedded network becomes searchable by itself through a row of
// its own or as part of a longer one, and the parser has to suit the order of values in its row.
std::vector<Path> topPaths(const Builder::ProtoTypes& p) {
    ProtoType* const opt = p.dotCommaDashOpt;
    ProtoType* const sep = p.colonCommaOpt;
    // Single values get the strict frame: the text before and after must pass the keyword lists.
    // The AND rows name two separate days under one month, as in "Oct 5 and 7", and so go to
    // PARSE_MULTIPLE_SPOT instead of a range parser.
    const std::vector<Path> dates = framed(
        p.LB, p.LA,
        {
            {{p.N2}, Builder::PARSE_DATETIME},
            {{p.N3}, Builder::PARSE_DATETIME},
            {{p.N4}, Builder::PARSE_DATETIME},
            {{p.N5}, Builder::PARSE_DATETIME},
            {{p.MON, p.dotOpt, p.N1, p.AND, p.N1, p.YYYY}, Builder::PARSE_MULTIPLE_SPOT},
            {{p.MON, p.dotOpt, p.DD, p.AND, p.DD}, Builder::PARSE_MULTIPLE_SPOT},
            {{p.YYYY, p.dotOpt, p.MON, p.dotOpt, p.DD, p.AND, p.DD}, Builder::PARSE_MULTIPLE_SPOT},
        });
    const PathParser range = Builder::PARSE_DATETIME_DUR_DATETIME;
    // Ranges get the looser frame, which only refuses a digit on either side. Many rows write the
    // shared month or year once, so "Oct 5-7" yields one month and two days. Rows that combine a
    // span of days with a time or time range use the more specific parsers; MF and WKD, single
    // nodes for a group of weekdays, share theirs with the row for two weekdays and a time range.
    const std::vector<Path> ranges = framed(
        p.LBR, p.LAR,
        {
            {{p.N6}, range},
            {{p.N2, p.DUR, p.N2}, range},
            {{p.N3, p.DUR, p.N3}, range},
            {{p.N5, p.DUR, p.N5}, range},
            {{p.DDDAY, p.DUR, p.DDDAY}, range},
            {{p.N2, p.dotColonDashCommaOpt, p.N6}, range},
            {{p.N3, p.dotColonDashCommaOpt, p.N6}, range},
            {{p.DDDAY, p.dotColonDashCommaOpt, p.N6}, range},
            {{p.MON, opt, p.DD, p.DUR, p.DD}, range},
            {{p.MON, opt, p.DD, p.DUR, p.DD, opt, p.YYYY}, range},
            {{p.MON, opt, p.N1, p.DUR, p.N1}, range},
            {{p.MON, opt, p.N1, p.DUR, p.N1, opt, p.YYYY}, range},
            {{p.YYYY, opt, p.MON, opt, p.DD, p.DUR, p.DD}, range},
            {{p.DD, p.DUR, p.DD, opt, p.MON}, range},
            {{p.DD, p.DUR, p.DD, opt, p.MON, opt, p.YY}, range},
            {{p.DD, p.DUR, p.DD, opt, p.MON, opt, p.YYYY}, range},
            {{p.N1, p.DUR, p.N1, opt, p.MON}, range},
            {{p.N1, p.DUR, p.N1, opt, p.MON, opt, p.YY}, range},
            {{p.N1, p.DUR, p.N1, opt, p.MON, opt, p.YYYY}, range},
            {{p.YYYY, p.dotSlashDash, p.MM, p.dotSlashDash, p.DD, p.DUR, p.MM, p.dotSlashDash,
              p.DD},
             range},
            {{p.N2, p.DUR, p.N2, sep, p.N6}, Builder::PARSE_WDATE_WDATE_TIME_TIME},
            {{p.N3, p.DUR, p.N3, sep, p.N6}, Builder::PARSE_WDATE_WDATE_TIME_TIME},
            {{p.DDDAY, p.DUR, p.DDDAY, sep, p.N6}, Builder::PARSE_WEEK_WEEK_TIME_TIME},
            {{p.DDDAY, p.DUR, p.DDDAY, sep, p.MON, sep, p.DD, p.DUR, p.DD, sep, p.YYYY},
             Builder::PARSE_WEEK_DATE_TIME},
            {{p.DDDAY, p.DUR, p.DDDAY, sep, p.MON, sep, p.DD, p.DUR, p.DD, sep, p.YYYY, sep, p.N4},
             Builder::PARSE_WEEK_DATE_TIME},
            {{p.DDDAY, p.DUR, p.DDDAY, sep, p.MON, sep, p.DD, p.DUR, p.DD, sep, p.YYYY, sep, p.N6},
             Builder::PARSE_WEEK_DATE_TIME_TIME},
            {{p.N6, sep, p.DDDAY, p.DUR, p.DDDAY}, Builder::PARSE_WEEK_WEEK_TIME_TIME},
            {{p.MON, sep, p.DD, p.DUR, p.DD, sep, p.N6}, Builder::PARSE_WDATE_WDATE_TIME_TIME},
            {{p.MON, sep, p.DD, p.DUR, p.DD, sep, p.YYYY, sep, p.N6},
             Builder::PARSE_WDATE_WDATE_TIME_TIME},
            {{p.MF, sep, p.N6}, Builder::PARSE_WEEK_WEEK_TIME_TIME},
            {{p.WKD, sep, p.N6}, Builder::PARSE_WEEK_WEEK_TIME_TIME},
        });
    return concatenated(dates, ranges);
}

// Pushes one row of a path table with its parser.
void pushPath(NodeNetwork* network, const Path& path) {
    // A vector of ProtoType pointers does not convert to one of Object pointers, so a new vector
    // is built from the range, converting each pointer. Only pointers are copied; the prototypes
    // stay with the factory.
    network->pushPath(path.parser,
                      std::vector<Object*>(path.elements.begin(), path.elements.end()));
}

}  // namespace

// Filled at run time during static initialisation, so a builder must not build its network from
// another file's static initialiser, where these lists may still be empty.
const DatetimeKeywordsUSA usaPattern = makeKeywords();

DatetimeNetworkBuilderUSA::DatetimeNetworkBuilderUSA() : factory(new NodeFactory()) {}

// The network returned by buildNetwork goes with the factory, so the builder has to outlive every
// use of it.
DatetimeNetworkBuilderUSA::~DatetimeNetworkBuilderUSA() {
    delete factory;
}

// All prototypes exist before the first row is pushed, which lets rows name networks that are
// still empty. The tables are then worked through in the order pathTables gives.
NodeNetwork* DatetimeNetworkBuilderUSA::buildNetwork() {
    const ProtoTypes p = createProtoTypes(*factory);
    for (const PathTable& table : pathTables(p)) {
        for (const Path& path : table.paths)
            pushPath(networkOf(table.network), path);
        // Runs only once all rows of the table are in, and before a later table embeds this
        // network.
        if (table.optimize) networkOf(table.network)->optimize();
    }
    return networkOf(p.top);
}

// Makes the nodes with their tests, and the networks empty; the rows come later from pathTables.
// Several nodes share a name and differ only in how strict they are, such as MM and MM2, so a name
// does not identify one prototype.
DatetimeNetworkBuilderUSA::ProtoTypes DatetimeNetworkBuilderUSA::createProtoTypes(
    NodeFactory& factory) {
    // Look-alike characters read as digits, so "1O/l2/2O2O" can pass as 10/12/2020. The one map is
    // shared by the number nodes; word nodes go without it, as the O of "Oct" or the s of "st"
    // must stay a letter.
    ConversionMap* const digits =
        conversions({{L"oO", L'0'}, {L"<", L'4'}, {L"sS", L'5'}, {L"zZ", L'2'}, {L"!lIi\\", L'1'}});
    // Gives every node made here the same weight, 1.5f, and no conversion map unless one is
    // passed.
    auto node = [&factory](const wchar_t* name, MatchingDeligate* test,
                           ConversionMap* map = nullptr) {
        return factory.createNodeProtoType(name, test, map, 1.5f);
    };
    ProtoTypes p;
    p.MM = node(L"MM", words(joined(numberWords(1, 12), numberWords(1, 12, 2))), digits);
    p.DD = node(L"DD", regexes(nonZeroDigit, twoDigitDay), digits);
    // Zero-padded months only: 05 matches and 5 does not, unlike MM above, which takes both.
    p.MM2 = node(L"MM", words(numberWords(1, 12, 2)), digits);
    p.DD2 = node(L"DD", regexes(twoDigitDay), digits);
    p.DDst = node(L"DDst", words({L"1", L"21", L"31"}), digits);
    p.DDnd = node(L"DDnd", words({L"2", L"22"}), digits);
    p.DDrd = node(L"DDrd", words({L"3", L"23"}), digits);
    // 4 to 20 includes 11, 12 and 13, which take "th" although they end in 1, 2 and 3.
    p.DDth = node(L"DDth", words(joined(numberWords(4, 20), numberWords(24, 30))), digits);
    p.st = node(L"st", words({L"st", L"ST"}));
    p.nd = node(L"nd", words({L"nd", L"ND"}));
    p.rd = node(L"rd", words({L"rd", L"RD"}));
    p.th = node(L"th", words({L"th", L"TH"}));
    p.N1 = factory.createNetworkProtoType();
    p.YYYY = node(L"YYYY", regexes(fourDigitYear), digits);
    p.YY = node(L"YY", regexes(twoDigits), digits);
    p.MON = node(L"MON", words(usaPattern.monthWords));
    p.DDDAY = node(L"DDDAY", words(usaPattern.weekdayWords));
    p.hh = node(L"hh", regexes(twoDigitHour, oneDigit), digits);
    p.mm = node(L"mm", regexes(twoDigitMinute, oneDigit), digits);
    p.ss = node(L"ss", regexes(twoDigitMinute, oneDigit), digits);
    // The two-digit forms of hh and mm, for the dotted time that has no AM or PM word to mark it.
    p.hh2 = node(L"hh", regexes(twoDigitHour), digits);
    p.mm2 = node(L"mm", regexes(twoDigitMinute), digits);
    p.AMPM = node(L"AMPM", words(usaPattern.ampmWords));
    p.dot = node(L".", words({L"."}));
    p.slash = node(L"/", words({L"/"}));
    p.dash = node(L"-", words({L"-"}));
    p.colon = node(L":", words({L":"}));
    p.AT = node(L"at", words({L"at", L"At", L"AT", L"@"}));
    p.dotSlashDash = node(L"./-", words({L".", L"/", L"-"}));
    p.dotCommaDashOpt = node(L".,- ", words({L".", L",", L"-", L""}));
    p.dotCommaOpt = node(L"., ", words({L".", L",", L""}));
    p.dotColon = node(L".:", words({L":", L"."}));
    p.dotDash = node(L".-", words({L".", L"-"}));
    p.dotOpt = node(L". ", words({L".", L""}));
    // Comma, slash and bullet count as "and" here, so "Oct 5/7" can be read as the 5th and the 7th
    // of October.
    p.AND = node(L"AND", words({L"and", L"And", L"AND", L"&", L"/", L",", L"\u2022"}));
    p.DUR = node(L"DUR", words({L"~", L"-", L"to", L"To", L"TO"}));
    p.dotColonDashCommaOpt = node(L".:-, ", words({L".", L":", L"-", L",", L""}));
    p.colonCommaOpt = node(L":, ", words({L":", L",", L""}));
    p.MF = node(L"M_F, M_Th", words({L"M-F", L"M-Th", L"M-TH"}));
    p.WKD =
        node(L"Weekdays, Weekends",
             words({L"Weekdays", L"Weekends", L"WEEKDAYS", L"WEEKENDS", L"weekdays", L"weekends"}));
    // These four nodes test the surroundings of a match through the static callbacks below rather
    // than words or patterns.
    p.LB = node(L"LB_DATE", callback(LOOKBEHIND_DATE));
    p.LA = node(L"LA_DATE", callback(LOOKAHEAD_DATE));
    p.LBR = node(L"LB_DATE_RANGE", callback(LOOKBEHIND_DATERANGE));
    p.LAR = node(L"LA_DATE_RANGE", callback(LOOKAHEAD_DATERANGE));
    p.N2 = factory.createNetworkProtoType();
    p.N3 = factory.createNetworkProtoType();
    p.N4 = factory.createNetworkProtoType();
    p.N5 = factory.createNetworkProtoType();
    p.N6 = factory.createNetworkProtoType();
    p.top = factory.createNetworkProtoType();
    return p;
}

// The order matters: each network stands after those its rows embed. N3 uses N2, N5 uses N2, N3
// and N4, N6 uses N4, and top uses them all, so a new network belongs before its first user.
std::vector<DatetimeNetworkBuilderUSA::PathTable> DatetimeNetworkBuilderUSA::pathTables(
    const ProtoTypes& p) {
    // The ordinal day is only ever embedded; its copies are merged where they are spliced in.
    return {
        {p.N1, ordinalDayPaths(p), false}, {p.N2, datePaths(p), true},
        {p.N3, weekdayDatePaths(p), true}, {p.N4, timePaths(p), true},
        {p.N5, dateTimePaths(p), true},    {p.N6, timeRangePaths(p), true},
        {p.top, topPaths(p), true},
    };
}

// Accepts at the start of the text, or when everything before the position is a look-behind word:
// in "(5/6" the date at position 1 follows "(" and passes. The longest word has three characters,
// so from position 4 on it rejects without comparing. That length is worked out once, on the first
// call.
void DatetimeNetworkBuilderUSA::LOOKBEHIND_DATE(const std::wstring& text, unsigned pos,
                                                ConversionMap*,
                                                std::vector<NetworkPath::Point>& out, float) {
    // Past the longest word no prefix can be one.
    static const size_t longest = longest_word(usaPattern.lookBehindWords);
    if (pos == 0 || (pos <= longest && prefix_is_any(text, pos, usaPattern.lookBehindWords)))
        out.push_back(acceptedAt(pos));
}

// Accepts at the end of the text or in front of a look-ahead word. In "5/6," the comma passes,
// while in "5/6x" the x is not listed and the date is rejected.
void DatetimeNetworkBuilderUSA::LOOKAHEAD_DATE(const std::wstring& text, unsigned pos,
                                               ConversionMap*, std::vector<NetworkPath::Point>& out,
                                               float) {
    if (pos >= text.size() || starts_with_any(text, pos, usaPattern.lookAheadWords))
        out.push_back(acceptedAt(pos));
}

// Keeps a range from starting inside a longer number: in "15/6-5/8" a match from the 5 at position
// 1 is refused because a 1 stands before it.
void DatetimeNetworkBuilderUSA::LOOKBEHIND_DATERANGE(const std::wstring& text, unsigned pos,
                                                     ConversionMap*,
                                                     std::vector<NetworkPath::Point>& out, float) {
    if (!digit_before(text, pos)) out.push_back(acceptedAt(pos));
}

// Keeps a range from stopping inside a longer number: in "5/6-5/123" neither day 1 nor day 12 can
// end it, since a digit follows both.
void DatetimeNetworkBuilderUSA::LOOKAHEAD_DATERANGE(const std::wstring& text, unsigned pos,
                                                    ConversionMap*,
                                                    std::vector<NetworkPath::Point>& out, float) {
    if (!digit_at(text, pos)) out.push_back(acceptedAt(pos));
}

// Accepts at any position without looking at the text, so the point carries a blank even where
// none stands.
void DatetimeNetworkBuilderUSA::SPACE(const std::wstring&, unsigned pos, ConversionMap*,
                                      std::vector<NetworkPath::Point>& out, float) {
    NetworkPath::Point point = acceptedAt(pos);
    point.text = L" ";
    out.push_back(point);
}

}  // namespace OMNA
