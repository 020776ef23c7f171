// A reader and matcher of plain regular expressions (ECMAScript syntax).
#include "network/SimplePattern.h"

#include <algorithm>
#include <climits>

#include "model/Characters.h"

namespace OMNA {

namespace {

using Term = SimplePattern::Term;
using Sequence = SimplePattern::Sequence;
using CharClass = SimplePattern::CharClass;

const unsigned kUnbounded = UINT_MAX;
const unsigned kMaxCount = 100;

bool canBeEmpty(const std::vector<Sequence>& alternatives);

bool canBeEmpty(const Term& t) {
    return t.min == 0 || (!t.alternatives.empty() && canBeEmpty(t.alternatives));
}

// Whether one of the alternatives can match no character.
bool canBeEmpty(const std::vector<Sequence>& alternatives) {
    return std::any_of(alternatives.begin(), alternatives.end(), [](const Sequence& terms) {
        return std::all_of(terms.begin(), terms.end(), [](const Term& t) { return canBeEmpty(t); });
    });
}

bool addFirst(const std::vector<Sequence>& alternatives, CharClass& out);

// Adds the characters the terms can begin with; whether they may match nothing.
bool addFirst(const Sequence& terms, CharClass& out) {
    for (const Term& t : terms) {
        bool empty = t.min == 0;
        if (t.alternatives.empty()) {
            out.add(t.chars);
        } else {
            empty = addFirst(t.alternatives, out) || empty;
        }
        if (!empty) return false;
    }
    return true;
}

bool addFirst(const std::vector<Sequence>& alternatives, CharClass& out) {
    bool empty = false;
    for (const Sequence& terms : alternatives)
        empty = addFirst(terms, out) || empty;
    return empty;
}

// Reads a pattern by recursive descent; `failed` is set at the first construct it does not
// know, and the result is then not used.
class Reader {
  public:
    explicit Reader(const std::wstring& pattern) : s(pattern) {}

    std::vector<Sequence> readAll() {
        std::vector<Sequence> alternatives = readAlternatives();
        if (i != s.size()) failed = true;
        return alternatives;
    }

    bool failed = false;

  private:
    bool atEnd() const { return i >= s.size(); }
    wchar_t peek(size_t ahead = 0) const { return i + ahead < s.size() ? s[i + ahead] : L'\0'; }

    std::vector<Sequence> readAlternatives() {
        std::vector<Sequence> alternatives{readSequence()};
        while (!failed && peek() == L'|' && !atEnd()) {
            ++i;
            alternatives.push_back(readSequence());
        }
        return alternatives;
    }

    Sequence readSequence() {
        Sequence terms;
        while (!failed && !atEnd() && peek() != L'|' && peek() != L')') {
            terms.push_back(readTerm());
        }
        return terms;
    }

    Term readTerm() {
        Term t;
        const wchar_t c = peek();
        if (c == L'(') {
            ++i;
            if (peek() == L'?') {
                if (peek(1) != L':') return fail();
                i += 2;
            }
            t.alternatives = readAlternatives();
            if (peek() != L')' || atEnd()) return fail();
            ++i;
        } else if (c == L'[') {
            t.chars = readClass();
        } else if (c == L'\\') {
            const wchar_t escaped = peek(1);
            // Only an escaped punctuation character stands for itself.
            if (escaped == L'\0' || escaped > 0x7E || isAsciiLetterOrDigit(escaped)) return fail();
            t.chars.add(escaped, escaped);
            i += 2;
        } else if (isSpecial(c)) {
            return fail();
        } else {
            t.chars.add(c, c);
            ++i;
        }
        readQuantifier(t);
        // The engine ends a repetition on an empty occurrence in its own way.
        if (!t.alternatives.empty() && (t.min != 1 || t.max != 1) && canBeEmpty(t.alternatives))
            return fail();
        return t;
    }

    static bool isSpecial(wchar_t c) {
        return std::wstring_view(L"^$.*+?(){}[]|\\").find(c) != std::wstring_view::npos;
    }

