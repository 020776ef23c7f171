// Entity windows: which runs of words the finders see, how the words are split, merged,
// categorised and corrected to each entity, the zip-code veto, the general-number rules,
// the digit-height check and the removal of overlapping spans.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "matcher/PatternMatcherUSA.h"
#include "postprocessing/WindowFixture.h"

namespace OMNA {
namespace {

using testing::LineBuilder;
using testing::result;
using testing::ScriptedMatcher;
using testing::TestPostProcessing;
using testing::wordCategories;
using testing::wordTexts;

using namespace testing::categories;

// Far enough apart that no category's window joins the two words.
constexpr int32_t kApart = 60;

// One word to lay out. The gap is the space before the word, so a large gap on a word parts it
// from the one to its left.
struct WordRow {
    std::wstring text;
    int32_t gap = 2;
    // The category the word carries before any finder runs. It decides whether the word may join a
    // window: in the scenarios a date-time word ends an e-mail window, while an e-mail word joins
    // a URL window.
    unsigned category = kGeneral;
};

// Runs applyRegexes on a hand-built line with a scripted finder. Tests script answers by category
// and window text, call applyRegexes, then compare the words left in the line with the windows the
// matcher recorded. The fixture keeps its own pointer to the matcher so that it can script and
// inspect it after handing it to the post-processor.
class EntityWindows : public ::testing::Test {
  protected:
    EntityWindows() : matcher(new ScriptedMatcher()), post(matcher) {}

    // Empties the line first.
    void build(const std::vector<WordRow>& words) {
        // Lets one test build several lines in turn; without it the words of the previous row
        // would stay in front of the new ones and change every window.
        clearLine();
        LineBuilder builder(line);
        for (const WordRow& w : words)
            builder.add(w.text, w.gap).category(w.category);
    }

    void clearLine() {
        // Removing index 0 until the list is empty needs no index bookkeeping while the remaining
        // words move down.
        while (!line.getWords().empty())
            line.removeWord(0u);
    }

    // The windows shown to the finder, in call order, each as its words joined by '|'. The
    // category of a call is dropped, so a test that mixes categories can't tell its calls apart
    // here.
    std::vector<std::wstring> calls() const {
        std::vector<std::wstring> keys;
        for (const auto& call : matcher->calls)
            keys.push_back(call.second);
        return keys;
    }

