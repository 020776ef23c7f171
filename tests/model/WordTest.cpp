// Word: category rule, costs, opaque block, and the split and merge reshaping.
#include <gtest/gtest.h>

#include <cmath>

#include "model/ModelFixture.h"
#include "model/Word.h"
#include "model/WordLine.h"

namespace OMNA {
namespace {

using testing::fillLine;
using testing::makeLetter;
using testing::makeWord;
using testing::texts;

// Checks how a word stores its category, costs, flags and opaque block, and how split and merge
// reshape its letters and boxes. Letter boxes are relative to the word's top-left corner while
// word boxes are in page coordinates, so both operations have to move letters whenever that corner
// moves. Split needs the word to be in a line, because the new pieces are inserted there, and
// merge takes the absorbed word out of its line. The kept word stays the same object in both
// cases. Boxes are compared corner by corner, since sloped words are not described by their four
// edges alone.
bool sameBox(const Box& a, const Box& b) {
    return a.topLeft.x == b.topLeft.x && a.topLeft.y == b.topLeft.y &&
           a.topRight.x == b.topRight.x && a.topRight.y == b.topRight.y &&
           a.bottomRight.x == b.bottomRight.x && a.bottomRight.y == b.bottomRight.y &&
           a.bottomLeft.x == b.bottomLeft.x && a.bottomLeft.y == b.bottomLeft.y;
}

// The values are separate codes and not flags to combine: 3 is refused although 1 and 2 are
// accepted, and so are the single bits 32 and 512. Whatever is refused is stored as 128, the
// default.
TEST(WordCategory, OnlyCategoryCodesAreStored) {
    const struct {
        unsigned in, stored;
    } cases[] = {{1, 1},   {2, 2},   {4, 4},    {8, 8},     {16, 16},   {256, 256},
                 {0, 128}, {3, 128}, {32, 128}, {128, 128}, {512, 128}, {0xFFFFFFFFu, 128}};
    for (const auto& c : cases) {
        Word w;
        w.setCategory(c.in);
        EXPECT_EQ(w.getCategory(), c.stored) << c.in;
    }
}

TEST(WordCost, MeanOfLetterCostsAndNaNWithoutLetters) {
    Word w;
    EXPECT_TRUE(std::isnan(w.getCost()));
    w.addCharacter(makeLetter(L'a', 0, 0.2f));
    w.addCharacter(makeLetter(L'b', 10, 0.4f));
    // (0.2 + 0.4) / 2 letters. The comparison allows for float rounding, which an exact one would
    // trip over.
    EXPECT_FLOAT_EQ(w.getCost(), 0.3f);
}

TEST(WordDefaults, MatchTheRecordDefaults) {
    Word w;
    EXPECT_EQ(w.getRecoMode(), 2);
    EXPECT_EQ(w.getCategory(), 128u);
    EXPECT_EQ(w.getLine(), nullptr);
    // A word without a line reports 0, but 0 is also a real line id once the counter has wrapped,
    // so getLine() is the sure way to tell.
    EXPECT_EQ(w.getLineID(), 0);
    EXPECT_EQ(w.getUselessData(), nullptr);
}

TEST(WordUserFlag, IsReturnedSignExtended) {
    Word w;
    w.setUserDefinedFlag(static_cast<signed char>(-3));
    // The flag is held as a signed char; read back as unsigned it would be 253.
    EXPECT_EQ(w.getUserDefinedFlag(), -3);
}

TEST(WordAddrText, FallsBackToTheText) {
    std::unique_ptr<Word> w(makeWord(L"abc"));
    EXPECT_EQ(w->getAddrText(), L"abc");
    w->setAddrText(L"xy");
    EXPECT_EQ(w->getAddrText(), L"xy");
}

TEST(WordUselessData, CopiesAreDeepAndIndependent) {
    const uint8_t block[52] = {1, 2, 3};
    Word w;
    w.holdUselessData(block, sizeof block);
    Word copy(w);
    ASSERT_NE(copy.getUselessData(), nullptr);
    EXPECT_NE(copy.getUselessData(), w.getUselessData());
    EXPECT_EQ(copy.getUselessDataSize(), 52u);
    EXPECT_EQ(copy.getUselessData()[2], 3);
    const uint8_t other[4] = {9};
    // Replacing the block in the original must not touch the copy, which still has its own 52
    // bytes starting with 1.
    w.holdUselessData(other, sizeof other);
    EXPECT_EQ(copy.getUselessData()[0], 1);
    EXPECT_EQ(w.getUselessDataSize(), 4u);
}

TEST(WordLetters, InsertAndEraseKeepOrder) {
    std::unique_ptr<Word> w(makeWord(L"ac"));
    w->insertCharacter(1, makeLetter(L'b'));
    // An index equal to the letter count is allowed and appends.
    w->insertCharacter(3, makeLetter(L'd'));
    EXPECT_EQ(w->getText(), L"abcd");
    w->eraseCharacter(0);
    EXPECT_EQ(w->getText(), L"bcd");
    w->clear();
    EXPECT_EQ(w->getText(), L"");
}

// The sloped example: top edge (0,10)-(100,20), letter 2 ends at x 40, letter 3 starts at 60.
struct SlopedWord : ::testing::Test {
    WordLine line;
    // The line holds this word after SetUp, so the fixture has no delete for it.
    Word* word = nullptr;

