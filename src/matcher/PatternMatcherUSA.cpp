// The USA pattern matcher: its networks, its lists and the operations it adds or overrides.
#include "matcher/PatternMatcherUSA.h"

#include <algorithm>

#include "builders/DatetimeNetworkBuilderUSA.h"
#include "builders/EmailNetworkBuilder.h"
#include "builders/PhoneNumberNetworkBuilderUSA.h"
#include "builders/URLNetworkBuilder.h"
#include "matcher/PatternsUSA.h"
#include "matcher/SixteenBitText.h"
#include "model/WString.h"

namespace OMNA {

namespace {

// The characters of a segment spelled in letters, and those of them that are no digit
// look-alike.
constexpr std::wstring_view kLetterLike = L"ABCDEFGHJKLMNPQRTUVWXYabcdefghjkmnpqrtuvwxylI10O";
// The characters 1, 0, I, O and l stand in both sets: they fit a segment spelled in letters but do
// not make it one. A segment such as "1O0" therefore counts as a number, while "FL0W" counts as
// letters because of its F, L and W.
constexpr std::wstring_view kDigitLike = L"10IOZSliozs";

bool isOneOf(std::wstring_view set, wchar_t c) {
    return set.find(c) != std::wstring_view::npos;
}

}  // namespace

// The builders are made first because the body asks each of them for its network. patternRowsUSA
// receives *this, so it is called in the body, when the base class and all the list members are
// already constructed.
PatternMatcherUSA::PatternMatcherUSA()
    : datetimeBuilder(std::make_unique<DatetimeNetworkBuilderUSA>()),
      phoneNumberBuilder(std::make_unique<PhoneNumberNetworkBuilderUSA>()),
      urlBuilder(std::make_unique<URLNetworkBuilderUSA>()),
      emailBuilder(std::make_unique<EmailNetworkBuilderUSA>()) {
    urlNetwork = urlBuilder->buildNetwork();
    datetimeNetwork = datetimeBuilder->buildNetwork();
    phoneNetwork = phoneNumberBuilder->buildNetwork();
    emailNetwork = emailBuilder->buildNetwork();
    loadPatterns(patternRowsUSA(*this));
}

// Defined here, where the builder types are complete: the header only declares them forward, and a
// unique_ptr cannot delete an incomplete type. The explicit resets destroy the builders before the
// regex lists and the base class, and datetimeBuilder first; implicit destruction would run in the
// reverse order of declaration.
PatternMatcherUSA::~PatternMatcherUSA() {
    datetimeBuilder.reset();
    phoneNumberBuilder.reset();
    urlBuilder.reset();
    emailBuilder.reset();
}

std::vector<ParsingResult_> PatternMatcherUSA::matchingEmail(std::vector<Word*>& words) {
    std::vector<ParsingResult_> results;
    for (ParsingResult_& result : matchingByNetwork(emailNetwork, words)) {
        cutEmailLabel(result, words);
        // A result whose length is zero once cutEmailLabel has run is dropped. The length is read
        // before the move, since the moved-from result must not be used again.
        if (result.length != 0) results.push_back(std::move(result));
    }
    return results;
}

std::vector<ParsingResult_> PatternMatcherUSA::matchingURL(std::vector<Word*>& words) {
    return matchingByNetwork(urlNetwork, words);
}

Spans PatternMatcherUSA::applyPhoneRegexes(const wyn::wstring& text, bool useLast) {
    Spans spans = PatternMatcher::applyPhoneRegexes(text, useLast);
    // An address line with a country and a zip code holds no number spelled in letters.
    if (!applyCountryRegexes(text).empty() && !applyZipCodeRegexes(text).empty()) return spans;
    // The letter patterns run on the widened copy, and correctPhoneMatchRange gets the same copy,
    // so that spans and text share one indexing.
    const std::wstring wide = widened(text);
    for (const Regex& regex : letterPhoneRegexes) {
        for (Span span : regex.findAll(wide)) {
            correctPhoneMatchRange(wide, span.first, span.second);
            spans.push_back(span);
        }
    }
    // The letter spans were appended behind the base spans, so the joined list is sorted again
    // before it is returned.
    sortMatches(spans);
    return spans;
}

void PatternMatcherUSA::correctMACPhone(wyn::wstring& text, unsigned start, unsigned length) {
    // Also keeps the unsigned subtraction below from wrapping when start lies past the end.
    if (start >= text.size()) return;
    unsigned short* units = text.data();
    // Clamps to the text without forming start + length, which could overflow. With 12 units,
    // start 5 and length 20, min(20, 7) gives 7 and end is 12.
    const unsigned end = start + std::min(length, text.size() - start);
    // The separators '-' and '.' cut the segments; the phone map leaves them as they are.
    for (unsigned first = start; first < end;) {
        unsigned last = first;
        while (last < end && units[last] != u'-' && units[last] != u'.')
            ++last;
        correctSegment(units + first, units + last);
        // Steps over the separator. Two separators in a row give an empty segment, which
        // correctSegment leaves alone.
        first = last + 1;
    }
}

// Sorts a segment into one of three cases. With no pure letter ("180") each character goes through
// correctPhoneChar; with only letter-like ones ("FL0W") the digit look-alikes become letters,
// giving "FLOW"; a mixture ("4CALL") is left as it is.
void PatternMatcherUSA::correctSegment(unsigned short* first, unsigned short* last) {
    const bool letterLike =
        std::all_of(first, last, [](unsigned short c) { return isOneOf(kLetterLike, c); });
    const bool pureLetter = std::any_of(first, last, [](unsigned short c) {
        return isOneOf(kLetterLike, c) && !isOneOf(kDigitLike, c);
    });
    if (pureLetter && !letterLike) return;
    for (unsigned short* c = first; c != last; ++c) {
        if (!pureLetter) {
            correctPhoneChar(*c);
        } else if (*c == u'1' || *c == u'l') {
            *c = u'I';
        } else if (*c == u'0') {
            *c = u'O';
        }
    }
}

// A non-empty result here, together with one from the zip-code patterns, makes applyPhoneRegexes
// skip the letter numbers.
Spans PatternMatcherUSA::applyCountryRegexes(const wyn::wstring& text) {
    return applyRegexes(text, countryRegexes);
}

Spans PatternMatcherUSA::applyStateRegexes(const wyn::wstring& text) {
    return applyRegexes(text, stateRegexes);
}

Spans PatternMatcherUSA::applyStateRegexes(const std::wstring& text) {
    return applyRegexes(text, stateRegexes);
}

Spans PatternMatcherUSA::applyStreetRegexes(const wyn::wstring& text) {
    return applyRegexes(text, streetRegexes);
}

Spans PatternMatcherUSA::applyStreetRegexes(const std::wstring& text) {
    return applyRegexes(text, streetRegexes);
}

Spans PatternMatcherUSA::applyStreetNumRegexes(const wyn::wstring& text) {
    return applyRegexes(text, streetNumRegexes);
}

Spans PatternMatcherUSA::applyStreetNumRegexes(const std::wstring& text) {
    return applyRegexes(text, streetNumRegexes);
}

// Widens once and delegates, so that the lists are not run on a text converted again for each
// pattern.
Spans PatternMatcherUSA::applyPrepositionConjunctionRegexes(const wyn::wstring& text) {
    return applyPrepositionConjunctionRegexes(widened(text));
}

Spans PatternMatcherUSA::applyPrepositionConjunctionRegexes(const std::wstring& text) {
    Spans spans;
    for (const RegexList* list : {&prepositionRegexes, &conjunctionRegexes}) {
        for (const Regex& regex : *list) {
            const Spans found = applyRegex(text, regex);
            spans.insert(spans.end(), found.begin(), found.end());
        }
    }
    // The spans were gathered pattern by pattern, prepositions before conjunctions, so they need
    // sorting to follow the text.
    sortMatches(spans);
    return spans;
}

}  // namespace OMNA
