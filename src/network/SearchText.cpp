// The converted texts of one search and the blank tables of each.
#include "network/SearchText.h"

#include "network/ConversionMap.h"

namespace OMNA {

namespace {

// The maps and texts of the last search this thread ended, kept for their room.
struct Spare {
    std::vector<std::pair<const ConversionMap*, const ConvertedText*>> converted;
    std::vector<std::unique_ptr<ConvertedText>> owned;
};

// One per thread, so searches on different threads need no lock.
Spare& spare() {
    thread_local Spare room;
    return room;
}

}  // namespace

SearchText::SearchText(const std::wstring& text)
    : original(text), converted(std::move(spare().converted)), owned(std::move(spare().owned)) {
    // The old pairs refer to another search's text and must go, while owned keeps its objects for
    // take() to refill.
    converted.clear();
    converted.reserve(4);
    owned.reserve(4);
}

SearchText::~SearchText() {
    Spare& room = spare();
    // Another search on this thread has already returned its room, so that is kept and this one's
    // is freed.
    if (!room.owned.empty()) return;
    room.converted = std::move(converted);
    room.owned = std::move(owned);
}

ConvertedText::ConvertedText(const std::wstring& text, const ConversionMap* map)
    : ConvertedText(map != nullptr ? map->convert(text) : text) {}

ConvertedText::ConvertedText(std::wstring text)
    : converted(std::move(text)), convertedStops(converted), strippedStops(stripped) {
    index();
}

bool ConvertedText::reset(const std::wstring& text, const ConversionMap* map) {
    converted.assign(text);
    const bool changed = map != nullptr && map->convertInPlace(converted);
    // When a map changes nothing the tables are left stale, so a false result with a map means
    // this object must not be read; add() then discards it.
    if (map == nullptr || changed) index();
    return changed;
}

// For "a b", stripped is "ab", strippedBefore is 0, 1, 1, 2, nextBlank is 1, 1, 3, 3 and
// positionOf is 0, 2. The first two have an entry for the end of the text, where nextBlank gives
// the size.
void ConvertedText::index() {
    stripped.resize(converted.size());
    size_t kept = 0;
    for (wchar_t c : converted) {
        if (c != L' ') stripped[kept++] = c;
    }
    stripped.resize(kept);
    convertedStops.restart(converted);
    strippedStops.restart(stripped);
    const unsigned size = static_cast<unsigned>(converted.size());
    // One buffer holds all three tables. Resizing may move it, so the table pointers are set again
    // on every run.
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
    if (map == nullptr) {
        text = &take(original, nullptr);
    } else {
        text = &take(original, map);
        // A map that changes nothing in this text reads the text of no map.
        if (!lastTakeChanged) {
            // Gives the slot back so that the next take() overwrites the unindexed text. The map
            // is still entered below, paired with the unconverted text.
            --used;
            text = &as(nullptr);
        }
    }
    converted.emplace_back(map, text);
    return *text;
}

const ConvertedText& SearchText::take(const std::wstring& text, const ConversionMap* map) {
    // Slots from earlier searches are refilled before new ones are made. Each text sits behind its
    // own pointer, so the addresses stored in converted survive growth of owned.
    if (used == owned.size()) owned.push_back(std::make_unique<ConvertedText>(std::wstring()));
    ConvertedText& taken = *owned[used++];
    lastTakeChanged = taken.reset(text, map);
    return taken;
}

}  // namespace OMNA
