// Word merging: the pair test's thresholds for each kind of word pair and category, the
// vertical-bar test, the character classes, the category rule of windows, the keyword
// groups and the first merge pass of a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "postprocessing/WindowFixture.h"

namespace OMNA {
namespace {

using testing::LineBuilder;
using testing::ScriptedMatcher;
using testing::TestPostProcessing;
using testing::wordTexts;

using namespace testing::categories;

// ---- The pair test ----

// Word A is 1000 pixels tall; the test runs with distance 1 and height 0.4, so the largest
// gap that passes is 1000 / (distance factor) and the least height of B that passes is
// 400 x (height factor).
class PairTest : public ::testing::Test {
  protected:
    // Tall enough that rounding to whole pixels hardly matters: a factor of 0.81 gives a largest
    // gap of 1234 for an exact 1234.57.
    static constexpr int32_t kHeightA = 1000;
    static constexpr float kBaseHeight = 0.4f;

    // The post-processor owns the matcher; the fixture keeps the bare pointer only to script it
    // and must not delete it.
    PairTest() : matcher(new ScriptedMatcher()), post(matcher) {
        // Phone candidates by the matcher's expressions: the first for a left word, the
        // second for a right one.
        matcher->phoneCandidateRegexes.emplace_back(L"^x5$");
        matcher->phoneCandidateRegexes.emplace_back(L"^y6$");
    }

    // Builds a fresh line for every probe, so no probe sees the words of another. Both words start
    // at row 0, and the limits passed are the bare base values, which leaves the factors as the
    // only unknown.
    bool passes(const std::wstring& a, const std::wstring& b, TextReco_Category category, int count,
                int32_t gap, int32_t heightB) {
        WordLine line;
        LineBuilder(line).add(a, 0, kHeightA).add(b, gap, heightB);
        return post.check_distance_height_validity_between_words(line, 0, 1, 1.0f, kBaseHeight,
                                                                 count, category);
    }

    // 0 when no gap passes.
    int32_t largestGap(const std::wstring& a, const std::wstring& b, TextReco_Category category,
                       int count) {
        // The search below needs a starting gap that passes. Height B equals height A here, so the
        // height ratio is 1 and meets even a least ratio of 0.4 x 2.5 = 1.
        if (!passes(a, b, category, count, 1, kHeightA)) return 0;
        // Bisection: good is a gap that passes, bad one taken to fail, and the loop ends when they
        // are neighbours. The upper end of 4194304 lies far above the widest gap expected in the
        // table, 1000 / 0.075 = 13333. The result is only right if a pair that fails at one gap
        // also fails at wider ones.
        int32_t good = 1, bad = 1 << 22;
        while (bad - good > 1) {
            const int32_t mid = good + (bad - good) / 2;
            (passes(a, b, category, count, mid, kHeightA) ? good : bad) = mid;
        }
        return good;
    }

    int32_t leastHeightB(const std::wstring& a, const std::wstring& b, TextReco_Category category,
                         int count) {
        // The same search turned round, since here the greater value passes. Neither end is
        // probed: the full height is taken to pass, which largestGap has checked when it returns
        // more than 0. A pair whose ratio is not judged passes at every height probed and ends at
        // 1.
        int32_t bad = 0, good = kHeightA;
        while (good - bad > 1) {
            const int32_t mid = bad + (good - bad) / 2;
            (passes(a, b, category, count, 1, mid) ? good : bad) = mid;
        }
        return good;
    }

