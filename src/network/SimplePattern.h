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

namespace OMNA {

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

    // Inclusive character ranges, with a bit per ASCII character for the common case.
    struct CharClass {
        void add(wchar_t lo, wchar_t hi) {
            ranges.emplace_back(lo, hi);
            for (uint32_t c = static_cast<uint32_t>(lo); c <= static_cast<uint32_t>(hi) && c < 128;
                 ++c)
                ascii[c >> 6] |= uint64_t{1} << (c & 63);
        }
        bool contains(wchar_t c) const {
            const uint32_t code = static_cast<uint32_t>(c);
            if (code < 128) return (ascii[code >> 6] >> (code & 63)) & 1;
            for (const auto& [lo, hi] : ranges) {
                if (c >= lo && c <= hi) return true;
            }
            return false;
        }

        std::vector<std::pair<wchar_t, wchar_t>> ranges;
        uint64_t ascii[2] = {0, 0};
    };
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
    std::vector<Sequence> alternatives;
    bool isUnderstood = false;
    // Classes only, none of which could give back a character: matched without backtracking.
    bool flat = false;
};

}  // namespace OMNA

#endif  // OMNA_NETWORK_SIMPLE_PATTERN_H
