// Tests of the Korea date-and-time network: its shape as built, the texts it matches through
// the network search with the field strings its parsers give, its callback tests, its tables
// and the paired reader.
#include <gtest/gtest.h>

#include "builders/DatetimeNetworkBuilderKorea.h"
#include "builders/DatetimeNetworkFixture.h"

namespace OMNA::testing {
namespace {

using Builder = DatetimeNetworkBuilderKorea;

const PathParser single = Builder::PARSE_DATETIME;
const PathParser range = Builder::PARSE_DATETIME_DUR_DATETIME;

using KoreaNetwork = BuiltNetwork<Builder>;

TEST_F(KoreaNetwork, PrototypesAreCreatedInTheListedOrder) {
    // clang-format off
    const std::vector<std::wstring> expected = {
        L"YYYY", L"YY", L"MM", L"DD", L"hh", L"mm", L"ss", L"ampm", L"DDDAY", L"DDDAY요일",
        L"평일", L"/", L".", L"-", L":", L"space",
        L"[]",                        // [SEP]
        L"년", L"월", L"일", L"시", L"분", L"초", L"DUR", L"부터", L"까지", L"LA_DATE",
        L"[]",                        // [DATE]
        L"YiMi_MM", L"YiMi_DD",
        L"[]", L"[]", L"[]", L"[]",   // [WEEK], [DATE+WEEK], [TIME], [DATE/WEEK+TIME]
        L"[]", L"[]",                 // [TIME RANGE], [DATE RANGE]
        L"[]",                        // the top network
    };
    // clang-format on
    EXPECT_EQ(prototypeNames(factory), expected);
    EXPECT_EQ(networksOf(factory).back(), network);
}

// Routes to end nodes of the networks without embedded repeats: [SEP] 3, [WEEK] 3, [TIME] 9.
// [DATE] has 16 paths; the '.' of its dotted forms merges with the '.' of [SEP], so the
// dotted and the separated forms share their continuations: from YY and from YYYY, 3 first
// separators x 3 second ones x (DD or DD '.'), 36 routes, and 12 for the other paths.
TEST_F(KoreaNetwork, RoutesOfTheInnerNetworks) {
    const std::vector<NodeNetwork*> networks = networksOf(factory);
    ASSERT_EQ(networks.size(), 9u);
    EXPECT_EQ(routesOf(networks[0]), 3u);
    EXPECT_EQ(routesOf(networks[1]), 48u);
    EXPECT_EQ(routesOf(networks[2]), 3u);
    EXPECT_EQ(routesOf(networks[4]), 9u);
}

TEST_F(KoreaNetwork, EveryEndNodeOfTheTopNetworkCarriesAParser) {
    expectParsersOnTopEndNodes(factory, single, range);
}

class KoreaExamples : public KoreaNetwork, public ::testing::WithParamInterface<Example> {};

// Every path that covers the whole text gives the one expected reading.
TEST_P(KoreaExamples, WholeTextGivesTheFieldStrings) {
    expectReadings(network, GetParam(), single, range);
}

constexpr Search WORDS = Search::Words;
constexpr Search LINE = Search::Line;

// clang-format off
// [DATE] · LA_DATE and [DATE+WEEK] · LA_DATE.
const Example dates[] = {
    {LINE,  {L"2024년", L"3월", L"5일"},  single, "20240305*********-*****************"},
    {WORDS, {L"2024년3월5일"},            single, "20240305*********-*****************"},
    {WORDS, {L"2024.3.5."},               single, "20240305*********-*****************"},
    {WORDS, {L"24/3/5"},                  single, "**240305*********-*****************"},
    // Look-alikes: 넌 for 년, 웝 for 월, 읠 for 일.
    {LINE,  {L"2024넌", L"3웝", L"5읠"},  single, "20240305*********-*****************"},
    // 이 reads as the first month; 미 is its look-alike.
    {LINE,  {L"이월", L"5일"},            single, "****0105*********-*****************"},
    {LINE,  {L"미월", L"5일"},            single, "****0105*********-*****************"},
    {LINE,  {L"3월", L"5일", L"(화)"},    single, "****0305TUE******-*****************"},
    {LINE,  {L"3월", L"5일", L"화요일"},  single, "****0305TUE******-*****************"},
    // 웝 for 월 in a bracketed weekday, 알 for 일 in a weekday word.
    {LINE,  {L"3월", L"5일", L"(웝)"},    single, "****0305MON******-*****************"},
    {LINE,  {L"3월", L"5일", L"알요일"},  single, "****0305SUN******-*****************"},
    {WORDS, {L"3.5.(금)"},                single, "****0305FRI******-*****************"},
};

// [TIME] · LA_DATE and [DATE/WEEK+TIME] · LA_DATE.
const Example times[] = {
    {LINE,  {L"오후", L"3시"},  single, "***********150000-*****************"},
    {LINE,  {L"오전", L"12시"}, single, "***********000000-*****************"},
    {LINE,  {L"낮", L"12시"},   single, "***********120000-*****************"},
    {LINE,  {L"낮", L"1시"},    single, "***********130000-*****************"},
    {LINE,  {L"오후", L"12시"}, single, "***********240000-*****************"},
    {WORDS, {L"9:30:15"},       single, "***********093015-*****************"},
    {LINE,  {L"3시", L"20분"},  single, "***********032000-*****************"},
    {LINE,  {L"평일", L"9:00"}, single, "***********090000-*****************"},
    {LINE,  {L"3월", L"5일", L"(화)", L"오후", L"3시"},
     single, "****0305TUE150000-*****************"},
};

// [TIME RANGE], [DATE RANGE], and the ranges of [DATE+WEEK] and of [DATE/WEEK+TIME].
const Example ranges[] = {
    {LINE, {L"오후", L"3시", L"30분", L"-", L"5시", L"30분"},
     range, "***********153000-***********173000"},
    // The start's PM would make the end 14:00, before the start.
    {LINE, {L"오후", L"11:00", L"-", L"2:00"},
     range, "***********230000-***********020000"},
    // The end's own AM makes its 12 o'clock 00, even before the start.
    {LINE, {L"오후", L"11시", L"-", L"오전", L"12시"},
     range, "***********230000-***********000000"},
    {LINE, {L"오전", L"9:00", L"-", L"오후", L"6:00"},
     range, "***********090000-***********180000"},
    {LINE, {L"월요일", L"9:00", L"-", L"18:00"},
     range, "********MON090000-********MON180000"},
    {LINE, {L"9:00부터", L"18:00까지"},
     range, "***********090000-***********180000"},
    {LINE, {L"3월", L"5일부터", L"3월", L"7일까지"},
     range, "****0305*********-****0307*********"},
    {WORDS, {L"3월5일부터3월7일까지"},
     range, "****0305*********-****0307*********"},
    {LINE, {L"3월", L"5일부터", L"3월", L"7일)가지"},
     range, "****0305*********-****0307*********"},
    {LINE, {L"3월", L"5일", L"-", L"3.7"},
     range, "****0305*********-****0307*********"},
    {LINE, {L"2024년", L"3월", L"5일", L"-", L"3월", L"7일"},
     range, "20240305*********-20240307*********"},
    {LINE, {L"3월", L"5일", L"(화)", L"-", L"3월", L"7일", L"(목)"},
     range, "****0305TUE******-****0307THU******"},
    {LINE, {L"3월", L"5일", L"(화)부터", L"3월", L"7일", L"(목)까지"},
     range, "****0305TUE******-****0307THU******"},
    // The weekday of the 5th is not the weekday of the 7th.
    {LINE, {L"3월", L"5일", L"(화)", L"9:00", L"-", L"3월", L"7일", L"18:00"},
     range, "****0305TUE090000-****0307***180000"},
    {LINE, {L"3월", L"5일", L"9:00부터", L"3월", L"7일", L"18:00까지"},
     range, "****0305***090000-****0307***180000"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Dates, KoreaExamples, ::testing::ValuesIn(dates));
INSTANTIATE_TEST_SUITE_P(Times, KoreaExamples, ::testing::ValuesIn(times));
INSTANTIATE_TEST_SUITE_P(Ranges, KoreaExamples, ::testing::ValuesIn(ranges));

// A single date is not ended right before a digit; a blank lets it end there.
TEST_F(KoreaNetwork, SingleDateDoesNotRunIntoADigit) {
    const Reading date = {single, {"****0305*********-*****************"}};
    EXPECT_EQ(readingsFromStart(network, {L"3월", L"5일8"}, Search::Line),
              (std::set<std::pair<unsigned, Reading>>{}));
    EXPECT_EQ(readingsFromStart(network, {L"3월", L"5일", L"8"}, Search::Line),
              (std::set<std::pair<unsigned, Reading>>{{5, date}}));
}

TEST(KoreaCallbacks, AcceptOrRejectAtThePosition) {
    struct Case {
        MatchCallback test;
        const char* name;
        const wchar_t* text;
        unsigned pos;
        // -1 rejects; otherwise the length of the accepting Point.
        int length;
    } cases[] = {
        {Builder::SPACE, "SPACE", L" 3", 0, 1},
        {Builder::SPACE, "SPACE", L"3 ", 0, 0},
        {Builder::SPACE, "SPACE", L"3", 1, 0},
        {Builder::LOOKAHEAD_NEG_DATE, "LOOKAHEAD_NEG_DATE", L"일8", 1, -1},
        {Builder::LOOKAHEAD_NEG_DATE, "LOOKAHEAD_NEG_DATE", L"일 8", 1, 0},
        {Builder::LOOKAHEAD_NEG_DATE, "LOOKAHEAD_NEG_DATE", L"일x", 1, 0},
        {Builder::LOOKAHEAD_NEG_DATE, "LOOKAHEAD_NEG_DATE", L"일", 1, 0},
        {Builder::LOOKAHEAD_SI, "LOOKAHEAD_SI", L"3시간", 2, -1},
        {Builder::LOOKAHEAD_SI, "LOOKAHEAD_SI", L"3시", 2, 0},
        {Builder::LOOKAHEAD_WOL, "LOOKAHEAD_WOL", L"말", 0, -1},
        {Builder::LOOKAHEAD_WOL, "LOOKAHEAD_WOL", L"3월초", 2, -1},
        {Builder::LOOKAHEAD_WOL, "LOOKAHEAD_WOL", L"3월중", 2, -1},
        {Builder::LOOKAHEAD_WOL, "LOOKAHEAD_WOL", L"3월호", 2, -1},
        {Builder::LOOKAHEAD_WOL, "LOOKAHEAD_WOL", L"3월간", 2, -1},
        {Builder::LOOKAHEAD_WOL, "LOOKAHEAD_WOL", L"3월 5일", 2, 0},
        {Builder::LOOKBEHIND_DATE, "LOOKBEHIND_DATE", L"For3월", 3, 0},
        {Builder::LOOKBEHIND_DATE, "LOOKBEHIND_DATE", L"Fo3", 2, -1},
        {Builder::LOOKBEHIND_DATE, "LOOKBEHIND_DATE", L"For 3월", 4, 0},
        {Builder::LOOKBEHIND_DATE, "LOOKBEHIND_DATE", L"3월", 0, 0},
        {Builder::LOOKBEHIND_DATE, "LOOKBEHIND_DATE", L"(3월", 1, 0},
        // The word must be the whole text before the position.
        {Builder::LOOKBEHIND_DATE, "LOOKBEHIND_DATE", L"xFor3", 4, -1},
        {Builder::LOOKBEHIND_DATE, "LOOKBEHIND_DATE", L"x3", 9, -1},
        {Builder::LOOKBEHIND_DATERANGE, "LOOKBEHIND_DATERANGE", L"13", 1, -1},
        {Builder::LOOKBEHIND_DATERANGE, "LOOKBEHIND_DATERANGE", L"x3", 1, 0},
        {Builder::LOOKBEHIND_DATERANGE, "LOOKBEHIND_DATERANGE", L" 3", 1, 0},
        {Builder::LOOKBEHIND_DATERANGE, "LOOKBEHIND_DATERANGE", L"3", 0, 0},
        {Builder::LOOKAHEAD_DATERANGE, "LOOKAHEAD_DATERANGE", L"3", 0, -1},
        {Builder::LOOKAHEAD_DATERANGE, "LOOKAHEAD_DATERANGE", L" 3", 0, 0},
        {Builder::LOOKAHEAD_DATERANGE, "LOOKAHEAD_DATERANGE", L"3", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.pos) + " of " + utf8(c.text));
        EXPECT_EQ(callbackLength(c.test, c.text, c.pos), c.length);
    }
}

TEST(KoreaPattern, Tables) {
    const std::map<std::wstring, std::wstring> weekdays = {
        {L"(월)", L"MON"}, {L"월요일", L"MON"}, {L"(화)", L"TUE"}, {L"화요일", L"TUE"},
        {L"(수)", L"WED"}, {L"수요일", L"WED"}, {L"(목)", L"THU"}, {L"목요일", L"THU"},
        {L"(금)", L"FRI"}, {L"금요일", L"FRI"}, {L"(토)", L"SAT"}, {L"토요일", L"SAT"},
        {L"(일)", L"SUN"}, {L"일요일", L"SUN"},
    };
    EXPECT_EQ(korPattern.weekdayMap, weekdays);
    ASSERT_EQ(korPattern.lookBehindWords.size(), 45u);
    EXPECT_EQ(korPattern.lookBehindWords[2], L"\"");
    EXPECT_EQ(korPattern.lookBehindWords[10], L"\\");
    EXPECT_EQ(korPattern.lookBehindWords[17], L"Is");
    EXPECT_EQ(korPattern.lookBehindWords[43], L"for");
    EXPECT_EQ(korPattern.lookBehindWords[44], L"<");
    EXPECT_EQ(korPattern.digitWords, (std::vector<std::wstring>{L"0", L"1", L"2", L"3", L"4", L"5",
                                                                L"6", L"7", L"8", L"9"}));
}

TEST(KoreaPairedReader, AmpmCodesAndAThirdValue) {
    Node ampm(L"ampm", 0, nullptr, nullptr, 1.5f);
    Node hh(L"hh", 1, nullptr, nullptr, 1.5f);
    Node yimiMM(L"YiMi_MM", 2, nullptr, nullptr, 1.5f);
    Node yimiDD(L"YiMi_DD", 3, nullptr, nullptr, 1.5f);
    struct Case {
        std::vector<NetworkPath::Point> points;
        const char* fields;
    } cases[] = {
        // The code holds for the end hour when it keeps the range in order.
        {pointsOf({{&ampm, L"오후"}, {&hh, L"3"}, {&hh, L"5"}}),
         "***********15****-***********17****"},
        {pointsOf({{&ampm, L"밤"}, {&hh, L"11"}, {&hh, L"2"}}),
         "***********23****-***********02****"},
        // An AM/PM word of the end half sets the end's own code.
        {pointsOf({{&ampm, L"오후"}, {&hh, L"9"}, {&ampm, L"오전"}, {&hh, L"2"}}),
         "***********21****-***********02****"},
        {pointsOf({{&ampm, L"새벽"}, {&hh, L"12"}}), "***********00****-*****************"},
        {pointsOf({{&ampm, L"오후"}, {&hh, L"11"}, {&ampm, L"오전"}, {&hh, L"12"}}),
         "***********23****-***********00****"},
        {pointsOf({{&ampm, L"낮"}, {&hh, L"1"}, {&hh, L"3"}}),
         "***********13****-***********15****"},
        // An ampm word beside the AM and PM words reads as the daytime word 낮.
        {pointsOf({{&ampm, L"정오"}, {&hh, L"1"}}), "***********13****-*****************"},
        {pointsOf({{&yimiMM, L"이"}, {&yimiDD, L"이"}}), "****0101*********-*****************"},
        {pointsOf({{&hh, L"9"}, {&hh, L"10"}, {&hh, L"11"}}),
         "***********09****-***********10****"},
    };
    for (Case& c : cases)
        EXPECT_EQ(readPairs(retrieve_datetime_korea, c.points), c.fields);
}

}  // namespace
}  // namespace OMNA::testing
