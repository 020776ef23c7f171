// Word merging: when two neighbouring words of a line belong together. The pair test
// measures the gap against the letter height and compares the two heights; what the words
// hold (number-like text, a '1' at the join, hyphens, brackets, '@', punctuation,
// date-and-time keywords) and the category sought relax or tighten both thresholds.
#include <algorithm>
#include <cstdint>

#include "matcher/PatternMatcher.h"
#include "model/Word.h"
#include "model/WordLine.h"
#include "postprocessing/PostProcessing.h"

namespace OMNA {

namespace {

// The first pass of the line loop joins words only under the general-number rules.
constexpr float kAdjacentMergeDistance = 3.8f;
constexpr float kAdjacentMergeHeight = 0.85f;

// A tall '1' or 'l' alone is a bar when it outgrows its neighbour by this ratio; next to a
// glyph without ascenders the ratio must be larger.
constexpr float kBarHeightRatio = 1.135f;
constexpr float kBarHeightRatioXHeight = 1.65f;

constexpr wchar_t kSmallPunctuation[] = L"~+,-.\u00F7:_";
constexpr wchar_t kNumberCandidates[] = L"&%+.-0123456789oOsSzZg<[!lIi\\]()\u00F7";
constexpr wchar_t kXHeightGlyphs[] = L"acenorstuvwxz+\u00F7:";

bool isOneOf(unsigned int c, const wchar_t* set) {
    for (; *set != L'\0'; ++set) {
        if (static_cast<unsigned int>(*set) == c) return true;
    }
    return false;
}

unsigned short low16(unsigned int c) {
    return static_cast<unsigned short>(c & 0xFFFFu);
}

// A missing letter reads as code 0.
unsigned int firstCode(const Word& word) {
    return word.getLetters().empty() ? 0 : word.getLetters().front().code;
}

unsigned int lastCode(const Word& word) {
    return word.getLetters().empty() ? 0 : word.getLetters().back().code;
}

// Vertical extent of a word's letters.
struct LetterExtent {
    int64_t top;
    int64_t bottom;
    int64_t height;  // of the tallest letter
};

LetterExtent letterExtent(const Word& word) {
    LetterExtent extent{INT64_MAX, INT64_MIN, INT64_MIN};
    for (const Letter& letter : word.getLetters()) {
        extent.top = std::min<int64_t>(extent.top, letter.range.start);
        extent.bottom = std::max<int64_t>(extent.bottom, letter.range.end);
        extent.height = std::max<int64_t>(
            extent.height, static_cast<int64_t>(letter.range.end) - letter.range.start + 1);
    }
    return extent;
}

// The bar stands out of the other word at the top or the bottom.
bool overhangs(const LetterExtent& bar, const LetterExtent& other) {
    const int64_t up = other.top - bar.top;
    const int64_t down = bar.bottom - other.bottom;
    return (up >= 2 && (down >= 2 || up >= 10)) || down >= 10;
}

bool isBarLetter(const Word& word) {
    const unsigned int c = firstCode(word);
    return word.getLetters().size() == 1 && (c == L'1' || c == L'l');
}

// One adjacent pair of the pair test: the words, their texts and the letter codes at the
// join.
struct WordPair {
    WordPair(Word& a, Word& b)
        : wordA(a),
          wordB(b),
          textA(a.getText()),
          textB(b.getText()),
          a(lastCode(a)),
          b(firstCode(b)) {}

