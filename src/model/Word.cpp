// One recognised word, and the split and merge operations that reshape a line.
#include "model/Word.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/WordLine.h"

namespace OMNA {

namespace {

// Host coordinates can be anything: sums and differences are computed wide and wrap to 32
// bits like the record converters' arithmetic, instead of overflowing.
int32_t wrap32(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// A float truncated toward zero, held at the int limits when it lies beyond them.
int32_t saturatingInt(float value) {
    constexpr float kLimit = 2147483648.0f;  // 2^31, exact as a float
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return INT32_MAX;
    if (value < -kLimit) return INT32_MIN;
    return static_cast<int32_t>(value);
}

void translateBox(Box& box, int32_t dx, int32_t dy) {
    for (Corner* c : {&box.topLeft, &box.topRight, &box.bottomRight, &box.bottomLeft}) {
        c->x = wrap32(int64_t{c->x} + dx);
        c->y = wrap32(int64_t{c->y} + dy);
    }
}

// Offset of the top edge at x, following the slope of the box's top edge; a vertical top
// edge has no slope, so its cuts stay level.
int32_t topEdgeOffset(const Box& box, int32_t x) {
    const int32_t run = wrap32(int64_t{box.topRight.x} - box.topLeft.x);
    if (run == 0) return 0;
    const int32_t rise = wrap32(int64_t{box.topRight.y} - box.topLeft.y);
    const float slope = static_cast<float>(rise) / static_cast<float>(run);
    const int32_t along = wrap32(int64_t{x} - box.topLeft.x);
    return saturatingInt(static_cast<float>(along) * slope);
}

// Cuts one of the word's boxes between the left letter L and the right letter R (both in
// the word's coordinates); left keeps the part up to L, right gets the part from R on.
void cutBox(const Box& whole, Box letterL, Box letterR, Box& left, Box& right) {
    translateBox(letterL, whole.topLeft.x, whole.topLeft.y);
    translateBox(letterR, whole.topLeft.x, whole.topLeft.y);
    const int32_t dA = topEdgeOffset(whole, letterL.topRight.x);
    const int32_t dB = topEdgeOffset(whole, letterR.topLeft.x);
    left = Box{whole.topLeft,
               {letterL.topRight.x, wrap32(int64_t{whole.topLeft.y} + dA)},
               {letterL.bottomRight.x, wrap32(int64_t{whole.bottomLeft.y} + dA)},
               whole.bottomLeft};
    right = Box{{letterR.topLeft.x, wrap32(int64_t{whole.topLeft.y} + dB)},
                whole.topRight,
                whole.bottomRight,
                {letterR.bottomLeft.x, wrap32(int64_t{whole.bottomLeft.y} + dB)}};
}

bool isCategoryCode(unsigned int c) {
    return c == 1 || c == 2 || c == 4 || c == 8 || c == 16 || c == 256;
}

// Truncated toward zero, in integers: a float loses precision on large coordinates.
int32_t midpoint(int32_t a, int32_t b) {
    return static_cast<int32_t>((static_cast<int64_t>(a) + b) / 2);
}

// Moves every letter box of the word by the word's offset inside a box whose top-left
// corner is (left, top), so that the boxes stay relative to that box.
void moveLettersInto(std::vector<Letter>& letters, const Box& wordBox, int32_t left, int32_t top) {
    const int32_t dx = wrap32(int64_t{wordBox.left()} - left);
    const int32_t dy = wrap32(int64_t{wordBox.top()} - top);
    for (Letter& letter : letters)
        translateBox(letter.box, dx, dy);
}

}  // namespace

void Word::setCategory(unsigned int c) {
    category = isCategoryCode(c) ? c : 128;
}

void Word::insertCharacter(unsigned int i, const Letter& letter) {
    letters.insert(letters.begin() + std::min<size_t>(i, letters.size()), letter);
}

void Word::eraseCharacter(unsigned int i) {
    if (i < letters.size()) letters.erase(letters.begin() + i);
}

std::wstring Word::getText() const {
    std::wstring text;
    text.reserve(letters.size());
    appendText(text);
    return text;
}

void Word::appendText(std::wstring& text) const {
    for (const Letter& letter : letters)
        text.push_back(static_cast<wchar_t>(letter.code));
}

float Word::getCost() const {
    float sum = 0.0f;
    for (const Letter& letter : letters)
        sum += letter.cost;
    return sum / static_cast<float>(letters.size());
}

std::wstring Word::getAddrText() const {
    return addrText.empty() ? getText() : addrText;
}

uint16_t Word::getLineID() const {
    return line ? line->getId() : 0;
}

void Word::holdUselessData(const void* data, unsigned int size) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    if (bytes == nullptr) size = 0;
    uselessData.assign(bytes, bytes + size);
}

const uint8_t* Word::getUselessData() const {
    return uselessData.empty() ? nullptr : uselessData.data();
}

// Cuts this word after letter pos (0 <= pos < letter count - 1) and returns the right piece,
// already inserted after this word in its line.
Word* Word::cutAfter(int pos) {
    Word* piece = new Word();
    const size_t keep = static_cast<size_t>(pos) + 1;

    const std::wstring address = getAddrText();
    addrText = address.substr(0, keep);
    piece->addrText = address.substr(std::min(keep, address.size()));

    const Box& boxL = letters[keep - 1].box;
    const Box& boxR = letters[keep].box;
    cutBox(Box(nonAlignedRect), boxL, boxR, nonAlignedRect, piece->nonAlignedRect);
    cutBox(Box(alignedRect), boxL, boxR, alignedRect, piece->alignedRect);

    piece->letters.assign(letters.begin() + keep, letters.end());
    letters.resize(keep);
    const int32_t shift = piece->letters.front().box.left();
    for (Letter& letter : piece->letters)
        translateBox(letter.box, wrap32(-int64_t{shift}), 0);

    for (Word* w : {this, piece}) {
        w->fstFlag = 0;
        w->userDefinedFlag = 0;
        w->category = 128;
    }
    piece->paragraphId = paragraphId;
    piece->blockId = blockId;
    piece->uselessData = uselessData;
    line->insertWord(this, piece);
    return piece;
}

std::vector<Word*> Word::split(const std::vector<int>& cuts) {
    std::vector<Word*> result{this};
    if (line == nullptr) return result;
    Word* current = this;
    int pos = 0;
    for (size_t k = 0; k < cuts.size(); ++k) {
        if (k == 0 || cuts[k - 1] < 0) pos = cuts[k];
        if (pos >= static_cast<int>(current->letters.size()) - 1) break;
        if (pos < 0) continue;
        current = current->cutAfter(pos);
        result.push_back(current);
        if (k + 1 < cuts.size()) pos = cuts[k + 1] - cuts[k] - 1;
    }
    return result;
}

Word* Word::merge(Word* other, const std::wstring& separator) {
    const bool sameLine = getLineID() == other->getLineID();
    const bool thisFirst = sameLine ? nonAlignedRect.left() < other->nonAlignedRect.left()
                                    : alignedRect.top() < other->alignedRect.top();
    Word* first = thisFirst ? this : other;
    Word* second = thisFirst ? other : this;

    first->category = 128;
    first->addrText = first->getAddrText() + separator + second->getAddrText();

    const Box& a = first->alignedRect;
    const Box& b = second->alignedRect;
    const Box united =
        Box::fromEdges(std::min(a.left(), b.left()), std::min(a.top(), b.top()),
                       std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom()));
    // Both words' letters go into the frame of the united box, whichever way it grew.
    moveLettersInto(first->letters, a, united.left(), united.top());
    moveLettersInto(second->letters, b, united.left(), united.top());

    const float separatorCost = second->getCost();
    for (wchar_t c : separator) {
        const Letter* p = !first->letters.empty() ? &first->letters.back() : nullptr;
        const Letter* q = !second->letters.empty() ? &second->letters.back() : p;
        if (p == nullptr) p = q;
        Letter letter;
        letter.code = static_cast<uint32_t>(c);
        letter.cost = separatorCost;
        letter.value = 1;
        if (p != nullptr) {
            letter.range.start = midpoint(p->range.start, q->range.start);
            letter.range.end = midpoint(p->range.end, q->range.end);
        }
        first->letters.push_back(letter);
    }
    first->letters.insert(first->letters.end(), second->letters.begin(), second->letters.end());

    first->nonAlignedRect = united;
    first->alignedRect = united;

    // A word left in another line would be written back twice, so it goes wherever it is.
    if (WordLine* owner = second->getLine()) owner->removeWord(second);
    return first;
}

}  // namespace OMNA
