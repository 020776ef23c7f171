// A map from characters the recogniser confuses to the characters meant, applied to the
// whole text before a node's test.
#ifndef OMNA_NETWORK_CONVERSION_MAP_H
#define OMNA_NETWORK_CONVERSION_MAP_H

#include <map>
#include <string>

namespace OMNA {

class ConversionMap {
  public:
    // Sets (or replaces) the conversion of `from`; returns this map so calls can be chained.
    ConversionMap* add(wchar_t from, wchar_t to);
    // The text with every key character replaced by its value, each character looked up
    // once (conversions do not chain).
    std::wstring convert(std::wstring text) const;

    std::map<wchar_t, wchar_t> conversions;
};

}  // namespace OMNA

#endif  // OMNA_NETWORK_CONVERSION_MAP_H
