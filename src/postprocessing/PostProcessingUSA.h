// The USA post-processor: the base line loop with the USA pattern matcher, and the merging
// of the address lines of a paragraph into one address word.
#ifndef OMNA_POSTPROCESSING_POST_PROCESSING_USA_H
#define OMNA_POSTPROCESSING_POST_PROCESSING_USA_H

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "postprocessing/PostProcessing.h"

namespace OMNA {

class PatternMatcherUSA;

class PostProcessingUSA : public PostProcessing {
  public:
    PostProcessingUSA(unsigned int categoryMask, unsigned short auxValue);
    ~PostProcessingUSA() override;

    _TextRecoLocale getLocale() override { return TEXTRECO_LOCALE_USA; }
    // 1 when some paragraph showed two or more kinds of address element, else 0.
    int merge_address_lines(WordBundle& bundle) override;

    // The address elements of the line's words as a mask (all bits for a line that is no
    // address line); first and last are written only for a mask other than 0 and all bits.
    unsigned checkAddressWords(WordLine& line, unsigned& first, unsigned& last);
    int checkAddressValidityAndMerge(const std::vector<WordLine*>& lines, int mask,
                                     unsigned minElements,
                                     std::map<uint16_t, std::pair<unsigned, unsigned>>& ranges);
    bool checkJunkAddresses(const std::vector<WordLine*>& lines,
                            std::map<uint16_t, std::pair<unsigned, unsigned>>& ranges);
    unsigned countNumberOfAddressElements(unsigned mask);
    bool checkMustHaveUSAddressElements(unsigned mask);

    bool findUSA(const std::wstring& text);
    bool findUSState(const std::wstring& text);
    bool findStreet(const std::wstring& text);
    bool findStreetNum(const std::wstring& text);
    bool findZipCode(const std::wstring& text);
    bool findNumber(const std::wstring& text);
    bool findPunctuation(const std::wstring& text);
    bool findUsecasePrefixWords(const std::wstring& text);
    bool findAddressHeader(const std::wstring& text);
    uint16_t countEnglishCharacters(const std::wstring& text);

  private:
    // The same object as patternCorrector, which owns it.
    PatternMatcherUSA* localeMatcher;
};

}  // namespace OMNA

#endif  // OMNA_POSTPROCESSING_POST_PROCESSING_USA_H
