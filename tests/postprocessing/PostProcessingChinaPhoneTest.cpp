// The China post-processor's regular-expression phone finder: runs of connected words, the
// priority of the phone groups, markers that claim a number, placing a number on the words
// and the repair of its letters.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "WindowFixture.h"
#include "postprocessing/PostProcessingChinaFixture.h"

namespace OMNA {
namespace {

using testing::LineBuilder;
using testing::wordCategories;
using testing::wordTexts;
using Texts = std::vector<std::wstring>;

// Tests reach the one shared processor through the inherited static pointer, so each must leave it
// as it was. The line is a plain member instead: gtest builds a new fixture object for every test,
// so words added by one test cannot reach the next.
class PostProcessingChinaPhoneTest : public testing::ChinaPostProcessorTest<> {
  protected:
    WordLine line;
};

TEST_F(PostProcessingChinaPhoneTest, AMarkerShortlyBeforeANumberMakesItBad) {
    struct Case {
        // A Span is a start and a length, so the marker ends at first + second and the gap runs
        // from there to numberStart. For mail {0, 4}, a number at 11 leaves a gap of 7 and is bad,
        // while one at 12 leaves 8 and is not. A gap of 0 is not bad for either kind.
        Span key;
        phone_regex_mode mode;
        unsigned numberStart;
        bool bad;
    };
    const Case cases[] = {
        // QQ ends at 2: up to 3 characters between is too close.
        {{0, 2}, PHONE_KEY_QQ, 2, false},
        {{0, 2}, PHONE_KEY_QQ, 3, true},
        {{0, 2}, PHONE_KEY_QQ, 5, true},
        {{0, 2}, PHONE_KEY_QQ, 6, false},
        // A mail marker ending at 4: up to 7 characters between.
        {{0, 4}, PHONE_KEY_MAIL, 4, false},
        {{0, 4}, PHONE_KEY_MAIL, 11, true},
        {{0, 4}, PHONE_KEY_MAIL, 12, false},
        // A marker after the number does not count.
        {{20, 2}, PHONE_KEY_QQ, 10, false},
    };
    for (const Case& c : cases) {
        Spans keys = {c.key};
        PhoneModes modes = {c.mode};
        Span number{c.numberStart, 11};
        EXPECT_EQ(china->checkBadKey(keys, modes, number), c.bad)
            << c.mode << " key end " << c.key.first + c.key.second << " number " << c.numberStart;
    }
}

TEST_F(PostProcessingChinaPhoneTest, OverlapRemovalErasesEverySpanSharingAPosition) {
    // spans[3] covers position 4 alone. {0, 5} covers 0 to 4 and {3, 4} covers 3 to 6, so both go
    // together with the span itself. {6, 3} overlaps the erased {3, 4} but not position 4, so it
    // stays. The modes run parallel to the spans and must lose the same indexes.
    Spans spans = {{0, 5}, {3, 4}, {9, 2}, {4, 1}, {6, 3}};
    PhoneModes modes = {PHONE_CN_MOBILE, PHONE_CN_LOCAL, PHONE_3_3_4, PHONE_CN_SERVICE,
                        PHONE_HK_CC};
    // The span is taken from the list itself.
    china->deleteOverlapRegex(spans, spans[3], modes);
    EXPECT_EQ(spans, (Spans{{9, 2}, {6, 3}}));
    EXPECT_EQ(modes, (PhoneModes{PHONE_3_3_4, PHONE_HK_CC}));
}

// The finder over the whole line: whether it placed a number, and the words it leaves.
TEST_F(PostProcessingChinaPhoneTest, PlacesTheNumberOfTheLineOnItsWords) {
    const struct {
        const char* name;
        Texts words;
        bool placed;
        Texts texts;
        std::vector<unsigned> categories;
        // The size of the run after the call, since the finder updates the count it is given.
        // Cutting a number out of the middle of one word turns 1 into 3. In the two-word case a
        // cut adds a word and the join with "8000" removes one, so 2 stays 2.
        unsigned count;
    } cases[] = {
        {"a short text holds no number", {L"138001"}, false, {L"138001"}, {128}, 1},
        {"a number inside a word splits it into three",
         {L"电话13800138000谢谢"},
         true,
         {L"电话", L"13800138000", L"谢谢"},
         {128, 4, 128},
         3},
        {"a number over several words becomes one word",
         {L"电话1380013", L"8000"},
         true,
         {L"电话", L"13800138000"},
         {128, 4},
         2},
        {"a placed number is rewritten by its kind",
         {L"电话[+86]138O0138000"},
         true,
         {L"电话", L"(+86)13800138000"},
         {128, 4},
         2},
        // The full number after "QQ:" is bad; the mobile number inside it would not be, but
        // the rejected top number still removes the lower candidates inside it.
        {"a rejected top number leaves no number",
         {L"QQ:+8613800138000"},
         false,
         {L"QQ:+8613800138000"},
         {128},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WordLine caseLine;
        LineBuilder builder(caseLine);
        std::wstring text;
        for (const std::wstring& word : c.words) {
            builder.add(word);
            // The words are joined without blanks, so that a position in the text is also the
            // position of a letter counted along the run. A separator would shift every later
            // match.
            text += word;
        }
        // The finder over the whole line as one run.
        unsigned count = static_cast<unsigned>(caseLine.getWords().size());
        EXPECT_EQ(china->extractPhoneNumberOnce(caseLine, text, 0, &count), c.placed);
        EXPECT_EQ(wordTexts(caseLine), c.texts);
        EXPECT_EQ(wordCategories(caseLine), c.categories);
        EXPECT_EQ(count, c.count);
    }
}

TEST_F(PostProcessingChinaPhoneTest, LocatingGivesTheWordsAndOffsetsOfTheSpan) {
    LineBuilder(line).add(L"ab").add(L"cd123").add(L"45ef");
    int first = -1, last = -1, startOffset = -1, endOffset = -1;
    // The run starts at word 1 and holds two words, so its text is "cd12345ef" and the span covers
    // positions 2 to 6. Position 2 is offset 2 of "cd123"; position 6 is offset 1 of "45ef". The
    // end offset therefore names the last letter of the number, not the one after it.
    EXPECT_TRUE(
        china->locatePhoneFromWords(line, 1, 2, 2, 5, &first, &last, &startOffset, &endOffset));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(startOffset, 2);
    EXPECT_EQ(endOffset, 1);
}

TEST_F(PostProcessingChinaPhoneTest, ASpanThatCannotBePlacedOnTheRunIsNotLocated) {
    LineBuilder(line).add(L"ab").add(L"cd123");
    int first = -1, last = -1, startOffset = -1, endOffset = -1;
    // The run "abcd123" has 7 characters, and a span from 3 of length 5 would need position 7. The
    // word indexes come back as 0 rather than the initial -1, so only the return value tells
    // failure from a match in word 0.
    EXPECT_FALSE(
        china->locatePhoneFromWords(line, 0, 2, 3, 5, &first, &last, &startOffset, &endOffset));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
    // Here the run itself is wrong: two words from word 1 would need a word 2 that the line does
    // not have. The call after it asks for a span of length 0.
    EXPECT_FALSE(
        china->locatePhoneFromWords(line, 1, 2, 0, 2, &first, &last, &startOffset, &endOffset));
    EXPECT_FALSE(
        china->locatePhoneFromWords(line, 0, 2, 0, 0, &first, &last, &startOffset, &endOffset));
}

TEST_F(PostProcessingChinaPhoneTest, ANumberRunningOnIntoACloseDigitIsNotLocated) {
    // The digit after the span stands at the spacing of the number's own letters.
    LineBuilder(line).add(L"13800138000").add(L"9", 0);
    int first, last, startOffset, endOffset;
    EXPECT_FALSE(
        china->locatePhoneFromWords(line, 0, 2, 0, 11, &first, &last, &startOffset, &endOffset));
    // The same letters with a gap of 30 before the "9" are accepted, so it is the spacing that
    // decides and not the mere presence of a following digit.
    WordLine apart;
    LineBuilder(apart).add(L"13800138000").add(L"9", 30);
    EXPECT_TRUE(
        china->locatePhoneFromWords(apart, 0, 2, 0, 11, &first, &last, &startOffset, &endOffset));
}

TEST_F(PostProcessingChinaPhoneTest, RepartitioningCutsAndJoinsTheWordsOfTheNumber) {
    LineBuilder(line).add(L"ab").add(L"cd123").add(L"45ef");
    unsigned count = 3;
    int first = 1, last = 2, startOffset = 2, endOffset = 1;
    // "cd123" is cut before its offset 2 and "45ef" after its offset 1, then "123" and "45" are
    // joined. Two cuts and one join turn 3 words into 4, and first moves from 1 to 2 because "cd"
    // now stands before the number.
    china->rePartitionWords(line, &count, &first, &last, &startOffset, &endOffset);
    EXPECT_EQ(wordTexts(line), (Texts{L"ab", L"cd", L"12345", L"ef"}));
    EXPECT_EQ(wordCategories(line), (std::vector<unsigned>{128, 128, 4, 128}));
    EXPECT_EQ(count, 4u);
    EXPECT_EQ(first, 2);

    WordLine single;
    LineBuilder(single).add(L"x123y");
    unsigned one = 1;
    // Both offsets lie in the same word and both are inclusive: 1 to 3 picks "123" out of "x123y",
    // leaving a piece on either side.
    int f = 0, l = 0, s = 1, e = 3;
    china->rePartitionWords(single, &one, &f, &l, &s, &e);
    EXPECT_EQ(wordTexts(single), (Texts{L"x", L"123", L"y"}));
    EXPECT_EQ(one, 3u);
}

TEST_F(PostProcessingChinaPhoneTest, EachRunOfConnectedWordsIsSearchedOnItsOwn) {
    // Placing the first number splits word 0, which moves the second run from index 1 to index 2.
    // The search must follow that shift to find the second number.
    LineBuilder(line).add(L"电话13800138000").add(L"传真13900139000", 100);
    EXPECT_EQ(china->Regexes4PhoneNumber(line), 0);
    EXPECT_EQ(wordTexts(line), (Texts{L"电话", L"13800138000", L"传真", L"13900139000"}));
    EXPECT_EQ(wordCategories(line), (std::vector<unsigned>{128, 4, 128, 4}));

    WordLine joined;
    LineBuilder(joined).add(L"电话1380013").add(L"8000", 2).add(L"谢谢", 100);
    EXPECT_EQ(china->Regexes4PhoneNumber(joined), 0);
    EXPECT_EQ(wordTexts(joined), (Texts{L"电话", L"13800138000", L"谢谢"}));

    WordLine empty;
    EXPECT_EQ(china->Regexes4PhoneNumber(empty), 0);
}

TEST_F(PostProcessingChinaPhoneTest, PhoneWordsHaveTheirLookAlikeLettersRewritten) {
    // The eight characters from 'L' to '!' all become 1, and 'O', 'o' and '@' become 0. A '['
    // still present at this step thus turns into a digit, unlike the "[+86]" that the finder
    // rewrites as "(+86)". The second word is not a phone word, so its letters stay.
    LineBuilder(line)
        .add(L"一十LlIi[\\]!SsOo@Zz")
        .category(TEXTRECO_CATEGORY_PHONE_NUMBER)
        .add(L"OlS");
    EXPECT_EQ(china->PhoneNumberPostProcessing(line), 1);
    EXPECT_EQ(wordTexts(line), (Texts{L"-+111111115500022", L"OlS"}));
    WordLine empty;
    EXPECT_EQ(china->PhoneNumberPostProcessing(empty), 0);
}

TEST_F(PostProcessingChinaPhoneTest, LatinAndDigitCharacters) {
    // The accepted letters form one unbroken range from 'A' to 'z', which takes in the marks
    // between 'Z' and 'a' such as '[' and '_'. The rejected characters '/', ':', '@' and '{' sit
    // just outside the ends of the ranges.
    for (wchar_t c : {L'0', L'9', L'A', L'Z', L'[', L'_', L'`', L'a', L'z'})
        EXPECT_TRUE(china->isLatinChar(c)) << static_cast<int>(c);
    for (wchar_t c : {L'/', L':', L'@', L'{', L' ', L'中'})
        EXPECT_FALSE(china->isLatinChar(c)) << static_cast<int>(c);
    EXPECT_TRUE(china->isDigitChar(L'5'));
    EXPECT_FALSE(china->isDigitChar(L'O'));
}

}  // namespace
}  // namespace OMNA
