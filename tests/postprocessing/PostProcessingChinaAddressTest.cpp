// The Chinese address merge: letter heights and properties, keyword levels, company names,
// the start and end of the address span, the merging of its words and the repair of the
// letters the recogniser confuses in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "model/WordBundle.h"
#include "postprocessing/PostProcessingChinaFixture.h"

namespace OMNA {
namespace {

using testing::LineBuilder;
using testing::wordCategories;
using testing::wordTexts;
using Texts = std::vector<std::wstring>;

// A word of the line: its text, the gap before it and its fstFlag.
struct WordRow {
    std::wstring text;
    // Small against the 20-pixel letters, so by default the address can run on from one word to
    // the next.
    int32_t gap = 2;
    // Flag 0 gives the word no keyword level.
    int flag = 0;
};

void fill(WordLine& line, const std::vector<WordRow>& rows) {
    LineBuilder builder(line);
    for (const WordRow& row : rows) {
        builder.add(row.text, row.gap);
        // The builder has just appended the word, so back() is the one this row describes; setting
        // the flag before add would mark the previous word.
        line.getWords().back()->setFstFlag(row.flag);
    }
}

int letterCount(const WordLine& line) {
    int n = 0;
    for (const Word* w : line.getWords())
        n += static_cast<int>(w->getLetters().size());
    return n;
}

std::vector<_LetterProperty> checkBuf(WordLine& line) {
    const int n = letterCount(line);
    // One entry more than there are letters. It stays zeroed, and its code 0 stops a keyword match
    // at the end of the line.
    std::vector<_LetterProperty> buf(static_cast<size_t>(n) + 1);
    buildCheckBuf(buf.data(), line, n);
    return buf;
}

// The keyword search over the line: its buffer and span.
struct KeywordInfo {
    std::vector<_LetterProperty> buf;
    // Index of the first keyword that counts for the address, or -1 when a company name has no
    // keyword after it.
    int first = 0;
    // One past the last letter of the last keyword: 16 when 号 is at 15.
    int last = 0;
    // Index just after a company suffix, 0 when there is none.
    int afterSuffix = 0;
};

// The buffer must be built first: the search reads its codes and flag levels and writes the text
// keywords into the same entries.
KeywordInfo keywordInfo(WordLine& line) {
    KeywordInfo info;
    info.buf = checkBuf(line);
    determineKeywordInfo(info.buf.data(), letterCount(line), &info.first, &info.last,
                         &info.afterSuffix);
    return info;
}

std::wstring repeat(const std::wstring& text, int times) {
    std::wstring result;
    for (int k = 0; k < times; ++k)
        result += text;
    return result;
}

class PostProcessingChinaAddressTest : public testing::ChinaPostProcessorTest<> {
  protected:
    // The line after the address merge.
    WordLine& merged(const std::vector<WordRow>& rows) {
        // The bundle keeps the lines of earlier calls in the same test, and they go through the
        // merge again. Tests therefore check one line before asking for the next.
        WordLine* line = new WordLine();
        fill(*line, rows);
        bundle.add(line);
        // The result is 1 for lines without an address as well, so it does not tell whether one
        // was found.
        EXPECT_EQ(china->merge_address_lines(bundle), 1);
        return *line;
    }

