// The record filter: drops the weaker of two strongly overlapping records of different
// lines and every record that fails the locale's reliability rule, keeping the survivors in
// order at the front of the array. It works on the record array alone.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "TextRecoPostProcessing.h"
#include "platform/FatalAssert.h"

namespace OMNA {

namespace {

// overlapState values: 2 takes part in the overlap test, 3 marks a record to drop.
constexpr uint32_t kOverlapCandidate = 2;
constexpr uint32_t kOverlapDropped = 3;
constexpr int64_t kContainmentMargin = 10;
constexpr double kOverlapShare = 0.7;
constexpr int64_t kScoreDifference = 1000;
constexpr int32_t kSpecialScore = 10000;

// The recogniser's scores inside the record's opaque block, by their offsets in the block.
constexpr size_t kReliabilityFlag = 0;
constexpr size_t kOverlapState = 4;
constexpr size_t kResultCost = 8;
constexpr size_t kResultScore = 12;
constexpr size_t kResultMeasureA = 16;
constexpr size_t kResultMeasureB = 24;

template <typename T>
T blockField(const _xetRecognizedText& r, size_t offset) {
    T value;
    std::memcpy(&value, r.recogniserBlock + offset, sizeof value);
    return value;
}

uint32_t overlapState(const _xetRecognizedText& r) {
    return blockField<uint32_t>(r, kOverlapState);
}

void markDropped(_xetRecognizedText& r) {
    std::memcpy(r.recogniserBlock + kOverlapState, &kOverlapDropped, sizeof kOverlapDropped);
}

float cost(const _xetRecognizedText& r) {
    return blockField<float>(r, kResultCost);
}
int32_t score(const _xetRecognizedText& r) {
    return blockField<int32_t>(r, kResultScore);
}

// The aligned box's top-left and bottom-right corners, inclusive; sums are taken in 64 bits
// and products in double, so that no host coordinate overflows them.
struct Rect {
    int64_t x0, y0, x2, y2;

    explicit Rect(const _xetRecognizedText& r)
        : x0(r.alignedRect[0]), y0(r.alignedRect[1]), x2(r.alignedRect[4]), y2(r.alignedRect[5]) {}

    double area() const {
        return static_cast<double>(x2 + 1 - x0) * static_cast<double>(y2 + 1 - y0);
    }

    // other lies inside this box grown by the margin on every side.
    bool holds(const Rect& other) const {
        return x0 <= other.x0 + kContainmentMargin && x2 >= other.x2 - kContainmentMargin &&
               y0 <= other.y0 + kContainmentMargin && y2 >= other.y2 - kContainmentMargin;
    }
};

// Two records show the same word: their boxes overlap, and one lies inside the other or
// their intersection covers most of either.
bool isDuplicate(const Rect& a, const Rect& b) {
    const int64_t w = std::min(a.x2, b.x2) - std::max(a.x0, b.x0) + 1;
    const int64_t h = std::min(a.y2, b.y2) - std::max(a.y0, b.y0) + 1;
    if (w <= 0 || h <= 0) return false;
    if (a.holds(b) || b.holds(a)) return true;
    const double shared = static_cast<double>(w) * static_cast<double>(h);
    return shared / a.area() > kOverlapShare || shared / b.area() > kOverlapShare;
}

// Of two duplicates, the one of the greater cost goes when their scores are close, else the
// one of the lower score; on a tie, a.
_xetRecognizedText& weaker(_xetRecognizedText& a, _xetRecognizedText& b) {
    if (std::llabs(int64_t{score(a)} - score(b)) <= kScoreDifference)
        return cost(b) > cost(a) ? b : a;
    return score(b) < score(a) ? b : a;
}

void markOverlaps(_xetRecognizedText* records, unsigned int count) {
    for (unsigned int i = 0; i < count; ++i) {
        if (overlapState(records[i]) != kOverlapCandidate) continue;
        const Rect a(records[i]);
        // A record marked in this loop still marks the later ones.
        for (unsigned int j = i + 1; j < count; ++j) {
            if (overlapState(records[j]) != kOverlapCandidate) continue;
            if (records[j].lineId == records[i].lineId) continue;
            if (isDuplicate(a, Rect(records[j]))) markDropped(weaker(records[i], records[j]));
        }
    }
}

// The reliability rule. A cost or measure that is not a number is greater than no limit.
bool isReliable(const _xetRecognizedText& r, _TextRecoLocale locale) {
    if (blockField<uint8_t>(r, kReliabilityFlag) == 0) return true;
    const float c = cost(r);
    const int32_t s = score(r);
    const float measureA = blockField<float>(r, kResultMeasureA);
    if (locale != TEXTRECO_LOCALE_USA) {
        if (s == kSpecialScore) return true;
        if (c > -0.07 && (s <= 29 || measureA < 30000.0)) return false;
    } else if (c > 0.0 && (s <= 149 || s == kSpecialScore) && measureA < 250000.0) {
        return false;
    }
    return !(c > 0.04 && blockField<float>(r, kResultMeasureB) < 90.0);
}

}  // namespace

void TextReco_RejectUnreliableResults(_xetRecognizedText* records, unsigned short* count,
                                      _TextRecoLocale locale) {
    if (records == nullptr || count == nullptr || *count == 0) return;
    const unsigned int n = *count;
    auto* filtered = static_cast<_xetRecognizedText*>(std::malloc(n * sizeof(*records)));
    if (filtered == nullptr)
        fatalAssert("!(filtered!=__null)", "TextReco_RejectUnreliableResults", 152);

    markOverlaps(records, n);

    // Records move whole, every byte of them: a field-by-field copy would leave behind the
    // bytes the record format does not name and the letter entries past the letter count.
    unsigned int kept = 0;
    for (unsigned int i = 0; i < n; ++i) {
        if (overlapState(records[i]) != kOverlapDropped)
            std::memcpy(&filtered[kept++], &records[i], sizeof *records);
    }
    *count = 0;
    for (unsigned int i = 0; i < kept; ++i) {
        if (isReliable(filtered[i], locale))
            std::memcpy(&records[(*count)++], &filtered[i], sizeof *records);
    }
    std::free(filtered);
}

}  // namespace OMNA
