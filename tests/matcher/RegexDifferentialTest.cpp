// The adapter's searches against the engine's plain iterator, pattern by pattern: every
// expression and output pair of the three locale matchers over the sample pages' lines, a
// table of texts, and a few thousand random texts over the characters the patterns name.
// Matches, first matches and formatted replacements must be the same, whatever the adapter
// keeps between searches or skips before them.
#include <gtest/gtest.h>

#include <boost/xpressive/xpressive_dynamic.hpp>
#include <cstring>
#include <fstream>
#include <iterator>
#include <locale>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "TextRecoPostProcessing.h"
#include "matcher/PatternMatcherChina.h"
#include "matcher/PatternMatcherKorea.h"
#include "matcher/PatternMatcherUSA.h"
#include "matcher/PatternsChina.h"
#include "matcher/PatternsKorea.h"
#include "matcher/PatternsUSA.h"
#include "matcher/Regex.h"
#include "model/RecordConverters.h"
#include "model/WordBundle.h"
#include "model/WordLine.h"

namespace OMNA {
namespace {

namespace xp = boost::xpressive;

// A pattern with the format it is replaced by; a list's pattern gets a format that shows
// the whole match.
struct Pattern {
    std::wstring pattern;
    std::wstring format;
};

const wchar_t kListFormat[] = L"<$&>";

void addRows(std::vector<Pattern>& patterns, const std::vector<PatternRow>& rows) {
    for (const PatternRow& row : rows)
        patterns.push_back({row.pattern, row.pairs != nullptr ? row.replacement : kListFormat});
}

std::vector<Pattern> patternsUSA() {
    PatternMatcherUSA matcher;
    std::vector<Pattern> patterns;
    addRows(patterns, patternRowsUSA(matcher));
    return patterns;
}

std::vector<Pattern> patternsKorea() {
    PatternMatcherKorea matcher;
    std::vector<Pattern> patterns;
    addRows(patterns, patternRowsKorea(matcher));
    return patterns;
}

std::vector<Pattern> patternsChina() {
    PatternMatcherChina matcher;
    const PatternRowsChina rows = patternRowsChina(matcher);
    std::vector<Pattern> patterns;
    addRows(patterns, rows.leading);
    for (const PhonePatternRow& row : rows.phone)
        patterns.push_back({row.pattern, kListFormat});
    addRows(patterns, rows.trailing);
    return patterns;
}

// Patterns at the edges of what a reading of their first characters may skip: assertions
// and empty alternatives before the first character, empty matches, back-references,
// class escapes whose members above ASCII are the engine's to say, negated classes,
// escapes inside classes, lazy and counted repetitions, and anchors before line breaks.
std::vector<Pattern> edgePatterns() {
    const wchar_t* const patterns[] = {
        L"((?<=/)|^)w",
        L"((?<![0-9-])|^)[(]?[0-9]{3}",
        L"(?=[a-c])[b-d]",
        L"(?!a)[a-c]+",
        L"^$",
        L"a*",
        L"(a|)b",
        L"(a|b?)",
        L"x{0}y",
        L"x{0,2}y",
        L"(?:ab|cd){2}",
        L"(a)\\1",
        L"(a?)\\1b",
        L"\\d+",
        L"\\w+",
        L"\\s",
        L"\\D",
        L"[^a]",
        L"[\\d.]-",
        L"[\\]\\\\]x",
        L"[.-:]x",
        L"[a-c:]x",
        L"[-\u4E00]",
        L"\\bon\\b",
        L"\\Bn",
        L"a+?b",
        L"[\u3000 ]",
        L"\\.[c(][oO0]m$",
        L"\\(\\)",
        L"\\u0041",
        L"\\x41",
        L"^a|b",
        L"(^a|^b)c",
        L"(?:^a)?x",
        L"(?:^|-)x",
        L"\\n?^b",
        L"\\b^[hH]t",
    };
    std::vector<Pattern> out;
    for (const wchar_t* p : patterns)
        out.push_back({p, kListFormat});
    return out;
}

// Texts for the edge patterns, with the characters above ASCII that traits may read as
// digits, letters or blanks.
const wchar_t* const kEdgeTexts[] = {
    L"/w",
    L"w",
    L"x/w",
    L"123",
    L"(123",
    L"-123",
    L"b",
    L"d",
    L"a",
    L"aab",
    L"cdcd",
    L"aa",
    L"b",
    L"y",
    L"xxy",
    L"\u0663\u0664",
    L"\u00E9t\u00E9",
    L"\u3000",
    L"\u00A0",
    L"\u2003x",
    L"x\u4E00",
    L"-",
    L"3.-",
    L"]x",
    L"/x",
    L"5x",
    L":x",
    L"-x",
    L"\\x",
    L"/",
    L"on",
    L"don",
    L"abb",
    L".com",
    L".c0m/",
    L"()",
    L"A",
    L"\u0661",
    L"x\nb",
    L"\nb",
    L"ab",
    L"bc",
    L"x\rac",
    L"yx",
    L"ax",
    L"bax",
    L" ht\u2028ht",
    L"Ht",
    L"x\u0085Ht",
};

// The lines' texts of every sample page, and each word alone.
std::vector<std::wstring> sampleTexts() {
    std::vector<std::wstring> texts;
    for (const char* page : {"sample_en_1", "sample_en_2", "sample_ko_1", "sample_ko_2",
                             "sample_zh_1", "sample_zh_2"}) {
        std::ifstream in(std::string(OMNA_SAMPLES_DIR) + "/" + page + ".rec", std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        std::vector<_xetRecognizedText> records(bytes.size() / sizeof(_xetRecognizedText));
        std::memcpy(records.data(), bytes.data(), records.size() * sizeof(_xetRecognizedText));
        WordBundle bundle;
        convertRecognizedTextToBundle(bundle, records.data(),
                                      static_cast<unsigned short>(records.size()));
        for (const WordLine* line : bundle.getLines()) {
            const std::wstring text = line->getText();
            texts.push_back(text);
            for (size_t start = 0; start <= text.size();) {
                const size_t blank = std::min(text.find(L' ', start), text.size());
                texts.push_back(text.substr(start, blank - start));
                start = blank + 1;
            }
        }
    }
    return texts;
}

// Texts at the edges: empty, blanks only, matches that may be empty, look-behinds at the
// start, and entities of each kind with the recogniser's confusions.
const wchar_t* const kTableTexts[] = {
    L"",
    L" ",
    L"   ",
    L"a",
    L"0",
    L"++",
    L"--",
    L"..",
    L"vvvv",
    L"''",
    L"()",
    L"/]/",
    L"Tel: (415) 555-0199",
    L"Tel:+1 415 555 0199 ext. 12",
    L"1-800-FLOWERS",
    L"Fax 415.555.0100",
    L"phone:4l5-555-Ol99",
    L"john.doe@example.com",
    L"j0hn_d0e@examp1e.c0m",
    L"mail: info@foo.org.",
    L"http://www.example.org/rsvp?id=165",
    L"hTtP:ll vvvvw.example.c0m/",
    L"WWW.EXAMPLE.COM",
    L"00:1A:2B:3C:4D:5E",
    L"0a1b.2c3d.4e5f",
    L"0A1B-2c3d:4e5f",
    L"at 5arn or 6prn",
    L"7355 Elm Ave, Providence, RI 02903-0477",
    L"PO Box 12, New York, NY 10001",
    L"Dec 6, 2023 4:45pm",
    L"12/31/99 23:59",
    L"5'11\" 180lb 98.6F 12%",
    L"$20.00 o/o",
    L"+86-135-2551-4160",
    L"电话：021-86039254 传真：021-86039255",
    L"上海市浦东新区世纪大道198号",
    L"2025年9月13日 下午5:00",
    L"+82 10-3178-7561",
    L"02-771-6132 팩스 02-904-0517",
    L"서울시 중구 세종대로 306",
    L"2020년5월18일(월)13:30",
    L"우 56602",
    L"one two three",
};

// The characters the patterns name, with blanks, digits, letters and common punctuation.
std::wstring alphabetOf(const std::vector<Pattern>& patterns) {
    std::set<wchar_t> chars;
    for (const Pattern& p : patterns)
        chars.insert(p.pattern.begin(), p.pattern.end());
    for (const wchar_t* c = L" 0123456789aeilmnostwxAEILMNOSTWX@.-:/()+#,"; *c != 0; ++c)
        chars.insert(*c);
    return std::wstring(chars.begin(), chars.end());
}

// Random texts: half drawn from the alphabet, half pieces of the given texts with a few
// characters replaced, inserted or removed.
std::vector<std::wstring> randomTexts(const std::wstring& alphabet,
                                      const std::vector<std::wstring>& seeds, unsigned count) {
    std::mt19937 random(20260520);
    auto below = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    std::vector<std::wstring> texts;
    for (unsigned i = 0; i < count; ++i) {
        std::wstring text;
        if (i % 2 == 0) {
            const size_t length = below(25);
            for (size_t k = 0; k < length; ++k)
                text += alphabet[below(alphabet.size())];
        } else {
            const std::wstring& seed = seeds[below(seeds.size())];
            const size_t start = below(seed.size() + 1);
            text = seed.substr(start, below(seed.size() - start + 1));
            for (size_t edits = below(4); edits > 0; --edits) {
                const size_t at = below(text.size() + 1);
                const wchar_t c = alphabet[below(alphabet.size())];
                switch (below(3)) {
                    case 0:
                        text.insert(at, 1, c);
                        break;
                    case 1:
                        if (at < text.size()) text[at] = c;
                        break;
                    default:
                        if (at < text.size()) text.erase(at, 1);
                        break;
                }
            }
        }
        texts.push_back(text);
    }
    return texts;
}

// Texts a pattern is likely to match: a random walk over the pattern's syntax that takes one
// alternative of each group, a few repetitions of each quantified atom, one member of each
// class and nothing for assertions. Crude (it ignores what look-arounds and back-references
// demand) but enough to make most patterns match.
class TextGenerator {
  public:
    TextGenerator(const std::wstring& pattern, std::mt19937& random) : p(pattern), random(random) {}

    std::wstring generate() {
        at = 0;
        std::wstring out;
        alternatives(out, true);
        return out;
    }

  private:
    size_t below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); }
    bool more() const { return at < p.size(); }

