// Tests of the China date-and-time network: its shape as built, the texts it matches through
// the network search with the field strings its parsers give, its look-ahead test, its
// weekday table and the paired reader.
#include <gtest/gtest.h>

#include "builders/DatetimeFields.h"
#include "builders/DatetimeNetworkBuilderChina.h"
#include "builders/DatetimeNetworkFixture.h"

namespace OMNA::testing {
namespace {

const PathParser single = DatetimeNetworkBuilderChina::PARSE_DATETIME;
const PathParser range = DatetimeNetworkBuilderChina::PARSE_DATETIME_DUR_DATETIME;

using ChinaNetwork = BuiltNetwork<DatetimeNetworkBuilderChina>;

TEST_F(ChinaNetwork, PrototypesAreCreatedInTheListedOrder) {
    // clang-format off
    const std::vector<std::wstring> expected = {
        L"YYYY", L"YY", L"MM", L"DD", L"hh", L"mm", L"ss", L"ampm", L"DAY_OF_WEEK",
        L"年", L"月", L"日", L"时", L"分", L"秒", L"/", L".", L"-", L":",
        L"[]",                        // [SEP]
        L"LA_DATE",
        L"[]", L"[]", L"[]",          // [DATE], [TIME], [DATE+TIME]
        L"DUR",
        L"[]", L"[]", L"[]", L"[]",   // [TIME RANGE], [DATE RANGE], [WEEK RANGE], [WEEK+TIME RANGE]
        L"[]",                        // the top network
    };
    // clang-format on
    EXPECT_EQ(prototypeNames(factory), expected);
    EXPECT_EQ(networksOf(factory).back(), network);
}

// Every pushed path is one route to an end node once the networks it embeds are multiplied
// out: [SEP] 3 paths; [DATE] 2 x 3 x 3 + 3; [TIME] 17; [DATE+TIME] 21 x 17 + 17; [TIME RANGE]
// 2 x 17 x 17; [DATE RANGE] 1 + 1 + 21 x 21 + 21 + 21 x 3 + 21 + 1 + 374 x 374; [WEEK RANGE]
// 1; [WEEK+TIME RANGE] 578; the top network 21 + 17 + 374 + 578 + 140425 + 1 + 578.
// No two paths coincide, and merging common prefixes loses and adds none.
TEST_F(ChinaNetwork, EveryPushedPathIsOneRoute) {
    std::vector<unsigned long long> routes;
    for (NodeNetwork* n : networksOf(factory))
        routes.push_back(routesOf(n));
    EXPECT_EQ(routes,
              (std::vector<unsigned long long>{3, 21, 17, 374, 578, 140425, 1, 578, 141994}));
}

TEST_F(ChinaNetwork, EveryEndNodeOfTheTopNetworkCarriesAParser) {
    expectParsersOnTopEndNodes(factory, single, range);
}

class ChinaExamples : public ChinaNetwork, public ::testing::WithParamInterface<Example> {};

// Every path that covers the whole text gives the one expected reading.
TEST_P(ChinaExamples, WholeTextGivesTheFieldStrings) {
    expectReadings(network, GetParam(), single, range);
}

constexpr Search WORDS = Search::Words;
constexpr Search LINE = Search::Line;

// clang-format off
// [DATE] · LA_DATE, and [DATE+TIME] · LA_DATE with a date.
const Example dates[] = {
    {WORDS, {L"2024年3月5日"},          single, "20240305*********-*****************"},
    {WORDS, {L"24年3月5日"},            single, "**240305*********-*****************"},
    {WORDS, {L"3月5日"},                single, "****0305*********-*****************"},
    {WORDS, {L"2024/3/5"},              single, "20240305*********-*****************"},
    {WORDS, {L"24-03-05"},              single, "**240305*********-*****************"},
    {WORDS, {L"3月5号"},                single, "****0305*********-*****************"},
    // Look-alikes: O for 0, 目 for 月, 曰 and 臼 for 日.
    {WORDS, {L"2O24年3目5曰"},          single, "20240305*********-*****************"},
    {WORDS, {L"3月5臼"},                single, "****0305*********-*****************"},
    {LINE,  {L"2024年3月5日", L"9:30"}, single, "20240305***093000-*****************"},
};

// [TIME] · LA_DATE, and [DATE+TIME] · LA_DATE with a weekday.
const Example times[] = {
    {WORDS, {L"9:30"},             single, "***********093000-*****************"},
    {WORDS, {L"9:30:15"},          single, "***********093015-*****************"},
    {WORDS, {L"下午3点"},          single, "***********150000-*****************"},
    {WORDS, {L"3点下午"},          single, "***********150000-*****************"},
    {WORDS, {L"3点20分"},          single, "***********032000-*****************"},
    {WORDS, {L"中午12点"},         single, "***********240000-*****************"},
    {WORDS, {L"上午9点"},          single, "***********090000-*****************"},
    {WORDS, {L"晚上13点"},         single, "***********130000-*****************"},
    {WORDS, {L"星期一", L"9:00"},  single, "********MON090000-*****************"},
    {LINE,  {L"星期一", L"9:00"},  single, "********MON090000-*****************"},
    // '-' for 一 in a weekday word.
    {WORDS, {L"星期-", L"9:00"},   single, "********MON090000-*****************"},
    {WORDS, {L"工作日", L"9:00"},  single, "***********090000-*****************"},
};

// [TIME RANGE], [DATE RANGE], [WEEK RANGE] and [WEEK+TIME RANGE].
const Example ranges[] = {
    {WORDS, {L"9:00-17:00"},                range, "***********090000-***********170000"},
    // 一 for '-' between two times.
    {WORDS, {L"9:00一17:00"},               range, "***********090000-***********170000"},
    // The end's PM is not carried to the start, where it would make 21:00 - 17:00.
    {WORDS, {L"9:00-下午5:00"},             range, "***********090000-***********170000"},
    {WORDS, {L"下午1:00-5:00"},             range, "***********130000-***********170000"},
    {WORDS, {L"3月5日-7日"},                range, "****0305*********-****0307*********"},
    {WORDS, {L"2024年3月5日-2024年4月1日"}, range, "20240305*********-20240401*********"},
    {WORDS, {L"3.5-3.7"},                   range, "****0305*********-****0307*********"},
    {WORDS, {L"星期一至星期五"},            range, "********MON******-********FRI******"},
    {WORDS, {L"周一", L"9:00-18:00"},       range, "********MON090000-********MON180000"},
    // Both ends name 5 March once the start takes the end's date, so they share MON.
    {WORDS, {L"周一9:00-3月5日18:00"},      range, "****0305MON090000-****0305MON180000"},
    // A weekday range with a time range: the start time is the one before the second DUR.
    {WORDS, {L"周一至周五", L"9:00-18:00"}, range, "********MON090000-********FRI180000"},
    {LINE,  {L"周一至周五", L"9:00-18:00"}, range, "********MON090000-********FRI180000"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Dates, ChinaExamples, ::testing::ValuesIn(dates));
INSTANTIATE_TEST_SUITE_P(Times, ChinaExamples, ::testing::ValuesIn(times));
INSTANTIATE_TEST_SUITE_P(Ranges, ChinaExamples, ::testing::ValuesIn(ranges));

// A single date is not ended right before a digit; a blank in the line lets it end there.
TEST_F(ChinaNetwork, SingleDateDoesNotRunIntoADigit) {
    const Reading date = {single, {"****0305*********-*****************"}};
    EXPECT_EQ(readingsFromStart(network, {L"3月5日8"}, Search::Words),
              (std::set<std::pair<unsigned, Reading>>{}));
    EXPECT_EQ(readingsFromStart(network, {L"3月5日", L"8"}, Search::Line),
              (std::set<std::pair<unsigned, Reading>>{{4, date}}));
}

TEST(ChinaLookAhead, RejectsOnlyADigitRightAtThePosition) {
    struct Case {
        const wchar_t* text;
        unsigned pos;
        bool accepts;
    } cases[] = {
        {L"日8", 1, false}, {L"日 8", 1, true}, {L"日", 1, true}, {L"日x", 1, true},
        {L"0", 0, false},   {L"", 0, true},     {L"日", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.text) + " at " + std::to_string(c.pos));
        EXPECT_EQ(callbackLength(DatetimeNetworkBuilderChina::LOOKAHEAD_NEG_DATE, c.text, c.pos),
                  c.accepts ? 0 : -1);
    }
}

TEST(ChinaPattern, WeekdayWordsAndDigits) {
    const std::map<std::wstring, std::wstring> expected = {
        {L"星期一", L"MON"}, {L"礼拜一", L"MON"}, {L"周一", L"MON"},   {L"星期二", L"TUE"},
        {L"礼拜二", L"TUE"}, {L"周二", L"TUE"},   {L"星期三", L"WED"}, {L"礼拜三", L"WED"},
        {L"周三", L"WED"},   {L"星期四", L"THU"}, {L"礼拜四", L"THU"}, {L"周四", L"THU"},
        {L"星期五", L"FRI"}, {L"礼拜五", L"FRI"}, {L"周五", L"FRI"},   {L"星期六", L"SAT"},
        {L"礼拜六", L"SAT"}, {L"周六", L"SAT"},   {L"星期日", L"SUN"}, {L"礼拜日", L"SUN"},
        {L"周日", L"SUN"},   {L"周天", L"SUN"},   {L"星期天", L"SUN"}, {L"礼拜天", L"SUN"},
    };
    EXPECT_EQ(chnPattern.weekdayMap, expected);
    EXPECT_EQ(chnPattern.digitWords, (std::vector<std::wstring>{L"0", L"1", L"2", L"3", L"4", L"5",
                                                                L"6", L"7", L"8", L"9"}));
}

// The paired reader on real matched paths: the first value of a kind is the start, the
// second the end; a PM word carries to a later hour only when the range keeps its order.
// The reader completes nothing, so seconds stay unset.
TEST_F(ChinaNetwork, PairedReaderFillsStartThenEnd) {
    struct Case {
        const wchar_t* text;
        const char* fields;
    } cases[] = {
        {L"9:00-17:00", "***********0900**-***********1700**"},
        {L"下午3:00-5:00", "***********1500**-***********1700**"},
        {L"下午11:00-2:00", "***********2300**-***********0200**"},
        {L"上午9:00-下午6:00", "***********0900**-***********1800**"},
        {L"星期一至星期五", "********MON******-********FRI******"},
        {L"3月5日-7日", "****0305*********-******07*********"},
    };
    for (const Case& c : cases) {
        std::set<std::string> got;
        for (NetworkPath& path : wholeTextPaths(network, {c.text}, Search::Words))
            got.insert(readPairs(retrieve_datetime_china, path.points));
        EXPECT_EQ(got, std::set<std::string>{c.fields}) << utf8(c.text);
    }
}

// No listed path has both a date and a weekday on one end, so the rule that only the same
// date shares a weekday is shown on a hand-made range: 5 March (TUE) to 7 March.
TEST(ChinaRangeParser, WeekdayStaysWithItsOwnDate) {
    Node MM(L"MM", 0, nullptr, nullptr, 1.5f);
    Node DD(L"DD", 1, nullptr, nullptr, 1.5f);
    Node weekday(L"DAY_OF_WEEK", 2, nullptr, nullptr, 1.5f);
    Node dur(L"DUR", 3, nullptr, nullptr, 1.5f);
    std::vector<NetworkPath::Point> points = pointsOf(
        {{&MM, L"3"}, {&DD, L"5"}, {&weekday, L"周二"}, {&dur, L"-"}, {&MM, L"3"}, {&DD, L"7"}});
    EXPECT_EQ(range(points), std::vector<std::string>{"****0305TUE******-****0307*********"});
}

// Only the words of the AM and PM lists set a code; any other word of the ampm node leaves
// the code as it was, in both readers.
TEST(ChinaReaders, AnAmpmWordOfNeitherListSetsNoCode) {
    Node ampm(L"ampm", 0, nullptr, nullptr, 1.5f);
    Node hh(L"hh", 1, nullptr, nullptr, 1.5f);
    std::vector<NetworkPath::Point> half =
        pointsOf({{&ampm, L"下午"}, {&hh, L"3"}, {&ampm, L"正午"}});
    std::wstring year = L"****", month = L"**", day = L"**", weekday = L"***", hour = L"**",
                 minute = L"**", second = L"**";
    unsigned code = AMPM_NONE;
    retrieve_datetime_chinese(year, month, day, weekday, hour, minute, second, &code, half);
    EXPECT_EQ(code, unsigned{AMPM_PM});
    EXPECT_EQ(hour, L"15");

    std::vector<NetworkPath::Point> pair =
        pointsOf({{&ampm, L"下午"}, {&hh, L"3"}, {&ampm, L"正午"}, {&hh, L"5"}});
    EXPECT_EQ(readPairs(retrieve_datetime_china, pair), "***********15****-***********17****");
}

TEST(ChinaPairedReader, DropsAThirdValueOfAKind) {
    Node hh(L"hh", 0, nullptr, nullptr, 1.5f);
    std::vector<NetworkPath::Point> points = pointsOf({{&hh, L"9"}, {&hh, L"10"}, {&hh, L"11"}});
    EXPECT_EQ(readPairs(retrieve_datetime_china, points), "***********09****-***********10****");
}

}  // namespace
}  // namespace OMNA::testing
