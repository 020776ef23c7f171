// Node tests: each appends one candidate Point per piece of the text it could match at a
// position. Blanks in the text may be skipped inside a candidate at the cost of the node's
// weight.
#ifndef OMNA_NETWORK_MATCHING_DELIGATE_H
#define OMNA_NETWORK_MATCHING_DELIGATE_H

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "network/CharacterSet.h"
#include "network/ConversionMap.h"
#include "network/NetworkPath.h"
#include "network/Object.h"
#include "network/SearchText.h"

namespace OMNA {

class ConversionMap;
class ConvertedText;

// A test given as a plain function: (text, position, the node's map or NULL, output
// candidates, the node's weight).
typedef void (*MatchCallback)(const std::wstring& text, unsigned pos, ConversionMap* map,
                              std::vector<NetworkPath::Point>& out, float weight);

// What one test call finds at a position during a search. A candidate's text is a view, of
// the search's text, of one of the test's words or of a Point a callback appended to
// `called`, that is copied only into the paths recorded.
struct Candidates {
    struct Candidate {
        std::wstring_view text;
        unsigned length;
        float cost;
    };

    void clear() {
        list.clear();
        called.clear();
    }
    // The candidates as Points of no node at pos, appended to out.
    void appendTo(std::vector<NetworkPath::Point>& out, unsigned pos) const;

    std::vector<Candidate> list;
    std::vector<NetworkPath::Point> called;
};

// Walks the shorter string against the longer one, skipping blanks on either side; the
// number of steps when the shorter was consumed, else 0 (also 0 for an empty shorter).
unsigned string_matching_ignore_space(std::wstring_view a, std::wstring_view b);

// Where one test, read through one conversion map, may find something, told from the
// searched text itself: from its first character at or after the position that is not a
// blank, and whether the position holds a blank. Made once per test and map.
struct LeadFilter {
    // 1 when the test may find something there, 0 when it finds nothing, -1 when only its
    // converted text can tell (a character outside ASCII, or a map changed since).
    int allows(const wchar_t* first, bool blank) const {
        if (anywhere) return 1;
        if (map != nullptr && map->version() != mapVersion) return -1;
        if (first != nullptr) {
            if (static_cast<uint32_t>(*first) >= 128) return -1;
            if (ascii.contains(*first)) return 1;
        }
        return startsWithBlank && blank;
    }

    const ConversionMap* map;
    uint64_t mapVersion;
    // The ASCII characters the map turns into one a candidate may begin with.
    AsciiBits ascii;
    // The test's starts are not known: it may find something anywhere.
    bool anywhere;
    bool startsWithBlank;
};

class MatchingDeligate {
  public:
    MatchingDeligate() = default;
    explicit MatchingDeligate(MatchCallback callback) : callback(callback) {}
    MatchingDeligate(const MatchingDeligate&) = delete;
    MatchingDeligate& operator=(const MatchingDeligate&) = delete;
    virtual ~MatchingDeligate() = default;

    // Calls the callback when there is one; otherwise appends nothing.
    virtual void match(const std::wstring& text, unsigned pos, ConversionMap* map,
                       std::vector<NetworkPath::Point>& out, float weight);
    // The same over a search's text as the node's map converted it; the word, regex and
    // number tests read it in place.
    virtual void matchText(const ConvertedText& text, unsigned pos, ConversionMap* map,
                           Candidates& out, float weight);

    // False where the test is known to append nothing at pos: the rest there begins with no
    // character a candidate can begin with, neither as it is nor after its blanks.
    bool mayMatchAt(const ConvertedText& text, unsigned pos) const {
        if (!startsKnown) return true;
        // The rest's first character, or after its blanks the first of the others.
        const wchar_t* first = text.firstNonBlank(pos);
        if (first != nullptr && firstCharacters.contains(*first)) return true;
        return startsWithBlank && text.blankAt(pos);
    }
    // Whether mayMatchAt can ever be false.
    bool knowsStarts() const { return startsKnown; }
    // The test's filter through this map (or none), made on the first call; nullptr when the
    // map turns a blank into another character or another into a blank, where the text
    // before conversion cannot tell.
    const LeadFilter* leadFilterFor(const ConversionMap* map);

    MatchCallback callback = nullptr;

  protected:
    // The strings of a list ended by nullptr, up to the first null pointer.
    static std::vector<std::wstring> untilNull(std::initializer_list<const wchar_t*> list);

