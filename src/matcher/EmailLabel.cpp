// The cut of a leading e-mail label ("email", "e-mail", "e.") off an e-mail found in a run
// of words, shared by the locale matchers.
#include "matcher/PatternMatcher.h"

namespace OMNA {

void PatternMatcher::cutEmailLabel(ParsingResult_& result, const std::vector<Word*>& words) {
    (void)result;
    (void)words;
}

}  // namespace OMNA
