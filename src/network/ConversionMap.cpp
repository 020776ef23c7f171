// Character conversions applied before a node's test.
#include "network/ConversionMap.h"

namespace OMNA {

ConversionMap* ConversionMap::add(wchar_t from, wchar_t to) {
    conversions[from] = to;
    ++additions;
    asciiKeys.add(from);
    return this;
}

std::wstring ConversionMap::convert(std::wstring text) const {
    convertInPlace(text);
    return text;
}

bool ConversionMap::convertInPlace(std::wstring& text) const {
    if (conversions.empty()) return false;
    // Most characters are not keys, and ASCII ones are told apart without a lookup.
    const wchar_t lowest = conversions.begin()->first;
    const wchar_t highest = conversions.rbegin()->first;
    bool changed = false;
    for (wchar_t& c : text) {
        const bool ascii = static_cast<uint32_t>(c) < 128;
        if (ascii ? !asciiKeys.contains(c) : c < lowest || c > highest) continue;
        auto it = conversions.find(c);
        if (it == conversions.end() || it->second == c) continue;
        c = it->second;
        changed = true;
    }
    return changed;
}

}  // namespace OMNA
