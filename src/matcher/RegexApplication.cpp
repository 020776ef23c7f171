// The regular-expression lists applied to a text as (start, length) spans, with the vetoes
// between lists, and the run-of-words operations built on them and on the networks.
#include <algorithm>

#include "matcher/PatternMatcher.h"
#include "matcher/SixteenBitText.h"
#include "model/Characters.h"
#include "model/Word.h"
#include "network/NetworkTraveler.h"

namespace OMNA {

namespace {

// Stops at the first expression that matches. An empty list gives false, so an empty veto list
// vetoes nothing.
bool anyMatch(const RegexList& list, const std::wstring& text) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Regex& regex) { return regex.search(text); });
}

// Only the first expression of the list is tried and the rest are ignored; an empty list counts as
// no match.
bool firstMatches(const RegexList& list, const std::wstring& text) {
    return !list.empty() && list.front().search(text);
}

void append(Spans& spans, const Spans& more) {
    spans.insert(spans.end(), more.begin(), more.end());
}

// Takes the spans by value, so the sort works on a copy and the caller's list keeps its order.
Spans longestFirst(Spans spans) {
    PatternMatcher::sortMatches(spans);
    return spans;
}

// The spans of every list over a text of either width, longest first; the e-mail fallback
// may rewrite the text.
template <typename Text>
Spans allListSpans(PatternMatcher& matcher, Text& text) {
    // The URL search has to come before the e-mail one: the e-mail fallback may rewrite the text,
    // and the phone, date, time and MAC searches after it then read the rewritten characters.
    Spans spans = matcher.applyURLRegexes(text);
    append(spans, matcher.applyEmailRegexes(text));
    // The false leaves the last phone expression out, as for a single word in matchingPhone.
    append(spans, matcher.applyPhoneRegexes(text, false));
    append(spans, matcher.applyDateRegexes(text));
    append(spans, matcher.applyTimeRegexes(text));
    append(spans, matcher.applyMACRegexes(text));
    return longestFirst(spans);
}

// Joins the words without a separator, so a span found in the result counts characters over the
// whole run. With words of 3 and 4 characters, a span starting at 3 begins the second word.
std::wstring runText(const std::vector<Word*>& words) {
    std::wstring text;
    for (const Word* word : words)
        text += word->getText();
    return text;
}

// One result per span of the text, its entity text corrected in place by correct.
template <typename Correct>
std::vector<ParsingResult_> correctedResults(const std::wstring& text, const Spans& spans,
                                             Correct correct) {
    // Start and length stay those of the span in the run, even when correct changes the size of
    // the entity text. Results keep the order of the spans.
    std::vector<ParsingResult_> results;
    for (const Span& span : spans) {
        std::wstring entity = text.substr(span.first, span.second);
        correct(entity);
        results.push_back({span.first, span.second, entity, {}});
    }
    return results;
}

// An address mentioning the web is a URL, never an e-mail address to repair.
bool mentionsWeb(const std::wstring& text) {
    // The markers are matched case-sensitively and anywhere in the text: "http" also covers
    // "https", while a mixed form such as "Http" is not a marker.
    for (const wchar_t* marker : {L"http", L"HTTP", L"www.", L"WWW."}) {
        if (text.find(marker) != std::wstring::npos) return true;
    }
    return false;
}

// The spans of the e-mail expressions, each without a leading e-mail label; with
// trimBracket, also without an opening bracket that a closing one follows.
Spans addressSpans(const PatternMatcher& matcher, const std::wstring& text, bool trimBracket) {
    Spans spans;
    for (const Regex& regex : matcher.emailRegexes) {
        for (Span span : regex.findAll(text)) {
            const unsigned after = span.first + span.second;
            if (trimBracket && span.second > 0 && text[span.first] == L'(' && after < text.size() &&
                (text[after] == L')' || text[after] == 0x51AB)) {
                ++span.first;
                --span.second;
            }
            // The label is searched in the cut-out address, not in the whole text, so a '^' in the
            // label expression holds at the start of the address. Its length is then taken off the
            // front of the span.
            Span label;
            if (!matcher.emailLabelRegexes.empty() &&
                matcher.emailLabelRegexes.front().search(text.substr(span.first, span.second),
                                                         &label)) {
                span.first += label.second;
                span.second -= label.second;
            }
            spans.push_back(span);
        }
    }
    return spans;
}

// Number spans (those starting with a letter lose it) and label spans, longest first, and
// whether the longest number outgrows every label, so that the first span is a number to
// correct.
struct GeneralNumberSpans {
    Spans spans;
    bool correctFirst = false;
};

