// Text tests shared by the look-around callbacks of the date-and-time networks of all locales.
#ifndef OMNA_BUILDERS_DATETIME_LOOK_AROUND_H
#define OMNA_BUILDERS_DATETIME_LOOK_AROUND_H

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "model/Characters.h"

namespace OMNA {

// Whether the text from pos begins with one of the words.
inline bool starts_with_any(const std::wstring& text, unsigned pos,
                            const std::vector<std::wstring>& words) {
    if (pos > text.size()) return false;
    const std::wstring_view rest = std::wstring_view(text).substr(pos);
    for (const std::wstring& word : words) {
        // The first character decides most words without a call.
        if (word.empty() ||
            (!rest.empty() && rest[0] == word[0] && rest.substr(0, word.size()) == word))
            return true;
    }
    return false;
}

// Whether the whole text before pos is one of the words.
inline bool prefix_is_any(const std::wstring& text, unsigned pos,
                          const std::vector<std::wstring>& words) {
    if (pos > text.size()) return false;
    const std::wstring_view prefix(text.data(), pos);
    for (const std::wstring& word : words) {
        if (word.size() == pos && (pos == 0 || prefix[0] == word[0]) && prefix == word) return true;
    }
    return false;
}

// The length of the longest of the words.
inline size_t longest_word(const std::vector<std::wstring>& words) {
    size_t longest = 0;
    for (const std::wstring& word : words)
        longest = std::max(longest, word.size());
    return longest;
}

// Whether an ASCII digit stands right before pos.
inline bool digit_before(const std::wstring& text, unsigned pos) {
    return pos > 0 && pos <= text.size() && isAsciiDigit(text[pos - 1]);
}

// Whether an ASCII digit stands at pos.
inline bool digit_at(const std::wstring& text, unsigned pos) {
    return pos < text.size() && isAsciiDigit(text[pos]);
}

}  // namespace OMNA

#endif  // OMNA_BUILDERS_DATETIME_LOOK_AROUND_H
