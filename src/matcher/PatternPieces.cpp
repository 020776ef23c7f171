// The composed pieces shared by the locale matchers' patterns.
#include "matcher/PatternPieces.h"

#include "builders/TopLevelDomains.h"
#include "model/Characters.h"

namespace OMNA {

// Plain concatenation: nothing is escaped and no separator is added, so each part must already be
// valid where it lands in the pattern. The views are read before the call returns, which lets
// callers pass temporaries.
std::wstring compose(std::initializer_list<std::wstring_view> parts) {
    std::wstring pattern;
    for (std::wstring_view part : parts)
        pattern += part;
    return pattern;
}

std::wstring topLevelDomainList() {
    std::wstring list;
    for (const wchar_t* name : topLevelDomainNames) {
        // No '|' is written before the first name or after the last; an empty alternative would
        // match without a name.
        if (!list.empty()) list += L'|';
        list += name;
    }
    return list;
}

std::wstring phoneKeywordGroup() {
    // Adds "FAX" beside "Fax"; an all-lower-case "fax" is not matched.
    const std::wstring upper = asciiUpper(PHONE_KEYWORDS);
    return compose({L"(", PHONE_KEYWORDS, L"|", upper, L"|", upper, L")"});
}

std::wstring phoneCandidateWholeText(std::wstring_view phoneChar) {
    return compose({L"^", phoneKeywordGroup(), LR"(?\+?)", phoneChar, L"+[.,]?$"});
}

std::wstring emailAddressPattern(std::wstring_view separators) {
    const std::wstring runs = compose({EMAIL_CHAR, L"+(?:[", separators, L"]", EMAIL_CHAR, L"+)*"});
    return compose({runs, L"@", runs, L"[", separators, LR"(-][A-Za-z\[\](]+)"});
}

// The rows hold the addresses of the matcher's own lists, so they must not be used after the
// matcher is gone.
std::vector<PatternRow> measureAndOtherPairRows(PatternMatcher& matcher) {
    OutputPairList* measure = &matcher.measureOutputPairs;
    OutputPairList* other = &matcher.otherOutputPairs;
    return {
        {measure, L"[o0O]/[o0O]$", L"%"},
        {measure, LR"((^\$[0-9oOlIi/!zZsSBg]+))", L"$1"},
        {other, L"/]/", L"/1/"},
        {other, L"''", L"\""},
        {other, L"'J", L"j"},
        {other, LR"(\(\))", L"0"},
        {other, L"--", L"-"},
        {other, L"vv", L"w"},
        {other, L"VV", L"W"},
    };
}

}  // namespace OMNA
