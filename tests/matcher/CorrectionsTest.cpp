// The corrections inside entities: the phone map over a range, URL and e-mail look-alikes,
// letter case from letter heights, and the output-replacing pairs that rewrite a word while
// it keeps one letter box per character.
#include <gtest/gtest.h>

#include <cstring>

#include "matcher/MatcherFixture.h"

namespace OMNA {
namespace {

using testing::ascii;
using testing::sixteen;
using testing::TestMatcher;
using testing::wide;

// One correction in both text forms.
struct Correction {
    const char* name;
    void (*wideForm)(TestMatcher&, std::wstring&);
    void (*sixteenBitForm)(TestMatcher&, wyn::wstring&);
};

const Correction corrections[] = {
    {"url", [](TestMatcher& m, std::wstring& t) { m.correctURL(t); },
     [](TestMatcher& m, wyn::wstring& t) { m.correctURL(t); }},
    {"email", [](TestMatcher& m, std::wstring& t) { m.correctEmail(t); },
     [](TestMatcher& m, wyn::wstring& t) { m.correctEmail(t); }},
    {"at", [](TestMatcher& m, std::wstring& t) { m.correctEmail_Sub(t); },
     [](TestMatcher& m, wyn::wstring& t) { m.correctEmail_Sub(t); }},
    {"number", [](TestMatcher& m, std::wstring& t) { m.correctGeneralNumber(t); },
     [](TestMatcher& m, wyn::wstring& t) { m.correctGeneralNumber(t); }},
    {"phone 4+2", [](TestMatcher& m, std::wstring& t) { m.correctMACPhone(t, 4, 2); },
     [](TestMatcher& m, wyn::wstring& t) { m.correctMACPhone(t, 4, 2); }},
    {"phone 6+99", [](TestMatcher& m, std::wstring& t) { m.correctMACPhone(t, 6, 99); },
     [](TestMatcher& m, wyn::wstring& t) { m.correctMACPhone(t, 6, 99); }},
};

const Correction& correction(const std::string& name) {
    for (const Correction& c : corrections) {
        if (name == c.name) return c;
    }
    throw std::invalid_argument(name);
}

struct Case {
    const char* correction;
    const wchar_t* text;
    const wchar_t* wideResult;
    // When the 16-bit form differs.
    const wchar_t* sixteenBitResult = nullptr;
};

class CorrectionsTest : public ::testing::Test {
  protected:
    void check(const Case& c) {
        SCOPED_TRACE(std::string(c.correction) + " on " + ascii(c.text));
        const Correction& op = correction(c.correction);
        std::wstring w = c.text;
        op.wideForm(matcher, w);
        EXPECT_EQ(ascii(w), ascii(c.wideResult)) << "wide";
        wyn::wstring s = sixteen(c.text);
        op.sixteenBitForm(matcher, s);
        EXPECT_EQ(ascii(wide(s)), ascii(c.sixteenBitResult ? c.sixteenBitResult : c.wideResult))
            << "16-bit";
    }

