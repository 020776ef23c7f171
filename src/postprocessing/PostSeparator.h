// The word splitter: cuts words where a tall '1' or 'l' stands as a vertical bar, where a
// separator character stands and (USA) where letters leave the baseline; for lines of the
// word model and, exported but unused by the pipeline, for record arrays.
#ifndef OMNA_POSTPROCESSING_POST_SEPARATOR_H
#define OMNA_POSTPROCESSING_POST_SEPARATOR_H

#include <cstdint>
#include <vector>

#include "TextRecoPostProcessing.h"

namespace OMNA {
class Word;
class WordLine;
}  // namespace OMNA

class PostSeparator {
  public:
    // Splits the line's words when the locale is USA or Korea and the line was read with
    // confidence (mean letter cost at most 0.2).
    static void split_wordline(OMNA::WordLine& line);
    // Each returns the number of new words.
    static int split_word(OMNA::WordLine& line, int index);
    static int split_wordCK(OMNA::WordLine& line, int index);
    // One flag per letter: 1 where the letter is a vertical bar.
    static std::vector<int> findVerticalBar(OMNA::Word& word);

    // The same over a record array, which counts as one line.
    static void split_wordline(_xetRecognizedText* records, unsigned short* count);
    static int split_word(_xetRecognizedText* records, unsigned short* count, int index);
    static int split_wordCK(_xetRecognizedText* records, unsigned short* count, int index);
    static std::vector<int> findVerticalBar(const _xetRecognizedText* record);
    // Replaces the record at index by n pieces ending at the given, increasing letters; the
    // array must have room for n - 1 more records. Leaves the array alone when the letters
    // do not fit the record or the count would pass 65,535.
    static void do_split(_xetRecognizedText* records, unsigned short* count, unsigned int index,
                         const unsigned int* lastLetters, unsigned int n);

    // The locale of the running post-processor, published at the start of every run.
    static uint32_t _locale;
};

#endif  // OMNA_POSTPROCESSING_POST_SEPARATOR_H
