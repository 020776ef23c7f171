// Date-and-time line merging. (Being built.)
#include "postprocessing/PostProcessing.h"

namespace OMNA {

void PostProcessing::merge_datetime_lines(WordBundle&) {}

}  // namespace OMNA
