// The plain string and record-array functions with fuzzed texts, capacities, counts and
// indexes: every result stays within its capacity, the text before a concatenation's end
// and everything past the capacity is kept, copies hold their source's units, and the
// sources are never written.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzInput.h"

using OMNA::fuzz::FuzzInput;

namespace {

// Unit count that the checks treat as the longest text: a wide source with no 0 among its first
// 128 units is expected to count as empty.
constexpr unsigned kLimit = 128;
// Spare units past the larger of capacity and kLimit, so a small overrun lands in memory that is
// compared with its old content.
constexpr unsigned kGuard = 16;

// A heap buffer of exactly its size, so that AddressSanitizer sees any access past it.
template <typename T>
struct Buffer {
    std::vector<T> units;
    Buffer(FuzzInput& in, size_t n) : units(n) {
        const std::vector<uint8_t> raw = in.bytes(n * sizeof(T));
        if (!raw.empty()) std::memcpy(units.data(), raw.data(), raw.size());
        // A short input leaves the tail as 0x5A bytes instead of the zeros the vector starts with,
        // so missing input does not act as a terminator. With n = 256 wide units and 100 bytes
        // left, bytes 100 to 511 become 0x5A.
        std::fill(reinterpret_cast<uint8_t*>(units.data()) + raw.size(),
                  reinterpret_cast<uint8_t*>(units.data() + n), 0x5A);
    }
    T* data() { return units.data(); }
};

// Index of the first 0 among n units, or 0 when there is none. An unterminated text therefore
// looks the same as an empty one, which is what the expected lengths below rely on.
template <typename T>
unsigned lengthWithin(const T* s, unsigned n) {
    for (unsigned i = 0; i < n; ++i) {
        if (s[i] == 0) return i;
    }
    return 0;
}

// A destination of `cap` units plus a guard, with its bytes before the call.
template <typename T>
struct Destination {
    unsigned cap;
    Buffer<T> buffer;
    std::vector<T> before;
    // At least kLimit units exist even for a tiny capacity, because the concat case scans that
    // far: cap 5 gives 144 units, cap 299 gives 315. The snapshot is taken after the fuzzed bytes
    // are in place.
    Destination(FuzzInput& in, unsigned cap)
        : cap(cap), buffer(in, std::max(cap, kLimit) + kGuard) {
        before = buffer.units;
    }
    T* data() { return buffer.data(); }
    // Nothing at or past the capacity changed, and a result of length r is terminated.
    void checkWrittenWithin(unsigned r, unsigned limit) const {
        for (size_t i = limit; i < buffer.units.size(); ++i)
            OMNA_FUZZ_CHECK(buffer.units[i] == before[i]);
        // With a limit of 0 nothing is asked of r, since not even a terminator fits; otherwise r
        // must leave room for the 0 at index r.
        OMNA_FUZZ_CHECK(r < std::max(limit, 1u) || limit == 0);
        if (r < limit) OMNA_FUZZ_CHECK(buffer.units[r] == 0);
    }
    // A destination that holds a text keeps it within its capacity, as callers must.
    void terminateWithin(unsigned m) {
        // With no capacity there is no unit to terminate. Otherwise the snapshot is taken again,
        // or the 0 written here would later count as a change made by the call under test.
        if (m == 0) return;
        buffer.units[m - 1] = 0;
        before = buffer.units;
    }
    void checkKept(unsigned from, unsigned to) const {
        for (unsigned i = from; i < to; ++i)
            OMNA_FUZZ_CHECK(buffer.units[i] == before[i]);
    }
};

// Compares k units of dst from index at with the converted start of src; convert lets one check
// serve plain, widening and narrowing copies.
template <typename D, typename S, typename Convert>
void checkCopied(const D* dst, unsigned at, const S* src, unsigned k, Convert convert) {
    for (unsigned i = 0; i < k; ++i)
        OMNA_FUZZ_CHECK(dst[at + i] == convert(src[i]));
}

// Going through unsigned char stops sign extension: byte 0xE9 becomes 0x00E9, not 0xFFE9 where
// char is signed.
unsigned short widen(char c) {
    return static_cast<unsigned char>(c);
}
// Keeps the low byte alone, so 0x0141 becomes 0x41 and 0x0100 becomes a 0 inside the result.
char narrow(unsigned short u) {
    return static_cast<char>(u & 0xFF);
}
template <typename T>
T same(T c) {
    return c;
}

// The three numbers are read first, then the wide source, the narrow source and last the
// destination made by the chosen case. Changing that order changes what a saved input means.
void fuzzStrings(FuzzInput& in, uint8_t op) {
    // The range 0 to 299 reaches zero, capacities below 128 and capacities well above it.
    const unsigned cap = in.take<uint16_t>() % 300;
    const unsigned n = in.take<uint16_t>() % 300;
    const unsigned pos = in.take<uint16_t>() % 300;
    const unsigned limit = std::min(cap, kLimit);
    Buffer<unsigned short> wide(in, std::max(n, 2 * kLimit));  // room for a sub text inside
    Buffer<char> narrowSrc(in, kLimit);
    narrowSrc.units.back() = '\0';  // the narrow sources end within their buffer (strlen reads)
    const std::vector<unsigned short> wideBefore = wide.units;
    const std::vector<char> narrowBefore = narrowSrc.units;
    const unsigned wideLength = lengthWithin(wide.data(), kLimit);
    const unsigned narrowLength = static_cast<unsigned>(std::strlen(narrowSrc.data()));

    switch (op % 12) {
        case 0: {  // dyWString_set
            Destination<unsigned short> d(in, cap);
            dyWString_set(d.data(), narrowSrc.data(), cap);
            // One unit is reserved for the terminator: cap 5 and a source of 10 give k = 4. The
            // test for 0 keeps cap - 1 from wrapping to a huge unsigned value.
            const unsigned k = std::min(cap > 0 ? cap - 1 : 0, narrowLength);
            d.checkWrittenWithin(k, cap);
            checkCopied(d.data(), 0, narrowSrc.data(), k, widen);
            break;
        }
        case 1: {  // dyWString_copy
            Destination<unsigned short> d(in, cap);
            const unsigned r = dyWString_copy(d.data(), wide.data(), cap);
            OMNA_FUZZ_CHECK(r == std::min(cap > 0 ? cap - 1 : 0, wideLength));
            d.checkWrittenWithin(r, cap);
            checkCopied(d.data(), 0, wide.data(), r, same<unsigned short>);
            break;
        }
        case 2: {  // dyWString_copy2 with a source of n units
            Destination<unsigned short> d(in, cap);
            const unsigned r = dyWString_copy2(d.data(), wide.data(), n, cap);
            // The source length is sought within n units here, so three letters with n = 3 and no
            // 0 among them are expected to copy nothing.
            OMNA_FUZZ_CHECK(r == std::min(cap > 0 ? cap - 1 : 0, lengthWithin(wide.data(), n)));
            d.checkWrittenWithin(r, cap);
            checkCopied(d.data(), 0, wide.data(), r, same<unsigned short>);
            break;
        }
        case 3: {  // dyString_copy
            Destination<char> d(in, cap);
            const unsigned r = dyString_copy(d.data(), narrowSrc.data(), cap);
            d.checkWrittenWithin(r, cap);
            checkCopied(d.data(), 0, narrowSrc.data(), r, same<char>);
            OMNA_FUZZ_CHECK(r == std::min(cap > 0 ? cap - 1 : 0, narrowLength));
            break;
        }
        case 4: {  // dyString_concat: the destination text ends within its capacity
            Destination<char> d(in, cap);
            // Uses the smaller of cap and 128: cap 200 puts the 0 at index 127, and cap 0 leaves
            // the destination as it was.
            d.terminateWithin(limit);
            const unsigned l = lengthWithin(d.data(), kLimit);
            const unsigned r = dyString_concat(d.data(), narrowSrc.data(), cap);
            d.checkWrittenWithin(r, limit);
            d.checkKept(0, std::min(l, limit));
            // The guard keeps r - l from wrapping, as r may be below l when the capacity is 0 and
            // the old content still has a length.
            if (r > l) checkCopied(d.data(), l, narrowSrc.data(), r - l, same<char>);
            break;
        }
        case 5: {  // dyWString_toString
            Destination<char> d(in, cap);
            const unsigned r = dyWString_toString(d.data(), wide.data(), cap);
            d.checkWrittenWithin(r, cap);
            checkCopied(d.data(), 0, wide.data(), r, narrow);
            break;
        }
        case 6: {  // dyWString_concat
            Destination<unsigned short> d(in, cap);
            // The destination is not terminated first, so fuzzed content without a 0 inside cap
            // counts as empty and the source is expected from index 0.
            const unsigned l = lengthWithin(d.data(), cap);
            const unsigned r = dyWString_concat(d.data(), wide.data(), cap);
            d.checkWrittenWithin(r, cap);
            d.checkKept(0, l);
            // Must hold before r - l is used as a count below, because both are unsigned.
            OMNA_FUZZ_CHECK(r >= l);
            checkCopied(d.data(), l, wide.data(), r - l, same<unsigned short>);
            break;
        }
        case 7: {  // dyWString_concat2
            Destination<unsigned short> d(in, cap);
            const unsigned l = lengthWithin(d.data(), cap);
            const unsigned r = dyWString_concat2(d.data(), narrowSrc.data(), cap);
            d.checkWrittenWithin(r, cap);
            d.checkKept(0, l);
            OMNA_FUZZ_CHECK(r >= l);
            checkCopied(d.data(), l, narrowSrc.data(), r - l, widen);
            break;
        }
        case 8: {  // dyWString_append
            Destination<unsigned short> d(in, cap);
            const unsigned l = lengthWithin(d.data(), cap);
            const unsigned short c = in.take<uint16_t>();
            const unsigned r = dyWString_append(d.data(), c, cap);
            d.checkWrittenWithin(r, cap);
            d.checkKept(0, l);
            // Either nothing was added, or one unit equal to c now stands at the old end.
            OMNA_FUZZ_CHECK(r == l || (r == l + 1 && d.data()[l] == c));
            break;
        }
        case 9: {  // dyWString_appendStr of n units
            Destination<unsigned short> d(in, cap);
            const unsigned l = lengthWithin(d.data(), cap);
            const unsigned r = dyWString_appendStr(d.data(), wide.data(), n, cap);
            d.checkWrittenWithin(r, cap);
            d.checkKept(0, l);
            OMNA_FUZZ_CHECK(r >= l && r - l <= n);
            checkCopied(d.data(), l, wide.data(), r - l, same<unsigned short>);
            break;
        }
        case 10: {  // dyWString_substr
            Destination<unsigned short> d(in, cap);
            const unsigned r = dyWString_substr(d.data(), wide.data(), pos, n, cap);
            d.checkWrittenWithin(r, cap);
            OMNA_FUZZ_CHECK(r <= n);
            // An empty result is accepted for any position. Otherwise the piece must lie inside
            // the text: pos 5 with a text of 8 units allows at most 3, whatever n says.
            if (r > 0) {
                OMNA_FUZZ_CHECK(pos + r <= wideLength);
                checkCopied(d.data(), 0, wide.data() + pos, r, same<unsigned short>);
            }
            break;
        }
        default: {  // dyWString_unicode2utf8 of n units
            Destination<char> d(in, cap);
            const unsigned r = dyWString_unicode2utf8(d.data(), cap, wide.data(), n);
            // The result is bounded by the source units, not by the bytes written, and one unit
            // can take several bytes in UTF-8. It cannot serve as the terminator's index, so the 0
            // is searched for anywhere within cap.
            OMNA_FUZZ_CHECK(r <= n);
            for (size_t i = cap; i < d.buffer.units.size(); ++i)
                OMNA_FUZZ_CHECK(d.buffer.units[i] == d.before[i]);
            if (cap > 0) OMNA_FUZZ_CHECK(std::memchr(d.data(), 0, cap) != nullptr);
            break;
        }
    }
    // The searches and comparisons read their texts only.
    const int found = dyWString_find(wide.data(), static_cast<unsigned short>(pos));
    OMNA_FUZZ_CHECK(found == -1 || (found >= 0 && static_cast<unsigned>(found) < wideLength));
    // The sub text starts at index 127 at the latest, so 128 units read from there still end
    // inside the buffer of at least 256.
    const int at = dyWString_findStr(wide.data(), wide.data() + std::min(pos, kLimit - 1));
    OMNA_FUZZ_CHECK(at >= -1 && at < static_cast<int>(kLimit));
    wide.units[kLimit - 1] = 0;  // compare has no length limit: it needs terminated texts
    const int order = dyWString_compare(wide.data(), wide.data() + kLimit / 2);
    // Swapping the arguments must negate the result exactly, so equal texts must give 0. The
    // second text starts at unit 64 and shares the terminator at 127.
    OMNA_FUZZ_CHECK(order == -dyWString_compare(wide.data() + kLimit / 2, wide.data()));
    // Puts the fuzzed unit back, or the comparison with the snapshot on the next line would fail.
    wide.units[kLimit - 1] = wideBefore[kLimit - 1];
    OMNA_FUZZ_CHECK(wide.units == wideBefore && narrowSrc.units == narrowBefore);
    unsigned short* created = dyWString_create(narrowSrc.data());
    // The range includes the terminator: for "abc" four units are scanned and 3 is expected. The
    // created text belongs to the caller, who frees it.
    OMNA_FUZZ_CHECK(dyWString_findNull(created, narrowLength + 1) == narrowLength);
    std::free(created);
}

// Insert, erase and copy in an array of exactly the room the caller promises.
void fuzzRecordArray(FuzzInput& in, uint8_t op) {
    const unsigned short count = in.take<uint8_t>() % 6;
    // Runs from 0 to count inclusive, so an insert can also append.
    const unsigned index = in.take<uint8_t>() % (count + 1);
    std::vector<_xetRecognizedText> records = OMNA::fuzz::takeRecords(in);
    // Drops surplus records and adds zeroed ones, leaving count records and one spare slot.
    records.resize(count + 1);
    const std::vector<_xetRecognizedText> before = records;
    const size_t stride = sizeof(_xetRecognizedText);
    unsigned short n = count;
    if (op % 3 == 0) {
        // A separate copy, so shifting the array during the insert cannot alter the record being
        // inserted.
        const _xetRecognizedText extra = before[count];
        xetRecognizedTextArray_insert(records.data(), &n, index, &extra);
        OMNA_FUZZ_CHECK(n == count + 1);
        OMNA_FUZZ_CHECK(std::memcmp(records.data(), before.data(), index * stride) == 0);
        // Records from index on must have moved up by one: with count 3 and index 1, old records 1
        // and 2 are now 2 and 3.
        OMNA_FUZZ_CHECK(
            std::memcmp(&records[index + 1], &before[index], (count - index) * stride) == 0);
        OMNA_FUZZ_CHECK(records[index].lineId == extra.lineId);
    } else if (op % 3 == 1 && count > 0) {
        // The index may equal count, which is no record to erase, so it is wrapped into 0 to count
        // - 1.
        const unsigned at = index % count;
        records.resize(count);
        xetRecognizedTextArray_erase(records.data(), &n, at);
        OMNA_FUZZ_CHECK(n == count - 1);
        OMNA_FUZZ_CHECK(std::memcmp(records.data(), before.data(), at * stride) == 0);
        OMNA_FUZZ_CHECK(std::memcmp(&records[at], &before[at + 1], (count - 1 - at) * stride) == 0);
    } else {
        // The source comes from the snapshot, so source and destination stay distinct objects even
        // when count is 0. An erase chosen with no records also ends up here.
        xetRecognizedTextArray_copy(&before[0], &records[count]);
        const _xetRecognizedText& src = before[0];
        const _xetRecognizedText& dst = records[count];
        // A text field without a 0 unit holds a word of 128 letters and is copied whole.
        const bool full = std::find(src.text, src.text + kLimit, 0) == src.text + kLimit;
        // Without the test for a full field, lengthWithin would report 0 for a word of 128
        // letters.
        const unsigned letters = full ? kLimit : lengthWithin(src.text, kLimit);
        OMNA_FUZZ_CHECK(dst.letterCount == letters);
        OMNA_FUZZ_CHECK(std::memcmp(dst.text, src.text, letters * 2) == 0);
        // These two bytes must stay as the destination had them, unlike the fields around them,
        // which come from the source.
        OMNA_FUZZ_CHECK(std::memcmp(dst.reserved2, before[count].reserved2, 2) == 0);
        OMNA_FUZZ_CHECK(std::memcmp(dst.alignedRect, src.alignedRect, 32) == 0);
        OMNA_FUZZ_CHECK(std::memcmp(dst.recogniserBlock, src.recogniserBlock, 52) == 0);
        OMNA_FUZZ_CHECK(std::memcmp(records.data(), before.data(), count * stride) == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const uint8_t op = in.take<uint8_t>();
    // The top bit picks the family and the whole byte is passed on for the choice inside it: 0x81
    // is 129, divisible by 3, and so inserts. An empty input reads as 0 and runs the first string
    // case.
    if (op & 0x80) {
        fuzzRecordArray(in, op);
    } else {
        fuzzStrings(in, op);
    }
    return 0;
}
