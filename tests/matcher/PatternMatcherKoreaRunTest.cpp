// The Korea run-of-words operations: phone numbers, URLs and e-mail addresses by network
// search (with the e-mail corrections and label cuts), dates and times with their field
// strings, and Korean phone numbers through the phone and zip-code lists.
#include <string>
#include <vector>

#include "matcher/PatternMatcherKoreaFixture.h"

namespace OMNA {
namespace {

using namespace testing;
using KoreaRun = KoreaMatcherTest;

struct RunCase {
    std::vector<std::wstring> words;
    const char* expected;
};

std::string described(const std::vector<std::wstring>& words) {
    std::string out;
    for (const std::wstring& w : words)
        out += (out.empty() ? "[" : "][") + std::string(w.begin(), w.end());
    return out + "]";
}

template <typename Operation>
void expectResults(Operation operation, const std::vector<RunCase>& cases) {
    for (const RunCase& c : cases) {
        WordRun run(c.words);
        EXPECT_EQ(show(operation(run.words)), c.expected) << described(c.words);
    }
}

TEST_F(KoreaRun, FindsKoreanPhoneNumbersByNetwork) {
    expectResults([](std::vector<Word*>& words) { return korea->matchingPhone(words); },
                  {
                      // Area codes of Seoul and of the provinces.
                      {{L"02-123-4567"}, "0+11 02-123-4567"},
                      {{L"02-1234-5678"}, "0+12 02-1234-5678"},
                      {{L"031)123-4567"}, "0+12 031)123-4567"},
                      {{L"(031)123-4567"}, "0+13 (031)123-4567"},
                      {{L"064-123-4567"}, "0+12 064-123-4567"},
                      // Mobile, internet and toll-free numbers.
                      {{L"010-1234-5678"}, "0+13 010-1234-5678"},
                      {{L"070-1234-5678"}, "0+13 070-1234-5678"},
                      {{L"080-123-4567"}, "0+12 080-123-4567"},
                      // Nationwide numbers of eight digits.
                      {{L"1588-1234"}, "0+9 1588-1234"},
                      {{L"1577-1234"}, "0+9 1577-1234"},
                      {{L"15881234"}, "0+8 15881234"},
                      {{L"1588-12345"}, ""},
                      // The country code.
                      {{L"+82-2-123-4567"}, "0+14 +82-2-123-4567"},
                      // Across words the texts join without separators.
                      {{L"010", L"1234", L"5678"}, "0+11 01012345678"},
                      {{L"Tel", L"02", L"123", L"4567"}, "3+9 021234567"},
                      // The network's own conversions read look-alikes for digits.
                      {{L"O1O-1234-5678"}, "0+13 010-1234-5678"},
                      {{L"0l0-1234-5678"}, "0+13 010-1234-5678"},
                  });
}

// Results never overlap; the longest come first.
TEST_F(KoreaRun, KeepsTheLongestOfOverlappingNumbers) {
    expectResults(
        [](std::vector<Word*>& words) { return korea->matchingPhone(words); },
        {
            {{L"02-123-4567", L"010-1234-5678"}, "11+13 010-1234-5678 | 0+11 02-123-4567"},
            {{L"02-123-4567-8"}, "0+11 02-123-4567"},
        });
}

TEST_F(KoreaRun, FindsURLsByNetworkUncorrected) {
    expectResults([](std::vector<Word*>& words) { return korea->matchingURL(words); },
                  {
                      {{L"www.naver.com"}, "0+13 www.naver.com"},
                      {{L"WWW.NAVER.COM"}, "0+13 WWW.NAVER.COM"},
                      {{L"naver.com"}, "0+9 naver.com"},
                      {{L"www.abc.co.kr"}, "0+13 www.abc.co.kr"},
                      {{L"https://abc.kr/x?y=1"}, "0+20 https://abc.kr/x?y=1"},
                      {{L"http://abc.kr/a]b"}, "0+15 http://abc.kr/a"},
                      {{L"abc.kr", L"kim"}, ""},
                  });
}

TEST_F(KoreaRun, FindsEmailAddressesByNetworkCorrectedAndWithoutTheirLabels) {
    expectResults([](std::vector<Word*>& words) { return korea->matchingEmail(words); },
                  {
                      {{L"kim.min@abc.co.kr"}, "0+17 kim.min@abc.co.kr"},
                      // The e-mail correction: a digit's 'o' is a zero, ".con" is ".com".
                      {{L"kim2o@abc.kr"}, "0+12 kim20@abc.kr"},
                      {{L"kim@abc.con"}, "0+11 kim@abc.com"},
                      // "E-mail" and "e." are always cut, with the character after them.
                      {{L"E-mail:kim2o@abc.kr"}, "7+12 kim20@abc.kr"},
                      {{L"E-mail", L"kim@ab.kr"}, "6+9 kim@ab.kr"},
                      {{L"e.", L"kim@ab.kr"}, "2+9 kim@ab.kr"},
                      // "email" runs straight into the address or ends a word of its own.
                      {{L"emailkim@abc.kr"}, "5+10 kim@abc.kr"},
                      {{L"Email", L"k@ab.kr"}, "5+7 k@ab.kr"},
                      {{L"email.", L"kim@ab.kr"}, "6+9 kim@ab.kr"},
                      {{L"email:", L"kim@ab.kr"}, "6+9 kim@ab.kr"},
                      // Inside one word, "email" and its separator are the address's own.
                      {{L"email.kim@ab.kr"}, "0+15 email.kim@ab.kr"},
                      {{L"email-kim@ab.kr"}, "0+15 email-kim@ab.kr"},
                      {{L"Email:"}, ""},
                  });
}

TEST_F(KoreaRun, FindsKoreanDatesAndTimesWithTheirFieldStrings) {
    const struct {
        std::vector<std::wstring> words;
        std::wstring text;
        std::string fields;
    } cases[] = {
        {{L"2024년", L"3월", L"5일"}, L"2024년3월5일", "20240305*********-*****************"},
        {{L"2024.03.05"}, L"2024.03.05", "20240305*********-*****************"},
        {{L"2024년3월5일(화)"}, L"2024년3월5일(화)", "20240305TUE******-*****************"},
        {{L"오후", L"3시", L"30분"}, L"오후3시30분", "***********153000-*****************"},
    };
    for (const auto& c : cases) {
        WordRun run(c.words);
        const std::vector<ParsingResult_> results = korea->matchingDatetime(run.words);
        ASSERT_EQ(results.size(), 1u) << described(c.words);
        EXPECT_EQ(results[0].start, 0u);
        EXPECT_EQ(results[0].text, c.text);
        EXPECT_EQ(results[0].fields, std::vector<std::string>{c.fields});
    }
}

TEST_F(KoreaRun, FindsEveryEntityOfAWholeLine) {
    TextLine text(L"kim@abc.co.kr www.naver.com 02-123-4567 2024년 3월 5일");
    std::vector<std::wstring> found;
    for (const MatchingResult_& r : korea->match(text.line))
        found.push_back(std::to_wstring(r.category) + L" " + r.text);
    EXPECT_EQ(found, (std::vector<std::wstring>{L"1 kim@abc.co.kr", L"2 www.naver.com",
                                                L"4 02-123-4567", L"16 2024년3월5일"}));
}

// The longest span of the phone lists, or nothing.
std::wstring longestPhone(PatternMatcher& matcher, const std::wstring& text) {
    const Spans spans = matcher.applyPhoneRegexes(text, false);
    return spans.empty() ? L"" : text.substr(spans[0].first, spans[0].second);
}

TEST_F(KoreaRun, FindsKoreanPhoneNumbersByTheLists) {
    const struct {
        std::wstring text, expected;
    } cases[] = {
        {L"02-123-4567", L"02-123-4567"},
        {L"010-1234-5678", L"010-1234-5678"},
        {L"1588-1234", L"1588-1234"},
        {L"(02)1234-5678", L"(02)1234-5678"},
        {L"+82-10-1234-5678", L"+82-10-1234-5678"},
        {L"01012345678", L"01012345678"},
        // Middle dots separate, and the Korea look-alikes count as digits.
        {L"02·123·4567", L"02·123·4567"},
        {L"0t0-1234-5678", L"0t0-1234-5678"},
        {L"0!0-1234-5678", L"0!0-1234-5678"},
        // An 'i' is no digit in Korea: only what follows it is a number.
        {L"0i0-1234-5678", L"0-1234-5678"},
        // A six-digit zip code vetoes the phone lists.
        {L"123-456", L""},
        {L"Seoul 123-456 02-123-4567", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(longestPhone(*korea, c.text), c.expected)
            << std::string(c.text.begin(), c.text.end());
}

TEST_F(KoreaRun, FindsSixDigitZipCodes) {
    const struct {
        std::wstring text;
        const char* expected;
    } cases[] = {
        {L"123-456", "0+7"}, {L"123-456Korea", "0+12"}, {L"Seoul 135-080 KOREA", "6+7"},
        {L"1234-567", ""},   {L"123-4567", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(korea->applyZipCodeRegexes(c.text)), c.expected)
            << std::string(c.text.begin(), c.text.end());
}

}  // namespace
}  // namespace OMNA
