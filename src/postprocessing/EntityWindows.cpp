// Entity windows: runs of neighbouring words that may join under one category are handed to
// the matcher's finder of that category, and the words are reshaped so that each entity
// found becomes exactly one word with the category and the corrected text. Positions of
// the finder's results count characters of the window's texts joined without separators;
// splitting and merging without separators keep that text, so the positions stay valid
// while the entities of one window are applied one after the other.
#include <algorithm>
#include <cstdint>
#include <cwchar>

#include "matcher/PatternMatcher.h"
#include "model/Word.h"
#include "model/WordLine.h"
#include "postprocessing/PostProcessing.h"

namespace OMNA {

namespace {

using Finder = std::vector<ParsingResult_> (PatternMatcher::*)(std::vector<Word*>&);

struct WindowCategory {
    TextReco_Category category;
    float distance;
    Finder finder;
};

const WindowCategory kWindowCategories[] = {
    {TEXTRECO_CATEGORY_EMAIL, 3.0f, &PatternMatcher::matchingEmail},
    {TEXTRECO_CATEGORY_URL, 3.7f, &PatternMatcher::matchingURL},
    {TEXTRECO_CATEGORY_PHONE_NUMBER, 2.5f, &PatternMatcher::matchingPhone},
    {TEXTRECO_CATEGORY_DATETIME, 3.0f, &PatternMatcher::matchingDatetime},
    {TEXTRECO_CATEGORY_GENERAL, 4.2f, &PatternMatcher::matchingGeneral},
};
// A category without a finder still walks its windows with the general distance.
constexpr WindowCategory kNoFinder{TEXTRECO_CATEGORY_GENERAL, 4.2f, nullptr};

constexpr float kWindowHeight = 0.5f;
// A short phone result in a line that holds a zip code is taken for the zip code.
constexpr unsigned kZipVetoLength = 10;
constexpr size_t kMaxDateTimeStrings = 10;

const WindowCategory& windowCategory(TextReco_Category category) {
    for (const WindowCategory& row : kWindowCategories) {
        if (row.category == category) return row;
    }
    return kNoFinder;
}

// Two spans overlap when either starts inside the other; in 64 bits, so that no finder's
// positions can wrap.
bool overlaps(uint64_t s, uint64_t length, uint64_t ps, uint64_t plength) {
    return (s <= ps && ps < s + length) || (ps <= s && s < ps + plength);
}

// Erases item k (when eraseK) and every item whose span overlaps item k's; keeps the order
// of the others. True when anything was erased.
template <typename T, typename SpanOf>
bool eraseOverlapping(std::vector<T>& items, size_t k, SpanOf spanOf, bool eraseK) {
    const auto [s, length] = spanOf(items[k]);
    size_t kept = 0;
    for (size_t p = 0; p < items.size(); ++p) {
        const auto [ps, plength] = spanOf(items[p]);
        if ((eraseK && p == k) || overlaps(s, length, ps, plength)) continue;
        if (kept != p) items[kept] = std::move(items[p]);
        ++kept;
    }
    const bool erased = kept != items.size();
    items.resize(kept);
    return erased;
}

std::pair<uint64_t, uint64_t> resultSpan(const ParsingResult_& result) {
    return {result.start, result.length};
}

unsigned short lastCode16(const Word& word) {
    // A missing letter reads as code 0.
    return word.getLetters().empty()
               ? 0
               : static_cast<unsigned short>(word.getLetters().back().code & 0xFFFFu);
}

bool lineHoldsZipCode(PatternMatcher& matcher, WordLine& line) {
    for (Word* word : line.getWords()) {
        if (!matcher.applyZipCodeRegexes(word->getText()).empty()) return true;
    }
    return false;
}

// The chosen result and its first and last word in the line.
struct Chosen {
    size_t index = 0;
    unsigned fw = 0;
    unsigned lw = 0;
};

// The window walk and the result loop share this state of one applyRegexes call.
struct WindowPass {
    WindowPass(WordLine& line, TextReco_Category category) : line(line), category(category) {}

    WordLine& line;
    TextReco_Category category;
    unsigned start = 0;
    unsigned count = 0;
    unsigned i = 0;
    bool last = false;
    bool applied = false;
    // Per window word (counted from start): the end offset of its text in the window text.
    std::vector<uint64_t> ends;

    unsigned letters(unsigned k) const {
        return static_cast<unsigned>(line.getWords()[k]->getLetters().size());
    }
    uint64_t endOf(unsigned k) const { return ends[k - start]; }
    uint64_t startOf(unsigned k) const { return endOf(k) - letters(k); }

    void computeEnds() {
        ends.clear();
        uint64_t sum = 0;
        for (unsigned k = start; k < start + count; ++k) {
            sum += letters(k);
            ends.push_back(sum);
        }
    }