    // Alternatives up to the group's ')' (or the end), one of them chosen to be emitted.
    void alternatives(std::wstring& out, bool emit) {
        std::vector<std::wstring> choices(1);
        while (more() && p[at] != L')') {
            if (p[at] == L'|') {
                ++at;
                choices.emplace_back();
                continue;
            }
            item(choices.back());
        }
        if (emit) out += choices[below(choices.size())];
    }

    void item(std::wstring& out) {
        std::wstring one;
        atom(one);
        unsigned min = 1, max = 1;
        if (more() && (p[at] == L'?' || p[at] == L'*' || p[at] == L'+')) {
            min = p[at] == L'+' ? 1 : 0;
            max = p[at] == L'?' ? 1 : 3;
            ++at;
        } else if (more() && p[at] == L'{') {
            const size_t close = p.find(L'}', at);
            const std::wstring range = p.substr(at + 1, close - at - 1);
            const size_t comma = range.find(L',');
            min = static_cast<unsigned>(std::stoul(range.substr(0, comma)));
            max = comma == std::wstring::npos ? min
                  : comma + 1 == range.size()
                      ? min + 3
                      : static_cast<unsigned>(std::stoul(range.substr(comma + 1)));
            at = close + 1;
        }
        if (more() && (p[at] == L'?' || p[at] == L'+')) ++at;
        const size_t count = min + below(std::min(max, min + 3) - min + 1);
        // Each repetition draws anew where the atom is a class or a group.
        const size_t restart = atomStart;
        for (size_t k = 0; k < count; ++k) {
            if (k == 0) {
                out += one;
                continue;
            }
            const size_t resume = at;
            at = restart;
            std::wstring again;
            atom(again);
            at = resume;
            out += again;
        }
    }