    // Must stay declared before post: members are initialised in declaration order, and post's
    // constructor is given this pointer. The fixture itself never deletes it.
    ScriptedMatcher* matcher;
    TestPostProcessing post;
    WordLine line;
};

TEST_F(EntityWindows, EmptyLineCallsNoFinder) {
    for (TextReco_Category c : {kEmail, kURL, kGeneral, kDatetime, kPhone}) {
        EXPECT_EQ(post.applyRegexes(line, c), 0);
    }
    // A return of 0 alone would also fit a finder that was asked and found nothing, so the
    // recorded calls are checked too.
    EXPECT_TRUE(matcher->calls.empty());
}

// The default constructor leaves the post-processor without a matcher; the call must then return 0
// and leave the words unmerged.
TEST_F(EntityWindows, WithoutAMatcherNothingIsFound) {
    TestPostProcessing bare;
    build({{L"a"}, {L"b"}});
    EXPECT_EQ(bare.applyRegexes(line, kURL), 0);
    EXPECT_EQ(wordTexts(line), (std::vector<std::wstring>{L"a", L"b"}));
}

TEST_F(EntityWindows, EmailOfThreeWordsBecomesOneWordAndTheNextWindowFollowsIt) {
    build({{L"mail"}, {L"j0hn", kApart}, {L"@"}, {L"host.com"}, {L"x", kApart}});
    // Offsets count letters only, not the '|' between words: 4 for j0hn, 1 for @ and 8 for
    // host.com make the length 13. The merged word takes its text from the result, which is how
    // the 0 turns into an o.
    matcher->answer(kEmail, L"j0hn|@|host.com", {result(0, 13, L"john@host.com")});
    EXPECT_EQ(post.applyRegexes(line, kEmail), 1);
    EXPECT_EQ(wordTexts(line), (std::vector<std::wstring>{L"mail", L"john@host.com", L"x"}));
    EXPECT_EQ(wordCategories(line), (std::vector<unsigned>{kGeneral, kEmail, kGeneral}));
    // The merge shrinks the line from five words to three, and the walk must go on at x, not at an
    // index that was right before the merge.
    EXPECT_EQ(calls(), (std::vector<std::wstring>{L"mail", L"j0hn|@|host.com", L"x"}));
}

// One window scenario: the words, the finder's answers per window, and what comes out.
struct Scenario {
    const char* name;
    // Passed to applyRegexes and also used to file the scripted answers, so an answer is only
    // given for the category under test.
    TextReco_Category category;
    std::vector<WordRow> words;
    // Pairs of window text and the results the finder gives for it. A window not listed here
    // yields no results, which is why many rows can leave the script empty.
    std::vector<std::pair<std::wstring, std::vector<ParsingResult_>>> script;
    // The words and their categories after the call, one entry per word in line order; both lists
    // must have the same length.
    std::vector<std::wstring> texts;
    std::vector<unsigned> categories;
    std::vector<std::wstring> calls;
    // A flag, not a count: the row in which both CDEFGH and IJ are applied still expects 1. A
    // zip-code veto gives 0 even when an earlier window of the same call was applied.
    int returned;
};

// Result offsets run over the window's letters without the '|'. In see|atwww.a.com,|now, result(5,
// 9) skips the 3 letters of see and the 2 of at, and ends before the comma at 14, so one word
// becomes three. In abcd|efgh|ij the result of length 6 covers 2 to 7: it removes the one covering
// 0 to 3, leaves ab as a word of its own, and only touches the one starting at 8, which is applied
// as well.
const Scenario kScenarios[] = {
    {"a window without results is retried from its next word",
     kURL,
     {{L"a"}, {L"b"}, {L"c"}},
     {},
     {L"a", L"b", L"c"},
     {kGeneral, kGeneral, kGeneral},
     {L"a|b|c", L"b|c", L"c"},
     0},
    {"the window after an entity starts with the word after it",
     kURL,
     {{L"a"}, {L"b"}, {L"c"}, {L"d"}},
     {{L"a|b|c|d", {result(1, 1, L"B")}}},
     {L"a", L"B", L"c", L"d"},
     {kGeneral, kURL, kGeneral, kGeneral},
     {L"a|b|c|d", L"c|d", L"d"},
     1},
    {"words of a category that may not join end the window",
     kEmail,
     {{L"a"}, {L"b", 2, kDatetime}, {L"c"}},
     {},
     {L"a", L"b", L"c"},
     {kGeneral, kDatetime, kGeneral},
     {L"a", L"c"},
     0},
    {"an e-mail word joins a URL window",
     kURL,
     {{L"a"}, {L"b", 2, kEmail}, {L"c"}},
     {},
     {L"a", L"b", L"c"},
     {kGeneral, kEmail, kGeneral},
     {L"a|b|c", L"b|c", L"c"},
     0},
    {"a gap too wide ends the window",
     kURL,
     {{L"a"}, {L"b", kApart}},
     {},
     {L"a", L"b"},
     {kGeneral, kGeneral},
     {L"a", L"b"},
     0},
    {"an entity beginning inside a word splits it",
     kURL,
     {{L"atwww.a.com"}},
     {{L"atwww.a.com", {result(2, 9, L"www.a.com")}}},
     {L"at", L"www.a.com"},
     {kGeneral, kURL},
     {L"atwww.a.com"},
     1},
    {"an entity ending inside a word splits it, and the rest is a window of its own",
     kURL,
     {{L"www.a.com,"}},
     {{L"www.a.com,", {result(0, 9, L"www.a.com")}}},
     {L"www.a.com", L","},
     {kURL, kGeneral},
     {L"www.a.com,", L","},
     1},
    {"an entity inside one word of several is cut out of it",
     kURL,
     {{L"see"}, {L"atwww.a.com,"}, {L"now"}},
     {{L"see|atwww.a.com,|now", {result(5, 9, L"www.a.com")}}},
     {L"see", L"at", L"www.a.com", L",", L"now"},
     {kGeneral, kGeneral, kURL, kGeneral, kGeneral},
     {L"see|atwww.a.com,|now", L",|now", L"now"},
     1},
    {"the longest result goes first and takes the results it overlaps with it",
     kURL,
     {{L"abcd"}, {L"efgh"}, {L"ij"}},
     {{L"abcd|efgh|ij", {result(0, 4, L"ABCD"), result(2, 6, L"CDEFGH"), result(8, 2, L"IJ")}}},
     {L"ab", L"CDEFGH", L"IJ"},
     {kGeneral, kURL, kURL},
     {L"abcd|efgh|ij"},
     1},
    {"of equally long overlapping results the first is taken",
     kURL,
     {{L"abcd"}},
     {{L"abcd", {result(0, 3, L"ABC"), result(1, 3, L"BCD")}}},
     {L"ABC", L"d"},
     {kURL, kGeneral},
     {L"abcd", L"d"},
     1},
    {"results of length 0 or starting at or past the window's end are dropped",
     kURL,
     {{L"abc"}},
     {{L"abc", {result(0, 0), result(3, 1, L"X"), result(7, 2, L"YY")}}},
     {L"abc"},
     {kGeneral},
     {L"abc"},
     0},
    {"a result running past the window's end takes its last word whole",
     kURL,
     {{L"abc"}},
     {{L"abc", {result(1, 5, L"BCDEF")}}},
     {L"a", L"BC"},
     {kGeneral, kURL},
     {L"abc"},
     1},
    {"a phone number takes its corrected text",
     kPhone,
     {{L"Tel"}, {L"555-l234"}},
     {{L"555-l234", {result(0, 8, L"555-1234")}}},
     {L"Tel", L"555-1234"},
     {kGeneral, kPhone},
     {L"Tel", L"555-l234"},
     1},
    {"a short phone number in a line with a zip code stops the call",
     kPhone,
     {{L"Tel"}, {L"5551234"}, {L"90210", kApart}},
     {{L"5551234", {result(0, 7, L"5551234")}}},
     {L"Tel", L"5551234", L"90210"},
     {kGeneral, kGeneral, kGeneral},
     {L"Tel", L"5551234"},
     0},
    {"a phone number of eleven characters is not taken for a zip code",
     kPhone,
     {{L"Tel"}, {L"15551234567"}, {L"90210", kApart}},
     {{L"15551234567", {result(0, 11, L"15551234567")}}},
     {L"Tel", L"15551234567", L"90210"},
     {kGeneral, kPhone, kGeneral},
     {L"Tel", L"15551234567", L"90210"},
     1},
    {"the veto keeps what earlier windows applied",
     kPhone,
     {{L"15551234567"}, {L"5551234", kApart}, {L"90210", kApart}},
     {{L"15551234567", {result(0, 11, L"15551234567")}}, {L"5551234", {result(0, 7, L"5551234")}}},
     {L"15551234567", L"5551234", L"90210"},
     {kPhone, kGeneral, kGeneral},
     {L"15551234567", L"5551234"},
     0},
    {"a general number merges its words whole and is corrected",
     kGeneral,
     {{L"1O"}, {L"345"}},
     {{L"1O|345", {result(0, 5)}}},
     {L"10345"},
     {kGeneral},
     {L"1O|345"},
     1},
    {"a general number must begin at a word's start",
     kGeneral,
     {{L"1O"}, {L"345"}},
     {{L"1O|345", {result(1, 4)}}},
     {L"1O", L"345"},
     {kGeneral, kGeneral},
     {L"1O|345", L"345"},
     0},
    {"a general number ending inside a word ends with the word before",
     kGeneral,
     {{L"1O"}, {L"42abc"}},
     {{L"1O|42abc", {result(0, 4)}}},
     {L"10", L"42abc"},
     {kGeneral, kGeneral},
     {L"1O|42abc", L"42abc"},
     1},
    {"unless the word before ends in small punctuation",
     kGeneral,
     {{L"1O-"}, {L"42abc"}},
     {{L"1O-|42abc", {result(0, 5)}}},
     {L"1O-", L"42abc"},
     {kGeneral, kGeneral},
     {L"1O-|42abc", L"42abc"},
     0},
    {"a general number ending inside the line's first word has no word before",
     kGeneral,
     {{L"4Oabc"}},
     {{L"4Oabc", {result(0, 2)}}},
     {L"4Oabc"},
     {kGeneral},
     {L"4Oabc"},
     0},
    {"the word before must stand in the window",
     kGeneral,
     {{L"1O"}, {L"4Oabc", kApart}},
     {{L"4Oabc", {result(0, 2)}}},
     {L"1O", L"4Oabc"},
     {kGeneral, kGeneral},
     {L"1O", L"4Oabc"},
     0},
    {"a category without a finder walks its windows and finds nothing",
     TEXTRECO_CATEGORY_ADDRESS,
     {{L"a"}, {L"b"}},
     {},
     {L"a", L"b"},
     {kGeneral, kGeneral},
     {},
     0},
};

TEST_F(EntityWindows, Scenarios) {
    // Needed by the phone rows: with 90210 in the line, the 7-character number is vetoed and the
    // 11-character one is not. These rows don't pin down the lengths in between.
    matcher->zipCodes = {L"90210"};
    // Needed by the general-number rows, whose results carry no text of their own: the merged
    // 1O345 becomes 10345 through this map.
    matcher->numberCorrections = {{L'O', L'0'}};
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.name);
        // One matcher serves all rows. Old calls would appear in this row's list, and old answers
        // could be given again, since window texts recur: 1O|345 is scripted as result(0, 5) in
        // one row and as result(1, 4) in the next.
        matcher->calls.clear();
        matcher->script.clear();
        build(s.words);
        for (const auto& [window, results] : s.script)
            matcher->answer(s.category, window, results);
        EXPECT_EQ(post.applyRegexes(line, s.category), s.returned);
        EXPECT_EQ(wordTexts(line), s.texts);
        EXPECT_EQ(wordCategories(line), s.categories);
        EXPECT_EQ(calls(), s.calls);
    }
}

