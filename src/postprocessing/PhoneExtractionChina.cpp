// The China post-processor's exported phone finder: runs of connected words are matched
// against the matcher's phone groups, the longest numbers of the highest group are placed
// on the words, each becomes one phone word, and its brackets and look-alike letters are
// repaired by the kind of number found.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "model/Word.h"
#include "model/WordLine.h"
#include "postprocessing/PostProcessingChina.h"

namespace OMNA {

namespace {

// Words stay in one run while the gap between them is under this many mean letter heights: with
// letters 20 high, a gap of 21 continues the run and one of 23 ends it.
constexpr float kRunConnectionFactor = 1.1f;
// Shorter texts hold no phone number.
constexpr size_t kMinPhoneText = 7;
// A number this close after a marker belongs to the marker (a QQ or mail account).
constexpr int64_t kQQDistance = 4;
constexpr int64_t kMailDistance = 9;

// The last position inside the span, not one past it. An empty span ends before it starts, (5, 0)
// at 4, and so overlaps nothing; in 64 bits (0, 0) gives -1 instead of wrapping.
int64_t spanEnd(const Span& span) {
    return static_cast<int64_t>(span.first) + span.second - 1;
}

// The first of the longest spans.
size_t longestSpan(const Spans& spans) {
    size_t best = 0;
    for (size_t k = 1; k < spans.size(); ++k) {
        if (spans[k].second > spans[best].second) best = k;
    }
    return best;
}

// No result is itself a key of the table, so a second pass changes nothing. "lO-S8" becomes
// "10-58".
uint32_t phoneLetterCorrection(uint32_t c) {
    switch (c) {
        case 0x4E00:  // 一
            return L'-';
        case 0x5341:  // 十
            return L'+';
        case L'L':
        case L'l':
        case L'I':
        case L'i':
        case L'[':
        case L'\\':
        case L']':
        case L'!':
            return L'1';
        case L'S':
        case L's':
            return L'5';
        case L'O':
        case L'o':
        case L'@':
            return L'0';
        case L'Z':
        case L'z':
            return L'2';
        default:
            return c;
    }
}

}  // namespace

// Extraction splits and merges words in the line itself and updates count, so start += count lands
// on the first word after the run. A run of words 0 and 1 whose second word is cut in two comes
// back with count 3, and the next run begins at word 3.
int PostProcessingChina::Regexes4PhoneNumber(WordLine& line) {
    const std::vector<Word*>& words = line.getWords();
    std::wstring run;
    unsigned count = 0;
    unsigned start = 0;
    const auto flush = [&] {
        extractPhoneNumberOnce(line, run, start, &count);
        start += count;
        run.clear();
        count = 0;
    };
    for (unsigned i = 0; i < words.size();) {
        if (run.empty() || check_connection_validity(line, i - 1, i, kRunConnectionFactor)) {
            run += words[i]->getText();
            ++count;
            if (i + 1 == words.size()) {
                flush();
                break;
            }
            ++i;
        } else {
            flush();
            i = start;
        }
    }
    return 0;
}

// wordCount comes in as the number of words in the run and leaves as the number after all splits
// and merges. Spans are matched once, against the text as it was on entry; each placement looks up
// its words afresh from those offsets, so the count must be current.
bool PostProcessingChina::extractPhoneNumberOnce(WordLine& line, std::wstring text,
                                                 unsigned startWord, unsigned* wordCount) {
    if (text.size() < kMinPhoneText) return false;
    PatternMatcherChina& m = *localeMatcher;
    std::vector<PhoneGroup> groups(3);
    groups[0].spans = m.applyPhoneRegexes(text, m.phoneRegexes1, m.phoneModes1, groups[0].modes);
    groups[1].spans = m.applyPhoneRegexes(text, m.phoneRegexes2, m.phoneModes2, groups[1].modes);
    groups[2].spans = m.applyPhoneRegexes(text, m.phoneRegexes3, m.phoneModes3, groups[2].modes);
    if (std::all_of(groups.begin(), groups.end(),
                    [](const PhoneGroup& g) { return g.spans.empty(); }))
        return false;
    PhoneGroup keys;
    keys.spans = m.applyPhoneRegexes(text, m.phoneKeyRegexes, m.phoneKeyModes, keys.modes);

    bool placed = false;
    for (size_t g = 0; g < groups.size(); ++g) {
        // Each pass erases at least the span it tried, placed or not, which is what ends the loop.
        // Group 0 is used up before group 1 begins.
        while (!groups[g].spans.empty()) {
            if (placeLongest(line, startWord, wordCount, groups, g, keys)) placed = true;
        }
    }
    return placed;
}

// A span of group 0 claims its positions even when refused: overlapping spans go from its own
// group and from the lower ones. A refused span of a lower group removes only itself, so a shorter
// one overlapping it still gets its turn.
bool PostProcessingChina::placeLongest(WordLine& line, unsigned startWord, unsigned* wordCount,
                                       std::vector<PhoneGroup>& groups, std::size_t g,
                                       PhoneGroup& keys) {
    PhoneGroup& group = groups[g];
    const size_t k = longestSpan(group.spans);
    Span span = group.spans[k];
    const phone_regex_mode mode = group.modes[k];
    const bool top = g == 0;
    const auto dropFromLower = [&] {
        for (size_t lower = g + 1; lower < groups.size(); ++lower)
            deleteOverlapRegex(groups[lower].spans, span, groups[lower].modes);
    };
    if (top) dropFromLower();

    int firstWord = 0;
    int lastWord = 0;
    int startOffset = 0;
    int endOffset = 0;
    const bool good = !checkBadKey(keys.spans, keys.modes, span) &&
                      locatePhoneFromWords(line, startWord, *wordCount, span.first, span.second,
                                           &firstWord, &lastWord, &startOffset, &endOffset);
    if (good && !top) dropFromLower();
    if (good) placePhone(line, wordCount, firstWord, lastWord, startOffset, endOffset, mode);

    // The span itself goes first, so that even a span sharing no position with itself does.
    group.spans.erase(group.spans.begin() + static_cast<std::ptrdiff_t>(k));
    group.modes.erase(group.modes.begin() + static_cast<std::ptrdiff_t>(k));
    if (top || good) deleteOverlapRegex(group.spans, span, group.modes);
    return good;
}

// After the repartition the word at firstWord holds just the number. Its corrected text goes back
// letter by letter, up to the shorter length; boxes and the number of letters stay, so later span
// offsets still fit.
void PostProcessingChina::placePhone(WordLine& line, unsigned* wordCount, int firstWord,
                                     int lastWord, int startOffset, int endOffset,
                                     phone_regex_mode mode) {
    rePartitionWords(line, wordCount, &firstWord, &lastWord, &startOffset, &endOffset);
    Word& word = *line.getWords()[static_cast<size_t>(firstWord)];
    std::wstring text = word.getText();
    localeMatcher->correctPhoneMatchRangebyIndex(text, mode);
    std::vector<Letter>& letters = word.getLetters();
    for (size_t u = 0; u < text.size() && u < letters.size(); ++u)
        letters[u].code = static_cast<uint32_t>(text[u]);
}

bool PostProcessingChina::locatePhoneFromWords(WordLine& line, unsigned startWord,
                                               unsigned wordCount, unsigned start, unsigned length,
                                               int* firstWord, int* lastWord, int* startOffset,
                                               int* endOffset) {
    *firstWord = 0;
    *lastWord = 0;
    const std::vector<Word*>& words = line.getWords();
    if (length == 0 || startWord >= words.size() || wordCount == 0 ||
        wordCount > words.size() - startWord)
        return false;
    const std::vector<Word*> run(words.begin() + startWord, words.begin() + startWord + wordCount);
    // end is one past the span. A number beginning on a word boundary gets the later word, with
    // offset 0. Words of 3, 4 and 4 letters with start 1 and length 7 give end 8, first 0, last 2,
    // startOffset 1 and endOffset 8 - 1 - 7 = 0.
    const int64_t end = static_cast<int64_t>(start) + length;
    int64_t before = 0;
    int64_t beforeFirst = 0;
    int64_t beforeLast = -1;
    int first = -1;
    int last = -1;
    for (unsigned k = 0; k < wordCount; ++k) {
        const int64_t total = before + static_cast<int64_t>(run[k]->getLetters().size());
        if (before <= start) {
            first = static_cast<int>(k);
            beforeFirst = before;
        }
        if (last < 0 && total >= end) {
            last = static_cast<int>(k);
            beforeLast = before;
        }
        before = total;
    }
    // A span running past the run's letters cannot be placed on its words.
    if (first < 0 || last < 0 || first > last) return false;
    *firstWord = static_cast<int>(startWord) + first;
    *lastWord = static_cast<int>(startWord) + last;
    *startOffset = static_cast<int>(start - beforeFirst);
    *endOffset = static_cast<int>(end - 1 - beforeLast);
    // The outputs are already filled when this refuses, so they count only when the result is
    // true.
    return OMNA::locatePhoneFromWords(run, start, length);
}

// Cuts off what precedes the number, joins its words, then cuts off what follows. Words of 3, 4
// and 4 letters with first 0, last 2, startOffset 1 and endOffset 0 become 1, 2, 4, 4; endOffset
// grows to 0 + 2 + 4 = 6; the merge gives 1, 10 and the second split 1, 7, 3. wordCount goes 3, 4,
// 2, 3.
void PostProcessingChina::rePartitionWords(WordLine& line, unsigned* wordCount, int* firstWord,
                                           int* lastWord, int* startOffset, int* endOffset) {
    std::vector<Word*>& words = line.getWords();
    if (*startOffset != 0) {
        words[static_cast<size_t>(*firstWord)]->split(*startOffset - 1);
        const bool sameWord = *firstWord == *lastWord;
        ++*firstWord;
        ++*lastWord;
        ++*wordCount;
        // endOffset counts from the start of the last word, so it shifts only when that word is
        // the one that just lost its front.
        if (sameWord) *endOffset -= *startOffset;
        *startOffset = 0;
    }
    // Must run before the merge, while the separate letter counts can still be read.
    for (int k = *firstWord; k < *lastWord; ++k)
        *endOffset += static_cast<int>(words[static_cast<size_t>(k)]->getLetters().size());
    line.mergeWords(static_cast<unsigned>(*firstWord), static_cast<unsigned>(*lastWord), false);
    *wordCount -= static_cast<unsigned>(*lastWord - *firstWord);
    Word& number = *words[static_cast<size_t>(*firstWord)];
    if (*endOffset + 1 < static_cast<int>(number.getLetters().size())) {
        number.split(*endOffset);
        ++*wordCount;
    }
    number.setCategory(TEXTRECO_CATEGORY_PHONE_NUMBER);
}

bool PostProcessingChina::checkBadKey(Spans& keySpans, PhoneModes& keyModes, Span& span) {
    for (size_t k = 0; k < keySpans.size() && k < keyModes.size(); ++k) {
        const int64_t keyEnd = static_cast<int64_t>(keySpans[k].first) + keySpans[k].second;
        if (keyEnd >= span.first) continue;
        // One more than the number of characters between key and number. A key on positions 0 and
        // 1 has keyEnd 2: a number at 5 gives 4, within the QQ limit, and one at 6 gives 5, which
        // only a mail key refuses.
        const int64_t d = static_cast<int64_t>(span.first) + 1 - keyEnd;
        if ((keyModes[k] == PHONE_KEY_QQ && d <= kQQDistance) ||
            (keyModes[k] == PHONE_KEY_MAIL && d < kMailDistance))
            return true;
    }
    return false;
}

void PostProcessingChina::deleteOverlapRegex(Spans& spans, Span& span, PhoneModes& modes) {
    // A copy: span may be one of the entries erased.
    const Span target = span;
    // spans and modes are parallel, so both lose the same index, and k stays because the next
    // entry has moved into it. Against (0, 7), whose last position is 6, (6, 5) goes and (7, 4)
    // stays.
    for (size_t k = 0; k < spans.size();) {
        const bool overlaps = std::max<int64_t>(spans[k].first, target.first) <=
                              std::min(spanEnd(spans[k]), spanEnd(target));
        if (overlaps) {
            spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(k));
            if (k < modes.size()) modes.erase(modes.begin() + static_cast<std::ptrdiff_t>(k));
        } else {
            ++k;
        }
    }
}

// Returns 0 only for a line without words; 1 does not mean that a letter changed.
int PostProcessingChina::PhoneNumberPostProcessing(WordLine& line) {
    if (line.getWords().empty()) return 0;
    for (Word* word : line.getWords()) {
        if (word->getCategory() != TEXTRECO_CATEGORY_PHONE_NUMBER) continue;
        for (Letter& letter : word->getLetters())
            letter.code = phoneLetterCorrection(letter.code);
    }
    return 1;
}

bool PostProcessingChina::isLatinChar(wchar_t c) {
    return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'z');
}

bool PostProcessingChina::isDigitChar(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

}  // namespace OMNA
