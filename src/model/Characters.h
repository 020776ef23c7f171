// Character tests and case maps that depend on nothing but the code: ASCII only, so that
// the host's locale never changes what the library reads; with the rest of a text from a
// position and the UTF-8 bytes of a code point.
#ifndef OMNA_MODEL_CHARACTERS_H
#define OMNA_MODEL_CHARACTERS_H

#include <cstdint>
#include <string>
#include <string_view>

namespace OMNA {

constexpr bool isAsciiDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
constexpr bool isAsciiUpper(wchar_t c) { return c >= L'A' && c <= L'Z'; }
constexpr bool isAsciiLower(wchar_t c) { return c >= L'a' && c <= L'z'; }
constexpr bool isAsciiLetter(wchar_t c) { return isAsciiUpper(c) || isAsciiLower(c); }
constexpr bool isAsciiLetterOrDigit(wchar_t c) { return isAsciiLetter(c) || isAsciiDigit(c); }

constexpr wchar_t asciiLower(wchar_t c) { return isAsciiUpper(c) ? c - L'A' + L'a' : c; }
constexpr wchar_t asciiUpper(wchar_t c) { return isAsciiLower(c) ? c - L'a' + L'A' : c; }

inline std::wstring asciiLower(std::wstring text) {
    for (wchar_t& c : text) c = asciiLower(c);
    return text;
}

inline std::wstring asciiUpper(std::wstring text) {
    for (wchar_t& c : text) c = asciiUpper(c);
    return text;
}

// The text from pos on; empty at or past its end.
inline std::wstring_view restFrom(std::wstring_view text, size_t pos) {
    return pos < text.size() ? text.substr(pos) : std::wstring_view();
}

// The number of UTF-8 bytes of a code point below 0x110000; surrogates count like any other.
constexpr unsigned utf8Size(uint32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Writes the utf8Size(c) bytes of the code point to out; returns their number.
inline unsigned putUtf8(uint32_t c, char* out) {
    const unsigned size = utf8Size(c);
    if (size == 1) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    static constexpr uint8_t lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    for (unsigned i = size - 1; i > 0; --i, c >>= 6)
        out[i] = static_cast<char>(0x80 | (c & 0x3F));
    out[0] = static_cast<char>(lead[size] | c);
    return size;
}

}  // namespace OMNA

#endif  // OMNA_MODEL_CHARACTERS_H