GeneralNumberSpans generalNumberSpans(const PatternMatcher& matcher, const std::wstring& text) {
    GeneralNumberSpans result;
    unsigned maxNumber = 0;
    unsigned maxLabel = 0;
    for (const Regex& regex : matcher.numberWordRegexes) {
        for (Span span : regex.findAll(text)) {
            // The length is taken before a leading letter is dropped. A match of (10, 8) that
            // begins with a letter is stored as (11, 7) but still counts as 8 against the labels.
            maxNumber = std::max(maxNumber, span.second);
            // An empty match is treated as if it began with a digit, which leaves it alone;
            // otherwise its unsigned length would wrap below zero.
            const wchar_t first = span.second > 0 ? text[span.first] : L'0';
            if (!isAsciiDigit(first) && first != L'+' && first != L'(') {
                ++span.first;
                --span.second;
            }
            result.spans.push_back(span);
        }
    }
    for (const Regex& regex : matcher.emailLabelRegexes) {
        for (const Span& span : regex.findAll(text)) {
            maxLabel = std::max(maxLabel, span.second);
            result.spans.push_back(span);
        }
    }
    PatternMatcher::sortMatches(result.spans);
    // The comparison is strict, so with no spans at all 0 > 0 is false. The callers rely on this
    // when they take spans.front() without checking for an empty list.
    result.correctFirst = maxNumber > maxLabel;
    return result;
}

}  // namespace

Spans PatternMatcher::applyRegex(const wyn::wstring& text, const Regex& regex) {
    return applyRegex(widened(text), regex);
}

Spans PatternMatcher::applyRegex(const std::wstring& text, const Regex& regex) {
    return regex.findAll(text);
}

Spans PatternMatcher::applyRegexes(const wyn::wstring& text, const RegexList& list) {
    return applyRegexes(widened(text), list);
}

// Each expression is run over the whole text and adds its own matches, so spans of different
// expressions may overlap or coincide before the final sort.
Spans PatternMatcher::applyRegexes(const std::wstring& text, const RegexList& list) {
    Spans spans;
    for (const Regex& regex : list)
        append(spans, regex.findAll(text));
    return longestFirst(spans);
}

Spans PatternMatcher::applyRegexes(wyn::wstring& text) {
    return allListSpans(*this, text);
}

Spans PatternMatcher::applyRegexes(std::wstring& text) {
    return allListSpans(*this, text);
}

Spans PatternMatcher::applyURLRegexes(const wyn::wstring& text) {
    return applyURLRegexes(widened(text));
}

// Takes only the first match of each expression, unlike the searches built on findAll, so there
// are at most as many spans as expressions. They come in list order, unsorted.
Spans PatternMatcher::applyURLRegexes(const std::wstring& text) {
    Spans spans;
    for (const Regex& regex : urlRegexes) {
        Span first;
        if (regex.search(text, &first)) spans.push_back(first);
    }
    return spans;
}

Spans PatternMatcher::applyURLRegexes(Word& word) {
    return applyURLRegexes(word.getText());
}

Spans PatternMatcher::applyEmailRegexes(wyn::wstring& text) {
    // The fallback searches the text as it came while the 16-bit units are repaired.
    const std::wstring wide = widened(text);
    Spans spans = addressSpans(*this, wide, true);
    // The fallback runs only when the regular expressions found no address and the text does not
    // mention the web; otherwise the text is returned unchanged.
    if (!spans.empty() || mentionsWeb(wide)) return longestFirst(spans);
    for (const Regex& regex : emailFallbackRegexes) {
        for (const Span& span : regex.findAll(wide)) {
            // The repair is given the whole text, not the matched part, and runs once per match.
            // The spans come from the wide copy, so no repair affects which later matches are
            // found.
            correctEmail_Sub(text);
            spans.push_back(span);
        }
    }
    return longestFirst(spans);
}

Spans PatternMatcher::applyEmailRegexes(std::wstring& text) {
    Spans spans = addressSpans(*this, text, false);
    if (!spans.empty() || mentionsWeb(text)) return longestFirst(spans);
    for (const Regex& regex : emailFallbackRegexes) {
        // forEach goes on searching the text while it is being repaired, so later matches and
        // later expressions see the corrected characters. This holds only while the repair keeps
        // the length of the text.
        regex.forEach(text, [&](const Span& span) {
            correctEmail_Sub(text);
            spans.push_back(span);
        });
    }
    return longestFirst(spans);
}

