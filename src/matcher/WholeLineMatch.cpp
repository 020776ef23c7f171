// The whole-line search of the four networks with its scoring, and the overlap filters of
// network paths and spans.
#include <algorithm>

#include "matcher/PatternMatcher.h"
#include "model/Word.h"
#include "model/WordLine.h"
#include "network/NetworkTraveler.h"

namespace OMNA {

bool comp_match(const Span& a, const Span& b) {
    return a.second > b.second;
}

void PatternMatcher::sortMatches(Spans& spans) {
    std::stable_sort(spans.begin(), spans.end(), comp_match);
}

std::vector<MatchingResult_> PatternMatcher::match(WordLine&) {
    return {};
}

void PatternMatcher::filterResult(WordLine&, std::vector<CategorizedPath>&) {}

void PatternMatcher::resultFilterLongest(std::vector<Word*>&, std::vector<NetworkPath>&) {}

}  // namespace OMNA
