// The Korea pattern matcher: its networks, its lists, its candidate filter and the
// run-of-words operations it finds by network search.
#include "matcher/PatternMatcherKorea.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "builders/DatetimeNetworkBuilderKorea.h"
#include "builders/EmailNetworkBuilder.h"
#include "builders/PhoneNumberNetworkBuilderKorea.h"
#include "builders/URLNetworkBuilder.h"
#include "matcher/PatternsKorea.h"
#include "model/Characters.h"
#include "model/WordLine.h"

namespace OMNA {

namespace {

// Whether [s1, e1] and [s2, e2] share a position; touching ranges do not.
bool rangesOverlap(long s1, long e1, long s2, long e2) {
    return std::max(e1, e2) - std::min(s1, s2) + 1 < (e1 - s1 + 1) + (e2 - s2 + 1);
}

}  // namespace

bool filterEmail(WordLine& line, NetworkPath& path) {
    const long s = path.start;
    const long e = s + static_cast<long>(path.length) - 1;
    const std::wstring text = asciiLower(line.getText());
    for (const std::wstring_view label : {L"email", L"e-mail", L"e.", L"mail."}) {
        const std::size_t found = text.find(label);
        if (found == std::wstring::npos) continue;
        const long p = static_cast<long>(found);
        const long last = p + static_cast<long>(label.size()) - 1;
        if (label == L"email" || label == L"e-mail") return rangesOverlap(p, last, s, e);
        return p <= s && s <= last;
    }
    return false;
}

bool filterURL(WordLine& line, NetworkPath& path) {
    const long s = path.start;
    const long e = s + static_cast<long>(path.length) - 1;
    const std::wstring text = asciiLower(line.getText());
    for (const std::wstring_view domain : {L".com ", L".kr ", L".net ", L".org "}) {
        const std::size_t found = text.find(domain);
        if (found == std::wstring::npos) continue;
        const long p = static_cast<long>(found);
        const long last = p + static_cast<long>(domain.size()) - 2;
        if (rangesOverlap(p, last, s, e) && e != last) return true;
    }
    return false;
}

PatternMatcherKorea::PatternMatcherKorea()
    : datetimeBuilder(std::make_unique<DatetimeNetworkBuilderKorea>()),
      phoneNumberBuilder(std::make_unique<PhoneNumberNetworkBuilderKorea>()),
      urlBuilder(std::make_unique<URLNetworkBuilderKorea>()),
      emailBuilder(std::make_unique<EmailNetworkBuilderKorea>()) {
    datetimeNetwork = datetimeBuilder->buildNetwork();
    phoneNetwork = phoneNumberBuilder->buildNetwork();
    urlNetwork = urlBuilder->buildNetwork();
    emailNetwork = emailBuilder->buildNetwork();
    setCorrectionMapPhone(u't', u'1');
    loadPatterns(patternRowsKorea(*this));
}

PatternMatcherKorea::~PatternMatcherKorea() {
    datetimeBuilder.reset();
    phoneNumberBuilder.reset();
    urlBuilder.reset();
    emailBuilder.reset();
}

void PatternMatcherKorea::filterResult(WordLine& line, std::vector<CategorizedPath>& candidates) {
    for (auto it = candidates.begin(); it != candidates.end();) {
        NetworkPath& path = it->second;
        bool erase = false;
        if (it->first == TEXTRECO_CATEGORY_EMAIL)
            erase = filterEmail(line, path) || filterURL(line, path);
        else if (it->first == TEXTRECO_CATEGORY_URL)
            erase = filterURL(line, path);
        it = erase ? candidates.erase(it) : it + 1;
    }
}

std::vector<ParsingResult_> PatternMatcherKorea::matchingEmail(std::vector<Word*>& words) {
    std::vector<ParsingResult_> results = matchingByNetwork(emailNetwork, words);
    for (ParsingResult_& result : results) {
        correctEmail(result.text);
        cutEmailLabel(result, words);
    }
    return results;
}

std::vector<ParsingResult_> PatternMatcherKorea::matchingURL(std::vector<Word*>& words) {
    return matchingByNetwork(urlNetwork, words);
}

std::vector<ParsingResult_> PatternMatcherKorea::matchingPhone(std::vector<Word*>& words) {
    return matchingByNetwork(phoneNetwork, words);
}

Spans PatternMatcherKorea::applyOutputReplacingOtherRegexes(Word& word) {
    Spans spans;
    for (const OutputPair& pair : localeOutputPairs) {
        const Spans found = correctOutput_regex(word, pair.regex, pair.format);
        spans.insert(spans.end(), found.begin(), found.end());
    }
    PatternMatcher::applyOutputReplacingOtherRegexes(word);
    return spans;
}

}  // namespace OMNA
