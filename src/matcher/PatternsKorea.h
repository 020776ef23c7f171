// The Korea pattern rows.
#ifndef OMNA_MATCHER_PATTERNS_KOREA_H
#define OMNA_MATCHER_PATTERNS_KOREA_H

#include <vector>

#include "matcher/PatternMatcher.h"

namespace OMNA {

// Every row of the Korea lists, in the order they are filled.
std::vector<PatternRow> patternRowsKorea(PatternMatcher& m);

}  // namespace OMNA

#endif  // OMNA_MATCHER_PATTERNS_KOREA_H
