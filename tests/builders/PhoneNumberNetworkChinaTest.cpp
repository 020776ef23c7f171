// The Chinese phone-number networks: what the builder makes, and which numbers the three
// returned networks find and how they read them.
#include <gtest/gtest.h>

#include "builders/PhoneNumberNetworkBuilderChina.h"
#include "builders/PhoneNumberNetworkFixture.h"

namespace OMNA {
namespace {

using namespace testing;

struct China : ::testing::Test {
    PhoneNumberNetworkBuilderChina builder;
    std::vector<NodeNetwork*> built = builder.buildNetwork();
    NodeNetwork* full = built.at(0);
    NodeNetwork* local = built.at(1);
    NodeNetwork* domestic = built.at(2);
};

const Grammar kChina = {
    {
        {"AREA", {"( d d )", "d d", "d*3", "d*4"}},
        {"MOBILE_PREFIX", {"1 3~9 d"}},
        {"COUNTRY", {"+ 86",         "( + 86 ) s",     "( + 86 )",     "( + 86 d d ) s",
                     "( + 86 d d )", "( + 86 s d d )", "( 86 s d d )", "+ 86 )",
                     "+ 86 s d d )", "86 s d d )",     "86 s d d",     "86 d d",
                     "+ 86 d d",     "+ 86 s",         "86 s",         "86",
                     "( 86 )",       "( 86 s d*3 )",   "86 )",         "86 ( 0 )",
                     "0 0 86",       "0 0 86 s"}},
        {"LOCAL7", {"2~9 d*6"}},
        {"LOCAL8", {"2~9 d*7"}},
        {"LANDLINE",
         {"( AREA ) 2~9 d*3 s d*4", "AREA ) 2~9 d*3 s d*4", "AREA s 2~9 d*3 s d*4",
          "( AREA ) 2~9 d*3 s d*3", "AREA ) 2~9 d*3 s d*3", "AREA s 2~9 d*3 s d*3",
          "( AREA ) LOCAL8", "AREA ) LOCAL8", "AREA LOCAL8", "AREA s LOCAL8", "( AREA ) LOCAL7",
          "AREA ) LOCAL7", "AREA LOCAL7", "AREA s LOCAL7"}},
        {"MOBILE",
         {"MOBILE_PREFIX d*8", "MOBILE_PREFIX s d*8", "MOBILE_PREFIX s d*4 s d*4",
          "MOBILE_PREFIX d s d*3 s d*4", "MOBILE_PREFIX s d*3 s d*5"}},
        {"SERVICE",
         {"svc s d*7", "svc d d s d*5", "svc d s d*3 s d*3", "svc s d*3 s d*4", "svc s d d s d*5"}},
        {"LOCAL", {"LOCAL7", "LOCAL8"}},
        {"DOMESTIC", {"svc d*7", "MOBILE", "LANDLINE"}},
        {"FULL",
         {"SERVICE", "COUNTRY SERVICE", "+ d*3 s d s LOCAL7", "+ d*3 s d s LOCAL8",
          "1 s d*3 s d*3 s d*4", "COUNTRY MOBILE", "COUNTRY LOCAL7", "COUNTRY LOCAL8",
          "COUNTRY LANDLINE"}},
        // Merging the prefixes of LANDLINE joins the "(" of "( AREA ) ..." with the "(" of
        // a bracketed AREA, so a bracketed area code may also take the ")" or separator that
        // follows an unbracketed one.
        {"MERGED_AREA", {"( d d )", "d*3", "d*4"}},
        {"LANDLINE_TAIL", {"2~9 d*3 s d*4", "2~9 d*3 s d*3", "LOCAL8", "LOCAL7"}},
        {"LANDLINE_MERGED", {"( MERGED_AREA ) ) LANDLINE_TAIL", "( MERGED_AREA ) s LANDLINE_TAIL"}},
        {"FULL_MERGED", {"COUNTRY LANDLINE_MERGED"}},
        // The networks as built: their paths and what the merge adds.
        {"LANDLINE_BUILT", {"LANDLINE", "LANDLINE_MERGED"}},
        {"DOMESTIC_BUILT", {"DOMESTIC", "LANDLINE_MERGED"}},
        {"FULL_BUILT", {"FULL", "FULL_MERGED"}},
    },
    {{"d", "0~9"}, {"s", "-_.<25CF>"}, {"svc", "service code"}},
};

TEST_F(China, MakesItsPrototypesInOrderWithTheirTestsAndMaps) {
    const std::string digits = " {@0 B8 G6 I1 L1 O0 Q0 S5 Z2 \\1 ]1 i1 l1 o0 s5}";
    const std::string zeros = " {@0 O0 Q0 o0}";
    std::vector<std::string> expected = {
        "0~9 = number 0..9" + digits,
        "2~9 = number 2..9" + digits,
        "3~9 = number 3..9" + digits,
        "0 = words 0" + zeros,
        "1 = words 1 {I1 L1 \\1 ]1 i1 l1}",
        "86 = words 86",
        "+ = words + {.+ <25CF>+ <5341>+}",
        "( = words ( {[(}",
        ") = words ) {])}",
        "NETWORK",
        "NETWORK",
        "service code = words 400,800" + zeros,
        "-_.<25CF> = words -,_,.,<25CF> {'- <4E00>-}",
    };
    expected.insert(expected.end(), 9, "NETWORK");
    // No node takes the look-around callbacks.
    NodeFactory* f = builder.factory;
    EXPECT_EQ(describeAll(f, {}), expected);

    // Seven maps (one for the three number tests, one for "0" and the service codes) and
    // the null map of "86".
    EXPECT_EQ(f->conversionMaps.size(), 8u);
    EXPECT_EQ(f->deligates.size(), 11u);
    expectNodeWeights(*f, 1.5f);
}

TEST_F(China, ReturnsFullLocalAndDomesticAndEveryNetworkHoldsItsPaths) {
    // Each network in creation order.
    expectNetworksFollow(kChina, *builder.factory,
                         {"AREA", "MOBILE_PREFIX", "COUNTRY", "LOCAL7", "LOCAL8", "LANDLINE_BUILT",
                          "MOBILE", "SERVICE", "LOCAL", "DOMESTIC_BUILT", "FULL_BUILT"});
    std::vector<NodeNetwork*> networks = networksOf(*builder.factory);
    ASSERT_EQ(networks.size(), 11u);
    EXPECT_EQ(built, (std::vector<NodeNetwork*>{networks[10], networks[8], networks[9]}));
}

TEST_F(China, LocalTakesSevenOrEightDigitsThatDoNotStartWithZeroOrOne) {
    const WholeCase cases[] = {
        {L"2345678", {"0+7 2345678 [2~9 0~9*6]"}},
        {L"23456789", {"0+8 23456789 [2~9 0~9*7]"}},
        {L"9O0OOOOl", {"0+8 90000001 [2~9 0~9*7]"}},
        {L"0234567", {}},
        {L"1234567", {}},
        {L"02345678", {}},
        {L"12345678", {}},
        {L"234567", {}},
        {L"234567890", {}},
    };
    for (const WholeCase& c : cases) {
        EXPECT_EQ(wholeReadings(searchWords(local, {c.text}), c.text), c.whole) << ascii(c.text);
    }
}

TEST_F(China, DomesticReadsMobileNumbersOnlyAfterOneAndThreeToNine) {
    // A number after "12" is no mobile number; it still reads as an area code and a local
    // number, as 138... does too.
    const WholeCase cases[] = {
        {L"13812345678", {"0+11 13812345678 [1 3~9 0~9*9]", "0+11 13812345678 [0~9*4 2~9 0~9*6]"}},
        {L"12812345678", {"0+11 12812345678 [0~9*4 2~9 0~9*6]"}},
        {L"138-1234-5678", {"0+13 138-1234-5678 [1 3~9 0~9 -_.<25CF> 0~9*4 -_.<25CF> 0~9*4]"}},
        {L"1381-234-5678", {"0+13 1381-234-5678 [1 3~9 0~9*2 -_.<25CF> 0~9*3 -_.<25CF> 0~9*4]"}},
        {L"138-123-45678", {"0+13 138-123-45678 [1 3~9 0~9 -_.<25CF> 0~9*3 -_.<25CF> 0~9*5]"}},
        {L"4001234567", {"0+10 4001234567 [service code 0~9*7]"}},
        {L"(010)62345678", {"0+13 (010)62345678 [( 0~9*3 ) 2~9 0~9*7]"}},
        {L"010-6234-5678", {"0+13 010-6234-5678 [0~9*3 -_.<25CF> 2~9 0~9*3 -_.<25CF> 0~9*4]"}},
        {L"0755)6234-567", {"0+13 0755)6234-567 [0~9*4 ) 2~9 0~9*3 -_.<25CF> 0~9*3]"}},
        {L"9001234567", {}},
        // What the merge of LANDLINE's prefixes lets through.
        {L"(010)-62345678", {"0+14 (010)-62345678 [( 0~9*3 ) -_.<25CF> 2~9 0~9*7]"}},
    };
    for (const WholeCase& c : cases) {
        EXPECT_EQ(wholeReadings(searchWords(domestic, {c.text}), c.text), c.whole) << ascii(c.text);
    }
}

TEST_F(China, SeparatorsAndLookAlikesReadAsWhatTheyStandFor) {
    const WholeCase cases[] = {
        {L"138-1234-5678", {"138-1234-5678"}},
        {L"138_1234_5678", {"138_1234_5678"}},
        {L"138.1234.5678", {"138.1234.5678"}},
        {L"138\u25CF1234\u25CF5678", {"138<25CF>1234<25CF>5678"}},
        {L"138'1234'5678", {"138-1234-5678"}},
        {L"138\u4E001234\u4E005678", {"138-1234-5678"}},
        {L"138/1234/5678", {}},
        {L"138~1234~5678", {}},
        // l, B, S and O in the digits; ] read as 1 in a digit and as ) after an area code.
        {L"l3B1234S67O", {"13812345670"}},
        {L"i38]Z34G678", {"138)2346678", "13812346678"}},
        {L"[010]62345678", {"(010)62345678"}},
        {L"4OO1234567", {"4001234567"}},
        {L"8Q0@123456", {"8000123456"}},
    };
    for (const WholeCase& c : cases) {
        EXPECT_EQ(wholeTexts(searchWords(domestic, {c.text}), c.text), c.whole) << ascii(c.text);
    }
}

TEST_F(China, FullReadsCountryCodesServiceNumbersAndForeignNumbers) {
    const WholeCase cases[] = {
        {L"+8613812345678", {"+8613812345678"}},
        {L"\u53418613812345678", {"+8613812345678"}},
        {L".8613812345678", {"+8613812345678"}},
        {L"\u25CF8613812345678", {"+8613812345678"}},
        {L"(+86)13812345678", {"(+86)13812345678"}},
        {L"008613812345678", {"008613812345678"}},
        {L"0086-13812345678", {"0086-13812345678"}},
        {L"86(0)10-62345678", {"86(0)10-62345678"}},
        {L"(86-10)62345678", {"(86-10)62345678"}},
        // Number and word tests step over blanks.
        {L"+86 10 6234 5678", {"+861062345678"}},
        {L"400-123-4567", {"400-123-4567"}},
        {L"+86-800-123-4567", {"+86-800-123-4567"}},
        {L"1-800-555-1234", {"1-800-555-1234"}},
        {L"+852-2-2345678", {"+852-2-2345678"}},
        {L"+852-2-23456789", {"+852-2-23456789"}},
        // Bare domestic numbers are DOMESTIC's, not FULL's.
        {L"13812345678", {}},
        {L"010-6234-5678", {}},
    };
    for (const WholeCase& c : cases) {
        EXPECT_EQ(wholeTexts(searchWords(full, {c.text}), c.text), c.whole) << ascii(c.text);
    }
}

TEST_F(China, FullReadsACountryCodeBeforeAMobileNumberThroughTheEmbeddedMobileNetwork) {
    const std::wstring text = L"+86-138-1234-5678";
    EXPECT_EQ(wholeReadings(searchWords(full, {text}), text),
              (std::set<std::string>{
                  "0+17 +86-138-1234-5678 [+ 86 -_.<25CF> 1 3~9 0~9 -_.<25CF> 0~9*4 "
                  "-_.<25CF> 0~9*4]",
              }));
}

TEST_F(China, FindsNumbersInsideALongerText) {
    std::vector<NetworkPath> paths = searchWords(domestic, {L"tel:13812345678"});
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(reading(paths.front()), "4+11 13812345678 [1 3~9 0~9*9]");
}

}  // namespace
}  // namespace OMNA
