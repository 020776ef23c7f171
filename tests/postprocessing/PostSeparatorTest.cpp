// The word splitter: cuts at vertical bars, separators and (USA) baseline changes, in the
// words of a line and in record arrays, and the pieces that record-level splitting makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "TextRecoPostProcessing.h"
#include "model/Word.h"
#include "model/WordLine.h"
#include "postprocessing/PostSeparator.h"

namespace OMNA {
namespace {

using Record = _xetRecognizedText;

// One letter as the splitter sees it: code, vertical extent and value.
struct Glyph {
    // The default rows make a letter 20 pixels tall with its bottom on row 29. The height and
    // baseline cases below measure against these two numbers.
    wchar_t code;
    int32_t top = 10;
    int32_t bottom = 29;
    uint32_t value = 2;  // 0 and 1 make a non-text letter a separator
};

// Replaces the whole glyph at this index except its code, so rows must be given even when only the
// value matters. The default value 2 keeps a case that only moves rows from also making its letter
// a separator.
struct Override {
    size_t index;
    int32_t top, bottom;
    uint32_t value = 2;
};

// Letters of the text, 20 pixels tall on one baseline, but for the overrides.
std::vector<Glyph> glyphs(const std::wstring& text, const std::vector<Override>& overrides = {}) {
    std::vector<Glyph> result;
    for (wchar_t c : text)
        result.push_back(Glyph{c});
    // Overrides are applied after the defaults, so the last one wins if an index appears twice.
    // Each index must lie inside the text, since nothing here checks it.
    for (const Override& o : overrides)
        result[o.index] = Glyph{text[o.index], o.top, o.bottom, o.value};
    return result;
}

// Letters stand 10 pixels apart, 8 wide, from x = 0 in the word.
Word* makeWord(const std::vector<Glyph>& letters, float cost = 0.1f, unsigned category = 128) {
    Word* word = new Word();
    for (size_t i = 0; i < letters.size(); ++i) {
        Letter l;
        l.code = static_cast<uint32_t>(letters[i].code);
        l.cost = cost;
        const int32_t x = static_cast<int32_t>(10 * i);
        // The box keeps rows 10 to 29 whatever the glyph says, and only the range carries the
        // overridden rows. A result that changes with the rows of a word therefore comes from the
        // range.
        l.box = Box::fromEdges(x, 10, x + 7, 29);
        l.range = Range{letters[i].top, letters[i].bottom};
        l.value = letters[i].value;
        word->addCharacter(l);
    }
    const Box box = Box::fromEdges(100, 50, 100 + static_cast<int32_t>(10 * letters.size()), 90);
    word->setNonAlignedRect(box);
    word->setAlignedRect(box);
    word->setCategory(category);
    return word;
}

// A record of the letters, laid out like makeWord, with every other field set.
Record makeRecord(const std::vector<Glyph>& letters, float cost = 0.1f) {
    // Takes at most 128 letters, because the loop writes straight into the record's fixed arrays.
    Record r;
    // Fills the fields and unused array slots with a non-zero pattern. If a piece copies something
    // it should have cleared, the bytewise comparison with expectedPiece then shows it.
    std::memset(&r, 0x5A, sizeof r);
    std::memset(r.text, 0, sizeof r.text);
    r.lineId = 7;
    r.category = 16;
    r.recoMode = 6;
    r.fstFlag = 9;
    r.letterCount = static_cast<uint8_t>(letters.size());
    for (size_t i = 0; i < letters.size(); ++i) {
        r.text[i] = static_cast<uint16_t>(letters[i].code);
        r.letterCosts[i] = cost;
        // Heights wrap to 32 bits, as the host's own arithmetic would.
        const int32_t height =
            static_cast<int32_t>(int64_t{letters[i].bottom} - letters[i].top + 1);
        // The order is x, y, width, height. Rows INT32_MIN to INT32_MAX span 2^32 rows, which
        // wraps to a height of 0.
        const int32_t rect[4] = {static_cast<int32_t>(10 * i), letters[i].top, 8, height};
        std::memcpy(r.letterRects[i], rect, sizeof rect);
        r.letterRanges[i][0] = letters[i].top;
        r.letterRanges[i][1] = letters[i].bottom;
        r.letterRangeLengths[i] = height;
        r.letterValues[i] = letters[i].value;
    }
    // Corners are x, y pairs running clockwise from the top left. This box is tilted: its top edge
    // rises from 50 to 55 over 50 pixels. The aligned box has other left corners, and its bottom
    // left (x 101) differs from its top left (x 102), so a piece placed from the wrong corner gets
    // visibly wrong numbers.
    const int32_t nonAligned[8] = {100, 50, 150, 55, 150, 95, 100, 90};
    const int32_t aligned[8] = {102, 48, 152, 48, 152, 92, 101, 92};
    std::memcpy(r.nonAlignedRect, nonAligned, sizeof nonAligned);
    std::memcpy(r.alignedRect, aligned, sizeof aligned);
    r.blockId = 3;
    r.paragraphId = 4;
    // Neighbouring bytes differ, so a block copied with a shift or cut short does not compare
    // equal.
    for (size_t i = 0; i < sizeof r.recogniserBlock; ++i)
        r.recogniserBlock[i] = static_cast<uint8_t>(i + 1);
    r.dateTimeCount = 1;
    return r;
}

// The letter count may exceed the array: one test sets it to 255. The cap of 128 keeps the read
// inside the text.
std::wstring recordText(const Record& r) {
    return std::wstring(r.text, r.text + std::min<unsigned>(r.letterCount, 128));
}

// The texts of the line's words or of the records, joined by '|'.
std::wstring pieces(const WordLine& line) {
    std::wstring result;
    for (const Word* w : line.getWords())
        result += (result.empty() ? L"" : L"|") + w->getText();
    return result;
}

// Takes the count separately because the vector also holds spare records behind the ones in use.
std::wstring pieces(const std::vector<Record>& records, unsigned short count) {
    std::wstring result;
    for (unsigned i = 0; i < count; ++i)
        result += (i == 0 ? L"" : L"|") + recordText(records[i]);
    return result;
}

// The locale is a static of PostSeparator and so outlives a test. It is set before and after each
// test here, so a test may change it freely without affecting the next one.
class PostSeparatorTest : public ::testing::Test {
  protected:
    void SetUp() override { PostSeparator::_locale = TEXTRECO_LOCALE_USA; }
    void TearDown() override { PostSeparator::_locale = TEXTRECO_LOCALE_USA; }

