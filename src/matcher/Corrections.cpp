// The repairs of confusable characters inside found entities: the phone map, URL and e-mail
// look-alikes, letter case from letter heights, and the output-replacing pairs.
#include "matcher/PatternMatcher.h"
#include "model/WString.h"
#include "model/Word.h"

namespace OMNA {

void PatternMatcher::correctURL(wyn::wstring&) {}
void PatternMatcher::correctURL(std::wstring&) {}
void PatternMatcher::correctEmail(wyn::wstring&) {}
void PatternMatcher::correctEmail(std::wstring&) {}
void PatternMatcher::correctEmail_Sub(wyn::wstring&) {}
void PatternMatcher::correctEmail_Sub(std::wstring&) {}
void PatternMatcher::correctMACPhone(wyn::wstring&, unsigned, unsigned) {}
void PatternMatcher::correctMACPhone(std::wstring&, unsigned, unsigned) {}
void PatternMatcher::correctMACPhone(Word&, unsigned, unsigned) {}
void PatternMatcher::correctGeneralNumber(wyn::wstring&) {}
void PatternMatcher::correctGeneralNumber(std::wstring&) {}
bool PatternMatcher::correctPhoneMatchRange(const std::wstring&, unsigned&, unsigned&) {
    return false;
}
void PatternMatcher::correctCase(Word*) {}
void PatternMatcher::correctCase(unsigned short*, const _xetRecognizedText*) {}
Spans PatternMatcher::correctOutput_regex(Word&, const Regex&, const std::wstring&) {
    return {};
}
Spans PatternMatcher::applyOutputReplacingRegexes(Word&) {
    return {};
}
Spans PatternMatcher::applyOutputReplacingURLRegexes(Word&) {
    return {};
}
Spans PatternMatcher::applyOutputReplacingMeasureRegexes(Word&) {
    return {};
}
Spans PatternMatcher::applyOutputReplacingOtherRegexes(Word&) {
    return {};
}

}  // namespace OMNA
