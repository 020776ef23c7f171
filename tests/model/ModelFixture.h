// Small builders of letters, words and lines for the word-model tests.
#ifndef OMNA_TESTS_MODEL_FIXTURE_H
#define OMNA_TESTS_MODEL_FIXTURE_H

#include <string>
#include <vector>

#include "model/Word.h"
#include "model/WordLine.h"

namespace OMNA::testing {

// A letter of the given code whose box is 10 wide starting at x, rows 0 to 19.
inline Letter makeLetter(wchar_t code, int32_t x = 0, float cost = 0.0f) {
    Letter letter;
    letter.code = static_cast<uint32_t>(code);
    letter.cost = cost;
    letter.box = Box::fromEdges(x, 0, x + 9, 19);
    letter.range = Range{0, 19};
    return letter;
}

// A word whose letters stand 10 pixels apart and whose two boxes are the same.
inline Word* makeWord(const std::wstring& text, const Box& box = Box::fromEdges(0, 0, 99, 19)) {
    Word* word = new Word();
    for (size_t i = 0; i < text.size(); ++i) {
        word->addCharacter(makeLetter(text[i], static_cast<int32_t>(10 * i)));
    }
    word->setNonAlignedRect(box);
    word->setAlignedRect(box);
    return word;
}

// Appends one word per text to the line, each 100 pixels to the right of the one before.
inline void fillLine(WordLine& line, const std::vector<std::wstring>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) {
        const int32_t left = static_cast<int32_t>(100 * i);
        line.appendWord(makeWord(texts[i], Box::fromEdges(left, 0, left + 90, 19)));
    }
}

inline std::vector<std::wstring> texts(const WordLine& line) {
    std::vector<std::wstring> result;
    for (const Word* w : line.getWords())
        result.push_back(w->getText());
    return result;
}

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_MODEL_FIXTURE_H
