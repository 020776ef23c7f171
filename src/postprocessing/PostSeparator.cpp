// The word splitter. Each letter of a word gets a mark (none, off the baseline, separator,
// vertical bar); the word is cut wherever a separator stands or the mark changes. The same
// marking serves the words of a line and the records of a record array.
#include "postprocessing/PostSeparator.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>

#include "model/Characters.h"
#include "model/Word.h"
#include "model/WordLine.h"
#include "postprocessing/BlockArray.h"
#include "postprocessing/PostProcessing.h"

uint32_t PostSeparator::_locale = 0;

namespace {

using OMNA::BlockArray;

enum Mark : int32_t { kNoMark = 0, kOffBaseline = 1, kSeparator = 2, kVerticalBar = 3 };

constexpr unsigned int kMaxLetters = 128;
// A word that yields more cut points than this is left whole.
constexpr size_t kMaxCuts = 14;
// Lines read with a higher mean letter cost are not trusted enough to be cut.
constexpr float kMaxLineCost = 0.2f;

constexpr std::wstring_view kTinyPunctuation = L",-._'";
constexpr std::wstring_view kTextPunctuation = L",.'\"";
constexpr std::wstring_view kDescenders = L"pqJjPYyFfGg";
constexpr std::wstring_view kOutsideBaseline = L"=}^'()*+,-\"{:Q@";

// What the splitter reads of one letter, from a word or from a record.
struct SplitLetter {
    uint32_t code;
    int64_t top;     // range start
    int64_t bottom;  // range end
    int64_t height;
    uint32_t value;
};

// Which marks a splitter gives: USA tests the baseline, Korea and China do not; the
// record-level USA splitter and the Korea splitters also cut after a '$' before a digit.
struct MarkRules {
    bool koreanText;
    bool baseline;
    bool dollarBeforeDigit;
};

constexpr MarkRules kUSAWordRules{false, true, false};
constexpr MarkRules kUSARecordRules{false, true, true};
constexpr MarkRules kKoreaRules{true, false, true};

// A letter rectangle of the record: x, y, width, height.
struct LetterRect {
    int32_t x, y, width, height;
};

bool isIn(std::wstring_view set, uint32_t c) {
    return set.find(static_cast<wchar_t>(c)) != std::wstring_view::npos;
}

bool isTinyPunctuation(uint32_t c) {
    return isIn(kTinyPunctuation, c);
}

bool isTextLetter(uint32_t c, bool koreanText) {
    const wchar_t w = static_cast<wchar_t>(c);
    if (OMNA::isAsciiLetterOrDigit(w) || isIn(kTextPunctuation, c)) return true;
    return koreanText && ((c >= 0xAC00 && c <= 0xD79D) || (c >= 0x554A && c <= 0x9FA0));
}

bool isBaselineLetter(uint32_t c) {
    return OMNA::isAsciiLetterOrDigit(static_cast<wchar_t>(c)) && c != L'Q';
}

int32_t wrap32(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Truncation toward zero that saturates instead of leaving the int range.
int32_t truncated(float value) {
    if (value >= 2147483648.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(value);
}

unsigned int letterCountOf(const _xetRecognizedText& record) {
    return std::min<unsigned int>(record.letterCount, kMaxLetters);
}

std::vector<SplitLetter> lettersOf(const OMNA::Word& word) {
    std::vector<SplitLetter> letters;
    for (const OMNA::Letter& l : word.getLetters()) {
        const int64_t top = l.range.start, bottom = l.range.end;
        letters.push_back({l.code, top, bottom, bottom - top + 1, l.value});
    }
    return letters;
}

std::vector<SplitLetter> lettersOf(const _xetRecognizedText& record) {
    std::vector<SplitLetter> letters;
    for (unsigned int i = 0; i < letterCountOf(record); ++i) {
        letters.push_back({record.text[i], record.letterRanges[i][0], record.letterRanges[i][1],
                           record.letterRangeLengths[i], record.letterValues[i]});
    }
    return letters;
}

// The bar's threshold of height ratio depends on the letter next to it.
float barRatio(uint32_t neighbour) {
    if (isTinyPunctuation(neighbour)) return 12.0f;
    return OMNA::isXHeightChar(neighbour) ? 1.65f : 1.15f;
}

// bar is a '1' or 'l' much taller than its neighbour, overhanging it by 2 pixels at the top
// and at the bottom.
bool isBarNextTo(const SplitLetter& bar, const SplitLetter& neighbour) {
    const uint16_t c = static_cast<uint16_t>(bar.code);
    if (c != L'1' && c != L'l') return false;
    const float ratio = static_cast<float>(bar.height) / static_cast<float>(neighbour.height);
    return ratio > barRatio(static_cast<uint16_t>(neighbour.code)) &&
           neighbour.top - bar.top >= 2 && bar.bottom - neighbour.bottom >= 2;
}

std::vector<int> findBars(const std::vector<SplitLetter>& letters) {
    std::vector<int> bars(letters.size(), 0);
    for (size_t k = 0; k + 1 < letters.size(); ++k) {
        if (isBarNextTo(letters[k], letters[k + 1])) bars[k] = 1;
        if (isBarNextTo(letters[k + 1], letters[k])) bars[k + 1] = 1;
    }
    return bars;
}

// The word's baseline: where its letters and its descender-class letters end, and how far
// a letter may end from there.
struct Baseline {
    int64_t top = INT32_MAX;
    int64_t bottom = -1;
    int64_t descBottom = -1;
    int64_t tolerance = 0;
};

Baseline baselineOf(const std::vector<SplitLetter>& letters) {
    Baseline b;
    for (const SplitLetter& l : letters) {
        if (!isBaselineLetter(l.code)) continue;
        b.top = std::min(b.top, l.top);
        int64_t& bottom = isIn(kDescenders, l.code) ? b.descBottom : b.bottom;
        bottom = std::max(bottom, l.bottom);
    }
    b.tolerance =
        static_cast<int64_t>(0.3 * static_cast<double>(std::max(b.bottom, b.descBottom) - b.top));
    return b;
}

int32_t baselineMark(const SplitLetter& l, const Baseline& b, int64_t tolerance) {
    if (isIn(kOutsideBaseline, l.code)) return kNoMark;
    const auto away = [&](int64_t bottom) { return std::llabs(l.bottom - bottom) > tolerance; };
    if (!away(b.bottom)) return kNoMark;
    if (isIn(kDescenders, l.code)) return away(b.descBottom) ? kOffBaseline : kNoMark;
    return kOffBaseline;
}

bool isSeparatorLetter(const std::vector<SplitLetter>& letters, size_t k, const MarkRules& rules) {
    const uint32_t c = letters[k].code;
    const bool last = k + 1 == letters.size();
    const bool dollarBeforeDigit = rules.dollarBeforeDigit && c == L'$' && !last &&
                                   OMNA::isAsciiDigit(static_cast<wchar_t>(letters[k + 1].code));
    return letters[k].value <= 1 || last || c == L'*' || c == L'@' || dollarBeforeDigit;
}

// Marks every letter; marks holds one entry per letter.
void markLetters(const std::vector<SplitLetter>& letters, const MarkRules& rules,
                 BlockArray<int32_t>& marks) {
    const std::vector<int> bars = findBars(letters);
    const Baseline baseline = rules.baseline ? baselineOf(letters) : Baseline{};
    for (size_t k = 0; k < letters.size(); ++k) {
        const uint32_t c = letters[k].code;
        if (isTextLetter(c, rules.koreanText) && bars[k] == 1) {
            marks[k] = kVerticalBar;
        } else if (!isTextLetter(c, rules.koreanText) && isSeparatorLetter(letters, k, rules)) {
            marks[k] = kSeparator;
        } else if (rules.baseline) {
            // Digits after the first may stray further from the baseline.
            const bool digit = OMNA::isAsciiDigit(static_cast<wchar_t>(c)) && k > 0;
            const int64_t tolerance =
                digit ? static_cast<int64_t>(baseline.tolerance * 1.5) : baseline.tolerance;
            marks[k] = baselineMark(letters[k], baseline, tolerance);
        }
    }
}

// The letters after which the word is cut: after every separator and wherever the mark
// changes. Empty when there is none or too many.
std::vector<int> cutPoints(const std::vector<SplitLetter>& letters, const MarkRules& rules) {
    if (letters.size() < 2) return {};
    BlockArray<int32_t> marks(static_cast<uint32_t>(letters.size()), kNoMark);
    markLetters(letters, rules, marks);
    std::vector<int> cuts;
    for (uint32_t k = 0; k + 1 < marks.count && cuts.size() <= kMaxCuts; ++k) {
        if (marks[k] == kSeparator || marks[k] != marks[k + 1]) cuts.push_back(static_cast<int>(k));
    }
    if (cuts.size() > kMaxCuts) cuts.clear();
    return cuts;
}

int splitLineWord(OMNA::WordLine& line, int index, const MarkRules& rules) {
    const std::vector<OMNA::Word*>& words = line.getWords();
    if (index < 0 || static_cast<size_t>(index) >= words.size()) return 0;
    OMNA::Word* word = words[static_cast<size_t>(index)];
    const std::vector<int> cuts = cutPoints(lettersOf(*word), rules);
    if (cuts.empty()) return 0;
    word->split(cuts);
    return static_cast<int>(cuts.size());
}

bool holdsRecord(const _xetRecognizedText* records, const unsigned short* count,
                 unsigned int index) {
    return records != nullptr && count != nullptr && index < *count;
}

// Appends to an array that grows by 16 elements at a time.
void appendRect(BlockArray<LetterRect>& rects, const LetterRect& rect) {
    if (rects.count == rects.capacity) rects.adjustBlock(rects.capacity + 16);
    rects.resize(rects.count + 1);
    rects[rects.count - 1] = rect;
}

// Offset of the non-aligned box's top edge at x, following its slope; a box of no width
// has none.
int32_t slopeOffset(int64_t x, int64_t dx, int64_t dy) {
    if (dx == 0) return 0;
    return truncated(static_cast<float>(x) / static_cast<float>(dx) * static_cast<float>(dy));
}

void setPieceBoxes(const _xetRecognizedText& whole, int64_t xs, int64_t xe,
                   _xetRecognizedText& piece) {
    const int32_t* n = whole.nonAlignedRect;
    const int64_t dx = int64_t{n[2]} - n[0], dy = int64_t{n[3]} - n[1];
    const int32_t dS = slopeOffset(xs, dx, dy), dE = slopeOffset(xe, dx, dy);
    const int64_t xa0 = whole.alignedRect[0], ya0 = whole.alignedRect[1];
    const int64_t xa3 = whole.alignedRect[6], ya3 = whole.alignedRect[7];
    const int64_t nonAligned[8] = {xa0 + xs, ya0 + dS, xa0 + xe, ya0 + dE,
                                   xa3 + xe, ya3 + dE, xa3 + xs, ya3 + dS};
    const int64_t aligned[8] = {xa0 + xs, ya0, xa0 + xe, ya0, xa3 + xe, ya3, xa3 + xs, ya3};
    for (int i = 0; i < 8; ++i) {
        piece.nonAlignedRect[i] = wrap32(nonAligned[i]);
        piece.alignedRect[i] = wrap32(aligned[i]);
    }
}

// The record of the letters first..last of whole; the fields a piece does not take are zero.
_xetRecognizedText makePiece(const _xetRecognizedText& whole, unsigned int first,
                             unsigned int last) {
    _xetRecognizedText piece{};
    piece.lineId = whole.lineId;
    piece.category = whole.category;
    piece.recoMode = 2;
    piece.blockId = whole.blockId;
    piece.paragraphId = whole.paragraphId;
    std::memcpy(piece.recogniserBlock, whole.recogniserBlock, sizeof piece.recogniserBlock);

    const unsigned int n = last - first + 1;
    piece.letterCount = static_cast<uint8_t>(n);
    auto copyLetters = [first, n](auto& to, const auto& from) {
        std::memcpy(to, from + first, n * sizeof(from[0]));
    };
    copyLetters(piece.text, whole.text);
    copyLetters(piece.letterCosts, whole.letterCosts);
    copyLetters(piece.letterRanges, whole.letterRanges);
    copyLetters(piece.letterRangeLengths, whole.letterRangeLengths);
    copyLetters(piece.letterValues, whole.letterValues);

    // The piece's rectangles start at its first letter.
    const int32_t(&rects)[128][4] = whole.letterRects;
    BlockArray<LetterRect> moved;
    for (unsigned int i = first; i <= last; ++i) {
        appendRect(moved, {wrap32(int64_t{rects[i][0]} - rects[first][0]), rects[i][1], rects[i][2],
                           rects[i][3]});
    }
    std::memcpy(piece.letterRects, moved.data, moved.count * sizeof(LetterRect));

    const int64_t xs = rects[first][0];
    const int64_t xe = int64_t{rects[last][0]} + rects[last][2] - 1;
    setPieceBoxes(whole, xs, xe, piece);
    return piece;
}

// The pieces must end at increasing letters of the record, and the count must stay 16-bit.
bool canSplit(const _xetRecognizedText* records, const unsigned short* count, unsigned int index,
              const unsigned int* lastLetters, unsigned int n) {
    if (!holdsRecord(records, count, index) || lastLetters == nullptr || n == 0) return false;
    if (uint64_t{*count} + n - 1 > USHRT_MAX) return false;
    const unsigned int letters = letterCountOf(records[index]);
    for (unsigned int j = 0; j < n; ++j) {
        if (lastLetters[j] >= letters || (j > 0 && lastLetters[j] <= lastLetters[j - 1]))
            return false;
    }
    return true;
}

// do_split; false when it leaves the array alone. The record is set aside and erased before
// its pieces go in, so that the array needs room only for the records the split adds.
bool replaceByPieces(_xetRecognizedText* records, unsigned short* count, unsigned int index,
                     const unsigned int* lastLetters, unsigned int n) {
    if (!canSplit(records, count, index, lastLetters, n)) return false;
    const _xetRecognizedText whole = records[index];
    xetRecognizedTextArray_erase(records, count, index);
    unsigned int first = 0;
    for (unsigned int j = 0; j < n; ++j) {
        const _xetRecognizedText piece = makePiece(whole, first, lastLetters[j]);
        xetRecognizedTextArray_insert(records, count, index + j, &piece);
        // The insert copies the record's fields only; the piece's other bytes are zero.
        std::memcpy(&records[index + j], &piece, sizeof piece);
        first = lastLetters[j] + 1;
    }
    return true;
}

int splitRecord(_xetRecognizedText* records, unsigned short* count, int index,
                const MarkRules& rules) {
    if (index < 0 || !holdsRecord(records, count, static_cast<unsigned int>(index))) return 0;
    const std::vector<SplitLetter> letters = lettersOf(records[index]);
    const std::vector<int> cuts = cutPoints(letters, rules);
    if (cuts.empty()) return 0;
    std::vector<unsigned int> lastLetters(cuts.begin(), cuts.end());
    lastLetters.push_back(static_cast<unsigned int>(letters.size() - 1));
    const bool split =
        replaceByPieces(records, count, static_cast<unsigned int>(index), lastLetters.data(),
                        static_cast<unsigned int>(lastLetters.size()));
    return split ? static_cast<int>(cuts.size()) : 0;
}

float meanLetterCost(const _xetRecognizedText* records, unsigned short count) {
    float sum = 0.0f;
    unsigned int letters = 0;
    for (unsigned int r = 0; r < count; ++r) {
        for (unsigned int i = 0; i < letterCountOf(records[r]); ++i)
            sum += records[r].letterCosts[i];
        letters += letterCountOf(records[r]);
    }
    return sum / static_cast<float>(letters);
}

bool splitsLocale() {
    return PostSeparator::_locale < 2;
}

}  // namespace

void PostSeparator::split_wordline(OMNA::WordLine& line) {
    // A line without letters has a cost that is not a number, and passes.
    if (!splitsLocale() || line.getCost() > kMaxLineCost) return;
    const bool usa = _locale == OMNA::TEXTRECO_LOCALE_USA;
    for (size_t i = 0; i < line.getWords().size();) {
        const uint32_t category = line.getWords()[i]->getCategory() & 0xFFFFu;
        // Korean words that already carry a category other than the general one stay whole.
        if (!usa && (category & ~uint32_t{OMNA::TEXTRECO_CATEGORY_GENERAL}) != 0) {
            ++i;
            continue;
        }
        const int index = static_cast<int>(i);
        const int n = usa ? split_word(line, index) : split_wordCK(line, index);
        i += static_cast<size_t>(n) + 1;
    }
}

int PostSeparator::split_word(OMNA::WordLine& line, int index) {
    return splitLineWord(line, index, kUSAWordRules);
}

int PostSeparator::split_wordCK(OMNA::WordLine& line, int index) {
    return splitLineWord(line, index, kKoreaRules);
}

std::vector<int> PostSeparator::findVerticalBar(OMNA::Word& word) {
    return findBars(lettersOf(word));
}

void PostSeparator::split_wordline(_xetRecognizedText* records, unsigned short* count) {
    if (records == nullptr || count == nullptr || !splitsLocale()) return;
    if (meanLetterCost(records, *count) > kMaxLineCost) return;
    const bool usa = _locale == OMNA::TEXTRECO_LOCALE_USA;
    for (int i = 0; i < *count;) {
        const int n = usa ? split_word(records, count, i) : split_wordCK(records, count, i);
        i += n + 1;
    }
}

int PostSeparator::split_word(_xetRecognizedText* records, unsigned short* count, int index) {
    return splitRecord(records, count, index, kUSARecordRules);
}

int PostSeparator::split_wordCK(_xetRecognizedText* records, unsigned short* count, int index) {
    return splitRecord(records, count, index, kKoreaRules);
}

std::vector<int> PostSeparator::findVerticalBar(const _xetRecognizedText* record) {
    if (record == nullptr) return {};
    return findBars(lettersOf(*record));
}

void PostSeparator::do_split(_xetRecognizedText* records, unsigned short* count, unsigned int index,
                             const unsigned int* lastLetters, unsigned int n) {
    replaceByPieces(records, count, index, lastLetters, n);
}
