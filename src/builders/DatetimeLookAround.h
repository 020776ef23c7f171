// Text tests shared by the look-around callbacks of the date-and-time networks of all locales.
#ifndef OMNA_BUILDERS_DATETIME_LOOK_AROUND_H
#define OMNA_BUILDERS_DATETIME_LOOK_AROUND_H

#include <string>
#include <vector>

#include "model/Characters.h"

namespace OMNA {

// Whether the text from pos begins with one of the words.
inline bool starts_with_any(const std::wstring& text, unsigned pos,
                            const std::vector<std::wstring>& words) {
    if (pos > text.size()) return false;
    for (const std::wstring& word : words) {
        if (text.compare(pos, word.size(), word) == 0) return true;
    }
    return false;
}

// Whether the whole text before pos is one of the words.
inline bool prefix_is_any(const std::wstring& text, unsigned pos,
                          const std::vector<std::wstring>& words) {
    for (const std::wstring& word : words) {
        if (word.size() == pos && text.compare(0, pos, word) == 0) return true;
    }
    return false;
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
