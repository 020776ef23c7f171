// The USA lists as built: the number of entries of every list, the pieces and tables they
// are composed from, and the non-ASCII characters of the patterns by code point.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "builders/TopLevelDomains.h"
#include "matcher/PatternMatcherUSAFixture.h"
#include "matcher/PatternPieces.h"
#include "matcher/PatternsUSA.h"

namespace OMNA {
namespace {

using namespace testing;
using USALists = USAMatcherTest;

// Every list in the order the matcher declares it, with the number of entries it holds.
TEST_F(USALists, HoldTheirNumberOfEntries) {
    const PatternMatcherUSA& m = *usa;
    expectBaseListSizes(m, {0, 7, 33, 2}, {2, 1, 1, 1, 36, 2, 0, 0, 0, 0, 1, 2, 1, 0, 1, 1, 1, 2});
    expectListSizes({
        {"letterPhoneRegexes", m.letterPhoneRegexes.size(), 13},
        {"countryRegexes", m.countryRegexes.size(), 1},
        {"stateRegexes", m.stateRegexes.size(), 1},
        {"streetRegexes", m.streetRegexes.size(), 1},
        {"streetNumRegexes", m.streetNumRegexes.size(), 1},
        {"prepositionRegexes", m.prepositionRegexes.size(), 1},
    });
}

TEST_F(USALists, BuildAllFourNetworks) {
    EXPECT_NE(usa->urlNetwork, nullptr);
    EXPECT_NE(usa->datetimeNetwork, nullptr);
    EXPECT_NE(usa->phoneNetwork, nullptr);
    EXPECT_NE(usa->emailNetwork, nullptr);
}

// Entries at both ends of the longer lists, as written, so that a row moved or lost shows.
TEST_F(USALists, KeepTheirEntriesInOrder) {
    EXPECT_EQ(usa->urlOutputPairs.front().regex.pattern(),
              L"^([hH][tT]{2}[pP][sS]?):([lI1i/vV]{2}|[HU])");
    EXPECT_EQ(usa->urlOutputPairs.front().format, L"$1://");
    EXPECT_EQ(usa->urlOutputPairs[21].regex.pattern(), LR"(\.[c(][oO0]m((?=/)|$))");
    EXPECT_EQ(usa->urlOutputPairs.back().regex.pattern(), L"(?<=[0-9])([ap])rn");
    EXPECT_EQ(usa->urlOutputPairs.back().format, L"$1m");
    EXPECT_EQ(usa->measureOutputPairs.front().format, L"%");
    EXPECT_EQ(usa->otherOutputPairs.front().regex.pattern(), L"/]/");
    EXPECT_EQ(usa->otherOutputPairs.back().format, L"W");
    EXPECT_EQ(usa->phoneRegexes.front().pattern(), LR"(\(?[0-9]{5}\)?[0-9]{8})");
    EXPECT_EQ(usa->phoneRegexes.back().pattern(),
              compose({L"((?<![0-9一-])|^)", OMNA::OCR_DIGIT, L"{9,16}((?=[^0-9一-])|$)"}));
    EXPECT_EQ(
        usa->macRegexes[1].pattern().rfind(LR"(((([0-9a-fA-F]|([lI/i\[\]\\])){4})[.-:]){2})", 0),
        0u);
    EXPECT_EQ(usa->numberWordRegexes[1].pattern(),
              LR"(((?<![-一.])|^)(\+?([0-9])[-一.,/]?){1,}([0-9])[.,]?)");
    EXPECT_EQ(usa->emailLabelRegexes[0].pattern(), L"(^[eE]-?(mail|MAIL|Mail)[:._]?)|(^E[.:_-])");
    EXPECT_EQ(usa->prepositionRegexes[0].pattern(),
              L"((?<![a-zA-Z])|^)(at|for|in|of|on)((?![a-zA-Z])|$)");
    EXPECT_EQ(usa->conjunctionRegexes[0].pattern(), L"((?<![a-zA-Z])|^)(and|as)((?![a-zA-Z])|$)");
}

TEST(USATables, HoldTheirNumberOfNames) {
    auto count = [](const std::wstring& list, wchar_t separator) {
        return std::count(list.begin(), list.end(), separator) + 1;
    };
    EXPECT_EQ(count(COUNTRY_LIST, L'|'), 237);
    EXPECT_EQ(count(STATE_LIST, L'|'), 50);
    EXPECT_EQ(count(STATE_CODE_LIST, L'|'), 50);
    EXPECT_EQ(count(STATE_ABBR_LIST, L'|'), 113);
    EXPECT_EQ(count(STREET_WORDS, L' '), 538);
}

TEST(USAPieces, JoinTheTopLevelDomainsOfTheDomainTable) {
    const std::wstring list = topLevelDomainList();
    EXPECT_EQ(static_cast<size_t>(std::count(list.begin(), list.end(), L'|')) + 1,
              topLevelDomainCount);
    EXPECT_EQ(list.substr(0, 18), L"ABOGADO|AC|ACADEMY");
    EXPECT_NE(list.find(L"|COM|"), std::wstring::npos);
}

// Upper- and lower-case copies touch only ASCII letters: a pattern's non-ASCII characters
// and escapes stay as written.
TEST(USAPieces, CaseCopiesAreAsciiOnly) {
    EXPECT_EQ(asciiUpper(L"Tel\u00E9\u00DF|\\d"), L"TEL\u00E9\u00DF|\\D");
    EXPECT_EQ(phoneKeywordGroup(),
              L"(Fax|Tel|Telephone|Cel|Cell|Mobile|Phone|Direct|Office|Home|"
              L"FAX|TEL|TELEPHONE|CEL|CELL|MOBILE|PHONE|DIRECT|OFFICE|HOME|"
              L"FAX|TEL|TELEPHONE|CEL|CELL|MOBILE|PHONE|DIRECT|OFFICE|HOME)");
}

TEST_F(USALists, ComposeTheStreetWordsAsWrittenAndCapitalised) {
    const std::wstring& pattern = usa->streetRegexes[0].pattern();
    EXPECT_EQ(pattern.substr(0, 44), L"((?<![a-zA-Z])|^)(ALLEY|Alley|ALLEE|Allee|AL");
    const std::wstring tail =
        L"|SUITE|Suite|STE|Ste|BLDG|Bldg|avenue|boulevard|drive|expressway|road|rd|roads|street|"
        L"st.|bldg)((?![a-zA-Z])|$)";
    EXPECT_EQ(pattern.substr(pattern.size() - tail.size()), tail);
}

// The count of each non-ASCII character of the patterns per list: a '-' typed for U+4E00,
// or a '.' for U+3002, changes a count. Every other character of the patterns is ASCII.
TEST_F(USALists, SpellTheirNonAsciiCharactersByCodePoint) {
    const wchar_t kOne = 0x4E00, kComma = 0x3001, kStop = 0x3002, kDot = 0x00B7, kDiv = 0x00F7;
    typedef std::map<wchar_t, int> Counts;
    auto countsOf = [&](const std::vector<std::wstring>& patterns) {
        Counts counts;
        for (const std::wstring& p : patterns) {
            for (wchar_t c : p) {
                if (c < 0x80) continue;
                EXPECT_TRUE(c == kOne || c == kComma || c == kStop || c == kDot || c == kDiv)
                    << "U+" << std::hex << static_cast<unsigned>(c);
                ++counts[c];
            }
        }
        return counts;
    };
    auto regexes = [](const RegexList& list) {
        std::vector<std::wstring> patterns;
        for (const Regex& r : list)
            patterns.push_back(r.pattern());
        return patterns;
    };
    auto pairs = [](const OutputPairList& list) {
        std::vector<std::wstring> patterns;
        for (const OutputPair& p : list)
            patterns.push_back(p.regex.pattern() + p.format);
        return patterns;
    };
    const PatternMatcherUSA& m = *usa;
    struct Row {
        const char* name;
        std::vector<std::wstring> patterns;
        Counts expected;
    };
    const Row rows[] = {
        // Eleven as written, and one more in the dash-pair test of pair 16.
        {"urlOutputPairs", pairs(m.urlOutputPairs), {{kOne, 12}}},
        {"measureOutputPairs", pairs(m.measureOutputPairs), {}},
        {"otherOutputPairs", pairs(m.otherOutputPairs), {}},
        // Two separator classes as written; the equivalent form spells the separators of
        // its two runs and the one before the letters.
        {"emailRegexes", regexes(m.emailRegexes), {{kOne, 3}, {kComma, 3}, {kStop, 3}}},
        {"emailFallbackRegexes",
         regexes(m.emailFallbackRegexes),
         {{kOne, 2}, {kComma, 2}, {kStop, 2}}},
        {"urlRegexes", regexes(m.urlRegexes), {{kOne, 2}, {kComma, 7}, {kStop, 7}}},
        {"httpRegexes", regexes(m.httpRegexes), {}},
        {"topLevelDomainRegexes", regexes(m.topLevelDomainRegexes), {{kComma, 2}, {kStop, 2}}},
        {"macRegexes", regexes(m.macRegexes), {}},
        {"phoneRegexes", regexes(m.phoneRegexes), {{kOne, 105}, {kDot, 43}, {kDiv, 9}}},
        {"letterPhoneRegexes", regexes(m.letterPhoneRegexes), {{kOne, 38}, {kDot, 1}, {kDiv, 13}}},
        {"zipPlusFourRegexes", regexes(m.zipPlusFourRegexes), {{kOne, 1}}},
        {"numberWordRegexes", regexes(m.numberWordRegexes), {{kOne, 4}}},
        // Five as written; the equivalent first form reads the separator inside the
        // phone character.
        {"phoneCandidateRegexes", regexes(m.phoneCandidateRegexes), {{kOne, 4}}},
        {"emailLabelRegexes", regexes(m.emailLabelRegexes), {}},
        {"countryRegexes", regexes(m.countryRegexes), {}},
        {"stateRegexes", regexes(m.stateRegexes), {}},
        {"zipCodeRegexes", regexes(m.zipCodeRegexes), {{kOne, 1}}},
        {"streetRegexes", regexes(m.streetRegexes), {}},
        {"streetNumRegexes", regexes(m.streetNumRegexes), {{kOne, 1}}},
        {"prepositionRegexes", regexes(m.prepositionRegexes), {}},
        {"conjunctionRegexes", regexes(m.conjunctionRegexes), {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(countsOf(row.patterns), row.expected) << row.name;
}

// A few characters by position, where a look-alike would still keep the counts.
TEST_F(USALists, PlaceTheSeparatorsOfThePhoneNumbers) {
    EXPECT_NE(usa->phoneRegexes[2].pattern().find(L"[)]?[-\u4E00.\u00B7]?((\\("),
              std::wstring::npos);
    EXPECT_NE(usa->phoneRegexes[5].pattern().find(L"\\(?[+\u00F7]?"), std::wstring::npos);
    EXPECT_EQ(std::wstring(OMNA::OCR_PHONE_CHAR), L"([0-9oO@sSzZ<[!lIi\\]\\\\&%+.\u4E00-])");
    EXPECT_NE(usa->urlRegexes[0].pattern().find(L"[-\u4E00\\[\\](a-zA-Z0-9/.\u3001\u3002_"),
              std::wstring::npos);
}

}  // namespace
}  // namespace OMNA
