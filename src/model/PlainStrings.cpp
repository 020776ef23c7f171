// The exported plain string functions: NUL-terminated texts of 16-bit units and of bytes in
// caller buffers of a given capacity.
#include "model/PlainStrings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "model/Characters.h"
#include "model/WString.h"
#include "platform/FatalAssert.h"

namespace {

// A text without a terminator within this many units or bytes counts as empty.
const unsigned int kTextLimit = 128;

// Index of the first terminator among the first n elements; 0 when there is none.
template <typename T>
unsigned int terminatorIndex(const T* s, unsigned int n) {
    for (unsigned int i = 0; i < n; ++i) {
        if (s[i] == 0) return i;
    }
    return 0;
}

// Characters a buffer of the capacity holds besides its terminator.
unsigned int room(unsigned int cap) {
    return cap > 0 ? cap - 1 : 0;
}

unsigned short widen(char c) {
    return static_cast<unsigned char>(c);
}

char narrow(unsigned short u) {
    return static_cast<char>(u & 0xFF);
}

template <typename T>
T same(T c) {
    return c;
}

// Writes k converted characters of src at dst[at] and a terminator after them when it lies
// within the capacity; returns the new length.
template <typename To, typename From, typename Convert>
unsigned int put(To* dst, unsigned int at, const From* src, unsigned int k, unsigned int cap,
                 Convert convert) {
    std::transform(src, src + k, dst + at, convert);
    if (at + k < cap) dst[at + k] = 0;
    return at + k;
}

}  // namespace

extern "C" {

unsigned int dyWString_findNull(const unsigned short* s, unsigned int n) {
    return terminatorIndex(s, n);
}

unsigned int dyWString_len(const unsigned short* s) {
    return terminatorIndex(s, kTextLimit);
}

unsigned int dyString_len(const char* s) {
    return terminatorIndex(s, kTextLimit);
}

unsigned int dyWString_reset(unsigned short* s) {
    s[0] = 0;
    return 0;
}

unsigned int dyWString_set(unsigned short* dst, const char* src, unsigned int cap) {
    const unsigned int k = std::min<size_t>(room(cap), std::strlen(src));
    return put(dst, 0, src, k, cap, widen);
}

unsigned int dyWString_copy(unsigned short* dst, const unsigned short* src, unsigned int cap) {
    const unsigned int k = std::min(room(cap), dyWString_len(src));
    return put(dst, 0, src, k, cap, same<unsigned short>);
}

unsigned int dyWString_copy2(unsigned short* dst, const unsigned short* src, unsigned int srcCap,
                             unsigned int dstCap) {
    const unsigned int k = std::min(room(dstCap), dyWString_findNull(src, srcCap));
    return put(dst, 0, src, k, dstCap, same<unsigned short>);
}

unsigned int dyString_copy(char* dst, const char* src, unsigned int cap) {
    const unsigned int k = std::min<size_t>(room(cap), std::strlen(src));
    return put(dst, 0, src, k, cap, same<char>);
}

// The text never grows past 127 bytes, so that it ends with a NUL within both the capacity
// and the 128 bytes within which its length is found.
unsigned int dyString_concat(char* dst, const char* src, unsigned int cap) {
    const unsigned int limit = std::min(cap, kTextLimit);
    const unsigned int l = dyString_len(dst);
    const unsigned int k = l < room(limit) ? std::min(room(limit) - l, dyString_len(src)) : 0;
    return put(dst, l, src, k, limit, same<char>);
}

unsigned int dyWString_toString(char* dst, const unsigned short* src, unsigned int cap) {
    const unsigned int k = std::min(room(cap), dyWString_len(src));
    return put(dst, 0, src, k, cap, narrow);
}

unsigned int dyWString_concat(unsigned short* dst, const unsigned short* src, unsigned int cap) {
    const unsigned int l = dyWString_findNull(dst, cap);
    const unsigned int k = std::min(room(cap) - l, dyWString_len(src));
    return put(dst, l, src, k, cap, same<unsigned short>);
}

unsigned int dyWString_concat2(unsigned short* dst, const char* src, unsigned int cap) {
    const unsigned int l = dyWString_findNull(dst, cap);
    const unsigned int k = std::min(room(cap) - l, dyString_len(src));
    return put(dst, l, src, k, cap, widen);
}

unsigned int dyWString_append(unsigned short* dst, unsigned short c, unsigned int cap) {
    const unsigned int l = dyWString_findNull(dst, cap);
    return put(dst, l, &c, l < room(cap) ? 1 : 0, cap, same<unsigned short>);
}

unsigned int dyWString_appendStr(unsigned short* dst, const unsigned short* src, unsigned int n,
                                 unsigned int cap) {
    const unsigned int l = dyWString_findNull(dst, cap);
    return put(dst, l, src, std::min(room(cap) - l, n), cap, same<unsigned short>);
}

unsigned int dyWString_substr(unsigned short* dst, const unsigned short* src, unsigned int pos,
                              unsigned int n, unsigned int cap) {
    const unsigned int len = dyWString_len(src);
    const unsigned int available = pos < len ? len - pos : 0;
    const unsigned int k = std::min({n, room(cap), available});
    return put(dst, 0, src + (available > 0 ? pos : 0), k, cap, same<unsigned short>);
}

int dyWString_find(const unsigned short* s, unsigned short c) {
    const unsigned int len = dyWString_len(s);
    const unsigned short* found = std::find(s, s + len, c);
    return found == s + len ? -1 : static_cast<int>(found - s);
}

int dyWString_findStr(const unsigned short* s, const unsigned short* sub) {
    const unsigned int ls = dyWString_len(s);
    const unsigned int lsub = dyWString_len(sub);
    if (ls < lsub) return -1;
    for (unsigned int start = 0; start <= ls - lsub; ++start) {
        if (std::equal(sub, sub + lsub, s + start)) return static_cast<int>(start);
    }
    return -1;
}

int dyWString_compare(const unsigned short* a, const unsigned short* b) {
    return wyn::wcscmp(a, b);
}

unsigned short* dyWString_create(const char* s) {
    const size_t n = std::strlen(s);
    auto* str = static_cast<unsigned short*>(std::malloc((n + 1) * sizeof(unsigned short)));
    if (str == nullptr) OMNA::fatalAssert("!(str != __null)", "dyWString_create", 287);
    dyWString_set(str, s, static_cast<unsigned int>(n + 1));
    return str;
}

// Each unit is one code point, surrogates included. A unit is encoded only while its bytes
// and the closing NUL still fit.
unsigned int dyWString_unicode2utf8(char* dst, unsigned int dstCap, const unsigned short* src,
                                    unsigned int srcLen) {
    unsigned int o = 0;
    unsigned int taken = 0;
    for (; taken < srcLen && o + 2 < dstCap && src[taken] != 0; ++taken) {
        const unsigned int u = src[taken];
        if (o + OMNA::utf8Size(u) + 1 > dstCap) break;
        o += OMNA::putUtf8(u, dst + o);
    }
    if (o < dstCap) dst[o] = 0;
    return taken;
}

}  // extern "C"
