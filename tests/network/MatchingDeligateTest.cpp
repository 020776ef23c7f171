// Node tests: the blank-tolerant comparison, word lists, regular expressions, number ranges,
// callbacks, conversion maps and the node's own match step.
#include <gtest/gtest.h>

#include <boost/xpressive/regex_error.hpp>

#include "network/MatchingDeligate.h"
#include "network/NetworkFixture.h"

namespace OMNA {
namespace {

using testing::show;
using Points = std::vector<NetworkPath::Point>;
using Shown = std::vector<std::string>;

// Runs the different node tests on short texts and compares the candidates they report, printed as
// text@position+length with ~cost behind it where there is one. Candidates that skip blanks cost
// the weight passed in, and exact ones cost nothing. Later tests check the shortcuts built on top
// of this: a test that knows its possible first characters can rule out a position without
// matching, and a lead filter does the same on the text before conversion. Both shortcuts are held
// against the real match, as ruling out too much would lose candidates. The last tests put a
// conversion map and a test together in a node.
Shown run(MatchingDeligate& test, const std::wstring& text, unsigned pos, float weight = 1.5f) {
    Points out;
    test.match(text, pos, nullptr, out, weight);
    return show(out);
}

// The count adds matched characters and skipped blanks until one string runs out: "ab" against "a
// b c" gives a, blank, b = 3. A mismatch before that gives 0, the same as an empty string, so 0
// does not tell the two apart.
TEST(StringMatchingIgnoreSpace, CountsAlignmentStepsOfTheShorterString) {
    const struct {
        const wchar_t *a, *b;
        unsigned steps;
    } cases[] = {
        {L"ab", L"a b c", 3}, {L"abc", L"ab", 2},  {L"ab", L"a ", 2},  {L"ab", L"ax", 0},
        {L"", L"abc", 0},     {L"", L"", 0},       {L"a b", L"ab", 3}, {L"ab", L"ab", 2},
        {L"xab", L"ab", 0},   {L"ab", L"a  b", 4}, {L"b", L"ab", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(string_matching_ignore_space(c.a, c.b), c.steps)
            << testing::narrow(c.a) << " / " << testing::narrow(c.b);
    }
}

// Candidates follow list order, and a word listed twice is reported twice. The length counts text
// positions, so "AM" on "A M" has length 3. An empty word matches with length 0, even right behind
// the last character.
TEST(DictMatchingDeligateMatch, CandidatesPerWord) {
    const struct {
        std::vector<std::wstring> words;
        const wchar_t* text;
        unsigned pos;
        Shown expected;
    } cases[] = {
        {{L"-", L"-"}, L"- x", 0, {"-@0+1", "-@0+1"}},
        {{L"AM"}, L"A M", 0, {"AM@0+3~1.5"}},
        {{L"AM"}, L"AM", 0, {"AM@0+2"}},
        {{L"AM"}, L"A", 0, {}},
        // A rest no longer than the word matches it only by being the word.
        {{L"ab"}, L"a ", 0, {}},
        {{L"ab"}, L"xab", 1, {"ab@1+2"}},
        {{L"ab"}, L"a  b", 0, {"ab@0+4~1.5"}},
        {{L"ab"}, L"a bx", 0, {"ab@0+3~1.5"}},
        {{L"ab", L"a", L"b"}, L"ab c", 0, {"ab@0+2", "a@0+1"}},
        {{L""}, L"x", 0, {"@0+0"}},
        {{L""}, L"x", 1, {"@1+0"}},
        {{L"ab"}, L"ab", 2, {}},
        {{L"ab"}, L"ab", 9, {}},
        // Words that start with a blank or are empty stand among those of the rest's first
        // letter in list order; a rest that starts with a blank tries every word.
        {{L"b", L" a", L"a", L"", L"ab"}, L"abc", 0, {" a@0+2", "a@0+1", "@0+0", "ab@0+2"}},
        {{L"b", L" a", L"a", L""}, L"cab", 0, {"@0+0"}},
        {{L"b", L"a", L""}, L" a", 0, {"a@0+2~1.5", "@0+0"}},
        {{L"b", L"a", L""}, L"ab", 2, {"@2+0"}},
    };
    for (const auto& c : cases) {
        DictMatchingDeligate test(c.words);
        EXPECT_EQ(run(test, c.text, c.pos), c.expected) << testing::narrow(c.text) << " @" << c.pos;
    }
}

TEST(DictMatchingDeligateMatch, VariadicListEndsAtNullAndWeightIsTheCost) {
    DictMatchingDeligate test(L"am", L"a.m.", nullptr);
    EXPECT_EQ(test.words, (std::vector<std::wstring>{L"am", L"a.m."}));
    EXPECT_EQ(test.callback, nullptr);
    EXPECT_EQ(run(test, L"a m", 0, 2.5f), (Shown{"am@0+3~2.5"}));
    // A null as the first argument ends the list at once and leaves it empty.
    DictMatchingDeligate none(nullptr);
    EXPECT_TRUE(none.words.empty());
}

// The first pass matches the rest with its blanks removed, and the second matches the rest as it
// stands. That is why "abcd", covering four letters and a blank, comes before "ab". It is also why
// "ab 1" from the first pattern follows "ab" from the second. The rest begins at the position, so
// a lookbehind cannot see the "x" in front of it.
TEST(RegexMatchingDeligateMatch, CandidatesOfBothPasses) {
    const struct {
        // The second pattern may be nullptr, which ends the list early.
        const wchar_t *first, *second;
        const wchar_t* text;
        unsigned pos;
        Shown expected;
    } cases[] = {
        {L"[0-9a-zA-Z-_]+", nullptr, L"ab cd", 0, {"abcd@0+5~1.5", "ab@0+2"}},
        {L"[a-z]+", nullptr, L"1ab", 0, {}},
        {L"[a-z]*", nullptr, L"1ab", 0, {"@0+0"}},
        {L"[a-z]+", nullptr, L"1ab", 1, {"ab@1+2"}},
        // Starting on a blank: the blank-free match covers it at the weight's cost.
        {L"[a-z]+", nullptr, L" ab", 0, {"ab@0+3~1.5"}},
        // A match ending before the first blank is the same candidate in both passes.
        {L"[a-z]+", nullptr, L"ab 12", 0, {"ab@0+2"}},
        {L"[a-z]+", L"[a-z]+[0-9]", L"ab 12", 0, {"ab@0+2", "ab1@0+4~1.5"}},
        // Duplicates of the first pass stay; only the second pass does not repeat them.
        {L"[a-z]+", L"[a-z]+", L"ab 12", 0, {"ab@0+2", "ab@0+2"}},
        {L"[a-z]+ [0-9]", L"[a-z]+", L"ab 12", 0, {"ab@0+2", "ab 1@0+4"}},
        {L"[a-z]+(?=@)", nullptr, L"ab @", 0, {"ab@0+2"}},
        {L"(?<=x)a", nullptr, L"xa", 1, {}},
        {L"[a-z]*", nullptr, L"ab", 2, {"@2+0"}},
        {L"[a-z]*", nullptr, L"ab", 9, {"@9+0"}},
        {L"[a-z]+", nullptr, L"ab", 9, {}},
    };
    for (const auto& c : cases) {
        // With c.second null the list ends there, and the final null is not needed.
        RegexMatchingDeligate test(c.first, c.second, nullptr);
        EXPECT_EQ(test.patternCount(), c.second ? 2u : 1u);
        EXPECT_EQ(run(test, c.text, c.pos), c.expected)
            << testing::narrow(c.first) << " at " << testing::narrow(c.text) << " @" << c.pos;
    }
}

TEST(RegexMatchingDeligateMatch, MalformedPatternThrowsFromTheConstructor) {
    // Patterns are compiled on construction, so one bad pattern fails the whole test even when the
    // one before it is good.
    EXPECT_THROW(RegexMatchingDeligate(L"[0-9]+", L"[a-", nullptr), boost::xpressive::regex_error);
}

// A minus sign is not counted: -15 has two digits. Zero counts as one digit.
TEST(NumberMatchingDeligateMatch, DigitCountsOfTheBounds) {
    const struct {
        int min, max;
        unsigned minDigits, maxDigits;
    } cases[] = {{0, 5, 1, 1}, {1, 255, 1, 3}, {-15, 12, 2, 2}, {1000, 2147483647, 4, 10}};
    for (const auto& c : cases) {
        NumberMatchingDeligate test(c.min, c.max);
        EXPECT_EQ(test.minDigits, c.minDigits) << c.min;
        EXPECT_EQ(test.maxDigits, c.maxDigits) << c.max;
    }
}

// Each digit count from minDigits to maxDigits is tried, and a candidate needs a value inside the
// bounds. "0300" stops at "030", as 255 allows three digits, and "256" is dropped for its value.
// With -15 as the minimum at least two digits are needed, so "3" gives nothing.
TEST(NumberMatchingDeligateMatch, CandidatesPerDigitCount) {
    const struct {
        int min, max;
        const wchar_t* text;
        unsigned pos;
        Shown expected;
    } cases[] = {
        {0, 255, L"0300", 0, {"0@0+1", "03@0+2", "030@0+3"}},
        {0, 255, L"12a", 0, {"1@0+1", "12@0+2"}},
        {0, 255, L"2 5 5", 0, {"2@0+1", "25@0+3~1.5", "255@0+5~1.5"}},
        {0, 255, L"256", 0, {"2@0+1", "25@0+2"}},
        {1, 12, L"13", 0, {"1@0+1"}},
        {1, 12, L"x1", 0, {}},
        {1, 12, L"12", 2, {}},
        {1, 12, L"12", 7, {}},
        {1, 12, L"a12", 1, {"1@1+1", "12@1+2"}},
        {10, 99, L"5", 0, {}},
        {2000, 2099, L"2024", 0, {"2024@0+4"}},
        {-15, 5, L"3", 0, {}},
        // 4294967297 would read as 1 in 32 bits.
        {0,
         2000000000,
         L"4294967297",
         0,
         {"4@0+1", "42@0+2", "429@0+3", "4294@0+4", "42949@0+5", "429496@0+6", "4294967@0+7",
          "42949672@0+8", "429496729@0+9"}},
    };
    for (const auto& c : cases) {
        NumberMatchingDeligate test(c.min, c.max);
        EXPECT_EQ(run(test, c.text, c.pos), c.expected)
            << c.min << ".." << c.max << " at " << testing::narrow(c.text) << " @" << c.pos;
    }
}

// The callback is a plain function and cannot carry state, so it leaves its arguments in these
// globals. They hold the last call's values, and a test must read them before the next call.
std::wstring seenText;
unsigned seenPos;
ConversionMap* seenMap;
float seenWeight;

void recordingCallback(const std::wstring& text, unsigned pos, ConversionMap* map, Points& out,
                       float weight) {
    seenText = text;
    seenPos = pos;
    seenMap = map;
    seenWeight = weight;
    NetworkPath::Point p;
    p.text = L"cb";
    p.pos = 99;  // the node stamps its own position
    p.length = 2;
    // A cost unlike the weights used in the tests, so a caller that overwrote it would be noticed.
    p.cost = 0.25f;
    out.push_back(p);
}

// The callback alone decides what is reported: its one point arrives, and nothing is added to it.
// Without a callback the base class has nothing to match with.
TEST(MatchingDeligateCallback, PassesItsArgumentsThroughAndPlainTestMatchesNothing) {
    MatchingDeligate test(recordingCallback);
    ConversionMap map;
    Points out;
    test.match(L"text", 2, &map, out, 3.0f);
    EXPECT_EQ(seenText, L"text");
    EXPECT_EQ(seenPos, 2u);
    EXPECT_EQ(seenMap, &map);
    EXPECT_FLOAT_EQ(seenWeight, 3.0f);
    EXPECT_EQ(out.size(), 1u);

    MatchingDeligate plain;
    out.clear();
    plain.match(L"text", 0, nullptr, out, 1.5f);
    EXPECT_TRUE(out.empty());
}

// Texts of letters, digits, blanks and signs, with every rest the tests may see.
std::vector<std::wstring> shortTexts() {
    std::vector<std::wstring> texts{L"", L" ", L"  a", L"a b", L" 1 2"};
    const std::wstring alphabet = L"ab1 0-.\u00FCx";
    // A fixed seed gives the same texts on each run, so a failure can be repeated. Unsigned
    // arithmetic makes the overflow in the generator well defined.
    unsigned seed = 7;
    for (int n = 0; n < 600; ++n) {
        // Lengths run from 0 to 6.
        std::wstring t(n % 7, L' ');
        for (wchar_t& c : t) {
            seed = seed * 1103515245u + 12345u;
            // The upper bits are used because the low bits of such a generator repeat after a
            // short cycle.
            c = alphabet[(seed >> 16) % alphabet.size()];
        }
        texts.push_back(t);
    }
    return texts;
}

// The promise runs one way: when mayMatchAt says no, match must find nothing. A yes may still end
// without a candidate, so those positions are skipped.
TEST(MatchingDeligateStarts, ATestKnownToFindNothingAtAPositionFindsNothingThere) {
    DictMatchingDeligate dict(L"ab", L"b", L"-", L"\u00FCx", nullptr);
    RegexMatchingDeligate regex(L"[a-b]+", L"1?0", L"[0-9a-zA-Z-_]+", nullptr);
    RegexMatchingDeligate userid(L"[a-zA-Z0-9]([._-]?[a-zA-Z0-9])*", nullptr);
    NumberMatchingDeligate number(0, 255);
    const std::vector<MatchingDeligate*> known = {&dict, &regex, &userid, &number};
    for (MatchingDeligate* test : known) {
        EXPECT_TRUE(test->knowsStarts());
        for (const std::wstring& text : shortTexts()) {
            const ConvertedText converted(text, nullptr);
            // The end position is included, as a test could report an empty match there.
            for (unsigned pos = 0; pos <= text.size(); ++pos) {
                if (test->mayMatchAt(converted, pos)) continue;
                Points out;
                test->match(text, pos, nullptr, out, 1.5f);
                ASSERT_TRUE(out.empty()) << testing::narrow(text) << " @" << pos;
            }
        }
    }
    // The rest's first character, or its first one after blanks.
    EXPECT_TRUE(dict.mayMatchAt(ConvertedText(L" \u00FCx", nullptr), 0));
    // None of the dictionary words starts with "x", although "ab" follows right behind it.
    EXPECT_FALSE(dict.mayMatchAt(ConvertedText(L"xab", nullptr), 0));
    EXPECT_FALSE(number.mayMatchAt(ConvertedText(L"1", nullptr), 1));
    EXPECT_TRUE(number.mayMatchAt(ConvertedText(L"  1", nullptr), 0));
    // The blank is skipped, and no pattern can start with the dot found after it.
    EXPECT_FALSE(regex.mayMatchAt(ConvertedText(L" .1", nullptr), 0));

    // Tests that may match without reading, or whose candidates cannot be told ahead.
    DictMatchingDeligate empty(L"a", L"", nullptr);
    DictMatchingDeligate blankFirst(L" a", nullptr);
    RegexMatchingDeligate optional(L"a?", nullptr);
    RegexMatchingDeligate engineOnly(L"\\d", nullptr);
    MatchingDeligate callback(recordingCallback);
    for (MatchingDeligate* test :
         std::vector<MatchingDeligate*>{&empty, &blankFirst, &optional, &engineOnly, &callback}) {
        EXPECT_FALSE(test->knowsStarts());
        EXPECT_TRUE(test->mayMatchAt(ConvertedText(L"", nullptr), 0));
    }
}

// What the lead filter tells from the text before conversion agrees with the test's own
// check on the converted text wherever it tells anything.
TEST(LeadFilter, AgreesWithTheCheckOnTheConvertedText) {
    DictMatchingDeligate dict(L"ab", L"b", L"-", L"\u00FCx", nullptr);
    RegexMatchingDeligate regex(L"[a-b]+", L"1?0", L"[ 0-9]+", nullptr);
    NumberMatchingDeligate number(0, 255);
    MatchingDeligate callback(recordingCallback);
    ConversionMap lookalikes;
    // The map turns "b" into a digit and moves the non-ASCII letter to "a", so an answer that
    // ignored the conversion would differ from the converted check.
    lookalikes.add(L'b', L'1')->add(L'x', L'-')->add(L'\u00FC', L'a');
    const std::vector<const ConversionMap*> maps = {nullptr, &lookalikes};
    for (MatchingDeligate* test : std::vector<MatchingDeligate*>{&dict, &regex, &number, &callback}) {
        for (const ConversionMap* map : maps) {
            const LeadFilter* filter = test->leadFilterFor(map);
            ASSERT_NE(filter, nullptr);
            // Asking again for the same map has to return the same object, not build another.
            EXPECT_EQ(test->leadFilterFor(map), filter) << "made once per map";
            for (const std::wstring& text : shortTexts()) {
                const ConvertedText converted(text, map);
                for (unsigned pos = 0; pos <= text.size(); ++pos) {
                    size_t lead = pos;
                    while (lead < text.size() && text[lead] == L' ')
                        ++lead;
                    // The filter gets the first character that is not a blank, or null if the rest
                    // has none, and whether the rest starts with a blank. It answers 1 for
                    // possible, 0 for impossible and a negative number for unknown.
                    const int told = filter->allows(lead < text.size() ? &text[lead] : nullptr,
                                                    pos < text.size() && text[pos] == L' ');
                    if (told < 0) {
                        // Only a character outside ASCII is left to the converted text.
                        ASSERT_LT(lead, text.size());
                        EXPECT_GE(static_cast<uint32_t>(text[lead]), 128u);
                        continue;
                    }
                    // Where the filter does answer, it must agree in both directions, not just
                    // when it says no.
                    ASSERT_EQ(told == 1, test->mayMatchAt(converted, pos))
                        << testing::narrow(text) << " @" << pos;
                }
            }
        }
    }
}

TEST(LeadFilter, LeavesStaleMapsAndMovedBlanksToTheConvertedText) {
    NumberMatchingDeligate number(0, 9);
    ConversionMap map;
    map.add(L'O', L'0');
    // The filter reflects the map as it is now, with "O" read as 0 and "l" not yet a digit.
    const LeadFilter* filter = number.leadFilterFor(&map);
    ASSERT_NE(filter, nullptr);
    const wchar_t o = L'O', l = L'l';
    EXPECT_EQ(filter->allows(&o, false), 1);
    EXPECT_EQ(filter->allows(&l, false), 0);
    // A conversion added later makes the filter stale; a new one is made for the new map.
    map.add(L'l', L'1');
    // The old filter would have said 0 here, which is wrong for the changed map; -1 sends the
    // caller to the converted text instead.
    EXPECT_EQ(filter->allows(&l, false), -1);
    EXPECT_EQ(number.leadFilterFor(&map)->allows(&l, false), 1);
    // Where blanks move, the text before conversion cannot tell.
    ConversionMap toBlank, fromBlank;
    toBlank.add(L'_', L' ');
    fromBlank.add(L' ', L'_');
    // The filter relies on finding the first character behind the blanks, and a map from or to a
    // blank changes where that is.
    EXPECT_EQ(number.leadFilterFor(&toBlank), nullptr);
    EXPECT_EQ(number.leadFilterFor(&fromBlank), nullptr);
}

TEST(ConversionMapConvert, InPlaceTellsWhetherAnythingChanged) {
    ConversionMap map;
    // Mapping "0" to itself is a hit in the map but no change, so "00" has to report false.
    map.add(L'O', L'0')->add(L'0', L'0')->add(L'\u4E00', L'-');
    const struct {
        const wchar_t *in, *out;
        bool changed;
    } cases[] = {{L"", L"", false},        {L"abc", L"abc", false},   {L"00", L"00", false},
                 {L"1O1", L"101", true},   {L"\u4E00", L"-", true}, {L"\u4E01O", L"\u4E010", true}};
    for (const auto& c : cases) {
        std::wstring text = c.in;
        EXPECT_EQ(map.convertInPlace(text), c.changed) << testing::narrow(c.in);
        EXPECT_EQ(text, c.out) << testing::narrow(c.in);
    }
}

// The result of one replacement is not looked up again: "ab" becomes "bc", not "cc". Adding a
// second target for "a" replaces the first, and add returns the map so that calls can be chained.
TEST(ConversionMapConvert, ReplacesEachCharacterOnce) {
    ConversionMap map;
    EXPECT_EQ(map.add(L'a', L'x'), &map);
    map.add(L'a', L'b')->add(L'b', L'c');
    EXPECT_EQ(map.conversions.at(L'a'), L'b');
    const struct {
        const wchar_t *in, *out;
    } cases[] = {{L"ab", L"bc"}, {L"xyz", L"xyz"}, {L"", L""}, {L"b a", L"c b"}};
    for (const auto& c : cases)
        EXPECT_EQ(map.convert(c.in), c.out) << testing::narrow(c.in);
}

TEST(NodeMatch, ConvertsTheWholeTextAndStampsNodeAndPosition) {
    ConversionMap paren;
    paren.add(L'(', L'c');
    DictMatchingDeligate c(L"c", nullptr);
    Node node(L"c", 0, &c, &paren, 1.5f);
    Points out;
    node.match(L"(x", 0, out);
    EXPECT_EQ(show(out), (Shown{"c@0+1"}));
    // The test itself knows nothing of nodes, so the node fills in its own address afterwards.
    EXPECT_EQ(out[0].node, &node);
    // The node looks ahead in the text as its map converted it.
    const std::wstring line = L"(x";
    SearchText search(line);
    EXPECT_TRUE(node.mayMatch(search, 0));
    Node unmapped(L"c", 0, &c, nullptr, 1.5f);
    // Without the map the text still starts with a bracket, which no word begins with.
    EXPECT_FALSE(unmapped.mayMatch(search, 0));

    MatchingDeligate callback(recordingCallback);
    Node viaCallback(L"cb", 1, &callback, &paren, 2.0f);
    out.clear();
    viaCallback.match(L"a(b(", 3, out);
    // Characters before position 3 are converted too, so the callback sees the whole text in its
    // converted form.
    EXPECT_EQ(seenText, L"acbc");
    EXPECT_EQ(seenMap, &paren);
    EXPECT_FLOAT_EQ(seenWeight, 2.0f);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].node, &viaCallback);
    // The 99 written by the callback is replaced by the position of the call, while its cost of
    // 0.25 is kept.
    EXPECT_EQ(out[0].pos, 3u);
    EXPECT_FLOAT_EQ(out[0].cost, 0.25f);

    // A node without a test matches nothing, and mayMatch says so without a look at the text.
    Node noTest(L"head", -1, nullptr, &paren, 1.5f);
    out.clear();
    noTest.match(L"(", 0, out);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(noTest.mayMatch(search, 0));
}

}  // namespace
}  // namespace OMNA
