// Construction and destruction of the pattern matcher, its phone correction map and the
// loader of the locales' pattern rows.
#include "matcher/PatternMatcher.h"

#include "network/NetworkTraveler.h"

namespace OMNA {

namespace {

// Characters the recogniser reads for digits and phone punctuation, in insertion order.
const std::pair<unsigned short, unsigned short> basePhoneMap[] = {
    {u'z', u'2'}, {u'Z', u'2'}, {u'l', u'1'},   {u'I', u'1'},   {u'\\', u'1'}, {u'i', u'1'},
    {u'!', u'1'}, {u's', u'5'}, {u'S', u'5'},   {u'g', u'9'},   {u'o', u'0'},  {u'O', u'0'},
    {u'<', u'4'}, {u'@', u'0'}, {0x4E00, u'-'}, {0x00F7, u'+'},
};

}  // namespace

PatternMatcher::PatternMatcher() : traveler(new NetworkTraveler()) {
    for (const auto& [from, to] : basePhoneMap)
        setCorrectionMapPhone(from, to);
}

PatternMatcher::~PatternMatcher() = default;

void PatternMatcher::setCorrectionMapPhone(unsigned short from, unsigned short to) {
    correctionMapPhone.emplace(from, to);
}

bool PatternMatcher::correctPhoneChar(wchar_t& c) {
    const auto it = correctionMapPhone.find(static_cast<unsigned short>(c));
    if (it == correctionMapPhone.end()) return false;
    c = static_cast<wchar_t>(it->second);
    return true;
}

bool PatternMatcher::correctPhoneChar(unsigned short& c) {
    const auto it = correctionMapPhone.find(c);
    if (it == correctionMapPhone.end()) return false;
    c = it->second;
    return true;
}

void PatternMatcher::loadPatterns(const std::vector<PatternRow>& rows) {
    for (const PatternRow& row : rows) {
        if (row.regexes != nullptr) row.regexes->emplace_back(row.pattern);
        if (row.pairs != nullptr) row.pairs->push_back({Regex(row.pattern), row.replacement});
    }
}

}  // namespace OMNA
