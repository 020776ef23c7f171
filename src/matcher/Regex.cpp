// The regular-expression adapter over Boost.Xpressive: patterns compiled once with the
// classic locale, and the three searches the matchers make.
//
// Every search runs the engine's own iteration step (what its regex_iterator does) over one
// match_results kept with the compiled expression: a fresh match_results allocates and fills
// the engine's sub-match stack on every search, which costs far more than most searches
// themselves. The library is single-threaded, so one kept result per expression suffices.
// Before the engine runs, bounds read from the pattern skip the texts that cannot hold a
// match.
#include "matcher/Regex.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <boost/xpressive/xpressive_dynamic.hpp>
#include <cstdint>
#include <locale>
#include <utility>
#include <vector>

#include "model/Characters.h"

namespace OMNA {

namespace xp = boost::xpressive;

namespace {

using Iterator = std::wstring::const_iterator;

xp::wsregex compileClassic(const std::wstring& pattern) {
    xp::wsregex_compiler compiler;
    compiler.imbue(std::locale::classic());
    return compiler.compile(pattern);
}

Span spanOf(const xp::wsmatch& match) {
    return {static_cast<unsigned>(match.position(0)), static_cast<unsigned>(match.length(0))};
}

// A set of characters: a bit per ASCII character, ranges above; `any` holds everything
// and `anyAboveAscii` every character above ASCII (for \d, \w and \s, whose members
// above ASCII are the traits' business).
struct CharacterSet {
    uint64_t ascii[2] = {0, 0};
    std::vector<std::pair<wchar_t, wchar_t>> ranges;
    bool anyAboveAscii = false;
    bool any = false;

    void add(wchar_t lo, wchar_t hi) {
        for (uint32_t c = static_cast<uint32_t>(lo); c <= static_cast<uint32_t>(hi) && c < 128; ++c)
            ascii[c >> 6] |= uint64_t{1} << (c & 63);
        if (static_cast<uint32_t>(hi) >= 128) ranges.emplace_back(lo < 128 ? 128 : lo, hi);
    }
    void add(const wchar_t* list) {
        for (; *list != 0; ++list)
            add(*list, *list);
    }
    void merge(const CharacterSet& o) {
        ascii[0] |= o.ascii[0];
        ascii[1] |= o.ascii[1];
        ranges.insert(ranges.end(), o.ranges.begin(), o.ranges.end());
        anyAboveAscii = anyAboveAscii || o.anyAboveAscii;
        any = any || o.any;
    }
    bool contains(wchar_t c) const {
        const uint32_t code = static_cast<uint32_t>(c);
        if (any) return true;
        if (code < 128) return (ascii[code >> 6] >> (code & 63)) & 1;
        if (anyAboveAscii) return true;
        for (const auto& [lo, hi] : ranges) {
            if (c >= lo && c <= hi) return true;
        }
        return false;
    }
    // Whether every member of o is a member here (ranges compared one by one, so a range
    // split over two of ours reads as not covered).
    bool covers(const CharacterSet& o) const {
        if (any) return true;
        if (o.any || (o.anyAboveAscii && !anyAboveAscii)) return false;
        if ((o.ascii[0] & ~ascii[0]) != 0 || (o.ascii[1] & ~ascii[1]) != 0) return false;
        if (anyAboveAscii) return true;
        for (const auto& [olo, ohi] : o.ranges) {
            bool inside = false;
            for (const auto& [lo, hi] : ranges)
                inside = inside || (lo <= olo && ohi <= hi);
            if (!inside) return false;
        }
        return true;
    }
    // A rough count of the members, to prefer the rarer of two sets.
    unsigned weight() const {
        if (any || anyAboveAscii) return 1u << 20;
        unsigned w = static_cast<unsigned>(std::bitset<64>(ascii[0]).count() +
                                           std::bitset<64>(ascii[1]).count());
        for (const auto& [lo, hi] : ranges)
            w += std::min<unsigned>(static_cast<unsigned>(hi - lo) + 1, 16);
        return w;
    }
    static CharacterSet everything() {
        CharacterSet s;
        s.any = true;
        return s;
    }
};

// Reads a pattern for what every match of it holds: the characters one of which begins it,
// whether it may be empty, its least length, and the least number of its characters that
// belong to each of a few sets, the targets. A first reading collects the sets of the
// pattern's atoms as the targets of a second.
class PatternReader {
  public:
    static constexpr size_t kMaxTargets = 8;
    using Counts = std::array<unsigned, kMaxTargets>;

