// The post-processor of one locale (FUZZ_LOCALE) over fuzzed record arrays with a fuzzed
// count and capacity, one Init for the whole process: the count never exceeds the capacity,
// nothing at or past the capacity is written, and every record written keeps the bytes the
// word model does not hold.
#include <algorithm>
#include <cstring>
#include <vector>

#include "FuzzInput.h"
#include "builders/Today.h"

using OMNA::fuzz::FuzzInput;

namespace {

constexpr unsigned kEveryCategory = 1 | 2 | 4 | 8 | 16 | 128 | 256;

void checkKeptBytes(const _xetRecognizedText& before, const _xetRecognizedText& after) {
    OMNA_FUZZ_CHECK(std::memcmp(before.reserved2, after.reserved2, sizeof before.reserved2) == 0);
    OMNA_FUZZ_CHECK(before.reserved16 == after.reserved16);
    OMNA_FUZZ_CHECK(before.userDefinedFlag == after.userDefinedFlag);
    OMNA_FUZZ_CHECK(std::memcmp(before.padding534, after.padding534, 2) == 0);
    OMNA_FUZZ_CHECK(std::memcmp(before.padding5625, after.padding5625, 3) == 0);
    OMNA_FUZZ_CHECK(after.letterCount <= 128 && after.dateTimeCount <= 10);
    for (unsigned k = 0; k < after.dateTimeCount; ++k)
        OMNA_FUZZ_CHECK(std::memchr(after.dateTimeStrings[k], 0, 36) != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    OMNA::pinToday({2026, 5, 20});  // dates are read against today; runs must repeat
    OMNA::TextReco_PostProcessingInit(kEveryCategory,
                                      static_cast<OMNA::_TextRecoLocale>(FUZZ_LOCALE), 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const uint8_t countWanted = in.take<uint8_t>();
    const uint8_t capacityWanted = in.take<uint8_t>();
    const std::vector<_xetRecognizedText> input = OMNA::fuzz::takeRecords(in);
    const size_t count = countWanted % (input.size() + 1);
    // Room for some more records than the input, as splitting may need, or fewer.
    const size_t capacity = capacityWanted % (count + 8);

    const size_t slots = std::max(input.size(), capacity) + 1;
    std::vector<_xetRecognizedText> before(slots);
    std::memset(before.data(), 0xA5, slots * sizeof(_xetRecognizedText));
    if (!input.empty()) std::memcpy(before.data(), input.data(), input.size() * sizeof input[0]);
    std::vector<_xetRecognizedText> array = before;

    unsigned short n = static_cast<unsigned short>(count);
    OMNA_FUZZ_CHECK(
        OMNA::TextReco_PostProcessing(array.data(), &n, static_cast<unsigned>(capacity)) == 0);
    OMNA_FUZZ_CHECK(n <= capacity);
    for (size_t k = 0; k < n; ++k)
        checkKeptBytes(before[k], array[k]);
    OMNA_FUZZ_CHECK(std::memcmp(before.data() + capacity, array.data() + capacity,
                                (slots - capacity) * sizeof(_xetRecognizedText)) == 0);
    return 0;
}
