// Helpers of the pattern-matcher tests: a matcher whose lists hold a few patterns of the
// kinds the locales use, runs of words, 16-bit texts and compact renderings of spans.
#ifndef OMNA_TESTS_MATCHER_MATCHER_FIXTURE_H
#define OMNA_TESTS_MATCHER_MATCHER_FIXTURE_H

#include <memory>
#include <sstream>
#include <string>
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

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_MATCHER_MATCHER_FIXTURE_H