    // For a test whose every candidate reads at least one character and begins with one of
    // these: the first character of the rest, or the first one after its blanks.
    void startsWith(const CharacterSet& set) {
        firstCharacters = set;
        startsWithBlank = set.contains(L' ');
        startsKnown = true;
    }

  private:
    CharacterSet firstCharacters;
    bool startsWithBlank = false;
    bool startsKnown = false;
    std::vector<std::unique_ptr<LeadFilter>> leadFilters;
};

// A list of words; every word that the rest of the text starts with is a candidate.
class DictMatchingDeligate : public MatchingDeligate {
  public:
    // DictMatchingDeligate(L"am", L"pm", nullptr)
    template <typename... Words>
    explicit DictMatchingDeligate(const wchar_t* word, Words... rest)
        : DictMatchingDeligate(untilNull({word, rest...})) {
        static_assert(sizeof...(Words) == 0 || endsWithNullptr<Words...>(),
                      "the word list must end with nullptr");
    }
    explicit DictMatchingDeligate(const std::vector<std::wstring>& words);

    void match(const std::wstring& text, unsigned pos, ConversionMap* map,
               std::vector<NetworkPath::Point>& out, float weight) override;
    void matchText(const ConvertedText& text, unsigned pos, ConversionMap* map, Candidates& out,
                   float weight) override;

    std::vector<std::wstring> words;

  private:
    // The list of byFirstLetter for the letter, or nullptr.
    const std::vector<unsigned>* lettered(wchar_t letter) const;

    // The words a rest that starts with the key can match: those that start with it, with a
    // blank or are empty, in list order. A rest that starts otherwise (a blank, another
    // letter, nothing) takes `allWords` or `blankFirst`.
    std::vector<std::pair<wchar_t, std::vector<unsigned>>> byFirstLetter;  // by letter
    std::vector<unsigned> blankFirst;
    std::vector<unsigned> allWords;
    // Per word, whether it holds a blank.
    std::vector<unsigned char> holdsBlank;
};

// A list of regular expressions; a match at the position is a candidate, both over the rest
// with its blanks removed and over the rest as it is.
class RegexMatchingDeligate : public MatchingDeligate {
  public:
    // RegexMatchingDeligate(L"[0-9]+", L"[a-z]+", nullptr); a malformed pattern throws
    // boost::xpressive::regex_error.
    template <typename... Patterns>
    explicit RegexMatchingDeligate(const wchar_t* pattern, Patterns... rest)
        : RegexMatchingDeligate(untilNull({pattern, rest...})) {
        static_assert(sizeof...(Patterns) == 0 || endsWithNullptr<Patterns...>(),
                      "the pattern list must end with nullptr");
    }

    ~RegexMatchingDeligate() override;

    void match(const std::wstring& text, unsigned pos, ConversionMap* map,
               std::vector<NetworkPath::Point>& out, float weight) override;
    void matchText(const ConvertedText& text, unsigned pos, ConversionMap* map, Candidates& out,
                   float weight) override;

    // The number of patterns compiled.
    size_t patternCount() const;

  private:
    // Compiles every pattern, in order, with the classic locale.
    explicit RegexMatchingDeligate(const std::vector<std::wstring>& patterns);

    // The length of regex i's match at the start of the text, or -1; `reach` as for
    // SimplePattern::match, or past any text when the engine matched.
    int matchAt(size_t i, std::wstring_view text, std::wstring::const_iterator begin,
                std::wstring::const_iterator end, RepetitionStops& stops, size_t& reach);

    // The patterns as the regex engine compiled them and as read without it, kept out of
    // this header so that the engine's headers stay with this test's own file.
    struct Compiled;
    std::unique_ptr<Compiled> compiled;
    // Per regex, during one call: whether the rest with its blanks may match otherwise.
    std::vector<unsigned char> restDiffers;
};

// A range of decimal numbers; every prefix of digits from min's to max's digit count whose
// value lies in the range is a candidate.
class NumberMatchingDeligate : public MatchingDeligate {
  public:
    NumberMatchingDeligate(int min, int max);

    void match(const std::wstring& text, unsigned pos, ConversionMap* map,
               std::vector<NetworkPath::Point>& out, float weight) override;
    void matchText(const ConvertedText& text, unsigned pos, ConversionMap* map, Candidates& out,
                   float weight) override;

    int min;
    int max;
    unsigned minDigits;
    unsigned maxDigits;
};

}  // namespace OMNA

#endif  // OMNA_NETWORK_MATCHING_DELIGATE_H