TEST_F(EntityWindows, DateAndTimeWordsTakeAtMostTenFieldStrings) {
    // The wide gap puts the two dates in separate windows, so each gets its own scripted answer.
    build({{L"5/6"}, {L"7/8", kApart}});
    std::vector<std::string> fields;
    for (int k = 0; k < 12; ++k)
        fields.push_back("field" + std::to_string(k));
    matcher->answer(kDatetime, L"5/6", {result(0, 3, L"5/6", fields)});
    // A second word with a single string shows that the strings and their limit belong to each
    // word and don't carry over from the first.
    matcher->answer(kDatetime, L"7/8", {result(0, 3, L"7/8", {"one"})});
    EXPECT_EQ(post.applyRegexes(line, kDatetime), 1);
    EXPECT_EQ(wordCategories(line), (std::vector<unsigned>{kDatetime, kDatetime}));
    EXPECT_EQ(line.getWords()[0]->getDateTimeStrings(),
              std::vector<std::string>(fields.begin(), fields.begin() + 10));
    EXPECT_EQ(line.getWords()[1]->getDateTimeStrings(), std::vector<std::string>{"one"});
}

TEST_F(EntityWindows, EmailAndUrlWordsGetTheirLetterCaseRepaired) {
    // One capital among small letters, inside the word after a letter, is lowered.
    for (TextReco_Category c : {kEmail, kURL}) {
        SCOPED_TRACE(c);
        build({{L"joMn@host"}});
        // The finder's own text still holds the capital M, so a lowered m in the outcome can only
        // come from the repair that follows the finder.
        matcher->answer(c, L"joMn@host", {result(0, 9, L"joMn@host")});
        post.applyRegexes(line, c);
        EXPECT_EQ(wordTexts(line), (std::vector<std::wstring>{L"jomn@host"}));
    }
    // The counterpart: the same word and answer under the phone category must keep the capital, so
    // the repair has to depend on the category.
    build({{L"joMn@host"}});
    matcher->answer(kPhone, L"joMn@host", {result(0, 9, L"joMn@host")});
    post.applyRegexes(line, kPhone);
    EXPECT_EQ(wordTexts(line), (std::vector<std::wstring>{L"joMn@host"}));
}

