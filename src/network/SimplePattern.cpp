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

// Flat, or flat but for a last term that repeats a flat group without bound: the occurrences
// then follow the unique match of the terms before, and none is ever given back, because
// nothing follows them and the terms before give back nothing (their last one has a fixed
// count, or the group may occur no time at all).
bool isFlatWithTail(const Sequence& terms) {
    if (terms.empty() || terms.back().alternatives.empty()) return isFlat(terms);
    const Term& tail = terms.back();
    const Sequence prefix(terms.begin(), terms.end() - 1);
    const bool fixedBefore = prefix.empty() || prefix.back().min == prefix.back().max;
    return tail.flatGroup && tail.max == kUnbounded && tail.min <= 1 && isFlat(prefix) &&
           (fixedBefore || tail.min == 0);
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

using Stop = RepetitionStops::Stop;

// The text being matched: a suffix of the stops' text when there are stops.
struct Subject {
    Subject(std::wstring_view s, RepetitionStops* stops)
        : s(s), stops(stops), offset(stops != nullptr ? s.data() - stops->text().data() : 0) {}

    // The same text from pos.
    Subject from(size_t pos) const {
        Subject rest = *this;
        rest.s = s.substr(std::min(pos, s.size()));
        rest.offset = offset + std::min(pos, s.size());
        return rest;
    }

    std::wstring_view s;
    RepetitionStops* stops;
    // Where s begins in the stops' text.
    size_t offset;
};

Stop relativeTo(const Subject& subject, Stop stop) {
    return Stop{static_cast<uint32_t>(stop.end - subject.offset),
                static_cast<uint32_t>(stop.reach - subject.offset)};
}

// Where the class's run of characters from pos stops, and one past the character that ended
// it; positions relative to the subject. With stops, each run is found once and stands for
// all its positions.
Stop runStop(const Term& t, const Subject& subject, size_t pos) {
    if (subject.stops == nullptr) {
        size_t end = pos;
        while (end < subject.s.size() && t.chars.contains(subject.s[end]))
            ++end;
        return Stop{static_cast<uint32_t>(end), static_cast<uint32_t>(end + 1)};
    }
    std::vector<Stop>& stops = subject.stops->of(&t);
    const std::wstring_view text = subject.stops->text();
    const size_t start = subject.offset + pos;
    if (stops[start].end == RepetitionStops::kUnknown) {
        size_t end = start;
        while (end < text.size() && t.chars.contains(text[end]))
            ++end;
        for (size_t q = start; q <= end; ++q)
            stops[q] = Stop{static_cast<uint32_t>(end), static_cast<uint32_t>(end + 1)};
    }
    return relativeTo(subject, stops[start]);
}

int matchFlat(const Sequence& terms, size_t count, const Subject& subject, size_t& reach);

// The first match of a flat group at pos, its first alternative that matches, or -1; `read`
// grows to one past the last character read.
int flatGroupOnce(const Term& t, const Subject& subject, size_t pos, size_t& read) {
    const Subject rest = subject.from(pos);
    for (const Sequence& terms : t.alternatives) {
        size_t readHere = 0;
        const int length = matchFlat(terms, terms.size(), rest, readHere);
        read = std::max(read, pos + readHere);
        if (length >= 0) return length;
    }
    return -1;
}

// Where the occurrences of a flat group from pos stop, each the group's first match where the
// one before ended (none is empty: the group could not be repeated otherwise), with one past
// the last character read; positions relative to the subject. With stops, every position the
// occurrences pass takes the same stop, found once.
Stop chainStop(const Term& t, const Subject& subject, size_t pos) {
    if (subject.stops == nullptr) {
        size_t read = 0;
        for (int length; (length = flatGroupOnce(t, subject, pos, read)) >= 0;)
            pos += static_cast<size_t>(length);
        return Stop{static_cast<uint32_t>(pos), static_cast<uint32_t>(read)};
    }
    RepetitionStops& memo = *subject.stops;
    const size_t offset = subject.offset;
    std::vector<RepetitionStops::Passed>& chain = memo.chain;
    chain.clear();
    Stop stop{0, 0};
    for (size_t p = pos;;) {
        // Looked up afresh: an occurrence may add the table of a repetition inside it.
        stop = memo.of(&t)[offset + p];
        if (stop.end != RepetitionStops::kUnknown) break;
        size_t read = 0;
        const int length = flatGroupOnce(t, subject, p, read);
        chain.push_back({static_cast<uint32_t>(offset + p), static_cast<uint32_t>(offset + read)});
        if (length < 0) {
            stop = Stop{static_cast<uint32_t>(offset + p), 0};
            break;
        }
        p += static_cast<size_t>(length);
    }
    // Each place passed stops where the last one did, having read the most of those after it.
    std::vector<Stop>& stops = memo.of(&t);
    for (size_t k = chain.size(); k-- > 0;) {
        stop.reach = std::max(stop.reach, chain[k].read);
        stops[chain[k].pos] = stop;
    }
    return relativeTo(subject, stop);
}

// Whether a term repeated without bound is read by runStop or chainStop.
bool endsByStop(const Term& t) {
    return t.max == kUnbounded && (t.alternatives.empty() || t.flatGroup);
}

Stop repetitionStop(const Term& t, const Subject& subject, size_t pos) {
    return t.alternatives.empty() ? runStop(t, subject, pos) : chainStop(t, subject, pos);
}

// The end of the first match of the first `count` terms of a flat sequence at the start of
// the subject, or -1. `reach` grows to cover every character read, and one past the end when
// the end was met.
int matchFlat(const Sequence& terms, size_t count, const Subject& subject, size_t& reach) {
    const std::wstring_view s = subject.s;
    size_t i = 0;
    for (size_t k = 0; k < count; ++k) {
        const Term& t = terms[k];
        if (t.max == kUnbounded) {
            const Stop stop = runStop(t, subject, i);
            reach = std::max<size_t>(reach, stop.reach);
            if (stop.end - i < t.min) return -1;
            i = stop.end;
            continue;
        }
        unsigned n = 0;
        for (; n < t.max; ++n, ++i) {
            reach = std::max(reach, i + 1);
            if (i >= s.size() || !t.chars.contains(s[i])) break;
        }
        if (n < t.min) return -1;
    }
    return static_cast<int>(i);
}

// The same for a sequence whose last term may instead be a repeated flat group that ends it.
int matchFlatWithTail(const Sequence& terms, const Subject& subject, size_t& reach) {
    if (terms.empty() || terms.back().alternatives.empty())
        return matchFlat(terms, terms.size(), subject, reach);
    const int prefix = matchFlat(terms, terms.size() - 1, subject, reach);
    if (prefix < 0) return -1;
    const Term& tail = terms.back();
    const Stop stop = chainStop(tail, subject, static_cast<size_t>(prefix));
    reach = std::max<size_t>(reach, stop.reach);
    if (tail.min > 0 && stop.end == static_cast<size_t>(prefix)) return -1;
    return static_cast<int>(stop.end);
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
    explicit Backtracker(const Subject& subject) : subject(subject), s(subject.s) {}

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
        if (endsByStop(t)) {
            const Stop stop = repetitionStop(t, subject, pos);
            reach = std::max<size_t>(reach, stop.reach);
            // A group's occurrences are never empty.
            const size_t count = t.flatGroup ? (stop.end > pos ? 1 : 0) : stop.end - pos;
            if (count < t.min) return false;
            end = stop.end;
            return true;
        }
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
        size_t read = 0;
        const int length = flatGroupOnce(t, subject, pos, read);
        reach = std::max(reach, read);
        return length;
    }

    bool once(const Term& t, size_t pos, const Continuation& then) {
        if (!t.alternatives.empty()) return alternatives(t.alternatives, pos, then);
        reach = std::max(reach, pos + 1);
        return pos < s.size() && t.chars.contains(s[pos]) && then(pos + 1);
    }

    static constexpr unsigned kMaxDepth = 1000;

    Subject subject;
    std::wstring_view s;
    unsigned depth = 0;
};

