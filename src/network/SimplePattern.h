// The plain regular expressions the network builders write (literals, classes, groups,
// alternatives and the quantifiers ?, *, + and {n,m}), matched without the regex engine with
// the engine's semantics. Any other pattern, and one that repeats a group which may match
// nothing (where the engine ends the repetition in its own way), is left to the engine.
#ifndef OMNA_NETWORK_SIMPLE_PATTERN_H
#define OMNA_NETWORK_SIMPLE_PATTERN_H

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "network/CharacterSet.h"

namespace OMNA {

// A text that stays the same while patterns are matched at many of its positions, each time
// over the suffix from there, with where the repetitions of their terms stop in it: within
// one text each stop is found once.
class RepetitionStops {
  public:
    explicit RepetitionStops(std::wstring_view text) : whole(text) {}

    // Where the occurrences from a position stop, and one past the last character read on
    // the way; positions in the whole text.
    struct Stop {
        uint32_t end;
        uint32_t reach;
    };
    static constexpr uint32_t kUnknown = UINT32_MAX;

    std::wstring_view text() const { return whole; }
    // Starts over on another text; the tables keep their room, every stop unknown again.
    void restart(std::wstring_view text) {
        whole = text;
        live = 0;
    }
    // The stops of a repetition (one table per term), one per position of the text and its
    // end, unknown until found; valid until the table of another repetition is added.
    std::vector<Stop>& of(const void* repetition) {
        for (size_t i = 0; i < live; ++i) {
            if (tables[i].first == repetition) return tables[i].second;
        }
        if (live == tables.size()) tables.emplace_back();
        auto& [key, stops] = tables[live++];
        key = repetition;
        stops.assign(whole.size() + 1, Stop{kUnknown, 0});
        return stops;
    }

    // The occurrences of one repetition being followed: where each began, and one past the
    // last character it read.
    struct Passed {
        uint32_t pos;
        uint32_t read;
    };
    std::vector<Passed> chain;

  private:
    std::wstring_view whole;
    std::vector<std::pair<const void*, std::vector<Stop>>> tables;
    // The tables of this text; those after them keep the room of an earlier text's.
    size_t live = 0;
};

class SimplePattern {
  public:
    explicit SimplePattern(const std::wstring& pattern);

    // What match() gives when only the engine can tell.
    static constexpr int kUnknown = -2;

    // False when the pattern is outside the grammar read here; the engine matches it.
    bool understood() const { return isUnderstood; }
    // The length of the match anchored at the start of s as the engine finds it (the first
    // alternative that leads to a match, repetitions greedy), -1 for none, or kUnknown when
    // the pattern is not understood or the match would nest too deep.
    int match(std::wstring_view s) const;
    // The same, and how many characters of s the answer depends on: every one it read, and
    // one more than s holds when it met the end. A text that begins with those characters
    // and goes on gets the same answer.
    int match(std::wstring_view s, size_t& reach) const;
    // The same over a suffix of the stops' text, taking and leaving there the stops of the
    // pattern's unbounded repetitions.
    int match(std::wstring_view s, size_t& reach, RepetitionStops& stops) const;
    // The characters a match can begin with; false, leaving `out` as it was, when the pattern
    // is not understood or may match nothing.
    bool firstCharacters(CharacterSet& out) const;

    using CharClass = CharacterSet;
    struct Term;
    using Sequence = std::vector<Term>;
    struct Term {
        // A class, or a group when alternatives is not empty.
        CharClass chars;
        std::vector<Sequence> alternatives;
        unsigned min = 1;
        unsigned max = 1;
        // A group of flat alternatives (see isFlat in the matcher).
        bool flatGroup = false;
    };

  private:
    int matchWith(std::wstring_view s, size_t& reach, RepetitionStops* stops) const;

    std::vector<Sequence> alternatives;
    bool isUnderstood = false;
    // Classes, none of which could give back a character, and perhaps a repeated group that
    // ends the pattern: matched without backtracking.
    bool flat = false;
    // The characters a match begins with, when the pattern cannot match nothing.
    CharacterSet first;
    bool firstKnown = false;
    // Every match is one of those characters.
    bool singleCharacter = false;
};

}  // namespace OMNA

#endif  // OMNA_NETWORK_SIMPLE_PATTERN_H