    // The line's words, split by the line entry.
    static std::wstring splitLine(const std::vector<Word*>& words) {
        WordLine line;
        for (Word* w : words)
            line.appendWord(w);
        PostSeparator::split_wordline(line);
        return pieces(line);
    }

    // The records, split by the record-level entry; the array has room for the pieces.
    static std::wstring splitRecords(const std::vector<Record>& input) {
        std::vector<Record> records(input);
        // The record entry gets only a pointer and a count, no capacity, and grows the array in
        // place. The caller must provide the room: a word cut into three needs two more records.
        records.resize(input.size() + 32);
        unsigned short count = static_cast<unsigned short>(input.size());
        PostSeparator::split_wordline(records.data(), &count);
        return pieces(records, count);
    }
};

// One word through the word splitter of a locale and through the record splitter.
struct SplitCase {
    const char* name;
    std::wstring text;
    std::vector<Override> overrides;
    std::wstring linePieces;
    std::wstring recordPieces = L"";  // when it differs from the line
};

// Calls the splitter of one word directly, so the locale and cost conditions of split_wordline
// play no part. Each case runs on a word and on an equal record, and the returned number must be
// the number of cuts: the pieces less one, or 0 for a word left whole.
void checkSplits(const std::vector<SplitCase>& cases, _TextRecoLocale locale) {
    const bool usa = locale == TEXTRECO_LOCALE_USA;
    for (const SplitCase& c : cases) {
        const std::vector<Glyph> letters = glyphs(c.text, c.overrides);
        WordLine line;
        line.appendWord(makeWord(letters));
        const int n =
            usa ? PostSeparator::split_word(line, 0) : PostSeparator::split_wordCK(line, 0);
        EXPECT_EQ(pieces(line), c.linePieces) << c.name;
        EXPECT_EQ(n, static_cast<int>(line.getWords().size()) - 1) << c.name;

        // Sixteen records give room for the 15 pieces of the longest split below. Only the first
        // counts as input; the others are just space to be overwritten.
        std::vector<Record> records(16, makeRecord(letters));
        unsigned short count = 1;
        const int m = usa ? PostSeparator::split_word(records.data(), &count, 0)
                          : PostSeparator::split_wordCK(records.data(), &count, 0);
        const std::wstring& expected = c.recordPieces.empty() ? c.linePieces : c.recordPieces;
        EXPECT_EQ(pieces(records, count), expected) << c.name << " (records)";
        EXPECT_EQ(m, count - 1) << c.name << " (records)";
    }
}

TEST_F(PostSeparatorTest, USAWordsSplitAtBarsSeparatorsAndBaselineChanges) {
    // Plain letters cover rows 10 to 29. A '1' on rows 7 to 32 overhangs them by 3 at both ends
    // and is cut off; an overhang of 1 at either end is too little. Next to a comma 3 rows tall, a
    // bar of 40 rows is 13.3 times as tall and is cut, one of 36 is exactly 12 times and is not.
    // Next to 'e', 36 rows against 20 make 1.8 and cut, 32 make 1.6 and do not, though the same
    // bar is cut from 'b'.
    checkSplits(
        {
            {"tall '1' overhanging both neighbours", L"ab1cd", {{2, 7, 32}}, L"ab|1|cd"},
            {"tall 'l'", L"ablcd", {{2, 7, 32}}, L"ab|l|cd"},
            {"overhang of 1 at the bottom", L"ab1cd", {{2, 7, 30}}, L"ab1cd"},
            {"overhang of 1 at the top", L"ab1cd", {{2, 9, 32}}, L"ab1cd"},
            {"bar more than 12 times a comma", L"1,", {{0, 0, 39}, {1, 26, 28}}, L"1|,"},
            {"bar 12 times a comma", L"1,", {{0, 0, 35}, {1, 26, 28}}, L"1,"},
            {"bar more than 1.65 times an x-height glyph", L"e1", {{1, 3, 38}}, L"e|1"},
            {"bar 1.6 times an x-height glyph", L"e1", {{1, 5, 36}}, L"e1"},
            {"bar 1.6 times a full letter", L"b1", {{1, 5, 36}}, L"b|1"},
            {"letters leaving the baseline",
             L"abcdef",
             {{0, 0, 19}, {1, 0, 19}, {2, 0, 19}},
             L"abc|def"},
            {"a digit may stray 1.5 times as far", L"ab7c", {{2, 4, 19}}, L"ab7c"},
            {"a letter may not", L"abkc", {{2, 4, 19}}, L"ab|k|c"},
            {"descender on its own baseline", L"ago", {{1, 10, 38}}, L"ago"},
            {"other letter as low", L"axo", {{1, 10, 38}}, L"a|x|o"},
            {"no letter to find the baseline by", L"#%.", {}, L"#%."},
            {"separator by value 0", L"ab/cd", {{2, 10, 29, 0}}, L"ab|/|cd"},
            {"separator by value 1", L"ab/cd", {{2, 10, 29, 1}}, L"ab|/|cd"},
            {"no separator by a higher value", L"ab/cd", {}, L"ab/cd"},
            {"'@' separates", L"ab@cd", {}, L"ab|@|cd"},
            {"'*' separates", L"ab*cd", {}, L"ab|*|cd"},
            {"last letter not a text letter", L"ab!", {}, L"ab|!"},
            {"text letters of value 0", L"a.b", {{0, 10, 29, 0}, {1, 10, 29, 0}}, L"a.b"},
            {"'$' before a digit, only in records", L"$5", {}, L"$5", L"$|5"},
            {"14 cuts", L"a@a@a@a@a@a@a@a", {}, L"a|@|a|@|a|@|a|@|a|@|a|@|a|@|a"},
            {"15 cuts", L"a@a@a@a@a@a@a@a@", {}, L"a@a@a@a@a@a@a@a@"},
            {"one letter", L"!", {}, L"!"},
            {"rows at the ends of the range", L"ab", {{0, INT32_MIN, INT32_MAX}}, L"a|b"},
        },
        TEXTRECO_LOCALE_USA);
}

TEST_F(PostSeparatorTest, KoreaWordsSplitAtBarsAndSeparatorsOnly) {
    // The baseline case is the same input that the USA splitter cuts into "abc|def"; here it stays
    // whole. A '$' before a digit is cut off in words as well as in records, whereas the USA
    // splitter does so only in records. The limit is shared: a word needing 15 cuts is left whole,
    // not cut in part.
    checkSplits(
        {
            {"bar between Hangul", L"가1나", {{1, 7, 32}}, L"가|1|나"},
            {"'$' before a digit", L"$5", {}, L"$|5"},
            {"'$' before a letter", L"$a", {}, L"$a"},
            {"no baseline", L"abcdef", {{0, 0, 19}, {1, 0, 19}, {2, 0, 19}}, L"abcdef"},
            {"ideographs from U+554A are text", L"啊啊", {}, L"啊啊"},
            {"ideographs below U+554A are not", L"一二", {}, L"一|二"},
            {"separator by value", L"ab-cd", {{2, 10, 29, 0}}, L"ab|-|cd"},
            {"15 cuts", L"a@a@a@a@a@a@a@a@", {}, L"a@a@a@a@a@a@a@a@"},
        },
        TEXTRECO_LOCALE_KOREA);
}

TEST_F(PostSeparatorTest, BarsAreFlaggedOnEitherSideInWordsAndRecords) {
    // The result has one flag for each letter. The first '1' has only a right neighbour and
    // overhangs it by 3 at both ends, so it is flagged. The second ends on row 30, just 1 below
    // its neighbours, and is not.
    const std::vector<Glyph> letters = glyphs(L"1b1a", {{0, 7, 32}, {2, 7, 30}});
    std::unique_ptr<Word> word(makeWord(letters));
    const Record record = makeRecord(letters);
    const std::vector<int> expected{1, 0, 0, 0};
    EXPECT_EQ(PostSeparator::findVerticalBar(*word), expected);
    EXPECT_EQ(PostSeparator::findVerticalBar(&record), expected);

    // Here the bar comes last, so its left neighbour alone must be enough to flag it.
    const std::vector<Glyph> right = glyphs(L"b1", {{1, 7, 32}});
    std::unique_ptr<Word> rightWord(makeWord(right));
    EXPECT_EQ(PostSeparator::findVerticalBar(*rightWord), (std::vector<int>{0, 1}));
}

TEST_F(PostSeparatorTest, LinesAreSplitOnlyForUSAAndKoreaAndWhenReadWithConfidence) {
    // The slash has value 0 and would be cut in either locale that splits, so a word left whole
    // shows that the line entry held back.
    const std::vector<Glyph> slash = glyphs(L"ab/cd", {{2, 10, 29, 0}});
    struct Case {
        const char* name;
        _TextRecoLocale locale;
        float cost;
        std::wstring result;
    } cases[] = {
        {"USA", TEXTRECO_LOCALE_USA, 0.1f, L"ab|/|cd"},
        {"Korea", TEXTRECO_LOCALE_KOREA, 0.1f, L"ab|/|cd"},
        {"China", TEXTRECO_LOCALE_CHINA, 0.1f, L"ab/cd"},
        {"cost 0.2", TEXTRECO_LOCALE_USA, 0.2f, L"ab|/|cd"},
        {"cost above 0.2", TEXTRECO_LOCALE_USA, 0.21f, L"ab/cd"},
    };
    for (const Case& c : cases) {
        PostSeparator::_locale = c.locale;
        // Words and records are built anew for each case because splitting changes them in place.
        // All letters of a case share one cost, so the rows show that 0.2 itself still passes.
        EXPECT_EQ(splitLine({makeWord(slash, c.cost)}), c.result) << c.name;
        EXPECT_EQ(splitRecords({makeRecord(slash, c.cost)}), c.result) << c.name << " (records)";
    }
    // Nothing to read a cost from: the line passes and nothing happens.
    EXPECT_EQ(splitLine({makeWord({})}), L"");
    // With a count of 0 the array pointer must not be read, so null is allowed here.
    unsigned short none = 0;
    PostSeparator::split_wordline(nullptr, &none);
    EXPECT_EQ(splitRecords({}), L"");
}

TEST_F(PostSeparatorTest, EveryWordOfTheLineIsExaminedOnce) {
    const std::vector<Glyph> first = glyphs(L"ab/cd", {{2, 10, 29, 0}});
    // Needs 15 cuts, one above the limit, and so stays whole. It stands in the middle to show that
    // such a word does not stop the walk to the next one.
    const std::vector<Glyph> tooMany = glyphs(L"a@a@a@a@a@a@a@a@");
    const std::vector<Glyph> last = glyphs(L"e@f");
    // Once the first word has become three, the second stands at index 3. The walk has to move on
    // by the pieces made, or it would look at pieces again in place of the words behind them.
    EXPECT_EQ(splitLine({makeWord(first), makeWord(tooMany), makeWord(last)}),
              L"ab|/|cd|a@a@a@a@a@a@a@a@|e|@|f");
    EXPECT_EQ(splitRecords({makeRecord(first), makeRecord(tooMany), makeRecord(last)}),
              L"ab|/|cd|a@a@a@a@a@a@a@a@|e|@|f");
}

TEST_F(PostSeparatorTest, KoreaLeavesWordsOfAnEntityCategoryWhole) {
    PostSeparator::_locale = TEXTRECO_LOCALE_KOREA;
    const std::vector<Glyph> slash = glyphs(L"ab/cd", {{2, 10, 29, 0}});
    // Category 16 keeps the first word whole while its twin of category 128 is cut. The rule shows
    // only for words: makeRecord also sets category 16, and the Korea row of the locale test
    // expects that record to be split.
    EXPECT_EQ(splitLine({makeWord(slash, 0.1f, 16), makeWord(slash, 0.1f, 128)}), L"ab/cd|ab|/|cd");
}

// What a piece of letters first..last of makeRecord's record must hold: the letters moved
// to the front, x counted from the piece's first rectangle, the ids and the opaque block of
// the whole, recognition mode 2 and zero everywhere else.
Record expectedPiece(const Record& whole, unsigned first, unsigned last,
                     const int32_t (&nonAligned)[8], const int32_t (&aligned)[8]) {
    Record p;
    // Clearing with memset also zeroes any padding, which the memcmp in expectSameRecord compares
    // along with the fields.
    std::memset(&p, 0, sizeof p);
    p.lineId = whole.lineId;
    p.category = whole.category;
    p.recoMode = 2;
    p.letterCount = static_cast<uint8_t>(last - first + 1);
    for (unsigned i = first; i <= last; ++i) {
        const unsigned k = i - first;
        p.text[k] = whole.text[i];
        p.letterCosts[k] = whole.letterCosts[i];
        std::memcpy(p.letterRects[k], whole.letterRects[i], sizeof p.letterRects[k]);
        // Only x is moved; y, width and height stay as they were. For "cd" the rectangles at x 30
        // and 40 become 0 and 10.
        p.letterRects[k][0] -= whole.letterRects[first][0];
        std::memcpy(p.letterRanges[k], whole.letterRanges[i], sizeof p.letterRanges[k]);
        p.letterRangeLengths[k] = whole.letterRangeLengths[i];
        p.letterValues[k] = whole.letterValues[i];
    }
    // The corners come from the caller as worked-out numbers, so the splitter's arithmetic is not
    // repeated here. The parameters are references to arrays, which makes sizeof the size of all
    // eight values and not that of a pointer.
    std::memcpy(p.nonAlignedRect, nonAligned, sizeof nonAligned);
    std::memcpy(p.alignedRect, aligned, sizeof aligned);
    p.blockId = whole.blockId;
    p.paragraphId = whole.paragraphId;
    std::memcpy(p.recogniserBlock, whole.recogniserBlock, sizeof p.recogniserBlock);
    return p;
}

// The text and corners are compared first only to give readable failures. The memcmp at the end
// decides, since it covers every byte of the record.
void expectSameRecord(const Record& actual, const Record& expected, const char* what) {
    EXPECT_EQ(recordText(actual), recordText(expected)) << what;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(actual.nonAlignedRect[i], expected.nonAlignedRect[i]) << what << " corner " << i;
        EXPECT_EQ(actual.alignedRect[i], expected.alignedRect[i]) << what << " corner " << i;
    }
    EXPECT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0) << what;
}