    void SetUp() override {
        word = new Word();
        const int32_t lefts[] = {0, 20, 30, 60, 80};
        const int32_t rights[] = {15, 28, 40, 75, 95};
        for (int i = 0; i < 5; ++i) {
            Letter letter = makeLetter(static_cast<wchar_t>(L'A' + i));
            // These boxes are in the word's own coordinates: top 2 here is y 12 on the page, as
            // the word's corner is at y 10.
            letter.box = Box::fromEdges(lefts[i], 2, rights[i], 22);
            word->addCharacter(letter);
        }
        const Box box{{0, 10}, {100, 20}, {100, 40}, {0, 30}};
        // Both boxes get the same corners, so one expected box serves for the two of them after a
        // split.
        word->setNonAlignedRect(box);
        word->setAlignedRect(box);
        // The values from here on differ from the defaults, so a test can tell a field that was
        // kept or copied from one that was reset.
        word->setCategory(16);
        word->setFstFlag(7);
        word->setUserDefinedFlag(1);
        word->setRecoMode(6);
        word->setParagraphId(11);
        word->setBlockId(12);
        word->getDateTimeStrings().push_back("x");
        const uint8_t block[52] = {42};
        word->holdUselessData(block, sizeof block);
        // This must happen before a test calls split, which does not cut a word that has no line.
        line.appendWord(word);
    }
};

// Cut index 2 means behind letter 2. The edge drops 10 over a width of 100, so the left part ends
// 40 * 10 / 100 = 4 lower, at y 14 and 34. The piece starts at x 60 and is 6 lower, at y 16 and
// 36. The gap from 40 to 60 belongs to neither part.
TEST_F(SlopedWord, SplitCutsBothBoxesAlongTheTopEdge) {
    const std::vector<Word*> parts = word->split(2);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], word);
    EXPECT_EQ(texts(line), (std::vector<std::wstring>{L"ABC", L"DE"}));
    // Letter 2 in page coordinates: right edge 40, bottom 22 + 10; letter 3 left edge 60.
    const Box left{{0, 10}, {40, 14}, {40, 34}, {0, 30}};
    const Box right{{60, 16}, {100, 20}, {100, 40}, {60, 36}};
    for (const Box* b : {&parts[0]->getNonAlignedRect(), &parts[0]->getAlignedRect()}) {
        EXPECT_TRUE(sameBox(*b, left));
    }
    for (const Box* b : {&parts[1]->getNonAlignedRect(), &parts[1]->getAlignedRect()}) {
        EXPECT_TRUE(sameBox(*b, right));
    }
}

