// USA phone numbers: the 16-bit correction that keeps the letters of a number spelled in
// letters, the numbers spelled in letters with their country-and-zip veto, the base phone
// spans and run-of-words phone results on the USA lists, and the phone candidates.
#include <gtest/gtest.h>

#include <string>

#include "matcher/PatternMatcherUSAFixture.h"

namespace OMNA {
namespace {

using namespace testing;
using USAPhone = USAMatcherTest;

TEST_F(USAPhone, SixteenBitCorrectionKeepsLetterSegmentsAndMapsTheOthers) {
    struct Case {
        const wchar_t* text;
        unsigned start, length;
        const wchar_t* corrected;
    };
    const Case cases[] = {
        {L"555-l234", 0, 8, L"555-1234"},
        // A segment of letters and letter-like digits reads its digits as letters.
        {L"1-800-CALL1T", 0, 12, L"1-800-CALLIT"},
        {L"1-800-CALL10", 0, 12, L"1-800-CALLIO"},
        {L"8OO-FLOWERS", 0, 11, L"800-FLOWERS"},
        // A segment with a letter and a character that is no letter-like one stays.
        {L"1-800-CALLs", 0, 11, L"1-800-CALLs"},
        {L"555.s5S.l234", 0, 12, L"555.555.1234"},
        // Only the given range, cut at its own ends.
        {L"l23-l23", 0, 3, L"123-l23"},
        {L"l23-l23", 4, 3, L"l23-123"},
        {L"l23-l23", 4, 99, L"l23-123"},
        {L"l23", 3, 5, L"l23"},
        {L"l23", 7, 5, L"l23"},
    };
    for (const Case& c : cases) {
        wyn::wstring text = sixteen(c.text);
        usa->correctMACPhone(text, c.start, c.length);
        EXPECT_EQ(wide(text), c.corrected) << std::string(c.text, c.text + wcslen(c.text));
    }
}

// The wide form, which the pipeline uses, is the base one: every character through the map.
TEST_F(USAPhone, WideCorrectionMapsEveryCharacter) {
    std::wstring text = L"1-800-CALLs";
    usa->correctMACPhone(text, 0, static_cast<unsigned>(text.size()));
    EXPECT_EQ(text, L"1-800-CALL5");
}

// The 16-bit spans add the numbers spelled in letters to the base spans, longest first,
// unless the text names a country and holds a zip code.
TEST_F(USAPhone, SixteenBitSpansAddNumbersSpelledInLetters) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"1-800-FLOWERS", L"1-800-FLOWERS|1-800-FLOWERS|1-800-FLOWERS"},
        // An opening bracket that nothing closes is dropped.
        {L"(800-FLOWERS", L"800-FLOWERS|800-FLOWERS|800-FLOWERS|800-FLOWERS|800-FLOWERS"},
        {L"Call 212-555-1234 or 1-800-FLOWERS",
         L"1-800-FLOWERS|1-800-FLOWERS|1-800-FLOWERS|212-555-1234|212-555-1234|212-555-1234|"
         L"212-555-1234|212-555-1234|212-555-1234"},
        // A country alone, or a zip code alone (which vetoes the base spans), is no veto.
        {L"1-800-FLOWERS USA", L"1-800-FLOWERS|1-800-FLOWERS|1-800-FLOWERS"},
        {L"1-800-FLOWERS 78701-1234", L"1-800-FLOWERS|1-800-FLOWERS|1-800-FLOWERS"},
        {L"1-800-FLOWERS USA 78701-1234", L""},
    };
    for (const auto& [text, found] : cases) {
        EXPECT_EQ(covered(text, usa->applyPhoneRegexes(sixteen(text), false)), found);
        EXPECT_EQ(covered(text, usa->applyPhoneRegexes(std::wstring(text), false)),
                  covered(text, usa->PatternMatcher::applyPhoneRegexes(sixteen(text), false)));
    }
}

TEST_F(USAPhone, WideSpansAreTheBaseOnesOfTheUSALists) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"212-555-1234",
         L"212-555-1234|212-555-1234|212-555-1234|212-555-1234|212-555-1234|212-555-1234"},
        {L"(555) 123-4567", L"123-4567"},
        {L"1-800-FLOWERS", L""},
        {L"Austin TX 78701-1234, 212-555-1234", L""},
        {L"12/25/2015", L""},
    };
    for (const auto& [text, found] : cases)
        EXPECT_EQ(covered(text, usa->applyPhoneRegexes(std::wstring(text), false)), found);
}

TEST_F(USAPhone, RunOfWordsResultsAreCorrectedThroughThePhoneMap) {
    const std::pair<std::vector<std::wstring>, const char*> cases[] = {
        {{L"Tel:", L"212-555-l234"},
         "4+12 212-555-1234 | 4+12 212-555-1234 | 4+12 212-555-1234 | 4+12 212-555-1234 | "
         "4+12 212-555-1234 | 4+12 212-555-1234"},
        // Bare digits that only the last expression reads are a number only in a run of
        // more than one word.
        {{L"1234567890"}, ""},
        {{L"Fax", L"1234567890"}, "3+10 1234567890"},
        {{L"+1", L"212-555-1234"},
         "0+14 +1212-555-1234 | 0+14 +1212-555-1234 | 0+14 +1212-555-1234 | "
         "0+14 +1212-555-1234 | 0+14 +1212-555-1234 | 0+14 +1212-555-1234"},
    };
    for (const auto& [texts, expected] : cases) {
        WordRun run(texts);
        EXPECT_EQ(show(usa->matchingPhone(run.words)), expected);
    }
}

TEST_F(USAPhone, CandidatesAreWholeNumbersWithAKeywordBeforeOrAfter) {
    struct Case {
        const wchar_t* text;
        const wchar_t* first;
        const wchar_t* second;
    };
    const Case cases[] = {
        {L"Tel555-1234", L"Tel555-1234", L""},
        {L"TEL+1.800.555.1234.", L"TEL+1.800.555.1234.", L""},
        {L"555-1234Tel", L"", L"555-1234Tel"},
        {L"555-1234x", L"", L"555-1234"},
        {L"1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-x", L"",
         L"1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(covered(c.text, usa->applyPhoneCandidateRegexes(std::wstring(c.text), true)),
                  c.first);
        EXPECT_EQ(covered(c.text, usa->applyPhoneCandidateRegexes(sixteen(c.text), false)),
                  c.second);
    }
}

}  // namespace
}  // namespace OMNA