    PatternReader(const std::wstring& pattern, const std::vector<CharacterSet>* targets)
        : p(pattern), targets(targets) {}

    struct Reading {
        CharacterSet chars;
        bool nullable = false;
        unsigned minLength = 0;
        Counts need{};
        // Takes no character in any match (assertions only).
        bool takesNothing = false;
        // Every match begins where a '^' holds: at the start of the text or after a line break.
        bool anchored = false;
    };

    // False when the pattern is not fully understood here.
    bool read(Reading& out) {
        out = alternatives();
        return !failed && at == p.size();
    }

    // The distinct sets of the pattern's atoms (the first few), read without targets.
    const std::vector<CharacterSet>& atomSets() const { return candidates; }

  private:
    static constexpr unsigned kCap = 1u << 20;
    static unsigned plus(unsigned a, unsigned b) { return std::min(a + b, kCap); }
    static unsigned times(unsigned a, unsigned n) {
        return static_cast<unsigned>(std::min<uint64_t>(uint64_t{a} * n, kCap));
    }
    static void add(Counts& to, const Counts& more) {
        for (size_t i = 0; i < kMaxTargets; ++i)
            to[i] = plus(to[i], more[i]);
    }

    static Reading zeroWidth() { return {CharacterSet(), true, 0, {}, true, false}; }

    // One character out of the set. Only the first reading collects candidates and first
    // characters; a counting one needs neither.
    Reading consume(const CharacterSet& set, bool candidate = true) {
        Reading r{CharacterSet(), false, 1, {}, false, false};
        if (targets != nullptr) {
            for (size_t i = 0; i < targets->size(); ++i)
                r.need[i] = (*targets)[i].covers(set) ? 1 : 0;
            return r;
        }
        if (candidate && !set.any && candidates.size() < kMaxTargets) {
            bool seen = false;
            for (const CharacterSet& c : candidates)
                seen = seen || (c.covers(set) && set.covers(c));
            if (!seen) candidates.push_back(set);
        }
        r.chars = set;
        return r;
    }

    bool more() const { return at < p.size(); }
    wchar_t peek(size_t ahead = 0) const { return at + ahead < p.size() ? p[at + ahead] : L'\0'; }
    Reading fail() {
        failed = true;
        at = p.size();
        return zeroWidth();
    }

    // Alternatives up to a ')' or the end.
    Reading alternatives() {
        Reading all = sequence();
        while (!failed && peek() == L'|' && more()) {
            ++at;
            const Reading next = sequence();
            all.chars.merge(next.chars);
            all.nullable = all.nullable || next.nullable;
            all.takesNothing = all.takesNothing && next.takesNothing;
            all.anchored = all.anchored && next.anchored;
            all.minLength = std::min(all.minLength, next.minLength);
            for (size_t i = 0; i < kMaxTargets; ++i)
                all.need[i] = std::min(all.need[i], next.need[i]);
        }
        return all;
    }

    // Items up to a '|', a ')' or the end: the first characters of each item as long as
    // every item before it may match nothing.
    Reading sequence() {
        Reading so = zeroWidth();
        while (!failed && more() && peek() != L'|' && peek() != L')') {
            const Reading next = item();
            so.anchored = so.anchored || (so.takesNothing && next.anchored);
            so.takesNothing = so.takesNothing && next.takesNothing;
            if (so.nullable) {
                so.chars.merge(next.chars);
                so.nullable = next.nullable;
            }
            so.minLength = plus(so.minLength, next.minLength);
            add(so.need, next.need);
        }
        return so;
    }

