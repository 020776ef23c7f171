// The post-processor's own parts: the date-and-time keyword groups that relax word merging,
// the matcher it owns, the line loop over a bundle and the record entry around it.
#include "postprocessing/PostProcessing.h"

#include <algorithm>

#include "matcher/PatternMatcher.h"
#include "model/RecordConverters.h"
#include "model/TestFile.h"
#include "model/Word.h"
#include "model/WordBundle.h"
#include "model/WordLine.h"
#include "postprocessing/PostSeparator.h"

namespace OMNA {

namespace {

// Every English group relaxes the distance threshold alike.
constexpr float kKeywordDistanceFactor = 0.3f;

// contains sets how the keywords are sought: true anywhere inside a word, false only as the whole
// word.
struct KeywordGroupRow {
    bool contains;
    float heightFactor;
    std::vector<std::wstring> keywords;
};

// "to" and "at" are compared whole because they also occur inside words such as "total" and
// "Seattle"; "Jan" is searched inside, so it covers "January" too. Only the ordinal endings change
// the height-ratio threshold, to a tenth.
std::vector<KeywordGroupRow> englishKeywordGroups() {
    return {
        {false,
         1.0f,
         {L"to", L"To", L"TO", L"at", L"At", L"AT", L"@", L"&", L"and", L"And", L"AND"}},
        {true, 1.0f, {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun", L"Jul", L"Aug",
                      L"Sep", L"Oct", L"Nov", L"Dec", L"JAN", L"FEB", L"MAR", L"APR",
                      L"MAY", L"JUN", L"JUL", L"AUG", L"SEP", L"OCT", L"NOV", L"DEC"}},
        {true,
         1.0f,
         {L"F", L"Mon", L"Tue", L"Wed", L"Th", L"Fri", L"Sat", L"Sun", L"MON", L"TUE", L"WED",
          L"THU", L"FRI", L"SAT", L"SUN", L"("}},
        {true, 1.0f, {L"/", L"~", L"-", L":"}},
        {true, 1.0f, {L"Midnight", L"midnight", L"MIDNIGHT", L"Noon", L"noon", L"NOON"}},
        {true, 0.1f, {L"st", L"ST", L"nd", L"ND", L"rd", L"RD", L"th", L"TH"}},
        {true, 1.0f, {L"am", L"AM", L"pm", L"PM", L"a.m", L"A.M", L"p.m", L"P.M"}},
    };
}

// The categories whose entities the line loop looks for, in the order it looks.
constexpr TextReco_Category kEntityCategories[] = {
    TEXTRECO_CATEGORY_EMAIL, TEXTRECO_CATEGORY_URL, TEXTRECO_CATEGORY_GENERAL,
    TEXTRECO_CATEGORY_DATETIME, TEXTRECO_CATEGORY_PHONE_NUMBER};

// Joins adjacent words without separators.
constexpr PostProcessing::MergeTarget kMergeWithoutSeparators{4};

}  // namespace

// The English groups are loaded whatever the locale; a subclass appends its own afterwards, from
// its constructor body.
PostProcessing::PostProcessing(unsigned int categoryMask, unsigned short auxValue)
    : categoryMask(categoryMask), auxValue(auxValue) {
    for (const KeywordGroupRow& row : englishKeywordGroups()) {
        setDateTimeKeywords(row.keywords, kKeywordDistanceFactor, row.heightFactor, row.contains);
    }
}

// Defined here because deleting through the unique_ptr needs the full PatternMatcher type, which
// the header only declares.
PostProcessing::~PostProcessing() = default;

// Takes ownership. Handing in the matcher already held must do nothing: reset would delete it and
// keep the dangling pointer. With NULL there is no output replacing and no entity search.
void PostProcessing::setPatternCorrector(PatternMatcher* matcher) {
    if (matcher != patternCorrector.get()) patternCorrector.reset(matcher);
}

void PostProcessing::setDateTimeKeywords(const std::vector<std::wstring>& keywords,
                                         float distanceFactor, float heightFactor, bool contains) {
    std::vector<datetimekeywords_>& groups = contains ? containKeywords : exactKeywords;
    groups.push_back(datetimekeywords_{keywords, distanceFactor, heightFactor});
}

void PostProcessing::addLocaleKeywordGroups(const std::vector<LocaleKeywordGroup>& groups,
                                            float heightFactor) {
    for (const LocaleKeywordGroup& group : groups)
        setDateTimeKeywords(group.keywords, group.distanceFactor, heightFactor, true);
}

// Case counts, so each spelling needs its own entry. An empty keyword would be found in every
// text.
bool PostProcessing::_findKeyword(const std::wstring& text,
                                  const std::vector<std::wstring>& keywords) {
    return std::any_of(keywords.begin(), keywords.end(), [&](const std::wstring& keyword) {
        return text.find(keyword) != std::wstring::npos;
    });
}

bool PostProcessing::_compareKeyword(const std::wstring& text,
                                     const std::vector<std::wstring>& keywords) {
    return std::find(keywords.begin(), keywords.end(), text) != keywords.end();
}

int PostProcessing::applyOutReplacingRegexes(WordLine& line) {
    if (!patternCorrector) return 0;
    for (Word* word : line.getWords())
        patternCorrector->applyOutputReplacingRegexes(*word);
    return 0;
}

// The order matters: merging sees the replaced text, splitting sees the merged words, and the
// entity search sees the words as split. Without a matcher the line is still merged and split.
void PostProcessing::processLine(WordLine& line) {
    applyOutReplacingRegexes(line);
    merge_adjacent_word(line, kMergeWithoutSeparators);
    PostSeparator::split_wordline(line);
    // The entity windows ask the matcher; a post-processor without one finds no entities.
    if (!patternCorrector) return;
    for (TextReco_Category category : kEntityCategories)
        applyRegexes(line, category);
}

// Runs before the filter, so a user-defined word survives only when the mask holds that category's
// bit.
void PostProcessing::applyUserDefinedCategory(WordBundle& bundle) {
    if (getLocale() != TEXTRECO_LOCALE_USA) return;
    for (WordLine* line : bundle.getLines()) {
        for (Word* word : line->getWords()) {
            if (word->getUserDefinedFlag() != 0) word->setCategory(TEXTRECO_CATEGORY_USER_DEFINED);
        }
    }
}

// Categories are bits: 256 against a mask of 255 gives 0 and the word goes, as does a word of
// category 0 under any mask. An index advances only when nothing was removed, since removal moves
// the next item into its place. Lines that arrive empty go too.
void PostProcessing::removeUnwantedCategories(WordBundle& bundle) {
    std::vector<WordLine*>& lines = bundle.getLines();
    for (unsigned i = 0; i < lines.size();) {
        WordLine& line = *lines[i];
        const std::vector<Word*>& words = line.getWords();
        for (unsigned k = 0; k < words.size();) {
            if ((words[k]->getCategory() & categoryMask) == 0)
                line.removeWord(k);
            else
                ++k;
        }
        if (words.empty())
            bundle.removeLine(i);
        else
            ++i;
    }
}

int PostProcessing::DoTask(WordBundle& bundle) {
    TestFile::dump(bundle);
    // Static, so it is set on each call, before processLine reaches split_wordline.
    PostSeparator::_locale = static_cast<uint32_t>(getLocale());
    for (WordLine* line : bundle.getLines())
        processLine(*line);
    merge_address_lines(bundle);
    merge_datetime_lines(bundle);
    applyUserDefinedCategory(bundle);
    // Last, so that the merges above still see words whose category the mask will drop.
    removeUnwantedCategories(bundle);
    return 0;
}

// capacity bounds both directions: a count of 10 with a capacity of 4 reads 4 records, and the
// same limit goes to the conversion back. count must not be NULL. The inner DoTask is virtual, so
// a subclass with its own line loop is served by this entry as well.
int PostProcessing::DoTask(_xetRecognizedText* records, unsigned short* count,
                           unsigned int capacity) {
    // Never read past the array, whatever the count claims.
    const unsigned short given = static_cast<unsigned short>(std::min<unsigned>(*count, capacity));
    WordBundle bundle;
    convertRecognizedTextToBundle(bundle, records, given);
    const int result = DoTask(bundle);
    convertWordBundleToRecognizedText(records, count, capacity, bundle);
    return result;
}

}  // namespace OMNA
