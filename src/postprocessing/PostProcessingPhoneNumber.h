// A base for a host's own post-processor whose records are all phone numbers: it adds only
// an entry that stamps the phone-number category on a record array.
#ifndef OMNA_POSTPROCESSING_POST_PROCESSING_PHONE_NUMBER_H
#define OMNA_POSTPROCESSING_POST_PROCESSING_PHONE_NUMBER_H

#include "postprocessing/PostProcessing.h"

namespace OMNA {

class PostProcessingPhoneNumber : public PostProcessing {
  public:
    PostProcessingPhoneNumber(unsigned int categoryMask, unsigned short auxValue);

    using PostProcessing::DoTask;
    // Sets the category of each of the first count records to phone number and changes
    // nothing else; returns 0.
    virtual int DoTask(_xetRecognizedText* records, unsigned short* count);
};

}  // namespace OMNA

#endif  // OMNA_POSTPROCESSING_POST_PROCESSING_PHONE_NUMBER_H