    TestMatcher matcher;
};

TEST_F(CorrectionsTest, PhoneMapOverARangeAndGeneralNumbers) {
    const Case cases[] = {
        {"phone 4+2", L"555-lO34", L"555-1034"},
        {"phone 4+2", L"555-34lO", L"555-34lO"},
        // A range beyond the text stops at its end.
        {"phone 6+99", L"555-34lO", L"555-3410"},
        {"phone 6+99", L"555", L"555"},
        {"number", L"12O4 S", L"1204 5"},
        // An e-mail label is letters, not digits.
        {"number", L"E-mail 12O", L"E-mail 12O"},
    };
    for (const Case& c : cases)
        check(c);
}

TEST_F(CorrectionsTest, PhoneMapOverTheLettersOfAWord) {
    std::unique_ptr<Word> word(testing::makeWord(L"lOs-z"));
    matcher.correctMACPhone(*word, 1, 10);
    EXPECT_EQ(ascii(word->getText()), "l05-2");
}

TEST_F(CorrectionsTest, UnclosedLeadingBracketLeavesThePhoneSpan) {
    struct RangeCase {
        const wchar_t* text;
        unsigned start, length;
        bool changed;
        unsigned newStart, newLength;
    };
    const RangeCase cases[] = {
        {L"(555) 123", 0, 9, false, 0, 9},
        {L"(555 123", 0, 8, true, 1, 7},
        {L"((555) 123", 0, 10, true, 1, 9},
        {L"x(555)", 1, 5, false, 1, 5},
        {L"555)", 0, 4, false, 0, 4},
        // The walk stays inside the span.
        {L"(555) 123", 0, 4, true, 1, 3},
        {L"(", 5, 1, false, 5, 1},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(ascii(c.text));
        unsigned start = c.start, length = c.length;
        EXPECT_EQ(matcher.correctPhoneMatchRange(c.text, start, length), c.changed);
        EXPECT_EQ(start, c.newStart);
        EXPECT_EQ(length, c.newLength);
    }
}

TEST_F(CorrectionsTest, UrlLookAlikes) {
    const Case cases[] = {
        {"url", L"example.con", L"example.com"},
        {"url", L"example.coN", L"example.com"},
        // Shorter than five characters: kept.
        {"url", L".con", L".con"},
        {"url", L"a.cxm", L"a.com"},
        {"url", L"cm", L"cm"},
        {"url", L"1oO", L"100"},
        {"url", L"o1", L"o1"},
        // Brackets by the case of the text: capital when over 80 % of its letters are.
        {"url", L"HTTP(WWW)", L"HTTPCWWWI"},
        {"url", L"www.a(b)[c]", L"www.acbllcl"},
        {"url", L"ABCDe(", L"ABCDec"},
        {"url", L"(1)", L"c1l"},
        {"url", L"a\u3001b\u3002com", L"a.b.com"},
    };
    for (const Case& c : cases)
        check(c);
}

TEST_F(CorrectionsTest, EmailLookAlikes) {
    const Case cases[] = {
        // The wide form is the URL repair.
        {"email", L"john@example.con", L"john@example.com"},
        // The 16-bit form also takes a lone capital O or Q for the '@', and every other 'O',
        // '0' and 'Q' with it.
        {"email", L"johnOexample.com", L"johnOexample.com", L"john@example.com"},
        {"email", L"j0hnQexample.com", L"j0hnQexample.com", L"j@hn@example.com"},
        {"email", L"JohnOexample.com", L"JohnOexample.com"},
        {"email", L"johnAexample.com", L"johnAexample.com"},
        {"at", L"O0Qo9", L"@@@o9"},
    };
    for (const Case& c : cases)
        check(c);
}

// ---- Letter case ----

// A word whose letters have the given heights and costs.
std::unique_ptr<Word> caseWord(const std::wstring& text, const std::vector<int>& heights,
                               float cost) {
    std::unique_ptr<Word> word(testing::makeWord(text));
    for (size_t i = 0; i < text.size(); ++i) {
        Letter& letter = word->getLetters()[i];
        letter.range = {100, 100 + heights.at(i) - 1};
        letter.cost = cost;
    }
    return word;
}

// The 16-bit form of the same word: a text and its record.
std::wstring caseRecord(const std::wstring& text, const std::vector<int>& heights, float cost,
                        TestMatcher& matcher) {
    auto record = std::make_unique<_xetRecognizedText>();
    std::memset(record.get(), 0, sizeof *record);
    record->letterCount = static_cast<uint8_t>(text.size());
    std::vector<unsigned short> units(text.begin(), text.end());
    for (size_t i = 0; i < text.size(); ++i) {
        record->letterCosts[i] = cost;
        record->letterRangeLengths[i] = heights.at(i);
    }
    matcher.correctCase(units.data(), record.get());
    return std::wstring(units.begin(), units.end());
}

TEST_F(CorrectionsTest, CaseFollowsLetterHeights) {
    struct CaseRepair {
        const wchar_t* text;
        std::vector<int> heights;
        float cost;
        const wchar_t* word;
        const wchar_t* record;
    };
    const CaseRepair cases[] = {
        // Both kinds of letters: the nearer mean decides.
        {L"Open", {10, 15, 10, 10}, 1, L"open", L"open"},
        // A capital-sized 'c' among small letters is an 'l'.
        {L"bcde", {20, 20, 20, 10}, 1, L"blde", L"blde"},
        // Tall letters only.
        {L"cAT", {20, 20, 20}, 1, L"CAT", L"CAT"},
        {L"hOld", {20, 12, 20, 20}, 1, L"hold", L"hold"},
        // Small letters only.
        {L"anOe", {10, 10, 10, 10}, 1, L"anoe", L"anoe"},
        {L"sane", {12, 10, 10, 10}, 1, L"Sane", L"Sane"},
        // A first tall letter well above the others does not count.
        {L"HbdO", {30, 20, 20, 18}, 1, L"HbdO", L"HbdO"},
        {L"HbdO", {24, 20, 20, 18}, 1, L"Hbdo", L"Hbdo"},
        // 'y' is a tall letter of the 16-bit form only.
        {L"yans", {30, 10, 10, 15}, 1, L"yanS", L"yans"},
        // Sure letters only follow the case of a "w" before them.
        {L"Www", {20, 10, 10}, 0, L"WWW", L"WWW"},
        {L"sOx", {10, 10, 10}, 0, L"sOx", L"sOx"},
        // A lone capital inside small letters, and a lone small letter inside capitals
        // (the word form only).
        {L"amPle", {10, 10, 10, 10, 10}, 0, L"ample", L"amPle"},
        {L"abIde", {10, 10, 10, 10, 10}, 0, L"ablde", L"abIde"},
        {L"AMpLE", {10, 10, 10, 10, 10}, 0, L"AMPLE", L"AMpLE"},
        {L"Ample", {10, 10, 10, 10, 10}, 0, L"Ample", L"Ample"},
        {L"amplE", {10, 10, 10, 10, 10}, 0, L"amplE", L"amplE"},
        {L"am.Ple", {10, 10, 10, 10, 10, 10}, 0, L"am.Ple", L"am.Ple"},
        // Slashes between the scheme and the top-level domain are ones by the case of the
        // sure letters.
        {L"http://a/b.com", std::vector<int>(14, 10), 0, L"http://alb.com", L"http://alb.com"},
        {L"HTTP://A/B.COM", std::vector<int>(14, 20), 1, L"HTTP://AIB.COM", L"HTTP://AIB.COM"},
        {L"a/b", {10, 10, 10}, 0, L"a/b", L"a/b"},
    };
    for (const CaseRepair& c : cases) {
        SCOPED_TRACE(ascii(c.text));
        std::unique_ptr<Word> word = caseWord(c.text, c.heights, c.cost);
        matcher.correctCase(word.get());
        EXPECT_EQ(ascii(word->getText()), ascii(c.word)) << "word";
        EXPECT_EQ(ascii(caseRecord(c.text, c.heights, c.cost, matcher)), ascii(c.record))
            << "record";
    }
}

TEST_F(CorrectionsTest, SureLettersOfATopLevelDomainFollowTheHeights) {
    struct DomainCase {
        const wchar_t* text;
        const wchar_t* result;
    };
    const DomainCase cases[] = {
        // A domain of the list: its sure letters count too.
        {L"ab.org", L"ab.Org"},
        // A ".com" of another case only found by the search from the end does not.
        {L"ab.coM", L"ab.coM"},
    };
    for (const DomainCase& c : cases) {
        SCOPED_TRACE(ascii(c.text));
        std::unique_ptr<Word> word = caseWord(c.text, {10, 20, 10, 20, 20, 10}, 0);
        word->getLetters()[0].cost = 1;
        word->getLetters()[1].cost = 1;
        matcher.correctCase(word.get());
        EXPECT_EQ(ascii(word->getText()), ascii(c.result));
    }
}

TEST_F(CorrectionsTest, RecordCaseReadsAtMost128Letters) {
    auto record = std::make_unique<_xetRecognizedText>();
    std::memset(record.get(), 0, sizeof *record);
    record->letterCount = 200;
    std::vector<unsigned short> text(256, u'a');
    for (int i = 0; i < 128; ++i) {
        record->letterCosts[i] = 1;
        record->letterRangeLengths[i] = 10;
    }
    text[127] = u'O';
    text[130] = u'O';
    matcher.correctCase(text.data(), record.get());
    EXPECT_EQ(text[127], u'o');
    EXPECT_EQ(text[130], u'O');
    matcher.correctCase(nullptr, record.get());
    matcher.correctCase(text.data(), nullptr);
}

// ---- Output-replacing pairs ----

// A word whose letter i has cost i + 1 and the range rows i to 20 + i.
std::unique_ptr<Word> pairWord(const std::wstring& text) {
    std::unique_ptr<Word> word(testing::makeWord(text));
    for (size_t i = 0; i < text.size(); ++i) {
        word->getLetters()[i].cost = static_cast<float>(i + 1);
        word->getLetters()[i].range = {static_cast<int32_t>(i), static_cast<int32_t>(20 + i)};
    }
    return word;
}

TEST_F(CorrectionsTest, RewrittenLettersTakeTheBoxesCostsAndRangesOfTheMatched) {
    std::unique_ptr<Word> word = pairWord(L"vvvv");
    const Spans spans = matcher.correctOutput_regex(*word, Regex(L"vv"), L"w");
    EXPECT_EQ(testing::show(spans), "0+2 2+2");
    const std::vector<Letter>& letters = word->getLetters();
    ASSERT_EQ(ascii(word->getText()), "ww");
    // The box of the first matched letter up to the right edge of the last.
    EXPECT_EQ(letters[0].box.left(), 0);
    EXPECT_EQ(letters[0].box.right(), 19);
    EXPECT_EQ(letters[1].box.left(), 20);
    EXPECT_EQ(letters[1].box.right(), 39);
    EXPECT_EQ(letters[0].cost, 1.0f + 2.0f);
    EXPECT_EQ(letters[1].cost, 3.0f + 4.0f);
    // Mean ranges, truncated: (0 + 1) / 2 and (20 + 21) / 2.
    EXPECT_EQ(letters[0].range.start, 0);
    EXPECT_EQ(letters[0].range.end, 20);
    EXPECT_EQ(letters[1].value, 1u);
}

TEST_F(CorrectionsTest, LongerReplacementsSpreadOverTheMatchedLetters) {
    std::unique_ptr<Word> word = pairWord(L"xa.by");
    matcher.correctOutput_regex(*word, Regex(L"a\\.b"), L"a.bc");
    const std::vector<Letter>& letters = word->getLetters();
    ASSERT_EQ(ascii(word->getText()), "xa.bcy");
    // Letter k copies matched letter floor(k / 4 * 3): a, a, '.', b.
    EXPECT_EQ(letters[1].box.left(), 10);
    EXPECT_EQ(letters[2].box.left(), 10);
    EXPECT_EQ(letters[3].box.left(), 20);
    EXPECT_EQ(letters[4].box.left(), 30);
    EXPECT_EQ(letters[4].box.right(), 39);
    // Only the first new letter carries the cost; the dot keeps the dot's range, the others
    // take the mean range of the letters that are not dots.
    EXPECT_EQ(letters[1].cost, 2.0f + 3.0f + 4.0f);
    EXPECT_EQ(letters[2].cost, 0.0f);
    EXPECT_EQ(letters[2].range.start, 2);
    EXPECT_EQ(letters[1].range.start, 2);
    EXPECT_EQ(letters[1].range.end, 22);
    // The letters around the match are kept as they were.
    EXPECT_EQ(letters[0].cost, 1.0f);
    EXPECT_EQ(letters[5].cost, 5.0f);
    EXPECT_EQ(letters[5].value, 0u);
}

TEST_F(CorrectionsTest, DotWithoutAMatchedDotTakesTheMeanRange) {
    std::unique_ptr<Word> word = pairWord(L"ab,");
    matcher.correctOutput_regex(*word, Regex(L"b,"), L"b.");
    ASSERT_EQ(ascii(word->getText()), "ab.");
    EXPECT_EQ(word->getLetters()[2].range.start, 1);
    EXPECT_EQ(word->getLetters()[2].range.end, 21);
    // Dots only: their own mean.
    std::unique_ptr<Word> dots = pairWord(L"a..");
    matcher.correctOutput_regex(*dots, Regex(L"\\.\\."), L"-");
    EXPECT_EQ(dots->getLetters()[1].range.start, 1);
}

TEST_F(CorrectionsTest, EmptyReplacementRemovesTheMatchAndNoMatchChangesNothing) {
    std::unique_ptr<Word> word = pairWord(L"a-b-c");
    EXPECT_EQ(testing::show(matcher.correctOutput_regex(*word, Regex(L"-"), L"")), "1+1 3+1");
    EXPECT_EQ(ascii(word->getText()), "abc");
    EXPECT_EQ(word->getLetters()[1].cost, 3.0f);
    std::unique_ptr<Word> same = pairWord(L"abc");
    EXPECT_TRUE(matcher.correctOutput_regex(*same, Regex(L"x"), L"y").empty());
    EXPECT_EQ(same->getLetters()[2].value, 0u);
}

TEST_F(CorrectionsTest, EmptyMatchesRewriteWithoutReadingPastTheLetters) {
    std::unique_ptr<Word> word = pairWord(L"ab");
    matcher.correctOutput_regex(*word, Regex(L"$"), L"!");
    EXPECT_EQ(ascii(word->getText()), "ab!");
    Word empty;
    matcher.correctOutput_regex(empty, Regex(L"^"), L"?");
    EXPECT_EQ(ascii(empty.getText()), "?");
}

TEST_F(CorrectionsTest, PairListsRewriteTheirWords) {
    struct PairCase {
        const char* list;
        const wchar_t* text;
        const char* spans;
        const char* result;
    };
    const PairCase cases[] = {
        // The second measure pair matches, so the whole word goes through the phone map.
        {"measure", L"$1O0", "0+4", "$100"},
        {"measure", L"5O/O", "1+3", "5%"},
        {"measure", L"5lO", "", "5lO"},
        {"url", L"http:llwwlw.a.c0m", "0+7 7+5 12+4", "http://www.a.com"},
        {"other", L"it''s --vv VV", "2+2 5+2 6+2 8+2", "it\"s -w W"},
        {"other", L"/]/'Jo()", "0+3 3+2 5+2", "/1/jo0"},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " on " + ascii(c.text));
        std::unique_ptr<Word> word(testing::makeWord(c.text));
        const std::string list = c.list;
        const Spans spans = list == "measure" ? matcher.applyOutputReplacingMeasureRegexes(*word)
                            : list == "url"   ? matcher.applyOutputReplacingURLRegexes(*word)
                                              : matcher.applyOutputReplacingOtherRegexes(*word);
        EXPECT_EQ(testing::show(spans), c.spans);
        EXPECT_EQ(ascii(word->getText()), c.result);
    }
}

TEST_F(CorrectionsTest, AllPairsInTurnAndNothingForAWordWithoutLetters) {
    std::unique_ptr<Word> word(testing::makeWord(L"http:llvvvv.a.c0m"));
    EXPECT_TRUE(matcher.applyOutputReplacingRegexes(*word).empty());
    EXPECT_EQ(ascii(word->getText()), "http://ww.a.com");
    Word empty;
    EXPECT_TRUE(matcher.applyOutputReplacingRegexes(empty).empty());
    EXPECT_TRUE(empty.getLetters().empty());
}

}  // namespace
}  // namespace OMNA