Spans PatternMatcher::applyURLEmailRegexes(wyn::wstring& text) {
    // URLs are searched first, on the text as it came, because the e-mail fallback may rewrite it.
    Spans spans = applyURLRegexes(text);
    append(spans, applyEmailRegexes(text));
    return longestFirst(spans);
}

Spans PatternMatcher::applyDateRegexes(const wyn::wstring& text) {
    return applyDateRegexes(widened(text));
}

Spans PatternMatcher::applyDateRegexes(const std::wstring& text) {
    Spans spans = applyRegexes(text, dateRegexes1);
    append(spans, applyRegexes(text, dateRegexes2));
    return longestFirst(spans);
}

Spans PatternMatcher::applyTimeRegexes(const wyn::wstring& text) {
    return applyTimeRegexes(widened(text));
}

Spans PatternMatcher::applyTimeRegexes(const std::wstring& text) {
    // A MAC address reads like a run of times.
    if (anyMatch(macRegexes, text)) return {};
    // Both time lists are gathered before the last sort, so a long match of the second list can
    // come ahead of a short one of the first.
    Spans spans = applyRegexes(text, timeRegexes1);
    append(spans, applyRegexes(text, timeRegexes2));
    return longestFirst(spans);
}

Spans PatternMatcher::applyMACRegexes(const wyn::wstring& text) {
    return applyRegexes(text, macRegexes);
}

Spans PatternMatcher::applyMACRegexes(const std::wstring& text) {
    return applyRegexes(text, macRegexes);
}

Spans PatternMatcher::applyTopLevelDomainRegexes(const wyn::wstring& text) {
    return applyRegexes(text, topLevelDomainRegexes);
}

Spans PatternMatcher::applyTopLevelDomainRegexes(const std::wstring& text) {
    return applyRegexes(text, topLevelDomainRegexes);
}

Spans PatternMatcher::applyHttpRegexes(const wyn::wstring& text) {
    return applyRegexes(text, httpRegexes);
}

Spans PatternMatcher::applyHttpRegexes(const std::wstring& text) {
    return applyRegexes(text, httpRegexes);
}

Spans PatternMatcher::applyNumberRegexes(const wyn::wstring& text) {
    return applyRegexes(text, numberWordRegexes);
}

// The spans are found in a widened copy, but the correction is made in the caller's 16-bit text at
// the same start and length.
Spans PatternMatcher::applyGeneralNumberWordRegexes(wyn::wstring& text) {
    GeneralNumberSpans found = generalNumberSpans(*this, widened(text));
    if (found.correctFirst)
        correctMACPhone(text, found.spans.front().first, found.spans.front().second);
    return found.spans;
}

Spans PatternMatcher::applyGeneralNumberWordRegexes(std::wstring& text) {
    GeneralNumberSpans found = generalNumberSpans(*this, text);
    if (found.correctFirst)
        correctMACPhone(text, found.spans.front().first, found.spans.front().second);
    return found.spans;
}

Spans PatternMatcher::applyPhoneCandidateRegexes(const wyn::wstring& text, bool first) {
    return applyPhoneCandidateRegexes(widened(text), first);
}

Spans PatternMatcher::applyPhoneCandidateRegexes(const std::wstring& text, bool first) {
    // The flag picks one expression, entry 0 or entry 1. A list too short for the choice gives no
    // spans, and the spans stay in text order instead of being sorted by length.
    const size_t index = first ? 0 : 1;
    if (index >= phoneCandidateRegexes.size()) return {};
    return phoneCandidateRegexes[index].findAll(text);
}

Spans PatternMatcher::applyPhoneRegexes(const wyn::wstring& text, bool useLast) {
    // The qualified name calls this class's own wide version, even where a derived matcher
    // overrides it.
    return PatternMatcher::applyPhoneRegexes(widened(text), useLast);
}

// Of the zip code list only the first expression vetoes, and of the two date lists only the first;
// a single hit from these or from the veto list discards every number in the text.
Spans PatternMatcher::applyPhoneRegexes(const std::wstring& text, bool useLast) {
    // A zip code, a date or a vetoed pattern anywhere makes every number in the text suspect.
    if (firstMatches(zipCodeRegexes, text) || anyMatch(dateRegexes1, text) ||
        anyMatch(phoneVetoRegexes, text))
        return {};
    Spans spans;
    // With three expressions, useLast runs all three and otherwise only the first two. The test
    // for an empty list keeps the unsigned subtraction from wrapping.
    const size_t used = phoneRegexes.size() - (useLast || phoneRegexes.empty() ? 0 : 1);
    for (size_t i = 0; i < used; ++i) {
        for (Span span : phoneRegexes[i].findAll(text)) {
            // Runs before the span is stored, so the final sort works on the range it leaves.
            correctPhoneMatchRange(text, span.first, span.second);
            spans.push_back(span);
        }
    }
    return longestFirst(spans);
}

