// The owned lines of one call.
#ifndef OMNA_MODEL_WORD_BUNDLE_H
#define OMNA_MODEL_WORD_BUNDLE_H

#include <vector>

namespace OMNA {

class WordLine;

class WordBundle {
  public:
    WordBundle() = default;
    WordBundle(const WordBundle&) = delete;
    WordBundle& operator=(const WordBundle&) = delete;
    virtual ~WordBundle();

    std::vector<WordLine*>& getLines() { return lines; }
    const std::vector<WordLine*>& getLines() const { return lines; }

    void clear();
    void add(WordLine* line);
    void removeLine(unsigned int i);
    void removeLine(WordLine* line);

    // Debug file of the bundle; both return the result of closing the file, -1 when it
    // cannot be opened.
    int save(const char* path) const;
    int load(const char* path);

  private:
    std::vector<WordLine*> lines;
};

}  // namespace OMNA

#endif  // OMNA_MODEL_WORD_BUNDLE_H
