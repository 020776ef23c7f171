// Repairs of Hangul misreadings inside Korean date-and-time words: the letters they write and
// the words and lines they leave alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TextRecoPostProcessing.h"
#include "model/ModelFixture.h"
#include "model/WordBundle.h"
#include "postprocessing/KoreanDatetimeRepair.h"

namespace OMNA {
namespace {

using testing::makeWord;

// Runs repairKoreanDatetimeWords over small bundles and reads back the letters it rewrote: their
// text, boxes, ranges, costs and values. Words are mostly added alone on a line, which makes each
// the first word, the one whose block id decides whether its line is repaired. Boxes count as
// equal when all four corners agree, which the splitting and joining tests rely on.
bool operator==(const Box& a, const Box& b) {
    const auto same = [](const Corner& p, const Corner& q) { return p.x == q.x && p.y == q.y; };
    return same(a.topLeft, b.topLeft) && same(a.topRight, b.topRight) &&
           same(a.bottomRight, b.bottomRight) && same(a.bottomLeft, b.bottomLeft);
}

class KoreanDatetimeRepairTest : public ::testing::Test {
  protected:
    Word* addWord(const std::wstring& text, unsigned category = TEXTRECO_CATEGORY_DATETIME,
                  uint16_t blockId = 0) {
        WordLine* line = new WordLine();
        Word* word = makeWord(text);
        word->setCategory(category);
        word->setBlockId(blockId);
        line->appendWord(word);
        bundle.add(line);
        return word;
    }

    WordBundle bundle;
};

TEST_F(KoreanDatetimeRepairTest, RepairsTheTextsOfDatetimeWords) {
    // 이 becomes two zeros, so 2이6년 grows from four letters to five. A 7 or ) followed by 가지 joins
    // with 가 into 까, so 57가지 shrinks from four letters to three. 7가지이 needs both repairs in one
    // word.
    const struct {
        std::wstring before, after;
    } cases[] = {
        {L"2이6년", L"2006년"},
        {L"이이", L"0000"},
        {L"57가지", L"5까지"},
        {L"5)가지", L"5까지"},
        {L"7가지이", L"까지00"},
        // 가지 at the start of a word, or not before 지, or after another letter stays.
        {L"가지", L"가지"},
        {L"7가", L"7가"},
        {L"77가나", L"77가나"},
        {L"5x가지", L"5x가지"},
    };
    for (const auto& c : cases) {
        // Drops the word of the case before, so a run sees one word only.
        bundle.clear();
        Word* word = addWord(c.before);
        repairKoreanDatetimeWords(bundle);
        EXPECT_EQ(word->getText(), c.after) << "from " << c.before.size() << " letters";
    }
}

TEST_F(KoreanDatetimeRepairTest, SplitsTheBoxOfTheReplacedLetterInHalves) {
    Word* word = addWord(L"2이6");
    // Values unlike the defaults show which fields the zeros inherit: the range is copied from the
    // old letter, the cost of 0.7 is not.
    word->getLetters()[1].range = Range{3, 17};
    word->getLetters()[1].cost = 0.7f;
    repairKoreanDatetimeWords(bundle);

    // The letter's box is columns 10 to 19: the halves meet at 10 + 10 / 2.
    const std::vector<Letter>& letters = word->getLetters();
    ASSERT_EQ(letters.size(), 4u);
    // Compared inside EXPECT_TRUE because gtest's templates would not find an operator declared in
    // this unnamed namespace.
    EXPECT_TRUE(letters[1].box == Box::fromEdges(10, 0, 15, 19));
    EXPECT_TRUE(letters[2].box == Box::fromEdges(15, 0, 19, 19));
    for (const Letter& zero : {letters[1], letters[2]}) {
        EXPECT_EQ(zero.range.start, 3);
        EXPECT_EQ(zero.range.end, 17);
        EXPECT_EQ(zero.cost, 0.0f);
        EXPECT_EQ(zero.value, 1u);
    }
}

TEST_F(KoreanDatetimeRepairTest, HalvesABoxSpanningTheWhole32BitRange) {
    Word* word = addWord(L"이");
    // The width is 2^32, too large for 32 bits. Half of it is 2^31, and INT32_MIN + 2^31 gives the
    // meeting column 0.
    word->getLetters()[0].box = Box::fromEdges(INT32_MIN, 0, INT32_MAX, 19);
    repairKoreanDatetimeWords(bundle);
    ASSERT_EQ(word->getLetters().size(), 2u);
    EXPECT_EQ(word->getLetters()[0].box.right(), 0);
    EXPECT_EQ(word->getLetters()[1].box.left(), 0);
}

TEST_F(KoreanDatetimeRepairTest, JoinsTheBoxesOfTheTwoMisreadLetters) {
    Word* word = addWord(L"7가지");
    // Set on 가, not on 7: the joined letter spans both boxes but takes its range from 가.
    word->getLetters()[1].range = Range{2, 18};
    repairKoreanDatetimeWords(bundle);

    const std::vector<Letter>& letters = word->getLetters();
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_TRUE(letters[0].box == Box::fromEdges(0, 0, 19, 19));
    EXPECT_EQ(letters[0].range.start, 2);
    EXPECT_EQ(letters[0].range.end, 18);
    EXPECT_EQ(letters[0].value, 1u);
    // 0xC9C0 is 지, which only serves as context and stays as it was.
    EXPECT_EQ(letters[1].code, 0xC9C0u);
}

TEST_F(KoreanDatetimeRepairTest, LeavesOtherWordsAndLinesAlone) {
    Word* general = addWord(L"2이6", TEXTRECO_CATEGORY_GENERAL);
    Word* highBlock = addWord(L"2이6", TEXTRECO_CATEGORY_DATETIME, 128);
    Word* lastLowBlock = addWord(L"2이6", TEXTRECO_CATEGORY_DATETIME, 127);
    // A line without words has no first word to take a block id from and must be passed over.
    bundle.add(new WordLine());
    repairKoreanDatetimeWords(bundle);
    EXPECT_EQ(general->getText(), L"2이6");
    EXPECT_EQ(highBlock->getText(), L"2이6");
    // Block id 127 is still repaired and 128 is not, which fixes the limit between them.
    EXPECT_EQ(lastLowBlock->getText(), L"2006");
}

TEST_F(KoreanDatetimeRepairTest, TheFirstWordsBlockIdDecidesForTheLine) {
    WordLine* line = new WordLine();
    Word* first = makeWord(L"x");
    // The date word would qualify by its category, but the 200 of the word before it shuts out the
    // whole line.
    first->setBlockId(200);
    Word* date = makeWord(L"2이6");
    date->setCategory(TEXTRECO_CATEGORY_DATETIME);
    line->appendWord(first);
    line->appendWord(date);
    bundle.add(line);
    repairKoreanDatetimeWords(bundle);
    EXPECT_EQ(date->getText(), L"2이6");
}

}  // namespace
}  // namespace OMNA