// Both parts lose category and flags and share the paragraph and block ids. The recognition mode
// and the date strings stay with the left part, while the piece starts with the default mode 2 and
// an empty list. The opaque block is copied, so each part has its own.
TEST_F(SlopedWord, SplitResetsFlagsAndCopiesGroupsToThePiece) {
    const std::vector<Word*> parts = word->split(2);
    ASSERT_EQ(parts.size(), 2u);
    for (const Word* w : parts) {
        EXPECT_EQ(w->getCategory(), 128u);
        EXPECT_EQ(w->getFstFlag(), 0);
        EXPECT_EQ(w->getUserDefinedFlag(), 0);
        EXPECT_EQ(w->getParagraphId(), 11);
        EXPECT_EQ(w->getBlockId(), 12);
        ASSERT_NE(w->getUselessData(), nullptr);
        EXPECT_EQ(w->getUselessData()[0], 42);
        EXPECT_EQ(w->getLine(), &line);
    }
    EXPECT_EQ(parts[0]->getRecoMode(), 6);
    EXPECT_EQ(parts[1]->getRecoMode(), 2);
    EXPECT_EQ(parts[0]->getDateTimeStrings().size(), 1u);
    EXPECT_TRUE(parts[1]->getDateTimeStrings().empty());
    EXPECT_NE(parts[0]->getUselessData(), parts[1]->getUselessData());
}

TEST_F(SlopedWord, SplitMovesThePieceLettersToItsOwnOrigin) {
    const std::vector<Word*> parts = word->split(2);
    ASSERT_EQ(parts.size(), 2u);
    const auto& letters = parts[1]->getLetters();
    ASSERT_EQ(letters.size(), 2u);
    // The piece begins at x 60, so 60 is taken off the x values: 60 to 75 becomes 0 to 15, and 80
    // becomes 20. The y values stay as they were.
    EXPECT_EQ(letters[0].box.left(), 0);
    EXPECT_EQ(letters[0].box.right(), 15);
    EXPECT_EQ(letters[1].box.left(), 20);
    EXPECT_EQ(letters[0].box.top(), 2);
}

TEST_F(SlopedWord, SplitGivesTheAddressTextToBothPieces) {
    const std::vector<Word*> parts = word->split(1);
    ASSERT_EQ(parts.size(), 2u);
    // No address text was set on the word, so each part reports the text of its own letters.
    EXPECT_EQ(parts[0]->getAddrText(), L"AB");
    EXPECT_EQ(parts[1]->getAddrText(), L"CDE");
}

// A cut index names the letter in front of the cut. Negative indexes, the last letter and anything
// beyond it cut nothing: {-1, 3} equals {3}, and {5} leaves "abcdef" whole. The lists here are in
// ascending order.
TEST(WordSplit, CutListsGiveTheExpectedPieces) {
    const struct {
        std::vector<int> cuts;
        std::vector<std::wstring> pieces;
    } cases[] = {
        {{}, {L"abcdef"}},
        {{5}, {L"abcdef"}},
        {{9}, {L"abcdef"}},
        {{0}, {L"a", L"bcdef"}},
        {{-1, 3}, {L"abcd", L"ef"}},
        {{-2, -1}, {L"abcdef"}},
        {{1, 3}, {L"ab", L"cd", L"ef"}},
        {{0, 1, 2, 3, 4}, {L"a", L"b", L"c", L"d", L"e", L"f"}},
        {{2, 5}, {L"abc", L"def"}},
    };
    for (const auto& c : cases) {
        WordLine line;
        fillLine(line, {L"abcdef"});
        const std::vector<Word*> parts = line.getWords()[0]->split(c.cuts);
        EXPECT_EQ(texts(line), c.pieces);
        // The sizes have to agree before the loop indexes both lists; the pieces come back in line
        // order, beginning with the original word.
        ASSERT_EQ(parts.size(), c.pieces.size());
        for (size_t i = 0; i < parts.size(); ++i)
            EXPECT_EQ(parts[i], line.getWords()[i]);
    }
}

