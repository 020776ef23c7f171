// The Korea pattern matcher: its networks, its lists, its candidate filter and the
// run-of-words operations it finds by network search.
#include "matcher/PatternMatcherKorea.h"

#include <cstdint>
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

// A label of an e-mail address in a line. A word label ("email", "e-mail") rejects the
// paths that overlap it; the others only those that start inside them.
struct EmailLabel {
    std::wstring_view text;
    bool word;
};

constexpr EmailLabel kEmailLabels[] = {
    {L"email", true}, {L"e-mail", true}, {L"e.", false}, {L"mail.", false}};

// Domain endings followed by a blank, where a URL or e-mail address ends.
constexpr std::wstring_view kBlankTerminatedDomains[] = {L".com ", L".kr ", L".net ", L".org "};

// [start, end] of a path in the line text; an empty path ends before it starts.
Range rangeOf(const NetworkPath& path) {
    const int32_t start = static_cast<int32_t>(path.start);
    return {start, start + static_cast<int32_t>(path.length) - 1};
}

// [start, end] of a text of n characters at position p.
Range rangeAt(std::size_t p, std::size_t n) {
    return {static_cast<int32_t>(p), static_cast<int32_t>(p + n) - 1};
}

// The first place of the label in the text where it stands as a label: a word label followed
// by '@' or after an ASCII letter or digit is part of an address (‹email@x.com›,
// ‹myemail@gmail.com›).
std::size_t findLabel(const std::wstring& text, const EmailLabel& label) {
    const std::size_t n = label.text.size();
    auto partOfAddress = [&](std::size_t p) {
        return (p + n < text.size() && text[p + n] == L'@') ||
               (p > 0 && isAsciiLetterOrDigit(text[p - 1]));
    };
    std::size_t p = text.find(label.text);
    while (label.word && p != std::wstring::npos && partOfAddress(p))
        p = text.find(label.text, p + 1);
    return p;
}

}  // namespace

bool filterEmail(WordLine& line, NetworkPath& path) {
    const Range candidate = rangeOf(path);
    const std::wstring text = asciiLower(line.getText());
    // Only the first label found is looked at.
    for (const EmailLabel& label : kEmailLabels) {
        const std::size_t found = findLabel(text, label);
        if (found == std::wstring::npos) continue;
        const Range range = rangeAt(found, label.text.size());
        if (label.word) return isRangeOverlapped(range, candidate);
        return range.start <= candidate.start && candidate.start <= range.end;
    }
    return false;
}

bool filterURL(WordLine& line, NetworkPath& path) {
    const Range candidate = rangeOf(path);
    const std::wstring text = asciiLower(line.getText());
    for (const std::wstring_view domain : kBlankTerminatedDomains) {
        const std::size_t found = text.find(domain);
        if (found == std::wstring::npos) continue;
        // The dot and the letters, without the blank.
        const Range range = rangeAt(found, domain.size() - 1);
        if (isRangeOverlapped(range, candidate) && candidate.end != range.end) return true;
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
    return correctedEmailsByNetwork(words);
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