    Reading item() {
        Reading r = atom();
        const wchar_t q = peek();
        if (!more()) return r;
        unsigned min = 1;
        if (q == L'?' || q == L'*') {
            min = 0;
            ++at;
        } else if (q == L'+') {
            ++at;
        } else if (q == L'{') {
            if (!counts(min)) return fail();
        } else {
            return r;
        }
        r.nullable = r.nullable || min == 0;
        r.anchored = r.anchored && min != 0;
        r.minLength = times(r.minLength, min);
        for (unsigned& n : r.need)
            n = times(n, min);
        // A lazy or possessive mark changes nothing about the first character.
        if (more() && (peek() == L'?' || peek() == L'+')) ++at;
        return r;
    }

    // {n}, {n,} or {n,m}: true with the least count when well formed.
    bool counts(unsigned& min) {
        ++at;
        if (!isAsciiDigit(peek())) return false;
        for (min = 0; isAsciiDigit(peek()) && more(); ++at) {
            if (min > 10000) return false;
            min = min * 10 + static_cast<unsigned>(peek() - L'0');
        }
        if (peek() == L',' && more()) {
            ++at;
            while (isAsciiDigit(peek()) && more())
                ++at;
        }
        if (peek() != L'}' || !more()) return false;
        ++at;
        return true;
    }

    Reading atom() {
        const wchar_t c = p[at++];
        switch (c) {
            case L'^': {
                Reading r = zeroWidth();
                r.anchored = true;
                return r;
            }
            case L'$':
                return zeroWidth();
            case L'.':
                return consume(CharacterSet::everything());
            case L'(':
                return group();
            case L'[':
                return bracket();
            case L'\\':
                return escape();
            case L'*':
            case L'+':
            case L'?':
            case L'{':
                return fail();
            default: {
                CharacterSet one;
                one.add(c, c);
                // A single letter or digit is too common in text to be worth counting.
                return consume(one, !isAsciiLetterOrDigit(c));
            }
        }
    }

    // After '(': a group, or a look-around, which takes no character of the match.
    Reading group() {
        bool lookAround = false;
        if (peek() == L'?') {
            if (peek(1) == L':') {
                at += 2;
            } else if (peek(1) == L'=' || peek(1) == L'!') {
                at += 2;
                lookAround = true;
            } else if (peek(1) == L'<' && (peek(2) == L'=' || peek(2) == L'!')) {
                at += 3;
                lookAround = true;
            } else {
                return fail();
            }
        }
        const Reading inside = alternatives();
        if (failed || peek() != L')' || !more()) return fail();
        ++at;
        return lookAround ? zeroWidth() : inside;
    }

    // The set a class escape stands for, or false for a character escape.
    static bool classEscape(wchar_t e, CharacterSet& out) {
        if (e == L'd') {
            out.add(L'0', L'9');
        } else if (e == L'w') {
            out.add(L'0', L'9');
            out.add(L'a', L'z');
            out.add(L'A', L'Z');
            out.add(L'_', L'_');
        } else if (e == L's') {
            out.add(L" \t\n\v\f\r");
        } else if (e == L'D' || e == L'W' || e == L'S') {
            out.any = true;
            return true;
        } else {
            return false;
        }
        out.anyAboveAscii = true;
        return true;
    }

    // The character an escape stands for; '\0' for one not read here.
    static wchar_t escapedCharacter(wchar_t e) {
        switch (e) {
            case L'n':
                return L'\n';
            case L't':
                return L'\t';
            case L'r':
                return L'\r';
            case L'f':
                return L'\f';
            case L'v':
                return L'\v';
            default:
                if (e == L'\0' || isAsciiLetterOrDigit(e)) return L'\0';
                return e;
        }
    }

