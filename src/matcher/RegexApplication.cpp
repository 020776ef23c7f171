// The regular-expression lists applied to a text as (start, length) spans, with the vetoes
// between lists, and the run-of-words operations built on them and on the networks.
#include "matcher/PatternMatcher.h"
#include "model/WString.h"
#include "model/Word.h"
#include "network/NetworkTraveler.h"

namespace OMNA {

Spans PatternMatcher::applyRegex(const wyn::wstring&, const Regex&) {
    return {};
}
Spans PatternMatcher::applyRegex(const std::wstring&, const Regex&) {
    return {};
}
Spans PatternMatcher::applyRegexes(const wyn::wstring&, const RegexList&) {
    return {};
}
Spans PatternMatcher::applyRegexes(const std::wstring&, const RegexList&) {
    return {};
}
Spans PatternMatcher::applyRegexes(wyn::wstring&) {
    return {};
}
Spans PatternMatcher::applyRegexes(std::wstring&) {
    return {};
}
Spans PatternMatcher::applyURLRegexes(const wyn::wstring&) {
    return {};
}
Spans PatternMatcher::applyURLRegexes(const std::wstring&) {
    return {};
}
Spans PatternMatcher::applyURLRegexes(Word&) {
    return {};
}
Spans PatternMatcher::applyEmailRegexes(wyn::wstring&) {
    return {};
}
Spans PatternMatcher::applyEmailRegexes(std::wstring&) {
    return {};
}
Spans PatternMatcher::applyURLEmailRegexes(wyn::wstring&) {
    return {};
}
Spans PatternMatcher::applyDateRegexes(const wyn::wstring&) {
    return {};
}
Spans PatternMatcher::applyDateRegexes(const std::wstring&) {
    return {};
}
Spans PatternMatcher::applyTimeRegexes(const wyn::wstring&) {
    return {};
}
Spans PatternMatcher::applyTimeRegexes(const std::wstring&) {
    return {};
}
Spans PatternMatcher::applyMACRegexes(const wyn::wstring&) {
    return {};
}
Spans PatternMatcher::applyMACRegexes(const std::wstring&) {
    return {};
}
Spans PatternMatcher::applyTopLevelDomainRegexes(const wyn::wstring&) {
    return {};
}
Spans PatternMatcher::applyTopLevelDomainRegexes(const std::wstring&) {
    return {};
}
Spans PatternMatcher::applyHttpRegexes(const wyn::wstring&) {
    return {};
}
Spans PatternMatcher::applyHttpRegexes(const std::wstring&) {
    return {};
}
Spans PatternMatcher::applyNumberRegexes(const wyn::wstring&) {
    return {};
}
Spans PatternMatcher::applyGeneralNumberWordRegexes(wyn::wstring&) {
    return {};
}
Spans PatternMatcher::applyGeneralNumberWordRegexes(std::wstring&) {
    return {};
}
Spans PatternMatcher::applyPhoneCandidateRegexes(const wyn::wstring&, bool) {
    return {};
}
Spans PatternMatcher::applyPhoneCandidateRegexes(const std::wstring&, bool) {
    return {};
}
Spans PatternMatcher::applyPhoneRegexes(const wyn::wstring&, bool) {
    return {};
}
Spans PatternMatcher::applyPhoneRegexes(const std::wstring&, bool) {
    return {};
}
Spans PatternMatcher::applyZipCodeRegexes(const wyn::wstring&) {
    return {};
}
Spans PatternMatcher::applyZipCodeRegexes(const std::wstring&) {
    return {};
}

std::vector<ParsingResult_> PatternMatcher::matchingGeneral(std::vector<Word*>&) {
    return {};
}
std::vector<ParsingResult_> PatternMatcher::matchingEmail(std::vector<Word*>&) {
    return {};
}
std::vector<ParsingResult_> PatternMatcher::matchingURL(std::vector<Word*>&) {
    return {};
}
std::vector<ParsingResult_> PatternMatcher::matchingPhone(std::vector<Word*>&) {
    return {};
}

namespace {

// The paths of the network over the words, overlaps removed.
std::vector<NetworkPath> longestPaths(PatternMatcher& matcher, NodeNetwork* network,
                                      std::vector<Word*>& words) {
    std::vector<NetworkPath> paths = matcher.traveler->searchNetwork(network, words);
    matcher.resultFilterLongest(words, paths);
    return paths;
}

// A path as a result: its start and its Points' texts joined, uncorrected.
ParsingResult_ resultOf(const NetworkPath& path) {
    ParsingResult_ result;
    result.start = path.start;
    for (const NetworkPath::Point& point : path.points)
        result.text += point.text;
    result.length = static_cast<unsigned>(result.text.size());
    return result;
}

}  // namespace

std::vector<ParsingResult_> PatternMatcher::matchingByNetwork(NodeNetwork* network,
                                                              std::vector<Word*>& words) {
    std::vector<ParsingResult_> results;
    for (const NetworkPath& path : longestPaths(*this, network, words))
        results.push_back(resultOf(path));
    return results;
}

std::vector<ParsingResult_> PatternMatcher::matchingDatetime(std::vector<Word*>& words) {
    std::vector<ParsingResult_> results;
    for (NetworkPath& path : longestPaths(*this, datetimeNetwork, words)) {
        results.push_back(resultOf(path));
        // A path without a parser has no field strings.
        if (path.parser != nullptr) results.back().fields = path.parser(path.points);
    }
    return results;
}

}  // namespace OMNA