// Without a line there is nowhere to put a piece, so the word comes back whole as the single
// entry. It also stays with its unique_ptr.
TEST(WordSplit, WordOutsideALineIsNotCut) {
    std::unique_ptr<Word> w(makeWord(L"abcdef"));
    const std::vector<Word*> parts = w->split(2);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0], w.get());
    EXPECT_EQ(w->getText(), L"abcdef");
}

// Both top corners have x 10, so the edge has no run to divide by. The cut then uses an offset of
// 0: the new right corners take y 5 and 30 from the left corners.
TEST(WordSplit, VerticalTopEdgeCutsLevel) {
    WordLine line;
    Word* w = makeWord(L"abcd", Box{{10, 5}, {10, 25}, {50, 40}, {0, 30}});
    line.appendWord(w);
    const std::vector<Word*> parts = w->split(1);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->getNonAlignedRect().topRight.y, 5);
    EXPECT_EQ(parts[0]->getNonAlignedRect().bottomRight.y, 30);
    EXPECT_EQ(parts[1]->getNonAlignedRect().topLeft.y, 5);
}

// Host boxes may hold any coordinates: a steep top edge gives cut offsets beyond the int
// range, which are held at the limits, and sums near the limits wrap like the host's own.
TEST(WordSplit, ExtremeCoordinatesSaturateTheOffsetsAndWrapTheSums) {
    constexpr int32_t kMax = INT32_MAX, kMin = INT32_MIN;
    const struct {
        const char* name;
        Box box;
        // The names refer to the sides of the cut: letterLeft is the right edge of the first
        // letter, and letterRight is the left edge of the second.
        int32_t letterLeft, letterRight;  // in the word's coordinates
        // Expected values are a corner plus the held offset. For "steep down", 65533 * 65534 is
        // about 4.29e9 and is held at kMax, so the top is -32767 + kMax and the bottom 0 + kMax.
        // For "wrapping x", kMax - 5 + 20 is 15 past the limit, which is kMin + 14. The sums as
        // written here stay inside the int range themselves.
        int32_t leftTopRightY, leftBottomRightY, pieceTopLeftY, pieceLeftX;
    } cases[] = {
        // Rise 65534 over a run of 1: the offsets are about 4.29e9 and -4.29e9.
        {"steep down", Box{{0, -32767}, {1, 32767}, {1, 32767}, {0, 0}}, 65533, 65534,
         -32767 + kMax, kMax, -32767 + kMax, 65534},
        {"steep up", Box{{0, 32767}, {1, -32767}, {1, 0}, {0, 40}}, 65533, 65534, 32767 + kMin,
         40 + kMin, 32767 + kMin, 65534},
        // A word at the right edge of the int range: its letters' page x wraps.
        {"wrapping x", Box{{kMax - 5, 0}, {kMax, 0}, {kMax, 19}, {kMax - 5, 19}}, 10, 20, 0, 19, 0,
         kMin + 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WordLine line;
        Word* w = makeWord(L"ab", c.box);
        // The letters must be placed before the split, which takes the cut positions from their
        // boxes.
        w->getLetters()[0].box = Box::fromEdges(0, 0, c.letterLeft, 19);
        w->getLetters()[1].box = Box::fromEdges(c.letterRight, 0, c.letterRight + 9, 19);
        line.appendWord(w);
        const std::vector<Word*> parts = w->split(0);
        ASSERT_EQ(parts.size(), 2u);
        const Box& left = parts[0]->getNonAlignedRect();
        const Box& piece = parts[1]->getNonAlignedRect();
        EXPECT_EQ(left.topRight.y, c.leftTopRightY);
        EXPECT_EQ(left.bottomRight.y, c.leftBottomRightY);
        EXPECT_EQ(piece.topLeft.y, c.pieceTopLeftY);
        EXPECT_EQ(piece.topLeft.x, c.pieceLeftX);
        EXPECT_TRUE(sameBox(parts[1]->getAlignedRect(), piece));
    }
}

TEST(WordSplit, PieceLettersStartingAtTheLowestIntMoveWithoutOverflow) {
    WordLine line;
    Word* w = makeWord(L"ab");
    // The piece's origin is the left edge of this letter, and the negative of INT32_MIN does not
    // fit in an int32_t.
    w->getLetters()[1].box = Box::fromEdges(INT32_MIN, 0, INT32_MIN + 9, 19);
    line.appendWord(w);
    const std::vector<Word*> parts = w->split(0);
    ASSERT_EQ(parts.size(), 2u);
    // Moved by 2^31, which wraps to the same value: the box lands at 0.
    EXPECT_TRUE(sameBox(parts[1]->getLetters()[0].box, Box::fromEdges(0, 0, 9, 19)));
}

TEST(WordMerge, BoxesAtTheIntLimitsMoveTheLettersWithWrappingOffsets) {
    WordLine line;
    line.appendWord(makeWord(L"a", Box::fromEdges(INT32_MIN, INT32_MIN, -1, -1)));
    line.appendWord(
        makeWord(L"b", Box::fromEdges(INT32_MAX - 9, INT32_MAX - 19, INT32_MAX, INT32_MAX)));
    Word* merged = line.getWords()[0]->merge(line.getWords()[1], L"");
    ASSERT_EQ(merged->getLetters().size(), 2u);
    // The united box is 2^32 - 1 wide, more than an int32_t can hold, though its corners still
    // fit.
    EXPECT_TRUE(sameBox(merged->getNonAlignedRect(),
                        Box::fromEdges(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX)));
    // The right word's offsets, 2^32 - 10 and 2^32 - 20, wrap to -10 and -20.
    EXPECT_TRUE(sameBox(merged->getLetters()[0].box, Box::fromEdges(0, 0, 9, 19)));
    EXPECT_TRUE(sameBox(merged->getLetters()[1].box, Box::fromEdges(-10, -20, -1, -1)));
}

TEST(WordMerge, JoinsTwoWordsWithASeparatorLetter) {
    WordLine line;
    fillLine(line, {L"12", L"34"});
    Word* left = line.getWords()[0];
    left->setCategory(4);
    Word* merged = left->merge(line.getWords()[1], L" ");
    EXPECT_EQ(merged, left);
    ASSERT_EQ(line.getWords().size(), 1u);
    EXPECT_EQ(merged->getText(), L"12 34");
    // The merged word is no longer what its category 4 described, so the category goes back to the
    // default.
    EXPECT_EQ(merged->getCategory(), 128u);
    const auto& letters = merged->getLetters();
    // The inserted blank is marked with value 1, which sets it apart from the recognized letters
    // with value 0.
    EXPECT_EQ(letters[2].value, 1u);
    EXPECT_EQ(letters[0].value, 0u);
    // The right word's letters move by the distance between the two boxes.
    EXPECT_EQ(letters[3].box.left(), 100);
    EXPECT_EQ(letters[4].box.left(), 110);
    EXPECT_TRUE(sameBox(merged->getAlignedRect(), Box::fromEdges(0, 0, 190, 19)));
    EXPECT_TRUE(sameBox(merged->getNonAlignedRect(), Box::fromEdges(0, 0, 190, 19)));
}

// Position in the line decides which word survives, not the object the call is made on. The caller
// must go on with the returned pointer, since the word it called may be the absorbed one.
TEST(WordMerge, CalledOnTheRightWordKeepsTheLeftOne) {
    WordLine line;
    fillLine(line, {L"ab", L"cd"});
    Word* left = line.getWords()[0];
    Word* merged = line.getWords()[1]->merge(left, L"");
    EXPECT_EQ(merged, left);
    EXPECT_EQ(texts(line), (std::vector<std::wstring>{L"abcd"}));
}

TEST(WordMerge, SeparatorLettersTakeRangesAndCostFromTheirNeighbours) {
    WordLine line;
    fillLine(line, {L"ab", L"cd"});
    Word* left = line.getWords()[0];
    Word* right = line.getWords()[1];
    left->getLetters().back().range = Range{0, 10};
    // The last letter of the right word is set, not its first, because that is the one the
    // separator's range is averaged with.
    right->getLetters().back().range = Range{5, 21};
    right->getLetters()[0].cost = 0.5f;
    right->getLetters()[1].cost = 0.25f;
    Word* merged = left->merge(right, L", ");
    EXPECT_EQ(merged->getText(), L"ab, cd");
    const auto& letters = merged->getLetters();
    // The comma averages 'b' and 'd'; the blank averages the comma and 'd'.
    EXPECT_EQ(letters[2].range.start, 2);
    // Comma: (0 + 5) / 2 = 2 and (10 + 21) / 2 = 15. Blank: (2 + 5) / 2 = 3 and (15 + 21) / 2 =
    // 18. Halves are cut off.
    EXPECT_EQ(letters[2].range.end, 15);
    EXPECT_EQ(letters[3].range.start, 3);
    EXPECT_EQ(letters[3].range.end, 18);
    // This is the mean cost of the right word, (0.5 + 0.25) / 2.
    EXPECT_FLOAT_EQ(letters[2].cost, 0.375f);
    EXPECT_EQ(letters[3].value, 1u);
    // Separators have no place in the image and keep an empty box.
    EXPECT_EQ(letters[3].box.right(), 0);
}

TEST(WordMerge, AddressTextsJoinWithTheSeparator) {
    WordLine line;
    fillLine(line, {L"ab", L"cd"});
    line.getWords()[1]->setAddrText(L"CD");
    Word* merged = line.getWords()[0]->merge(line.getWords()[1], L"-");
    // "ab" has no address text of its own, so its plain text is used on that side.
    EXPECT_EQ(merged->getAddrText(), L"ab-CD");
}

TEST(WordMerge, WordWithoutLettersNeverReadsAMissingLetter) {
    WordLine line;
    fillLine(line, {L"ab", L""});
    line.getWords()[0]->getLetters().back().range = Range{4, 8};
    Word* merged = line.getWords()[0]->merge(line.getWords()[1], L" ");
    EXPECT_EQ(merged->getText(), L"ab ");
    // With no letter on the right to average with, the blank takes the range of "b" unchanged.
    EXPECT_EQ(merged->getLetters()[2].range.start, 4);
    EXPECT_EQ(merged->getLetters()[2].range.end, 8);

    WordLine empties;
    fillLine(empties, {L"", L""});
    Word* both = empties.getWords()[0]->merge(empties.getWords()[1], L"+");
    EXPECT_EQ(both->getText(), L"+");
    // Neither side has a letter, so the range stays 0 to 0.
    EXPECT_EQ(both->getLetters()[0].range.start, 0);
    EXPECT_EQ(both->getLetters()[0].range.end, 0);
}

TEST(WordMerge, WordOfAnotherLineIsTakenOutOfThatLine) {
    WordLine upper, lower;
    fillLine(upper, {L"ab"});
    lower.appendWord(makeWord(L"cd", Box::fromEdges(0, 50, 90, 69)));
    lower.appendWord(makeWord(L"ef", Box::fromEdges(100, 50, 190, 69)));
    Word* merged = upper.getWords()[0]->merge(lower.getWords()[0], L" ");
    // Different lines: the upper word (smaller top) comes first.
    EXPECT_EQ(merged, upper.getWords()[0]);
    EXPECT_EQ(merged->getText(), L"ab cd");
    EXPECT_EQ(texts(lower), (std::vector<std::wstring>{L"ef"}));
}

// Fixture words start 100 apart with letters 10 apart, so "c" moves from 0 to 100. The left word's
// corner does not move, and neither do its letters.
TEST(WordMerge, LettersOfASharedTopMergeKeepTheLeftWordsFrame) {
    WordLine line;
    fillLine(line, {L"ab", L"cd"});
    Word* merged = line.getWords()[0]->merge(line.getWords()[1], L"");
    const auto& letters = merged->getLetters();
    const int32_t lefts[] = {0, 10, 100, 110};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(sameBox(letters[k].box, Box::fromEdges(lefts[k], 0, lefts[k] + 9, 19)));
    }
}

