// The Korea post-processor. Positions in this file count the letters of a line's words (or of
// a run of them) joined without separators: splitting a word and merging words without
// separators keep that sequence, so a position keeps naming the same letter while words are
// reshaped, where a word pointer or index would not.
#include "postprocessing/PostProcessingKorea.h"

#include <algorithm>
#include <cstdint>

#include "matcher/PatternMatcherKorea.h"
#include "model/TestFile.h"
#include "model/Word.h"
#include "model/WordBundle.h"
#include "model/WordLine.h"
#include "postprocessing/AddressDetectorKorea.h"
#include "postprocessing/KoreanDatetimeRepair.h"
#include "postprocessing/PostSeparator.h"

namespace OMNA {

namespace {

// Appended after the English groups; all searched inside a word, all with height factor 1.
std::vector<LocaleKeywordGroup> koreanKeywordGroups() {
    return {
        // 년 월 일 화 수 목 금 토 평
        {0.3f,
         {L"\uB144", L"\uC6D4", L"\uC77C", L"\uD654", L"\uC218", L"\uBAA9", L"\uAE08", L"\uD1A0",
          L"\uD3C9"}},
        // 넌 웝 윕 읠 윌 욀 뭘 귑 귈 뉩 알 얼 임 입 업 잃: misreadings of the words above
        {0.3f,
         {L"\uB10C", L"\uC6DD", L"\uC715", L"\uC760", L"\uC70C", L"\uC680", L"\uBB58", L"\uADD1",
          L"\uADC8", L"\uB269", L"\uC54C", L"\uC5BC", L"\uC784", L"\uC785", L"\uC5C5", L"\uC783"}},
        // 부터 까지 아침 오전 낮 오후 저녁 밤 시 분 초
        {0.3768f,
         {L"\uBD80\uD130", L"\uAE4C\uC9C0", L"\uC544\uCE68", L"\uC624\uC804", L"\uB0AE",
          L"\uC624\uD6C4", L"\uC800\uB141", L"\uBC24", L"\uC2DC", L"\uBD84", L"\uCD08"}},
    };
}

constexpr float kKeywordHeightFactor = 1.0f;
// Joins adjacent words without separators.
constexpr PostProcessing::MergeTarget kMergeWithoutSeparators{4};
constexpr float kNumberDistance = 4.2f;
constexpr float kNumberHeight = 0.5f;
// A run of this many characters or fewer is too short to hold an address.
constexpr size_t kMinAddressRunLength = 5;

TextReco_Category categoryOf(const Word& word) {
    return static_cast<TextReco_Category>(word.getCategory());
}

bool isEntityWord(const Word& word) {
    switch (word.getCategory()) {
        case TEXTRECO_CATEGORY_EMAIL:
        case TEXTRECO_CATEGORY_URL:
        case TEXTRECO_CATEGORY_PHONE_NUMBER:
        case TEXTRECO_CATEGORY_DATETIME:
            return true;
        default:
            return false;
    }
}

size_t letterCount(const Word& word) {
    return word.getLetters().size();
}

// Writes the text into the word's letter codes, as far as both reach.
void writeText(Word& word, const std::wstring& text) {
    std::vector<Letter>& letters = word.getLetters();
    for (size_t u = 0; u < text.size() && u < letters.size(); ++u)
        letters[u].code = static_cast<uint32_t>(text[u]);
}

// The first word of the line whose letters hold position pos, with its first letter's
// position in wordStart; -1 when none does.
int64_t wordHolding(const WordLine& line, size_t pos, size_t& wordStart) {
    const std::vector<Word*>& words = line.getWords();
    size_t start = 0;
    for (size_t k = 0; k < words.size(); ++k) {
        const size_t count = letterCount(*words[k]);
        if (pos < start + count) {
            wordStart = start;
            return static_cast<int64_t>(k);
        }
        start += count;
    }
    return -1;
}

size_t lettersBefore(const WordLine& line, size_t index) {
    size_t sum = 0;
    for (size_t k = 0; k < index && k < line.getWords().size(); ++k)
        sum += letterCount(*line.getWords()[k]);
    return sum;
}

// Cuts the word holding pos after that position, unless pos is its last letter.
void cutAfter(WordLine& line, size_t pos) {
    size_t wordStart = 0;
    const int64_t k = wordHolding(line, pos, wordStart);
    if (k >= 0) line.getWords()[k]->split(static_cast<int>(pos - wordStart));
}

// One entity of a whole-line match: its first and last letter in the line.
struct EntitySpan {
    size_t first;
    size_t last;
    std::wstring text;
    unsigned category;
};

// The results as letter spans of the line as it stands before any is applied. A result
// whose words are not in the line, or that holds no letter, is dropped.
std::vector<EntitySpan> entitySpans(const WordLine& line,
                                    const std::vector<MatchingResult_>& results) {
    const std::vector<Word*>& words = line.getWords();
    std::vector<EntitySpan> spans;
    for (const MatchingResult_& r : results) {
        const auto fw = std::find(words.begin(), words.end(), r.firstWord);
        const auto lw = std::find(words.begin(), words.end(), r.lastWord);
        if (fw == words.end() || lw == words.end() || r.lastWord->getLetters().empty()) continue;
        const size_t first = lettersBefore(line, fw - words.begin()) + r.startInFirstWord;
        // An end on the blank after the last word is its last letter.
        const size_t last = lettersBefore(line, lw - words.begin()) +
                            std::min<size_t>(r.endInLastWord, letterCount(*r.lastWord) - 1);
        if (first > last) continue;
        spans.push_back({first, last, r.text, r.category});
    }
    return spans;
}

// Spans erased when they overlap an earlier one: their extent together is less than the sum
// of their lengths.
void removeOverlappingSpans(Spans& spans) {
    for (size_t k = 0; k < spans.size(); ++k) {
        const int64_t s = spans[k].first;
        const int64_t length = spans[k].second;
        spans.erase(std::remove_if(spans.begin() + k + 1, spans.end(),
                                   [&](const Span& p) {
                                       const int64_t ps = p.first;
                                       const int64_t plength = p.second;
                                       const int64_t extent =
                                           std::max(s + length, ps + plength) - std::min(s, ps);
                                       return extent < length + plength;
                                   }),
                    spans.end());
    }
}

// The address text of a word where it has one character per letter, else the letters' text.
std::wstring addressTextOf(const Word& word) {
    std::wstring text = word.getAddrText();
    return text.size() == letterCount(word) ? text : word.getText();
}

}  // namespace

PostProcessingKorea::PostProcessingKorea(unsigned int categoryMask, unsigned short auxValue)
    : PostProcessingKorea(categoryMask, auxValue, new PatternMatcherKorea()) {}

PostProcessingKorea::PostProcessingKorea(unsigned int categoryMask, unsigned short auxValue,
                                         PatternMatcher* matcher)
    : PostProcessing(categoryMask, auxValue) {
    setPatternCorrector(matcher);
    addLocaleKeywordGroups(koreanKeywordGroups(), kKeywordHeightFactor);
    addressDetector = std::make_unique<AddressDetectorKorea>();
}

PostProcessingKorea::~PostProcessingKorea() = default;

int PostProcessingKorea::DoTask(WordBundle& bundle) {
    TestFile::dump(bundle);
    PostSeparator::_locale = static_cast<uint32_t>(getLocale());
    for (WordLine* line : bundle.getLines()) {
        applyOutReplacingRegexes(*line);
        merge_adjacent_word(*line, kMergeWithoutSeparators);
        matchingPattern(*line);
        PostSeparator::split_wordline(*line);
        applyGeneralNumbers(*line);
    }
    merge_address_lines(bundle);
    merge_datetime_lines(bundle);
    applyUserDefinedCategory(bundle);
    removeUnwantedCategories(bundle);
    return 0;
}

void PostProcessingKorea::merge_datetime_lines(WordBundle& bundle) {
    repairKoreanDatetimeWords(bundle);
}

// ---- Whole-line entities ----

void PostProcessingKorea::matchingPattern(WordLine& line) {
    if (line.getWords().empty()) return;
    for (const EntitySpan& entity : entitySpans(line, patternCorrector->match(line))) {
        if (entity.first > 0) cutAfter(line, entity.first - 1);
        cutAfter(line, entity.last);
        size_t wordStart = 0;
        const int64_t fw = wordHolding(line, entity.first, wordStart);
        const int64_t lw = wordHolding(line, entity.last, wordStart);
        Word* target = line.mergeWords(static_cast<unsigned>(fw), static_cast<unsigned>(lw), false);
        target->setCategory(entity.category);
        writeText(*target, entity.text);
        if (entity.category == TEXTRECO_CATEGORY_EMAIL || entity.category == TEXTRECO_CATEGORY_URL)
            patternCorrector->correctCase(target);
    }
}

// ---- General numbers ----

void PostProcessingKorea::applyGeneralNumbers(WordLine& line) {
    const std::vector<Word*>& words = line.getWords();
    if (words.empty()) return;
    unsigned i = 0;
    unsigned windowStart = 0;
    size_t offset = 0;
    std::wstring windowText;
    for (;;) {
        bool last = i + 1 == words.size();
        const bool joins =
            _checkWordCategoryForMerge(categoryOf(*words[i]), TEXTRECO_CATEGORY_GENERAL) &&
            (windowText.empty() ||
             check_distance_height_validity_between_words(
                 line, i - 1, i, kNumberDistance, kNumberHeight,
                 static_cast<int>(windowText.length()), TEXTRECO_CATEGORY_GENERAL));
        if (joins) windowText += words[i]->getText();
        if (joins && !last) {
            ++i;
            continue;
        }
        const bool merged = applyNumberSpans(line, windowText, offset, i, last);
        if (merged && !last) {
            windowStart = i;
        } else if (!merged && windowStart + 1 < words.size()) {
            ++windowStart;
            last = false;
            i = windowStart;
        } else {
            ++i;
        }
        if (last || i >= words.size()) return;
        offset = lettersBefore(line, windowStart);
        windowText.clear();
    }
}

bool PostProcessingKorea::applyNumberSpans(WordLine& line, std::wstring& windowText, size_t offset,
                                           unsigned& i, bool& last) {
    const std::vector<Word*>& words = line.getWords();
    Spans spans = patternCorrector->applyGeneralNumberWordRegexes(windowText);
    removeOverlappingSpans(spans);
    bool merged = false;
    for (const Span& span : spans) {
        if (span.second == 0) continue;
        const size_t s = offset + span.first;
        const size_t e = s + span.second - 1;
        size_t firstStart = 0;
        size_t lastStart = 0;
        const int64_t fw = wordHolding(line, s, firstStart);
        const int64_t lw = wordHolding(line, e, lastStart);
        if (fw < 0 || lw < 0 || firstStart < offset) continue;
        // The digits are judged by their own characters: the window text from word fw on.
        bool ok =
            _checkNumberHeightConsistency(windowText.substr(firstStart - offset), line,
                                          static_cast<unsigned>(fw), static_cast<unsigned>(lw));
        int64_t lwBefore = lw;
        if (e != lastStart + letterCount(*words[lw]) - 1) {
            const Word* before = lw > 0 ? words[lw - 1] : nullptr;
            if (before != nullptr && !before->getLetters().empty() &&
                _isNumberCandidate(before->getText(), 0, false, false) &&
                _isSmallPunctuation(
                    static_cast<unsigned short>(before->getLetters().back().code & 0xFFFFu))) {
                ok = false;
            } else {
                lwBefore = lw - 1;
                if (lwBefore < fw) ok = false;
            }
        }
        if (s != firstStart || fw > lwBefore || !ok) continue;
        if (words[fw]->getCategory() == TEXTRECO_CATEGORY_GENERAL &&
            words[lw]->getCategory() == TEXTRECO_CATEGORY_GENERAL && fw != lw) {
            words[lw]->split(static_cast<int>(e - lastStart));
            line.mergeWords(static_cast<unsigned>(fw), static_cast<unsigned>(lw), false);
            merged = true;
            i = static_cast<unsigned>(fw + 1);
            last = i >= words.size();
        }
        std::wstring text = words[fw]->getText();
        patternCorrector->correctGeneralNumber(text);
        writeText(*words[fw], text);
    }
    return merged;
}

// ---- Addresses ----

int PostProcessingKorea::merge_address_lines(WordBundle& bundle) {
    for (WordLine* line : bundle.getLines())
        mergeAddressWords(*line);
    return 1;
}

void PostProcessingKorea::mergeAddressWords(WordLine& line) {
    const std::vector<Word*>& words = line.getWords();
    int64_t runStart = -1;
    for (int64_t j = 0; j < static_cast<int64_t>(words.size()); ++j) {
        if (isEntityWord(*words[j])) {
            if (runStart < 0) continue;
            // The entity word moves with the change the run's processing made.
            const int64_t before = static_cast<int64_t>(words.size());
            mergeAddressRun(line, static_cast<unsigned>(runStart), static_cast<unsigned>(j - 1));
            j += static_cast<int64_t>(words.size()) - before;
            runStart = -1;
            continue;
        }
        if (runStart < 0) runStart = j;
        if (j + 1 == static_cast<int64_t>(words.size())) {
            mergeAddressRun(line, static_cast<unsigned>(runStart), static_cast<unsigned>(j));
            return;
        }
    }
}

void segmentWord(int pos, const std::vector<int>& charToWord, int& added,
                 std::vector<int>& boundaries, WordLine& line, int runStart) {
    if (pos < 0 || static_cast<size_t>(pos) >= charToWord.size()) return;
    const int w = charToWord[pos] + added;
    const size_t index = static_cast<size_t>(runStart) + static_cast<size_t>(w);
    if (w < 0 || static_cast<size_t>(w) >= boundaries.size() || index >= line.getWords().size())
        return;
    const int local = pos - (w > 0 ? boundaries[w - 1] : 0);
    // A position on a word's last letter cuts nothing, and the boundaries stay as they are.
    if (line.getWords()[index]->split(local).size() < 2) return;
    boundaries.insert(boundaries.begin() + w, pos + 1);
    ++added;
}

void PostProcessingKorea::mergeAddressRun(WordLine& line, unsigned a, unsigned b) {
    const std::vector<Word*>& words = line.getWords();
    std::wstring text;
    std::vector<int> charToWord;
    std::vector<int> wordFlags;
    for (unsigned k = a; k <= b; ++k) {
        text += addressTextOf(*words[k]);
        charToWord.insert(charToWord.end(), letterCount(*words[k]), static_cast<int>(k - a));
        wordFlags.push_back(words[k]->getFstFlag());
    }
    int start = -1;
    int end = -1;
    std::vector<int> splitPoints;
    std::vector<int> mergePoints;
    if (text.size() <= kMinAddressRunLength ||
        !addressDetector->detectKoreanAddresses(text, charToWord, wordFlags, start, end,
                                                splitPoints, mergePoints) ||
        start < 0 || start > end || static_cast<size_t>(end) >= text.size())
        return;

    // The corrected text goes back into the letters; boundaries[k] is where word k ends.
    std::vector<int> boundaries;
    size_t pos = 0;
    for (unsigned k = a; k <= b; ++k) {
        for (Letter& letter : words[k]->getLetters())
            letter.code = static_cast<uint32_t>(text[pos++]);
        boundaries.push_back(static_cast<int>(pos));
    }

    // Cut at the address's first and last letters and where one word holds two levels.
    int added = 0;
    int sw = charToWord[start];
    if (start != (sw > 0 ? boundaries[sw - 1] : 0)) {
        segmentWord(start - 1, charToWord, added, boundaries, line, static_cast<int>(a));
        ++sw;
    }
    for (int p : splitPoints)
        segmentWord(p, charToWord, added, boundaries, line, static_cast<int>(a));
    int ew = charToWord[end] + added;
    if (end != boundaries[ew] - 1)
        segmentWord(end, charToWord, added, boundaries, line, static_cast<int>(a));

    // Join the words of one token, each merge point naming a letter of the word before the
    // join; the words before the run keep their letters.
    const size_t runOffset = lettersBefore(line, a);
    for (int m : mergePoints) {
        if (m < 0) continue;
        size_t wordStart = 0;
        const int64_t k = wordHolding(line, runOffset + static_cast<size_t>(m), wordStart);
        // Only a word of the address may be joined to it.
        if (k < 0 || k + 1 > static_cast<int64_t>(a) + ew) continue;
        line.mergeWords(static_cast<unsigned>(k), static_cast<unsigned>(k + 1), false);
        --ew;
    }

    const int64_t s = static_cast<int64_t>(a) + sw;
    int64_t e =
        std::min<int64_t>(static_cast<int64_t>(a) + ew, static_cast<int64_t>(words.size()) - 1);
    for (int64_t idx = s; idx <= e; ++idx) {
        if (isEntityWord(*words[idx])) {
            e = idx - 1;
            break;
        }
        words[idx]->setCategory(TEXTRECO_CATEGORY_ADDRESS);
    }
    if (s > e) return;
    line.mergeWords(static_cast<unsigned>(s), static_cast<unsigned>(e), true)
        ->setCategory(TEXTRECO_CATEGORY_ADDRESS);
}

}  // namespace OMNA