    void atom(std::wstring& out) {
        atomStart = at;
        const wchar_t c = p[at++];
        switch (c) {
            case L'^':
            case L'$':
                return;
            case L'.':
                out += L"a.1 -"[below(5)];
                return;
            case L'[':
                out += member();
                return;
            case L'\\':
                escape(out);
                return;
            case L'(':
                group(out);
                return;
            default:
                out += c;
                return;
        }
    }

    void group(std::wstring& out) {
        bool emit = true;
        if (p.compare(at, 2, L"?:") == 0) {
            at += 2;
        } else if (p.compare(at, 2, L"?=") == 0 || p.compare(at, 2, L"?!") == 0) {
            at += 2;
            emit = false;
        } else if (p.compare(at, 3, L"?<=") == 0 || p.compare(at, 3, L"?<!") == 0) {
            at += 3;
            emit = false;
        }
        const size_t start = atomStart;
        alternatives(out, emit);
        if (more()) ++at;  // ')'
        atomStart = start;
    }

    void escape(std::wstring& out) {
        const wchar_t c = p[at++];
        switch (c) {
            case L'd':
                out += static_cast<wchar_t>(L'0' + below(10));
                return;
            case L'w':
                out += L"aZ5_"[below(4)];
                return;
            case L's':
                out += L' ';
                return;
            case L'D':
                out += L'x';
                return;
            case L'W':
                out += L'#';
                return;
            case L'S':
                out += L'q';
                return;
            case L'b':
            case L'B':
                return;
            case L'n':
                out += L'\n';
                return;
            case L't':
                out += L'\t';
                return;
            case L'v':
                out += L'\v';
                return;
            default:
                if (c >= L'1' && c <= L'9') return;  // back-reference
                out += c;
        }
    }

