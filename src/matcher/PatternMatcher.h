// The entity finder of one locale.
//
// How the pieces fit: a locale subclass (PatternMatcherUSA, ...China, ...Korea) creates its
// four network builders, builds their networks once and loads its regular-expression lists
// from pattern rows (PatternRow) in a fixed order. The post-processor then uses it through
// the virtual operations below:
//   - match(line): the whole-line search of the four networks, scored and filtered;
//   - matching*(words): the entities of one category in a run of neighbouring words, found
//     by the lists (apply*Regexes) or by a network search;
//   - the corrections (correct*, applyOutputReplacing*), which repair the characters that
//     the recogniser confuses inside an entity, in place.
// Every operation exists for wide strings of 32-bit characters; most also for the 16-bit
// strings of the exported interface (wyn::wstring), which are processed as the wide string
// of their units, so spans are the same in both forms.
#ifndef OMNA_MATCHER_PATTERN_MATCHER_H
#define OMNA_MATCHER_PATTERN_MATCHER_H

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TextRecoPostProcessing.h"
#include "matcher/Regex.h"
#include "model/Letter.h"
#include "network/NetworkPath.h"

namespace wyn {
class wstring;
}

namespace OMNA {

class NetworkTraveler;
class NodeNetwork;
class Word;
class WordLine;

// One entity found in a whole line.
struct MatchingResult_ {
    Word* firstWord = nullptr;
    Word* lastWord = nullptr;
    unsigned startInFirstWord = 0;
    // Inclusive.
    unsigned endInLastWord = 0;
    std::wstring text;
    unsigned category = 0;
};

// One entity found in a run of words; start and length count characters of the words'
// texts concatenated without separators.
struct ParsingResult_ {
    unsigned start = 0;
    unsigned length = 0;
    // The corrected text; empty for general numbers.
    std::wstring text;
    // Date-time field strings, for dates and times only.
    std::vector<std::string> fields;
};

// A whole-line candidate: the category of the network that found it and its path.
using CategorizedPath = std::pair<TextReco_Category, NetworkPath>;

// One list entry as data: the list it is appended to, its pattern and, for an output
// pair, its replacement format. Locale constructors compose their rows from named pieces
// and load them in order.
struct PatternRow {
    PatternRow(RegexList* list, std::wstring pattern)
        : regexes(list), pattern(std::move(pattern)) {}
    PatternRow(OutputPairList* list, std::wstring pattern, std::wstring replacement)
        : pairs(list), pattern(std::move(pattern)), replacement(std::move(replacement)) {}

    RegexList* regexes = nullptr;
    OutputPairList* pairs = nullptr;
    std::wstring pattern;
    std::wstring replacement;
};

// Whether two inclusive ranges share a position: their union is shorter than their lengths
// together. Touching ranges do not overlap.
inline bool isRangeOverlapped(const Range& a, const Range& b) {
    // Wide enough that no extent of 32-bit positions overflows.
    const int64_t first = a.start < b.start ? a.start : b.start;
    const int64_t last = a.end > b.end ? a.end : b.end;
    return last - first + 1 < (int64_t{a.end} - a.start + 1) + (int64_t{b.end} - b.start + 1);
}

// True when a is longer than b: the longest-first order of span lists.
bool comp_match(const Span& a, const Span& b);

class PatternMatcher {
  public:
    // Empty lists, a new traveler, no networks, and the sixteen phone-map pairs.
    PatternMatcher();
    PatternMatcher(const PatternMatcher&) = delete;
    PatternMatcher& operator=(const PatternMatcher&) = delete;
    virtual ~PatternMatcher();

    // ---- Virtual operations, in slot order ----
    virtual void correctURL(wyn::wstring& text);
    virtual void correctURL(std::wstring& text);
    virtual void correctEmail(wyn::wstring& text);
    virtual void correctEmail(std::wstring& text);
    virtual void correctMACPhone(wyn::wstring& text, unsigned start, unsigned length);
    virtual void correctMACPhone(std::wstring& text, unsigned start, unsigned length);
    virtual void correctMACPhone(Word& word, unsigned start, unsigned length);
    virtual void correctGeneralNumber(wyn::wstring& text);
    virtual void correctGeneralNumber(std::wstring& text);
    virtual Spans applyPhoneRegexes(const wyn::wstring& text, bool useLast);
    virtual Spans applyPhoneRegexes(const std::wstring& text, bool useLast);
    virtual std::vector<MatchingResult_> match(WordLine& line);
    virtual std::vector<ParsingResult_> matchingGeneral(std::vector<Word*>& words);
    virtual std::vector<ParsingResult_> matchingEmail(std::vector<Word*>& words);
    virtual std::vector<ParsingResult_> matchingURL(std::vector<Word*>& words);
    virtual std::vector<ParsingResult_> matchingDatetime(std::vector<Word*>& words);
    virtual std::vector<ParsingResult_> matchingPhone(std::vector<Word*>& words);
    virtual Spans applyZipCodeRegexes(const wyn::wstring& text);
    virtual Spans applyZipCodeRegexes(const std::wstring& text);
    virtual Spans applyOutputReplacingOtherRegexes(Word& word);
    virtual void filterResult(WordLine& line, std::vector<CategorizedPath>& candidates);
    virtual bool correctPhoneMatchRange(const std::wstring& text, unsigned& start,
                                        unsigned& length);

