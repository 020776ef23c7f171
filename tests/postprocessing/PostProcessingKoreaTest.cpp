// The Korea post-processor: its construction, the order of its line loop, the words it makes
// of the whole-line entities, its general-number pass, the date-word repair it runs after the
// lines, and its creation by the entry points.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "matcher/PatternMatcherKorea.h"
#include "model/ModelFixture.h"
#include "model/WordBundle.h"
#include "postprocessing/EntryPoints.h"
#include "postprocessing/PostProcessingKorea.h"
#include "postprocessing/PostProcessingProbe.h"
#include "postprocessing/WindowFixture.h"

namespace OMNA {
namespace {

using testing::CallLog;
using testing::fillLine;
using testing::LineBuilder;
using testing::narrow;
using testing::wordCategories;
using testing::wordTexts;

constexpr unsigned kEveryCategory = 0xFFFFFFFFu;

// A whole-line result named by word indices of the line it is asked about.
struct ScriptedResult {
    unsigned firstWord;
    unsigned startInFirstWord;
    unsigned lastWord;
    unsigned endInLastWord;
    std::wstring text;
    unsigned category;
};

// Answers the whole-line match from a script, logs the line loop's calls into it, finds
// general numbers as runs of ASCII digits and corrects them by a table.
class ScriptedLineMatcher : public PatternMatcher {
  public:
    explicit ScriptedLineMatcher(CallLog* log = nullptr) : log(log) {
        numberWordRegexes.emplace_back(L"[0-9]+");
    }

    std::vector<MatchingResult_> match(WordLine& line) override {
        if (log) log->push_back("match " + narrow(line.getText()));
        std::vector<MatchingResult_> results;
        for (const ScriptedResult& r : script) {
            results.push_back({line.getWords().at(r.firstWord), line.getWords().at(r.lastWord),
                               r.startInFirstWord, r.endInLastWord, r.text, r.category});
        }
        return results;
    }
    Spans applyOutputReplacingOtherRegexes(Word& word) override {
        if (log) log->push_back("replace " + narrow(word.getText()));
        return {};
    }
    void correctGeneralNumber(std::wstring& text) override {
        if (log) log->push_back("number " + narrow(text));
        for (wchar_t& c : text) {
            if (c == L'7') c = L'1';
        }
    }

    std::vector<ScriptedResult> script;

  private:
    CallLog* log;
};

// The Korea post-processor over a matcher of the test's choosing; the slots of the line loop
// log their calls.
class ProbeKorea : public PostProcessingKorea {
  public:
    explicit ProbeKorea(PatternMatcher* matcher, CallLog* log = nullptr,
                        unsigned categoryMask = kEveryCategory)
        : PostProcessingKorea(categoryMask, 0, matcher), log(log) {}

    void merge_adjacent_word(WordLine& line, MergeTarget target) override {
        if (log)
            log->push_back("merge " + narrow(line.getText()) + " target " +
                           std::to_string(static_cast<int>(target)) + " locale " +
                           std::to_string(PostSeparator::_locale));
        PostProcessingKorea::merge_adjacent_word(line, target);
    }
    int applyRegexes(WordLine& line, TextReco_Category category) override {
        if (log) log->push_back("entities " + std::to_string(category));
        return PostProcessingKorea::applyRegexes(line, category);
    }
    int merge_address_lines(WordBundle& bundle) override {
        if (log) log->push_back("address " + narrow(bundle.getLines().front()->getText()));
        return PostProcessingKorea::merge_address_lines(bundle);
    }
    void merge_datetime_lines(WordBundle& bundle) override {
        if (log) log->push_back("datetime");
        PostProcessingKorea::merge_datetime_lines(bundle);
    }

    using PostProcessing::containKeywords;
    using PostProcessing::exactKeywords;