    // After '\'.
    Reading escape() {
        const wchar_t e = peek();
        if (!more()) return fail();
        ++at;
        CharacterSet set;
        if (classEscape(e, set)) return consume(set);
        if (e == L'b' || e == L'B') return zeroWidth();
        // A back-reference may match anything, or nothing.
        if (e >= L'1' && e <= L'9') return {CharacterSet::everything(), true, 0, {}, false, false};
        const wchar_t c = escapedCharacter(e);
        if (c == L'\0') return fail();
        set.add(c, c);
        return consume(set);
    }

    // After '[': single characters, escapes and ranges up to ']'; a negated class may hold
    // anything.
    Reading bracket() {
        CharacterSet set;
        const bool negated = peek() == L'^';
        if (negated) ++at;
        if (peek() == L']') return fail();
        while (more() && peek() != L']') {
            wchar_t lo = p[at++];
            // The engine reads "[:", "[.", "[=" and ":]" as tokens of their own.
            if (lo == L'[' && (peek() == L':' || peek() == L'.' || peek() == L'=')) return fail();
            if (lo == L':' && peek() == L']') return fail();
            if (lo == L'\\') {
                const wchar_t e = peek();
                if (!more()) return fail();
                ++at;
                if (classEscape(e, set)) {
                    if (peek() == L'-' && peek(1) != L']') return fail();
                    continue;
                }
                // Inside a class \b is a backspace.
                lo = escapedCharacter(e);
                if (lo == L'\0') return fail();
            }
            wchar_t hi = lo;
            if (peek() == L'-' && peek(1) != L']' && at + 1 < p.size()) {
                at += 1;
                hi = p[at++];
                if (hi == L'\\') {
                    hi = escapedCharacter(peek());
                    if (!more() || hi == L'\0') return fail();
                    ++at;
                } else if (hi == L'[' || (hi == L':' && peek() == L']')) {
                    return fail();
                }
                if (hi < lo) return fail();
            }
            set.add(lo, hi);
        }
        if (!more()) return fail();
        ++at;
        return consume(negated ? CharacterSet::everything() : set);
    }

    const std::wstring& p;
    const std::vector<CharacterSet>* targets;
    size_t at = 0;
    bool failed = false;
    std::vector<CharacterSet> candidates;
};

// Tests, read once from the pattern, that tell texts where no match can exist: too short,
// without a character that could begin a match (at the start, for a pattern anchored by '^'),
// or with fewer characters of one set than
// every match holds. The set is the candidate that asks most of a match for its size.
// A pattern the reader does not fully understand is always searched.
class MatchBounds {
  public:
    explicit MatchBounds(const std::wstring& pattern) {
        PatternReader reader(pattern, nullptr);
        PatternReader::Reading whole;
        if (!reader.read(whole)) return;
        minLength = whole.minLength;
        if (!whole.nullable && !whole.chars.any) first = whole.chars;
        anchored = whole.anchored;
        const std::vector<CharacterSet>& candidates = reader.atomSets();
        PatternReader counting(pattern, &candidates);
        PatternReader::Reading counts;
        if (!counting.read(counts)) return;
        for (size_t i = 0; i < candidates.size(); ++i) {
            const unsigned n = counts.need[i];
            // More required characters per member of the set is the stricter test.
            if (n != 0 && (need == 0 || uint64_t{n} * counted.weight() >
                                            uint64_t{need} * candidates[i].weight())) {
                counted = candidates[i];
                need = n;
            }
        }
    }

    // False only when no match can exist in the text.
    bool mayMatch(const std::wstring& text) const {
        if (text.size() < minLength) return false;
        // Without a line break, an anchored match can only begin the text.
        if (anchored && !first.any && !holdsLineBreak(text) &&
            (text.empty() || !first.contains(text[0])))
            return false;
        if (!first.any && !holdsAny(text)) return false;
        return need == 0 || enoughCounted(text);
    }

