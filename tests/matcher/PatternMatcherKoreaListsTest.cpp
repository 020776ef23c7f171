// The Korea lists as built: the number of entries of every list, entries at the ends of the
// long lists, the Korea pieces they are composed from, the non-ASCII characters of the
// patterns by code point, and the Korea phone-map entry.
#include <map>
#include <string>
#include <vector>

#include "matcher/PatternMatcherKoreaFixture.h"
#include "matcher/PatternPieces.h"
#include "matcher/PatternsKorea.h"

namespace OMNA {
namespace {

using namespace testing;
using KoreaLists = KoreaMatcherTest;

std::vector<std::wstring> patternsOf(const RegexList& list) {
    std::vector<std::wstring> patterns;
    for (const Regex& r : list)
        patterns.push_back(r.pattern());
    return patterns;
}

std::vector<std::wstring> patternsOf(const OutputPairList& list) {
    std::vector<std::wstring> patterns;
    for (const OutputPair& p : list)
        patterns.push_back(p.regex.pattern() + p.format);
    return patterns;
}

TEST_F(KoreaLists, HoldTheirNumberOfEntries) {
    const PatternMatcherKorea& m = *korea;
    expectBaseListSizes(m, {0, 7, 35, 2}, {2, 1, 1, 1, 36, 2, 0, 0, 0, 0, 1, 2, 1, 0, 1, 1, 0, 2});
}

TEST_F(KoreaLists, BuildAllFourNetworks) {
    EXPECT_NE(korea->datetimeNetwork, nullptr);
    EXPECT_NE(korea->phoneNetwork, nullptr);
    EXPECT_NE(korea->urlNetwork, nullptr);
    EXPECT_NE(korea->emailNetwork, nullptr);
}

// Entries at both ends of the longer lists and where Korea differs from the other locales,
// as written, so that a row moved, lost or taken from another locale shows.
TEST_F(KoreaLists, KeepTheirEntriesInOrder) {
    const PatternMatcherKorea& m = *korea;
    EXPECT_EQ(m.urlOutputPairs.front().regex.pattern(),
              L"^([hH][tT]{2}[pP][sS]?):([lI1i/]{2}|[HU])");
    EXPECT_EQ(m.urlOutputPairs.front().format, L"$1://");
    EXPECT_EQ(m.urlOutputPairs[9].regex.pattern(),
              LR"(((?<=/)|^)(?:[)(cClLvxst-]){1,3}([wW])([)(cCwWlLvxst-]){2,3}\.)");
    EXPECT_EQ(m.urlOutputPairs[16].regex.pattern(), L"^(IV|LV|IN|iV|W){3}.");
    EXPECT_EQ(m.urlOutputPairs[16].format, L"WWW.");
    EXPECT_EQ(m.urlOutputPairs[17].regex.pattern(), L"^(iv|Lv|w){3}.");
    EXPECT_EQ(m.urlOutputPairs[18].format, L".com");
    EXPECT_EQ(m.urlOutputPairs.back().regex.pattern(), L"(?<=[0-9])([ap])rn");
    EXPECT_EQ(m.urlOutputPairs.back().format, L"$1m");
    EXPECT_EQ(m.measureOutputPairs.front().format, L"%");
    EXPECT_EQ(m.otherOutputPairs.front().regex.pattern(), L"/]/");
    EXPECT_EQ(m.otherOutputPairs.back().format, L"W");
    EXPECT_EQ(m.phoneRegexes.front().pattern(), LR"(\(?[0-9]{5}\)?[0-9]{8})");
    EXPECT_EQ(m.phoneRegexes[4].pattern(),
              compose({L"((?<![0-9-])|^)[(]?", KOREA_OCR_DIGIT, L"{3,4}[)]?[-.·]", KOREA_OCR_DIGIT,
                       L"{6,7}((?=[^0-9)-])|$)"}));
    EXPECT_EQ(m.phoneRegexes.back().pattern(),
              compose({L"((?<![0-9-])|^)", KOREA_OCR_DIGIT, L"{9,16}((?=[^0-9-])|$)"}));
    EXPECT_EQ(m.numberWordRegexes[1].pattern(),
              LR"(((?<![-.])|^)(\+?([0-9])[-.,/]?){1,}([0-9])[.,]?)");
    EXPECT_EQ(m.emailLabelRegexes[0].pattern(), L"(^[eE]-?(mail|MAIL|Mail)[:._]?)|(^E[.:_-])");
    EXPECT_EQ(m.zipCodeRegexes[0].pattern(),
              compose({L"((?<![0-9-).,])|^)", KOREA_OCR_DIGIT, L"{3}-", KOREA_OCR_DIGIT,
                       L"{3}(Korea|KOREA)?((?=[^0-9a-zA-Z-])|$)"}));
}

// The Korea digit class reads '!' and 't' for a one, and 'i' no longer.
TEST(KoreaPieces, ReadTheKoreaLookAlikes) {
    const Regex digit(KOREA_OCR_DIGIT);
    const Regex oneToNine(KOREA_OCR_DIGIT_1_9);
    const Regex phoneChar(KOREA_OCR_PHONE_CHAR);
    for (const wchar_t* text : {L"!", L"t", L"l", L"I", L"]", L"\\", L"O", L"@", L"<"})
        EXPECT_TRUE(digit.search(text)) << text[0];
    for (const wchar_t* text : {L"i", L"T", L"L", L"-", L"."})
        EXPECT_FALSE(digit.search(text)) << text[0];
    EXPECT_FALSE(oneToNine.search(L"0"));
    EXPECT_TRUE(oneToNine.search(L"t"));
    for (const wchar_t* text : {L"-", L".", L"&", L"%", L"+", L"t"})
        EXPECT_TRUE(phoneChar.search(text)) << text[0];
    EXPECT_FALSE(phoneChar.search(L"i"));
}

// The count of each non-ASCII character of the patterns per list: a '.' typed for U+00B7
// changes a count. Every other character of the patterns is ASCII.
TEST_F(KoreaLists, SpellTheirNonAsciiCharactersByCodePoint) {
    const wchar_t kDot = 0x00B7, kDiv = 0x00F7;
    typedef std::map<wchar_t, int> Counts;
    auto countsOf = [&](const std::vector<std::wstring>& patterns) {
        Counts counts;
        for (const std::wstring& p : patterns) {
            for (wchar_t c : p) {
                if (c < 0x80) continue;
                EXPECT_TRUE(c == kDot || c == kDiv) << "U+" << std::hex << unsigned(c);
                ++counts[c];
            }
        }
        return counts;
    };
    const PatternMatcherKorea& m = *korea;
    struct Row {
        const char* name;
        std::vector<std::wstring> patterns;
        Counts expected;
    };
    const Row rows[] = {
        {"urlOutputPairs", patternsOf(m.urlOutputPairs), {}},
        {"measureOutputPairs", patternsOf(m.measureOutputPairs), {}},
        {"otherOutputPairs", patternsOf(m.otherOutputPairs), {}},
        {"emailRegexes", patternsOf(m.emailRegexes), {}},
        {"emailFallbackRegexes", patternsOf(m.emailFallbackRegexes), {}},
        {"urlRegexes", patternsOf(m.urlRegexes), {}},
        {"httpRegexes", patternsOf(m.httpRegexes), {}},
        {"topLevelDomainRegexes", patternsOf(m.topLevelDomainRegexes), {}},
        {"macRegexes", patternsOf(m.macRegexes), {}},
        {"phoneRegexes", patternsOf(m.phoneRegexes), {{kDot, 43}, {kDiv, 9}}},
        {"zipPlusFourRegexes", patternsOf(m.zipPlusFourRegexes), {}},
        {"numberWordRegexes", patternsOf(m.numberWordRegexes), {}},
        {"phoneCandidateRegexes", patternsOf(m.phoneCandidateRegexes), {}},
        {"emailLabelRegexes", patternsOf(m.emailLabelRegexes), {}},
        {"zipCodeRegexes", patternsOf(m.zipCodeRegexes), {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(countsOf(row.patterns), row.expected) << row.name;
}

// The two patterns as written, with nested repetitions that backtrack exponentially.
std::wstring writtenPhoneCandidate() {
    return compose(
        {L"^", phoneKeywordGroup(), LR"(?\+?()", KOREA_OCR_PHONE_CHAR, L"[-.]?)+[.,]?$"});
}

std::wstring writtenEmail() {
    return compose({L"(", EMAIL_CHAR, LR"(+[\.-])*)", EMAIL_CHAR, L"+@(", EMAIL_CHAR,
                    LR"(+[\.-])+[A-Za-z\[\](]+)"});
}

// The lists hold forms that find the spans of the written ones, on a table and on random
// texts short enough for the written forms; enough of the texts match for this to mean
// something.
TEST_F(KoreaLists, HoldTheNonBacktrackingFormsOfTheWrittenPatterns) {
    struct Form {
        Regex written;
        const Regex* held;
        std::vector<std::wstring> texts;
        size_t minMatched;
    };
    std::vector<std::wstring> phones = {L"",
                                        L"010-1234-5678",
                                        L"Tel02.123.4567",
                                        L"TEL+82-10-1234-5678.",
                                        L"1588-1234,",
                                        L"1-1-1-1-1-1-1x",
                                        L"--",
                                        L"..",
                                        L"+",
                                        L"0t0-!23",
                                        L"0i0",
                                        L"PHONE",
                                        L"Home1&2%3"};
    for (const std::wstring& t : randomTexts(L"1-.+,x5otTel", 14, 3000, 23))
        phones.push_back(t);
    std::vector<std::wstring> addresses = {L"kim@abc.co.kr",
                                           L"a-b@c-d.e-f",
                                           L"a--b@c--d--e",
                                           L"a.-b@c.d",
                                           L"a..b@c.d",
                                           L"-@-.-",
                                           L"a@b.c.1",
                                           L"x@a-b-c-d-e-f-g-!",
                                           L"a@b.c@d.e",
                                           L"(a)@[b].(c",
                                           L"first@a.b second@c.d",
                                           L"E-mail:kim@ab.kr"};
    for (const std::wstring& t : randomAddresses(L"aaZ1)--.. ", 7, 3000, 29))
        addresses.push_back(t);
    const Form forms[] = {
        {Regex(writtenPhoneCandidate()), &korea->phoneCandidateRegexes[0], phones, 300},
        {Regex(writtenEmail()), &korea->emailRegexes[0], addresses, 150},
    };
    for (const Form& form : forms)
        EXPECT_GT(expectSameSpans(form.written, *form.held, form.texts), form.minMatched)
            << ascii(form.written.pattern());
}

// Both domain lists hold every built-in name in upper case, then every one in lower case.
TEST_F(KoreaLists, ListTheDomainsInBothCases) {
    const std::wstring tld = topLevelDomainList();
    const std::wstring both = L"(" + tld + L"|" + asciiLower(tld) + L")";
    EXPECT_NE(korea->urlRegexes[1].pattern().find(both), std::wstring::npos);
    EXPECT_EQ(korea->topLevelDomainRegexes[0].pattern().rfind(LR"(\.)" + both, 0), 0u);
}

// The Korea map adds 't'; 'L', which China adds, stays a letter.
TEST_F(KoreaLists, CorrectTheKoreaLookAlikesOfGeneralNumbers) {
    const struct {
        std::wstring text, expected;
    } cases[] = {
        {L"0t0-1234", L"010-1234"},
        {L"0L0-1234", L"0L0-1234"},
        {L"0z0-s6t8", L"020-5618"},
    };
    for (const auto& c : cases) {
        std::wstring text = c.text;
        korea->correctGeneralNumber(text);
        EXPECT_EQ(text, c.expected);
        wyn::wstring units = sixteen(c.text);
        korea->correctGeneralNumber(units);
        EXPECT_EQ(wide(units), c.expected);
    }
}

}  // namespace
}  // namespace OMNA
