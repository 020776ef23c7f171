// A top-to-bottom ordered group of lines that the line-merging stages build on the side.
#include "model/WordParagraph.h"

#include <algorithm>

#include "model/WordLine.h"

namespace OMNA {

// Orders lines by the top of their box but does not own them: removal only drops the pointer, and
// a held line must stay alive because add and removal by id read it.
uint16_t WordParagraph::_paragCount = 0;

WordParagraph::WordParagraph() : id(nextGroupId(_paragCount)) {}

void WordParagraph::add(WordLine* line) {
    const int32_t top = line->getRect().top();
    // Tops are compared only on insertion, so a line that moves later keeps its place. Adding top
    // 20 to 10, 20, 30 puts it just before 30.
    auto below = std::find_if(lines.begin(), lines.end(),
                              [top](const WordLine* l) { return l->getRect().top() > top; });
    lines.insert(below, line);
}

bool WordParagraph::removeLine(unsigned int lineId) {
    auto it = std::find_if(lines.begin(), lines.end(),
                           [lineId](const WordLine* l) { return l->getId() == lineId; });
    if (it == lines.end()) return false;
    lines.erase(it);
    return true;
}

bool WordParagraph::removeLine(WordLine* line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    if (it == lines.end()) return false;
    lines.erase(it);
    return true;
}

}  // namespace OMNA
