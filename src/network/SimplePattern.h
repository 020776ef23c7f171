// What the regular-expression test can tell about a pattern without running the engine, for
// the plain patterns the network builders write (literals, classes, groups, alternatives and
// the quantifiers ?, *, + and {n,m}): the characters a match can begin with and, for an
// alternation of sequences of single characters or classes where only the last one repeats
// freely, the match itself. Any other pattern is left to the engine.
#ifndef OMNA_NETWORK_SIMPLE_PATTERN_H
#define OMNA_NETWORK_SIMPLE_PATTERN_H

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OMNA {

class SimplePattern {
  public:
    explicit SimplePattern(const std::wstring& pattern);

    // False when the pattern is outside the grammar read here; then nothing is filtered.
    bool understood() const { return isUnderstood; }
    // False only when no match can begin at the start of s.
    bool mayMatch(std::wstring_view s) const;
    // Whether match() gives what the engine would.
    bool matchesByHand() const { return byHand; }
    // The length of the match anchored at the start of s (the first alternative that
    // matches, each repetition as long as it can be), or -1 for none.
    int match(std::wstring_view s) const;

    // Inclusive character ranges.
    struct CharClass {
        std::vector<std::pair<wchar_t, wchar_t>> ranges;
        bool contains(wchar_t c) const;
    };
    struct Term;
    using Sequence = std::vector<Term>;
    struct Term {
        // A class, or a group when alternatives is not empty.
        CharClass chars;
        std::vector<Sequence> alternatives;
        unsigned min = 1;
        unsigned max = 1;
    };

  private:
    std::vector<Sequence> alternatives;
    CharClass first;
    bool nullable = true;
    bool isUnderstood = false;
    bool byHand = false;
};

}  // namespace OMNA

#endif  // OMNA_NETWORK_SIMPLE_PATTERN_H
