// The converted texts of one search and the blank tables of each.
#include "network/SearchText.h"

#include "network/ConversionMap.h"

namespace OMNA {

ConvertedText::ConvertedText(const std::wstring& text, const ConversionMap* map)
    : converted(map != nullptr ? map->convert(text) : text) {
    strippedBefore.reserve(converted.size() + 1);
    for (unsigned i = 0; i < converted.size(); ++i) {
        strippedBefore.push_back(static_cast<unsigned>(stripped.size()));
        if (converted[i] == L' ') continue;
        stripped += converted[i];
        positionOf.push_back(i);
    }
    strippedBefore.push_back(static_cast<unsigned>(stripped.size()));
}

unsigned ConvertedText::clamped(unsigned pos) const {
    return pos < converted.size() ? pos : static_cast<unsigned>(converted.size());
}

std::wstring_view ConvertedText::rest(unsigned pos) const {
    return std::wstring_view(converted).substr(clamped(pos));
}

std::wstring_view ConvertedText::strippedRest(unsigned pos) const {
    return std::wstring_view(stripped).substr(strippedBefore[clamped(pos)]);
}

std::wstring::const_iterator ConvertedText::restBegin(unsigned pos) const {
    return converted.begin() + clamped(pos);
}

std::wstring::const_iterator ConvertedText::strippedBegin(unsigned pos) const {
    return stripped.begin() + strippedBefore[clamped(pos)];
}

bool ConvertedText::restHoldsBlank(unsigned pos) const {
    const unsigned p = clamped(pos);
    return converted.size() - p != stripped.size() - strippedBefore[p];
}

unsigned ConvertedText::span(unsigned pos, unsigned n) const {
    if (n == 0) return 0;
    const unsigned p = clamped(pos);
    return positionOf[strippedBefore[p] + n - 1] + 1 - p;
}

const ConvertedText& SearchText::as(const ConversionMap* map) {
    for (const auto& [m, text] : converted) {
        if (m == map) return *text;
    }
    converted.emplace_back(map, std::make_unique<ConvertedText>(original, map));
    return *converted.back().second;
}

}  // namespace OMNA
