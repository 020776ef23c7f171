// The two patterns that the USA lists hold in a form that cannot backtrack exponentially
// find exactly the spans of the forms as written: on a table of texts and on thousands of
// random texts over their alphabets, short enough for the written forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matcher/MatcherFixture.h"
#include "matcher/PatternMatcherUSAFixture.h"
#include "matcher/PatternPieces.h"

namespace OMNA {
namespace {

using namespace testing;

// Spliced into a character class, so it is not a pattern by itself. The written form puts '-'
// right after it, last in the class, where a hyphen is literal. Both email forms must get this
// same set, or their spans would differ for that reason alone.
const wchar_t kUSASeparators[] = L"\\.、。一";

// Anchored at both ends, so one foreign character rejects the whole text. The keyword and the plus
// are optional, but at least one phone character is required. In "55.," the loop takes the '.' as
// a separator and the tail takes the ','.
std::wstring writtenPhoneCandidate() {
    return compose(
        {L"^", phoneKeywordGroup(), LR"(?\+?()", OMNA::OCR_PHONE_CHAR, L"[-一.]?)+[.,]?$"});
}

std::wstring writtenEmail() {
    return compose({L"(", EMAIL_CHAR, L"+[", kUSASeparators, L"-])*", EMAIL_CHAR, L"+@(",
                    EMAIL_CHAR, L"+[", kUSASeparators, LR"(-])+[A-Za-z\[\](]+)"});
}

// Ties the other tests to the matcher: they build both forms themselves and would still pass if
// the lists held some other pattern.
TEST(Rewrites, AreTheFormsTheListsHold) {
    PatternMatcherUSA usa;
    EXPECT_EQ(usa.phoneCandidateRegexes[0].pattern(),
              phoneCandidateWholeText(OMNA::OCR_PHONE_CHAR));
    EXPECT_EQ(usa.emailRegexes[0].pattern(), emailAddressPattern(kUSASeparators));
}

TEST(PhoneCandidateRewrite, FindsTheSpansOfTheWrittenFormOnATable) {
    const Regex written(writtenPhoneCandidate());
    const Regex equivalent(phoneCandidateWholeText(OMNA::OCR_PHONE_CHAR));
    // The rows probe the optional parts alone and together, doubled separators and tails, and a
    // line break, where the anchors of both forms must agree.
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
    // With only a digit, separators and tail characters, these texts concentrate on how a number
    // ends and where separators may repeat.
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
    // Without digits, brackets or blanks, more texts form an address, hence a higher minimum from
    // fewer texts than above.
    EXPECT_GT(expectSameSpans(written, equivalent, randomAddresses(L"aa-.", 8, 3000, 5)), 400u);
}

}  // namespace
}  // namespace OMNA
