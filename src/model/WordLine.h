// One text line: an ordered list of owned words with a 16-bit id from a process-wide
// counter.
#ifndef OMNA_MODEL_WORD_LINE_H
#define OMNA_MODEL_WORD_LINE_H

#include <cstdint>
#include <string>
#include <vector>

#include "model/Letter.h"

namespace OMNA {

class Word;

class WordLine {
  public:
    WordLine();
    WordLine(const WordLine&) = delete;
    WordLine& operator=(const WordLine&) = delete;
    virtual ~WordLine();

    uint16_t getId() const { return id; }
    std::vector<Word*>& getWords() { return words; }
    const std::vector<Word*>& getWords() const { return words; }

    // The words' texts joined by single blanks.
    std::wstring getText() const;
    // Axis-parallel union of the words' non-aligned boxes.
    Box getRect() const;
    // Mean cost over all letters of all words; NaN for a line without letters.
    float getCost() const;

    void appendWord(Word* w);
    void insertWord(Word* after, Word* w);
    void insertWord(unsigned int i, Word* w);
    void removeWord(unsigned int i);
    void removeWord(unsigned int from, unsigned int to);
    // Deletes w when it stands in this line; clears its line link either way.
    void removeWord(Word* w);

    // Merges words first to last into word first and returns it.
    Word* mergeWords(unsigned int first, unsigned int last, bool space);
    Word* mergeWords(Word* a, Word* b, bool space);

    // The last id handed out; the next is this + 1 modulo 65,535.
    static uint16_t _lineCount;

  private:
    uint16_t id;
    std::vector<Word*> words;
};

// The next id of a counter that runs 1 to 65,534 and then 0.
uint16_t nextGroupId(uint16_t& counter);

}  // namespace OMNA

#endif  // OMNA_MODEL_WORD_LINE_H
