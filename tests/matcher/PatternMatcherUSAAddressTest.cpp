// The postal-address elements the USA address-line merging looks for: states, street
// suffixes, street numbers, prepositions and conjunctions, countries and zip codes, in the
// wide and the 16-bit forms alike.
#include <gtest/gtest.h>

#include <string>

#include "matcher/PatternMatcherUSAFixture.h"

namespace OMNA {
namespace {

using namespace testing;
using USAAddress = USAMatcherTest;

// Runs short address texts through the USA matcher's element finders and compares the substrings
// they return. Most tests hand a table of cases to expectFound, which checks the wide finder
// against the expected text and then requires the 16-bit finder to give the same spans. The
// country test has its own loop and uses the 16-bit form alone. The matcher comes from the shared
// fixture, so the cases only read it.
struct Case {
    const wchar_t* text;
    // The substrings found, longest first, separated by '|'.
    const wchar_t* found;
};

// The finders are overloaded on the text type. These two pointer types pick the overload, which is
// why callers can pass the same member name twice.
typedef Spans (PatternMatcherUSA::*WideApplier)(const std::wstring&);
typedef Spans (PatternMatcherUSA::*SixteenBitApplier)(const wyn::wstring&);

// Each case through the wide applier, and through the 16-bit one with the same spans.
void expectFound(PatternMatcherUSA& usa, WideApplier applyWide, SixteenBitApplier applySixteen,
                 std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const std::wstring text = c.text;
        const Spans spans = (usa.*applyWide)(text);
        // An empty expected string means that nothing may be found. The failure message narrows
        // the text character by character, which suits the ASCII texts used here.
        EXPECT_EQ(covered(text, spans), c.found) << std::string(text.begin(), text.end());
        EXPECT_EQ(show((usa.*applySixteen)(sixteen(text))), show(spans));
    }
}

// All-lower-case "texas" counts but the mixed "tEXAS" does not, and "Texasville" fails because a
// letter follows the name.
TEST_F(USAAddress, StatesAreWholeWordsInTheirWrittenCases) {
    expectFound(*usa, &PatternMatcherUSA::applyStateRegexes, &PatternMatcherUSA::applyStateRegexes,
                {{L"Austin Texas", L"Texas"},
                 {L"AUSTIN, TEXAS", L"TEXAS"},
                 {L"austin texas", L"texas"},
                 {L"Austin TX 78701", L"TX"},
                 {L"Austin, Tex. 78701", L"Tex."},
                 {L"Texasville", L""},
                 {L"tEXAS", L""},
                 {L"New York, NY", L"New York|NY"},
                 {L"Wash.D.C.", L"Wash.D.C."},
                 // Oregon's code is not among the codes; its abbreviations are.
                 {L"Salem OR", L""},
                 {L"Salem Or.", L"Or."},
                 {L"SALEM ORE.", L"ORE."}});
}

// "avenue" and "rd" are among the lower-case forms, while "ave" and "lane" are found only
// capitalised or in capitals.
TEST_F(USAAddress, StreetSuffixesAreWrittenOrCapitalisedAndTenAreLowerCase) {
    expectFound(*usa, &PatternMatcherUSA::applyStreetRegexes,
                &PatternMatcherUSA::applyStreetRegexes,
                {{L"5 Main Ave", L"Ave"},
                 {L"5 MAIN AVE", L"AVE"},
                 {L"5 Main aVE", L""},
                 {L"5 Main Avenue", L"Avenue"},
                 {L"5 main avenue", L"avenue"},
                 {L"5 main ave", L""},
                 {L"5 main lane", L""},
                 {L"5 Main Lane", L"Lane"},
                 {L"5 main rd", L"rd"},
                 {L"Suite 200", L"Suite"},
                 {L"BLDG 7", L"BLDG"},
                 {L"Avenues", L""}});
}

// Three to five digits count: "123" and "12345" are found, "12" and "123456" are not. A letter or
// a dash right after the digits also rules the number out.
TEST_F(USAAddress, StreetNumbersStartTheTextAndStandAlone) {
    expectFound(*usa, &PatternMatcherUSA::applyStreetNumRegexes,
                &PatternMatcherUSA::applyStreetNumRegexes,
                {{L"123 Main St", L"123"},
                 {L"12 Main St", L""},
                 {L"123O Main", L""},
                 {L"12345 Main", L"12345"},
                 {L"123456 Main", L""},
                 {L"123-4 Main", L""},
                 {L"Main 123", L""}});
}

TEST_F(USAAddress, PrepositionsAndConjunctionsComeLongestFirst) {
    const std::wstring text = L"Suite 5 at Main and Elm";
    // "and" at 16 precedes "at" at 8 because it is longer. Words of equal length keep their text
    // order, as "of|on" shows below.
    EXPECT_EQ(show(usa->applyPrepositionConjunctionRegexes(text)), "16+3 8+2");
    EXPECT_EQ(show(usa->applyPrepositionConjunctionRegexes(sixteen(text))), "16+3 8+2");
    expectFound(*usa, &PatternMatcherUSA::applyPrepositionConjunctionRegexes,
                &PatternMatcherUSA::applyPrepositionConjunctionRegexes,
                {{L"Office for rent as is", L"for|as"},
                 {L"Suite in Austin", L"in"},
                 {L"Station at Main", L"at"},
                 {L"Bank of Ohio on Elm", L"of|on"},
                 {L"AND AT", L""}});
}

// The names are pattern text: brackets group and '.' stands for any character.
TEST_F(USAAddress, CountryNamesAreWrittenOrUpperCasePatternText) {
    // The brackets in the Cocos name only group, so the name matches without them and fails on a
    // text that has them. The dots of U.S.A match any character, hence "U-S-A" is found.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Ottawa, Canada", L"Canada"},
        {L"OTTAWA CANADA", L"CANADA"},
        {L"ottawa canada", L""},
        {L"Cocos Keeling Islands", L"Cocos Keeling Islands"},
        {L"Cocos (Keeling) Islands", L""},
        {L"Made in USA", L"USA"},
        {L"U-S-A", L"U-S-A"},
        {L"Seoul, Korea", L"Korea"},
        {L"Canadian", L""},
    };
    for (const auto& [text, found] : cases)
        EXPECT_EQ(covered(text, usa->applyCountryRegexes(sixteen(text))), found);
}

// A state code or country is taken in only when it touches the digits: "TX78701-1234USA" is one
// result, but the space in "78701-1234 USA" leaves the country out. Five digits alone, or nine
// without a separator, give nothing.
TEST_F(USAAddress, ZipCodesAreFiveAndFourDigitsWithAStateBeforeAndACountryAfter) {
    expectFound(*usa, &PatternMatcherUSA::applyZipCodeRegexes,
                &PatternMatcherUSA::applyZipCodeRegexes,
                {{L"Austin 78701-1234", L"78701-1234"},
                 {L"TX78701-1234", L"TX78701-1234"},
                 {L"TX78701-1234USA", L"TX78701-1234USA"},
                 {L"78701-1234 USA", L"78701-1234"},
                 {L"Austin 78701", L""},
                 {L"787011234", L""},
                 {L"1-78701-1234", L""}});
}

}  // namespace
}  // namespace OMNA