// ---- Whole lines through the USA matcher ----

// Words of one line 12 pixels apart, or 2 where a piece was read apart from its word.
struct UsaLine {
    TextReco_Category category;
    // Only text and gap are used here; the test doesn't pass on the rows' category.
    std::vector<WordRow> words;
    std::vector<std::wstring> texts;
    std::vector<unsigned> categories;
    // The date-time field strings of the entity word, for dates and times.
    std::vector<std::string> fields;
};

// At this gap 5:30 and pm still come out as one date-time word, while the general numbers 105 and
// 42 stay two words.
constexpr int32_t kWordGap = 12;

// Uses the real finders instead of scripted answers, so windows, patterns and corrections are
// tested together. A field string is two halves of 17 characters around a '-', with stars for what
// the text doesn't give: 12/25/2024 fills the first 8 places, and 5:30pm becomes 173000 in the
// last 6 of the first half.
TEST(EntityWindowsUSA, EntitiesComeOutWithTheirCorrectedTexts) {
    const UsaLine lines[] = {
        {kPhone,
         {{L"Tel"}, {L"555-l234", kWordGap}},
         {L"Tel", L"555-1234"},
         {kGeneral, kPhone},
         {}},
        {kPhone,
         {{L"Tel"}, {L"555", kWordGap}, {L"-"}, {L"l234"}},
         {L"Tel", L"555-1234"},
         {kGeneral, kPhone},
         {}},
        {kEmail,
         {{L"mail"}, {L"john", kWordGap}, {L"@"}, {L"host.com"}},
         {L"mail", L"john@host.com"},
         {kGeneral, kEmail},
         {}},
        {kURL,
         {{L"see"}, {L"www.example.com", kWordGap}},
         {L"see", L"www.example.com"},
         {kGeneral, kURL},
         {}},
        {kDatetime,
         {{L"on"}, {L"12/25/2024", kWordGap}},
         {L"on", L"12/25/2024"},
         {kGeneral, kDatetime},
         {"20241225*********-*****************"}},
        {kDatetime,
         {{L"at"}, {L"5:30", kWordGap}, {L"pm", kWordGap}},
         {L"at", L"5:30pm"},
         {kGeneral, kDatetime},
         {"***********173000-*****************"}},
        {kGeneral,
         {{L"No."}, {L"1O5", kWordGap}, {L"42", kWordGap}},
         {L"No.", L"105", L"42"},
         {kGeneral, kGeneral, kGeneral},
         {}},
    };
    TestPostProcessing post(new PatternMatcherUSA());
    for (const UsaLine& l : lines) {
        WordLine line;
        LineBuilder builder(line);
        for (const WordRow& w : l.words)
            builder.add(w.text, w.gap);
        SCOPED_TRACE(line.getText());
        EXPECT_EQ(post.applyRegexes(line, l.category), 1);
        EXPECT_EQ(wordTexts(line), l.texts);
        EXPECT_EQ(wordCategories(line), l.categories);
        // Index 1 holds the entity because each row starts with one word that stays outside it;
        // keep that when adding rows. Rows other than dates and times check that no field strings
        // were set.
        EXPECT_EQ(line.getWords()[1]->getDateTimeStrings(), l.fields);
    }
}

