// The 16-bit texts of the exported interface as the wide strings the matchers work on: one
// wide character per 16-bit unit, so positions are the same in both forms.
#ifndef OMNA_MATCHER_SIXTEEN_BIT_TEXT_H
#define OMNA_MATCHER_SIXTEEN_BIT_TEXT_H

#include <string>

#include "model/WString.h"

namespace OMNA {

inline std::wstring widened(const wyn::wstring& text) {
    const unsigned short* units = text.data();
    return std::wstring(units, units + text.size());
}

// Writes a corrected wide copy of the same length back into the 16-bit units.
inline void overwrite(const wyn::wstring& text, const std::wstring& corrected) {
    unsigned short* units = text.data();
    for (unsigned i = 0; i < text.size() && i < corrected.size(); ++i)
        units[i] = static_cast<unsigned short>(corrected[i]);
}

}  // namespace OMNA

#endif  // OMNA_MATCHER_SIXTEEN_BIT_TEXT_H
