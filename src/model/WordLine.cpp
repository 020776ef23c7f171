// One text line of owned words, and the process-wide line id counter.
#include "model/WordLine.h"

#include <algorithm>
#include <climits>

#include "model/Word.h"

namespace OMNA {

// Keeps heap-allocated words in reading order and deletes them when they are removed or the line
// dies. appendWord and both insertWord overloads also set the word's link to this line, which
// Word::split and Word::merge follow to place new pieces and drop absorbed words. Text, box and
// cost are worked out from the words on each call, so they follow changes made directly to a word.
uint16_t WordLine::_lineCount = 0;

uint16_t nextGroupId(uint16_t& counter) {
    // Adding 65536 modulo 65535 is the same as adding 1: 0 becomes 1, while 65534 gives 131070,
    // twice 65535, and so 0.
    counter = static_cast<uint16_t>((counter + 65536u) % 65535u);
    return counter;
}

WordLine::WordLine() : id(nextGroupId(_lineCount)) {}

WordLine::~WordLine() {
    for (Word* w : words)
        delete w;
}

std::wstring WordLine::getText() const {
    // Every network search of a line starts here: one buffer, no copy per word.
    size_t size = words.empty() ? 0 : words.size() - 1;
    for (const Word* w : words)
        size += w->getLetters().size();
    std::wstring text;
    text.reserve(size);
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text.push_back(L' ');
        words[i]->appendText(text);
    }
    return text;
}

Box WordLine::getRect() const {
    int32_t left = INT_MAX, top = INT_MAX, right = 0, bottom = 0;
    for (const Word* w : words) {
        const Box& box = w->getNonAlignedRect();
        left = std::min(left, box.left());
        top = std::min(top, box.top());
        right = std::max(right, box.right());
        bottom = std::max(bottom, box.bottom());
    }
    return Box::fromEdges(left, top, right, bottom);
}

float WordLine::getCost() const {
    float sum = 0.0f;
    size_t count = 0;
    // Letters weigh equally, not words: a one-letter word of cost 1 and a three-letter word of
    // cost 0 give 0.25, not 0.5.
    for (const Word* w : words) {
        for (const Letter& letter : w->getLetters())
            sum += letter.cost;
        count += w->getLetters().size();
    }
    return sum / static_cast<float>(count);
}

void WordLine::appendWord(Word* w) {
    w->belongTo(this);
    words.push_back(w);
}

// When after is not in this line, w goes to the end. Word::cutAfter relies on this call to put the
// right piece directly behind the left one.
void WordLine::insertWord(Word* after, Word* w) {
    auto it = std::find(words.begin(), words.end(), after);
    w->belongTo(this);
    words.insert(it == words.end() ? it : it + 1, w);
}

void WordLine::insertWord(unsigned int i, Word* w) {
    w->belongTo(this);
    words.insert(words.begin() + std::min<size_t>(i, words.size()), w);
}

void WordLine::removeWord(unsigned int i) {
    if (i < words.size()) removeWord(i, i);
}

// Both ends are included. The pointers are erased only after the loop, which keeps its iterators
// valid.
void WordLine::removeWord(unsigned int from, unsigned int to) {
    if (from > to || from >= words.size()) return;
    const auto first = words.begin() + from;
    const auto last = words.begin() + std::min<size_t>(to + 1u, words.size());
    for (auto it = first; it != last; ++it) {
        (*it)->belongTo(nullptr);
        delete *it;
    }
    words.erase(first, last);
}

void WordLine::removeWord(Word* w) {
    w->belongTo(nullptr);
    auto it = std::find(words.begin(), words.end(), w);
    if (it == words.end()) return;
    words.erase(it);
    delete w;
}

Word* WordLine::mergeWords(unsigned int first, unsigned int last, bool space) {
    if (first >= words.size()) return nullptr;
    Word* w = words[first];
    // The word to absorb is always at first + 1, because each merge removes one word and the rest
    // move up. With first 1 and last 3 the loop runs twice and absorbs the old words 2 and 3. The
    // size test ends it early when last lies past the line's end.
    for (unsigned int k = first; k < last && first + 1 < words.size(); ++k) {
        Word* next = words[first + 1];
        const bool loneHyphen = next->getText() == L"-";
        const auto& letters = w->getLetters();
        const bool endsWithHyphen = !letters.empty() && letters.back().code == L'-';
        // A blank is added only when neither side of the joint is a hyphen, so that "well", "-",
        // "known" can join as "well-known".
        const std::wstring separator = (space && !loneHyphen && !endsWithHyphen) ? L" " : L"";
        // merge may keep either word, so w must take its result; the other one is already deleted.
        w = w->merge(next, separator);
    }
    return w;
}

// Words standing between a and b are merged too. Nothing is merged unless b stands after a.
Word* WordLine::mergeWords(Word* a, Word* b, bool space) {
    if (a == b) return a;
    const auto ia = std::find(words.begin(), words.end(), a);
    const auto ib = std::find(words.begin(), words.end(), b);
    if (ia == words.end() || ib == words.end() || ia == ib) return a;
    return mergeWords(static_cast<unsigned int>(ia - words.begin()),
                      static_cast<unsigned int>(ib - words.begin()), space);
}

}  // namespace OMNA
