// Converters between the host's record array and the word model. The host's counts are
// clamped to the record's capacities, so a malformed record never reads past its fields.
#include "model/RecordConverters.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "model/Word.h"
#include "model/WordBundle.h"
#include "model/WordLine.h"

namespace {

// This bounds letter counts in both directions, and since 128 fits in 8 bits, the narrowing of
// letterCount in writeWord loses nothing.
constexpr unsigned kMaxLetters = 128;
constexpr unsigned kMaxDateTimeStrings = 10;
// The longest date-time text moved in either direction. The writer puts a NUL right after it, so a
// slot needs at least 36 bytes.
constexpr size_t kDateTimeChars = 35;
constexpr unsigned kMaxRecords = 65535;  // the record count is 16-bit

// Host coordinates can be anything: edges and extents are computed wide and wrap to 32 bits
// like the host's own arithmetic, instead of overflowing.
int32_t wrap32(int64_t value) {
    // Going through uint32_t keeps the low 32 bits: x = 2147483647 with width 2 gives a right edge
    // of 2147483648, which becomes -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// The array holds x,y pairs clockwise from the top-left corner, the same order as the members of
// Box. writeBox must keep to it too.
OMNA::Box readBox(const int32_t (&corners)[8]) {
    return OMNA::Box{{corners[0], corners[1]},
                     {corners[2], corners[3]},
                     {corners[4], corners[5]},
                     {corners[6], corners[7]}};
}

void writeBox(const OMNA::Box& box, int32_t (&corners)[8]) {
    const int32_t values[8] = {box.topLeft.x,    box.topLeft.y,     box.topRight.x,
                               box.topRight.y,   box.bottomRight.x, box.bottomRight.y,
                               box.bottomLeft.x, box.bottomLeft.y};
    std::copy(values, values + 8, corners);
}

// The caller keeps i below kMaxLetters. letterRangeLengths is not read, because writeLetter
// derives it again from the range.
OMNA::Letter readLetter(const _xetRecognizedText& record, unsigned i) {
    OMNA::Letter letter;
    letter.code = record.text[i];
    letter.cost = record.letterCosts[i];
    const int32_t x = record.letterRects[i][0], y = record.letterRects[i][1];
    const int32_t w = record.letterRects[i][2], h = record.letterRects[i][3];
    // Edges are inclusive, hence the -1: x = 10 and w = 5 give right = 14. A width of 0 gives
    // right = 9, and writeLetter turns that back into 0.
    const int32_t right = wrap32(int64_t{x} + w - 1), bottom = wrap32(int64_t{y} + h - 1);
    letter.box = OMNA::Box{{x, y}, {right, y}, {right, bottom}, {x, bottom}};
    letter.range.start = record.letterRanges[i][0];
    letter.range.end = record.letterRanges[i][1];
    letter.value = record.letterValues[i];
    return letter;
}

void writeLetter(const OMNA::Letter& letter, _xetRecognizedText& record, unsigned i) {
    record.text[i] = static_cast<uint16_t>(letter.code);
    record.letterCosts[i] = letter.cost;
    // A record rectangle has no slant, so a skewed box is written as the upright rectangle around
    // it. With left corners at x 12 and 10 and both right corners at 20, x is 10 and the width is
    // 20 - 10 + 1 = 11.
    const int32_t x = letter.box.left(), y = letter.box.top();
    record.letterRects[i][0] = x;
    record.letterRects[i][1] = y;
    record.letterRects[i][2] = wrap32(int64_t{letter.box.right()} - x + 1);
    record.letterRects[i][3] = wrap32(int64_t{letter.box.bottom()} - y + 1);
    record.letterRanges[i][0] = letter.range.start;
    record.letterRanges[i][1] = letter.range.end;
    // Both ends count, so the range 3 to 7 has length 5.
    record.letterRangeLengths[i] = wrap32(int64_t{letter.range.end} - letter.range.start + 1);
    record.letterValues[i] = letter.value;
}

std::wstring readAddrText(const _xetRecognizedText& record) {
    std::wstring text;
    // The index test comes first, so a field filled to the end without a 0 unit stops at 128
    // instead of reading on.
    for (unsigned i = 0; i < kMaxLetters && record.addrText[i] != 0; ++i) {
        text.push_back(static_cast<wchar_t>(record.addrText[i]));
    }
    return text;
}

// Overwrites a record that may hold older data. The per-letter arrays are written only up to the
// letter count, so a reader must go by letterCount and not expect later entries to be cleared.
void writeWord(const OMNA::Word& word, uint16_t lineId, _xetRecognizedText& record) {
    record.lineId = lineId;
    record.category = word.getCategory();
    record.recoMode = word.getRecoMode();
    record.fstFlag = word.getFstFlag();

    const std::vector<OMNA::Letter>& letters = word.getLetters();
    const unsigned count = static_cast<unsigned>(std::min<size_t>(letters.size(), kMaxLetters));
    record.letterCount = static_cast<uint8_t>(count);
    // The whole field is cleared first, so a shorter word leaves no letters of the previous one
    // and ends in a 0 unit. A word of 128 letters fills the field and has no terminator.
    std::fill(std::begin(record.text), std::end(record.text), 0);
    for (unsigned i = 0; i < count; ++i)
        writeLetter(letters[i], record, i);

    std::fill(std::begin(record.addrText), std::end(record.addrText), 0);
    const std::wstring address = word.getAddrText();
    // The address text is cut to the number of letters written: six units for a word of four
    // letters leave four.
    for (unsigned i = 0; i < count && i < address.size(); ++i) {
        record.addrText[i] = static_cast<uint16_t>(address[i]);
    }

    writeBox(word.getNonAlignedRect(), record.nonAlignedRect);
    writeBox(word.getAlignedRect(), record.alignedRect);
    record.blockId = word.getBlockId();
    record.paragraphId = word.getParagraphId();
    // Without a block the record's bytes stay as they were, and a shorter block replaces only the
    // beginning.
    if (const uint8_t* block = word.getUselessData()) {
        std::memcpy(record.recogniserBlock, block,
                    std::min<size_t>(word.getUselessDataSize(), sizeof record.recogniserBlock));
    }

    const std::vector<std::string>& strings = word.getDateTimeStrings();
    const size_t n = std::min<size_t>(strings.size(), kMaxDateTimeStrings);
    for (size_t k = 0; k < n; ++k) {
        // A string of 40 characters is cut to 35 and its NUL goes to index 35. A shorter one ends
        // right after its last character, and the rest of the slot is not cleared.
        const size_t len = std::min(strings[k].size(), kDateTimeChars);
        std::memcpy(record.dateTimeStrings[k], strings[k].data(), len);
        record.dateTimeStrings[k][len] = '\0';
    }
    record.dateTimeCount = static_cast<uint8_t>(n);
}

}  // namespace

// The word must be fresh because date-time strings are appended to those it already has.
void xetRecognizedTextToWord(const _xetRecognizedText* record, OMNA::Word* word) {
    word->setParagraphId(record->paragraphId);
    word->setBlockId(record->blockId);
    word->setRecoMode(record->recoMode);
    const std::wstring address = readAddrText(*record);
    word->setAddrText(address.c_str());
    word->setNonAlignedRect(readBox(record->nonAlignedRect));
    word->setAlignedRect(readBox(record->alignedRect));
    word->setFstFlag(record->fstFlag);
    word->setUserDefinedFlag(record->userDefinedFlag);
    word->setCategory(record->category);

    const unsigned strings = std::min<unsigned>(record->dateTimeCount, kMaxDateTimeStrings);
    for (unsigned k = 0; k < strings; ++k) {
        const char* slot = record->dateTimeStrings[k];
        // strnlen stops at 35 characters, so a slot without a NUL is still read within bounds.
        word->getDateTimeStrings().emplace_back(slot, strnlen(slot, kDateTimeChars));
    }
    word->holdUselessData(record->recogniserBlock, sizeof record->recogniserBlock);

    const unsigned letters = std::min<unsigned>(record->letterCount, kMaxLetters);
    for (unsigned i = 0; i < letters; ++i)
        word->addCharacter(readLetter(*record, i));
}

void convertRecognizedTextToBundle(OMNA::WordBundle& bundle, const _xetRecognizedText* records,
                                   unsigned short count) {
    bundle.clear();
    std::map<uint16_t, OMNA::WordLine*> lines;
    for (unsigned i = 0; i < count; ++i) {
        // A missing key yields a null pointer, which marks a lineId not seen before. Because line
        // is a reference, the assignment below also fills the map entry. Ids 5, 7, 5 make two
        // lines, the first with records 0 and 2. The map serves only for lookup; the order of the
        // lines comes from the calls to bundle.add.
        OMNA::WordLine*& line = lines[records[i].lineId];
        if (line == nullptr) {
            line = new OMNA::WordLine();
            bundle.add(line);
        }
        OMNA::Word* word = new OMNA::Word();
        xetRecognizedTextToWord(records + i, word);
        line->appendWord(word);
    }
}

void convertWordLineToRecognizedText(_xetRecognizedText* records, unsigned short* written,
                                     unsigned int max, OMNA::WordLine& line) {
    // max counts from records[0], not from the current position: with *written = 3 and max = 5,
    // two more words fit. The 16-bit cap keeps *written from wrapping to 0.
    const unsigned limit = std::min(max, kMaxRecords);
    for (const OMNA::Word* word : line.getWords()) {
        if (*written >= limit) return;
        writeWord(*word, line.getId(), records[*written]);
        ++*written;
    }
}

void convertWordBundleToRecognizedText(_xetRecognizedText* records, unsigned short* count,
                                       unsigned int capacity, OMNA::WordBundle& bundle) {
    *count = 0;
    const unsigned limit = std::min(capacity, kMaxRecords);
    for (OMNA::WordLine* line : bundle.getLines()) {
        if (*count >= limit) return;
        // The record pointer is already advanced by *count, so each line counts from 0 and gets
        // only the space left. With limit 10 and *count 7, a line of five words writes three, and
        // the next pass returns.
        unsigned short n = 0;
        convertWordLineToRecognizedText(records + *count, &n, limit - *count, *line);
        *count = static_cast<unsigned short>(*count + n);
    }
}