    // [items]: single characters and ranges a-b; a '-' first, last or right after a range
    // stands for itself.
    CharClass readClass() {
        CharClass chars;
        ++i;
        if (peek() == L'^' || peek() == L']') return failClass();
        bool afterRange = false;
        while (!atEnd() && peek() != L']') {
            const wchar_t lo = peek();
            if (lo == L'\\' || lo == L'[') return failClass();
            if (afterRange && lo == L'-') {
                // A range may not start right after a literal dash that follows a range.
                if (peek(2) == L'-') return failClass();
                chars.add(lo, lo);
                ++i;
                afterRange = false;
                continue;
            }
            if (peek(1) == L'-' && peek(2) != L']' && i + 2 < s.size()) {
                const wchar_t hi = peek(2);
                if (hi == L'\\' || hi == L'[' || hi < lo) return failClass();
                chars.add(lo, hi);
                i += 3;
                afterRange = true;
                continue;
            }
            chars.add(lo, lo);
            ++i;
            afterRange = false;
        }
        if (atEnd()) return failClass();
        ++i;
        return chars;
    }

    void readQuantifier(Term& t) {
        const wchar_t c = peek();
        if (atEnd()) return;
        if (c == L'?') {
            t.min = 0;
            t.max = 1;
        } else if (c == L'*') {
            t.min = 0;
            t.max = kUnbounded;
        } else if (c == L'+') {
            t.min = 1;
            t.max = kUnbounded;
        } else if (c == L'{') {
            if (!readCounts(t)) return;
        } else {
            return;
        }
        ++i;
        // Lazy and doubled quantifiers are not read here.
        const wchar_t next = peek();
        if (!atEnd() && (next == L'?' || next == L'*' || next == L'+' || next == L'{')) fail();
    }

    // {n}, {n,} or {n,m}; leaves i on the closing brace.
    bool readCounts(Term& t) {
        ++i;
        unsigned n = 0;
        if (!readNumber(n)) return false;
        t.min = n;
        t.max = n;
        if (peek() == L',') {
            ++i;
            t.max = kUnbounded;
            if (peek() != L'}' && !readNumber(t.max)) return false;
        }
        if (peek() != L'}' || atEnd() || t.max < t.min) {
            fail();
            return false;
        }
        return true;
    }

    bool readNumber(unsigned& n) {
        if (!isAsciiDigit(peek()) || atEnd()) {
            fail();
            return false;
        }
        n = 0;
        for (; !atEnd() && isAsciiDigit(peek()); ++i) {
            n = n * 10 + static_cast<unsigned>(peek() - L'0');
            // Larger counts would nest the backtracking too deep.
            if (n > kMaxCount) {
                fail();
                return false;
            }
        }
        return true;
    }

    Term fail() {
        failed = true;
        return Term();
    }
    CharClass failClass() {
        failed = true;
        return CharClass();
    }

    const std::wstring& s;
    size_t i = 0;
};

bool disjoint(const CharClass& a, const CharClass& b) {
    for (const auto& [alo, ahi] : a.rangeList()) {
        for (const auto& [blo, bhi] : b.rangeList()) {
            if (alo <= bhi && blo <= ahi) return false;
        }
    }
    return true;
}

// Classes only, where a term of free count but the last is followed by a needed term of
// other characters: giving back a character could never let the next term match, so the
// first match takes every term as far as it goes.
bool isFlat(const Sequence& terms) {
    for (size_t k = 0; k < terms.size(); ++k) {
        if (!terms[k].alternatives.empty()) return false;
        if (k + 1 == terms.size() || terms[k].min == terms[k].max) continue;
        const Term& next = terms[k + 1];
        if (next.min == 0 || !next.alternatives.empty() || !disjoint(terms[k].chars, next.chars))
            return false;
    }
    return true;
}

bool isFlat(const std::vector<Sequence>& alternatives) {
    return std::all_of(alternatives.begin(), alternatives.end(),
                       [](const Sequence& terms) { return isFlat(terms); });
}

// Marks the groups whose every alternative is flat.
void markFlatGroups(std::vector<Sequence>& alternatives) {
    for (Sequence& terms : alternatives) {
        for (Term& t : terms) {
            if (t.alternatives.empty()) continue;
            markFlatGroups(t.alternatives);
            t.flatGroup = isFlat(t.alternatives);
        }
    }
}

// The length of a flat sequence's first match at the start of s, or -1. `reach` grows to cover
// every character read, and one past the end when the end was met.
int matchFlat(const Sequence& terms, std::wstring_view s, size_t& reach) {
    size_t i = 0;
    for (const Term& t : terms) {
        unsigned count = 0;
        for (; count < t.max; ++count, ++i) {
            reach = std::max(reach, i + 1);
            if (i >= s.size() || !t.chars.contains(s[i])) break;
        }
        if (count < t.min) return -1;
    }
    return static_cast<int>(i);
}

// What is left to match after a piece: called with the position the piece ended at.
struct Continuation {
    virtual bool operator()(size_t pos) const = 0;

