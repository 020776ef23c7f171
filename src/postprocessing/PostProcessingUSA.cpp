// The USA post-processor and its address-line merging: every line is classified by the
// postal-address elements its words hold, and runs of neighbouring address lines of a
// paragraph that together make a plausible address become one address word.
#include "postprocessing/PostProcessingUSA.h"

#include <algorithm>
#include <bitset>

#include "matcher/PatternMatcherUSA.h"
#include "model/Characters.h"
#include "model/Word.h"
#include "model/WordBundle.h"
#include "model/WordLine.h"
#include "model/WordParagraph.h"

namespace OMNA {

namespace {

constexpr const wchar_t* kCountryWords[] = {L"USA",           L"U.S.A", L"United States",
                                            L"UNITED STATES", L"u.s.a", L"united states"};
constexpr const wchar_t* kUsecaseWords[] = {L"url",    L"url:",    L"email", L"email:",
                                            L"e-mail", L"e-mail:", L"phone", L"cell",
                                            L"fax",    L"tel",     L"mobile"};
constexpr const wchar_t* kHeaderWords[] = {L"address", L"mailing", L"postal", L"where",
                                           L"location"};
constexpr const wchar_t* kPunctuation = L"/-_,.+=[]:;&*~";
// First letters of a word after which a lower-case word does not start the address.
constexpr const wchar_t* kJoiningMarks = L"-./=\\&#";

constexpr unsigned kMinElements = 2;
constexpr unsigned kMaxJoinedLetters = 50;
constexpr float kMinEnglishShare = 0.45f;
constexpr size_t kMaxPhoneLetters = 10;

template <size_t N>
bool containsAny(const std::wstring& text, const wchar_t* const (&words)[N]) {
    for (const wchar_t* w : words) {
        if (text.find(w) != std::wstring::npos) return true;
    }
    return false;
}

template <size_t N>
bool equalsAny(const std::wstring& text, const wchar_t* const (&words)[N]) {
    for (const wchar_t* w : words) {
        if (text == w) return true;
    }
    return false;
}

bool isOneOf(wchar_t c, const wchar_t* set) {
    for (; *set != L'\0'; ++set) {
        if (c == *set) return true;
    }
    return false;
}

// The first letter's code; 0, which no test looks for, for a word without letters.
wchar_t firstLetter(const Word& word) {
    return word.getLetters().empty() ? L'\0' : static_cast<wchar_t>(word.getLetters()[0].code);
}

bool beginsWithLower(const std::wstring& text) {
    return !text.empty() && isAsciiLower(text.front());
}

bool endsWith(const std::wstring& text, wchar_t c) {
    return !text.empty() && text.back() == c;
}

// The words of the line's address part; a line without one contributes none.
std::vector<Word*> addressPart(WordLine& line, const PostProcessingUSA::AddressRanges& ranges) {
    const std::vector<Word*>& words = line.getWords();
    const auto range = ranges.find(line.getId());
    if (range == ranges.end() || words.empty()) return {};
    const size_t first = range->second.first;
    const size_t last = std::min<size_t>(range->second.second, words.size() - 1);
    if (first > last) return {};
    return std::vector<Word*>(words.begin() + first, words.begin() + last + 1);
}

unsigned letterCount(const std::vector<Word*>& words, size_t first, size_t last) {
    unsigned count = 0;
    for (size_t i = first; i <= last && i < words.size(); ++i)
        count += static_cast<unsigned>(words[i]->getLetters().size());
    return count;
}

// A line of contact data, dates or e-mail addresses is no address line.
bool isVetoed(const Word& word, const std::wstring& text, size_t wordCount,
              PostProcessingUSA& usa) {
    const unsigned category = word.getCategory();
    return usa.findUsecasePrefixWords(text) ||
           (category == TEXTRECO_CATEGORY_PHONE_NUMBER &&
            word.getLetters().size() > kMaxPhoneLetters) ||
           category == TEXTRECO_CATEGORY_DATETIME || category == TEXTRECO_CATEGORY_EMAIL ||
           (category == TEXTRECO_CATEGORY_URL && wordCount < 3);
}

// Between the address part of a line and the next word: a line break gets ", " unless a
// comma is already there; no blank goes next to a '-'.
std::wstring separatorBefore(const Word& address, const Word& next, bool startsLine) {
    const std::wstring addressText = address.getText();
    if (startsLine && !endsWith(addressText, L',')) return L", ";
    if (endsWith(addressText, L'-') || firstLetter(next) == L'-') return L"";
    return L" ";
}

template <typename Map>
typename Map::mapped_type valueOr(const Map& map, uint16_t key,
                                  typename Map::mapped_type fallback) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

PostProcessingUSA::PostProcessingUSA(unsigned int categoryMask, unsigned short auxValue)
    : PostProcessing(categoryMask, auxValue), localeMatcher(new PatternMatcherUSA()) {
    setPatternCorrector(localeMatcher);
}

PostProcessingUSA::~PostProcessingUSA() = default;

// ---- Text tests ----

bool PostProcessingUSA::findUSA(const std::wstring& text) {
    return containsAny(text, kCountryWords);
}

bool PostProcessingUSA::findUSState(const std::wstring& text) {
    return !localeMatcher->applyStateRegexes(text).empty();
}

bool PostProcessingUSA::findStreet(const std::wstring& text) {
    return !localeMatcher->applyStreetRegexes(text).empty();
}

bool PostProcessingUSA::findStreetNum(const std::wstring& text) {
    return !localeMatcher->applyStreetNumRegexes(text).empty();
}

bool PostProcessingUSA::findZipCode(const std::wstring& text) {
    return !localeMatcher->applyZipCodeRegexes(text).empty();
}

bool PostProcessingUSA::findNumber(const std::wstring& text) {
    return std::any_of(text.begin(), text.end(), isAsciiDigit);
}

bool PostProcessingUSA::findPunctuation(const std::wstring& text) {
    if (text.size() == 1) return isOneOf(text[0], kPunctuation);
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (isOneOf(text[i], kPunctuation)) return true;
    }
    return false;
}

// The classic locale lowers only the ASCII letters among the characters below 256.
bool PostProcessingUSA::findUsecasePrefixWords(const std::wstring& text) {
    return equalsAny(asciiLower(text), kUsecaseWords);
}

bool PostProcessingUSA::findAddressHeader(const std::wstring& text) {
    return containsAny(asciiLower(text), kHeaderWords);
}

uint16_t PostProcessingUSA::countEnglishCharacters(const std::wstring& text) {
    return static_cast<uint16_t>(std::count_if(text.begin(), text.end(), isAsciiLetter));
}

// ---- Element counts and checks ----

unsigned PostProcessingUSA::countNumberOfAddressElements(unsigned mask) {
    return static_cast<unsigned>(std::bitset<32>(mask).count());
}

bool PostProcessingUSA::checkMustHaveUSAddressElements(unsigned mask) {
    return (mask & (kZipCode | kState | kStreetNumber)) != 0;
}

bool PostProcessingUSA::checkJunkAddresses(const std::vector<WordLine*>& lines,
                                           AddressRanges& ranges) {
    if (lines.empty()) return true;
    unsigned letters = 0;
    unsigned english = 0;
    for (WordLine* line : lines) {
        for (const Word* word : addressPart(*line, ranges)) {
            letters += static_cast<unsigned>(word->getLetters().size());
            english += countEnglishCharacters(word->getText());
        }
    }
    if (letters == 0) return false;
    return static_cast<float>(english) / static_cast<float>(letters) < kMinEnglishShare;
}

int PostProcessingUSA::checkAddressValidityAndMerge(const std::vector<WordLine*>& lines, int mask,
                                                    unsigned minElements, AddressRanges& ranges) {
    const unsigned elements = static_cast<unsigned>(mask);
    if (lines.empty() || countNumberOfAddressElements(elements) < minElements) return 0;
    if (!checkMustHaveUSAddressElements(elements)) return 0;
    if (checkJunkAddresses(lines, ranges)) return 0;
    return 1;
}

// ---- Line classification ----

// A state name without digits of its own counts only at the end of the line or beside a
// word with a country or a digit, as in "IL 62704" or "Texas USA".
bool PostProcessingUSA::isAddressState(const std::vector<std::wstring>& texts, size_t i) {
    const auto countryOrDigit = [this](const std::wstring& t) {
        return findUSA(t) || findNumber(t);
    };
    return findNumber(texts[i]) || i + 1 == texts.size() || countryOrDigit(texts[i + 1]) ||
           (i > 0 && countryOrDigit(texts[i - 1]));
}

bool PostProcessingUSA::isStreetNumber(const std::vector<std::wstring>& texts, size_t i) {
    return findStreetNum(texts[i]) && (i + 1 == texts.size() || !findPunctuation(texts[i + 1]));
}

// A lower-case word before the first element, as in "visit us at 12 Main St", starts the
// address after it unless it reads as part of the address.
bool PostProcessingUSA::startsAddressAfterLowerWord(const std::vector<Word*>& words,
                                                    const std::vector<std::wstring>& texts,
                                                    size_t j) {
    const std::wstring& t = texts[j];
    return j != 0 && beginsWithLower(t) && t.front() != L'l' && t.front() != L'i' &&
           !endsWith(t, L'.') && !endsWith(t, L',') &&
           !isOneOf(firstLetter(*words[j - 1]), kJoiningMarks) &&
           localeMatcher->applyPrepositionConjunctionRegexes(t).empty();
}

// The index of the last word before the address part, -1 when the part starts the line.
int PostProcessingUSA::addressStart(const std::vector<Word*>& words,
                                    const std::vector<std::wstring>& texts, unsigned lowerCount,
                                    unsigned minIndex, unsigned maxIndex) {
    int start = -1;
    if (lowerCount < words.size() / 2) {
        for (size_t j = 0; j < minIndex; ++j) {
            if (startsAddressAfterLowerWord(words, texts, j)) start = static_cast<int>(j);
        }
    }
    // A label ending in ':' heads the address, as in "Address : 12 Main St"; one after the
    // last element would leave no address part.
    for (size_t k = 1; k < words.size(); ++k) {
        if (static_cast<int>(k) > start && k - 1 < maxIndex && firstLetter(*words[k - 1]) == L':')
            start = static_cast<int>(k - 1);
    }
    return start;
}

unsigned PostProcessingUSA::checkAddressWords(WordLine& line, unsigned& first, unsigned& last) {
    const std::vector<Word*>& words = line.getWords();
    const size_t n = words.size();
    std::vector<std::wstring> texts;
    for (const Word* w : words)
        texts.push_back(w->getText());
    for (size_t i = 0; i < n; ++i) {
        if (isVetoed(*words[i], texts[i], n, *this)) return kNoAddress;
    }

    int lastStreet = -1;
    unsigned minIndex = n == 0 ? 0 : static_cast<unsigned>(n - 1);
    unsigned maxIndex = 0;
    unsigned lowerCount = 0;
    std::wstring joined;
    unsigned mask = 0;
    for (size_t i = 0; i < n; ++i) {
        const std::wstring& t = texts[i];
        unsigned bits = 0;
        // The first word of a line of several words is a house number rather than a zip code.
        const bool zip = findZipCode(t);
        const bool afterStreet = lastStreet >= 0 && i == static_cast<size_t>(lastStreet) + 1;
        if (zip && !(i == 0 && n >= 2)) {
            bits = kZipCode;
        } else if (zip || i == 0 || afterStreet) {
            bits = isStreetNumber(texts, i) ? kStreetNumber : 0;
        }

        if (findUSState(t)) {
            if (isAddressState(texts, i)) bits |= kState;
        } else if (findStreet(t)) {
            bits |= kStreet;
            lastStreet = static_cast<int>(i);
        } else if (findUSA(t)) {
            bits |= kCountry;
        } else if (beginsWithLower(t)) {
            ++lowerCount;
        }

        if (bits != 0) {
            minIndex = std::min(minIndex, static_cast<unsigned>(i));
            maxIndex = std::max(maxIndex, static_cast<unsigned>(i));
        }
        mask |= bits;
        joined += t;
    }

    const size_t half = n / 2;
    if (mask == 0 && findAddressHeader(joined)) return kNoAddress;
    if (lowerCount > half && (mask == 0 || (mask & (kCountry | kState | kStreet)) != 0))
        return kNoAddress;
    if (mask == 0) return 0;
    first = static_cast<unsigned>(addressStart(words, texts, lowerCount, minIndex, maxIndex) + 1);
    last = maxIndex;
    return mask;
}

// ---- Merging ----

void PostProcessingUSA::analyseLine(WordLine& line, uint16_t key, AddressTables& tables) {
    const std::vector<Word*>& words = line.getWords();
    const unsigned n = static_cast<unsigned>(words.size());
    unsigned first = 0;
    unsigned last = n - 1;
    const unsigned mask = checkAddressWords(line, first, last);
    tables.lineMasks[line.getId()] = static_cast<int>(mask);
    if (mask == kNoAddress) return;
    tables.paragraphMasks[key] |= mask;
    tables.addressRanges[line.getId()] = {first, (mask & kZipCode) != 0 ? last : n - 1};
    tables.addressLetters[line.getId()] += letterCount(words, first, last);
}

// The lines of a run, top to bottom, become one address word: the top line's address part
// takes the address parts of the lines below it.
void PostProcessingUSA::mergeRun(WordParagraph& paragraph, uint16_t key,
                                 const std::vector<WordLine*>& run, AddressRanges& ranges) {
    std::vector<std::vector<Word*>> parts;
    for (WordLine* line : run)
        parts.push_back(addressPart(*line, ranges));
    Word* address = nullptr;
    for (size_t l = 0; l < parts.size(); ++l) {
        for (size_t i = 0; i < parts[l].size(); ++i) {
            Word* next = parts[l][i];
            address = address == nullptr
                          ? next
                          : address->merge(next, separatorBefore(*address, *next, l > 0 && i == 0));
        }
    }
    for (WordLine* line : run)
        paragraph.removeLine(line);
    if (address == nullptr) return;
    address->setCategory(TEXTRECO_CATEGORY_ADDRESS);
    address->setBlockId(key);
}

// From the bottom line up, lines with elements gather into a run; a line without elements
// joins only a short run whose line below it is no street-number line, and any other line
// closes the run.
void PostProcessingUSA::walkRuns(WordParagraph& paragraph, uint16_t key, AddressTables& tables) {
    std::vector<WordLine*> run;
    unsigned runMask = 0;
    unsigned runLetters = 0;
    const auto closeRun = [&]() {
        if (checkAddressValidityAndMerge(run, static_cast<int>(runMask), kMinElements,
                                         tables.addressRanges) == 1)
            mergeRun(paragraph, key, run, tables.addressRanges);
        run.clear();
        runMask = 0;
        runLetters = 0;
    };

    // A copy: merging takes lines out of the paragraph.
    const std::vector<WordLine*> lines = paragraph.getLines();
    int below = 0;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const uint16_t id = (*it)->getId();
        const int m = valueOr(tables.lineMasks, id, 0);
        const unsigned letters = valueOr(tables.addressLetters, id, 0u);
        const bool joins = m >= 1 || (m == 0 && below != 0 && (below & kStreetNumber) == 0 &&
                                      letters + runLetters < kMaxJoinedLetters);
        if (joins) {
            run.insert(run.begin(), *it);
            runMask |= static_cast<unsigned>(m);
            runLetters += letters;
        } else {
            closeRun();
        }
        below = m;
    }
    closeRun();
}

int PostProcessingUSA::merge_address_lines(WordBundle& bundle) {
    std::map<uint16_t, WordParagraph> paragraphs;
    for (WordLine* line : bundle.getLines()) {
        if (!line->getWords().empty()) paragraphs[line->getWords().front()->getBlockId()].add(line);
    }
    AddressTables tables;
    for (auto& [key, paragraph] : paragraphs) {
        for (WordLine* line : paragraph.getLines())
            analyseLine(*line, key, tables);
    }
    int found = 0;
    for (auto& [key, paragraph] : paragraphs) {
        if (countNumberOfAddressElements(valueOr(tables.paragraphMasks, key, 0u)) < kMinElements)
            continue;
        found = 1;
        walkRuns(paragraph, key, tables);
    }
    return found;
}

}  // namespace OMNA
