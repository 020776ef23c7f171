// The North American phone-number network: what the builder makes, and which numbers the
// top network finds in a line and how it reads them.
#include <gtest/gtest.h>

#include "builders/PhoneNumberNetworkBuilderUSA.h"
#include "builders/PhoneNumberNetworkFixture.h"
#include "network/NetworkFixture.h"

namespace OMNA {
namespace {

using namespace testing;
using Builder = PhoneNumberNetworkBuilderUSA;

// Members are initialised in declaration order, so builder must stay above top, whose initialiser
// calls it. The test framework makes a new fixture for each test, so each one starts from a
// builder that has built its networks once.
struct USA : ::testing::Test {
    Builder builder;
    NodeNetwork* top = builder.buildNetwork();
};

// Each network name is followed by its alternatives, and each alternative is a row of symbols
// separated by blanks. The second table maps the short symbols to node names: "d*4" in LINE is
// four "0~9" nodes, shown as "0~9*4" in the readings below. A symbol such as "-./" is one node
// that takes any one of those characters.
const Grammar kUSA = {
    {
        {"SEP", {"-./", "sp"}},
        {"AREA",
         {"2~9 0~8 d", "( 2~9 0~8 d )", "2~9 0~8 d )", "2~9 0~8 d SEP", "2~9_alpha 0~8_alpha a",
          "( 2~9_alpha 0~8_alpha a )", "2~9_alpha 0~8_alpha a )", "2~9_alpha 0~8_alpha a SEP"}},
        {"EXCHANGE", {"2~9 d !0~8", "2~9 d !0~8 SEP", "2~9 a !0~8_alpha", "2~9 a !0~8_alpha SEP"}},
        {"LINE", {"d*4", "a*4"}},
        {"COUNTRY", {"+ 1 SEP", "1 SEP", "+ 1", "1"}},
        {"TOP", {"COUNTRY AREA EXCHANGE LINE", "AREA EXCHANGE LINE", "EXCHANGE LINE"}},
    },
    {{"d", "0~9"}, {"a", "0~9_alpha"}, {"sp", "space"}},
};

TEST_F(USA, MakesItsPrototypesInOrderWithoutMaps) {
    // The order is part of what is checked, because the letter test below picks prototypes by
    // index: 2 is "2~9_alpha", 4 is "0~9_alpha", 6 is "0~8_alpha" and 8 is "!0~8_alpha".
    std::vector<std::string> expected = {
        "1 = words 1",
        "2~9 = number 2..9",
        "2~9_alpha = regex",
        "0~9 = number 0..9",
        "0~9_alpha = regex",
        "0~8 = number 0..8",
        "0~8_alpha = regex",
        "!0~8 = callback prev_non_one_digit",
        "!0~8_alpha = regex",
        "( = words (",
        ") = words )",
        "-./ = words -,.,/",
        "space = callback space",
        "+ = words +",
    };
    // The networks come after the 14 node prototypes, one for each of SEP, AREA, EXCHANGE, LINE,
    // COUNTRY and TOP.
    expected.insert(expected.end(), 6, "NETWORK");
    NodeFactory* f = builder.factory;
    EXPECT_EQ(describeAll(f, {{Builder::prev_non_one_digit, "prev_non_one_digit"},
                              {Builder::space, "space"}}),
              expected);
    // A set folds equal entries together, so this holds only if there is at least one entry and no
    // entry is a real map.
    EXPECT_EQ(f->conversionMaps, (std::set<ConversionMap*>{nullptr}));
    EXPECT_EQ(f->deligates.size(), 14u);
    expectNodeWeights(*f, 1.5f);
}

TEST_F(USA, LetterPrototypesTakeOneLetterOfTheirRange) {
    // The middle letter of a lettered area code lies in A to V.
    struct Case {
        size_t prototype;
        const wchar_t* text;
        bool matches;
    } cases[] = {
        {2, L"A", true},  {2, L"z", true}, {2, L"5", false}, {4, L"Z", true},  {4, L"-", false},
        {6, L"A", true},  {6, L"V", true}, {6, L"v", true},  {6, L"W", false}, {6, L"w", false},
        {6, L"Z", false}, {8, L"Z", true}, {8, L"q", true},  {8, L"1", false},
    };
    for (const Case& c : cases) {
        // The cast to Node holds for indices below 14; from there on the prototypes are networks.
        Node* n = static_cast<Node*>(builder.factory->protoTypes.at(c.prototype)->getPtr());
        std::vector<NetworkPath::Point> out;
        // The added "BC" gives the node more letters than it may take. For "A" the text is "ABC"
        // and the expected Point is still "A@0+1", so a node that took two letters would fail.
        n->match(std::wstring(c.text) + L"BC", 0, out);
        std::vector<std::string> expected;
        if (c.matches) expected.push_back(ascii(c.text) + "@0+1");
        EXPECT_EQ(show(out), expected) << ascii(n->name) << " " << ascii(c.text);
    }
}

TEST_F(USA, EveryNetworkHoldsItsPathsAndTheTopOneIsReturned) {
    expectNetworksFollow(kUSA, *builder.factory,
                         {"SEP", "AREA", "EXCHANGE", "LINE", "COUNTRY", "TOP"});
    std::vector<NodeNetwork*> networks = networksOf(*builder.factory);
    // The count is asserted first, so that back() is not called on an empty vector.
    ASSERT_EQ(networks.size(), 6u);
    EXPECT_EQ(top, networks.back());
}

TEST_F(USA, ExchangesEndingInElevenAreRejected) {
    // A reading is start+length, the text, then the nodes used. The third digit of an exchange is
    // judged with the one before it: 211 fails because a 1 follows a 1, while 201 and 210 pass.
    // The same ending is allowed in an area code, so 911 is read in "911-212-1234" but not in
    // "911-1234". 191 fails on its first digit and 291 on its middle 9, which lies outside 0 to 8.
    const WholeCase cases[] = {
        {L"212-1234", {"0+8 212-1234 [2~9 0~9 !0~8 -./ 0~9*4]"}},
        {L"211-1234", {}},
        {L"201-1234", {"0+8 201-1234 [2~9 0~9 !0~8 -./ 0~9*4]"}},
        {L"210-1234", {"0+8 210-1234 [2~9 0~9 !0~8 -./ 0~9*4]"}},
        // The separator may be an empty "space", and a number test steps over a blank.
        {L"5551234",
         {"0+7 5551234 [2~9 0~9 !0~8 0~9*4]", "0+7 5551234 [2~9 0~9 !0~8 space 0~9*4]"}},
        {L"555 1234",
         {"0+8 5551234 [2~9 0~9 !0~8 0~9*4]", "0+8 5551234 [2~9 0~9 !0~8 space 0~9*4]"}},
        {L"155-1234", {}},
        {L"911-212-1234", {"0+12 911-212-1234 [2~9 0~8 0~9 -./ 2~9 0~9 !0~8 -./ 0~9*4]"}},
        {L"911-1234", {}},
        {L"191-212-1234", {}},
        {L"291-212-1234", {}},
    };
    for (const WholeCase& c : cases) {
        // An empty expectation says only that no path covers the whole text; shorter paths inside
        // it do not count.
        EXPECT_EQ(wholeReadings(searchLine(top, c.text), c.text), c.whole) << ascii(c.text);
    }
}

TEST_F(USA, ReadsCountryAndAreaCodesInTheirForms) {
    // Only the texts are compared, so paths that treat a blank differently but read the same text
    // count once. Blanks drop out of the text: "212 555 1234" becomes "2125551234". AREA has a
    // form with a lone ")" but none with a lone "(", which is why "212)555-1234" is read and
    // "(212-555-1234" is not.
    const WholeCase cases[] = {
        {L"212-555-1234", {"212-555-1234"}},
        {L"212.555.1234", {"212.555.1234"}},
        {L"212/555/1234", {"212/555/1234"}},
        {L"212 555 1234", {"2125551234"}},
        {L"(212)555-1234", {"(212)555-1234"}},
        {L"(212) 555-1234", {"(212)555-1234"}},
        {L"212)555-1234", {"212)555-1234"}},
        {L"(212-555-1234", {}},
        {L"1-800-555-1234", {"1-800-555-1234"}},
        {L"+1 800 555 1234", {"+18005551234"}},
        {L"+1(800)555-1234", {"+1(800)555-1234"}},
        {L"18005551234", {"18005551234"}},
        {L"2-800-555-1234", {}},
        {L"+2 800 555 1234", {}},
    };
    for (const WholeCase& c : cases) {
        EXPECT_EQ(wholeTexts(searchLine(top, c.text), c.text), c.whole) << ascii(c.text);
    }
}

TEST_F(USA, ReadsLetteredNumbers) {
    // A lettered exchange keeps its first digit; a line is all digits or all letters.
    const WholeCase cases[] = {
        {L"800-3FL-OWER",
         {"0+12 800-3FL-OWER [2~9 0~8 0~9 -./ 2~9 0~9_alpha !0~8_alpha -./ 0~9_alpha*4]"}},
        {L"1-800-FLOWERS", {}},
        {L"AVA-555-1234",
         {"0+12 AVA-555-1234 [2~9_alpha 0~8_alpha 0~9_alpha -./ 2~9 0~9 !0~8 -./ 0~9*4]"}},
        {L"ava-555-1234",
         {"0+12 ava-555-1234 [2~9_alpha 0~8_alpha 0~9_alpha -./ 2~9 0~9 !0~8 -./ 0~9*4]"}},
        {L"AWA-555-1234", {}},
        {L"2A3-555-1234", {}},
        {L"555-12AB", {}},
        {L"555-CALL", {"0+8 555-CALL [2~9 0~9 !0~8 -./ 0~9_alpha*4]"}},
    };
    for (const WholeCase& c : cases) {
        EXPECT_EQ(wholeReadings(searchLine(top, c.text), c.text), c.whole) << ascii(c.text);
    }
}

TEST_F(USA, FindsANumberInsideALine) {
    std::vector<std::string> found;
    for (const NetworkPath& p : searchLine(top, L"Call 212-555-1234 now")) {
        // "Call " takes positions 0 to 4, so the number starts at 5 and has 12 characters. The
        // filter drops paths that cover another stretch, and the single expected entry also shows
        // that this stretch is read in one way only.
        if (p.start == 5 && p.length == 12) found.push_back(reading(p));
    }
    EXPECT_EQ(
        found,
        (std::vector<std::string>{"5+12 212-555-1234 [2~9 0~8 0~9 -./ 2~9 0~9 !0~8 -./ 0~9*4]"}));
}

}  // namespace
}  // namespace OMNA
