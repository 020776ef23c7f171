// Reading a fuzzer's bytes as the arguments of one call: numbers from the front, the rest as
// records or text; a short input reads as zeros.
#ifndef OMNA_TESTS_FUZZ_FUZZ_INPUT_H
#define OMNA_TESTS_FUZZ_FUZZ_INPUT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "TextRecoPostProcessing.h"

namespace OMNA::fuzz {

class FuzzInput {
  public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    template <typename T>
    T take() {
        T value{};
        const size_t n = size_ < sizeof value ? size_ : sizeof value;
        std::memcpy(&value, data_, n);
        data_ += n;
        size_ -= n;
        return value;
    }

    // The next n bytes (fewer when the input ends first).
    std::vector<uint8_t> bytes(size_t n) {
        if (n > size_) n = size_;
        std::vector<uint8_t> out(data_, data_ + n);
        data_ += n;
        size_ -= n;
        return out;
    }

    std::vector<uint8_t> rest() { return bytes(size_); }
    size_t left() const { return size_; }

  private:
    const uint8_t* data_;
    size_t size_;
};

// The rest of the input as whole records, the last one filled up with zeros.
inline std::vector<_xetRecognizedText> takeRecords(FuzzInput& in) {
    const std::vector<uint8_t> raw = in.rest();
    const size_t n = (raw.size() + sizeof(_xetRecognizedText) - 1) / sizeof(_xetRecognizedText);
    std::vector<_xetRecognizedText> records(n);
    if (n > 0) std::memset(records.data(), 0, n * sizeof(_xetRecognizedText));
    if (!raw.empty()) std::memcpy(records.data(), raw.data(), raw.size());
    return records;
}

// A property the library broke: libFuzzer keeps the input that led here.
#define OMNA_FUZZ_CHECK(condition)                                                                \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (0)

}  // namespace OMNA::fuzz

#endif  // OMNA_TESTS_FUZZ_FUZZ_INPUT_H
