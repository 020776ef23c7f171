// The Korea pattern rows.
#ifndef OMNA_MATCHER_PATTERNS_KOREA_H
#define OMNA_MATCHER_PATTERNS_KOREA_H

#include <vector>

#include "matcher/PatternMatcher.h"

namespace OMNA {

// The Korea forms of the digit and phone-character classes.
extern const wchar_t KOREA_OCR_DIGIT[];
extern const wchar_t KOREA_OCR_DIGIT_1_9[];
extern const wchar_t KOREA_OCR_PHONE_CHAR[];

// Every row of the Korea lists, in the order they are filled.
std::vector<PatternRow> patternRowsKorea(PatternMatcher& m);

}  // namespace OMNA

#endif  // OMNA_MATCHER_PATTERNS_KOREA_H
