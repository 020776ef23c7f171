// Helpers of the pattern-matcher tests: a matcher whose lists hold a few patterns of the
// kinds the locales use, runs of words, 16-bit texts, compact renderings of spans, the
// numbers of entries of the lists, and random texts on which a list's form of a pattern is
// compared with the form as written.
#ifndef OMNA_TESTS_MATCHER_MATCHER_FIXTURE_H
#define OMNA_TESTS_MATCHER_MATCHER_FIXTURE_H

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "builders/BuilderTestFixture.h"
#include "matcher/PatternMatcher.h"
#include "model/Characters.h"
#include "model/ModelFixture.h"
#include "model/WString.h"
#include "model/Word.h"

namespace OMNA::testing {

// The digit look-alikes and the phone keywords of the USA lists.
inline const std::wstring OCR_DIGIT = LR"(([0-9oO@sSzZ<[lIi\]\\]))";
inline const std::wstring OCR_DIGIT_2_9 = L"([2-9sSzZ<])";
inline const std::wstring OCR_NUMBER_DIGIT = LR"(([0-9oO@sS<[!lIi\]\\]))";
inline const std::wstring OCR_PHONE_CHAR = LR"(([0-9oO@sSzZ<[!lIi\]\\&%+.一-]))";
inline const std::wstring PHONE_KEYWORDS = L"Fax|Tel|Phone";
inline const std::wstring TLD_LIST = L"COM|JP|NET|ORG";
inline const std::wstring tlds = TLD_LIST + L"|" + asciiLower(TLD_LIST);

// Every list of the base filled with a few patterns; the date, time and phone-veto lists,
// which no locale fills, hold one simple pattern each so that their vetoes can be seen.
class TestMatcher : public PatternMatcher {
  public:
    TestMatcher() { loadPatterns(rows()); }

    using PatternMatcher::loadPatterns;
    using PatternMatcher::matchingByNetwork;

