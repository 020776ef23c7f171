// The USA pattern rows and the USA tables they are composed from.
#ifndef OMNA_MATCHER_PATTERNS_USA_H
#define OMNA_MATCHER_PATTERNS_USA_H

#include <vector>

#include "matcher/PatternMatcher.h"

namespace OMNA {

class PatternMatcherUSA;

// Names joined by '|': pattern text, so brackets group and '.' matches any character.
extern const wchar_t COUNTRY_LIST[];
extern const wchar_t STATE_LIST[];
extern const wchar_t STATE_CODE_LIST[];
extern const wchar_t STATE_ABBR_LIST[];
// Street suffixes in upper case, separated by blanks.
extern const wchar_t STREET_WORDS[];

// Every row of the USA lists, in the order they are filled.
std::vector<PatternRow> patternRowsUSA(PatternMatcherUSA& m);

}  // namespace OMNA

#endif  // OMNA_MATCHER_PATTERNS_USA_H
