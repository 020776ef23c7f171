// The text of one search as the node tests read it: the rest at a position with and without
// its blanks, the span of blank-free characters, and one conversion per map.
#include <gtest/gtest.h>

#include "network/ConversionMap.h"
#include "network/SearchText.h"
#include "network/SimplePattern.h"

namespace OMNA {
namespace {

TEST(ConvertedText, RestsAndSpansAroundBlanks) {
    const ConvertedText t(L"a b  c", nullptr);
    const struct {
        unsigned pos;
        const wchar_t* rest;
        const wchar_t* stripped;
        bool holdsBlank;
    } cases[] = {
        {0, L"a b  c", L"abc", true}, {1, L" b  c", L"bc", true}, {4, L" c", L"c", true},
        {5, L"c", L"c", false},       {6, L"", L"", false},       {9, L"", L"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t.rest(c.pos), c.rest) << c.pos;
        EXPECT_EQ(t.strippedRest(c.pos), c.stripped) << c.pos;
        EXPECT_EQ(t.restHoldsBlank(c.pos), c.holdsBlank) << c.pos;
        EXPECT_EQ(std::wstring(t.restBegin(c.pos), t.end()), c.rest) << c.pos;
        EXPECT_EQ(std::wstring(t.strippedBegin(c.pos), t.strippedEnd()), c.stripped) << c.pos;
    }
    // The characters of the rest up to its n-th non-blank one, blanks between included.
    EXPECT_EQ(t.span(0, 0), 0u);
    EXPECT_EQ(t.span(0, 1), 1u);
    EXPECT_EQ(t.span(0, 2), 3u);
    EXPECT_EQ(t.span(0, 3), 6u);
    EXPECT_EQ(t.span(1, 1), 2u);
    EXPECT_EQ(t.span(1, 2), 5u);
}

TEST(SearchText, ConvertsOncePerMap) {
    ConversionMap zero;
    zero.add(L'O', L'0');
    ConversionMap blank;
    blank.add(L'_', L' ');
    const std::wstring line = L"O_1";
    SearchText text(line);
    const ConvertedText& plain = text.as(nullptr);
    const ConvertedText& digits = text.as(&zero);
    const ConvertedText& spaced = text.as(&blank);
    EXPECT_EQ(plain.text(), L"O_1");
    EXPECT_EQ(digits.text(), L"0_1");
    EXPECT_EQ(spaced.text(), L"O 1");
    EXPECT_EQ(spaced.strippedRest(0), L"O1");
    EXPECT_EQ(&text.as(&zero), &digits);
    EXPECT_EQ(&text.as(nullptr), &plain);
    // A map that changes nothing in the text reads the text of no map.
    ConversionMap unused;
    unused.add(L'x', L'y');
    EXPECT_EQ(&text.as(&unused), &plain);
}

// A search reuses the texts an ended one left, and one begun inside another makes its own:
// neither may read what an earlier or outer search held.
TEST(SearchText, ALaterOrInnerSearchReadsOnlyItsOwnText) {
    ConversionMap blank;
    blank.add(L'_', L' ');
    const std::wstring longer = L"a_long_line_of_words";
    {
        SearchText first(longer);
        EXPECT_EQ(first.as(&blank).strippedRest(0), L"alonglineofwords");
        RepetitionStops& stops = first.as(&blank).strippedRestStops();
        stops.of(&blank)[1] = RepetitionStops::Stop{5, 6};
    }
    const std::wstring shorter = L"b_c";
    SearchText outer(shorter);
    const ConvertedText& spaced = outer.as(&blank);
    EXPECT_EQ(spaced.text(), L"b c");
    EXPECT_EQ(spaced.strippedRest(0), L"bc");
    EXPECT_EQ(spaced.span(0, 2), 3u);
    EXPECT_EQ(spaced.strippedRestStops().text(), L"bc");
    ASSERT_EQ(spaced.strippedRestStops().of(&blank).size(), 3u);
    EXPECT_EQ(spaced.strippedRestStops().of(&blank)[1].end, RepetitionStops::kUnknown);
    {
        const std::wstring inner = L"x_y_z";
        SearchText nested(inner);
        EXPECT_EQ(nested.as(&blank).strippedRest(0), L"xyz");
        EXPECT_NE(&nested.as(&blank), &spaced);
    }
    EXPECT_EQ(spaced.text(), L"b c");
    EXPECT_EQ(&outer.as(&blank), &spaced);
}

}  // namespace
}  // namespace OMNA
