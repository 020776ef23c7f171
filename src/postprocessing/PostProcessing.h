// The post-processor of one locale.
//
// How the pieces fit: TextReco_PostProcessingInit creates one locale subclass
// (PostProcessingUSA, ...Korea, ...China), which hands its pattern matcher to
// setPatternCorrector. Each TextReco_PostProcessing call reaches the record entry
// DoTask(records, count, capacity), which builds a WordBundle from the records, runs the
// line loop DoTask(bundle) and writes the words back. The line loop, per line: the
// output-replacing pairs (applyOutReplacingRegexes), word merging (merge_adjacent_word),
// word splitting (PostSeparator::split_wordline) and the entity windows (applyRegexes) for
// the categories e-mail, URL, general number, date and time, phone number; then, over the
// bundle, address merging (merge_address_lines), date-and-time line merging
// (merge_datetime_lines), the USA user-defined rule and the category filter.
#ifndef OMNA_POSTPROCESSING_POST_PROCESSING_H
#define OMNA_POSTPROCESSING_POST_PROCESSING_H

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TextRecoPostProcessing.h"

namespace OMNA {

class PatternMatcher;
class Word;
class WordBundle;
class WordLine;

// A group of date-and-time keywords: when a word pair touches one of them, the merge
// test's distance threshold is multiplied by distanceFactor and its height-ratio threshold
// by heightFactor.
struct datetimekeywords_ {
    std::vector<std::wstring> keywords;
    float distanceFactor;
    float heightFactor;
};

// A locale's group of date-and-time keywords: its distance factor and its keywords.
struct LocaleKeywordGroup {
    float distanceFactor;
    std::vector<std::wstring> keywords;
};

// An x-height glyph: a c e n o r s t u v w x z + U+00F7 ':'.
bool isXHeightChar(unsigned int c);

class PostProcessing {
  public:
    // The separator choice of merge_adjacent_word: 0 and 2 ask for blanks, every other
    // value for none; the line loop passes 4.
    enum MergeTarget : int {};

    PostProcessing(unsigned int categoryMask, unsigned short auxValue);
    PostProcessing(const PostProcessing&) = delete;
    PostProcessing& operator=(const PostProcessing&) = delete;
    virtual ~PostProcessing();

    // ---- Virtual operations, in slot order ----
    // The line loop; returns 0.
    virtual int DoTask(WordBundle& bundle);
    // The record entry: records to words, the line loop, words back to records.
    virtual int DoTask(_xetRecognizedText* records, unsigned short* count, unsigned int capacity);
    virtual _TextRecoLocale getLocale() = 0;
    virtual void merge_adjacent_word(WordLine& line, MergeTarget target);
    // 1 when an entity of the category was applied in the line, else 0.
    virtual int applyRegexes(WordLine& line, TextReco_Category category);
    virtual bool check_distance_height_validity_between_words(WordLine& line, unsigned first,
                                                              unsigned last, float distance,
                                                              float height, int count,
                                                              TextReco_Category category);
    virtual int merge_address_lines(WordBundle& bundle) = 0;
    virtual void merge_datetime_lines(WordBundle& bundle);
    virtual bool _checkWordCategoryForMerge(TextReco_Category wordCategory,
                                            TextReco_Category target);

    // ---- Matcher and keyword groups ----
    // Deletes the held matcher when another one is handed in.
    void setPatternCorrector(PatternMatcher* matcher);
    PatternMatcher* getPatternCorrector() const { return patternCorrector.get(); }
    void setDateTimeKeywords(const std::vector<std::wstring>& keywords, float distanceFactor,
                             float heightFactor, bool contains);
    // Appends a locale's groups, all searched inside words with the one height factor.
    void addLocaleKeywordGroups(const std::vector<LocaleKeywordGroup>& groups, float heightFactor);
    // Some keyword occurs in text.
    bool _findKeyword(const std::wstring& text, const std::vector<std::wstring>& keywords);
    // Some keyword equals text.
    bool _compareKeyword(const std::wstring& text, const std::vector<std::wstring>& keywords);
    // The matcher's output-replacing pairs on every word; returns 0.
    int applyOutReplacingRegexes(WordLine& line);

    // ---- Word merging ----
    // Every word first..last has the bit of value 2 in its recognition mode.
    bool check_charmode_word(WordLine& line, unsigned first, unsigned last);
    void adjustWordMergeThresholdsForDateTime(const std::wstring& a, const std::wstring& b,
                                              float& distance, float& height);
    // 0 when a is a vertical bar, 1 when b is, -1 otherwise.
    int _isVerticalBar(Word* a, Word* b);
    bool _isNumberCandidate(unsigned short c, bool upper);
    bool _isNumberCandidate(const std::wstring& text, unsigned short mode, bool upper,
                            bool commaAnywhere);
    bool _isSmallPunctuation(unsigned short c);
    bool _isSmallPunctuation(const std::wstring& text);
    bool _isNumberChar(unsigned short c);
    bool _hasBrackets(const std::wstring& text);
    bool _hasAt(const std::wstring& text);

    // ---- Entity windows ----
    // The digits 2, 5 and 0 are about as tall as the other digits of the number.
    bool _checkNumberHeightConsistency(std::wstring text, WordLine& line, unsigned first,
                                       unsigned last);
    // Erases span k and every span overlapping it; true when anything was erased.
    bool _removeOverlappedMatchings(std::vector<std::pair<unsigned, unsigned>>& spans, unsigned k);

  protected:
    // The two steps after the address and date-and-time merging, shared by every line loop:
    // user-defined words take category 256 (USA only); words of categories outside the
    // mask are deleted, then every line left without words.
    void applyUserDefinedCategory(WordBundle& bundle);
    void removeUnwantedCategories(WordBundle& bundle);

  private:
    // The per-line steps of the line loop.
    void processLine(WordLine& line);

    // ---- Fields, in order ----
  protected:
    std::unique_ptr<PatternMatcher> patternCorrector;
    uint32_t categoryMask;
    // Nothing reads it.
    uint32_t variantCode = 2;
    std::vector<datetimekeywords_> containKeywords;
    std::vector<datetimekeywords_> exactKeywords;
    // Stored, never read.
    uint16_t auxValue;
};

}  // namespace OMNA

#endif  // OMNA_POSTPROCESSING_POST_PROCESSING_H