    // One member of the class that starts at `at` (after its '['); for a negated class, a
    // character it is likely not to hold.
    wchar_t member() {
        const bool negated = more() && p[at] == L'^';
        if (negated) ++at;
        std::vector<std::pair<wchar_t, wchar_t>> ranges;
        bool firstChar = true;
        while (more() && (p[at] != L']' || firstChar)) {
            firstChar = false;
            wchar_t lo = p[at++];
            if (lo == L'\\') {
                const wchar_t e = p[at++];
                lo = e == L'd' ? L'7' : e == L'w' ? L'k' : e == L's' ? L' ' : e == L'n' ? L'\n' : e;
            }
            wchar_t hi = lo;
            if (at + 1 < p.size() && p[at] == L'-' && p[at + 1] != L']') {
                hi = p[at + 1];
                at += 2;
                if (hi == L'\\') hi = p[at++];
            }
            ranges.emplace_back(lo, hi);
        }
        ++at;  // ']'
        if (negated || ranges.empty()) return L"#~a5 "[below(5)];
        const auto [lo, hi] = ranges[below(ranges.size())];
        return hi < lo ? lo : static_cast<wchar_t>(lo + below(static_cast<size_t>(hi - lo) + 1));
    }

    const std::wstring& p;
    std::mt19937& random;
    size_t at = 0;
    size_t atomStart = 0;
};

// A few generated texts per pattern, alone or between a few characters of the alphabet.
std::vector<std::wstring> generatedTexts(const std::vector<Pattern>& patterns,
                                         const std::wstring& alphabet) {
    std::mt19937 random(17);
    auto below = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    auto context = [&]() {
        std::wstring text;
        for (size_t length = below(4); length > 0; --length)
            text += alphabet[below(alphabet.size())];
        return text;
    };
    std::vector<std::wstring> texts;
    for (const Pattern& p : patterns) {
        TextGenerator generator(p.pattern, random);
        for (int k = 0; k < 6; ++k) {
            const std::wstring core = generator.generate();
            texts.push_back(k % 2 == 0 ? core : context() + core + context());
        }
    }
    return texts;
}

// The engine's own reading: a fresh iterator over the text.
struct Plain {
    explicit Plain(const std::wstring& pattern) {
        xp::wsregex_compiler compiler;
        compiler.imbue(std::locale::classic());
        regex = compiler.compile(pattern);
    }