    // ---- Phone correction map ----
    // Keeps the first value of a key.
    void setCorrectionMapPhone(unsigned short from, unsigned short to);
    // Replaces c by its map value (keyed by its low 16 bits); true when replaced.
    bool correctPhoneChar(wchar_t& c);
    bool correctPhoneChar(unsigned short& c);

    // ---- Corrections ----
    // Every 'O', '0' and 'Q' becomes '@'.
    void correctEmail_Sub(wyn::wstring& text);
    void correctEmail_Sub(std::wstring& text);
    // Letter case repaired from letter heights.
    void correctCase(Word* word);
    void correctCase(unsigned short* text, const _xetRecognizedText* record);
    // Rewrites the word by every match of the regex, one letter per character; returns
    // the replaced spans in the coordinates of the text before the rewrite.
    Spans correctOutput_regex(Word& word, const Regex& regex, const std::wstring& format);
    Spans applyOutputReplacingRegexes(Word& word);
    Spans applyOutputReplacingURLRegexes(Word& word);
    Spans applyOutputReplacingMeasureRegexes(Word& word);

    // ---- Regex application: (start, length) spans ----
    Spans applyRegex(const wyn::wstring& text, const Regex& regex);
    Spans applyRegex(const std::wstring& text, const Regex& regex);
    Spans applyRegexes(const wyn::wstring& text, const RegexList& list);
    Spans applyRegexes(const std::wstring& text, const RegexList& list);
    // Over all lists: URL, e-mail, phone, date, time and MAC spans, longest first.
    Spans applyRegexes(wyn::wstring& text);
    Spans applyRegexes(std::wstring& text);
    Spans applyURLRegexes(const wyn::wstring& text);
    Spans applyURLRegexes(const std::wstring& text);
    Spans applyURLRegexes(Word& word);
    // The fallback may rewrite the text.
    Spans applyEmailRegexes(wyn::wstring& text);
    Spans applyEmailRegexes(std::wstring& text);
    Spans applyURLEmailRegexes(wyn::wstring& text);
    Spans applyDateRegexes(const wyn::wstring& text);
    Spans applyDateRegexes(const std::wstring& text);
    Spans applyTimeRegexes(const wyn::wstring& text);
    Spans applyTimeRegexes(const std::wstring& text);
    Spans applyMACRegexes(const wyn::wstring& text);
    Spans applyMACRegexes(const std::wstring& text);
    Spans applyTopLevelDomainRegexes(const wyn::wstring& text);
    Spans applyTopLevelDomainRegexes(const std::wstring& text);
    Spans applyHttpRegexes(const wyn::wstring& text);
    Spans applyHttpRegexes(const std::wstring& text);
    Spans applyNumberRegexes(const wyn::wstring& text);
    // May correct the text in place.
    Spans applyGeneralNumberWordRegexes(wyn::wstring& text);
    Spans applyGeneralNumberWordRegexes(std::wstring& text);
    Spans applyPhoneCandidateRegexes(const wyn::wstring& text, bool first);
    Spans applyPhoneCandidateRegexes(const std::wstring& text, bool first);

    // Longest first; equal lengths keep their order.
    static void sortMatches(Spans& spans);
    // Removes overlapping paths, keeping the longest and, of equal ranges, the one whose
    // Point boundaries fit the words best.
    void resultFilterLongest(std::vector<Word*>& words, std::vector<NetworkPath>& paths);

    // ---- Members, in order ----
    OutputPairList localeOutputPairs;
    OutputPairList otherOutputPairs;
    OutputPairList urlOutputPairs;
    OutputPairList measureOutputPairs;
    RegexList urlRegexes;
    RegexList httpRegexes;
    RegexList topLevelDomainRegexes;
    RegexList emailRegexes;
    RegexList phoneRegexes;
    RegexList macRegexes;
    RegexList dateRegexes1;
    RegexList timeRegexes1;
    RegexList dateRegexes2;
    RegexList timeRegexes2;
    RegexList zipPlusFourRegexes;
    RegexList numberWordRegexes;
    RegexList emailLabelRegexes;
    RegexList phoneVetoRegexes;
    RegexList zipCodeRegexes;
    RegexList emailFallbackRegexes;
    RegexList conjunctionRegexes;
    RegexList phoneCandidateRegexes;
    std::unique_ptr<NetworkTraveler> traveler;
    // Owned by the builders' factories.
    NodeNetwork* datetimeNetwork = nullptr;
    NodeNetwork* phoneNetwork = nullptr;
    NodeNetwork* urlNetwork = nullptr;
    NodeNetwork* emailNetwork = nullptr;
    std::map<unsigned short, unsigned short> correctionMapPhone;

  protected:
    // Compiles and appends every row, in order.
    static void loadPatterns(const std::vector<PatternRow>& rows);
    // The network-based run-of-words body: every path of the network over the words,
    // overlaps removed, each as a result with its Points' texts joined (uncorrected).
    std::vector<ParsingResult_> matchingByNetwork(NodeNetwork* network, std::vector<Word*>& words);
    // The e-mail network's results, each corrected and its label cut; a result that the cut
    // leaves empty is still a result.
    std::vector<ParsingResult_> correctedEmailsByNetwork(std::vector<Word*>& words);
    // A path as a result: its start and its Points' texts joined, uncorrected.
    static ParsingResult_ resultOf(const NetworkPath& path);
    // Cuts a leading "email", "e-mail" or "e." label off an e-mail result found in words.
    static void cutEmailLabel(ParsingResult_& result, const std::vector<Word*>& words);
};

}  // namespace OMNA

#endif  // OMNA_MATCHER_PATTERN_MATCHER_H
