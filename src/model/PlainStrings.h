// The exported plain string functions over caller buffers of 16-bit units and of bytes.
// They are declared in the host header, which lists every exported function.
#ifndef OMNA_MODEL_PLAIN_STRINGS_H
#define OMNA_MODEL_PLAIN_STRINGS_H

#include "TextRecoPostProcessing.h"

#endif  // OMNA_MODEL_PLAIN_STRINGS_H
