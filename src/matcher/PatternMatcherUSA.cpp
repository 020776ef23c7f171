// The USA pattern matcher: its networks, its lists and the operations it adds or overrides.
#include "matcher/PatternMatcherUSA.h"

#include "builders/DatetimeNetworkBuilderUSA.h"
#include "builders/EmailNetworkBuilder.h"
#include "builders/PhoneNumberNetworkBuilderUSA.h"
#include "builders/URLNetworkBuilder.h"
#include "model/WString.h"

namespace OMNA {

PatternMatcherUSA::PatternMatcherUSA()
    : datetimeBuilder(std::make_unique<DatetimeNetworkBuilderUSA>()),
      phoneNumberBuilder(std::make_unique<PhoneNumberNetworkBuilderUSA>()),
      urlBuilder(std::make_unique<URLNetworkBuilderUSA>()),
      emailBuilder(std::make_unique<EmailNetworkBuilderUSA>()) {
    urlNetwork = urlBuilder->buildNetwork();
    datetimeNetwork = datetimeBuilder->buildNetwork();
    phoneNetwork = phoneNumberBuilder->buildNetwork();
    emailNetwork = emailBuilder->buildNetwork();
}

PatternMatcherUSA::~PatternMatcherUSA() {
    datetimeBuilder.reset();
    phoneNumberBuilder.reset();
    urlBuilder.reset();
    emailBuilder.reset();
}

std::vector<ParsingResult_> PatternMatcherUSA::matchingEmail(std::vector<Word*>& words) {
    return matchingByNetwork(emailNetwork, words);
}

std::vector<ParsingResult_> PatternMatcherUSA::matchingURL(std::vector<Word*>& words) {
    return matchingByNetwork(urlNetwork, words);
}

Spans PatternMatcherUSA::applyPhoneRegexes(const wyn::wstring& text, bool useLast) {
    return PatternMatcher::applyPhoneRegexes(text, useLast);
}

void PatternMatcherUSA::correctMACPhone(wyn::wstring& text, unsigned start, unsigned length) {
    PatternMatcher::correctMACPhone(text, start, length);
}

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
Spans PatternMatcherUSA::applyPrepositionConjunctionRegexes(const wyn::wstring& text) {
    return applyRegexes(text, prepositionRegexes);
}
Spans PatternMatcherUSA::applyPrepositionConjunctionRegexes(const std::wstring& text) {
    return applyRegexes(text, prepositionRegexes);
}

}  // namespace OMNA
