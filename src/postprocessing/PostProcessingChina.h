// The China post-processor: the base line loop with the China pattern matcher, Chinese
// date-and-time keywords, its own join rules for phone windows, the merging of the address
// words of a line by levels of administrative keywords, and an exported regular-expression
// phone finder that the line loop does not use.
#ifndef OMNA_POSTPROCESSING_POST_PROCESSING_CHINA_H
#define OMNA_POSTPROCESSING_POST_PROCESSING_CHINA_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "matcher/PatternMatcherChina.h"
#include "postprocessing/PostProcessing.h"

namespace OMNA {

struct Box;
class Word;

// The Chinese address keywords, one array per keyword group, and the sizes of the arrays;
// a keyword of group g has the level 2g + 2.
extern const std::wstring* const CHINESE_KEYWORDS[6];
extern const int CHINESE_KEYWORD_COUNTS[6];

// One letter of a line as the address search sees it; one entry per letter in line order,
// then an all-zero entry that ends every keyword comparison.
struct _LetterProperty {
    uint32_t code;
    // Horizontal gap to the preceding letter in pixels.
    int16_t gap;
    uint8_t wordIndex;
    uint8_t letterIndex;
    // The level of a keyword starting here (0 none, 255 a company suffix).
    uint8_t level;
    // Its length in letters (0 none).
    uint8_t length;
};

class PostProcessingChina : public PostProcessing {
  public:
    PostProcessingChina(unsigned int categoryMask, unsigned short auxValue);
    ~PostProcessingChina() override;

    _TextRecoLocale getLocale() override { return TEXTRECO_LOCALE_CHINA; }
    void merge_adjacent_word(WordLine& line, MergeTarget target) override;
    // Phone words join by check_connection_validity; other categories by the base test.
    bool check_distance_height_validity_between_words(WordLine& line, unsigned first, unsigned last,
                                                      float distance, float height, int count,
                                                      TextReco_Category category) override;
    // Merges the address words of each line into one address word; returns 1.
    int merge_address_lines(WordBundle& bundle) override;
    // China joins no date line with a time line.
    void merge_datetime_lines(WordBundle& bundle) override;
    // As the base, except that a date-and-time word may join a phone window.
    bool _checkWordCategoryForMerge(TextReco_Category wordCategory,
                                    TextReco_Category target) override;

    // Words first and last join when a dash-like mark stands between them or their gap is
    // below factor times their mean letter height.
    bool check_connection_validity(WordLine& line, unsigned first, unsigned last, float factor);

    // ---- Phone numbers by the matcher's phone groups (not used by the line loop) ----
    // Extracts the numbers of each run of connected words; returns 0.
    int Regexes4PhoneNumber(WordLine& line);
    // Places the numbers found in text, the run of *wordCount words from startWord, each as
    // one word of category 4; true when one was placed.
    bool extractPhoneNumberOnce(WordLine& line, std::wstring text, unsigned startWord,
                                unsigned* wordCount);
    // The words and offsets of the run that hold [start, start + length), and whether the
    // number stands apart from neighbouring digits; false when the span lies outside the run.
    bool locatePhoneFromWords(WordLine& line, unsigned startWord, unsigned wordCount,
                              unsigned start, unsigned length, int* firstWord, int* lastWord,
                              int* startOffset, int* endOffset);
    // Makes the located number exactly one word of category 4.
    void rePartitionWords(WordLine& line, unsigned* wordCount, int* firstWord, int* lastWord,
                          int* startOffset, int* endOffset);
    // A QQ or mail marker ends shortly before the number.
    bool checkBadKey(Spans& keySpans, PhoneModes& keyModes, Span& span);
    // Erases every span sharing a position with span, with its mode.
    void deleteOverlapRegex(Spans& spans, Span& span, PhoneModes& modes);
    // Rewrites the look-alike letters of every phone word; 0 for a line without words, else 1.
    int PhoneNumberPostProcessing(WordLine& line);
    bool isLatinChar(wchar_t c);
    bool isDigitChar(wchar_t c);

  private:
    struct PhoneGroup {
        Spans spans;
        PhoneModes modes;
    };
    // Takes the longest span of the group and places it when it is good. The top group
    // drops what overlaps the span from every group whether it is placed or not; a lower
    // group does so only for a placed span and otherwise drops the span alone. True when
    // the span was placed.
    bool placeLongest(WordLine& line, unsigned startWord, unsigned* wordCount,
                      std::vector<PhoneGroup>& groups, std::size_t g, PhoneGroup& keys);
    void placePhone(WordLine& line, unsigned* wordCount, int firstWord, int lastWord,
                    int startOffset, int endOffset, phone_regex_mode mode);

    // The same object as patternCorrector, which owns it.
    PatternMatcherChina* localeMatcher;
};

// ---- The address search, in the order merge_address_lines uses it ----
// The median letter height of the line (each height capped at 1000); 0 without letters.
unsigned int GetCharHeight(WordLine& line, int letterCount);
// Fills letterCount + 1 entries: codes, positions, gaps and the keywords of flagged words.
void buildCheckBuf(_LetterProperty* buf, WordLine& line, int letterCount);
// Marks the keywords and company suffixes and bounds the keyword span [first, last); first
// becomes -1 when a company name leaves no keyword after it.
void determineKeywordInfo(_LetterProperty* buf, int letterCount, int* first, int* last,
                          int* afterSuffix);
// Where the address starts: after a label, at a wide gap, or after a leading mark.
void determineFirstChar(_LetterProperty* buf, WordLine& line, int fallbackStart,
                        unsigned int charHeight, int* first, int* last);
// Repairs the letters the recogniser confuses inside an address word; category 8.
void ConfusingLetterCorrection(Word& word);

__attribute__((visibility("hidden"))) unsigned getQuadHeight(const Box& box);
// The codes from at on spell the keyword; the all-zero entry ends the comparison.
__attribute__((visibility("hidden"))) bool matchKeywordAt(const _LetterProperty* at,
                                                          const std::wstring& keyword);

}  // namespace OMNA

#endif  // OMNA_POSTPROCESSING_POST_PROCESSING_CHINA_H