    // Declared before post because members are initialised in this order and post is built from
    // this pointer.
    ScriptedMatcher* matcher;
    TestPostProcessing post;
};

// Marks a pair whose height ratio is not judged (a lone punctuation mark).
constexpr float kRatioIgnored = 0.0f;

// Each row gives the product of the factors that apply, and the two searches recover it from pass
// or fail alone. For two plain numbers, 0.5 and 0.8 mean a largest gap of 1000 / 0.5 = 2000 and a
// least height of 400 x 0.8 = 320.
TEST_F(PairTest, ThresholdFactorsFollowTheWordsAndTheCategory) {
    const struct {
        const wchar_t* a;
        const wchar_t* b;
        TextReco_Category category;
        // Matters for phones: counts 2 and 4 bring the extra 0.7, 5 and -1 do not. Capitals pass
        // as number candidates at 4 and 5 but not at 3.
        int count;
        // A smaller factor allows a wider gap: 0.25 x 0.7 = 0.175 lets 5714 pixels pass.
        float distanceFactor;  // 0: the pair always fails
        // Above 1 the factor makes the test stricter. At 2.5 the least height is 400 x 2.5 = 1000,
        // so B must be as tall as A.
        float heightFactor;
    } cases[] = {
        {L"abc", L"def", kGeneral, -1, 1.0f, 1.0f},
        // Two number candidates; dates and phones halve once more.
        {L"12", L"34", kGeneral, -1, 0.5f, 0.8f},
        {L"12", L"34", kDatetime, -1, 0.25f * 0.3f, 0.8f},
        {L"12", L"34", kPhone, 2, 0.25f * 0.7f, 0.8f},
        {L"12", L"34", kPhone, 5, 0.25f, 0.8f},
        {L"12", L"34", kPhone, -1, 0.25f, 0.8f},
        // A phone pair must be two number candidates.
        {L"12", L"3a", kPhone, 2, 0.0f, 0.0f},
        {L"AB", L"CD", kPhone, 3, 0.0f, 0.0f},
        {L"AB", L"CD", kPhone, 4, 0.25f * 0.7f, 0.8f},
        {L"AB", L"CD", kPhone, 5, 0.25f, 0.8f},
        // The matcher's phone-candidate expressions: the first for A, the second for B.
        {L"x5", L"y6", kPhone, 2, 0.25f * 0.7f, 0.8f},
        {L"y6", L"x5", kPhone, 2, 0.0f, 0.0f},
        {L"y6", L"ab", kDatetime, -1, 0.3f, 1.0f},
        // Digits at the join, a '1' at the join, with and without a comma.
        {L"ab1", L"2cd", kGeneral, -1, 0.5f, 1.0f},
        {L"abc", L"1de", kGeneral, -1, 0.75f, 1.0f},
        {L"ab,", L"1de", kGeneral, -1, 0.9f * 0.9f, 1.25f},
        {L"a,", L"1", kGeneral, -1, 0.85f * 0.9f, 1.25f},
        {L"x1", L",y", kGeneral, -1, 0.9f * 0.9f, 1.0f},
        // A comma inside a number only counts for dates.
        {L"1,2", L"34", kGeneral, -1, 0.5f, 1.0f},
        {L"1,2", L"34", kDatetime, -1, 0.25f * 0.3f, 0.8f},
        {L"12,", L"34", kGeneral, -1, 0.5f * 0.9f, 0.8f * 1.25f},
        // Hyphens, brackets, '@', punctuation.
        {L"ab-", L"cd", kGeneral, -1, 0.9f, 0.5f},
        {L"a(b", L"cd", kGeneral, -1, 1.0f, 0.5f},
        {L"ab", L"c)d", kGeneral, -1, 1.0f, 0.5f},
        {L"a@b", L"cd", kGeneral, -1, 0.8f, 0.8f},
        {L"ab", L"-", kGeneral, -1, 0.9f, kRatioIgnored},
        // The e-mail and URL dot, the general comma.
        {L"ab.", L"cd", kEmail, -1, 0.9f * 0.75f, 1.0f},
        {L"ab", L".cd", kURL, -1, 0.9f * 0.75f, 1.0f},
        {L"ab.", L"cd", kGeneral, -1, 0.9f, 1.0f},
        {L"ab,", L"cd", kGeneral, -1, 0.9f, 2.5f},
        {L"ab,", L"5d", kGeneral, -1, 0.9f, 1.25f},
        {L"ab,", L"cd", kEmail, -1, 0.9f, 1.0f},
        // Keyword groups: every group touched applies.
        {L"Noon", L"Sat", kDatetime, -1, 0.09f, 1.0f},
        {L"12th", L"Jan", kDatetime, -1, 0.09f, 0.1f},
        {L"at", L"5pm", kDatetime, -1, 0.09f, 1.0f},
        {L"Noon", L"Sat", kGeneral, -1, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "'" << std::wstring(c.a) << "' '" << std::wstring(c.b)
                                          << "' category " << c.category << " count " << c.count);
        const int32_t gap = largestGap(c.a, c.b, c.category, c.count);
        // Leaves before the division by 0 below, and before leastHeightB, which would report the
        // full height for a pair that never passes.
        if (c.distanceFactor == 0.0f) {
            EXPECT_EQ(gap, 0);
            continue;
        }
        // The gap found is a whole number, so it may fall short of the exact quotient by up to one
        // pixel.
        EXPECT_NEAR(gap, kHeightA / c.distanceFactor, 1.0);
        const int32_t height = leastHeightB(c.a, c.b, c.category, c.count);
        if (c.heightFactor == kRatioIgnored)
            EXPECT_EQ(height, 1);
        else
            EXPECT_NEAR(height, kHeightA * kBaseHeight * c.heightFactor, 1.0);
    }
}

TEST_F(PairTest, OverlappingBoxesCountAsAGapOfOne) {
    // A gap of 0 already shares one column, and at -40 the second word even begins left of the
    // first. With words 20 tall the quotient is 20 / 1 in each case, which meets 20 but not 20.5.
    for (int32_t gap : {0, -5, -40}) {
        SCOPED_TRACE(gap);
        WordLine line;
        LineBuilder(line).add(L"abc").add(L"def", gap);
        EXPECT_TRUE(post.check_distance_height_validity_between_words(line, 0, 1, 20.0f, 0.5f, -1,
                                                                      kGeneral));
        EXPECT_FALSE(post.check_distance_height_validity_between_words(line, 0, 1, 20.5f, 0.5f, -1,
                                                                       kGeneral));
    }
}

TEST_F(PairTest, EveryPairOfTheRunMustPass) {
    WordLine line;
    // With words 20 tall, a gap of 5 gives 20 / 5 = 4, which meets 3.8; the gap of 30 gives 0.67
    // and fails any run that contains it.
    LineBuilder(line).add(L"ab").add(L"cd", 5).add(L"ef", 30).add(L"gh", 5);
    const struct {
        // Indices of the first and last word, both included. A run of one word, or one whose last
        // index is below its first, has no pair to fail and passes.
        unsigned first, last;
        bool passes;
    } cases[] = {{0, 1, true}, {0, 2, false}, {1, 2, false}, {2, 3, true},
                 {3, 3, true}, {3, 2, true},  {0, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << ".." << c.last);
        EXPECT_EQ(post.check_distance_height_validity_between_words(line, c.first, c.last, 3.8f,
                                                                    0.85f, -1, kGeneral),
                  c.passes);
    }
}

TEST_F(PairTest, ZeroHeightWordsNeverTrap) {
    WordLine line;
    // Height 0 puts the bottom edge one row above the top. The distance quotient is then 0 / 2 =
    // 0, which fails a limit of 1 and meets a limit of 0.
    LineBuilder(line).add(L"ab", 0, 0).add(L"cd", 2, 0).add(L"", 2, 0);
    // 0 / 0 is no height ratio; the distance test alone decides.
    EXPECT_FALSE(
        post.check_distance_height_validity_between_words(line, 0, 1, 1.0f, 0.5f, -1, kGeneral));
    EXPECT_TRUE(
        post.check_distance_height_validity_between_words(line, 0, 1, 0.0f, 0.5f, -1, kGeneral));
    // A word without letters reads its missing letter as code 0.
    EXPECT_TRUE(
        post.check_distance_height_validity_between_words(line, 1, 2, 0.0f, 0.5f, -1, kGeneral));
}

// ---- Vertical bars ----

struct BarCase {
    const wchar_t* a;
    // First and last row of each letter, both included, in letter order: {0, 49} is 50 tall.
    std::vector<Range> rangesA;
    const wchar_t* b;
    std::vector<Range> rangesB;
    // Which word is the bar: 0 for the first, 1 for the second, -1 for neither.
    int expected;
};

// A bar must pass two tests, height and overhang. In the case out by 2 and 1 the height is enough,
// 23 / 20 = 1.15 against 1.135, and the overhang alone fails it. Beside "ac" a bar of 30 rows
// against 20 fails at 1.5, while one of 40 passes at 2.
TEST_F(PairTest, VerticalBarIsATallLoneOneOrEll) {
    const BarCase cases[] = {
        // 50 tall beside letters 20 tall, standing out 5 at the top and 5 at the bottom.
        {L"l", {{0, 49}}, L"abc", {{5, 24}, {25, 44}, {10, 29}}, 0},
        // Out by 1 at the top and 8 at the bottom: no bar.
        {L"l", {{0, 49}}, L"abc", {{1, 20}, {21, 41}, {10, 29}}, -1},
        {L"abc", {{5, 24}, {25, 44}, {10, 29}}, L"l", {{0, 49}}, 1},
        // Out by 10 at the top alone, or 10 at the bottom alone.
        {L"1", {{0, 29}}, L"bd", {{10, 29}, {10, 29}}, 0},
        {L"1", {{0, 29}}, L"bd", {{0, 19}, {0, 19}}, 0},
        // Out by 2 and 2; by 2 and 1.
        {L"1", {{0, 22}}, L"bd", {{2, 20}, {2, 20}}, 0},
        {L"1", {{0, 22}}, L"bd", {{2, 21}, {2, 21}}, -1},
        // Not tall enough: 30 / 28 is below 1.135; beside an x-height glyph 1.5 is below 1.65.
        {L"1", {{0, 29}}, L"bd", {{10, 37}, {10, 37}}, -1},
        {L"1", {{0, 29}}, L"ac", {{10, 29}, {10, 29}}, -1},
        {L"1", {{0, 39}}, L"ac", {{15, 34}, {15, 34}}, 0},
        // Only a lone '1' or 'l' is a bar; punctuation and longer words never are.
        {L"I", {{0, 49}}, L"abc", {{5, 24}, {25, 44}, {10, 29}}, -1},
        {L"ll", {{0, 49}, {0, 49}}, L"abc", {{5, 24}, {25, 44}, {10, 29}}, -1},
        {L"l", {{0, 49}}, L".", {{40, 44}}, -1},
        {L"l", {{0, 49}}, L"", {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "'" << std::wstring(c.a) << "' '" << std::wstring(c.b) << "'");
        WordLine line;
        // ranges() changes the last word added, so each call has to follow its own add().
        LineBuilder(line).add(c.a).ranges(c.rangesA).add(c.b).ranges(c.rangesB);
        EXPECT_EQ(post._isVerticalBar(line.getWords()[0], line.getWords()[1]), c.expected);
    }
}

TEST_F(PairTest, ABarFailsThePairWhateverTheGap) {
    WordLine line;
    LineBuilder(line).add(L"l", 0).ranges({{0, 49}}).add(L"abc", 0).ranges(
        {{5, 24}, {25, 44}, {10, 29}});
    // With both limits at 0 neither the distance nor the height ratio can fail the pair, so the
    // refusal comes from the bar test.
    EXPECT_FALSE(
        post.check_distance_height_validity_between_words(line, 0, 1, 0.0f, 0.0f, -1, kGeneral));
}

// ---- Character classes ----

TEST(WordMergingCharacters, XHeightGlyphs) {
    // The plus, the division sign and the colon are in this class and in the small punctuation as
    // well; the hyphen and the full stop below are small punctuation only.
    for (wchar_t c : std::wstring(L"acenorstuvwxz+\u00F7:")) {
        EXPECT_TRUE(isXHeightChar(static_cast<unsigned>(c))) << c;
    }
    for (wchar_t c : std::wstring(L"bdfghijklmpqyACE1-.")) {
        EXPECT_FALSE(isXHeightChar(static_cast<unsigned>(c))) << c;
    }
}

TEST(WordMergingCharacters, SmallPunctuationAndDigits) {
    TestPostProcessing post;
    for (wchar_t c : std::wstring(L"~+,-.\u00F7:_")) {
        EXPECT_TRUE(post._isSmallPunctuation(static_cast<unsigned short>(c))) << c;
    }
    for (wchar_t c : std::wstring(L";!/@a1 ")) {
        EXPECT_FALSE(post._isSmallPunctuation(static_cast<unsigned short>(c))) << c;
    }
    // The overload for a whole text asks for exactly one character, so two commas fail just as an
    // empty text does.
    EXPECT_TRUE(post._isSmallPunctuation(std::wstring(L",")));
    EXPECT_FALSE(post._isSmallPunctuation(std::wstring(L",,")));
    EXPECT_FALSE(post._isSmallPunctuation(std::wstring(L"")));
    EXPECT_TRUE(post._isNumberChar(L'0'));
    EXPECT_TRUE(post._isNumberChar(L'9'));
    // The slash and the colon are the direct neighbours of '0' and '9' in the code table, so they
    // catch a range that is one too wide.
    EXPECT_FALSE(post._isNumberChar(L'/'));
    EXPECT_FALSE(post._isNumberChar(L':'));
    EXPECT_TRUE(post._hasBrackets(L"a(b"));
    EXPECT_TRUE(post._hasBrackets(L"ab)"));
    EXPECT_FALSE(post._hasBrackets(L"a[b]"));
    EXPECT_TRUE(post._hasAt(L"a@b"));
    EXPECT_FALSE(post._hasAt(L"ab"));
}

TEST(WordMergingCharacters, NumberCandidates) {
    TestPostProcessing post;
    const struct {
        const wchar_t* text;
        // upper admits capitals, but not the small letter in "12a". commaAnywhere admits a comma
        // inside the text; one at the end is accepted without it. An empty text has no character
        // to refuse and passes, and so does a lone comma.
        bool upper, commaAnywhere, expected;
    } cases[] = {
        {L"12,", false, false, true},
        {L"1,2", false, false, false},
        {L"1,2", false, true, true},
        {L",", false, false, true},
        {L"", false, false, true},
        {L"&%+.-0123456789", false, false, true},
        {L"oOsSzZg<[!lIi\\]()\u00F7", false, false, true},
        {L"AB", false, false, false},
        {L"AB", true, false, true},
        {L"12a", true, false, false},
        {L"1 2", false, false, false},
        {L"1/2", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::wstring(c.text));
        EXPECT_EQ(post._isNumberCandidate(c.text, 0, c.upper, c.commaAnywhere), c.expected);
    }
    // Without a matcher the phone modes fall back to the characters.
    EXPECT_TRUE(post._isNumberCandidate(L"55", 1, false, false));
    // "x5" is the text that PairTest's first phone expression accepts; with no matcher here, only
    // the characters count, and x is not among those accepted.
    EXPECT_FALSE(post._isNumberCandidate(L"x5", 1, false, false));
}

TEST(WordMergingCategories, WhichWordsMayJoinAWindow) {
    TestPostProcessing post;
    const struct {
        // Bit values of the categories. A word that already has the target's category is refused
        // for 1, 4 and 16 but joins for 2, so equality alone does not decide.
        unsigned word, target;
        bool joins;
    } cases[] = {{1, 2, true},   {1, 1, false},   {1, 128, false}, {2, 128, true},
                 {2, 2, true},   {16, 16, false}, {4, 4, false},   {8, 128, false},
                 {128, 1, true}, {256, 4, true},  {128, 16, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.word << " for " << c.target);
        EXPECT_EQ(post._checkWordCategoryForMerge(static_cast<TextReco_Category>(c.word),
                                                  static_cast<TextReco_Category>(c.target)),
                  c.joins);
    }
}

TEST(WordMergingKeywords, EveryTouchedGroupMultipliesTheThresholds) {
    TestPostProcessing post;
    const struct {
        const wchar_t* a;
        const wchar_t* b;
        // Products over the groups touched by either word. Two groups give 0.3 x 0.3 = 0.09,
        // whether two words touch them or one, as "Jan-" does. A group touched twice, as by "Mon"
        // and "Mon", counts once.
        float distance, height;
    } cases[] = {
        {L"Noon", L"Sat", 0.09f, 1.0f},
        {L"12th", L"x", 0.3f, 0.1f},
        {L"at", L"x", 0.3f, 1.0f},
        {L"x", L"&", 0.3f, 1.0f},
        // "ND" of the ordinal group stands inside "AND".
        {L"x", L"AND", 0.09f, 0.1f},
        {L"at5", L"x", 1.0f, 1.0f},
        {L"Jan-", L"x", 0.09f, 1.0f},
        {L"x", L"y", 1.0f, 1.0f},
        {L"Mon", L"Mon", 0.3f, 1.0f},
        {L"4th", L"p.m", 0.09f, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "'" << std::wstring(c.a) << "' '" << std::wstring(c.b) << "'");
        // Set anew for each case because the call multiplies both in place: "12th" turns 2.0 and
        // 0.5 into 0.6 and 0.05.
        float distance = 2.0f, height = 0.5f;
        post.adjustWordMergeThresholdsForDateTime(c.a, c.b, distance, height);
        EXPECT_NEAR(distance, 2.0f * c.distance, 1e-5);
        EXPECT_NEAR(height, 0.5f * c.height, 1e-5);
    }
}

// ---- The first merge pass ----

TEST(MergeAdjacentWord, JoinsAPhoneNumberAroundALoneHyphen) {
    TestPostProcessing post;
    WordLine line;
    LineBuilder(line).add(L"555").add(L"-", 5, 4, 8).add(L"1234", 5);
    post.merge_adjacent_word(line, PostProcessing::MergeTarget{4});
    EXPECT_EQ(wordTexts(line), (std::vector<std::wstring>{L"555-1234"}));

    WordLine wide;
    // Only the gaps differ from the line above: 15 pixels on both sides of the hyphen instead of
    // 5, and nothing joins.
    LineBuilder(wide).add(L"555").add(L"-", 15, 4, 8).add(L"1234", 15);
    post.merge_adjacent_word(wide, PostProcessing::MergeTarget{4});
    EXPECT_EQ(wordTexts(wide), (std::vector<std::wstring>{L"555", L"-", L"1234"}));
}

TEST(MergeAdjacentWord, OnlyWordsReadInModeTwoMerge) {
    TestPostProcessing post;
    const struct {
        // What decides is the bit of value 2, not the number itself: 2, 3 and 6 contain it, while
        // 0, 1, 4 and 5 do not.
        int mode;
        std::vector<std::wstring> words;
    } cases[] = {
        {2, {L"555-1234"}},      {3, {L"555-1234"}},      {6, {L"555-1234"}},
        {0, {L"555", L"-1234"}}, {1, {L"555", L"-1234"}}, {4, {L"555", L"-1234"}},
        {5, {L"555", L"-1234"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        WordLine line;
        // The mode is set on the first word alone. Where it keeps "555" out, the other two words
        // still join, giving "-1234".
        LineBuilder(line).add(L"555").recoMode(c.mode).add(L"-", 5, 4, 8).add(L"1234", 5);
        post.merge_adjacent_word(line, PostProcessing::MergeTarget{4});
        EXPECT_EQ(wordTexts(line), c.words);
    }
    WordLine middle;
    // A hyphen that may not merge splits the run: "555" cannot reach past it, and "1234" has no
    // other neighbour to join.
    LineBuilder(middle).add(L"555").add(L"-", 5, 4, 8).recoMode(0).add(L"1234", 5);
    post.merge_adjacent_word(middle, PostProcessing::MergeTarget{4});
    EXPECT_EQ(wordTexts(middle), (std::vector<std::wstring>{L"555", L"-", L"1234"}));
}

TEST(MergeAdjacentWord, EachWordAbsorbsItsRunThenTheNextRunBegins) {
    TestPostProcessing post;
    WordLine line;
    // The gaps of 30 separate three runs, and within a run the words are 2 apart. "56" takes in
    // "78" and then "90", so a merged word goes on to be tested against its new neighbour.
    LineBuilder(line).add(L"12").add(L"34").add(L"abc", 30).add(L"56", 30).add(L"78").add(L"90");
    post.merge_adjacent_word(line, PostProcessing::MergeTarget{4});
    EXPECT_EQ(wordTexts(line), (std::vector<std::wstring>{L"1234", L"abc", L"567890"}));
}

TEST(MergeAdjacentWord, TargetsZeroAndTwoJoinWithBlanks) {
    TestPostProcessing post;
    const struct {
        // Only the joining text differs: targets 0 and 2 put a blank between the words, and 1, 3
        // and 4 put nothing.
        int target;
        const wchar_t* text;
    } cases[] = {{0, L"12 34"}, {2, L"12 34"}, {4, L"1234"}, {1, L"1234"}, {3, L"1234"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        WordLine line;
        LineBuilder(line).add(L"12").add(L"34");
        post.merge_adjacent_word(line, PostProcessing::MergeTarget(c.target));
        EXPECT_EQ(wordTexts(line), (std::vector<std::wstring>{c.text}));
    }
}

TEST(MergeAdjacentWord, EmptyAndSingleWordLinesStayAsTheyAre) {
    TestPostProcessing post;
    WordLine empty;
    // An empty line has no first word to start from and a single word has no neighbour, so the
    // pass must cope with both without reading past the end.
    post.merge_adjacent_word(empty, PostProcessing::MergeTarget{4});
    EXPECT_TRUE(empty.getWords().empty());
    WordLine single;
    LineBuilder(single).add(L"12");
    post.merge_adjacent_word(single, PostProcessing::MergeTarget{4});
    EXPECT_EQ(wordTexts(single), (std::vector<std::wstring>{L"12"}));
}

}  // namespace
}  // namespace OMNA
