// The Korean phone-number network: what the builder makes, and which numbers the top network
// finds in a line and how it reads them.
#include <gtest/gtest.h>

#include "builders/PhoneNumberNetworkBuilderKorea.h"
#include "builders/PhoneNumberNetworkFixture.h"
#include "network/NetworkFixture.h"

namespace OMNA {
namespace {

using namespace testing;
using Builder = PhoneNumberNetworkBuilderKorea;

struct Korea : ::testing::Test {
    Builder builder;
    NodeNetwork* top = builder.buildNetwork();
};

const Grammar kKorea = {
    {
        {"EXCH3", {"d*3"}},
        {"EXCH4", {"d*4"}},
        {"LINE4", {"d*4"}},
        {"AREA", {"1 0", "1 1", "1 6", "1 7", "1 8", "1 9", "6 0", "5 0",  "7 0", "8 0",
                  "2",   "3 1", "3 2", "3 3", "4 1", "4 2", "4 3", "4 4",  "5 1", "5 2",
                  "5 3", "5 4", "5 5", "6 1", "6 2", "6 3", "6 4", "3 0 3"}},
        {"LOCAL_BLANK", {"EXCH3 sp LINE4", "EXCH4 sp LINE4"}},
        {"LOCAL_DELIM", {"EXCH3 dl LINE4", "EXCH4 dl LINE4"}},
        {"AREA_LOCAL", {"0 AREA sp LOCAL_BLANK"}},
        {"DOMESTIC",
         {"0 AREA sp LOCAL_DELIM", "( sp 0 AREA sp ) sp LOCAL_DELIM",
          "( sp 0 AREA sp ) sp LOCAL_BLANK", "0 AREA sp ) sp LOCAL_DELIM",
          "0 AREA sp ) sp LOCAL_BLANK", "0 AREA sp dl sp LOCAL_DELIM",
          "0 AREA sp dl sp LOCAL_BLANK"}},
        {"INTERNATIONAL",
         {"cc sp AREA sp LOCAL_DELIM", "( sp cc sp AREA sp ) sp LOCAL_DELIM",
          "cc sp AREA sp LOCAL_BLANK", "( sp cc sp AREA sp ) sp LOCAL_BLANK",
          "cc sp dl sp AREA sp dl sp LOCAL_DELIM", "cc sp dl sp AREA sp dl sp LOCAL_BLANK"}},
        {"TOP",
         {"head LOCAL_BLANK tail", "lb AREA_LOCAL la", "lb LOCAL_DELIM la", "DOMESTIC",
          "INTERNATIONAL"}},
    },
    {{"d", "0-9"},
     {"sp", "space"},
     {"dl", "delimiter"},
     {"cc", "country"},
     {"head", "startFromHead"},
     {"tail", "endOnTail"},
     {"lb", "LookBehindNonDigitAndDash"},
     {"la", "LookAheadNonDigitAndDash"}},
};

const CallbackNames kCallbacks = {
    {Builder::SPACE, "SPACE"},
    {Builder::startFromHead, "startFromHead"},
    {Builder::endOnTail, "endOnTail"},
    {Builder::lb_nonDigitAndDash, "lb_nonDigitAndDash"},
    {Builder::la_nonDigitDash, "la_nonDigitDash"},
};

TEST_F(Korea, MakesItsPrototypesInOrderWithTheirTestsAndMaps) {
    std::vector<std::string> expected = {
        "0-9 = number 0..9 {I1 O0 S5 Z2 l1 o0}",
        "1 = words 1 {I1 l1}",
        "2 = words 2 {Z2}",
        "3 = words 3",
        "4 = words 4",
        "5 = words 5",
        "6 = words 6",
        "7 = words 7",
        "8 = words 8",
        "9 = words 9",
        "0 = words 0 {O0 o0}",
        "( = words (",
        ") = words )",
        "delimiter = words -,_,.,<B7>",
        "space = callback SPACE",
        "startFromHead = callback startFromHead",
        "endOnTail = callback endOnTail",
        "LookBehindNonDigitAndDash = callback lb_nonDigitAndDash",
        "LookAheadNonDigitAndDash = callback la_nonDigitDash",
        "NETWORK",
        "NETWORK",
        "NETWORK",
        "country = words 82,+82",
    };
    expected.insert(expected.end(), 7, "NETWORK");
    NodeFactory* f = builder.factory;
    EXPECT_EQ(describeAll(f, kCallbacks), expected);
    // Four maps and the null map of the prototypes without one.
    EXPECT_EQ(f->conversionMaps.size(), 5u);
    EXPECT_EQ(f->deligates.size(), 20u);
    expectNodeWeights(*f, 1.5f);
}

TEST_F(Korea, EveryNetworkHoldsItsPathsAndTheTopOneIsReturned) {
    expectNetworksFollow(kKorea, *builder.factory,
                         {"EXCH3", "EXCH4", "LINE4", "AREA", "LOCAL_BLANK", "LOCAL_DELIM",
                          "AREA_LOCAL", "DOMESTIC", "INTERNATIONAL", "TOP"});
    std::vector<NodeNetwork*> networks = networksOf(*builder.factory);
    ASSERT_EQ(networks.size(), 10u);
    EXPECT_EQ(top, networks.back());
    // EXCH4 and LINE4 are alike but separate.
    EXPECT_NE(networks[1], networks[2]);
}

TEST_F(Korea, AreaCodesShareTheirFirstDigitsAfterTheMerge) {
    NodeNetwork* area = networksOf(*builder.factory).at(3);
    EXPECT_EQ(shape(area->head),
              "head(1(0*,1*,6*,7*,8*,9*),6(0*,1*,2*,3*,4*),5(0*,1*,2*,3*,4*,5*),7(0*),8(0*),2*,"
              "3(1*,2*,3*,0(3*)),4(1*,2*,3*,4*))");
}

TEST_F(Korea, AcceptsTheAreaCodesOfItsTableAfterTheLeadingZero) {
    const WholeCase cases[] = {
        {L"02-123-4567", {"0+11 02-123-4567 [0 2 space delimiter space 0-9*3 delimiter 0-9*4]"}},
        {L"031-123-4567",
         {"0+12 031-123-4567 [0 3 1 space delimiter space 0-9*3 delimiter 0-9*4]"}},
        {L"0303-123-4567",
         {"0+13 0303-123-4567 [0 3 0 3 space delimiter space 0-9*3 delimiter 0-9*4]"}},
        {L"064-1234-5678",
         {"0+13 064-1234-5678 [0 6 4 space delimiter space 0-9*4 delimiter 0-9*4]"}},
        {L"034-123-4567", {}},
        {L"030-123-4567", {}},
        {L"039-123-4567", {}},
        {L"09-123-4567", {}},
        {L"0103-123-4567", {}},
    };
    for (const WholeCase& c : cases) {
        EXPECT_EQ(wholeReadings(searchLine(top, c.text), c.text), c.whole) << ascii(c.text);
    }
}

TEST_F(Korea, ReadsDomesticAndInternationalForms) {
    // Blanks are stepped over; the corrected text leaves them out.
    const WholeCase cases[] = {
        {L"0212345678", {"0212345678"}},
        {L"02 123 4567", {"021234567"}},
        {L"02)123-4567", {"02)123-4567"}},
        {L"02) 123 4567", {"02)1234567"}},
        {L"(02) 123-4567", {"(02)123-4567"}},
        {L"( 02 ) 1234 5678", {"(02)12345678"}},
        {L"02-123 4567", {"02-1234567"}},
        {L"02_123.4567", {"02_123.4567"}},
        {L"02\u00B7123\u00B74567", {"02<B7>123<B7>4567"}},
        {L"02/123/4567", {}},
        {L"+82-2-123-4567", {"+82-2-123-4567"}},
        {L"82 31 123 4567", {"82311234567"}},
        {L"(+82 2) 123-4567", {"(+822)123-4567"}},
        {L"+82 2 1234-5678", {"+8221234-5678"}},
        {L"+82-02-123-4567", {}},
        // Look-alikes of the digits, by the map of each digit prototype.
        {L"O2-l23-4S67", {"02-123-4567"}},
        {L"oZ-I23-4567", {"02-123-4567"}},
        {L"0l0-123-4567", {"010-123-4567"}},
        {L"0S1-123-4567", {}},
    };
    for (const WholeCase& c : cases) {
        EXPECT_EQ(wholeTexts(searchLine(top, c.text), c.text), c.whole) << ascii(c.text);
    }
}

TEST_F(Korea, BareLocalNumbersNeedBlanksOrNonDigitsAroundThem) {
    // Every path found in the line, by start: LOCAL_BLANK stands between the start or a blank
    // and the end or a blank; LOCAL_DELIM and AREA_LOCAL only need no digit or '-' around.
    struct Case {
        const wchar_t* text;
        std::vector<std::string> found;
    } cases[] = {
        {L"123 4567", {"0+8 1234567 [startFromHead 0-9*3 space 0-9*4 endOnTail]"}},
        {L"tel 1234 5678", {"4+9 12345678 [startFromHead 0-9*4 space 0-9*4 endOnTail]"}},
        {L"x123 4567", {}},
        {L"123 4567x", {}},
        {L"x123-4567x",
         {"1+8 123-4567 [LookBehindNonDigitAndDash 0-9*3 delimiter 0-9*4 "
          "LookAheadNonDigitAndDash]"}},
        {L"9123-4567",
         {"0+9 9123-4567 [LookBehindNonDigitAndDash 0-9*4 delimiter 0-9*4 "
          "LookAheadNonDigitAndDash]"}},
        {L"5-123-4567", {}},
        {L"123-4567-", {}},
        {L"021234567a",
         {"0+9 021234567 [LookBehindNonDigitAndDash 0 2 space 0-9*3 space 0-9*4 "
          "LookAheadNonDigitAndDash]"}},
        {L"5021234567", {}},
        {L"021234567-", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readings(searchLine(top, c.text)), c.found) << ascii(c.text);
    }
}

}  // namespace
}  // namespace OMNA
