// The exported record-array functions: copy one record field by field, insert and erase
// records of a caller's array.
#include "model/RecordArray.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "model/PlainStrings.h"

namespace {

const unsigned int kMaxLetters = 128;

// Copies a 128-unit text field. A field filled to the end without a 0 unit holds a word of
// 128 letters and is copied whole; returns the number of units copied.
unsigned int copyTextField(uint16_t* dst, const uint16_t* src) {
    if (std::find(src, src + kMaxLetters, 0) == src + kMaxLetters) {
        std::memmove(dst, src, kMaxLetters * sizeof(uint16_t));
        return kMaxLetters;
    }
    return dyWString_copy(dst, src, kMaxLetters);
}

bool overlaps(const _xetRecognizedText* rec, const _xetRecognizedText* begin,
              const _xetRecognizedText* end) {
    std::less<const _xetRecognizedText*> before;
    return before(rec, end) && before(begin, rec + 1);
}

}  // namespace

extern "C" {

void xetRecognizedTextArray_copy(const _xetRecognizedText* src, _xetRecognizedText* dst) {
    dst->lineId = src->lineId;
    dst->category = src->category;
    dst->recoMode = src->recoMode;
    dst->fstFlag = src->fstFlag;
    dst->reserved16 = src->reserved16;
    dst->userDefinedFlag = src->userDefinedFlag;
    dst->letterCount = static_cast<uint8_t>(copyTextField(dst->text, src->text));
    copyTextField(dst->addrText, src->addrText);

    const unsigned int letters = std::min<unsigned int>(src->letterCount, kMaxLetters);
    auto copyLetters = [letters](auto& to, const auto& from) {
        std::memmove(to, from, letters * sizeof(from[0]));
    };
    copyLetters(dst->letterCosts, src->letterCosts);
    copyLetters(dst->letterRects, src->letterRects);
    copyLetters(dst->letterRanges, src->letterRanges);
    copyLetters(dst->letterRangeLengths, src->letterRangeLengths);
    copyLetters(dst->letterValues, src->letterValues);

    std::memmove(dst->nonAlignedRect, src->nonAlignedRect, sizeof(src->nonAlignedRect));
    std::memmove(dst->alignedRect, src->alignedRect, sizeof(src->alignedRect));
    dst->blockId = src->blockId;
    dst->paragraphId = src->paragraphId;
    std::memmove(dst->recogniserBlock, src->recogniserBlock, sizeof(src->recogniserBlock));
    dst->dateTimeCount = src->dateTimeCount;
    std::memmove(dst->dateTimeStrings, src->dateTimeStrings, sizeof(src->dateTimeStrings));
}

void xetRecognizedTextArray_insert(_xetRecognizedText* array, unsigned short* count,
                                   unsigned int index, const _xetRecognizedText* rec) {
    if (index > *count) return;
    // A record inside the part of the array about to move would be overwritten before it
    // is read, so it is set aside first.
    _xetRecognizedText held;
    if (overlaps(rec, array + index, array + *count + 1)) {
        std::memcpy(&held, rec, sizeof held);
        rec = &held;
    }
    std::memmove(array + index + 1, array + index, (*count - index) * sizeof(*array));
    xetRecognizedTextArray_copy(rec, array + index);
    ++*count;
}

void xetRecognizedTextArray_erase(_xetRecognizedText* array, unsigned short* count,
                                  unsigned int index) {
    if (index >= *count) return;
    std::memmove(array + index, array + index + 1, (*count - index - 1) * sizeof(*array));
    --*count;
}

}  // extern "C"
