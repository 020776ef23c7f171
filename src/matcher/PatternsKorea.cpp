// The Korea pattern rows: every list of the Korea matcher in the order it is filled, composed
// from the named pieces.
#include "matcher/PatternsKorea.h"

#include "matcher/PatternPieces.h"

namespace OMNA {

std::vector<PatternRow> patternRowsKorea(PatternMatcher& m) {
    return measureAndOtherPairRows(m);
}

}  // namespace OMNA
