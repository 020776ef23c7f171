// The Korea pattern matcher: the Korea networks and lists, and the candidate filter that keeps
// e-mail labels and blank-terminated domains out of the whole-line e-mail and URL results.
#ifndef OMNA_MATCHER_PATTERN_MATCHER_KOREA_H
#define OMNA_MATCHER_PATTERN_MATCHER_KOREA_H

#include <memory>
#include <vector>

#include "matcher/PatternMatcher.h"

namespace OMNA {

class DatetimeNetworkBuilderKorea;
class EmailNetworkBuilderKorea;
class PhoneNumberNetworkBuilderKorea;
class URLNetworkBuilderKorea;

// True when the path lies on an e-mail label ("email", "e-mail", "e.", "mail.") of the line.
bool filterEmail(WordLine& line, NetworkPath& path);
// True when the path runs into a blank-terminated domain (".com ", ...) of the line without
// ending on its last letter.
bool filterURL(WordLine& line, NetworkPath& path);

class PatternMatcherKorea : public PatternMatcher {
  public:
    PatternMatcherKorea();
    ~PatternMatcherKorea() override;

    std::vector<ParsingResult_> matchingEmail(std::vector<Word*>& words) override;
    std::vector<ParsingResult_> matchingURL(std::vector<Word*>& words) override;
    std::vector<ParsingResult_> matchingPhone(std::vector<Word*>& words) override;
    // The spans of the locale pairs; the other pairs rewrite the word as the base does.
    Spans applyOutputReplacingOtherRegexes(Word& word) override;
    // Erases the e-mail and URL candidates that the filters above reject.
    void filterResult(WordLine& line, std::vector<CategorizedPath>& candidates) override;

    std::unique_ptr<DatetimeNetworkBuilderKorea> datetimeBuilder;
    std::unique_ptr<PhoneNumberNetworkBuilderKorea> phoneNumberBuilder;
    std::unique_ptr<URLNetworkBuilderKorea> urlBuilder;
    std::unique_ptr<EmailNetworkBuilderKorea> emailBuilder;
};

}  // namespace OMNA

#endif  // OMNA_MATCHER_PATTERN_MATCHER_KOREA_H
