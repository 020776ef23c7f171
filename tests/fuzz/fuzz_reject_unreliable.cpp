// The record filter over fuzzed record arrays and locales: the count never grows, the
// survivors are input records in their input order, and nothing past the array is touched.
#include <cstring>
#include <vector>

#include "FuzzInput.h"

using OMNA::fuzz::FuzzInput;

namespace {

// What the filter's copy carries of a record, compared field by field.
bool sameSurvivor(const _xetRecognizedText& in, const _xetRecognizedText& out) {
    return in.lineId == out.lineId && in.category == out.category && in.recoMode == out.recoMode &&
           in.fstFlag == out.fstFlag && in.userDefinedFlag == out.userDefinedFlag &&
           in.blockId == out.blockId && in.paragraphId == out.paragraphId &&
           std::memcmp(in.alignedRect, out.alignedRect, sizeof in.alignedRect) == 0 &&
           std::memcmp(in.nonAlignedRect, out.nonAlignedRect, sizeof in.nonAlignedRect) == 0 &&
           std::memcmp(in.recogniserBlock, out.recogniserBlock, sizeof in.recogniserBlock) == 0 &&
           std::memcmp(in.text, out.text, out.letterCount * sizeof in.text[0]) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const uint16_t countWanted = in.take<uint16_t>();
    const auto locale = static_cast<OMNA::_TextRecoLocale>(in.take<int32_t>());
    std::vector<_xetRecognizedText> input = OMNA::fuzz::takeRecords(in);
    const unsigned short count = static_cast<unsigned short>(countWanted % (input.size() + 1));

    // The caller's array of exactly `count` records, then one that nothing may touch.
    input.resize(count + 1);
    std::memset(&input[count], 0xA5, sizeof input[count]);
    std::vector<_xetRecognizedText> array = input;
    unsigned short n = count;
    OMNA::TextReco_RejectUnreliableResults(array.data(), &n, locale);

    OMNA_FUZZ_CHECK(n <= count);
    OMNA_FUZZ_CHECK(std::memcmp(&array[count], &input[count], sizeof input[count]) == 0);
    size_t next = 0;
    for (size_t k = 0; k < n; ++k) {
        while (next < count && !sameSurvivor(input[next], array[k]))
            ++next;
        OMNA_FUZZ_CHECK(next < count);
        ++next;
    }
    return 0;
}
