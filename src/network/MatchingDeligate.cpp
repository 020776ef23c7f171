// The node tests: callback, word list, regular expressions and number range, and the
// blank-tolerant comparison that measures how much text a candidate covers.
#include "network/MatchingDeligate.h"

#include <algorithm>
#include <boost/xpressive/xpressive_dynamic.hpp>
#include <locale>

#include "model/Characters.h"
#include "network/SearchText.h"
#include "network/SimplePattern.h"

namespace OMNA {

namespace xp = boost::xpressive;

namespace {

const wchar_t kBlank = L' ';

using Candidate = Candidates::Candidate;

// A candidate of the first n characters of the blank-free rest: it covers the rest up to the
// last of them, and costs the weight when that skipped blanks.
Candidate strippedCandidate(const ConvertedText& text, unsigned pos, unsigned n, float weight) {
    const unsigned length = text.span(pos, n);
    return {text.strippedRest(pos).substr(0, n), length, length == n ? 0.0f : weight};
}

// A test's own candidates as the Points its plain match appends.
template <typename Test>
void matchPlain(Test& test, const std::wstring& text, unsigned pos, ConversionMap* map,
                std::vector<NetworkPath::Point>& out, float weight) {
    const ConvertedText plain(text, nullptr);
    Candidates found;
    test.matchText(plain, pos, map, found, weight);
    found.appendTo(out, pos);
}

unsigned digitCount(int value) {
    unsigned n = 0;
    for (; value != 0; value /= 10)
        ++n;
    return std::max(n, 1u);
}

}  // namespace

unsigned string_matching_ignore_space(std::wstring_view a, std::wstring_view b) {
    const std::wstring_view shorter = a.size() < b.size() ? a : b;
    const std::wstring_view longer = a.size() < b.size() ? b : a;
    size_t i = 0;
    size_t j = 0;
    unsigned steps = 0;
    while (i < shorter.size()) {
        bool inLonger = j < longer.size();
        if (inLonger && shorter[i] == longer[j]) {
            ++i;
            ++j;
        } else if (shorter[i] == kBlank) {
            ++i;
        } else if (inLonger && longer[j] == kBlank) {
            ++j;
        } else {
            return 0;
        }
        ++steps;
    }
    return steps;
}

void MatchingDeligate::match(const std::wstring& text, unsigned pos, ConversionMap* map,
                             std::vector<NetworkPath::Point>& out, float weight) {
    if (callback != nullptr) callback(text, pos, map, out, weight);
}

void Candidates::appendTo(std::vector<NetworkPath::Point>& out, unsigned pos) const {
    for (const Candidate& c : list) {
        NetworkPath::Point p;
        p.text = std::wstring(c.text);
        p.pos = pos;
        p.length = c.length;
        p.cost = c.cost;
        out.push_back(std::move(p));
    }
}

void MatchingDeligate::matchText(const ConvertedText& text, unsigned pos, ConversionMap* map,
                                 Candidates& out, float weight) {
    const size_t first = out.called.size();
    match(text.text(), pos, map, out.called, weight);
    // The Points stay where they are while the candidates are followed.
    for (size_t i = first; i < out.called.size(); ++i) {
        const NetworkPath::Point& p = out.called[i];
        out.list.push_back({p.text, p.length, p.cost});
    }
}

const LeadFilter* MatchingDeligate::leadFilterFor(const ConversionMap* map) {
    if (map != nullptr) {
        // Blanks must stand where they stood for the text before conversion to tell.
        if (map->convert(kBlank) != kBlank) return nullptr;
        for (const auto& [from, to] : map->conversions) {
            if (to == kBlank && from != kBlank) return nullptr;
        }
    }
    const auto made = std::find_if(leadFilters.begin(), leadFilters.end(), [&](const auto& f) {
        return f->map == map && (map == nullptr || f->mapVersion == map->version());
    });
    if (made != leadFilters.end()) return made->get();
    auto filter = std::make_unique<LeadFilter>();
    filter->map = map;
    filter->mapVersion = map != nullptr ? map->version() : 0;
    for (wchar_t c = 0; c < 128; ++c) {
        if (firstCharacters.contains(map != nullptr ? map->convert(c) : c)) filter->ascii.add(c);
    }
    filter->anywhere = !startsKnown;
    filter->startsWithBlank = startsWithBlank;
    leadFilters.push_back(std::move(filter));
    return leadFilters.back().get();
}

std::vector<std::wstring> MatchingDeligate::untilNull(std::initializer_list<const wchar_t*> list) {
    std::vector<std::wstring> strings;
    for (const wchar_t* s : list) {
        if (s == nullptr) break;
        strings.emplace_back(s);
    }
    return strings;
}

DictMatchingDeligate::DictMatchingDeligate(const std::vector<std::wstring>& list) : words(list) {
    // A word begins where the rest's blanks end; an empty or blank-first word matches anywhere.
    CharacterSet first;
    const bool known = std::none_of(words.begin(), words.end(), [](const std::wstring& w) {
        return w.empty() || w[0] == kBlank;
    });
    for (const std::wstring& w : words) {
        if (!w.empty()) first.add(w[0], w[0]);
    }
    if (known) startsWith(first);
    for (unsigned i = 0; i < words.size(); ++i) {
        allWords.push_back(i);
        holdsBlank.push_back(words[i].find(kBlank) != std::wstring::npos);
        const bool blankOrEmpty = words[i].empty() || words[i][0] == kBlank;
        if (blankOrEmpty) blankFirst.push_back(i);
        if (!blankOrEmpty && lettered(words[i][0]) == nullptr) {
            byFirstLetter.emplace_back(words[i][0], blankFirst);
            std::sort(byFirstLetter.begin(), byFirstLetter.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        for (auto& [letter, indices] : byFirstLetter) {
            if (blankOrEmpty || letter == words[i][0]) indices.push_back(i);
        }
    }
}

const std::vector<unsigned>* DictMatchingDeligate::lettered(wchar_t letter) const {
    auto found = std::lower_bound(byFirstLetter.begin(), byFirstLetter.end(), letter,
                                  [](const auto& entry, wchar_t c) { return entry.first < c; });
    return found != byFirstLetter.end() && found->first == letter ? &found->second : nullptr;
}

void DictMatchingDeligate::match(const std::wstring& text, unsigned pos, ConversionMap* map,
                                 std::vector<NetworkPath::Point>& out, float weight) {
    matchPlain(*this, text, pos, map, out, weight);
}

void DictMatchingDeligate::matchText(const ConvertedText& text, unsigned pos, ConversionMap*,
                                     Candidates& out, float weight) {
    const std::wstring_view rest = text.rest(pos);
    const std::vector<unsigned>* tried = &allWords;
    if (!rest.empty() && rest[0] != kBlank) {
        tried = lettered(rest[0]);
        if (tried == nullptr) tried = &blankFirst;
    }
    for (unsigned i : *tried) {
        const std::wstring& word = words[i];
        // A rest no longer than the word is walked against the word and would let its
        // blanks stand for the word's letters; only the word itself matches there.
        if (rest.size() <= word.size()) {
            if (rest == word) out.list.push_back({word, static_cast<unsigned>(word.size()), 0.0f});
            continue;
        }
        // Where neither the word nor the rest's first characters hold a blank, the walk
        // is a plain comparison.
        if (!holdsBlank[i] && text.unbrokenLength(pos) >= word.size()) {
            // Their first letters agree; most words differ in the second.
            if ((word.size() < 2 || rest[1] == word[1]) && rest.compare(0, word.size(), word) == 0)
                out.list.push_back({word, static_cast<unsigned>(word.size()), 0.0f});
            continue;
        }
        unsigned n = string_matching_ignore_space(word, rest);
        if (n >= word.size()) {
            out.list.push_back({word, n, n == word.size() ? 0.0f : weight});
        }
    }
}

struct RegexMatchingDeligate::Compiled {
    std::vector<xp::wsregex> regexes;
    // Each pattern as read without the engine, which only runs where these cannot tell.
    std::vector<SimplePattern> simple;
    // Reused between calls: a fresh match_results allocates its match stacks on every search.
    xp::wsmatch results;
};

RegexMatchingDeligate::RegexMatchingDeligate(const std::vector<std::wstring>& patterns)
    : compiled(std::make_unique<Compiled>()) {
    xp::wsregex_compiler compiler;
    compiler.imbue(std::locale::classic());
    for (const std::wstring& pattern : patterns) {
        compiled->regexes.push_back(compiler.compile(pattern));
        compiled->simple.emplace_back(pattern);
    }
    restDiffers.resize(patterns.size());
    // A match begins at the rest's first character or, over the rest without its blanks, at
    // its first one that is not a blank.
    CharacterSet first;
    const bool known =
        std::all_of(compiled->simple.begin(), compiled->simple.end(),
                    [&first](const SimplePattern& p) { return p.firstCharacters(first); });
    if (known) startsWith(first);
}

RegexMatchingDeligate::~RegexMatchingDeligate() = default;

size_t RegexMatchingDeligate::patternCount() const {
    return compiled->regexes.size();
}

void RegexMatchingDeligate::match(const std::wstring& text, unsigned pos, ConversionMap* map,
                                  std::vector<NetworkPath::Point>& out, float weight) {
    matchPlain(*this, text, pos, map, out, weight);
}

int RegexMatchingDeligate::matchAt(size_t i, std::wstring_view text,
                                   std::wstring::const_iterator begin,
                                   std::wstring::const_iterator end, RepetitionStops& stops,
                                   size_t& reach) {
    const int length = compiled->simple[i].match(text, reach, stops);
    if (length != SimplePattern::kUnknown) return length;
    reach = std::wstring_view::npos;
    xp::wsmatch& results = compiled->results;
    if (!xp::regex_search(begin, end, results, compiled->regexes[i],
                          xp::regex_constants::match_continuous))
        return -1;
    return static_cast<int>(results.length());
}

void RegexMatchingDeligate::matchText(const ConvertedText& text, unsigned pos, ConversionMap*,
                                      Candidates& out, float weight) {
    const std::wstring_view stripped = text.strippedRest(pos);
    // The blank-free rest and the rest agree up to the rest's first blank; a regex that read
    // no further finds the same there, a candidate already given.
    const size_t unbroken = text.unbrokenLength(pos);
    const bool holdsBlank = text.restHoldsBlank(pos);
    std::vector<Candidate>& list = out.list;
    const size_t first = list.size();
    for (size_t i = 0; i < restDiffers.size(); ++i) {
        size_t reach = 0;
        const int length = matchAt(i, stripped, text.strippedBegin(pos), text.strippedEnd(),
                                   text.strippedRestStops(), reach);
        restDiffers[i] = holdsBlank && reach > unbroken;
        if (length >= 0)
            list.push_back(strippedCandidate(text, pos, static_cast<unsigned>(length), weight));
    }
    if (!holdsBlank) return;
    // The same matches over the rest with its blanks; a candidate this test already gave
    // (a match that ends before the first blank) is not repeated, or every regex node of a
    // path would double the paths through it.
    const std::wstring_view rest = text.rest(pos);
    for (size_t i = 0; i < restDiffers.size(); ++i) {
        if (!restDiffers[i]) continue;
        size_t reach = 0;
        const int length =
            matchAt(i, rest, text.restBegin(pos), text.end(), text.restStops(), reach);
        if (length < 0) continue;
        const Candidate c{rest.substr(0, length), static_cast<unsigned>(length), 0.0f};
        bool repeated = std::any_of(list.begin() + first, list.end(), [&c](const Candidate& q) {
            return q.text == c.text && q.length == c.length && q.cost == c.cost;
        });
        if (!repeated) list.push_back(c);
    }
}

NumberMatchingDeligate::NumberMatchingDeligate(int min, int max)
    : min(min), max(max), minDigits(digitCount(min)), maxDigits(digitCount(max)) {
    // The digits are read from the rest without its blanks.
    CharacterSet digits;
    digits.add(L'0', L'9');
    startsWith(digits);
}

void NumberMatchingDeligate::match(const std::wstring& text, unsigned pos, ConversionMap* map,
                                   std::vector<NetworkPath::Point>& out, float weight) {
    matchPlain(*this, text, pos, map, out, weight);
}

void NumberMatchingDeligate::matchText(const ConvertedText& text, unsigned pos, ConversionMap*,
                                       Candidates& out, float weight) {
    const std::wstring_view stripped = text.strippedRest(pos);
    unsigned k = 0;
    long long value = 0;
    for (unsigned length = minDigits; length <= maxDigits && length <= stripped.size(); ++length) {
        // Digits already read stay read; each longer prefix adds its new digits.
        for (; k < length; ++k) {
            if (!isAsciiDigit(stripped[k])) return;
            value = value * 10 + (stripped[k] - L'0');
        }
        if (value >= min && value <= max)
            out.list.push_back(strippedCandidate(text, pos, length, weight));
    }
}

}  // namespace OMNA