// The united corner is (0, 0). The kept word began at x 100, so its letters move right by 100; the
// absorbed word began at (0, 50), so its letters move down by 50. The separator at index 2 keeps
// its empty box and must not move along.
TEST(WordMerge, CrossLineMergePutsEveryLetterIntoTheUnitedBox) {
    // The absorbed lower word starts further left, so the box grows left and down.
    WordLine upper, lower;
    upper.appendWord(makeWord(L"ab", Box::fromEdges(100, 0, 190, 19)));
    lower.appendWord(makeWord(L"cd", Box::fromEdges(0, 50, 90, 69)));
    Word* merged = upper.getWords()[0]->merge(lower.getWords()[0], L" ");
    EXPECT_EQ(merged, upper.getWords()[0]);
    EXPECT_TRUE(sameBox(merged->getAlignedRect(), Box::fromEdges(0, 0, 190, 69)));
    const auto& letters = merged->getLetters();
    ASSERT_EQ(merged->getText(), L"ab cd");
    const struct {
        size_t index;
        Box box;
    } expected[] = {{0, Box::fromEdges(100, 0, 109, 19)},
                    {1, Box::fromEdges(110, 0, 119, 19)},
                    {2, Box{}},
                    {3, Box::fromEdges(0, 50, 9, 69)},
                    {4, Box::fromEdges(10, 50, 19, 69)}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.index);
        EXPECT_TRUE(sameBox(letters[e.index].box, e.box));
    }
}

