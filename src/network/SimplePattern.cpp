// A reader of plain regular expressions (ECMAScript syntax) that yields the characters a
// match can start with and matches the simplest patterns without the engine.
#include "network/SimplePattern.h"

#include <climits>

namespace OMNA {

namespace {

using Term = SimplePattern::Term;
using Sequence = SimplePattern::Sequence;
using CharClass = SimplePattern::CharClass;

const unsigned kUnbounded = UINT_MAX;

bool isDecimal(wchar_t c) {
    return c >= L'0' && c <= L'9';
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
            if (escaped == L'\0' || escaped > 0x7E || iswalnumAscii(escaped)) return fail();
            t.chars.ranges.push_back({escaped, escaped});
            i += 2;
        } else if (isSpecial(c)) {
            return fail();
        } else {
            t.chars.ranges.push_back({c, c});
            ++i;
        }
        readQuantifier(t);
        return t;
    }

    static bool iswalnumAscii(wchar_t c) {
        return isDecimal(c) || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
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
                chars.ranges.push_back({lo, lo});
                ++i;
                afterRange = false;
                continue;
            }
            if (peek(1) == L'-' && peek(2) != L']' && i + 2 < s.size()) {
                const wchar_t hi = peek(2);
                if (hi == L'\\' || hi == L'[' || hi < lo) return failClass();
                chars.ranges.push_back({lo, hi});
                i += 3;
                afterRange = true;
                continue;
            }
            chars.ranges.push_back({lo, lo});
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
        if (!isDecimal(peek()) || atEnd()) {
            fail();
            return false;
        }
        n = 0;
        for (; !atEnd() && isDecimal(peek()) && n < 100000; ++i)
            n = n * 10 + static_cast<unsigned>(peek() - L'0');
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

void addAll(CharClass& into, const CharClass& from) {
    into.ranges.insert(into.ranges.end(), from.ranges.begin(), from.ranges.end());
}

CharClass firstOf(const std::vector<Sequence>& alternatives, bool& nullable);

// The characters a match of the sequence can begin with; nullable when it can match empty.
CharClass firstOf(const Sequence& terms, bool& nullable) {
    CharClass first;
    for (const Term& t : terms) {
        bool termNullable = t.min == 0;
        if (t.alternatives.empty()) {
            addAll(first, t.chars);
        } else {
            bool groupNullable = false;
            addAll(first, firstOf(t.alternatives, groupNullable));
            termNullable = termNullable || groupNullable;
        }
        if (!termNullable) {
            nullable = false;
            return first;
        }
    }
    nullable = true;
    return first;
}

CharClass firstOf(const std::vector<Sequence>& alternatives, bool& nullable) {
    CharClass first;
    nullable = false;
    for (const Sequence& terms : alternatives) {
        bool alternativeNullable = false;
        addAll(first, firstOf(terms, alternativeNullable));
        nullable = nullable || alternativeNullable;
    }
    return first;
}

// Single characters or classes only, each with a fixed count but the last.
bool matchableByHand(const std::vector<Sequence>& alternatives) {
    for (const Sequence& terms : alternatives) {
        for (size_t k = 0; k < terms.size(); ++k) {
            if (!terms[k].alternatives.empty()) return false;
            if (k + 1 < terms.size() && terms[k].min != terms[k].max) return false;
        }
    }
    return true;
}

// The length of the sequence's match at the start of s, or -1.
int matchSequence(const Sequence& terms, std::wstring_view s) {
    size_t i = 0;
    for (const Term& t : terms) {
        unsigned count = 0;
        while (count < t.max && i < s.size() && t.chars.contains(s[i])) {
            ++count;
            ++i;
        }
        if (count < t.min) return -1;
    }
    return static_cast<int>(i);
}

}  // namespace

bool SimplePattern::CharClass::contains(wchar_t c) const {
    for (const auto& [lo, hi] : ranges) {
        if (c >= lo && c <= hi) return true;
    }
    return false;
}

SimplePattern::SimplePattern(const std::wstring& pattern) {
    Reader reader(pattern);
    alternatives = reader.readAll();
    isUnderstood = !reader.failed;
    if (!isUnderstood) {
        alternatives.clear();
        return;
    }
    first = firstOf(alternatives, nullable);
    byHand = matchableByHand(alternatives);
}

bool SimplePattern::mayMatch(std::wstring_view s) const {
    if (!isUnderstood || nullable) return true;
    return !s.empty() && first.contains(s[0]);
}

int SimplePattern::match(std::wstring_view s) const {
    for (const Sequence& terms : alternatives) {
        const int length = matchSequence(terms, s);
        if (length >= 0) return length;
    }
    return -1;
}

}  // namespace OMNA
