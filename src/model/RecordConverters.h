// Converters between the host's record array and the word model.
#ifndef OMNA_MODEL_RECORD_CONVERTERS_H
#define OMNA_MODEL_RECORD_CONVERTERS_H

#include "TextRecoPostProcessing.h"

namespace OMNA {
class Word;
class WordLine;
class WordBundle;
}  // namespace OMNA

// Fills a freshly constructed word from one record.
void xetRecognizedTextToWord(const _xetRecognizedText* record, OMNA::Word* word);
// Rebuilds the bundle from the first count records: one line per distinct lineId, in order
// of first appearance, one word per record in record order.
void convertRecognizedTextToBundle(OMNA::WordBundle& bundle, const _xetRecognizedText* records,
                                   unsigned short count);
// Writes the line's words into records[*written], records[*written + 1], ... while *written
// is below max, counting each record written in *written.
void convertWordLineToRecognizedText(_xetRecognizedText* records, unsigned short* written,
                                     unsigned int max, OMNA::WordLine& line);
// Writes the whole bundle from the first record on, at most capacity records, and sets the
// count.
void convertWordBundleToRecognizedText(_xetRecognizedText* records, unsigned short* count,
                                       unsigned int capacity, OMNA::WordBundle& bundle);

#endif  // OMNA_MODEL_RECORD_CONVERTERS_H
