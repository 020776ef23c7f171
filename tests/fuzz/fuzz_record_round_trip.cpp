// Record array -> word model -> record array: every field the model carries comes back as
// the converters define it, nothing is written at or past the capacity, and the bytes the
// model does not hold keep what the record at that index held.
#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "FuzzInput.h"
#include "model/RecordConverters.h"
#include "model/WordBundle.h"

using OMNA::fuzz::FuzzInput;

namespace {

constexpr unsigned kLetters = 128;

unsigned categoryOf(uint32_t c) {
    return c == 1 || c == 2 || c == 4 || c == 8 || c == 16 || c == 256 ? c : 128;
}

// The input records in the order the bundle writes them: grouped by line id, lines in order
// of first appearance, records in order inside a line.
std::vector<size_t> writeOrder(const std::vector<_xetRecognizedText>& records, size_t count) {
    std::map<uint16_t, size_t> firstSeen;
    std::vector<std::pair<size_t, size_t>> keyed;
    for (size_t i = 0; i < count; ++i) {
        const size_t line = firstSeen.emplace(records[i].lineId, firstSeen.size()).first->second;
        keyed.emplace_back(line, i);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<size_t> order;
    for (const auto& k : keyed)
        order.push_back(k.second);
    return order;
}

bool sameBytes(const void* a, const void* b, size_t n) {
    return std::memcmp(a, b, n) == 0;
}

void checkKeptBytes(const _xetRecognizedText& before, const _xetRecognizedText& after) {
    OMNA_FUZZ_CHECK(sameBytes(before.reserved2, after.reserved2, sizeof before.reserved2));
    OMNA_FUZZ_CHECK(before.reserved16 == after.reserved16);
    OMNA_FUZZ_CHECK(before.userDefinedFlag == after.userDefinedFlag);
    OMNA_FUZZ_CHECK(sameBytes(before.padding534, after.padding534, sizeof before.padding534));
    OMNA_FUZZ_CHECK(sameBytes(before.padding5625, after.padding5625, sizeof before.padding5625));
    for (unsigned i = after.letterCount; i < kLetters; ++i) {
        OMNA_FUZZ_CHECK(sameBytes(&before.letterCosts[i], &after.letterCosts[i], 4));
        OMNA_FUZZ_CHECK(sameBytes(before.letterRects[i], after.letterRects[i], 16));
        OMNA_FUZZ_CHECK(sameBytes(before.letterRanges[i], after.letterRanges[i], 8));
        OMNA_FUZZ_CHECK(before.letterRangeLengths[i] == after.letterRangeLengths[i]);
        OMNA_FUZZ_CHECK(before.letterValues[i] == after.letterValues[i]);
    }
    for (unsigned k = after.dateTimeCount; k < 10; ++k)
        OMNA_FUZZ_CHECK(sameBytes(before.dateTimeStrings[k], after.dateTimeStrings[k], 36));
}

// What the model carries of input record `in`, as written into record `out`.
void checkCarried(const _xetRecognizedText& in, const _xetRecognizedText& out) {
    const unsigned n = std::min<unsigned>(in.letterCount, kLetters);
    OMNA_FUZZ_CHECK(out.letterCount == n);
    OMNA_FUZZ_CHECK(out.category == categoryOf(in.category));
    OMNA_FUZZ_CHECK(out.recoMode == in.recoMode && out.fstFlag == in.fstFlag);
    for (unsigned i = 0; i < kLetters; ++i)
        OMNA_FUZZ_CHECK(out.text[i] == (i < n ? in.text[i] : 0));
    // The address text up to its first 0 unit, or the text when it is empty; letterCount units.
    const uint16_t* address = in.addrText[0] != 0 ? in.addrText : in.text;
    unsigned addressLength = 0;
    while (addressLength < kLetters && in.addrText[0] != 0 && address[addressLength] != 0)
        ++addressLength;
    if (in.addrText[0] == 0) addressLength = n;
    for (unsigned i = 0; i < kLetters; ++i) {
        const uint16_t expected = i < n && i < addressLength ? address[i] : 0;
        OMNA_FUZZ_CHECK(out.addrText[i] == expected);
    }
    for (unsigned i = 0; i < n; ++i) {
        OMNA_FUZZ_CHECK(sameBytes(&in.letterCosts[i], &out.letterCosts[i], 4));
        OMNA_FUZZ_CHECK(sameBytes(in.letterRects[i], out.letterRects[i], 16));
        OMNA_FUZZ_CHECK(sameBytes(in.letterRanges[i], out.letterRanges[i], 8));
        const int64_t height = int64_t{in.letterRanges[i][1]} - in.letterRanges[i][0] + 1;
        OMNA_FUZZ_CHECK(out.letterRangeLengths[i] ==
                        static_cast<int32_t>(static_cast<uint32_t>(height)));
        OMNA_FUZZ_CHECK(out.letterValues[i] == in.letterValues[i]);
    }
    OMNA_FUZZ_CHECK(sameBytes(in.nonAlignedRect, out.nonAlignedRect, 32));
    OMNA_FUZZ_CHECK(sameBytes(in.alignedRect, out.alignedRect, 32));
    OMNA_FUZZ_CHECK(in.blockId == out.blockId && in.paragraphId == out.paragraphId);
    OMNA_FUZZ_CHECK(sameBytes(in.recogniserBlock, out.recogniserBlock, 52));
    const unsigned strings = std::min<unsigned>(in.dateTimeCount, 10);
    OMNA_FUZZ_CHECK(out.dateTimeCount == strings);
    for (unsigned k = 0; k < strings; ++k) {
        const size_t len = strnlen(in.dateTimeStrings[k], 35);
        OMNA_FUZZ_CHECK(sameBytes(in.dateTimeStrings[k], out.dateTimeStrings[k], len));
        OMNA_FUZZ_CHECK(out.dateTimeStrings[k][len] == '\0');
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const uint16_t countWanted = in.take<uint16_t>();
    const uint16_t capacityWanted = in.take<uint16_t>();
    const std::vector<_xetRecognizedText> input = OMNA::fuzz::takeRecords(in);
    const size_t count = countWanted % (input.size() + 1);
    const size_t capacity = capacityWanted % (count + 3);

    // The array holds the input records, then records of a known pattern up to the capacity,
    // and one more record past it that nothing may touch.
    const size_t slots = std::max(input.size(), capacity) + 1;
    std::vector<_xetRecognizedText> before(slots);
    std::memset(before.data(), 0xA5, slots * sizeof(_xetRecognizedText));
    if (!input.empty()) std::memcpy(before.data(), input.data(), input.size() * sizeof input[0]);
    std::vector<_xetRecognizedText> array = before;

    OMNA::WordBundle bundle;
    convertRecognizedTextToBundle(bundle, array.data(), static_cast<unsigned short>(count));
    unsigned short written = 0xFFFF;
    convertWordBundleToRecognizedText(array.data(), &written, static_cast<unsigned>(capacity),
                                      bundle);

    OMNA_FUZZ_CHECK(written == std::min(count, capacity));
    const std::vector<size_t> order = writeOrder(before, count);
    for (size_t k = 0; k < written; ++k) {
        checkCarried(before[order[k]], array[k]);
        checkKeptBytes(before[k], array[k]);
    }
    // Records of one line share the line's new id, and lines never share one.
    for (size_t a = 0; a < written; ++a) {
        for (size_t b = a + 1; b < written; ++b) {
            const bool sameLine = before[order[a]].lineId == before[order[b]].lineId;
            OMNA_FUZZ_CHECK(sameLine == (array[a].lineId == array[b].lineId));
        }
    }
    OMNA_FUZZ_CHECK(sameBytes(before.data() + written, array.data() + written,
                              (slots - written) * sizeof(_xetRecognizedText)));
    return 0;
}
