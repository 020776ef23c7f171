// The exported record-array functions: the field-by-field copy, insert and erase.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/RecordArray.h"

namespace {

using Record = _xetRecognizedText;

// A record whose every byte is the seed, with the seed as line id and a short text.
Record patterned(uint8_t seed, const std::string& text = "abc") {
    Record r;
    // Filling the whole object first gives every byte, padding included, a defined value, so two
    // records built from the same seed and text can be compared bytewise.
    std::memset(&r, seed, sizeof r);
    r.lineId = seed;
    // The loop runs one step past the text to store the 0 unit. Units behind it keep the seed
    // pattern, so a copy that goes beyond the terminator shows up.
    for (size_t i = 0; i <= text.size(); ++i) {
        r.text[i] = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    }
    r.letterCount = static_cast<uint8_t>(text.size());
    return r;
}

// The comparison covers padding and the unused ends of the arrays as well, so a stray write
// anywhere in the record makes it fail.
bool sameBytes(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Taking references keeps array types intact, so sizeof gives the full array size and the same
// helper serves scalars and arrays.
template <typename Field>
void copyField(Field& to, const Field& from) {
    std::memcpy(&to, &from, sizeof to);
}

// What the copy makes of dst: the fields the record format gives, the letter entries below
// the source's letter count, the texts up to their terminator; everything else as it was.
Record expectedCopy(const Record& src, const Record& dst, unsigned int letters,
                    unsigned int textUnits, unsigned int addrUnits) {
    // Starting from dst means that whatever is not overwritten below is expected to keep its old
    // bytes.
    Record r = dst;
    copyField(r.lineId, src.lineId);
    copyField(r.category, src.category);
    copyField(r.recoMode, src.recoMode);
    copyField(r.fstFlag, src.fstFlag);
    copyField(r.reserved16, src.reserved16);
    copyField(r.userDefinedFlag, src.userDefinedFlag);
    // The expected count is the number of text units, not the source's letterCount. For the text
    // "ab" with a source count of 5 it is 2, although 5 letter entries are copied.
    r.letterCount = static_cast<uint8_t>(textUnits);
    std::memcpy(r.text, src.text, textUnits * 2);
    // A text of 128 units fills the array, so there is no room for a 0 unit and none is expected.
    if (textUnits < 128) r.text[textUnits] = 0;
    std::memcpy(r.addrText, src.addrText, addrUnits * 2);
    if (addrUnits < 128) r.addrText[addrUnits] = 0;
    // The arrays with one entry per letter are copied only up to letters. With 3 letters, entry 3
    // and those behind it keep the bytes of dst.
    std::memcpy(r.letterCosts, src.letterCosts, letters * sizeof src.letterCosts[0]);
    std::memcpy(r.letterRects, src.letterRects, letters * sizeof src.letterRects[0]);
    std::memcpy(r.letterRanges, src.letterRanges, letters * sizeof src.letterRanges[0]);
    std::memcpy(r.letterRangeLengths, src.letterRangeLengths,
                letters * sizeof src.letterRangeLengths[0]);
    std::memcpy(r.letterValues, src.letterValues, letters * sizeof src.letterValues[0]);
    copyField(r.nonAlignedRect, src.nonAlignedRect);
    copyField(r.alignedRect, src.alignedRect);
    copyField(r.blockId, src.blockId);
    copyField(r.paragraphId, src.paragraphId);
    copyField(r.recogniserBlock, src.recogniserBlock);
    copyField(r.dateTimeCount, src.dateTimeCount);
    copyField(r.dateTimeStrings, src.dateTimeStrings);
    return r;
}

TEST(RecordArrayTest, CopyTakesTheFieldsOfTheFormatAndKeepsTheRest) {
    struct Case {
        const char* name;
        std::string text;
        uint8_t letterCount;
        unsigned int addrUnits;  // units of addrText before its 0 unit; 128 for none
        // The two numbers are separate because the letter arrays follow letterCount, capped at
        // 128, while the text follows its 0 unit.
        unsigned int expectedLetters, expectedTextUnits;
    } cases[] = {
        {"short texts", "abc", 3, 2, 3, 3},
        {"letter count from the text", "ab", 5, 0, 5, 2},
        {"128 letters without a 0 unit", std::string(128, 'q'), 128, 128, 128, 128},
        {"letter count above 128", std::string(128, 'q'), 255, 128, 128, 128},
    };
    for (const Case& c : cases) {
        // Source and destination use different seeds, so copied and kept bytes can be told apart.
        Record src = patterned(0x11);
        for (unsigned int i = 0; i < 128; ++i) {
            src.text[i] = i < c.text.size() ? static_cast<unsigned char>(c.text[i]) : 0;
            src.addrText[i] = i < c.addrUnits ? static_cast<uint16_t>('x' + i % 3) : 0;
        }
        src.letterCount = c.letterCount;
        // The second record is a guard: a write past the end of dst[0] would change it.
        std::vector<Record> dst{patterned(0x22), patterned(0x33)};
        // This must be worked out before the call, which overwrites dst[0].
        const Record expected =
            expectedCopy(src, dst[0], c.expectedLetters, c.expectedTextUnits, c.addrUnits);

        xetRecognizedTextArray_copy(&src, &dst[0]);
        EXPECT_TRUE(sameBytes(dst[0], expected)) << c.name;
        EXPECT_TRUE(sameBytes(dst[1], patterned(0x33))) << c.name;
    }
}

// Three records A, B, C (line ids 1, 2, 3) in an array with room for two more.
class RecordArrayEditTest : public ::testing::Test {
  protected:
    void SetUp() override { reset(); }

    // Tests with several cases call this before each one, since every insert or erase changes both
    // the array and the count.
    void reset() {
        array.clear();
        count = 3;
        for (uint8_t seed : {1, 2, 3})
            array.push_back(patterned(seed, std::string(seed, 'a')));
        // The snapshot is taken before the spare records are added, so it holds just A, B and C at
        // indices 0 to 2.
        originals = array;
        // The two spare records carry their own pattern, so a write beyond the counted records can
        // be noticed.
        array.resize(5, patterned(0xEE));
    }

    // The numbers in order are indices into originals: {0, 2} means that A and C are left. The
    // size is asserted first because it bounds the loop.
    void expectRecords(const std::vector<int>& order) {
        ASSERT_EQ(count, order.size());
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_TRUE(sameBytes(array[i], originals[order[i]])) << "record " << i;
        }
    }

    std::vector<Record> array;
    std::vector<Record> originals;
    unsigned short count = 3;
};

TEST_F(RecordArrayEditTest, InsertMovesWholeRecordsUp) {
    struct Case {
        unsigned int index;
        std::vector<int> order;  // -1 marks the inserted record
    } cases[] = {{0, {-1, 0, 1, 2}}, {1, {0, -1, 1, 2}}, {3, {0, 1, 2, -1}}};
    for (const Case& c : cases) {
        reset();
        const Record rec = patterned(9, "xyz");
        xetRecognizedTextArray_insert(array.data(), &count, c.index, &rec);
        ASSERT_EQ(count, 4u);
        for (size_t i = 0; i < c.order.size(); ++i) {
            if (c.order[i] < 0) {
                // Only copied parts are checked here, because the bytes the field copy leaves out
                // are not taken from rec. The four units are "xyz" and its 0 unit.
                EXPECT_EQ(array[i].lineId, 9);
                EXPECT_EQ(array[i].letterCount, 3);
                EXPECT_EQ(std::memcmp(array[i].text, rec.text, 4 * 2), 0);
            } else {
                // Moved records must match in every byte, including those a field copy would skip.
                EXPECT_TRUE(sameBytes(array[i], originals[c.order[i]])) << c.index << "/" << i;
            }
        }
    }
}

TEST_F(RecordArrayEditTest, InsertOfARecordOfTheMovedRangeCopiesItFirst) {
    struct Case {
        unsigned int index, from;
        // Inserting record 2 at index 0 shifts B into slot 2, so reading the source after the move
        // would give line id 2 where 3 is expected.
        uint16_t expectedLineIds[4];
    } cases[] = {{1, 1, {1, 2, 2, 3}}, {0, 2, {3, 1, 2, 3}}, {1, 2, {1, 3, 2, 3}}};
    for (const Case& c : cases) {
        reset();
        xetRecognizedTextArray_insert(array.data(), &count, c.index, &array[c.from]);
        ASSERT_EQ(count, 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(array[i].lineId, c.expectedLineIds[i]) << c.index << "/" << c.from;
            // The letter count equals the line id because reset() gives each record as many
            // letters as its seed.
            EXPECT_EQ(array[i].letterCount, c.expectedLineIds[i]);
        }
    }
}

TEST_F(RecordArrayEditTest, InsertOutsideTheArrayChangesNothing) {
    const Record rec = patterned(9);
    // With three records, index 3 would still append, so 4 is the first index that is refused.
    xetRecognizedTextArray_insert(array.data(), &count, 4, &rec);
    expectRecords({0, 1, 2});
    EXPECT_TRUE(sameBytes(array[3], patterned(0xEE)));
}

TEST_F(RecordArrayEditTest, EraseMovesWholeRecordsDown) {
    struct Case {
        unsigned int index;
        std::vector<int> order;
    } cases[] = {{0, {1, 2}}, {1, {0, 2}}, {2, {0, 1}}, {3, {0, 1, 2}}, {100, {0, 1, 2}}};
    for (const Case& c : cases) {
        reset();
        xetRecognizedTextArray_erase(array.data(), &count, c.index);
        expectRecords(c.order);
    }
}

TEST_F(RecordArrayEditTest, EraseFromAnEmptyArrayChangesNothing) {
    // The count is unsigned, so taking one from 0 would wrap to 65535.
    count = 0;
    xetRecognizedTextArray_erase(array.data(), &count, 0);
    EXPECT_EQ(count, 0u);
    EXPECT_TRUE(sameBytes(array[0], originals[0]));
}

}  // namespace
