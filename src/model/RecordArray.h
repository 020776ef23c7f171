// The exported functions that copy, insert and erase records of a caller's record array.
// They are declared in the host header, which lists every exported function.
#ifndef OMNA_MODEL_RECORD_ARRAY_H
#define OMNA_MODEL_RECORD_ARRAY_H

#include "TextRecoPostProcessing.h"

#endif  // OMNA_MODEL_RECORD_ARRAY_H
