// The text of one network search as the node tests read it: converted once per conversion
// map, with its copy without blanks and where each of that copy's characters stands, so that
// a test reads views of one text instead of copying and converting the line at every call.
#ifndef OMNA_NETWORK_SEARCH_TEXT_H
#define OMNA_NETWORK_SEARCH_TEXT_H

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "network/SimplePattern.h"

namespace OMNA {

class ConversionMap;

// The searched text with one map's conversions applied (or none).
class ConvertedText {
  public:
    ConvertedText(const std::wstring& text, const ConversionMap* map);
    // The text as a map already converted it.
    explicit ConvertedText(std::wstring converted);
    // Takes this text, converted by the map if any, in place of the one it held, keeping the
    // room of its strings and tables; false when a map changed nothing (the tables are then
    // not made, and the text is not to be read).
    bool reset(const std::wstring& text, const ConversionMap* map);
    // The tables and stops below point into this object's own strings.
    ConvertedText(const ConvertedText&) = delete;
    ConvertedText& operator=(const ConvertedText&) = delete;

    const std::wstring& text() const { return converted; }
    // The text from pos; empty at or past its end.
    std::wstring_view rest(unsigned pos) const {
        return std::wstring_view(converted).substr(clamped(pos));
    }
    // The rest at pos without its blanks.
    std::wstring_view strippedRest(unsigned pos) const {
        return std::wstring_view(stripped).substr(strippedBefore[clamped(pos)]);
    }
    // The first character of the rest at pos that is not a blank, or nullptr.
    const wchar_t* firstNonBlank(unsigned pos) const {
        const unsigned i = strippedBefore[clamped(pos)];
        return i < stripped.size() ? &stripped[i] : nullptr;
    }
    bool blankAt(unsigned pos) const { return pos < converted.size() && converted[pos] == L' '; }
    // Iterators over the same characters, for the regular-expression engine.
    std::wstring::const_iterator restBegin(unsigned pos) const {
        return converted.begin() + clamped(pos);
    }
    std::wstring::const_iterator strippedBegin(unsigned pos) const {
        return stripped.begin() + strippedBefore[clamped(pos)];
    }
    std::wstring::const_iterator end() const { return converted.end(); }
    std::wstring::const_iterator strippedEnd() const { return stripped.end(); }
    // Where the patterns' repetitions stop in the text and in its copy without blanks, found
    // as the tests read them during one search.
    RepetitionStops& restStops() const { return convertedStops; }
    RepetitionStops& strippedRestStops() const { return strippedStops; }
    // How many characters the rest at pos has before its first blank.
    unsigned unbrokenLength(unsigned pos) const {
        const unsigned p = clamped(pos);
        return nextBlank[p] - p;
    }
    bool restHoldsBlank(unsigned pos) const {
        const unsigned p = clamped(pos);
        return converted.size() - p != stripped.size() - strippedBefore[p];
    }
    // How many characters of the rest at pos its first n non-blank characters span, the
    // blanks between them included: what the blank-tolerant comparison gives for them.
    unsigned span(unsigned pos, unsigned n) const {
        if (n == 0) return 0;
        const unsigned p = clamped(pos);
        return positionOf[strippedBefore[p] + n - 1] + 1 - p;
    }

  private:
    // Makes the copy without blanks, the tables and the stops of the text held.
    void index();
    unsigned clamped(unsigned pos) const {
        return pos < converted.size() ? pos : static_cast<unsigned>(converted.size());
    }

    std::wstring converted;
    std::wstring stripped;
    // The three tables below, in one block.
    std::vector<unsigned> tables;
    // For each position of the text (and its end), the non-blank characters before it.
    const unsigned* strippedBefore;
    // For each position of the text (and its end), where the next blank stands (or the end).
    const unsigned* nextBlank;
    // For each character of the stripped copy, its position in the text.
    const unsigned* positionOf;
    mutable RepetitionStops convertedStops;
    mutable RepetitionStops strippedStops;
};

// One search's text, converted for each map on first use; nothing outlives the search.
class SearchText {
  public:
    // The search takes the texts an ended search of this thread left, to reuse their room; a
    // search begun inside another one makes its own.
    explicit SearchText(const std::wstring& text);
    ~SearchText();
    SearchText(const SearchText&) = delete;
    SearchText& operator=(const SearchText&) = delete;

    // The text before conversion.
    const std::wstring& source() const { return original; }
    // The text as the node with this map (or none) reads it.
    const ConvertedText& as(const ConversionMap* map) {
        // Neighbouring nodes mostly share a map; a search meets a handful of maps at most.
        if (last != nullptr && map == lastMap) return *last;
        for (const auto& [key, text] : converted) {
            if (key == map) return remember(map, text);
        }
        return remember(map, &add(map));
    }

  private:
    const ConvertedText& add(const ConversionMap* map);
    // An owned text, reset to this one as the map converts it; notes whether it changed.
    const ConvertedText& take(const std::wstring& text, const ConversionMap* map);
    const ConvertedText& remember(const ConversionMap* map, const ConvertedText* text) {
        lastMap = map;
        last = text;
        return *text;
    }

    const std::wstring& original;
    // Each map met, with the text it reads: a map that changes nothing in this text reads
    // the text of no map.
    std::vector<std::pair<const ConversionMap*, const ConvertedText*>> converted;
    std::vector<std::unique_ptr<ConvertedText>> owned;
    // How many of the owned texts this search uses; the others wait to be reset.
    size_t used = 0;
    bool lastTakeChanged = false;
    // The map of the last call and its text.
    const ConversionMap* lastMap = nullptr;
    const ConvertedText* last = nullptr;
};

}  // namespace OMNA

#endif  // OMNA_NETWORK_SEARCH_TEXT_H
