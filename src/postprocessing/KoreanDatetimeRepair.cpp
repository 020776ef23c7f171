// Repairs of Hangul misreadings inside Korean date-and-time words.
#include "postprocessing/KoreanDatetimeRepair.h"

#include <vector>

#include "TextRecoPostProcessing.h"
#include "model/Word.h"
#include "model/WordBundle.h"
#include "model/WordLine.h"

namespace OMNA {

namespace {

constexpr uint16_t kMaxRepairedBlockId = 127;
constexpr uint32_t kHangulI = 0xC774;    // 이
constexpr uint32_t kHangulGa = 0xAC00;   // 가
constexpr uint32_t kHangulJi = 0xC9C0;   // 지
constexpr uint32_t kHangulKka = 0xAE4C;  // 까

Letter repairedLetter(uint32_t code, const Box& box, const Range& range) {
    Letter letter;
    letter.code = code;
    letter.cost = 0.0f;
    letter.box = box;
    letter.range = range;
    letter.value = 1;
    return letter;
}

// 이 becomes "00", its box cut into a left and a right half; the scan goes on after them.
unsigned splitIntoZeros(Word& word, unsigned i) {
    const Letter old = word.getLetters()[i];
    const Box& b = old.box;
    // In 64 bits: a host's letter box may span the whole 32-bit range.
    const int32_t mid = static_cast<int32_t>(b.left() + (int64_t{b.right()} - b.left() + 1) / 2);
    const Box left{b.topLeft, {mid, b.topRight.y}, {mid, b.bottomRight.y}, b.bottomLeft};
    const Box right{{mid, b.topLeft.y}, b.topRight, b.bottomRight, {mid, b.bottomLeft.y}};
    word.insertCharacter(i, repairedLetter(L'0', left, old.range));
    word.insertCharacter(i + 1, repairedLetter(L'0', right, old.range));
    word.eraseCharacter(i + 2);
    return i + 2;
}

bool isMisreadKka(const std::vector<Letter>& letters, unsigned i) {
    return i > 0 && i + 1 < letters.size() && letters[i].code == kHangulGa &&
           letters[i + 1].code == kHangulJi &&
           (letters[i - 1].code == L'7' || letters[i - 1].code == L')');
}

// "7가" or ")가" before 지 becomes 까, over the boxes of both letters.
unsigned joinIntoKka(Word& word, unsigned i) {
    const Letter before = word.getLetters()[i - 1];
    const Letter ga = word.getLetters()[i];
    const Box box{before.box.topLeft, ga.box.topRight, ga.box.bottomRight, before.box.bottomLeft};
    word.eraseCharacter(i);
    word.getLetters()[i - 1] = repairedLetter(kHangulKka, box, ga.range);
    return i + 1;
}

void repairWord(Word& word) {
    unsigned i = 0;
    while (i < word.getLetters().size()) {
        if (word.getLetters()[i].code == kHangulI) {
            i = splitIntoZeros(word, i);
        } else if (isMisreadKka(word.getLetters(), i)) {
            i = joinIntoKka(word, i);
        } else {
            ++i;
        }
    }
}

}  // namespace

void repairKoreanDatetimeWords(WordBundle& bundle) {
    for (WordLine* line : bundle.getLines()) {
        const std::vector<Word*>& words = line->getWords();
        if (words.empty() || words.front()->getBlockId() > kMaxRepairedBlockId) continue;
        for (Word* word : words) {
            if (word->getCategory() == TEXTRECO_CATEGORY_DATETIME) repairWord(*word);
        }
    }
}

}  // namespace OMNA
