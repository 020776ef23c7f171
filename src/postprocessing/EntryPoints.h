// The one post-processor kept between the host's calls, behind the TextReco_ entry points.
#ifndef OMNA_POSTPROCESSING_ENTRY_POINTS_H
#define OMNA_POSTPROCESSING_ENTRY_POINTS_H

#include <functional>

#include "postprocessing/PostProcessing.h"

namespace OMNA {

// Deletes the current post-processor, then keeps the one create makes: none when it
// returns NULL, and none when it throws (the exception passes on). Init hands in the
// locale's class; tests hand in their own. Neither is part of the host interface.
__attribute__((visibility("hidden"))) void replacePostProcessing(
    const std::function<PostProcessing*()>& create);
// The current post-processor; NULL when there is none.
__attribute__((visibility("hidden"))) PostProcessing* currentPostProcessing();

}  // namespace OMNA

#endif  // OMNA_POSTPROCESSING_ENTRY_POINTS_H
