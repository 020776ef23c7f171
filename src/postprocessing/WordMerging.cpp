// Word merging: when two neighbouring words of a line belong together. (Being built.)
#include "postprocessing/PostProcessing.h"

namespace OMNA {

bool isXHeightChar(unsigned int) { return false; }

void PostProcessing::merge_adjacent_word(WordLine&, MergeTarget) {}
bool PostProcessing::check_distance_height_validity_between_words(WordLine&, unsigned, unsigned,
                                                                  float, float, int,
                                                                  TextReco_Category) {
    return false;
}
bool PostProcessing::_checkWordCategoryForMerge(TextReco_Category, TextReco_Category) {
    return false;
}
bool PostProcessing::check_charmode_word(WordLine&, unsigned, unsigned) { return false; }
void PostProcessing::adjustWordMergeThresholdsForDateTime(const std::wstring&,
                                                          const std::wstring&, float&, float&) {}
int PostProcessing::_isVerticalBar(Word*, Word*) { return -1; }
bool PostProcessing::_isNumberCandidate(unsigned short, bool) { return false; }
bool PostProcessing::_isNumberCandidate(const std::wstring&, unsigned short, bool, bool) {
    return false;
}
bool PostProcessing::_isSmallPunctuation(unsigned short) { return false; }
bool PostProcessing::_isSmallPunctuation(const std::wstring&) { return false; }
bool PostProcessing::_isNumberChar(unsigned short) { return false; }
bool PostProcessing::_hasBrackets(const std::wstring&) { return false; }
bool PostProcessing::_hasAt(const std::wstring&) { return false; }

}  // namespace OMNA