  private:
    // The engine's line breaks, and the vertical tab.
    static bool holdsLineBreak(const std::wstring& text) {
        for (wchar_t c : text) {
            if ((c >= L'\n' && c <= L'\r') || c == 0x85 || c == 0x2028 || c == 0x2029) return true;
        }
        return false;
    }
    bool holdsAny(const std::wstring& text) const {
        for (wchar_t c : text) {
            if (first.contains(c)) return true;
        }
        return false;
    }
    bool enoughCounted(const std::wstring& text) const {
        unsigned found = 0;
        for (wchar_t c : text) {
            if (counted.contains(c) && ++found >= need) return true;
        }
        return false;
    }

    unsigned minLength = 0;
    bool anchored = false;
    CharacterSet first = CharacterSet::everything();
    CharacterSet counted;
    unsigned need = 0;
};

}  // namespace

struct Regex::Compiled {
    xp::wsregex regex;
    MatchBounds bounds;
    xp::wsmatch kept;

    // Calls visit(match) for every match in text order, as the engine's iterator finds them
    // with the default flags, until visit returns false. After an empty match the next one
    // may not be empty at the same place; the search start keeps the whole text before it
    // in view (for look-behinds, ^ and \b).
    template <class Visit>
    void eachMatch(const std::wstring& text, Visit visit) {
        // The engine's empty expression matches nothing.
        if (regex.regex_id() == 0 || !bounds.mayMatch(text)) return;
        using Access = xp::detail::core_access<Iterator>;
        const xp::detail::regex_impl<Iterator>& impl = *Access::get_regex_impl(regex);
        xp::detail::match_state<Iterator> state(text.begin(), text.end(), kept, impl,
                                                xp::regex_constants::match_default);
        bool notNull = false;
        for (;;) {
            state.reset(kept, impl);
            if (!xp::detail::regex_search_impl(state, regex, notNull)) return;
            Access::set_base(kept, state.begin_);
            state.cur_ = state.next_search_ = kept[0].second;
            notNull = kept.length() == 0;
            if (!visit(static_cast<const xp::wsmatch&>(kept))) return;
        }
    }
};

Regex::Regex(const std::wstring& pattern)
    : source(pattern), compiled(new Compiled{compileClassic(pattern), MatchBounds(pattern), {}}) {}

Regex::Regex(Regex&& other) noexcept = default;
Regex& Regex::operator=(Regex&& other) noexcept = default;
Regex::~Regex() = default;

Spans Regex::findAll(const std::wstring& text) const {
    Spans spans;
    compiled->eachMatch(text, [&](const xp::wsmatch& match) {
        spans.push_back(spanOf(match));
        return true;
    });
    return spans;
}

void Regex::forEach(std::wstring& text, const std::function<void(const Span&)>& visit) const {
    compiled->eachMatch(text, [&](const xp::wsmatch& match) {
        visit(spanOf(match));
        return true;
    });
}

bool Regex::search(const std::wstring& text, Span* first) const {
    bool found = false;
    compiled->eachMatch(text, [&](const xp::wsmatch& match) {
        found = true;
        if (first != nullptr) *first = spanOf(match);
        return false;
    });
    return found;
}

std::vector<Regex::Replacement> Regex::replacements(const std::wstring& text,
                                                    const std::wstring& format) const {
    // Only a format that holds a conditional reads '(', ')', '?' and '\' as format syntax.
    const xp::regex_constants::match_flag_type syntax = format.find(L"(?") == std::wstring::npos
                                                            ? xp::regex_constants::format_default
                                                            : xp::regex_constants::format_all;
    std::vector<Replacement> result;
    compiled->eachMatch(text, [&](const xp::wsmatch& match) {
        result.push_back({spanOf(match), match.format(format.c_str(), syntax)});
        return true;
    });
    return result;
}

}  // namespace OMNA
