// Entity windows: runs of words handed to the matcher and reshaped to each entity. (Being
// built.)
#include "postprocessing/PostProcessing.h"

namespace OMNA {

int PostProcessing::applyRegexes(WordLine&, TextReco_Category) { return 0; }
bool PostProcessing::_checkNumberHeightConsistency(std::wstring, WordLine&, unsigned, unsigned) {
    return true;
}
bool PostProcessing::_removeOverlappedMatchings(std::vector<std::pair<unsigned, unsigned>>&,
                                                unsigned) {
    return false;
}

}  // namespace OMNA
