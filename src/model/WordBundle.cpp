// The owned lines of one call.
#include "model/WordBundle.h"

#include <algorithm>

#include "model/WordLine.h"

namespace OMNA {

// Owns its lines as raw pointers: a line handed to add is deleted by clear, by either removeLine
// or with the bundle.
WordBundle::~WordBundle() {
    clear();
}

void WordBundle::clear() {
    for (WordLine* line : lines)
        delete line;
    lines.clear();
}

void WordBundle::add(WordLine* line) {
    lines.push_back(line);
}

void WordBundle::removeLine(unsigned int i) {
    if (i >= lines.size()) return;
    delete lines[i];
    lines.erase(lines.begin() + i);
}

// A line that is not in the bundle is left undeleted, so it stays with the caller.
void WordBundle::removeLine(WordLine* line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    if (it == lines.end()) return;
    lines.erase(it);
    delete line;
}

}  // namespace OMNA
