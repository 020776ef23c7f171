// Readers and writers of the pieces of the binary debug file: each field is one native 4-byte
// item. The readers return false on a short read, leaving the rest of the piece as it was.
#ifndef OMNA_MODEL_DEBUG_FILE_H
#define OMNA_MODEL_DEBUG_FILE_H

#include <cstdio>

#include "model/Letter.h"

namespace OMNA {

// A range as start then end.
void lineToFile(FILE* file, const Range& range);
bool fileToLine(FILE* file, Range& range);
// The four corners in order, each x then y.
void boxToFile(FILE* file, const Box& box);
bool fileToBox(FILE* file, Box& box);
// Code, cost, box, range, value.
void characterToFile(FILE* file, const Letter& letter);
bool fileToCharacter(FILE* file, Letter& letter);

}  // namespace OMNA

#endif  // OMNA_MODEL_DEBUG_FILE_H