// ---- The digit-height check ----

// One word per text; each letter's range is 0 to its height - 1.
struct HeightCase {
    std::vector<std::wstring> words;
    // One list per word and one height per letter, so each inner list must be as long as its word.
    std::vector<std::vector<int32_t>> heights;
    bool consistent;
};

TEST(NumberHeightConsistency, TestDigitsMustMatchTheOtherDigits) {
    const HeightCase cases[] = {
        // 30 / 40 is exactly 0.75, which is not below it.
        {{L"2024"}, {{30, 30, 30, 40}}, true},
        {{L"2024"}, {{30, 29, 30, 40}}, false},
        // A test digit taller than the reference digits is measured the other way round.
        {{L"24"}, {{39, 30}}, true},
        {{L"24"}, {{41, 30}}, false},
        // Without reference digits the test digits are measured against the tallest.
        {{L"250"}, {{30, 30, 23}}, true},
        {{L"250"}, {{30, 30, 22}}, false},
        // Reference digits alone, or no digits, are never judged.
        {{L"1346789"}, {{5, 50, 9, 70, 3, 30, 20}}, true},
        {{L"abc"}, {{5, 50, 9}}, true},
        // Fewer than 60 percent digits: not judged; exactly 60 percent: judged.
        {{L"2a0bc"}, {{30, 30, 10, 30, 30}}, true},
        {{L"25ab0"}, {{30, 30, 30, 30, 10}}, false},
        // The letters of several words are walked as one text.
        {{L"20", L"24"}, {{30, 30}, {30, 40}}, true},
        {{L"20", L"24"}, {{30, 29}, {30, 40}}, false},
    };
    TestPostProcessing post;
    for (const HeightCase& c : cases) {
        std::wstring text;
        WordLine line;
        LineBuilder builder(line);
        for (size_t w = 0; w < c.words.size(); ++w) {
            // The words are joined without a separator, so that letter k of the text is also
            // letter k of the words' ranges taken one after another.
            text += c.words[w];
            std::vector<Range> ranges;
            // Both ends of a range count, hence the - 1: a height of 30 is the range 0 to 29.
            for (int32_t h : c.heights[w])
                ranges.push_back(Range{0, h - 1});
            builder.add(c.words[w]).ranges(ranges);
        }
        SCOPED_TRACE(text);
        // The last two arguments are the first and last word, both included.
        EXPECT_EQ(post._checkNumberHeightConsistency(text, line, 0,
                                                     static_cast<unsigned>(c.words.size()) - 1),
                  c.consistent);
    }
}

