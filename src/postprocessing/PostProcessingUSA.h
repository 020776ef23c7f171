// The USA post-processor: the base line loop with the USA pattern matcher, and the merging
// of the address lines of a paragraph into one address word.
#ifndef OMNA_POSTPROCESSING_POST_PROCESSING_USA_H
#define OMNA_POSTPROCESSING_POST_PROCESSING_USA_H

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "postprocessing/PostProcessing.h"

namespace OMNA {

class PatternMatcherUSA;
class WordParagraph;

class PostProcessingUSA : public PostProcessing {
  public:
    // The element bits of an address mask.
    static constexpr unsigned kCountry = 1;
    static constexpr unsigned kZipCode = 2;
    static constexpr unsigned kState = 4;
    static constexpr unsigned kStreet = 8;
    static constexpr unsigned kStreetNumber = 16;
    // The mask of a line that is no address line.
    static constexpr unsigned kNoAddress = ~0u;

    // The address part of each line, by line id: its first and last word.
    using AddressRanges = std::map<uint16_t, std::pair<unsigned, unsigned>>;

    PostProcessingUSA(unsigned int categoryMask, unsigned short auxValue);
    ~PostProcessingUSA() override;

    _TextRecoLocale getLocale() override { return TEXTRECO_LOCALE_USA; }
    // 1 when some paragraph showed two or more kinds of address element, else 0.
    int merge_address_lines(WordBundle& bundle) override;

    // The address elements of the line's words as a mask (kNoAddress for a line that is no
    // address line); first and last are written only for a mask other than 0 and kNoAddress.
    unsigned checkAddressWords(WordLine& line, unsigned& first, unsigned& last);
    // 1 when the run of lines holds a plausible address; merges nothing.
    int checkAddressValidityAndMerge(const std::vector<WordLine*>& lines, int mask,
                                     unsigned minElements, AddressRanges& ranges);
    // Too few of the letters of the address parts are English letters.
    bool checkJunkAddresses(const std::vector<WordLine*>& lines, AddressRanges& ranges);
    unsigned countNumberOfAddressElements(unsigned mask);
    // A zip code, a state or a street number.
    bool checkMustHaveUSAddressElements(unsigned mask);

    bool findUSA(const std::wstring& text);
    bool findUSState(const std::wstring& text);
    bool findStreet(const std::wstring& text);
    bool findStreetNum(const std::wstring& text);
    bool findZipCode(const std::wstring& text);
    bool findNumber(const std::wstring& text);
    // Some character other than the last is punctuation; a one-character text is tested whole.
    bool findPunctuation(const std::wstring& text);
    // The word is a contact-data label such as "tel" or "email:", in any case.
    bool findUsecasePrefixWords(const std::wstring& text);
    // The text contains a word that heads an address, such as "address", in any case.
    bool findAddressHeader(const std::wstring& text);
    uint16_t countEnglishCharacters(const std::wstring& text);

  private:
    // The working tables of one merge_address_lines call.
    struct AddressTables {
        std::map<uint16_t, int> lineMasks;
        std::map<uint16_t, unsigned> paragraphMasks;
        AddressRanges addressRanges;
        std::map<uint16_t, unsigned> addressLetters;
    };

    bool isAddressState(const std::vector<std::wstring>& texts, size_t i);
    bool isStreetNumber(const std::vector<std::wstring>& texts, size_t i);
    int addressStart(const std::vector<Word*>& words, const std::vector<std::wstring>& texts,
                     unsigned lowerCount, unsigned minIndex, unsigned maxIndex);
    bool startsAddressAfterLowerWord(const std::vector<Word*>& words,
                                     const std::vector<std::wstring>& texts, size_t j);
    void analyseLine(WordLine& line, uint16_t key, AddressTables& tables);
    void walkRuns(WordParagraph& paragraph, uint16_t key, AddressTables& tables);
    void mergeRun(WordParagraph& paragraph, uint16_t key, const std::vector<WordLine*>& run,
                  AddressRanges& ranges);

    // The same object as patternCorrector, which owns it.
    PatternMatcherUSA* localeMatcher;
};

}  // namespace OMNA

#endif  // OMNA_POSTPROCESSING_POST_PROCESSING_USA_H