TEST_F(PostSeparatorTest, RecordPiecesTakeTheirLettersAndTheirShareOfTheBoxes) {
    const Record before = makeRecord(glyphs(L"x")), after = makeRecord(glyphs(L"yz"));
    const Record whole = makeRecord(glyphs(L"ab/cd", {{2, 10, 29, 0}}));
    std::vector<Record> records{before, whole, after, Record{}, Record{}};
    unsigned short count = 3;
    // Each entry is the index of a piece's last letter, inclusive, so these make the pieces 0 to
    // 1, 2 to 2 and 3 to 4.
    const unsigned lastLetters[] = {1, 2, 4};
    PostSeparator::do_split(records.data(), &count, 1, lastLetters, 3);

    // One record becomes three, so the count grows by two and the record behind it moves from
    // index 2 to 4. It has to be moved before the pieces are written, or they would overwrite it.
    ASSERT_EQ(count, 5);
    EXPECT_EQ(std::memcmp(&records[0], &before, sizeof before), 0);
    EXPECT_EQ(std::memcmp(&records[4], &after, sizeof after), 0);
    // The array holds just the records there will be. The non-aligned box rises 5 over 50 pixels;
    // pieces hang from the aligned box's left corners (102, 48) and (101, 92). Piece "cd" spans x
    // 30 to 47: 30 / 50 * 5 = 3 and 47 / 50 * 5 = 4.7, cut to 4.
    expectSameRecord(records[1],
                     expectedPiece(whole, 0, 1, {102, 48, 119, 49, 118, 93, 101, 92},
                                   {102, 48, 119, 48, 118, 92, 101, 92}),
                     "ab");
    // The slash spans x 20 to 27. From the left corners 102 and 101 that gives 122 to 129 at the
    // top and 121 to 128 at the bottom. The slope adds 20 / 50 * 5 = 2 on the left and 2.7, cut to
    // 2, on the right, so the rows are 50 and 94.
    expectSameRecord(records[2],
                     expectedPiece(whole, 2, 2, {122, 50, 129, 50, 128, 94, 121, 94},
                                   {122, 48, 129, 48, 128, 92, 121, 92}),
                     "/");
    expectSameRecord(records[3],
                     expectedPiece(whole, 3, 4, {132, 51, 149, 52, 148, 96, 131, 95},
                                   {132, 48, 149, 48, 148, 92, 131, 92}),
                     "cd");
}

