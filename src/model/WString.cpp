// The 16-bit string class and its free functions.
#include "model/WString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace wyn {

namespace {

// The shared empty representation: a head of size and capacity 0 and the terminator. It is
// const so that a stray write into it faults at once instead of corrupting every empty string.
struct NullRep {
    // Rep::data() points just behind the head, so the terminator must follow it directly for an
    // empty string to read as a 0 unit.
    wstring::Rep head;
    unsigned short terminator[2];
};
const NullRep nullStorage{};

const unsigned short emptyUnits[1] = {0};

// Lets the comparisons treat NULL as an empty text without a test of their own.
const unsigned short* orEmpty(const unsigned short* s) {
    return s ? s : emptyUnits;
}

// Room for the 8-byte head, the units and the terminator, rounded down to whole words.
size_t repBytes(unsigned int capacity) {
    // Capacity 5 gives 25, rounded down to 24, where 8 + 10 + 2 = 20 bytes are needed. The sum
    // before rounding exceeds the need by 5 and rounding takes off at most 3, so the block is
    // never too small.
    return (2 * static_cast<size_t>(capacity) + 15) & ~static_cast<size_t>(3);
}

// Sets the head and the terminator but leaves the units before it unset; the caller must fill
// them. Capacity 0 yields the shared block, which must be neither written nor freed.
wstring::Rep* makeRep(unsigned int size, unsigned int capacity) {
    if (capacity == 0) return wstring::nullrep_;
    auto* r = static_cast<wstring::Rep*>(::operator new(repBytes(capacity)));
    r->capacity = capacity;
    r->size = std::min(size, capacity);
    r->data()[r->size] = 0;
    return r;
}

}  // namespace

wstring::Rep* const wstring::nullrep_ = const_cast<wstring::Rep*>(&nullStorage.head);
// Defined here so that callers taking it by reference link against the library's object.
const unsigned int wstring::npos;

wstring::wstring(const unsigned short* s, unsigned int n) {
    // With n at 0 the handle gets the shared block and the copy below touches nothing.
    if (s == nullptr) n = 0;
    init(n, n);
    std::copy(s, s + n, data());
}

wstring::wstring(const unsigned short* s) : wstring(s, wcslen(s)) {}

wstring::wstring(const char* s) {
    const unsigned int n = s ? static_cast<unsigned int>(std::strlen(s)) : 0;
    init(n, n);
    for (unsigned int i = 0; i < n; ++i)
        data()[i] = static_cast<unsigned char>(s[i]);
}

// The copy gets a block of exactly the needed size; spare capacity and the 32-bit copy are not
// taken over.
wstring::wstring(const wstring& other) : wstring(other.data(), other.size()) {}

wstring::wstring(wstring&& other) noexcept : rep(other.rep), wide(other.wide) {
    other.rep = nullrep_;
    other.wide = nullptr;
}

wstring& wstring::operator=(const wstring& other) {
    if (this != &other) assign(other.data(), other.size());
    return *this;
}

wstring& wstring::operator=(wstring&& other) noexcept {
    if (this != &other) {
        // After quit this handle is empty, so the swaps take over the other's blocks and leave it
        // a valid empty string. On self-assignment quit would free the very text to be kept, hence
        // the test.
        quit();
        std::swap(rep, other.rep);
        std::swap(wide, other.wide);
    }
    return *this;
}

void wstring::init(unsigned int size, unsigned int capacity) {
    rep = makeRep(size, capacity);
    wide = nullptr;
}

void wstring::quit() {
    release(rep);
    rep = nullrep_;
    delete[] wide;
    wide = nullptr;
}

void wstring::release(Rep* r) {
    // NULL is accepted because appendGrowing passes it when no new block was needed. The shared
    // block did not come from operator new.
    if (r != nullptr && r != nullrep_) ::operator delete(r);
}

wstring::Rep* wstring::replaceRep(unsigned int capacity) {
    Rep* old = rep;
    rep = makeRep(old->size, capacity);
    // Copies the new size, which makeRep has limited to the new capacity, so a smaller block would
    // cut the text instead of overrunning.
    std::copy(old->data(), old->data() + rep->size, rep->data());
    return old;
}

void wstring::reserve(unsigned int n) {
    if (n > rep->capacity) release(replaceRep(n));
}

// grownCapacity must be at least the old size plus n, as it is in both callers.
wstring& wstring::appendGrowing(const unsigned short* s, unsigned int n,
                                unsigned int grownCapacity) {
    // Returning here also protects the shared block: with capacity 0, any n above 0 leads to a new
    // block, and n = 0 must not reach the terminator write.
    if (s == nullptr || n == 0) return *this;
    const unsigned int oldSize = rep->size;
    // The old block stays alive until the units are copied: s may point into it.
    Rep* old = oldSize + n > rep->capacity ? replaceRep(grownCapacity) : nullptr;
    std::memmove(data() + oldSize, s, n * sizeof(unsigned short));
    rep->size = oldSize + n;
    data()[rep->size] = 0;
    release(old);
    return *this;
}

wstring& wstring::append(const unsigned short* s, unsigned int n) {
    // Adding the old capacity makes room for later appends: one unit added to a full block of 4
    // gives capacity 4 + 4 + 1 = 9.
    return appendGrowing(s, n, rep->capacity + rep->size + n);
}

wstring& wstring::operator+=(const unsigned short* s) {
    return append(s, wcslen(s));
}

