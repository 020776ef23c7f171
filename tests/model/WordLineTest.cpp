// Lines, paragraphs and bundles: order, ownership, merging and the id counters.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "model/ModelFixture.h"
#include "model/Word.h"
#include "model/WordBundle.h"
#include "model/WordLine.h"
#include "model/WordParagraph.h"

namespace OMNA {
namespace {

using testing::fillLine;
using testing::makeWord;
using testing::texts;
using Texts = std::vector<std::wstring>;

// Builds small lines, paragraphs and bundles from fixture words and checks their order, ids, text,
// rectangle, cost and merging. A line keeps its words in reading order and links them back to
// itself, a paragraph sorts lines by their top edge, and a bundle holds the lines that the
// paragraphs refer to. Line and paragraph ids come from two static counters shared by the whole
// process, so the id tests set a counter before they rely on its value.
TEST(LineIds, CountFromOneAndWrapToZero) {
    WordLine::_lineCount = 0;
    EXPECT_EQ(WordLine().getId(), 1);
    EXPECT_EQ(WordLine().getId(), 2);
    EXPECT_EQ(WordLine().getId(), 3);
    // The next id is the counter plus one, with 65535 turned into 0: from 65533 come 65534, then
    // 0, then 1.
    WordLine::_lineCount = 65533;
    EXPECT_EQ(WordLine().getId(), 65534);
    EXPECT_EQ(WordLine().getId(), 0);
    EXPECT_EQ(WordLine().getId(), 1);
}

TEST(ParagraphIds, UseTheirOwnCounter) {
    WordParagraph::_paragCount = 65534;
    WordLine::_lineCount = 10;
    EXPECT_EQ(WordParagraph().getId(), 0);
    EXPECT_EQ(WordParagraph().getId(), 1);
    EXPECT_EQ(WordLine::_lineCount, 10);
}

TEST(LineText, WordsJoinedBySingleBlanks) {
    WordLine line;
    EXPECT_EQ(line.getText(), L"");
    fillLine(line, {L"a", L"b", L"c"});
    EXPECT_EQ(line.getText(), L"a b c");
}

TEST(LineRect, UnionOfNonAlignedBoxes) {
    WordLine line;
    // Without words the box keeps the starting values of the search, INT_MAX for the minima and 0
    // for the maxima, so left lies beyond right.
    const Box none = line.getRect();
    EXPECT_EQ(none.left(), INT_MAX);
    EXPECT_EQ(none.top(), INT_MAX);
    EXPECT_EQ(none.right(), 0);
    EXPECT_EQ(none.bottom(), 0);
    line.appendWord(makeWord(L"a", Box{{5, 8}, {20, 6}, {22, 30}, {4, 28}}));
    line.appendWord(makeWord(L"b", Box{{40, 9}, {60, 9}, {60, 35}, {40, 31}}));
    // Minima and maxima run over the four corners of both boxes: left 4 comes from a bottom-left
    // corner, top 6 from a top-right one.
    const Box r = line.getRect();
    EXPECT_EQ(r.topLeft.x, 4);
    EXPECT_EQ(r.topLeft.y, 6);
    EXPECT_EQ(r.bottomRight.x, 60);
    EXPECT_EQ(r.bottomRight.y, 35);
    EXPECT_EQ(r.topRight.x, 60);
    EXPECT_EQ(r.bottomLeft.y, 35);
}

TEST(LineCost, MeanOverAllLetters) {
    WordLine line;
    EXPECT_TRUE(std::isnan(line.getCost()));
    fillLine(line, {L"ab", L"c"});
    line.getWords()[0]->getLetters()[0].cost = 0.3f;
    line.getWords()[1]->getLetters()[0].cost = 0.6f;
    // (0.3 + 0 + 0.6) / 3 letters gives 0.3; averaging the two word means would give 0.375.
    EXPECT_FLOAT_EQ(line.getCost(), 0.3f);
}

TEST(LineWords, InsertAndAppendSetTheLineLink) {
    WordLine line;
    fillLine(line, {L"a", L"c"});
    Word* b = makeWord(L"b");
    // The pointer form inserts behind the given word, so "b" lands between "a" and "c".
    line.insertWord(line.getWords()[0], b);
    Word* z = makeWord(L"z");
    // The index form inserts in front of the index. The u suffix matters, as a plain 0 could also
    // be a null pointer.
    line.insertWord(0u, z);
    EXPECT_EQ(texts(line), (Texts{L"z", L"a", L"b", L"c"}));
    EXPECT_EQ(b->getLine(), &line);
    EXPECT_EQ(z->getLineID(), line.getId());
}

TEST(LineWords, RemoveByIndexRangeAndPointer) {
    WordLine line;
    fillLine(line, {L"a", L"b", L"c", L"d", L"e"});
    // Both ends are included: indexes 1, 2 and 3 go.
    line.removeWord(1u, 3u);
    EXPECT_EQ(texts(line), (Texts{L"a", L"e"}));
    line.removeWord(0u);
    EXPECT_EQ(texts(line), (Texts{L"e"}));
    line.removeWord(line.getWords()[0]);
    EXPECT_TRUE(line.getWords().empty());
}

TEST(LineWords, RemovingAForeignWordOnlyClearsItsLink) {
    WordLine line, other;
    fillLine(line, {L"a"});
    fillLine(other, {L"x"});
    Word* foreign = other.getWords()[0];
    line.removeWord(foreign);
    EXPECT_EQ(foreign->getLine(), nullptr);
    EXPECT_EQ(texts(other), (Texts{L"x"}));
    EXPECT_EQ(texts(line), (Texts{L"a"}));
}

// A blank is left out when the text so far ends in a hyphen or the next word is exactly "-". So
// "--" still gets a blank before it but none after it. An empty or reversed index range changes
// nothing and returns the word at first.
TEST(LineMerge, SeparatorsFollowTheHyphenRule) {
    const struct {
        Texts words;
        unsigned first, last;
        bool space;
        Texts after;
    } cases[] = {
        {{L"12", L"-", L"34"}, 0, 2, true, {L"12-34"}},
        {{L"ab", L"cd", L"ef"}, 0, 2, true, {L"ab cd ef"}},
        {{L"ab", L"cd", L"ef"}, 0, 2, false, {L"abcdef"}},
        {{L"ab-", L"cd"}, 0, 1, true, {L"ab-cd"}},
        {{L"ab", L"--", L"cd"}, 0, 2, true, {L"ab --cd"}},
        {{L"x", L"ab", L"cd", L"y"}, 1, 2, true, {L"x", L"ab cd", L"y"}},
        {{L"ab", L"cd", L"ef"}, 1, 1, true, {L"ab", L"cd", L"ef"}},
        {{L"ab", L"cd", L"ef"}, 2, 1, true, {L"ab", L"cd", L"ef"}},
    };
    for (const auto& c : cases) {
        WordLine line;
        fillLine(line, c.words);
        Word* expected = line.getWords()[c.first];
        EXPECT_EQ(line.mergeWords(c.first, c.last, c.space), expected);
        EXPECT_EQ(texts(line), c.after);
    }
}

TEST(LineMerge, ByPointers) {
    WordLine line, other;
    fillLine(line, {L"ab", L"cd", L"ef"});
    fillLine(other, {L"zz"});
    Word* a = line.getWords()[0];
    Word* c = line.getWords()[2];
    EXPECT_EQ(line.mergeWords(a, a, true), a);
    // A partner from another line leaves both lines alone.
    EXPECT_EQ(line.mergeWords(a, other.getWords()[0], true), a);
    EXPECT_EQ(texts(line), (Texts{L"ab", L"cd", L"ef"}));
    EXPECT_EQ(line.mergeWords(a, c, false), a);
    EXPECT_EQ(texts(line), (Texts{L"abcdef"}));
}

// The callers hand the new line to a WordBundle and do not delete it themselves.
WordLine* lineWithTop(int32_t top) {
    WordLine* line = new WordLine();
    line->appendWord(makeWord(L"w", Box::fromEdges(0, top, 50, top + 10)));
    return line;
}

TEST(Paragraph, KeepsLinesTopToBottomAndEqualTopsInArrivalOrder) {
    // Declared before the paragraph and so destroyed after it, which keeps the lines alive as long
    // as the paragraph refers to them.
    WordBundle owner;
    WordParagraph paragraph;
    std::vector<WordLine*> made;
    for (int32_t top : {50, 10, 30, 10}) {
        made.push_back(lineWithTop(top));
        owner.add(made.back());
        paragraph.add(made.back());
    }
    EXPECT_EQ(paragraph.getLines(), (std::vector<WordLine*>{made[1], made[3], made[2], made[0]}));
}

TEST(Paragraph, RemoveLineByIdAndPointer) {
    WordBundle owner;
    WordParagraph paragraph;
    WordLine* a = lineWithTop(0);
    WordLine* b = lineWithTop(10);
    owner.add(a);
    owner.add(b);
    paragraph.add(a);
    paragraph.add(b);
    // An unsigned argument is a line id here, while WordBundle::removeLine takes an index.
    EXPECT_FALSE(paragraph.removeLine(static_cast<unsigned>(b->getId() + 1000)));
    EXPECT_TRUE(paragraph.removeLine(static_cast<unsigned>(a->getId())));
    EXPECT_FALSE(paragraph.removeLine(a));
    EXPECT_TRUE(paragraph.removeLine(b));
    EXPECT_TRUE(paragraph.getLines().empty());
    EXPECT_EQ(owner.getLines().size(), 2u);
}

TEST(Bundle, RemovesOnlyItsOwnLines) {
    WordBundle bundle;
    WordLine* a = lineWithTop(0);
    WordLine* b = lineWithTop(10);
    bundle.add(a);
    bundle.add(b);
    WordLine stranger;
    bundle.removeLine(&stranger);
    EXPECT_EQ(bundle.getLines().size(), 2u);
    bundle.removeLine(a);
    EXPECT_EQ(bundle.getLines(), (std::vector<WordLine*>{b}));
    // Index 5 is past the end and ignored; index 0 then removes the remaining line.
    bundle.removeLine(5u);
    bundle.removeLine(0u);
    EXPECT_TRUE(bundle.getLines().empty());
    bundle.add(lineWithTop(3));
    bundle.clear();
    EXPECT_TRUE(bundle.getLines().empty());
}

}  // namespace
}  // namespace OMNA
