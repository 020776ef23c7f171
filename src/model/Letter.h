// Plain value types of the word model: a vertical range, a four-corner box and a letter.
#ifndef OMNA_MODEL_LETTER_H
#define OMNA_MODEL_LETTER_H

#include <cstdint>

namespace OMNA {

// A letter's vertical extent, top and bottom row, both inclusive.
struct Range {
    int32_t start = 0;
    int32_t end = 0;
};

// One corner of a box, laid out like a Range (x first).
struct Corner {
    int32_t x = 0;
    int32_t y = 0;
};

// Four corners in the order top-left, top-right, bottom-right, bottom-left; pixels, x to
// the right, y downwards.
struct Box {
    Corner topLeft;
    Corner topRight;
    Corner bottomRight;
    Corner bottomLeft;

    int32_t left() const { return topLeft.x < bottomLeft.x ? topLeft.x : bottomLeft.x; }
    int32_t top() const { return topLeft.y < topRight.y ? topLeft.y : topRight.y; }
    int32_t right() const { return topRight.x > bottomRight.x ? topRight.x : bottomRight.x; }
    int32_t bottom() const { return bottomRight.y > bottomLeft.y ? bottomRight.y : bottomLeft.y; }

    // The axis-parallel box with the given edges.
    static Box fromEdges(int32_t left, int32_t top, int32_t right, int32_t bottom) {
        return Box{{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    }
};

// One character of a word; its box is relative to the top-left corner of the word's box.
struct Letter {
    uint32_t code = 0;
    float cost = 0.0f;
    Box box;
    Range range;
    uint32_t value = 0;
};

}  // namespace OMNA

#endif  // OMNA_MODEL_LETTER_H