// The pattern's match at the start of the subject, as SimplePattern::match gives it.
int matchAlternatives(const std::vector<Sequence>& alternatives, bool flat, const Subject& subject,
                      size_t& reach) {
    if (flat) {
        for (const Sequence& terms : alternatives) {
            const int length = matchFlatWithTail(terms, subject, reach);
            if (length >= 0) return length;
        }
        return -1;
    }
    Backtracker backtracker(subject);
    size_t end = 0;
    const bool matched = backtracker.pattern(alternatives, end);
    reach = backtracker.reach;
    if (backtracker.tooDeep) return SimplePattern::kUnknown;
    return matched ? static_cast<int>(end) : -1;
}

}  // namespace

SimplePattern::SimplePattern(const std::wstring& pattern) {
    Reader reader(pattern);
    alternatives = reader.readAll();
    isUnderstood = !reader.failed;
    if (!isUnderstood) alternatives.clear();
    markFlatGroups(alternatives);
    firstKnown = isUnderstood && !addFirst(alternatives, first);
    singleCharacter =
        firstKnown &&
        std::all_of(alternatives.begin(), alternatives.end(), [](const Sequence& terms) {
            return terms.size() == 1 && terms[0].alternatives.empty() && terms[0].min == 1 &&
                   terms[0].max == 1;
        });
    flat = isUnderstood && std::all_of(alternatives.begin(), alternatives.end(),
                                       [](const Sequence& terms) { return isFlatWithTail(terms); });
}

bool SimplePattern::firstCharacters(CharacterSet& out) const {
    if (!firstKnown) return false;
    out.add(first);
    return true;
}

int SimplePattern::match(std::wstring_view s) const {
    size_t reach = 0;
    return match(s, reach);
}

int SimplePattern::match(std::wstring_view s, size_t& reach) const {
    return matchWith(s, reach, nullptr);
}

int SimplePattern::match(std::wstring_view s, size_t& reach, RepetitionStops& stops) const {
    return matchWith(s, reach, &stops);
}

int SimplePattern::matchWith(std::wstring_view s, size_t& reach, RepetitionStops* stops) const {
    reach = 0;
    if (!isUnderstood) return kUnknown;
    // Every way to match reads the first character and no further when it cannot begin one.
    if (firstKnown && (s.empty() || !first.contains(s[0]))) {
        reach = 1;
        return -1;
    }
    if (singleCharacter) {
        reach = 1;
        return 1;
    }
    return matchAlternatives(alternatives, flat, Subject(s, stops), reach);
}

}  // namespace OMNA