  protected:
    ~Continuation() = default;
};

// Backtracking in the order the ECMAScript matcher tries things: alternatives in order,
// repetitions greedy, and a repetition beyond its minimum that matched nothing fails. The
// first way to reach the end of the pattern is the match.
class Backtracker {
  public:
    explicit Backtracker(std::wstring_view text) : s(text) {}

    bool alternatives(const std::vector<Sequence>& list, size_t pos, const Continuation& then) {
        for (const Sequence& terms : list) {
            if (sequence(terms, 0, terms.size(), pos, then)) return true;
            if (tooDeep) return false;
        }
        return false;
    }

    // The whole pattern at the start of the text; `end` receives where the match ends.
    bool pattern(const std::vector<Sequence>& list, size_t& end) {
        for (const Sequence& terms : list) {
            if (endsFreely(terms)
                    ? sequence(terms, 0, terms.size() - 1, 0, Tail(*this, terms.back(), end))
                    : sequence(terms, 0, terms.size(), 0, End(end)))
                return true;
            if (tooDeep) return false;
        }
        return false;
    }

    // Set when the match nested deeper than the stack should go; the result is then void.
    bool tooDeep = false;
    // As for matchFlat.
    size_t reach = 0;

  private:
    struct Nesting {
        explicit Nesting(unsigned& depth) : depth(++depth) {}
        ~Nesting() { --depth; }
        unsigned& depth;
    };

    struct End final : Continuation {
        explicit End(size_t& end) : end(end) {}
        bool operator()(size_t p) const override {
            end = p;
            return true;
        }
        size_t& end;
    };

    // The last term of the pattern, repeated as often as it goes.
    struct Tail final : Continuation {
        Tail(Backtracker& b, const Term& t, size_t& end) : b(b), t(t), end(end) {}
        bool operator()(size_t p) const override { return b.greedyTail(t, p, end); }
        Backtracker& b;
        const Term& t;
        size_t& end;
    };

    // A last term needed at most once: whatever follows one of its occurrences, at least the
    // end of the pattern, always matches, so no occurrence is ever taken back.
    static bool endsFreely(const Sequence& terms) {
        return !terms.empty() && terms.back().min <= 1;
    }

    // Each occurrence of the last term is its first way to match at the place (after the
    // first, a way that takes at least one character); the end of the pattern follows.
    bool greedyTail(const Term& t, size_t pos, size_t& end) {
        unsigned count = 0;
        for (; count < t.max; ++count) {
            if (t.flatGroup) {
                // No occurrence is empty: the group could not be repeated otherwise.
                const int length = flatOnce(t, pos);
                if (length < 0) break;
                pos += static_cast<size_t>(length);
                continue;
            }
            struct Accept final : Continuation {
                Accept(bool nonEmpty, size_t start) : nonEmpty(nonEmpty), start(start) {}
                bool operator()(size_t p) const override {
                    if (nonEmpty && p == start) return false;
                    at = p;
                    return true;
                }
                bool nonEmpty;
                size_t start;
                mutable size_t at = 0;
            } accept(count >= t.min, pos);
            if (!once(t, pos, accept)) break;
            pos = accept.at;
        }
        if (tooDeep || count < t.min) return false;
        end = pos;
        return true;
    }