    WordBundle bundle;
};

// ---- Letter heights and properties ----

TEST(ChinaAddressLetters, QuadHeightRunsFromTheHigherTopToTheLowerBottom) {
    Box box;
    box.topLeft = {0, 5};
    box.topRight = {10, 3};
    box.bottomRight = {10, 20};
    box.bottomLeft = {0, 22};
    // Top 3 and bottom 22 are both inside the box, so the height is 22 - 3 + 1 = 20.
    EXPECT_EQ(getQuadHeight(box), 20u);
}

TEST(ChinaAddressLetters, CharHeightIsTheMedianCappedLetterHeight) {
    struct Case {
        std::vector<int32_t> heights;
        unsigned median;
    };
    // With an even count the upper middle value wins: 10, 30, 40, 50 gives 40. Heights above 1000
    // count as 1000, so 5000, 6000, 10 sorts as 10, 1000, 1000 and gives 1000.
    const Case cases[] = {
        {{20, 20, 30, 40, 20}, 20},
        {{10, 30, 40, 50}, 40},
        {{40}, 40},
        // A first letter of any height seeds the count at the cap.
        {{2000000000, 10, 30}, 30},
        {{5000, 6000, 10}, 1000},
    };
    for (const Case& c : cases) {
        WordLine line;
        Word* word = new Word();
        for (int32_t h : c.heights) {
            Letter letter;
            letter.code = L'x';
            // Edges are inclusive, so a height of 40 covers rows 0 to 39.
            letter.box = Box::fromEdges(0, 0, 9, h - 1);
            word->addCharacter(letter);
        }
        line.appendWord(word);
        EXPECT_EQ(GetCharHeight(line, static_cast<int>(c.heights.size())), c.median)
            << c.heights.size() << " letters, first " << c.heights[0];
    }
    WordLine empty;
    EXPECT_EQ(GetCharHeight(empty, 0), 0u);
}

TEST(ChinaAddressLetters, PropertiesHoldCodesPositionsAndGaps) {
    WordLine line;
    LineBuilder(line).add(L"北京").add(L"市", 7).add(L"区", -3);
    // Letter 1 of the first word starts 4 pixels after letter 0 ends.
    line.getWords()[0]->getLetters()[1].box = Box::fromEdges(13, 0, 22, 19);
    const std::vector<_LetterProperty> buf = checkBuf(line);
    ASSERT_EQ(buf.size(), 5u);
    const uint32_t codes[] = {L'北', L'京', L'市', L'区', 0};
    const int words[] = {0, 0, 1, 2, 0};
    const int letters[] = {0, 1, 0, 0, 0};
    // Inside a word the gap is the number of free columns: 13 - 9 - 1 = 3. Between words it is the
    // gap given to the builder, and an overlap stays negative.
    const int gaps[] = {0, 3, 7, -3, 0};
    for (size_t k = 0; k < buf.size(); ++k) {
        EXPECT_EQ(buf[k].code, codes[k]) << k;
        EXPECT_EQ(buf[k].wordIndex, words[k]) << k;
        EXPECT_EQ(buf[k].letterIndex, letters[k]) << k;
        EXPECT_EQ(buf[k].gap, gaps[k]) << k;
        // 市 and 区 are keywords, yet have no level here: buildCheckBuf marks flagged words only,
        // and determineKeywordInfo adds the keywords found in the text.
        EXPECT_EQ(buf[k].level, 0) << k;
        EXPECT_EQ(buf[k].length, 0) << k;
    }
}

TEST(ChinaAddressLetters, AGapBeyondSixteenBitsIsHeldAtTheLimit) {
    WordLine line;
    // Cut down to 16 bits, 100000 would turn into -31072, and a wide gap would look like an
    // overlap.
    LineBuilder(line).add(L"北").add(L"京", 100000).add(L"市", -100000);
    const std::vector<_LetterProperty> buf = checkBuf(line);
    EXPECT_EQ(buf[1].gap, INT16_MAX);
    EXPECT_EQ(buf[2].gap, INT16_MIN);
}

TEST(ChinaAddressLetters, FlaggedWordsAreKeywordsOfTheirFlagsLevel) {
    struct Case {
        int flag;
        int level;
    };
    // The single bits 1 to 16 give odd levels, while mixtures such as 3 and 31 give 11. Bits from
    // 32 up, on their own, give none.
    const Case cases[] = {{1, 1},   {2, 3},   {4, 5},  {8, 7},  {16, 11}, {3, 11},
                          {-1, 11}, {31, 11}, {32, 0}, {64, 0}, {0, 0}};
    for (const Case& c : cases) {
        WordLine line;
        fill(line, {{L"某某"}, {L"某某某", 2, c.flag}});
        const std::vector<_LetterProperty> buf = checkBuf(line);
        EXPECT_EQ(buf[2].level, c.level) << c.flag;
        // The flagged word starts at index 2. Its first letter carries the length of the whole
        // word and the next letter has none.
        EXPECT_EQ(buf[2].length, c.level == 0 ? 0 : 3) << c.flag;
        EXPECT_EQ(buf[3].length, 0) << c.flag;
    }
}

TEST(ChinaAddressLetters, AKeywordMatchesOnlyWithinTheLine) {
    WordLine line;
    LineBuilder(line).add(L"北京市");
    const std::vector<_LetterProperty> buf = checkBuf(line);
    EXPECT_TRUE(matchKeywordAt(&buf[0], L"北京"));
    EXPECT_TRUE(matchKeywordAt(&buf[1], L"京市"));
    // 市 matches, but the next entry is the zeroed one at the end, so 区 is not found.
    EXPECT_FALSE(matchKeywordAt(&buf[2], L"市区"));
    EXPECT_FALSE(matchKeywordAt(&buf[0], L"北市"));
}

// ---- Keyword levels and company names ----

TEST(ChinaAddressKeywords, KeywordsTakeTheLevelOfTheirGroup) {
    WordLine line;
    LineBuilder(line).add(L"中国北京市宝安县某镇建国路88号");
    const KeywordInfo info = keywordInfo(line);
    struct Expected {
        int position;
        int level;
        int length;
    };
    const Expected expected[] = {{0, 2, 2}, {4, 4, 1},   {7, 6, 1},
                                 {9, 8, 1}, {12, 10, 1}, {15, 12, 1}};
    int keywords = 0;
    for (const _LetterProperty& e : info.buf)
        keywords += e.length != 0 ? 1 : 0;
    // Exactly the six positions listed above are marked; 北京 in front of 市 adds none.
    EXPECT_EQ(keywords, 6);
    for (const Expected& e : expected) {
        EXPECT_EQ(info.buf[e.position].level, e.level) << e.position;
        EXPECT_EQ(info.buf[e.position].length, e.length) << e.position;
    }
    EXPECT_EQ(info.first, 0);
    EXPECT_EQ(info.last, 16);
}

TEST(ChinaAddressKeywords, AKeywordOfTwoGroupsOfTheSameLengthIsLevelTwelve) {
    WordLine line;
    LineBuilder(line).add(L"购物中心");
    const KeywordInfo info = keywordInfo(line);
    EXPECT_EQ(info.buf[0].level, 10);
    // 中心 belongs to two groups with the same length, so length cannot choose between them. 购物
    // before it keeps its own level 10.
    EXPECT_EQ(info.buf[2].level, 12);
    EXPECT_EQ(info.buf[2].length, 2);
}

TEST(ChinaAddressKeywords, ALongerKeywordDropsTheKeywordsInsideIt) {
    WordLine line;
    LineBuilder(line).add(L"3号楼");
    const KeywordInfo info = keywordInfo(line);
    EXPECT_EQ(info.buf[1].level, 12);
    EXPECT_EQ(info.buf[1].length, 2);
    EXPECT_EQ(info.buf[2].length, 0);
    EXPECT_EQ(info.buf[2].level, 0);
}

TEST(ChinaAddressKeywords, DroppingAOneLetterKeywordRaisesAFlagLevelToTheNextEvenOne) {
    WordLine line;
    // Flag 2 gives 朝阳区 level 3 over three letters. 区 at index 2 is a keyword inside it and is
    // dropped, which lifts the level from 3 to 4.
    fill(line, {{L"朝阳区", 2, 2}, {L"某某"}});
    const KeywordInfo info = keywordInfo(line);
    EXPECT_EQ(info.buf[0].level, 4);
    EXPECT_EQ(info.buf[0].length, 3);
    EXPECT_EQ(info.buf[2].length, 0);
}

TEST(ChinaAddressKeywords, ACompanyNameStartsTheAddressOverAfterIt) {
    WordLine line;
    // 有限公司 covers 5 to 8, so the search starts over at 9. The first keyword from there is 区 at 11,
    // and 号 at 17 puts the end at 18. 市 at 2 keeps its level but no longer belongs to the span.
    LineBuilder(line).add(L"北京市中心有限公司朝阳区建国路88号");
    const KeywordInfo info = keywordInfo(line);
    EXPECT_EQ(info.buf[5].level, 255);
    EXPECT_EQ(info.buf[5].length, 4);
    // The keyword 中心 right before the suffix, and 公司 inside 有限公司, are dropped.
    EXPECT_EQ(info.buf[3].length, 0);
    EXPECT_EQ(info.buf[7].length, 0);
    EXPECT_EQ(info.buf[2].level, 4);
    EXPECT_EQ(info.afterSuffix, 9);
    EXPECT_EQ(info.first, 11);
    EXPECT_EQ(info.last, 18);
}

TEST(ChinaAddressKeywords, ACompanySuffixBeforeAnEvenLevelKeywordIsNoCompanyName) {
    WordLine line;
    // 路 follows 公司 directly and has an even level, so 公司 is read as part of a road name and the
    // address still begins with the keyword 市 at 2.
    LineBuilder(line).add(L"北京市公司路88号");
    const KeywordInfo info = keywordInfo(line);
    EXPECT_EQ(info.buf[3].length, 0);
    EXPECT_EQ(info.afterSuffix, 0);
    EXPECT_EQ(info.first, 2);
}

TEST(ChinaAddressKeywords, ACompanyNameWithNoKeywordAfterItLeavesNoStart) {
    WordLine line;
    fill(line, {{L"北京市朝阳区"}, {L"科技有限公司", 2, 8}});
    const KeywordInfo info = keywordInfo(line);
    // -1 must be checked before first is used as an index into the buffer.
    EXPECT_EQ(info.first, -1);
}

// ---- The start of the address ----

TEST(ChinaAddressStart, AFarClusterStartsTheAddressOverWhenTheEarlierOneIsSmall) {
    WordLine line;
    // 市 is at 2 and the next keyword, 区, at 90. One keyword lies before the filler against three
    // after it, so the later group wins.
    LineBuilder(line).add(L"北京市").add(repeat(L"的", 85)).add(L"朝阳区建国路88号");
    KeywordInfo info = keywordInfo(line);
    ASSERT_EQ(info.first, 2);
    determineFirstChar(info.buf.data(), line, 0, 20, &info.first, &info.last);
    // The start falls back to the end of the earlier cluster.
    EXPECT_EQ(info.first, 3);
    EXPECT_EQ(info.last, 97);

    WordLine marked;
    LineBuilder(marked).add(L"北京市").add(repeat(L"的", 84) + L"-").add(L"朝阳区建国路88号");
    KeywordInfo markedInfo = keywordInfo(marked);
    determineFirstChar(markedInfo.buf.data(), marked, 0, 20, &markedInfo.first, &markedInfo.last);
    // The mark at 87 lies between the groups, so the start goes right after it instead of back to
    // 3.
    EXPECT_EQ(markedInfo.first, 88);
}

TEST(ChinaAddressStart, AFarClusterEndsTheAddressWhenTheEarlierOneHoldsMostKeywords) {
    // Four of the five keywords lie before the filler, so 大厦 at 97 is given up and the end falls
    // back to 12, just after 号. The start moves from 市 at 2 back to the beginning of the line.
    WordLine line;
    LineBuilder(line).add(L"北京市朝阳区建国路88号").add(repeat(L"的", 85)).add(L"大厦");
    KeywordInfo info = keywordInfo(line);
    determineFirstChar(info.buf.data(), line, 0, 20, &info.first, &info.last);
    EXPECT_EQ(info.first, 0);
    EXPECT_EQ(info.last, 12);
}

TEST(ChinaAddressStart, TheStartFollowsTheNearestMarkBeforeItAndSkipsLeadingMarks) {
    WordLine line;
    // Marks stand at 1 and 3; the nearer one decides, giving 4.
    LineBuilder(line).add(L"某●某-北京市朝阳区建国路88号");
    KeywordInfo info = keywordInfo(line);
    determineFirstChar(info.buf.data(), line, 0, 20, &info.first, &info.last);
    EXPECT_EQ(info.first, 4);

    WordLine labelled;
    // The label ends with ： at 2, and the marks at 3, 4 and 5 are skipped as well, giving 6.
    LineBuilder(labelled).add(L"地址：-.…北京市朝阳区建国路88号");
    KeywordInfo labelledInfo = keywordInfo(labelled);
    determineFirstChar(labelledInfo.buf.data(), labelled, 0, 20, &labelledInfo.first,
                       &labelledInfo.last);
    EXPECT_EQ(labelledInfo.first, 6);
}

// ---- Whole lines ----

TEST_F(PostProcessingChinaAddressTest, CityDistrictRoadAndNumberOverSeveralWordsBecomeOneWord) {
    WordLine& line = merged({{L"北京市朝阳区"}, {L"建国路88号"}, {L"电话"}});
    EXPECT_EQ(wordTexts(line), (Texts{L"北京市朝阳区建国路88号", L"电话"}));
    EXPECT_EQ(wordCategories(line), (std::vector<unsigned>{8, 128}));
}

TEST_F(PostProcessingChinaAddressTest, TheAddressStartsAfterItsLabelAndItsWordsAreCut) {
    // Three words go in and three come out, but with other borders: the first is cut after ： and
    // the last after 号, and the pieces between are joined.
    WordLine& line = merged({{L"地址：北京市"}, {L"朝阳区建国路"}, {L"88号电话1234"}});
    EXPECT_EQ(wordTexts(line), (Texts{L"地址：", L"北京市朝阳区建国路88号", L"电话1234"}));
    EXPECT_EQ(wordCategories(line), (std::vector<unsigned>{128, 8, 128}));
}

TEST_F(PostProcessingChinaAddressTest, WithoutALabelAWideGapStartsTheAddress) {
    // A gap of 50 is wider than the 20-pixel letters and stops the start on its way back. With a
    // gap of 2 the greeting is taken into the address.
    WordLine& wide = merged({{L"欢迎光临"}, {L"北京市朝阳区建国路88号", 50}});
    EXPECT_EQ(wordTexts(wide), (Texts{L"欢迎光临", L"北京市朝阳区建国路88号"}));
    EXPECT_EQ(wordCategories(wide), (std::vector<unsigned>{128, 8}));

    WordLine& narrow = merged({{L"欢迎光临"}, {L"北京市朝阳区建国路88号", 2}});
    EXPECT_EQ(wordTexts(narrow), (Texts{L"欢迎光临北京市朝阳区建国路88号"}));
}

TEST_F(PostProcessingChinaAddressTest, AFlaggedFirstKeywordSettlesTheStart) {
    // Flag 4 makes the whole word 朝阳区 a keyword, so the start stays on it despite the narrow gap.
    // Without the flag the same line takes in the greeting.
    WordLine& flagged = merged({{L"欢迎光临"}, {L"朝阳区", 2, 4}, {L"建国路88号"}});
    EXPECT_EQ(wordTexts(flagged), (Texts{L"欢迎光临", L"朝阳区建国路88号"}));
    EXPECT_EQ(wordCategories(flagged), (std::vector<unsigned>{128, 8}));

    WordLine& plain = merged({{L"欢迎光临"}, {L"朝阳区"}, {L"建国路88号"}});
    EXPECT_EQ(wordTexts(plain), (Texts{L"欢迎光临朝阳区建国路88号"}));
}

TEST_F(PostProcessingChinaAddressTest, LinesWithoutAnAddressLevelOrWithTwoKeywordsStayAlone) {
    // Three keywords are not enough when they end at 县, and neither are the two keywords 区 and 路;
    // the last text has none at all.
    for (const std::wstring& text :
         {std::wstring(L"广东省深圳市"), std::wstring(L"广东省深圳市宝安县"),
          std::wstring(L"朝阳区建国路"), std::wstring(L"今天天气很好")}) {
        WordLine& line = merged({{text}});
        EXPECT_EQ(wordTexts(line), (Texts{text}));
        EXPECT_EQ(wordCategories(line), (std::vector<unsigned>{128})) << text;
    }
}

TEST_F(PostProcessingChinaAddressTest, TheEndIsExtendedTrimmedAndCutAsTheRulesSay) {
    struct Case {
        std::vector<WordRow> words;
        Texts result;
    };
    // Letters are 20 high, so a gap of 10 is crossed and one of 30 is not. O counts as a digit in
    // a postcode, which makes 1OO020 six digits long. With Te in the line the end moves there, so
    // /旁边 stays in the address although / alone would have ended it.
    const Case cases[] = {
        // The extension runs over close letters and stops at a terminator, ',' '/' or a gap
        // wider than the letter height.
        {{{L"北京市朝阳区建国路88号旁边"}}, {L"北京市朝阳区建国路88号旁边"}},
        {{{L"北京市朝阳区建国路88号,旁边"}}, {L"北京市朝阳区建国路88号", L",旁边"}},
        {{{L"北京市朝阳区建国路88号/旁边"}}, {L"北京市朝阳区建国路88号", L"/旁边"}},
        {{{L"北京市朝阳区建国路88号邮编"}}, {L"北京市朝阳区建国路88号", L"邮编"}},
        {{{L"北京市朝阳区建国路88号"}, {L"旁边", 10}}, {L"北京市朝阳区建国路88号旁边"}},
        {{{L"北京市朝阳区建国路88号"}, {L"旁边", 30}}, {L"北京市朝阳区建国路88号", L"旁边"}},
        // A six-digit postcode is cut off again; five digits are not.
        {{{L"北京市朝阳区建国路88号100020"}}, {L"北京市朝阳区建国路88号", L"100020"}},
        {{{L"北京市朝阳区建国路88号1OO020"}}, {L"北京市朝阳区建国路88号", L"1OO020"}},
        {{{L"北京市朝阳区建国路88号10002"}}, {L"北京市朝阳区建国路88号10002"}},
        // The first "Te" after the start ends the address, even past the extension.
        {{{L"北京市朝阳区建国路88号/旁边Te"}}, {L"北京市朝阳区建国路88号/旁边", L"Te"}},
        // A trailing 'r' or ',' goes.
        {{{L"北京市朝阳区建国路88号r"}}, {L"北京市朝阳区建国路88号", L"r"}},
        // An unbalanced bracket cuts the address before it.
        {{{L"中国北京市朝阳区(建国路88号"}}, {L"中国北京市朝阳区", L"(建国路88号"}},
        {{{L"中国北京市朝阳区)建国路88号"}}, {L"中国北京市朝阳区", L")建国路88号"}},
        {{{L"北京市朝阳区建国路(东)88号"}}, {L"北京市朝阳区建国路(东)88号"}},
    };
    for (const Case& c : cases) {
        WordLine& line = merged(c.words);
        EXPECT_EQ(wordTexts(line), c.result) << c.words[0].text;
        EXPECT_EQ(line.getWords()[0]->getCategory(), TEXTRECO_CATEGORY_ADDRESS) << c.words[0].text;
    }
}

TEST_F(PostProcessingChinaAddressTest, ACompanyNameBeforeTheAddressStaysOutOfIt) {
    // The cut falls inside a single word, after the nine letters that end with the company suffix.
    WordLine& line = merged({{L"北京市科技有限公司朝阳区建国路88号"}});
    EXPECT_EQ(wordTexts(line), (Texts{L"北京市科技有限公司", L"朝阳区建国路88号"}));
    EXPECT_EQ(wordCategories(line), (std::vector<unsigned>{128, 8}));
}

TEST_F(PostProcessingChinaAddressTest, ACompanyNameWithNoKeywordAfterItGivesNoAddress) {
    // 市 and 区 come before the company name and do not count, so there is no start and both words
    // keep category 128.
    WordLine& line = merged({{L"北京市朝阳区"}, {L"科技有限公司", 2, 8}});
    EXPECT_EQ(wordTexts(line), (Texts{L"北京市朝阳区", L"科技有限公司"}));
    EXPECT_EQ(wordCategories(line), (std::vector<unsigned>{128, 128}));
}

TEST_F(PostProcessingChinaAddressTest, TheMergedAddressHasItsLettersRepaired) {
    // The repair works on the joined word, where the O stands between digits and before 室.
    WordLine& line = merged({{L"北京市朝阳区"}, {L"建国路3O5室"}});
    EXPECT_EQ(wordTexts(line), (Texts{L"北京市朝阳区建国路305室"}));
}

TEST_F(PostProcessingChinaAddressTest, LinesBeyondTheEightBitIndicesAreLeftAlone) {
    // With the two address words this makes 255 and 256 words. 255 still fits, and joining two of
    // them leaves 254.
    for (const int fillers : {253, 254}) {
        std::vector<WordRow> rows = {{L"北京市朝阳区"}, {L"建国路88号"}};
        for (int k = 0; k < fillers; ++k)
            rows.push_back({L"电话"});
        WordLine& line = merged(rows);
        const bool fits = rows.size() <= 255;
        EXPECT_EQ(line.getWords().size(), fits ? rows.size() - 1 : rows.size()) << rows.size();
        EXPECT_EQ(line.getWords()[0]->getCategory(), fits ? 8u : 128u) << rows.size();
    }
    // The address has 12 letters, so the lines have 255 and 256. The text stays one word either
    // way, and only the category shows whether it was merged.
    for (const int fillers : {243, 244}) {
        const std::wstring text = L"北京市朝阳区建国路88号" + repeat(L"的", fillers);
        WordLine& line = merged({{text}});
        EXPECT_EQ(wordTexts(line), (Texts{text}));
        EXPECT_EQ(line.getWords()[0]->getCategory(), text.size() <= 255 ? 8u : 128u) << text.size();
    }
}

TEST_F(PostProcessingChinaAddressTest, LinesWithoutLettersAreSkipped) {
    // Both words are empty, so there is no letter to measure or to search for keywords.
    WordLine& line = merged({{L""}, {L""}});
    EXPECT_EQ(line.getWords().size(), 2u);
}

// ---- Letter repair ----

TEST(ChinaAddressLetterRepair, RepairsConfusedLettersByTheirContext) {
    // The neighbours decide. A hyphen becomes 一 after 区 but stays after the digit 3 or at the
    // start of the word. In 路2lO the l becomes 1 beside the 2, and only then does the O stand
    // beside a digit; in 路lO there is no digit to begin with, so both letters stay.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"曰舂●.艹遒窒", L"日春-·一道室"},
        {L"夭津高务大厘", L"天津商务大厦"},
        // Before a unit marker.
        {L"3O5室", L"305室"},
        {L"路=号", L"路二号"},
        {L"路S号", L"路5号"},
        {L"路/Il\\L楼", L"路11111楼"},
        {L"区O层O室", L"区0层0室"},
        {L"区-号", L"区一号"},
        {L"区3-5号", L"区3-5号"},
        {L"-号", L"-号"},
        {L"号O", L"号O"},
        // After the last Chinese letter, next to a digit.
        {L"路1O2", L"路102"},
        {L"路2lO", L"路210"},
        {L"路lO", L"路lO"},
        {L"路O", L"路O"},
        {L"Ol2", L"O12"},
        {L"O1", L"O1"},
    };
    for (const auto& [before, after] : cases) {
        WordLine line;
        LineBuilder(line).add(before);
        Word& word = *line.getWords()[0];
        ConfusingLetterCorrection(word);
        EXPECT_EQ(word.getText(), after) << before;
        // The category is set even when no letter changes, as for 路lO.
        EXPECT_EQ(word.getCategory(), TEXTRECO_CATEGORY_ADDRESS) << before;
    }
}

}  // namespace
}  // namespace OMNA
