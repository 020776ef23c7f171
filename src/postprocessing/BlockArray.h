// A growable array of plain elements in malloc'd storage, used by the word splitter for its
// per-letter marks and letter rectangles. Its storage only ever grows; running out of memory
// is fatal.
#ifndef OMNA_POSTPROCESSING_BLOCK_ARRAY_H
#define OMNA_POSTPROCESSING_BLOCK_ARRAY_H

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "platform/FatalAssert.h"

namespace OMNA {

template <typename T>
class BlockArray {
    static_assert(std::is_trivially_copyable<T>::value, "BlockArray holds plain elements");

  public:
    BlockArray() = default;
    // n elements, each a copy of value.
    BlockArray(uint32_t n, const T& value) {
        if (n == 0) return;
        adjustBlock(n);
        std::fill(data, data + n, value);
        count = n;
    }
    BlockArray(const BlockArray&) = delete;
    BlockArray& operator=(const BlockArray&) = delete;
    ~BlockArray() {
        resize(0);
        std::free(data);
    }

    // Grows the storage to newCapacity elements, keeping the elements held; never shrinks.
    void adjustBlock(uint32_t newCapacity) {
        if (newCapacity == count || newCapacity <= capacity) return;
        // A product that does not fit a size_t is as unobtainable as a failed malloc.
        T* newBlock = newCapacity <= SIZE_MAX / sizeof(T)
                          ? static_cast<T*>(std::malloc(size_t{newCapacity} * sizeof(T)))
                          : nullptr;
        if (newBlock == nullptr) fatalAssert("!(newBlock!=__null)", "adjustBlock", 477);
        if (count > 0) std::memcpy(newBlock, data, std::min(count, newCapacity) * sizeof(T));
        std::free(data);
        data = newBlock;
        capacity = newCapacity;
    }

    // Makes the array n elements long; elements added are zero.
    void resize(uint32_t n) {
        adjustBlock(n);
        if (n > count) std::memset(static_cast<void*>(data + count), 0, (n - count) * sizeof(T));
        count = n;
    }

    T& operator[](uint32_t i) { return data[i]; }
    const T& operator[](uint32_t i) const { return data[i]; }

    uint32_t count = 0;
    uint32_t capacity = 0;
    T* data = nullptr;
};

}  // namespace OMNA

#endif  // OMNA_POSTPROCESSING_BLOCK_ARRAY_H