  private:
    std::vector<PatternRow> rows() {
        const std::wstring notAfterDigit = L"((?<![0-9一-])|^)";
        const std::wstring notBeforeDigit = L"((?=[^0-9一-])|$)";
        return {
            {&otherOutputPairs, L"/]/", L"/1/"},
            {&otherOutputPairs, L"''", L"\""},
            {&otherOutputPairs, L"'J", L"j"},
            {&otherOutputPairs, LR"(\(\))", L"0"},
            {&otherOutputPairs, L"--", L"-"},
            {&otherOutputPairs, L"vv", L"w"},
            {&otherOutputPairs, L"VV", L"W"},
            {&urlOutputPairs, L"^([hH][tT]{2}[pP][sS]?):([lI1i/vV]{2}|[HU])", L"$1://"},
            {&urlOutputPairs, LR"(((?<=/)|^)([wW])([wW][tI1l/]?){2}\.)", L"$2$2$2."},
            {&urlOutputPairs, LR"(\.[c(][oO0]m((?=/)|$))", L".com"},
            {&measureOutputPairs, L"[o0O]/[o0O]$", L"%"},
            {&measureOutputPairs, LR"((^\$[0-9oOlIi/!zZsSBg]+))", L"$1"},
            {&urlRegexes, LR"((([Hh]ttp[sS]?|HTTP[sS]?)://|(www|WWW)\.)[a-zA-Z0-9/.()\-]+)"},
            {&urlRegexes, LR"(^[a-zA-Z0-9\-]+\.()" + tlds + L")$"},
            {&httpRegexes, L"^([Hh]ttp[sS]?|HTTP[sS]?)://"},
            {&topLevelDomainRegexes, L"[\\.、。](" + tlds + L")(?=(:\\d+)?(/[a-zA-Z0-9/.]*)?$)"},
            {&emailRegexes,
             LR"((([\[\](]|[a-zA-Z0-9/_!)&=$?#-])+[\.、。一-])*([\[\](]|[a-zA-Z0-9/_!)&=$?#-])+@(([\[\](]|[a-zA-Z0-9/_!)&=$?#-])+[\.、。一-])+[A-Za-z\[\](]+)"},
            {&phoneRegexes, notAfterDigit + L"[(]?" + OCR_DIGIT_2_9 + OCR_DIGIT +
                                L"{2}[)]?[-一.·]?" + OCR_DIGIT + L"{3}[-一.·]" + OCR_DIGIT +
                                L"{4}" + notBeforeDigit},
            {&phoneRegexes, notAfterDigit + LR"(\(?)" + OCR_DIGIT + L"{3}[-一.·]" + OCR_DIGIT +
                                L"{4}" + notBeforeDigit},
            {&phoneRegexes, notAfterDigit + OCR_DIGIT + L"{9,16}" + notBeforeDigit},
            {&macRegexes,
             LR"(((([0-9a-fA-F]|([lI/i\[\]\\])){2})[.-:]){5}(([0-9a-fA-F]|([lI/i\[\]\\])){2}))"},
            {&macRegexes,
             LR"(((([0-9a-fA-F]|([lI/i\[\]\\])){4})[.-:]){2}(([0-9a-fA-F]|([lI/i\[\]\\])){4}))"},
            {&dateRegexes1, L"[0-9]{1,2}/[0-9]{1,2}/[0-9]{4}"},
            {&timeRegexes1, L"[0-9]{1,2}:[0-9]{2}"},
            {&dateRegexes2, L"[0-9]{4}-[0-9]{2}"},
            {&timeRegexes2, L"[0-9]{1,2}:[0-9]{2}:[0-9]{2}"},
            {&zipPlusFourRegexes, OCR_DIGIT + L"{5}-" + OCR_DIGIT + L"{4}"},
            {&numberWordRegexes, L"((?<![-一.])|^)(\\+?" + OCR_NUMBER_DIGIT + L"[-一.,/]?){2,}" +
                                     OCR_NUMBER_DIGIT + L"[.,]?"},
            {&numberWordRegexes, L"((?<![-一.])|^)(\\+?([0-9])[-一.,/]?){1,}([0-9])[.,]?"},
            {&emailLabelRegexes, L"(^[eE]-?(mail|MAIL|Mail)[:._]?)|(^E[.:_-])"},
            {&phoneVetoRegexes, L"No\\."},
            {&zipCodeRegexes, L"((?<![0-9-).,])|^)(NY|CA)?" + OCR_DIGIT + L"{5}-" + OCR_DIGIT +
                                  L"{4}((?=[^0-9a-zA-Z一-])|$)"},
            {&emailFallbackRegexes,
             L"([a-z]+[\\.、。一-])*[a-z]+[@0OQ]([a-z]+[\\.、。一-])+[a-z]+"},
            {&conjunctionRegexes, L"((?<![a-zA-Z])|^)(and|or)((?![a-zA-Z])|$)"},
            {&phoneCandidateRegexes,
             L"^(" + PHONE_KEYWORDS + L")?\\+?(" + OCR_PHONE_CHAR + L"[-一.]?)+[.,]?$"},
            {&phoneCandidateRegexes, L"^(\\+?" + OCR_PHONE_CHAR + L"[-一.]?)+" + OCR_PHONE_CHAR +
                                         L"(" + PHONE_KEYWORDS + L")?[.,]?"},
        };
    }
};

// A run of neighbouring words, owned.
struct WordRun {
    explicit WordRun(const std::vector<std::wstring>& texts) {
        for (const std::wstring& t : texts)
            words.push_back(makeWord(t));
    }
    WordRun(const WordRun&) = delete;
    WordRun& operator=(const WordRun&) = delete;
    ~WordRun() {
        for (Word* w : words)
            delete w;
    }
    std::vector<Word*> words;
};

inline wyn::wstring sixteen(const std::wstring& s) {
    std::vector<unsigned short> units(s.begin(), s.end());
    return wyn::wstring(units.data(), static_cast<unsigned>(units.size()));
}

inline std::wstring wide(const wyn::wstring& s) {
    return std::wstring(s.data(), s.data() + s.size());
}

// The text of a word made of the text after the URL output pairs.
inline std::wstring rewrittenByURLPairs(PatternMatcher& matcher, const std::wstring& text) {
    std::unique_ptr<Word> word(makeWord(text));
    matcher.applyOutputReplacingURLRegexes(*word);
    return word->getText();
}

// "start+length" of each span, separated by blanks.
inline std::string show(const Spans& spans) {
    std::ostringstream out;
    for (const Span& s : spans)
        out << (out.tellp() > 0 ? " " : "") << s.first << "+" << s.second;
    return out.str();
}

// "start+length text" of each result, separated by " | ".
inline std::string show(const std::vector<ParsingResult_>& results) {
    std::string out;
    for (const ParsingResult_& r : results) {
        if (!out.empty()) out += " | ";
        out += std::to_string(r.start) + "+" + std::to_string(r.length) + " " +
               std::string(r.text.begin(), r.text.end());
    }
    return out;
}

// The substrings of the text that the spans cover, in span order, separated by '|'.
inline std::wstring covered(const std::wstring& text, const Spans& spans) {
    std::wstring out;
    for (const Span& s : spans)
        out += (out.empty() ? L"" : L"|") + text.substr(s.first, s.second);
    return out;
}

// A list's name, its number of entries and the number expected.
struct ListSize {
    const char* name;
    size_t size;
    size_t expected;
};

inline void expectListSizes(const std::vector<ListSize>& lists) {
    for (const ListSize& list : lists)
        EXPECT_EQ(list.size, list.expected) << list.name;
}

// The numbers of entries of the base's lists, in the order it declares them: the output
// pairs (locale, other, URL, measure), then the regexes (URL, http, top-level domain,
// e-mail, phone, MAC, date 1, time 1, date 2, time 2, ZIP+4, number word, e-mail label,
// phone veto, ZIP code, e-mail fallback, conjunction, phone candidate).
inline void expectBaseListSizes(const PatternMatcher& m, const std::vector<size_t>& outputPairs,
                                const std::vector<size_t>& regexes) {
    std::vector<size_t> expected = outputPairs;
    expected.insert(expected.end(), regexes.begin(), regexes.end());
    const std::pair<const char*, size_t> lists[] = {
        {"localeOutputPairs", m.localeOutputPairs.size()},
        {"otherOutputPairs", m.otherOutputPairs.size()},
        {"urlOutputPairs", m.urlOutputPairs.size()},
        {"measureOutputPairs", m.measureOutputPairs.size()},
        {"urlRegexes", m.urlRegexes.size()},
        {"httpRegexes", m.httpRegexes.size()},
        {"topLevelDomainRegexes", m.topLevelDomainRegexes.size()},
        {"emailRegexes", m.emailRegexes.size()},
        {"phoneRegexes", m.phoneRegexes.size()},
        {"macRegexes", m.macRegexes.size()},
        {"dateRegexes1", m.dateRegexes1.size()},
        {"timeRegexes1", m.timeRegexes1.size()},
        {"dateRegexes2", m.dateRegexes2.size()},
        {"timeRegexes2", m.timeRegexes2.size()},
        {"zipPlusFourRegexes", m.zipPlusFourRegexes.size()},
        {"numberWordRegexes", m.numberWordRegexes.size()},
        {"emailLabelRegexes", m.emailLabelRegexes.size()},
        {"phoneVetoRegexes", m.phoneVetoRegexes.size()},
        {"zipCodeRegexes", m.zipCodeRegexes.size()},
        {"emailFallbackRegexes", m.emailFallbackRegexes.size()},
        {"conjunctionRegexes", m.conjunctionRegexes.size()},
        {"phoneCandidateRegexes", m.phoneCandidateRegexes.size()},
    };
    ASSERT_EQ(outputPairs.size(), 4u);
    ASSERT_EQ(expected.size(), std::size(lists));
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lists[i].second, expected[i]) << lists[i].first;
}