    // The first result of the greatest length among those that lie in the window text,
    // with its words: the last word starting at or before it and the first word reaching
    // its end (the window's last word when none does).
    bool choose(const std::vector<ParsingResult_>& results, Chosen& chosen) const {
        const uint64_t total = ends.empty() ? 0 : ends.back();
        bool found = false;
        for (size_t r = 0; r < results.size(); ++r) {
            const ParsingResult_& result = results[r];
            if (result.length == 0 || result.start >= total) continue;
            if (found && result.length <= results[chosen.index].length) continue;
            const uint64_t end = static_cast<uint64_t>(result.start) + result.length;
            unsigned fw = start;
            unsigned lw = start + count - 1;
            for (unsigned k = start; k < start + count; ++k) {
                if (startOf(k) <= result.start) fw = k;
            }
            for (unsigned k = start; k < start + count; ++k) {
                if (endOf(k) >= end) {
                    lw = k;
                    break;
                }
            }
            chosen = Chosen{r, fw, lw};
            found = true;
        }
        return found;
    }
};

const wchar_t kReferenceDigits[] = L"1346789";
const wchar_t kTestDigits[] = L"250";

bool isIn(wchar_t c, const wchar_t* set) {
    return c != L'\0' && std::wcschr(set, c) != nullptr;
}

float letterHeight(const Letter& letter) {
    return static_cast<float>(static_cast<int64_t>(letter.range.end) - letter.range.start + 1);
}

// Writes the text into the word's letter codes, as far as both reach.
void writeText(Word& word, const std::wstring& text) {
    std::vector<Letter>& letters = word.getLetters();
    for (size_t u = 0; u < text.size() && u < letters.size(); ++u)
        letters[u].code = static_cast<uint32_t>(text[u]);
}

// A general number is taken only when its digits agree in height and it begins at a word's
// start; one that stops inside a word ends with the word before, unless that word ends in
// punctuation that would belong to the number. Its words are merged whole.
bool generalNumberApplies(PostProcessing& post, const WindowPass& pass,
                          const ParsingResult_& result, const std::wstring& windowText, unsigned fw,
                          unsigned& lw) {
    const uint64_t end = static_cast<uint64_t>(result.start) + result.length;
    if (!post._checkNumberHeightConsistency(windowText.substr(pass.startOf(fw)), pass.line, fw, lw))
        return false;
    if (pass.endOf(lw) != end) {
        if (static_cast<int64_t>(lw) - 1 < 0) return false;
        const Word& before = *pass.line.getWords()[lw - 1];
        if (post._isNumberCandidate(before.getText(), 0, false, false) &&
            post._isSmallPunctuation(lastCode16(before)))
            return false;
        --lw;
    }
    return pass.startOf(fw) == result.start && fw <= lw;
}

// Reshapes the words to one result: -1 when the zip-code veto stops the call, 0 when the
// result is not applied, 1 when it is.
int applyResult(PostProcessing& post, PatternMatcher& matcher, WindowPass& pass,
                const ParsingResult_& result, Chosen chosen, const std::wstring& windowText) {
    WordLine& line = pass.line;
    const TextReco_Category category = pass.category;
    unsigned fw = chosen.fw;
    unsigned lw = chosen.lw;
    const uint64_t end = static_cast<uint64_t>(result.start) + result.length;
    // The end of the entity's last word as the finder saw it.
    const uint64_t lastWordEnd = pass.endOf(lw);

    if (category == TEXTRECO_CATEGORY_GENERAL) {
        if (!generalNumberApplies(post, pass, result, windowText, fw, lw)) return 0;
    } else {
        if (category == TEXTRECO_CATEGORY_PHONE_NUMBER && result.length <= kZipVetoLength &&
            lineHoldsZipCode(matcher, line))
            return -1;
        const uint64_t firstStart = pass.startOf(fw);
        if (firstStart < result.start) {
            line.getWords()[fw]->split(static_cast<int>(result.start - firstStart - 1));
            ++fw;
            ++lw;
            ++pass.count;
        }
    }

    Word* word = line.mergeWords(fw, lw, false);
    word->setCategory(category);
    pass.count -= lw - fw;
    if (category != TEXTRECO_CATEGORY_GENERAL && end < lastWordEnd) {
        // The rest of the last word stays a word of its own.
        word->split(static_cast<int>(result.length) - 1);
        word->setCategory(category);
        ++pass.count;
    }

    if (category == TEXTRECO_CATEGORY_GENERAL) {
        std::wstring text = word->getText();
        matcher.correctGeneralNumber(text);
        writeText(*word, text);
    } else {
        writeText(*word, result.text);
    }
    if (category == TEXTRECO_CATEGORY_EMAIL || category == TEXTRECO_CATEGORY_URL)
        matcher.correctCase(word);
    if (category == TEXTRECO_CATEGORY_DATETIME) {
        const size_t n = std::min(result.fields.size(), kMaxDateTimeStrings);
        std::vector<std::string>& strings = word->getDateTimeStrings();
        strings.insert(strings.end(), result.fields.begin(), result.fields.begin() + n);
    }

    pass.i = fw + 1;
    pass.last = pass.i >= line.getWords().size();
    pass.applied = true;
    return 1;
}

}  // namespace

int PostProcessing::applyRegexes(WordLine& line, TextReco_Category category) {
    std::vector<Word*>& words = line.getWords();
    if (words.empty()) return 0;
    const WindowCategory& row = windowCategory(category);
    WindowPass pass(line, category);
    PatternMatcher* matcher = patternCorrector.get();
    std::vector<Word*> window;
    std::wstring windowText;
    int result = 0;

    do {
        pass.last = pass.i == words.size() - 1;
        Word* word = words[pass.i];
        const bool joins =
            _checkWordCategoryForMerge(static_cast<TextReco_Category>(word->getCategory()),
                                       category) &&
            (windowText.empty() || check_distance_height_validity_between_words(
                                       line, pass.i - 1, pass.i, row.distance, kWindowHeight,
                                       static_cast<int>(windowText.length()), category));
        if (joins) {
            window.push_back(word);
            windowText += word->getText();
            ++pass.count;
        }
        if (!joins || pass.last) {
            pass.applied = false;
            std::vector<ParsingResult_> results;
            // An empty window has no text in which an entity could lie.
            if (row.finder != nullptr && matcher != nullptr && !window.empty())
                results = (matcher->*row.finder)(window);
            while (!results.empty()) {
                pass.computeEnds();
                Chosen chosen;
                const bool found = pass.choose(results, chosen);
                if (found) {
                    const int outcome = applyResult(*this, *matcher, pass, results[chosen.index],
                                                    chosen, windowText);
                    if (outcome < 0) return 0;
                    if (outcome > 0) result = 1;
                }
                // Without a usable result the first one goes, so that the loop ends.
                eraseOverlapping(results, found ? chosen.index : 0, resultSpan, true);
            }
            if (pass.applied && !pass.last) {
                pass.start = pass.i;
                --pass.i;
            } else if (!pass.applied && pass.start + 1 < words.size()) {
                pass.i = pass.start;
                ++pass.start;
                pass.last = false;
            }
            window.clear();
            windowText.clear();
            pass.count = 0;
        }
        ++pass.i;
    } while (!pass.last);
    return result;
}

bool PostProcessing::_checkNumberHeightConsistency(std::wstring text, WordLine& line,
                                                   unsigned first, unsigned last) {
    // Each letter is classified by its own character: text begins at word first.
    std::vector<const Letter*> walked;
    for (unsigned k = first; k <= last; ++k) {
        for (const Letter& letter : line.getWords()[k]->getLetters())
            walked.push_back(&letter);
    }
    float referenceSum = 0.0f;
    unsigned references = 0;
    std::vector<float> testHeights;
    float tallestTest = 0.0f;
    for (size_t k = 0; k < walked.size(); ++k) {
        const wchar_t c = k < text.size() ? text[k] : L'\0';
        const float height = letterHeight(*walked[k]);
        if (isIn(c, kReferenceDigits)) {
            referenceSum += height;
            ++references;
        } else if (isIn(c, kTestDigits)) {
            tallestTest = testHeights.empty() ? height : std::max(tallestTest, height);
            testHeights.push_back(height);
        }
    }
    // Text that is not mostly digits is not judged.
    if (walked.empty() ||
        static_cast<float>(references + testHeights.size()) / static_cast<float>(walked.size()) <
            0.6)
        return true;
    if (references == 0) {
        return std::none_of(testHeights.begin(), testHeights.end(),
                            [&](float height) { return height / tallestTest < 0.75f; });
    }
    const float mean = referenceSum / static_cast<float>(references);
    return std::none_of(testHeights.begin(), testHeights.end(), [&](float height) {
        float r = height / mean;
        if (r > 1.0f) r = 1.0f / r;
        return r < 0.75f;
    });
}

bool PostProcessing::_removeOverlappedMatchings(std::vector<std::pair<unsigned, unsigned>>& spans,
                                                unsigned k) {
    if (k >= spans.size()) return false;
    return eraseOverlapping(
        spans, k,
        [](const std::pair<unsigned, unsigned>& span) {
            return std::pair<uint64_t, uint64_t>(span.first, span.second);
        },
        false);
}

}  // namespace OMNA
