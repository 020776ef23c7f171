// A map from characters the recogniser confuses to the characters meant, applied to the
// whole text before a node's test.
#ifndef OMNA_NETWORK_CONVERSION_MAP_H
#define OMNA_NETWORK_CONVERSION_MAP_H

#include <cstdint>
#include <map>
#include <string>

#include "network/CharacterSet.h"

namespace OMNA {

class ConversionMap {
  public:
    // Sets (or replaces) the conversion of `from`; returns this map so calls can be chained.
    ConversionMap* add(wchar_t from, wchar_t to);
    // The text with every key character replaced by its value, each character looked up
    // once (conversions do not chain).
    std::wstring convert(std::wstring text) const;
    // The same in place; false when no character changed.
    bool convertInPlace(std::wstring& text) const;
    // One character as the map converts it.
    wchar_t convert(wchar_t c) const {
        auto it = conversions.find(c);
        return it != conversions.end() ? it->second : c;
    }
    // Counts the calls of add(), so that what was worked out from the map can tell it is stale
    // (64 bits on every platform: a count that wrapped could pass a stale filter as fresh).
    uint64_t version() const { return additions; }

    std::map<wchar_t, wchar_t> conversions;

  private:
    // The ASCII keys, so that the common characters need no lookup.
    AsciiBits asciiKeys;
    uint64_t additions = 0;
};

}  // namespace OMNA

#endif  // OMNA_NETWORK_CONVERSION_MAP_H
