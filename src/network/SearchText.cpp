// The converted texts of one search and the blank tables of each.
#include "network/SearchText.h"

#include "network/ConversionMap.h"

namespace OMNA {

ConvertedText::ConvertedText(const std::wstring& text, const ConversionMap* map)
    : converted(map != nullptr ? map->convert(text) : text) {
    const unsigned size = static_cast<unsigned>(converted.size());
    stripped.reserve(size);
    positionOf.reserve(size);
    strippedBefore.reserve(size + 1);
    for (unsigned i = 0; i < size; ++i) {
        strippedBefore.push_back(static_cast<unsigned>(stripped.size()));
        if (converted[i] == L' ') continue;
        stripped += converted[i];
        positionOf.push_back(i);
    }
    strippedBefore.push_back(static_cast<unsigned>(stripped.size()));
    nextBlank.resize(size + 1, size);
    for (unsigned i = size; i-- > 0;)
        nextBlank[i] = converted[i] == L' ' ? i : nextBlank[i + 1];
}

const ConvertedText& SearchText::add(const ConversionMap* map) {
    converted.emplace_back(map, std::make_unique<ConvertedText>(original, map));
    return *converted.back().second;
}

}  // namespace OMNA