wstring& wstring::appendString(const wstring& other) {
    const unsigned int n = other.size();
    return appendGrowing(other.data(), n, 2 * (rep->size + n));
}

wstring& wstring::assign(const unsigned short* s, unsigned int n) {
    if (s == nullptr) n = 0;
    const uint64_t capacity = rep->capacity;
    // Keeps the block when the text fits and the block is not far too large. For n = 10 a capacity
    // up to 54 stays, while 60 is replaced by a block of 10. The 64-bit type keeps 3 * n from
    // wrapping.
    if (n <= capacity && capacity <= 3 * static_cast<uint64_t>(n) + 24) {
        if (rep == nullrep_) return *this;  // n is 0: already empty
        std::memmove(data(), s, n * sizeof(unsigned short));
        rep->size = n;
        data()[n] = 0;
        return *this;
    }
    // As s may point into the old block, that block is freed only after the copy.
    Rep* old = rep;
    rep = makeRep(n, n);
    std::copy(s, s + n, data());
    release(old);
    return *this;
}

wstring& wstring::operator=(const unsigned short* s) {
    return assign(s, wcslen(s));
}

wstring wstring::substr(unsigned int pos, unsigned int n) const {
    // This test keeps size() - pos from wrapping below zero; the minimum then lets n = npos reach
    // to the end.
    if (pos >= size()) return wstring();
    return wstring(data() + pos, std::min(n, size() - pos));
}

unsigned int wstring::find(unsigned short c, unsigned int pos) const {
    const unsigned short* d = data();
    for (unsigned int i = pos; i < size(); ++i) {
        if (d[i] == c) return i;
        // The search ends at an embedded 0, but c is tested first, so looking for 0 itself finds
        // it. rfind has no such stop.
        if (d[i] == 0) break;
    }
    return npos;
}

unsigned int wstring::rfind(unsigned short c, unsigned int /*pos*/) const {
    // The test precedes the decrement, so i runs from size() - 1 to 0 and an empty string skips
    // the loop.
    for (unsigned int i = size(); i-- > 0;) {
        if (data()[i] == c) return i;
    }
    return npos;
}

bool wstring::toLower() {
    unsigned short* d = data();
    if (std::any_of(d, d + size(), [](unsigned short u) { return u >= 128; })) {
        std::printf("Word cannot be lowered, return false");
        return false;
    }
    std::transform(d, d + size(), d, [](unsigned short u) { return wctolower(u); });
    return true;
}

unsigned int wstring::hash() const {
    if (size() == 0) return 0;
    const unsigned short* d = data();
    // Arithmetic wraps at 32 bits. For the single unit 0x41 the seed is 65 << 7 = 8320; the low
    // byte gives 24960 ^ 65 = 25025, the high byte 75075, and the size 1 makes it 75074.
    uint32_t x = static_cast<uint32_t>(d[0]) << 7;
    for (unsigned int i = 0; i < size(); ++i) {
        x = (3 * x) ^ (d[i] & 0xFFu);
        x = (3 * x) ^ (d[i] >> 8);
    }
    x ^= size();
    // 0xFFFFFFFF is never returned; it shares the result 0xFFFFFFFE.
    return x == 0xFFFFFFFFu ? 0xFFFFFFFEu : x;
}

const wchar_t* wstring::toWide() {
    // The previous copy dies here, so earlier pointers become invalid. The copy is a snapshot:
    // later changes to the units do not show in it until the next call.
    delete[] wide;
    wide = new wchar_t[size() + 1];
    std::copy(data(), data() + size() + 1, wide);
    return wide;
}

bool operator==(const wstring& a, const wstring& b) {
    return a.size() == b.size() && wcscmp(a.data(), b.data()) == 0;
}

bool operator<(const wstring& a, const wstring& b) {
    // Orders by unsigned unit value over the full sizes, embedded 0 units included; a prefix comes
    // before the longer text.
    return std::lexicographical_compare(a.data(), a.data() + a.size(), b.data(),
                                        b.data() + b.size());
}

namespace {

wstring concatenate(const unsigned short* a, unsigned int na, const unsigned short* b,
                    unsigned int nb) {
    wstring result;
    // Reserving the sum first means neither append has to grow the block.
    result.reserve(na + nb);
    result.append(a, na);
    result.append(b, nb);
    return result;
}

}  // namespace

wstring operator+(const wstring& a, const wstring& b) {
    return concatenate(a.data(), a.size(), b.data(), b.size());
}

wstring operator+(const wstring& a, const unsigned short* b) {
    return concatenate(a.data(), a.size(), b, wcslen(b));
}

wstring operator+(const unsigned short* a, const wstring& b) {
    return concatenate(a, wcslen(a), b.data(), b.size());
}

int wcscmp(const unsigned short* a, const unsigned short* b) {
    return wcsncmp(a, b, 0);
}

int wcsncmp(const unsigned short* a, const unsigned short* b, unsigned int n) {
    a = orEmpty(a);
    b = orEmpty(b);
    for (unsigned int i = 0; n == 0 || i < n; ++i) {
        // The result is exactly -1, 0 or 1. With n = 2, "abc" and "abd" compare equal because the
        // third unit is not reached.
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
        if (a[i] == 0) break;
    }
    return 0;
}

unsigned int wcslen(const unsigned short* s) {
    unsigned int n = 0;
    if (s != nullptr) {
        while (s[n] != 0)
            ++n;
    }
    return n;
}

unsigned short wctolower(const unsigned short& c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned short>(c - 'A' + 'a') : c;
}

}  // namespace wyn
