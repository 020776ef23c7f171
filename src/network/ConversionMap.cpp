// Character conversions applied before a node's test.
#include "network/ConversionMap.h"

namespace OMNA {

ConversionMap* ConversionMap::add(wchar_t from, wchar_t to) {
    conversions[from] = to;
    ++additions;
    const uint32_t code = static_cast<uint32_t>(from);
    if (code < 128) asciiKeys[code >> 6] |= uint64_t{1} << (code & 63);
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
        const uint32_t code = static_cast<uint32_t>(c);
        if (code < 128 ? !((asciiKeys[code >> 6] >> (code & 63)) & 1) : c < lowest || c > highest)
            continue;
        auto it = conversions.find(c);
        if (it == conversions.end() || it->second == c) continue;
        c = it->second;
        changed = true;
    }
    return changed;
}

}  // namespace OMNA
