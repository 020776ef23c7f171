// Character conversions applied before a node's test.
#include "network/ConversionMap.h"

namespace OMNA {

ConversionMap* ConversionMap::add(wchar_t from, wchar_t to) {
    conversions[from] = to;
    return this;
}

std::wstring ConversionMap::convert(std::wstring text) const {
    if (conversions.empty()) return text;
    // Most characters lie outside the keys' range and need no lookup.
    const wchar_t lowest = conversions.begin()->first;
    const wchar_t highest = conversions.rbegin()->first;
    for (wchar_t& c : text) {
        if (c < lowest || c > highest) continue;
        auto it = conversions.find(c);
        if (it != conversions.end()) c = it->second;
    }
    return text;
}

}  // namespace OMNA