    Word& wordA;
    Word& wordB;
    const std::wstring textA;
    const std::wstring textB;
    const unsigned int a;
    const unsigned int b;
};

// The least ratio of letter height to gap, and the least ratio of the two heights.
struct Thresholds {
    float distance;
    float height;
};

// Two number candidates may stand closer, and a digit or a '1' at the join too; false when
// a phone pair is not two number candidates.
bool relaxForNumbers(PostProcessing& post, const WordPair& pair, int count,
                     TextReco_Category category, Thresholds& t) {
    const bool phone = category == TEXTRECO_CATEGORY_PHONE_NUMBER;
    const bool datetime = category == TEXTRECO_CATEGORY_DATETIME;
    const bool upper = phone && count > 3;
    const bool numbers = post._isNumberCandidate(pair.textA, phone ? 1 : 0, upper, datetime) &&
                         post._isNumberCandidate(pair.textB, phone ? 2 : 0, upper, datetime);
    if (numbers) {
        t.distance *= 0.5f;
        if (phone || datetime) t.distance *= 0.5f;
        t.height *= 0.8f;
        if (phone && count >= 1 && count <= 4) t.distance *= 0.7f;
        return true;
    }
    if (phone) return false;
    if (post._isNumberChar(low16(pair.a)) && post._isNumberChar(low16(pair.b))) {
        t.distance *= 0.5f;
    } else if (pair.b == L'1' || pair.a == L'1') {
        const std::wstring& textW = pair.b == L'1' ? pair.textB : pair.textA;
        float f = 0.25f;
        if (pair.a == L',' || pair.b == L',')
            f = post._isNumberCandidate(textW, 0, false, false) ? 0.15f : 0.1f;
        t.distance *= 1.0f - f;
    }
    return true;
}

// What the words hold and the category sought; false when the pair can never pass.
bool relaxByContent(PostProcessing& post, const WordPair& pair, int count,
                    TextReco_Category category, Thresholds& t) {
    if (!relaxForNumbers(post, pair, count, category, t)) return false;
    if (pair.a == L'-' || pair.b == L'-' || post._hasBrackets(pair.textA) ||
        post._hasBrackets(pair.textB))
        t.height *= 0.5f;
    if (post._hasAt(pair.textA) || post._hasAt(pair.textB)) {
        t.height *= 0.8f;
        t.distance *= 0.8f;
    }
    if (post._isSmallPunctuation(low16(pair.a)) || post._isSmallPunctuation(low16(pair.b)))
        t.distance *= 0.9f;

    if (category == TEXTRECO_CATEGORY_DATETIME) {
        if (post._isNumberCandidate(pair.textA, 2, false, false) ||
            post._isNumberCandidate(pair.textB, 2, false, false))
            t.distance *= 0.3f;
        post.adjustWordMergeThresholdsForDateTime(pair.textA, pair.textB, t.distance, t.height);
    } else if (category == TEXTRECO_CATEGORY_EMAIL || category == TEXTRECO_CATEGORY_URL) {
        if (pair.a == L'.' || pair.b == L'.') t.distance *= 0.75f;
    } else if (pair.a == L',') {
        t.height *= post._isNumberChar(low16(pair.b)) ? 1.25f : 2.5f;
    }
    return true;
}

int64_t boxHeight(const Box& box) {
    return static_cast<int64_t>(box.bottom()) - box.top() + 1;
}

// The gap against the letter height, and the two heights, from the aligned boxes; in float,
// so that a zero height gives no ratio rather than a trap.
bool closeAndAlike(PostProcessing& post, const WordPair& pair, const Thresholds& t) {
    const Box& boxA = pair.wordA.getAlignedRect();
    const Box& boxB = pair.wordB.getAlignedRect();
    int64_t gap = static_cast<int64_t>(boxB.left()) - boxA.right();
    if (gap <= 0) gap = 1;
    int64_t heightA = boxHeight(boxA);
    const int64_t heightB = boxHeight(boxB);
    float ratio = static_cast<float>(std::min(heightA, heightB)) /
                  static_cast<float>(std::max(heightA, heightB));
    // A lone punctuation mark is measured with the height of its taller neighbour.
    if (post._isSmallPunctuation(pair.textA) || post._isSmallPunctuation(pair.textB)) {
        ratio = 1.0f;
        heightA = std::max(heightA, heightB);
    }
    return !(static_cast<float>(heightA) / static_cast<float>(gap) < t.distance ||
             ratio < t.height);
}

}  // namespace

bool isXHeightChar(unsigned int c) {
    return isOneOf(c, kXHeightGlyphs);
}

void PostProcessing::merge_adjacent_word(WordLine& line, MergeTarget target) {
    const bool space = target == 0 || target == 2;
    const std::vector<Word*>& words = line.getWords();
    for (unsigned i = 0; i < words.size(); ++i) {
        for (unsigned j = static_cast<unsigned>(words.size()) - 1; j > i; --j) {
            if (check_charmode_word(line, i, j) &&
                check_distance_height_validity_between_words(line, i, j, kAdjacentMergeDistance,
                                                             kAdjacentMergeHeight, -1,
                                                             TEXTRECO_CATEGORY_GENERAL)) {
                line.mergeWords(i, j, space);
                break;
            }
        }
    }
}

bool PostProcessing::check_charmode_word(WordLine& line, unsigned first, unsigned last) {
    const std::vector<Word*>& words = line.getWords();
    for (unsigned k = first; k <= last; ++k) {
        if ((words[k]->getRecoMode() & 0x2) == 0) return false;
    }
    return true;
}

bool PostProcessing::check_distance_height_validity_between_words(WordLine& line, unsigned first,
                                                                  unsigned last, float distance,
                                                                  float height, int count,
                                                                  TextReco_Category category) {
    const std::vector<Word*>& words = line.getWords();
    for (unsigned p = first; p < last; ++p) {
        const WordPair pair(*words[p], *words[p + 1]);
        if (_isVerticalBar(&pair.wordA, &pair.wordB) != -1) return false;
        Thresholds t{distance, height};
        if (!relaxByContent(*this, pair, count, category, t) || !closeAndAlike(*this, pair, t))
            return false;
    }
    return true;
}

bool PostProcessing::_checkWordCategoryForMerge(TextReco_Category wordCategory,
                                                TextReco_Category target) {
    switch (wordCategory) {
        case TEXTRECO_CATEGORY_EMAIL:
            // An e-mail address may stand inside a URL.
            return target == TEXTRECO_CATEGORY_URL;
        case TEXTRECO_CATEGORY_PHONE_NUMBER:
        case TEXTRECO_CATEGORY_ADDRESS:
        case TEXTRECO_CATEGORY_DATETIME:
            return false;
        default:
            return true;
    }
}

void PostProcessing::adjustWordMergeThresholdsForDateTime(const std::wstring& a,
                                                          const std::wstring& b, float& distance,
                                                          float& height) {
    for (const datetimekeywords_& group : exactKeywords) {
        if (_compareKeyword(a, group.keywords) || _compareKeyword(b, group.keywords)) {
            distance *= group.distanceFactor;
            height *= group.heightFactor;
        }
    }
    for (const datetimekeywords_& group : containKeywords) {
        if (_findKeyword(a, group.keywords) || _findKeyword(b, group.keywords)) {
            distance *= group.distanceFactor;
            height *= group.heightFactor;
        }
    }
}

int PostProcessing::_isVerticalBar(Word* a, Word* b) {
    const size_t lettersA = a->getLetters().size();
    const size_t lettersB = b->getLetters().size();
    if ((lettersA != 1 && lettersB != 1) || lettersA == 0 || lettersB == 0) return -1;
    const unsigned short ca = low16(firstCode(*a));
    const unsigned short cb = low16(firstCode(*b));
    if (_isSmallPunctuation(ca) || _isSmallPunctuation(cb)) return -1;

    const LetterExtent extentA = letterExtent(*a);
    const LetterExtent extentB = letterExtent(*b);
    const float t =
        isXHeightChar(ca) || isXHeightChar(cb) ? kBarHeightRatioXHeight : kBarHeightRatio;
    const float heightA = static_cast<float>(extentA.height);
    const float heightB = static_cast<float>(extentB.height);
    if (isBarLetter(*a) && heightA / heightB > t && overhangs(extentA, extentB)) return 0;
    if (isBarLetter(*b) && heightB / heightA > t && overhangs(extentB, extentA)) return 1;
    return -1;
}

bool PostProcessing::_isNumberCandidate(unsigned short c, bool upper) {
    return isOneOf(c, kNumberCandidates) || (upper && c >= L'A' && c <= L'Z');
}

bool PostProcessing::_isNumberCandidate(const std::wstring& text, unsigned short mode, bool upper,
                                        bool commaAnywhere) {
    if (!upper && (mode == 1 || mode == 2) && patternCorrector &&
        !patternCorrector->applyPhoneCandidateRegexes(text, mode == 1).empty())
        return true;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] == L',' && (commaAnywhere || k + 1 == text.size())) continue;
        if (!_isNumberCandidate(low16(static_cast<unsigned int>(text[k])), upper)) return false;
    }
    return true;
}

bool PostProcessing::_isSmallPunctuation(unsigned short c) {
    return isOneOf(c, kSmallPunctuation);
}

bool PostProcessing::_isSmallPunctuation(const std::wstring& text) {
    return text.size() == 1 && _isSmallPunctuation(low16(static_cast<unsigned int>(text[0])));
}

bool PostProcessing::_isNumberChar(unsigned short c) {
    return c >= L'0' && c <= L'9';
}

bool PostProcessing::_hasBrackets(const std::wstring& text) {
    return text.find_first_of(L"()") != std::wstring::npos;
}

bool PostProcessing::_hasAt(const std::wstring& text) {
    return text.find(L'@') != std::wstring::npos;
}

}  // namespace OMNA