TEST(NumberHeightConsistency, LettersBeyondTheTextCountAsNonDigits) {
    TestPostProcessing post;
    WordLine line;
    // Heights 30, 10, 30 and 40. Were all four letters classified, the 0 at 10 / 40 would fail;
    // with one digit in four, 25 percent, the check doesn't judge and returns true.
    LineBuilder(line).add(L"2024").ranges({{0, 29}, {0, 9}, {0, 29}, {0, 39}});
    // Only "2" is classified: one digit of four letters is not judged.
    EXPECT_TRUE(post._checkNumberHeightConsistency(L"2", line, 0, 0));
}

// The result begins at letter 2, just after ab, so the heights must be read from the word 20
// onwards. Against the 4 of height 40, a 0 of height 30 gives exactly 0.75 and the words merge; at
// 29 it gives 0.725, the number is refused, and 20 and 24 stay separate words.
TEST_F(EntityWindows, GeneralNumberHeightsAreReadFromTheNumbersOwnWords) {
    // The number starts at the window's second word; its '0' is too short.
    for (int32_t zeroHeight : {30, 29}) {
        SCOPED_TRACE(zeroHeight);
        clearLine();
        LineBuilder(line)
            .add(L"ab")
            .add(L"20")
            .ranges({{0, 29}, {0, zeroHeight - 1}})
            .add(L"24")
            .ranges({{0, 29}, {0, 39}});
        matcher->answer(kGeneral, L"ab|20|24", {result(2, 4)});
        const bool consistent = zeroHeight == 30;
        EXPECT_EQ(post.applyRegexes(line, kGeneral), consistent ? 1 : 0);
        EXPECT_EQ(wordTexts(line), consistent ? (std::vector<std::wstring>{L"ab", L"2024"})
                                              : (std::vector<std::wstring>{L"ab", L"20", L"24"}));
    }
}

// ---- Overlapping spans ----

TEST(RemoveOverlappedMatchings, ErasesTheSpanAndEveryOverlappingOne) {
    using Spans = std::vector<std::pair<unsigned, unsigned>>;
    // Spans are start and length, and k is the index of the chosen one. {0, 5} covers 0 to 4 and
    // {3, 4} covers 3 to 6, so choosing either removes both, while {9, 2} stays. The flag tells
    // whether anything was erased; a k past the end erases nothing. In the last row, a 32-bit sum
    // of 4294967295 and 10 would wrap to 9, an end before the start, and the span would no longer
    // overlap even itself.
    const struct {
        Spans spans;
        unsigned k;
        Spans left;
        bool erased;
    } cases[] = {
        {{{0, 5}, {3, 4}, {9, 2}}, 0, {{9, 2}}, true},
        {{{0, 5}, {3, 4}, {9, 2}}, 1, {{9, 2}}, true},
        {{{0, 5}, {3, 4}, {9, 2}}, 2, {{0, 5}, {3, 4}}, true},
        // Touching spans do not overlap.
        {{{0, 3}, {3, 3}, {6, 1}}, 1, {{0, 3}, {6, 1}}, true},
        // A span of length 0 erases only the spans around its start, not itself.
        {{{3, 0}, {1, 5}, {4, 2}}, 0, {{3, 0}, {4, 2}}, true},
        {{{3, 0}}, 0, {{3, 0}}, false},
        {{{0, 5}}, 1, {{0, 5}}, false},
        {{}, 0, {}, false},
        // Ends past the largest unsigned value do not wrap.
        {{{4294967295u, 10}, {0, 1}}, 0, {{0, 1}}, true},
    };
    TestPostProcessing post;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "k " << c.k << " of " << c.spans.size());
        // The call edits the list in place and the table is const, so each case works on a copy.
        Spans spans = c.spans;
        EXPECT_EQ(post._removeOverlappedMatchings(spans, c.k), c.erased);
        EXPECT_EQ(spans, c.left);
    }
}

}  // namespace
}  // namespace OMNA