  private:
    CallLog* log;
};

WordLine* addLine(WordBundle& bundle, const std::vector<std::wstring>& texts) {
    WordLine* line = new WordLine();
    fillLine(*line, texts);
    bundle.add(line);
    return line;
}

// ---- Construction and the entry points ----

TEST(KoreaPostProcessor, AppendsItsThreeKeywordGroupsAfterTheEnglishOnes) {
    ProbeKorea korea(new PatternMatcher());
    EXPECT_EQ(korea.getLocale(), TEXTRECO_LOCALE_KOREA);
    ASSERT_EQ(korea.exactKeywords.size(), 1u);
    ASSERT_EQ(korea.containKeywords.size(), 9u);
    const struct {
        float distance;
        std::vector<std::wstring> keywords;
    } groups[] = {
        {0.3f, {L"년", L"월", L"일", L"화", L"수", L"목", L"금", L"토", L"평"}},
        {0.3f,
         {L"넌", L"웝", L"윕", L"읠", L"윌", L"욀", L"뭘", L"귑", L"귈", L"뉩", L"알", L"얼", L"임",
          L"입", L"업", L"잃"}},
        {0.3768f,
         {L"부터", L"까지", L"아침", L"오전", L"낮", L"오후", L"저녁", L"밤", L"시", L"분", L"초"}},
    };
    for (size_t g = 0; g < 3; ++g) {
        const datetimekeywords_& group = korea.containKeywords[6 + g];
        EXPECT_EQ(group.keywords, groups[g].keywords) << "group " << g;
        EXPECT_EQ(group.distanceFactor, groups[g].distance) << "group " << g;
        EXPECT_EQ(group.heightFactor, 1.0f) << "group " << g;
    }
}

TEST(KoreaPostProcessor, InitForKoreaKeepsAKoreaPostProcessorWithTheKoreaMatcher) {
    EXPECT_EQ(TextReco_PostProcessingInit(TEXTRECO_CATEGORY_ADDRESS, TEXTRECO_LOCALE_KOREA, 3), 0);
    PostProcessing* current = currentPostProcessing();
    ASSERT_NE(dynamic_cast<PostProcessingKorea*>(current), nullptr);
    EXPECT_EQ(current->getLocale(), TEXTRECO_LOCALE_KOREA);
    EXPECT_NE(dynamic_cast<PatternMatcherKorea*>(current->getPatternCorrector()), nullptr);
    // Deleting it deletes the matcher and the detector once (the sanitizers watch).
    TextReco_PostProcessingDeInit();
    EXPECT_EQ(currentPostProcessing(), nullptr);
}

// ---- The line loop ----

TEST(KoreaLineLoop, RunsTheStepsOfEachLineInOrderThenTheBundleSteps) {
    CallLog log;
    ProbeKorea korea(new ScriptedLineMatcher(&log), &log);
    WordBundle bundle;
    addLine(bundle, {L"ab-12"});
    addLine(bundle, {L"cd", L"34"});
    PostSeparator::_locale = 0;

    EXPECT_EQ(korea.DoTask(bundle), 0);

    // The whole line goes to the matcher before the word splitting cuts "ab-12"; the number
    // pass then finds "12" at the start of a word of its own, once in each of the windows
    // starting at "ab", "-" and "12", none of which merges anything. No entity window runs.
    const CallLog expected = {
        "replace ab-12",
        "merge ab-12 target 4 locale 1",
        "match ab-12",
        "number 12",
        "number 12",
        "number 12",
        "replace cd",
        "replace 34",
        "merge cd 34 target 4 locale 1",
        "match cd 34",
        "number 34",
        "address ab - 12",
        "datetime",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(PostSeparator::_locale, 1u);
}

TEST(KoreaLineLoop, TheUserDefinedFlagChangesNoCategoryAndTheMaskFilters) {
    const struct {
        unsigned mask;
        std::vector<std::wstring> survivors;
    } cases[] = {
        {TEXTRECO_CATEGORY_USER_DEFINED, {}},
        {TEXTRECO_CATEGORY_GENERAL, {L"ab", L"cd"}},
        {TEXTRECO_CATEGORY_PHONE_NUMBER, {L"5551234"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        auto* matcher = new ScriptedLineMatcher();
        // The word merging has joined the two number words when the matcher is asked.
        matcher->script = {{1, 0, 1, 6, L"5551234", TEXTRECO_CATEGORY_PHONE_NUMBER}};
        ProbeKorea korea(matcher, nullptr, c.mask);
        WordBundle bundle;
        addLine(bundle, {L"ab", L"555", L"l234", L"cd"});
        for (Word* word : bundle.getLines()[0]->getWords())
            word->setUserDefinedFlag(1);

        korea.DoTask(bundle);
        std::vector<std::wstring> survivors;
        for (const WordLine* line : bundle.getLines()) {
            for (const std::wstring& text : wordTexts(*line))
                survivors.push_back(text);
        }
        EXPECT_EQ(survivors, c.survivors);
    }
}

TEST(KoreaLineLoop, RepairsDatetimeWordsAfterTheLines) {
    auto* matcher = new ScriptedLineMatcher();
    matcher->script = {{0, 0, 0, 3, L"2이6년", TEXTRECO_CATEGORY_DATETIME}};
    ProbeKorea korea(matcher);
    WordBundle bundle;
    addLine(bundle, {L"2이6넌", L"7가지"});

    korea.DoTask(bundle);
    // Only the date-and-time word is repaired: 이 becomes two zeros.
    const WordLine& line = *bundle.getLines()[0];
    EXPECT_EQ(wordTexts(line), (std::vector<std::wstring>{L"2006년", L"7가지"}));
    EXPECT_EQ(wordCategories(line), (std::vector<unsigned>{16, 128}));
}

// ---- Whole-line entities ----

struct EntityCase {
    const char* name;
    std::vector<std::wstring> words;
    std::vector<ScriptedResult> results;
    std::vector<std::wstring> texts;
    std::vector<unsigned> categories;
};

TEST(KoreaWholeLineEntities, EachEntityBecomesOneWordOfItsOwn) {
    const EntityCase cases[] = {
        {"inside one word",
         {L"abc555l234def"},
         {{0, 3, 0, 9, L"5551234", 4}},
         {L"abc", L"5551234", L"def"},
         {128, 4, 128}},
        {"a whole word",
         {L"x", L"555l234"},
         {{1, 0, 1, 6, L"5551234", 4}},
         {L"x", L"5551234"},
         {128, 4}},
        {"at a word's start",
         {L"555l234def"},
         {{0, 0, 0, 6, L"5551234", 4}},
         {L"5551234", L"def"},
         {4, 128}},
        {"at a word's end",
         {L"Tel555l234"},
         {{0, 3, 0, 9, L"5551234", 4}},
         {L"Tel", L"5551234"},
         {128, 4}},
        {"over three words",
         {L"mail:", L"kim", L"@", L"x.kr", L"ok"},
         {{1, 0, 3, 3, L"kim@x.kr", 1}},
         {L"mail:", L"kim@x.kr", L"ok"},
         {128, 1, 128}},
        {"cut out of the first and the last word",
         {L"Tel:555", L"l234x"},
         {{0, 4, 1, 3, L"5551234", 4}},
         {L"Tel:", L"5551234", L"x"},
         {128, 4, 128}},
        // The second entity is re-pointed to the piece the first one left.
        {"two in one word",
         {L"ab555cd2024ef"},
         {{0, 2, 0, 4, L"555", 4}, {0, 7, 0, 10, L"2024", 16}},
         {L"ab", L"555", L"cd", L"2024", L"ef"},
         {128, 4, 128, 16, 128}},
        {"a second one in the last word of the first",
         {L"ab12", L"34cd56"},
         {{0, 2, 1, 1, L"1234", 4}, {1, 4, 1, 5, L"56", 16}},
         {L"ab", L"1234", L"cd", L"56"},
         {128, 4, 128, 16}},
        {"two over several words",
         {L"a1", L"2b", L"c3", L"4d"},
         {{0, 1, 1, 0, L"12", 4}, {2, 1, 3, 0, L"34", 16}},
         {L"a", L"12", L"b", L"c", L"34", L"d"},
         {128, 4, 128, 128, 16, 128}},
        // An end on the blank after a word is that word's last letter.
        {"ending on the blank",
         {L"5551234", L"x"},
         {{0, 0, 0, 7, L"5551234", 4}},
         {L"5551234", L"x"},
         {4, 128}},
        // The text is written as far as the letters reach.
        {"a shorter text", {L"555-l234"}, {{0, 0, 0, 7, L"999", 4}}, {L"999-l234"}, {4}},
    };
    for (const EntityCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* matcher = new ScriptedLineMatcher();
        matcher->script = c.results;
        ProbeKorea korea(matcher);
        WordLine line;
        fillLine(line, c.words);

        korea.matchingPattern(line);
        EXPECT_EQ(wordTexts(line), c.texts);
        EXPECT_EQ(wordCategories(line), c.categories);
    }
}

TEST(KoreaWholeLineEntities, EmailAndURLWordsHaveTheirLetterCaseRepaired) {
    for (unsigned category :
         {TEXTRECO_CATEGORY_EMAIL, TEXTRECO_CATEGORY_URL, TEXTRECO_CATEGORY_PHONE_NUMBER}) {
        SCOPED_TRACE(category);
        auto* matcher = new ScriptedLineMatcher();
        matcher->script = {{0, 0, 1, 1, L"anOe", category}};
        ProbeKorea korea(matcher);
        WordLine line;
        fillLine(line, {L"an", L"Oe"});
        // Small letters only, none of them sure: the capital is a small letter.
        for (Word* word : line.getWords()) {
            for (Letter& letter : word->getLetters()) {
                letter.range = Range{0, 9};
                letter.cost = 1.0f;
            }
        }
        korea.matchingPattern(line);
        EXPECT_EQ(wordTexts(line),
                  (std::vector<std::wstring>{
                      category == TEXTRECO_CATEGORY_PHONE_NUMBER ? L"anOe" : L"anoe"}));
    }
}

TEST(KoreaWholeLineEntities, AnEmptyLineAsksNothing) {
    CallLog log;
    ProbeKorea korea(new ScriptedLineMatcher(&log));
    WordLine line;
    korea.matchingPattern(line);
    EXPECT_TRUE(log.empty());
}

TEST(KoreaWholeLineEntities, TheKoreaMatcherFindsAPhoneNumberInALine) {
    PostProcessingKorea korea(kEveryCategory, 0);
    WordLine line;
    fillLine(line, {L"전화", L"02-123-4567"});
    korea.matchingPattern(line);
    EXPECT_EQ(wordTexts(line), (std::vector<std::wstring>{L"전화", L"02-123-4567"}));
    EXPECT_EQ(wordCategories(line), (std::vector<unsigned>{128, 4}));
}

// ---- General numbers ----

// The Korea post-processor with the Korea matcher whose line loop neither merges words first
// nor finds whole-line entities, so that the general-number pass sees the words as the test
// made them.
class NumbersOnlyKorea : public PostProcessingKorea {
  public:
    NumbersOnlyKorea() : PostProcessingKorea(kEveryCategory, 0) {}
    void merge_adjacent_word(WordLine&, MergeTarget) override {}
    void matchingPattern(WordLine&) override {}
};

class KoreaGeneralNumbers : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { korea = new NumbersOnlyKorea(); }
    static void TearDownTestSuite() {
        delete korea;
        korea = nullptr;
    }

    // Runs the line loop over one line; returns it. The letters are too costly for the word
    // splitter, which would cut at the hyphens.
    const WordLine& run() {
        for (Word* word : line().getWords()) {
            for (Letter& letter : word->getLetters())
                letter.cost = 0.5f;
        }
        korea->DoTask(bundle);
        return *bundle.getLines().at(0);
    }

    WordLine& line() {
        if (bundle.getLines().empty()) bundle.add(new WordLine());
        return *bundle.getLines()[0];
    }

    static inline NumbersOnlyKorea* korea = nullptr;
    WordBundle bundle;
};

TEST_F(KoreaGeneralNumbers, WordsOfOneNumberBecomeOneCorrectedWord) {
    LineBuilder(line()).add(L"0lO").add(L"12").add(L"34");
    const WordLine& result = run();
    EXPECT_EQ(wordTexts(result), (std::vector<std::wstring>{L"0101234"}));
    EXPECT_EQ(wordCategories(result), (std::vector<unsigned>{128}));
    EXPECT_EQ(result.getWords()[0]->getLetters().size(), 7u);
}

TEST_F(KoreaGeneralNumbers, TheNextWindowStartsAfterTheMergedNumber) {
    LineBuilder(line()).add(L"12").add(L"34").add(L"ab", 40).add(L"5l6").add(L"78");
    EXPECT_EQ(wordTexts(run()), (std::vector<std::wstring>{L"1234", L"ab", L"51678"}));
}

TEST_F(KoreaGeneralNumbers, ANumberEndingInsideAWordTakesItsDigits) {
    LineBuilder(line()).add(L"12").add(L"34ab");
    EXPECT_EQ(wordTexts(run()), (std::vector<std::wstring>{L"1234", L"ab"}));
}

TEST_F(KoreaGeneralNumbers, ANumberEndingInsideAWordAfterAHyphenIsLeftAlone) {
    LineBuilder(line()).add(L"12-").add(L"34ab");
    EXPECT_EQ(wordTexts(run()), (std::vector<std::wstring>{L"12-", L"34ab"}));
}

TEST_F(KoreaGeneralNumbers, AURLWordIsNotMergedButItsTextIsCorrected) {
    LineBuilder(line()).add(L"10.1O").category(TEXTRECO_CATEGORY_URL).add(L"12");
    const WordLine& result = run();
    EXPECT_EQ(wordTexts(result), (std::vector<std::wstring>{L"10.10", L"12"}));
    EXPECT_EQ(wordCategories(result), (std::vector<unsigned>{2, 128}));
}

TEST_F(KoreaGeneralNumbers, APhoneWordTakesNoPartAndSplitsTheWindows) {
    LineBuilder(line())
        .add(L"3l4")
        .add(L"0l2")
        .category(TEXTRECO_CATEGORY_PHONE_NUMBER)
        .add(L"4l5")
        .add(L"6");
    const WordLine& result = run();
    EXPECT_EQ(wordTexts(result), (std::vector<std::wstring>{L"314", L"0l2", L"4156"}));
    EXPECT_EQ(wordCategories(result), (std::vector<unsigned>{128, 4, 128}));
}

TEST_F(KoreaGeneralNumbers, DigitsOfUnequalHeightAreNotJoined) {
    // The 5 and 0 stand 14 pixels tall beside digits of 20: a ratio of 0.7.
    LineBuilder(line()).add(L"12").add(L"50", 2, 14, 3);
    EXPECT_EQ(wordTexts(run()), (std::vector<std::wstring>{L"12", L"50"}));
}

TEST_F(KoreaGeneralNumbers, HeightsAreJudgedFromTheNumbersFirstWord) {
    // The window starts at "1x"; the number "2050" at the word after it, whose short '0'
    // rejects it. Read from the window's start, that '0' would count as the 'x' and the '2'
    // as the reference digit '1', and the number would pass.
    LineBuilder(line()).add(L"1x").add(L"20").ranges({{0, 19}, {3, 16}}).add(L"50");
    EXPECT_EQ(wordTexts(run()), (std::vector<std::wstring>{L"1x", L"20", L"50"}));
}

}  // namespace
}  // namespace OMNA
