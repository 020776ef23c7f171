// Record array <-> word model: grouping into lines, the reader's fields and clamps, and the
// writer's rules about which bytes are written and which keep their old values.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "model/ModelFixture.h"
#include "model/RecordConverters.h"
#include "model/Word.h"
#include "model/WordBundle.h"
#include "model/WordLine.h"

namespace OMNA {
namespace {

using Records = std::vector<_xetRecognizedText>;

// A record of the given line whose text is the given letters, with recognisable values in
// every field.
_xetRecognizedText makeRecord(uint16_t lineId, const std::u16string& text) {
    _xetRecognizedText r;
    // Zeroing everything lets the tests compare whole arrays bytewise, including the entries
    // behind the last letter.
    std::memset(&r, 0, sizeof r);
    r.lineId = lineId;
    r.category = 4;
    r.recoMode = 6;
    r.fstFlag = 9;
    r.letterCount = static_cast<uint8_t>(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        r.text[i] = text[i];
        r.letterCosts[i] = 0.25f * static_cast<float>(i);
        // The four numbers are left, top, width and height. Letter 1 starts at x 10 with width 8,
        // so its last column is 10 + 8 - 1 = 17.
        const int32_t rect[4] = {static_cast<int32_t>(10 * i), 2, 8, 20};
        std::memcpy(r.letterRects[i], rect, sizeof rect);
        // Both ends belong to the range, so 3 to 21 has the length 21 - 3 + 1 = 19.
        // letterRangeLengths stays 0 here, which shows later that the writer computes it.
        r.letterRanges[i][0] = 3;
        r.letterRanges[i][1] = 21;
        r.letterValues[i] = static_cast<uint32_t>(100 + i);
    }
    // The corners are stored as x, y pairs in the order top left, top right, bottom right, bottom
    // left.
    const int32_t box[8] = {1, 2, 81, 3, 82, 40, 0, 39};
    std::memcpy(r.nonAlignedRect, box, sizeof box);
    const int32_t aligned[8] = {0, 2, 82, 2, 82, 40, 0, 40};
    std::memcpy(r.alignedRect, aligned, sizeof aligned);
    r.blockId = 5;
    r.paragraphId = 6;
    // The bytes run from 1 to 52, so a shifted or shortened copy cannot match.
    for (int i = 0; i < 52; ++i)
        r.recogniserBlock[i] = static_cast<uint8_t>(i + 1);
    return r;
}

std::wstring textOf(const Word& w) {
    return w.getText();
}

// The length comes from letterCount and not from a 0 unit, so a full text of 128 units can be read
// too.
std::u16string recordText(const _xetRecognizedText& r) {
    return std::u16string(reinterpret_cast<const char16_t*>(r.text), r.letterCount);
}

TEST(RecordReader, GroupsRecordsByLineIdInOrderOfFirstAppearance) {
    Records records = {makeRecord(7, u"a"), makeRecord(3, u"b"), makeRecord(7, u"c")};
    WordBundle bundle;
    // The bundle gets a line beforehand. Finding exactly two lines afterwards shows that the
    // reader replaces the old content instead of adding to it.
    bundle.add(new WordLine());
    convertRecognizedTextToBundle(bundle, records.data(), 3);
    ASSERT_EQ(bundle.getLines().size(), 2u);
    const auto& first = bundle.getLines()[0]->getWords();
    const auto& second = bundle.getLines()[1]->getWords();
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(textOf(*first[0]), L"a");
    EXPECT_EQ(textOf(*first[1]), L"c");
    EXPECT_EQ(textOf(*second[0]), L"b");
    // A word placed in a line must also point back to that line.
    EXPECT_EQ(first[1]->getLine(), bundle.getLines()[0]);
}

TEST(RecordReader, FillsEveryWordField) {
    _xetRecognizedText r = makeRecord(1, u"AB");
    // A negative value checks that the sign survives the way into the word.
    r.userDefinedFlag = -2;
    r.addrText[0] = u'x';
    r.addrText[1] = u'y';
    r.dateTimeCount = 2;
    std::strcpy(r.dateTimeStrings[0], "20151225*********-*****************");
    std::strcpy(r.dateTimeStrings[1], "short");
    Word w;
    xetRecognizedTextToWord(&r, &w);
    EXPECT_EQ(w.getText(), L"AB");
    EXPECT_EQ(w.getAddrText(), L"xy");
    EXPECT_EQ(w.getCategory(), 4u);
    EXPECT_EQ(w.getRecoMode(), 6);
    EXPECT_EQ(w.getFstFlag(), 9);
    EXPECT_EQ(w.getUserDefinedFlag(), -2);
    EXPECT_EQ(w.getBlockId(), 5);
    EXPECT_EQ(w.getParagraphId(), 6);
    EXPECT_EQ(w.getDateTimeStrings(),
              (std::vector<std::string>{"20151225*********-*****************", "short"}));
    ASSERT_EQ(w.getUselessDataSize(), 52u);
    EXPECT_EQ(std::memcmp(w.getUselessData(), r.recogniserBlock, 52), 0);
    EXPECT_EQ(w.getNonAlignedRect().topRight.x, 81);
    EXPECT_EQ(w.getNonAlignedRect().bottomLeft.y, 39);
    EXPECT_EQ(w.getAlignedRect().bottomRight.y, 40);

    // The second letter is checked because its cost, x and value depend on the index; for letter 0
    // the cost and x would be 0 and could hide an error.
    const Letter& b = w.getLetters()[1];
    EXPECT_FLOAT_EQ(b.cost, 0.25f);
    EXPECT_EQ(b.box.topLeft.x, 10);
    EXPECT_EQ(b.box.topLeft.y, 2);
    // The reader turns a width into the last column that still belongs to the letter: 10 + 8 - 1 =
    // 17. In the same way the bottom is 2 + 20 - 1 = 21.
    EXPECT_EQ(b.box.topRight.x, 17);
    EXPECT_EQ(b.box.bottomRight.y, 21);
    EXPECT_EQ(b.box.bottomLeft.x, 10);
    EXPECT_EQ(b.range.start, 3);
    EXPECT_EQ(b.range.end, 21);
    EXPECT_EQ(b.value, 101u);
}

TEST(RecordReader, CategoriesOutsideTheCodesBecomeGeneral) {
    // The values cover no bit, two bits and a single bit that is still not accepted. Each must
    // come out as 128.
    for (uint32_t category : {0u, 3u, 64u}) {
        _xetRecognizedText r = makeRecord(1, u"a");
        r.category = category;
        Word w;
        xetRecognizedTextToWord(&r, &w);
        EXPECT_EQ(w.getCategory(), 128u) << category;
    }
}

TEST(RecordReader, ClampsHostCountsToTheRecordCapacities) {
    _xetRecognizedText r = makeRecord(1, u"");
    // The counts come from the host and may exceed the arrays. 200 letters must be cut to 128
    // before the letter arrays are read.
    r.letterCount = 200;
    for (auto& unit : r.text)
        unit = u'z';
    // No 0 unit is left in the address text, so the reader has to stop at the array's end, after
    // 128 units.
    for (auto& unit : r.addrText)
        unit = u'q';
    r.dateTimeCount = 250;
    // The slots are filled without a terminator. The reader must stop after 35 characters in each
    // slot and after 10 slots, whatever dateTimeCount says.
    for (auto& slot : r.dateTimeStrings)
        std::memset(slot, '7', sizeof slot);
    Word w;
    xetRecognizedTextToWord(&r, &w);
    EXPECT_EQ(w.getLetters().size(), 128u);
    EXPECT_EQ(w.getAddrText(), std::wstring(128, L'q'));
    ASSERT_EQ(w.getDateTimeStrings().size(), 10u);
    for (const std::string& s : w.getDateTimeStrings())
        EXPECT_EQ(s, std::string(35, '7'));
}

// Builds the bundle from the records and writes it straight back into them.
void roundTrip(Records& records, unsigned capacity, unsigned short& count) {
    WordBundle bundle;
    convertRecognizedTextToBundle(bundle, records.data(), count);
    // The writer works on the same records the bundle was read from, so bytes it does not write
    // still hold their old values. It also replaces count with the number of records written.
    convertWordBundleToRecognizedText(records.data(), &count, capacity, bundle);
}

TEST(RecordWriter, WritesLinesOneAfterAnotherWithFreshIds) {
    Records records = {makeRecord(7, u"a"), makeRecord(3, u"b"), makeRecord(7, u"c")};
    unsigned short count = 3;
    // The next id must be taken before the round trip, because the lines created there advance the
    // shared counter. The cast matches the 16-bit line id, which wraps.
    const uint16_t next = static_cast<uint16_t>(WordLine::_lineCount + 1);
    roundTrip(records, 3, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(recordText(records[0]), u"a");
    EXPECT_EQ(recordText(records[1]), u"c");
    EXPECT_EQ(recordText(records[2]), u"b");
    EXPECT_EQ(records[0].lineId, next);
    EXPECT_EQ(records[1].lineId, next);
    EXPECT_EQ(records[2].lineId, static_cast<uint16_t>(next + 1));
}

TEST(RecordWriter, StopsAtTheCapacity) {
    Records records = {makeRecord(1, u"a"), makeRecord(2, u"b"), makeRecord(3, u"c")};
    unsigned short count = 3;
    // The vector has three records but the stated capacity is 2, so the third word is dropped
    // without an access out of bounds.
    roundTrip(records, 2, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(recordText(records[0]), u"a");
    EXPECT_EQ(recordText(records[1]), u"b");
    // The old line id shows that the record beyond the capacity was not touched.
    EXPECT_EQ(records[2].lineId, 3);
}

TEST(RecordWriter, RoundTripKeepsEveryField) {
    _xetRecognizedText original = makeRecord(4, u"xyz");
    original.addrText[0] = u'A';
    original.dateTimeCount = 1;
    std::strcpy(original.dateTimeStrings[0], "***********213000-*****************");
    Records records = {original};
    unsigned short count = 1;
    roundTrip(records, 1, count);
    const _xetRecognizedText& r = records[0];
    // The comparison starts at category, because the line id is renewed by the writer and would
    // differ.
    EXPECT_EQ(std::memcmp(&r.category, &original.category, 20 - 4), 0);
    EXPECT_EQ(r.letterCount, 3);
    EXPECT_EQ(std::memcmp(r.text, original.text, sizeof r.text), 0);
    EXPECT_EQ(r.addrText[0], u'A');
    EXPECT_EQ(r.addrText[1], 0);
    EXPECT_EQ(std::memcmp(r.letterCosts, original.letterCosts, sizeof r.letterCosts), 0);
    // The whole array is compared, not just three entries, so the unused ones must still be zero.
    EXPECT_EQ(std::memcmp(r.letterRects, original.letterRects, sizeof r.letterRects), 0);
    EXPECT_EQ(std::memcmp(r.letterRanges, original.letterRanges, sizeof r.letterRanges), 0);
    EXPECT_EQ(std::memcmp(r.letterValues, original.letterValues, sizeof r.letterValues), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r.letterRangeLengths[i], 19);
    // The two rectangles take 32 bytes each and are compared in one go, which relies on
    // alignedRect lying directly behind nonAlignedRect.
    EXPECT_EQ(std::memcmp(r.nonAlignedRect, original.nonAlignedRect, 64), 0);
    EXPECT_EQ(r.blockId, 5);
    EXPECT_EQ(r.paragraphId, 6);
    EXPECT_EQ(std::memcmp(r.recogniserBlock, original.recogniserBlock, 52), 0);
    EXPECT_EQ(r.dateTimeCount, 1);
    EXPECT_STREQ(r.dateTimeStrings[0], "***********213000-*****************");
}

TEST(RecordWriter, KeptBytesKeepWhatTheRecordAtThatIndexHeld) {
    Records records = {makeRecord(1, u"a"), makeRecord(1, u"b")};
    // Each record gets marks that contain its own index, so bytes carried over from the other
    // record would be noticed.
    for (uint8_t k = 0; k < 2; ++k) {
        _xetRecognizedText& r = records[k];
        r.reserved2[0] = static_cast<uint8_t>(0xA0 + k);
        r.reserved16 = 0xBEEF0000u + k;
        r.userDefinedFlag = static_cast<int8_t>(10 + k);
        r.padding534[1] = static_cast<uint8_t>(0xC0 + k);
        r.padding5625[2] = static_cast<uint8_t>(0xD0 + k);
        // Entry 5 lies behind the letters of both records and also behind the two letters of the
        // merged word, so the writer must leave it alone.
        r.letterCosts[5] = 7.0f + k;
        r.dateTimeCount = 0;
        // With dateTimeCount at 0 this slot is not in use, yet its old text must survive the
        // write.
        std::strcpy(r.dateTimeStrings[3], "old");
    }
    for (int corner : {0, 6}) {
        // Entries 0 and 6 are the x values of the two left corners, so the second word starts at
        // 101 while the first starts at 1.
        records[1].nonAlignedRect[corner] += 100;
        records[1].alignedRect[corner] += 100;
    }
    WordBundle bundle;
    convertRecognizedTextToBundle(bundle, records.data(), 2);
    // Merge the two words: record 1 no longer has a word, record 0 gets the merged one.
    bundle.getLines()[0]->mergeWords(0u, 1u, false);
    // The incoming 2 is not a starting index: the bundle writer begins at record 0 and sets the
    // count to 1.
    unsigned short count = 2;
    convertWordBundleToRecognizedText(records.data(), &count, 2, bundle);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(recordText(records[0]), u"ab");
    for (uint8_t k = 0; k < 2; ++k) {
        const _xetRecognizedText& r = records[k];
        EXPECT_EQ(r.reserved2[0], 0xA0 + k);
        EXPECT_EQ(r.reserved16, 0xBEEF0000u + k);
        EXPECT_EQ(r.userDefinedFlag, 10 + k);
        EXPECT_EQ(r.padding534[1], 0xC0 + k);
        EXPECT_EQ(r.padding5625[2], 0xD0 + k);
        EXPECT_FLOAT_EQ(r.letterCosts[5], 7.0f + k);
        EXPECT_STREQ(r.dateTimeStrings[3], "old");
    }
    // The record behind the new count is not cleared and still shows its old letter, so readers
    // must go by the count.
    EXPECT_EQ(recordText(records[1]), u"b");
}

TEST(RecordWriter, WordWithoutLettersLeavesTheLetterArraysAlone) {
    _xetRecognizedText r = makeRecord(1, u"ab");
    WordBundle bundle;
    bundle.add(new WordLine());
    // A fresh word has no letters, no opaque block and its default values, which are category 128
    // and mode 2.
    bundle.getLines()[0]->appendWord(new Word());
    unsigned short count = 0;
    convertWordBundleToRecognizedText(&r, &count, 1, bundle);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(r.letterCount, 0);
    // Both texts are cleared over their full length, unlike the letter arrays, whose old entries
    // stay because no letter replaces them.
    for (uint16_t unit : r.text)
        EXPECT_EQ(unit, 0);
    for (uint16_t unit : r.addrText)
        EXPECT_EQ(unit, 0);
    EXPECT_FLOAT_EQ(r.letterCosts[1], 0.25f);
    EXPECT_EQ(r.letterValues[1], 101u);
    // No opaque block: the record's block stays as it was.
    EXPECT_EQ(r.recogniserBlock[0], 1);
    EXPECT_EQ(r.category, 128u);
    EXPECT_EQ(r.recoMode, 2);
}

TEST(RecordWriter, EmptyAddressTextRepeatsTheText) {
    // makeRecord leaves the address text empty, so the word read from it has none and the writer
    // falls back to the letters.
    Records records = {makeRecord(1, u"hello")};
    unsigned short count = 1;
    roundTrip(records, 1, count);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(records[0].addrText), 5), u"hello");
    EXPECT_EQ(records[0].addrText[5], 0);
}

TEST(RecordWriter, AddressTextIsCutToTheLetterCount) {
    WordBundle bundle;
    bundle.add(new WordLine());
    Word* w = testing::makeWord(L"ab");
    w->setAddrText(L"abcdef");
    bundle.getLines()[0]->appendWord(w);
    _xetRecognizedText r = makeRecord(1, u"");
    unsigned short count = 0;
    convertWordBundleToRecognizedText(&r, &count, 1, bundle);
    // The word has two letters, so only "ab" of the six address units is kept, followed by a 0
    // unit.
    EXPECT_EQ(r.addrText[0], u'a');
    EXPECT_EQ(r.addrText[1], u'b');
    EXPECT_EQ(r.addrText[2], 0);
}

TEST(RecordWriter, LetterBoxesBecomeRectanglesOfTheirExtremes) {
    WordBundle bundle;
    bundle.add(new WordLine());
    Word* w = new Word();
    Letter letter;
    letter.code = 'q';
    // The corners are deliberately skewed. The smallest x and y are 2 and 4, the largest 13 and
    // 22, so the width is 13 - 2 + 1 = 12 and the height 22 - 4 + 1 = 19.
    letter.box = Box{{3, 5}, {12, 4}, {13, 20}, {2, 22}};
    letter.range = Range{4, 22};
    w->addCharacter(letter);
    bundle.getLines()[0]->appendWord(w);
    _xetRecognizedText r = makeRecord(1, u"");
    unsigned short count = 0;
    convertWordBundleToRecognizedText(&r, &count, 1, bundle);
    EXPECT_EQ(r.letterRects[0][0], 2);
    EXPECT_EQ(r.letterRects[0][1], 4);
    EXPECT_EQ(r.letterRects[0][2], 12);
    EXPECT_EQ(r.letterRects[0][3], 19);
    EXPECT_EQ(r.letterRangeLengths[0], 19);
}

TEST(RecordWriter, LongWordsAndManyStringsAreCutToTheFormat) {
    WordBundle bundle;
    bundle.add(new WordLine());
    // 130 letters exceed the record's 128, and the 12 strings of 40 characters exceed its 10 slots
    // of 35 characters.
    Word* w = testing::makeWord(std::wstring(130, L'k'));
    for (int i = 0; i < 12; ++i)
        w->getDateTimeStrings().push_back(std::string(40, 'a' + i));
    bundle.getLines()[0]->appendWord(w);
    auto r = std::make_unique<_xetRecognizedText>(makeRecord(1, u""));
    unsigned short count = 0;
    convertWordBundleToRecognizedText(r.get(), &count, 1, bundle);
    EXPECT_EQ(r->letterCount, 128);
    EXPECT_EQ(r->text[127], u'k');
    EXPECT_EQ(r->dateTimeCount, 10);
    // The strings are built from 'a' onwards, so the tenth and last one kept consists of 'j'.
    EXPECT_EQ(std::string(r->dateTimeStrings[9]), std::string(35, 'j'));
}

TEST(RecordWriter, LineWriterCountsOnFromTheCallersValue) {
    Records records = {makeRecord(1, u"a"), makeRecord(1, u"b"), makeRecord(1, u"c")};
    WordBundle bundle;
    convertRecognizedTextToBundle(bundle, records.data(), 2);
    // Starting at 1 makes the line writer leave record 0 alone and put its two words at indices 1
    // and 2. The final 3 is the total, not the number added.
    unsigned short written = 1;
    convertWordLineToRecognizedText(records.data(), &written, 3, *bundle.getLines()[0]);
    EXPECT_EQ(written, 3);
    EXPECT_EQ(recordText(records[0]), u"a");
    EXPECT_EQ(recordText(records[1]), u"a");
    // Record 1 is overwritten with "a" before "b" is written, so the words must hold their own
    // letters and not read them from the records.
    EXPECT_EQ(recordText(records[2]), u"b");
}

TEST(RecordConverters, ExtremeHostCoordinatesWrapInsteadOfOverflowing) {
    Records records = {makeRecord(1, u"a")};
    // Left plus width minus 1 leaves the 32-bit range, and signed overflow is undefined in C++, so
    // the converters must wrap the sums.
    const int32_t rect[4] = {INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN};
    std::memcpy(records[0].letterRects[0], rect, sizeof rect);
    records[0].letterRanges[0][0] = INT32_MIN;
    records[0].letterRanges[0][1] = INT32_MAX;
    unsigned short count = 1;
    roundTrip(records, 1, count);
    EXPECT_EQ(count, 1);
    // INT32_MAX - INT32_MIN + 1 is 2^32, which wraps to 0.
    EXPECT_EQ(records[0].letterRangeLengths[0], 0);
}

}  // namespace
}  // namespace OMNA
