// The converted texts of one search and the blank tables of each.
#include "network/SearchText.h"

#include "network/ConversionMap.h"

namespace OMNA {

namespace {

std::wstring withoutBlanks(const std::wstring& text) {
    std::wstring stripped;
    stripped.reserve(text.size());
    for (wchar_t c : text) {
        if (c != L' ') stripped += c;
    }
    return stripped;
}

}  // namespace

ConvertedText::ConvertedText(const std::wstring& text, const ConversionMap* map)
    : ConvertedText(map != nullptr ? map->convert(text) : text) {}

ConvertedText::ConvertedText(std::wstring text)
    : converted(std::move(text)),
      stripped(withoutBlanks(converted)),
      convertedStops(converted),
      strippedStops(stripped) {
    const unsigned size = static_cast<unsigned>(converted.size());
    tables.resize(2 * (size + 1) + stripped.size());
    unsigned* before = tables.data();
    unsigned* blank = before + size + 1;
    unsigned* position = blank + size + 1;
    unsigned n = 0;
    for (unsigned i = 0; i < size; ++i) {
        before[i] = n;
        if (converted[i] != L' ') position[n++] = i;
    }
    before[size] = n;
    blank[size] = size;
    for (unsigned i = size; i-- > 0;)
        blank[i] = converted[i] == L' ' ? i : blank[i + 1];
    strippedBefore = before;
    nextBlank = blank;
    positionOf = position;
}

const ConvertedText& SearchText::add(const ConversionMap* map) {
    const ConvertedText* text = nullptr;
    if (map != nullptr) {
        std::wstring changed = map->convert(original);
        if (changed != original) {
            owned.push_back(std::make_unique<ConvertedText>(std::move(changed)));
            text = owned.back().get();
        } else {
            text = &as(nullptr);
        }
    } else {
        owned.push_back(std::make_unique<ConvertedText>(original));
        text = owned.back().get();
    }
    converted.emplace_back(map, text);
    return *text;
}

}  // namespace OMNA