// Both words share a line, so "a" stays first although "b" has the smaller top. The corner rises
// from y 5 to 0, and the letter of "a" moves down by 5 to stay in place on the page.
TEST(WordMerge, KeptWordLettersMoveDownWhenTheBoxGrowsUpwards) {
    WordLine line;
    line.appendWord(makeWord(L"a", Box::fromEdges(0, 5, 90, 24)));
    line.appendWord(makeWord(L"b", Box::fromEdges(100, 0, 190, 19)));
    Word* merged = line.getWords()[0]->merge(line.getWords()[1], L"");
    EXPECT_TRUE(sameBox(merged->getLetters()[0].box, Box::fromEdges(0, 5, 9, 24)));
    EXPECT_TRUE(sameBox(merged->getLetters()[1].box, Box::fromEdges(100, 0, 109, 19)));
}

TEST(WordMerge, SeparatorRangeMidpointsAreExactIntegers) {
    // The sum needs more than 32 bits: 2147483647 twice would overflow an int. 16777217 + 16777218
    // = 33554435, half of it cut to 16777217, a number a float cannot hold. The lowest int is
    // written as a subtraction because 2147483648 is no int literal.
    const struct {
        int32_t p, q, mid;
    } cases[] = {{16777217, 16777218, 16777217},  // a float sum would round up
                 {-3, 0, -1},                     // truncated toward zero
                 {2147483647, 2147483647, 2147483647},
                 {-2147483647 - 1, -2147483647 - 1, -2147483647 - 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        WordLine line;
        fillLine(line, {L"a", L"b"});
        line.getWords()[0]->getLetters()[0].range = Range{c.p, c.p};
        line.getWords()[1]->getLetters()[0].range = Range{c.q, c.q};
        Word* merged = line.getWords()[0]->merge(line.getWords()[1], L" ");
        EXPECT_EQ(merged->getLetters()[1].range.start, c.mid);
        EXPECT_EQ(merged->getLetters()[1].range.end, c.mid);
    }
}

}  // namespace
}  // namespace OMNA
