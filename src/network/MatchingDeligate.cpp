// The node tests: callback, word list, regular expressions and number range, and the
// blank-tolerant comparison that measures how much text a candidate covers.
#include "network/MatchingDeligate.h"

#include <algorithm>
#include <locale>

namespace OMNA {

namespace xp = boost::xpressive;

namespace {

const wchar_t kBlank = L' ';

// The text from pos on; empty at or past the end.
std::wstring restFrom(const std::wstring& text, unsigned pos) {
    return pos < text.size() ? text.substr(pos) : std::wstring();
}

std::wstring withoutBlanks(std::wstring s) {
    s.erase(std::remove(s.begin(), s.end(), kBlank), s.end());
    return s;
}

NetworkPath::Point candidate(const std::wstring& text, unsigned pos, unsigned length, float cost) {
    NetworkPath::Point p;
    p.text = text;
    p.pos = pos;
    p.length = length;
    p.cost = cost;
    return p;
}

// A candidate taken from the blank-free rest: it covers the rest up to its last character,
// and costs the weight when that skipped blanks.
NetworkPath::Point strippedCandidate(const std::wstring& matched, const std::wstring& rest,
                                     unsigned pos, float weight) {
    unsigned length = string_matching_ignore_space(matched, rest);
    return candidate(matched, pos, length, length == matched.size() ? 0.0f : weight);
}

bool isAsciiDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

unsigned digitCount(int value) {
    unsigned n = 0;
    for (; value != 0; value /= 10)
        ++n;
    return std::max(n, 1u);
}

}  // namespace

unsigned string_matching_ignore_space(const std::wstring& a, const std::wstring& b) {
    const std::wstring& shorter = a.size() < b.size() ? a : b;
    const std::wstring& longer = a.size() < b.size() ? b : a;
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

void MatchingDeligate::match(std::wstring text, unsigned pos, ConversionMap* map,
                             std::vector<NetworkPath::Point>& out, float weight) {
    if (callback != nullptr) callback(text, pos, map, out, weight);
}

std::vector<std::wstring> MatchingDeligate::untilNull(std::initializer_list<const wchar_t*> list) {
    std::vector<std::wstring> strings;
    for (const wchar_t* s : list) {
        if (s == nullptr) break;
        strings.emplace_back(s);
    }
    return strings;
}

void DictMatchingDeligate::match(std::wstring text, unsigned pos, ConversionMap*,
                                 std::vector<NetworkPath::Point>& out, float weight) {
    const std::wstring rest = restFrom(text, pos);
    for (const std::wstring& word : words) {
        // A rest no longer than the word is walked against the word and would let its
        // blanks stand for the word's letters; only the word itself matches there.
        if (rest.size() <= word.size()) {
            if (rest == word) out.push_back(candidate(word, pos, word.size(), 0.0f));
            continue;
        }
        unsigned n = string_matching_ignore_space(word, rest);
        if (n >= word.size()) {
            out.push_back(candidate(word, pos, n, n == word.size() ? 0.0f : weight));
        }
    }
}

RegexMatchingDeligate::RegexMatchingDeligate(const std::vector<std::wstring>& patterns) {
    xp::wsregex_compiler compiler;
    compiler.imbue(std::locale::classic());
    for (const std::wstring& pattern : patterns)
        regexes.push_back(compiler.compile(pattern));
}

void RegexMatchingDeligate::match(std::wstring text, unsigned pos, ConversionMap*,
                                  std::vector<NetworkPath::Point>& out, float weight) {
    const std::wstring rest = restFrom(text, pos);
    const std::wstring stripped = withoutBlanks(rest);
    const size_t first = out.size();
    xp::wsmatch& m = results;
    for (const xp::wsregex& re : regexes) {
        if (xp::regex_search(stripped, m, re, xp::regex_constants::match_continuous)) {
            out.push_back(strippedCandidate(stripped.substr(0, m.length()), rest, pos, weight));
        }
    }
    if (rest == stripped) return;
    // The same matches over the rest with its blanks; a candidate this test already gave
    // (a match that ends before the first blank) is not repeated, or every regex node of a
    // path would double the paths through it.
    for (const xp::wsregex& re : regexes) {
        if (!xp::regex_search(rest, m, re, xp::regex_constants::match_continuous)) continue;
        NetworkPath::Point p = candidate(rest.substr(0, m.length()), pos, m.length(), 0.0f);
        bool repeated = std::any_of(out.begin() + first, out.end(), [&p](const auto& q) {
            return q.text == p.text && q.length == p.length && q.cost == p.cost;
        });
        if (!repeated) out.push_back(p);
    }
}

NumberMatchingDeligate::NumberMatchingDeligate(int min, int max)
    : min(min), max(max), minDigits(digitCount(min)), maxDigits(digitCount(max)) {}

void NumberMatchingDeligate::match(std::wstring text, unsigned pos, ConversionMap*,
                                   std::vector<NetworkPath::Point>& out, float weight) {
    const std::wstring rest = restFrom(text, pos);
    const std::wstring stripped = withoutBlanks(rest);
    unsigned k = 0;
    long long value = 0;
    for (unsigned length = minDigits; length <= maxDigits && length <= stripped.size(); ++length) {
        // Digits already read stay read; each longer prefix adds its new digits.
        for (; k < length; ++k) {
            if (!isAsciiDigit(stripped[k])) return;
            value = value * 10 + (stripped[k] - L'0');
        }
        if (value >= min && value <= max) {
            out.push_back(strippedCandidate(stripped.substr(0, length), rest, pos, weight));
        }
    }
}

}  // namespace OMNA