// Random texts of 0 to maxLength characters drawn from the alphabet.
inline std::vector<std::wstring> randomTexts(const std::wstring& alphabet, size_t maxLength,
                                             int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<size_t> length(0, maxLength);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::vector<std::wstring> texts;
    for (int i = 0; i < count; ++i) {
        std::wstring text(length(random), L' ');
        for (wchar_t& c : text)
            c = alphabet[pick(random)];
        texts.push_back(text);
    }
    return texts;
}

// Random texts with an '@' between two random parts, so that many are addresses.
inline std::vector<std::wstring> randomAddresses(const std::wstring& alphabet, size_t maxLength,
                                                 int count, unsigned seed) {
    const std::vector<std::wstring> before = randomTexts(alphabet, maxLength, count, seed);
    const std::vector<std::wstring> after = randomTexts(alphabet, maxLength, count, seed + 1);
    std::vector<std::wstring> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(before[i] + L"@" + after[i]);
    return texts;
}

// Expects the form a list holds to find the spans of the form as written in every text;
// returns how many of the texts the written form matches.
inline size_t expectSameSpans(const Regex& written, const Regex& held,
                              const std::vector<std::wstring>& texts) {
    size_t matched = 0;
    for (const std::wstring& text : texts) {
        const Spans spans = written.findAll(text);
        EXPECT_EQ(show(held.findAll(text)), show(spans)) << ascii(text);
        matched += spans.empty() ? 0 : 1;
    }
    return matched;
}

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_MATCHER_MATCHER_FIXTURE_H
