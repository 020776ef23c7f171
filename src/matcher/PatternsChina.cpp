// The China pattern rows, composed from the named pieces.
#include "matcher/PatternsChina.h"

namespace OMNA {

PatternRowsChina patternRowsChina(PatternMatcherChina&) {
    return {};
}

}  // namespace OMNA
