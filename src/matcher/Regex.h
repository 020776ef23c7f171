// The one place where the pattern matchers meet the regular-expression engine: a compiled
// ECMAScript expression over wide strings (classic locale, so the host's locale never
// changes a match) with the few searches the matchers make. Keeps the engine's headers out
// of everything that includes the matchers.
#ifndef OMNA_MATCHER_REGEX_H
#define OMNA_MATCHER_REGEX_H

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace OMNA {

// (start, length) in characters of the text searched.
using Span = std::pair<unsigned, unsigned>;
using Spans = std::vector<Span>;

// Searches reuse match state kept with the expression: one search at a time per expression
// (a forEach visitor must not search with the same expression).
class Regex {
  public:
    // Compiles the pattern once; a malformed one throws the engine's regex_error (a
    // std::runtime_error).
    explicit Regex(const std::wstring& pattern);
    Regex(Regex&& other) noexcept;
    Regex& operator=(Regex&& other) noexcept;
    ~Regex();

    // Every non-overlapping match, iterating from the start of the text with the default
    // flags, in text order.
    Spans findAll(const std::wstring& text) const;
    // Visits every match as findAll finds it; the visitor may rewrite characters of text in
    // place (keeping its length), and the search goes on over the rewritten text.
    void forEach(std::wstring& text, const std::function<void(const Span&)>& visit) const;
    // Whether the expression matches anywhere in the text; the first match into *first
    // when it is given.
    bool search(const std::wstring& text, Span* first = nullptr) const;

    // One match of findAll with the replacement format expanded for that match: "$1"
    // back-references (empty for a group that took no part); a format that holds "(?" is
    // read with conditionals too ("(?1yes:no)"), where '(', ')', '?' and '\' are syntax.
    struct Replacement {
        Span span;
        std::wstring text;
    };
    std::vector<Replacement> replacements(const std::wstring& text,
                                          const std::wstring& format) const;

    const std::wstring& pattern() const { return source; }

  private:
    struct Compiled;
    std::wstring source;
    std::unique_ptr<Compiled> compiled;
};

using RegexList = std::vector<Regex>;

// A rewriting rule: matches of the expression are replaced by the format.
struct OutputPair {
    Regex regex;
    std::wstring format;
};

using OutputPairList = std::vector<OutputPair>;

}  // namespace OMNA

#endif  // OMNA_MATCHER_REGEX_H
