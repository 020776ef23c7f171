// Character tests and case maps that depend on nothing but the code: ASCII only, so that
// the host's locale never changes what the library reads.
#ifndef OMNA_MODEL_CHARACTERS_H
#define OMNA_MODEL_CHARACTERS_H

#include <string>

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

}  // namespace OMNA

#endif  // OMNA_MODEL_CHARACTERS_H