Spans PatternMatcher::applyZipCodeRegexes(const wyn::wstring& text) {
    return applyRegexes(text, zipCodeRegexes);
}

Spans PatternMatcher::applyZipCodeRegexes(const std::wstring& text) {
    // Zip codes are digits only, so the letters read for a one are ones here.
    std::wstring digits = text;
    // One character replaces one character in a copy, so the spans found also fit the caller's
    // text, which is not changed: "1234l" is searched as "12341".
    for (wchar_t& c : digits) {
        if (c == L'I' || c == L'i' || c == L'L' || c == L'l') c = L'1';
    }
    return applyRegexes(digits, zipCodeRegexes);
}

// The results carry positions only. Any number correction is made in the joined text, which is
// local and dropped on return.
std::vector<ParsingResult_> PatternMatcher::matchingGeneral(std::vector<Word*>& words) {
    std::wstring text = runText(words);
    std::vector<ParsingResult_> results;
    for (const Span& span : applyGeneralNumberWordRegexes(text))
        results.push_back({span.first, span.second, {}, {}});
    return results;
}

std::vector<ParsingResult_> PatternMatcher::matchingEmail(std::vector<Word*>& words) {
    std::wstring text = runText(words);
    // The fallback may rewrite the text before the addresses are cut from it.
    const Spans spans = applyEmailRegexes(text);
    return correctedResults(text, spans, [this](std::wstring& address) { correctEmail(address); });
}

std::vector<ParsingResult_> PatternMatcher::matchingURL(std::vector<Word*>& words) {
    const std::wstring text = runText(words);
    return correctedResults(text, applyURLRegexes(text),
                            [this](std::wstring& url) { correctURL(url); });
}

std::vector<ParsingResult_> PatternMatcher::matchingPhone(std::vector<Word*>& words) {
    const std::wstring text = runText(words);
    // The last phone expression is used only for a run of more than one word.
    return correctedResults(text, applyPhoneRegexes(text, words.size() > 1),
                            [this](std::wstring& number) {
                                // The number has already been cut out of the run, so the range to
                                // correct is the whole string, starting from 0.
                                correctMACPhone(number, 0, static_cast<unsigned>(number.size()));
                            });
}

namespace {

// The paths of the network over the words, overlaps removed.
std::vector<NetworkPath> longestPaths(PatternMatcher& matcher, NodeNetwork* network,
                                      std::vector<Word*>& words) {
    std::vector<NetworkPath> paths = matcher.traveler->searchNetwork(network, words);
    matcher.resultFilterLongest(words, paths);
    return paths;
}

}  // namespace

// Start is copied from the path unchanged, while the length is the number of characters in the
// joined texts of its points. The fields are left empty for the caller to fill.
ParsingResult_ PatternMatcher::resultOf(const NetworkPath& path) {
    ParsingResult_ result;
    result.start = path.start;
    for (const NetworkPath::Point& point : path.points)
        result.text += point.text;
    result.length = static_cast<unsigned>(result.text.size());
    return result;
}

std::vector<ParsingResult_> PatternMatcher::matchingByNetwork(NodeNetwork* network,
                                                              std::vector<Word*>& words) {
    std::vector<ParsingResult_> results;
    for (const NetworkPath& path : longestPaths(*this, network, words))
        results.push_back(resultOf(path));
    return results;
}

std::vector<ParsingResult_> PatternMatcher::correctedEmailsByNetwork(std::vector<Word*>& words) {
    std::vector<ParsingResult_> results = matchingByNetwork(emailNetwork, words);
    // The length stays that of the text as found unless a label is cut.
    for (ParsingResult_& result : results) {
        // The correction comes before the label is cut, so cutEmailLabel works on the corrected
        // address.
        correctEmail(result.text);
        cutEmailLabel(result, words);
    }
    return results;
}

std::vector<ParsingResult_> PatternMatcher::matchingDatetime(std::vector<Word*>& words) {
    std::vector<ParsingResult_> results;
    for (NetworkPath& path : longestPaths(*this, datetimeNetwork, words)) {
        // The text is joined from the points before the path's parser is handed them, so it does
        // not depend on what the parser does.
        results.push_back(resultOf(path));
        // A path without a parser has no field strings.
        if (path.parser != nullptr) results.back().fields = path.parser(path.points);
    }
    return results;
}

}  // namespace OMNA