TEST_F(PostSeparatorTest, ABoxOfNoWidthGivesPiecesNoSlope) {
    Record whole = makeRecord(glyphs(L"ab/cd", {{2, 10, 29, 0}}));
    // Moves the top right corner above the top left one, so the slope would divide by a width of
    // 0. The bottom edge keeps its 50 pixels, which shows that the top edge supplies the width.
    // The pieces must then lie flat on the aligned box's rows, 48 and 92.
    whole.nonAlignedRect[2] = whole.nonAlignedRect[0];
    std::vector<Record> records{whole, Record{}, Record{}};
    unsigned short count = 1;
    ASSERT_EQ(PostSeparator::split_word(records.data(), &count, 0), 2);
    for (unsigned i = 0; i < count; ++i) {
        EXPECT_EQ(records[i].nonAlignedRect[1], 48) << i;
        EXPECT_EQ(records[i].nonAlignedRect[3], 48) << i;
        EXPECT_EQ(records[i].nonAlignedRect[5], 92) << i;
        EXPECT_EQ(records[i].nonAlignedRect[7], 92) << i;
    }
}

TEST_F(PostSeparatorTest, RecordTextsOf128LettersAreCutByTheLetterCount) {
    // 60 letters, the slash at index 60 and 67 more letters fill the 128 places exactly.
    std::wstring text(60, L'a');
    text += L'/';
    text += std::wstring(67, L'b');
    const Record full = makeRecord(glyphs(text, {{60, 10, 29, 0}}));
    for (uint8_t letterCount : {128, 255}) {
        std::vector<Record> records{full, Record{}, Record{}};
        // A count of 255 claims more letters than the arrays hold. The splitter must stop at 128,
        // which leaves the last piece the letters 61 to 127, 67 in all; trusting the count would
        // give 194.
        records[0].letterCount = letterCount;
        unsigned short count = 1;
        ASSERT_EQ(PostSeparator::split_word(records.data(), &count, 0), 2) << +letterCount;
        EXPECT_EQ(pieces(records, count), text.substr(0, 60) + L"|/|" + text.substr(61))
            << +letterCount;
        // The last piece's rectangles count from its first letter, at x 610.
        EXPECT_EQ(records[2].letterRects[66][0], 1270 - 610) << +letterCount;
        EXPECT_EQ(records[2].letterCount, 67) << +letterCount;
    }
}

