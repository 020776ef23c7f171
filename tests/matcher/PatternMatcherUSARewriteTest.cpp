// The two patterns that the USA lists hold in a form that cannot backtrack exponentially
// find exactly the spans of the forms as written: on a table of texts and on thousands of
// random texts over their alphabets, short enough for the written forms.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "matcher/MatcherFixture.h"
#include "matcher/PatternMatcherUSAFixture.h"
#include "matcher/PatternPieces.h"

namespace OMNA {
namespace {

using namespace testing;

const wchar_t kUSASeparators[] = L"\\.、。一";

std::wstring writtenPhoneCandidate() {
    return compose(
        {L"^", phoneKeywordGroup(), LR"(?\+?()", OMNA::OCR_PHONE_CHAR, L"[-一.]?)+[.,]?$"});
}

std::wstring writtenEmail() {
    return compose({L"(", EMAIL_CHAR, L"+[", kUSASeparators, L"-])*", EMAIL_CHAR, L"+@(",
                    EMAIL_CHAR, L"+[", kUSASeparators, LR"(-])+[A-Za-z\[\](]+)"});
}

// Random texts of 0 to maxLength characters drawn from the alphabet.
std::vector<std::wstring> randomTexts(const std::wstring& alphabet, size_t maxLength, int count,
                                      unsigned seed) {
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
std::vector<std::wstring> randomAddresses(const std::wstring& alphabet, size_t maxLength, int count,
                                          unsigned seed) {
    const std::vector<std::wstring> before = randomTexts(alphabet, maxLength, count, seed);
    const std::vector<std::wstring> after = randomTexts(alphabet, maxLength, count, seed + 1);
    std::vector<std::wstring> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(before[i] + L"@" + after[i]);
    return texts;
}

// Returns how many of the texts the written form matches.
size_t expectSameSpans(const Regex& written, const Regex& equivalent,
                       const std::vector<std::wstring>& texts) {
    size_t matched = 0;
    for (const std::wstring& text : texts) {
        const Spans spans = written.findAll(text);
        EXPECT_EQ(show(equivalent.findAll(text)), show(spans))
            << std::string(text.begin(), text.end());
        matched += spans.empty() ? 0 : 1;
    }
    return matched;
}

TEST(Rewrites, AreTheFormsTheListsHold) {
    PatternMatcherUSA usa;
    EXPECT_EQ(usa.phoneCandidateRegexes[0].pattern(),
              phoneCandidateWholeText(OMNA::OCR_PHONE_CHAR));
    EXPECT_EQ(usa.emailRegexes[0].pattern(), emailAddressPattern(kUSASeparators));
}

TEST(PhoneCandidateRewrite, FindsTheSpansOfTheWrittenFormOnATable) {
    const Regex written(writtenPhoneCandidate());
    const Regex equivalent(phoneCandidateWholeText(OMNA::OCR_PHONE_CHAR));
    expectSameSpans(written, equivalent,
                    {L"",
                     L"1",
                     L"-",
                     L"555-1234",
                     L"Tel555-1234",
                     L"TEL+1.800.555.1234.",
                     L"PHONE5551234,",
                     L"Fax 555",
                     L"555-1234x",
                     L"1-1-1-1-1-1-1-1-1-1x",
                     L"--",
                     L"一一",
                     L"+",
                     L"++1",
                     L"Tel",
                     L"Telephone1",
                     L"l-O-o-S",
                     L"555\n666",
                     L"55,",
                     L"55.,",
                     L"Home(555)"});
}

TEST(PhoneCandidateRewrite, FindsTheSpansOfTheWrittenFormOnRandomTexts) {
    const Regex written(writtenPhoneCandidate());
    const Regex equivalent(phoneCandidateWholeText(OMNA::OCR_PHONE_CHAR));
    // Enough of them are phone numbers for the comparison to mean something.
    EXPECT_GT(expectSameSpans(written, equivalent, randomTexts(L"1-.一+,x5oTel ", 14, 4000, 7)),
              400u);
    EXPECT_GT(expectSameSpans(written, equivalent, randomTexts(L"1-.,", 16, 2000, 11)), 400u);
}

TEST(EmailRewrite, FindsTheSpansOfTheWrittenFormOnATable) {
    const Regex written(writtenEmail());
    const Regex equivalent(emailAddressPattern(kUSASeparators));
    expectSameSpans(written, equivalent,
                    {L"",
                     L"a@b.c",
                     L"john.smith@example.com",
                     L"E-mail:john@x.org",
                     L"a@b",
                     L"a@b.",
                     L"a-b@c-d.e-f",
                     L"a--b@c--d--e",
                     L"a.-b@c.d",
                     L"a..b@c.d",
                     L"-@-.-",
                     L"a@b.c.1",
                     L"a@b.1c.d)",
                     L"x@a-b-c-d-e-f-g-h-!",
                     L"a@b.c@d.e",
                     L"(a)@[b].(c",
                     L"a、b@c。d",
                     L"a一b@c一d一e",
                     L"a@b-c",
                     L"a@b-c.",
                     L"a@b.c-d",
                     L"a@1.2.3",
                     L"first@a.b second@c.d"});
}

TEST(EmailRewrite, FindsTheSpansOfTheWrittenFormOnRandomTexts) {
    const Regex written(writtenEmail());
    const Regex equivalent(emailAddressPattern(kUSASeparators));
    EXPECT_GT(
        expectSameSpans(written, equivalent, randomAddresses(L"aaZZ1)--..一、 @", 7, 4000, 3)),
        100u);
    EXPECT_GT(expectSameSpans(written, equivalent, randomAddresses(L"aa-.", 8, 3000, 5)), 400u);
}

}  // namespace
}  // namespace OMNA
