// The USA pattern matcher: the USA networks and lists, phone numbers written partly in
// letters, and the postal-address elements (countries, states, street suffixes, street
// numbers, prepositions) that the USA address-line merging looks for.
#ifndef OMNA_MATCHER_PATTERN_MATCHER_USA_H
#define OMNA_MATCHER_PATTERN_MATCHER_USA_H

#include <memory>
#include <string>
#include <vector>

#include "matcher/PatternMatcher.h"

namespace OMNA {

class DatetimeNetworkBuilderUSA;
class EmailNetworkBuilderUSA;
class PhoneNumberNetworkBuilderUSA;
class URLNetworkBuilderUSA;

class PatternMatcherUSA : public PatternMatcher {
  public:
    PatternMatcherUSA();
    ~PatternMatcherUSA() override;

    using PatternMatcher::applyPhoneRegexes;
    using PatternMatcher::correctMACPhone;

    std::vector<ParsingResult_> matchingEmail(std::vector<Word*>& words) override;
    std::vector<ParsingResult_> matchingURL(std::vector<Word*>& words) override;
    // The base spans and those of the letter phone numbers.
    Spans applyPhoneRegexes(const wyn::wstring& text, bool useLast) override;
    // Letter segments keep their letters; the others go through the phone map.
    void correctMACPhone(wyn::wstring& text, unsigned start, unsigned length) override;

    Spans applyCountryRegexes(const wyn::wstring& text);
    Spans applyStateRegexes(const wyn::wstring& text);
    Spans applyStateRegexes(const std::wstring& text);
    Spans applyStreetRegexes(const wyn::wstring& text);
    Spans applyStreetRegexes(const std::wstring& text);
    Spans applyStreetNumRegexes(const wyn::wstring& text);
    Spans applyStreetNumRegexes(const std::wstring& text);
    Spans applyPrepositionConjunctionRegexes(const wyn::wstring& text);
    Spans applyPrepositionConjunctionRegexes(const std::wstring& text);

    std::unique_ptr<DatetimeNetworkBuilderUSA> datetimeBuilder;
    std::unique_ptr<PhoneNumberNetworkBuilderUSA> phoneNumberBuilder;
    std::unique_ptr<URLNetworkBuilderUSA> urlBuilder;
    std::unique_ptr<EmailNetworkBuilderUSA> emailBuilder;
    RegexList letterPhoneRegexes;
    RegexList countryRegexes;
    RegexList stateRegexes;
    RegexList streetRegexes;
    RegexList streetNumRegexes;
    RegexList prepositionRegexes;

  private:
    // A segment of a phone number between separators, [first, last).
    void correctSegment(unsigned short* first, unsigned short* last);
};

}  // namespace OMNA

#endif  // OMNA_MATCHER_PATTERN_MATCHER_USA_H
