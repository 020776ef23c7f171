// Character conversions applied before a node's test.
#include "network/ConversionMap.h"

namespace OMNA {

ConversionMap* ConversionMap::add(wchar_t from, wchar_t to) {
    conversions[from] = to;
    return this;
}

std::wstring ConversionMap::convert(std::wstring text) const {
    for (wchar_t& c : text) {
        auto it = conversions.find(c);
        if (it != conversions.end()) c = it->second;
    }
    return text;
}

}  // namespace OMNA
