// The phone-number post-processor base: the category stamp over a record array.
#include "postprocessing/PostProcessingPhoneNumber.h"

namespace OMNA {

PostProcessingPhoneNumber::PostProcessingPhoneNumber(unsigned int categoryMask,
                                                     unsigned short auxValue)
    : PostProcessing(categoryMask, auxValue) {}

int PostProcessingPhoneNumber::DoTask(_xetRecognizedText* records, unsigned short* count) {
    for (unsigned short i = 0; i < *count; ++i)
        records[i].category = TEXTRECO_CATEGORY_PHONE_NUMBER;
    return 0;
}

}  // namespace OMNA
