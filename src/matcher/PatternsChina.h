// The China pattern rows: every list of the China matcher in the order it is filled.
#ifndef OMNA_MATCHER_PATTERNS_CHINA_H
#define OMNA_MATCHER_PATTERNS_CHINA_H

#include <string>
#include <vector>

#include "matcher/PatternMatcherChina.h"

namespace OMNA {

// One pattern of a phone group with the kind of number it finds.
struct PhonePatternRow {
    RegexList* regexes;
    PhoneModes* modes;
    phone_regex_mode mode;
    std::wstring pattern;
};

struct PatternRowsChina {
    // The output pairs, then the e-mail, URL, domain and MAC lists.
    std::vector<PatternRow> leading;
    // The four phone groups.
    std::vector<PhonePatternRow> phone;
    // The zip-code, number-word, phone-candidate and e-mail-label lists.
    std::vector<PatternRow> trailing;
};

PatternRowsChina patternRowsChina(PatternMatcherChina& m);

}  // namespace OMNA

#endif  // OMNA_MATCHER_PATTERNS_CHINA_H