    Spans findAll(const std::wstring& text) const {
        Spans spans;
        for (xp::wsregex_iterator it(text.begin(), text.end(), regex), end; it != end; ++it)
            spans.emplace_back(it->position(0), it->length(0));
        return spans;
    }
    std::vector<Regex::Replacement> replacements(const std::wstring& text,
                                                 const std::wstring& format) const {
        const auto syntax = format.find(L"(?") == std::wstring::npos
                                ? xp::regex_constants::format_default
                                : xp::regex_constants::format_all;
        std::vector<Regex::Replacement> result;
        for (xp::wsregex_iterator it(text.begin(), text.end(), regex), end; it != end; ++it)
            result.push_back(
                {{static_cast<unsigned>(it->position(0)), static_cast<unsigned>(it->length(0))},
                 it->format(format.c_str(), syntax)});
        return result;
    }

    xp::wsregex regex;
};

std::string narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            out += "\\u{" + std::to_string(static_cast<unsigned>(c)) + "}";
        }
    }
    return out;
}

// Every search of every pattern over every text agrees with the plain iterator; the patterns
// that matched none of the texts go into unmatched, to show the texts reach the patterns.
void expectSameAsPlain(const std::vector<Pattern>& patterns, const std::vector<std::wstring>& texts,
                       std::string& unmatched) {
    for (const Pattern& p : patterns) {
        const Regex regex(p.pattern);
        const Plain plain(p.pattern);
        bool matched = false;
        for (const std::wstring& text : texts) {
            const Spans expected = plain.findAll(text);
            matched = matched || !expected.empty();
            const Spans spans = regex.findAll(text);
            ASSERT_EQ(spans, expected) << narrow(p.pattern) << " on " << narrow(text);
            Span first{~0u, ~0u};
            ASSERT_EQ(regex.search(text, &first), !expected.empty()) << narrow(p.pattern);
            if (expected.empty()) continue;
            ASSERT_EQ(first, expected[0]) << narrow(p.pattern);
            const auto replaced = regex.replacements(text, p.format);
            const auto plainReplaced = plain.replacements(text, p.format);
            ASSERT_EQ(replaced.size(), plainReplaced.size()) << narrow(p.pattern);
            for (size_t i = 0; i < replaced.size(); ++i) {
                ASSERT_EQ(replaced[i].span, plainReplaced[i].span) << narrow(p.pattern);
                ASSERT_EQ(replaced[i].text, plainReplaced[i].text) << narrow(p.pattern);
            }
            Spans visited;
            std::wstring copy = text;
            regex.forEach(copy, [&](const Span& s) { visited.push_back(s); });
            ASSERT_EQ(visited, expected) << narrow(p.pattern);
        }
        if (!matched) unmatched += narrow(p.pattern) + "\n";
    }
}

class RegexDifferential : public ::testing::TestWithParam<int> {};

TEST_P(RegexDifferential, EveryPatternOfTheLocaleSearchesAsThePlainIterator) {
    const std::vector<Pattern> patterns = GetParam() == 0   ? patternsUSA()
                                          : GetParam() == 1 ? patternsKorea()
                                          : GetParam() == 2 ? patternsChina()
                                                            : edgePatterns();
    ASSERT_FALSE(patterns.empty());
    std::vector<std::wstring> texts = sampleTexts();
    texts.insert(texts.end(), std::begin(kTableTexts), std::end(kTableTexts));
    texts.insert(texts.end(), std::begin(kEdgeTexts), std::end(kEdgeTexts));
    const std::wstring alphabet = alphabetOf(patterns);
    const std::vector<std::wstring> random = randomTexts(alphabet, texts, 1000);
    texts.insert(texts.end(), random.begin(), random.end());
    const std::vector<std::wstring> generated = generatedTexts(patterns, alphabet);
    texts.insert(texts.end(), generated.begin(), generated.end());
    std::string unmatched;
    expectSameAsPlain(patterns, texts, unmatched);
    EXPECT_EQ(unmatched, "");
}

std::string localeName(const ::testing::TestParamInfo<int>& info) {
    const char* const names[] = {"USA", "Korea", "China", "Edges"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Locales, RegexDifferential, ::testing::Values(0, 1, 2, 3), localeName);

}  // namespace
}  // namespace OMNA