    // Terms k to stop of the sequence at pos, then `then`.
    bool sequence(const Sequence& terms, size_t k, size_t stop, size_t pos,
                  const Continuation& then) {
        if (k == stop) return then(pos);
        struct Rest final : Continuation {
            Rest(Backtracker& b, const Sequence& terms, size_t k, size_t stop,
                 const Continuation& then)
                : b(b), terms(terms), k(k), stop(stop), then(then) {}
            bool operator()(size_t p) const override {
                return b.sequence(terms, k + 1, stop, p, then);
            }
            Backtracker& b;
            const Sequence& terms;
            size_t k;
            size_t stop;
            const Continuation& then;
        } rest(*this, terms, k, stop, then);
        return repeat(terms[k], 0, pos, rest);
    }

    // The term's occurrences from the count-th on, at pos.
    bool repeat(const Term& t, unsigned count, size_t pos, const Continuation& then) {
        Nesting nesting(depth);
        if (depth > kMaxDepth) {
            tooDeep = true;
            return false;
        }
        if (count < t.max) {
            struct Again final : Continuation {
                Again(Backtracker& b, const Term& t, unsigned count, size_t start,
                      const Continuation& then)
                    : b(b), t(t), count(count), start(start), then(then) {}
                bool operator()(size_t p) const override {
                    if (count >= t.min && p == start) return false;
                    return b.repeat(t, count + 1, p, then);
                }
                Backtracker& b;
                const Term& t;
                unsigned count;
                size_t start;
                const Continuation& then;
            } again(*this, t, count, pos, then);
            if (once(t, pos, again)) return true;
            if (tooDeep) return false;
        }
        return count >= t.min && then(pos);
    }

    // The first match of a flat group at pos: its first alternative that matches.
    int flatOnce(const Term& t, size_t pos) {
        for (const Sequence& terms : t.alternatives) {
            size_t read = 0;
            const int length = matchFlat(terms, s.substr(std::min(pos, s.size())), read);
            reach = std::max(reach, pos + read);
            if (length >= 0) return length;
        }
        return -1;
    }

    bool once(const Term& t, size_t pos, const Continuation& then) {
        if (!t.alternatives.empty()) return alternatives(t.alternatives, pos, then);
        reach = std::max(reach, pos + 1);
        return pos < s.size() && t.chars.contains(s[pos]) && then(pos + 1);
    }

    static constexpr unsigned kMaxDepth = 1000;

    std::wstring_view s;
    unsigned depth = 0;
};

}  // namespace

SimplePattern::SimplePattern(const std::wstring& pattern) {
    Reader reader(pattern);
    alternatives = reader.readAll();
    isUnderstood = !reader.failed;
    if (!isUnderstood) alternatives.clear();
    markFlatGroups(alternatives);
    flat = isUnderstood && isFlat(alternatives);
}

bool SimplePattern::firstCharacters(CharacterSet& out) const {
    CharacterSet first;
    if (!isUnderstood || addFirst(alternatives, first)) return false;
    out.add(first);
    return true;
}

int SimplePattern::match(std::wstring_view s) const {
    size_t reach = 0;
    return match(s, reach);
}

int SimplePattern::match(std::wstring_view s, size_t& reach) const {
    reach = 0;
    if (!isUnderstood) return kUnknown;
    if (flat) {
        for (const Sequence& terms : alternatives) {
            const int length = matchFlat(terms, s, reach);
            if (length >= 0) return length;
        }
        return -1;
    }
    Backtracker backtracker(s);
    size_t end = 0;
    const bool matched = backtracker.pattern(alternatives, end);
    reach = backtracker.reach;
    if (backtracker.tooDeep) return kUnknown;
    return matched ? static_cast<int>(end) : -1;
}

}  // namespace OMNA
