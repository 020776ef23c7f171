// A non-owning group of lines kept in top-to-bottom order, with an id of its own.
#ifndef OMNA_MODEL_WORD_PARAGRAPH_H
#define OMNA_MODEL_WORD_PARAGRAPH_H

#include <cstdint>
#include <vector>

namespace OMNA {

class WordLine;

class WordParagraph {
  public:
    WordParagraph();
    WordParagraph(const WordParagraph&) = default;
    WordParagraph& operator=(const WordParagraph&) = default;
    virtual ~WordParagraph() = default;

    uint16_t getId() const { return id; }
    std::vector<WordLine*>& getLines() { return lines; }
    const std::vector<WordLine*>& getLines() const { return lines; }

    // Inserts the line after every line whose top is not below its own.
    void add(WordLine* line);
    bool removeLine(unsigned int lineId);
    bool removeLine(WordLine* line);

    static uint16_t _paragCount;

  private:
    uint16_t id;
    std::vector<WordLine*> lines;
};

}  // namespace OMNA

#endif  // OMNA_MODEL_WORD_PARAGRAPH_H