TEST_F(PostSeparatorTest, RecordsThatCannotBeSplitAsAskedStayAsTheyAre) {
    const Record whole = makeRecord(glyphs(L"ab/cd"));
    // The record has letters 0 to 4. A repeated index would make a piece without letters, and 5 is
    // one past the last letter.
    const unsigned increasing[] = {1, 2, 4}, repeated[] = {1, 1, 4}, pastTheEnd[] = {1, 5};
    struct Case {
        const char* name;
        unsigned short count;
        unsigned index;
        const unsigned* lastLetters;
        unsigned n;
    } cases[] = {
        {"index past the count", 1, 1, increasing, 3},
        {"last letters not increasing", 1, 0, repeated, 3},
        {"last letter past the letters", 1, 0, pastTheEnd, 2},
        {"no pieces", 1, 0, increasing, 0},
        // The record count is 16-bit; the guard stops before the array's end is reached.
        {"count would pass 65535", 65534, 0, increasing, 3},
    };
    for (const Case& c : cases) {
        // Two real records stand behind every case, even the one with a count of 65534. There, two
        // more records would make 65536, so the refusal must come before any record is moved.
        std::vector<Record> records{whole, whole};
        unsigned short count = c.count;
        PostSeparator::do_split(records.data(), &count, c.index, c.lastLetters, c.n);
        EXPECT_EQ(count, c.count) << c.name;
        EXPECT_EQ(std::memcmp(&records[0], &whole, sizeof whole), 0) << c.name;
    }
    std::vector<Record> records{whole};
    unsigned short count = 1;
    // An index below 0, an index equal to the count and a null array all report 0 cuts, the same
    // answer as for a word that needs none.
    EXPECT_EQ(PostSeparator::split_word(records.data(), &count, -1), 0);
    EXPECT_EQ(PostSeparator::split_wordCK(records.data(), &count, 1), 0);
    EXPECT_EQ(PostSeparator::split_word(nullptr, &count, 0), 0);
}

}  // namespace
}  // namespace OMNA
