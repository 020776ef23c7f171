// The Korean address detector: keyword matching over its level tables, the search for the
// start and the end of an address, its acceptance test, the labelling of its characters by
// level, and the cut and join points derived from the labels.
#include "postprocessing/AddressDetectorKorea.h"

#include <algorithm>
#include <numeric>

#include "model/Characters.h"
#include "postprocessing/AddressTablesKorea.h"

namespace OMNA {

namespace {

// Labels beside the address levels 1 to 12.
constexpr int pendingNumberLabel = 13;  // a digit or punctuation not yet given a level
constexpr int commaLabel = 14;
constexpr int numberBeforeBlockLabel = 16;  // a number before a separate building-block word
constexpr int parcelLevel = 8;

// Level expected after a keyword of level 1 to 7.
constexpr std::array<int, 8> nextLevel = {0, 2, 4, 5, 5, 8, 8, 8};
// Level that digits take from the keyword right after them, by that keyword's level 5 to 12;
// 0 leaves them as they are.
constexpr std::array<int, 13> numberLevel = {0, 0, 0, 0, 0, 5, 6, 0, 8, 0, 10, 11, 12};

// Table indices: the short names, and the first of the level tables (level 1).
constexpr int shortProvinces = 0;
constexpr int shortCities = 1;
constexpr int firstLevelTable = 3;

bool holdsAt(const std::wstring& text, long pos, std::wstring_view word) {
    return pos >= 0 && static_cast<size_t>(pos) <= text.size() &&
           text.size() - static_cast<size_t>(pos) >= word.size() &&
           std::equal(word.begin(), word.end(), text.begin() + pos);
}

template <size_t N>
bool holdsOneOf(const std::wstring& text, long pos, const std::array<std::wstring_view, N>& words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::wstring_view word) { return holdsAt(text, pos, word); });
}

// Writes word over the characters from pos on; the caller has checked that they exist.
void overwrite(std::wstring& text, long pos, std::wstring_view word) {
    std::copy(word.begin(), word.end(), text.begin() + pos);
}

bool isOneOf(wchar_t c, std::wstring_view set) {
    return set.find(c) != std::wstring_view::npos;
}

// pos - back, but not before the text's start.
int before(int pos, int back) {
    return std::max(pos - back, 0);
}

// The first keyword found at a position and where it starts there.
struct KeywordMatch {
    const std::wstring* keyword = nullptr;
    size_t start = 0;
};

KeywordMatch keywordStartingAt(const std::wstring& text, unsigned pos,
                               const std::vector<std::wstring>& keywords) {
    for (const std::wstring& keyword : keywords) {
        if (holdsAt(text, pos, keyword)) return {&keyword, pos};
    }
    return {};
}

KeywordMatch keywordEndingAt(const std::wstring& text, unsigned pos,
                             const std::vector<std::wstring>& keywords) {
    if (pos >= text.size()) return {};
    for (const std::wstring& keyword : keywords) {
        if (keyword.size() > pos + 1u) continue;
        const size_t start = pos + 1u - keyword.size();
        if (holdsAt(text, static_cast<long>(start), keyword)) return {&keyword, start};
    }
    return {};
}

int lengthOf(const KeywordMatch& match) {
    return match.keyword ? static_cast<int>(match.keyword->size()) : 0;
}

// Replaces a matched misreading by the keyword meant. The lookup leaves an empty correction
// behind for a keyword that has none, which changes nothing.
int corrected(std::wstring& text, const KeywordMatch& match, AddressLvInfo& info) {
    if (!match.keyword) return 0;
    const std::wstring& correction = info.corrections[*match.keyword];
    if (!correction.empty()) text.replace(match.start, match.keyword->size(), correction);
    return lengthOf(match);
}

// Each character's word must be one of the words: anything else would index past the flags.
bool consistent(size_t textLength, const std::vector<int>& charToWord,
                const std::vector<int>& wordFlags) {
    return charToWord.size() == textLength &&
           std::all_of(charToWord.begin(), charToWord.end(), [&](int word) {
               return word >= 0 && static_cast<size_t>(word) < wordFlags.size();
           });
}

FstInfo fstInfoOf(const std::vector<int>& charToWord, const std::vector<int>& wordFlags) {
    FstInfo info;
    info.totalWords = static_cast<int>(wordFlags.size());
    for (int flag : wordFlags) {
        if (flag == 32) {
            ++info.flag32Words;
        } else if (flag != 0) {
            ++info.nonZeroWords;
        }
    }
    for (int word : charToWord)
        info.flagPerChar.push_back(wordFlags[word]);
    const float total = static_cast<float>(info.totalWords);
    info.nonZeroRatio = static_cast<float>(info.nonZeroWords) / total;
    info.flag32Ratio = static_cast<float>(info.flag32Words) / total;
    return info;
}

// The level the recogniser's flag gives a word, for the flags 1 to 31.
int levelOfFlag(int flag, wchar_t lastCharacter) {
    switch (flag) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 4:
            return 3;
        case 8:
        case 16:
            for (const SyllableLevel& row : flaggedWordEndLevels) {
                if (row.syllable == lastCharacter) return row.level;
            }
            return 7;
        default:
            return 7;
    }
}

// Gives the characters of every word flagged 1 to 31 the level of its flag.
void presetLevelsFromFlags(const std::wstring& text, const std::vector<int>& charToWord,
                           const FstInfo& info, AddressLabels& labels) {
    for (int i = static_cast<int>(text.size()) - 1; i >= 0;) {
        const int flag = info.flagPerChar[i];
        if (flag < 1 || flag > 31) {
            --i;
            continue;
        }
        const int level = levelOfFlag(flag, text[i]);
        for (const int word = charToWord[i]; i >= 0 && charToWord[i] == word; --i) {
            labels[i].second = level;
        }
    }
}

// --- Start of the address ---------------------------------------------------------------

enum MarkerKind { Si, Gun, Gu, Do };  // the order of startMarkers

struct StartMarker {
    int position;
    MarkerKind kind;
};

std::vector<StartMarker> startMarkersOf(const std::wstring& text) {
    std::vector<StartMarker> markers;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t kind = startMarkers.find(text[i]);
        if (kind != std::wstring_view::npos) {
            markers.push_back({static_cast<int>(i), static_cast<MarkerKind>(kind)});
        }
    }
    return markers;
}

// The first position where a short province or city name stands, or whose character the
// recogniser flagged as a province or city while many words carry flags. Returns whether
// the anchor counts as near the text's start.
bool findAnchor(std::wstring& text, const FstInfo& info, AddressLvInfo& provinces,
                AddressLvInfo& cities, int& anchor) {
    for (int i = 0; i + 1 < static_cast<int>(text.size()); ++i) {
        const bool named =
            match_backward(text, i, provinces) != 0 || match_backward(text, i, cities) != 0;
        const int flag = info.flagPerChar[i];
        if (named || (info.nonZeroRatio > 0.3f && (flag == 1 || flag == 2))) {
            anchor = i;
            return !named || i < 8;
        }
    }
    return false;
}

// A 시 right after 특별 or 광역, or after a city name far from a near anchor, belongs to
// a city name of its own: the address starts there rather than at the anchor.
bool siWithdrawsAnchor(std::wstring& text, int p, int anchor, bool near, AddressLvInfo& cities) {
    const int p2 = before(p, 2);
    if (holdsOneOf(text, p2, specialCityReadingsNearName)) {
        overwrite(text, p2, specialCity);
        if (p2 > 2) overwrite(text, p2 - 2, seoul);
        return true;
    }
    if (holdsAt(text, p2, metropolitan)) return true;
    return match_forward(text, before(p, 1), cities) != 0 && near && p - anchor > 5;
}

// A 도 that ends a province name, or that the recogniser did not flag as a province.
bool doWithdrawsAnchor(const std::wstring& text, int p, int flag) {
    return isOneOf(text[before(p, 2)], provinceInitialsTwoBefore) ||
           isOneOf(text[before(p, 3)], provinceInitialsThreeBefore) || flag != 1;
}

bool anchorWithdrawn(std::wstring& text, const FstInfo& info, const StartMarker& first, int anchor,
                     bool near, AddressLvInfo& cities) {
    switch (first.kind) {
        case Si:
            return siWithdrawsAnchor(text, first.position, anchor, near, cities);
        case Do:
            return doWithdrawsAnchor(text, first.position, info.flagPerChar[first.position]);
        default:
            return false;
    }
}

// Where a city name ending in the 시 at p begins, or -1.
int startBeforeSi(std::wstring& text, int p) {
    const int q2 = p - 2;
    if (holdsAt(text, q2, selfGoverning)) return before(p, 6);
    if (holdsOneOf(text, q2, specialCityReadings)) {
        overwrite(text, q2, specialCity);
        return before(p, 4);
    }
    if (holdsAt(text, q2, metropolitan)) return before(p, 4);
    const int s = before(p, 3);
    if (holdsOneOf(text, s, longCityNames)) return s;
    return isApplicableKoreanLetterInAddr(text[q2]) ? q2 : -1;
}

// Whether a province name begins at pos, one of initials standing there; a 층 there is a
// misread 충 and is corrected.
bool provinceBeginsAt(std::wstring& text, int pos, std::wstring_view initials) {
    if (isOneOf(text[pos], initials)) return true;
    if (!isOneOf(text[pos], chungReadings)) return false;
    text[pos] = chungSyllable;
    return true;
}

// Where a province name ending in the 도 at p begins, or -1.
int startBeforeDo(std::wstring& text, int p, AddressLvInfo& provinces) {
    const int r1 = p - 2;
    const int r2 = before(p, 3);
    if (provinceBeginsAt(text, r1, provinceStartsTwoBefore)) return r1;
    if (provinceBeginsAt(text, r2, provinceStartsThreeBefore)) return r2;
    for (int u = r2; u <= p - 2; ++u) {
        if (match_backward(text, u, provinces) != 0) return isPunc(text[r2]) ? r1 : r2;
    }
    return -1;
}

// Where the address begins for a marker with at least two characters before it, or -1.
int startAtMarker(std::wstring& text, const FstInfo& info, const StartMarker& marker,
                  AddressLvInfo& provinces) {
    const int p = marker.position;
    if (p < 2) return -1;
    switch (marker.kind) {
        case Si:
            return startBeforeSi(text, p);
        case Gun:
            return info.flagPerChar[p] == 4 ? p - 2 : -1;
        case Gu:
            return p - 2;
        case Do:
            return startBeforeDo(text, p, provinces);
    }
    return -1;
}

// The first marker that a place name ends in, skipping those right after Latin letters or
// digits (a house or block number, not a place).
int startAtMarkers(std::wstring& text, const FstInfo& info, const std::vector<StartMarker>& markers,
                   AddressLvInfo& provinces) {
    for (const StartMarker& marker : markers) {
        const int p = marker.position;
        if (isAsciiLetterOrDigit(text[before(p, 2)]) || isAsciiLetterOrDigit(text[before(p, 1)]))
            continue;
        const int start = startAtMarker(text, info, marker, provinces);
        if (start != -1) return start;
    }
    return -1;
}

// --- End of the address -----------------------------------------------------------------

// How many kinds of level mark the text has from start on: levels 1 to 7, and level 8 or
// a digit.
int levelMarksFrom(const std::wstring& text, int start) {
    std::array<bool, 9> seen{};
    for (size_t i = static_cast<size_t>(start); i < text.size(); ++i) {
        const int level = findKoreanAddressLevel(text[i]);
        if (level != 0) seen[level] = true;
        if (isNumber(text[i])) seen[parcelLevel] = true;
    }
    return static_cast<int>(std::count(seen.begin(), seen.end(), true));
}

// The rightmost position of each kind of end mark after start (right of the parcel number
// when there is one); -1 while unset.
struct EndMarks {
    int parcel = -1;
    int bldg = -1;
    int gil = -1;
    int road = -1;
    int gungu = -1;
    int floor = -1;
    int close = -1;
    int open = -1;             // the character after a '('
    std::vector<int> numbers;  // digits, their look-alikes and '-', right to left
};

void setOnce(int& mark, int pos) {
    if (mark == -1) mark = pos;
}

EndMarks scanEndMarks(std::wstring& text, int start) {
    EndMarks marks;
    for (int i = static_cast<int>(text.size()) - 1; i > start; --i) {
        const wchar_t c = text[i];
        if (holdsOneOf(text, i - 1, parcelReadings)) {
            overwrite(text, i - 1, parcel);
            marks.parcel = i;
            break;
        }
        if (holdsAt(text, i - 1, building)) setOnce(marks.bldg, i);
        if (isNumberConfusing(c) || c == L'-') marks.numbers.push_back(i);
        // The syllables of levels 3, 5, 6 and 8 are those of districts and counties, roads,
        // streets and floors.
        switch (findKoreanAddressLevel(c)) {
            case 3:
                setOnce(marks.gungu, i);
                break;
            case 5:
                setOnce(marks.road, i);
                break;
            case 6:
                setOnce(marks.gil, i);
                break;
            case 8:
                setOnce(marks.floor, i);
                break;
            default:
                break;
        }
        if (c == L')') setOnce(marks.close, i);
        if (text[i - 1] == L'(') setOnce(marks.open, i);
    }
    return marks;
}

// from, moved over the numbers after it that follow one another at most maxGap apart.
int extendOverNumbers(const std::vector<int>& numbersRightToLeft, int from, int maxGap) {
    int end = from;
    for (auto it = numbersRightToLeft.rbegin(); it != numbersRightToLeft.rend(); ++it) {
        if (*it > from && *it - end <= maxGap) end = *it;
    }
    return end;
}

// The end by the first rule that applies; length when none finds one.
int endFromMarks(const EndMarks& m, int length) {
    if (m.parcel != -1) {
        if (m.floor > m.parcel) return m.floor;
        return std::max(m.parcel, m.bldg);
    }
    if (m.close != -1 && m.open != -1 && m.close - m.open >= 2)
        return std::max({m.close, m.bldg, m.floor});
    if (m.numbers.empty()) {
        if (m.gil > m.road) return m.gil;
        return m.road != -1 ? m.road : length;
    }
    if (m.floor > m.road && m.floor > m.gil) return m.floor;
    if (m.gil != -1) return std::max(extendOverNumbers(m.numbers, m.gil, 1), m.gungu);
    if (m.road == -1) return std::max(m.numbers.front(), m.bldg);
    return std::max({extendOverNumbers(m.numbers, m.road, 2), m.bldg, m.gungu});
}

// --- Labels -----------------------------------------------------------------------------

bool sameWord(const std::vector<int>& charToWord, int a, int b) {
    return charToWord[a] == charToWord[b];
}

// Labels before a keyword accepted at i take its level: unlabelled characters and lower
// levels up to streets. A digit right before a 동 that follows a district is its number: of
// the 동 when in the same word, of a building block standing apart otherwise.
void backFill(const std::wstring& text, const std::vector<int>& charToWord, int start, int i,
              int level, int expected, AddressLabels& labels) {
    for (int j = i - 1; j >= start; --j) {
        int& label = labels[j].second;
        if (expected == 5 && text[i] == dongSyllable && j == i - 1 && label == pendingNumberLabel) {
            label = sameWord(charToWord, i, j) ? level : numberBeforeBlockLabel;
        } else if (label == 0 || (level <= label && label <= 6)) {
            label = level;
        } else {
            return;
        }
    }
}

// Digits take the level of the keyword right after them (a street number before 번 or 길
// also from another word), or, after a road or street, become its parcel number.
void labelNumbers(const std::wstring& text, const std::vector<int>& charToWord, int start, int end,
                  AddressLabels& labels) {
    const auto unlabelled = [&](int j, int i) {
        const int label = labels[j].second;
        return (label == pendingNumberLabel || label == 0) && sameWord(charToWord, i, j);
    };
    for (int i = end; i > start; --i) {
        if (labels[i].second != pendingNumberLabel) continue;
        const int next = i < end ? labels[i + 1].second : 0;
        const int taken = next >= 5 && next <= 12 ? numberLevel[next] : 0;
        if ((taken == 6 && (text[i + 1] == beonSyllable || text[i + 1] == gilSyllable)) ||
            (taken > 0 && sameWord(charToWord, i, i + 1))) {
            for (int j = i; j > start && unlabelled(j, i); --j)
                labels[j].second = taken;
            continue;
        }
        const int previous = labels[i - 1].second;
        if (previous == 5 || previous == 6) {
            for (int j = i; j <= end && unlabelled(j, i); ++j)
                labels[j].second = parcelLevel;
        }
    }
}

// Cut points where one word holds two levels, join points where one token spans two words.
void appendCutAndJoinPoints(const std::vector<int>& charToWord, const AddressLabels& labels,
                            int start, int end, std::vector<int>& splitPoints,
                            std::vector<int>& mergePoints) {
    for (int p = start; p < end; ++p) {
        const int a = labels[p].second;
        const int b = labels[p + 1].second;
        if (b - a > 3) continue;
        const bool oneWord = sameWord(charToWord, p, p + 1);
        if (a < b && oneWord) splitPoints.push_back(p);
        if (a == numberBeforeBlockLabel || (a >= 6 && a <= 8 && a == b && !oneWord)) {
            mergePoints.push_back(p);
        }
    }
}

// Corrects letters read for digits from start to end; a '(' or '@' cuts the address before
// it. Returns the end.
int correctDigitsUpToCut(std::wstring& text, int start, int end) {
    for (int i = start; i <= end; ++i) {
        const wchar_t c = text[i];
        if (isNumberConfusing(c)) correctNumberConfusing(text[i]);
        if (c == L'(' || c == L'@') return i - 1;
    }
    return end;
}

}  // namespace

// --- Character tests --------------------------------------------------------------------

int findKoreanAddressLevel(wchar_t c) {
    for (const SyllableLevel& row : syllableLevels) {
        if (row.syllable == c) return row.level;
    }
    return 0;
}

bool isNumber(int c) {
    return isAsciiDigit(static_cast<wchar_t>(c));
}

bool isPunc(int c) {
    return c > ' ' && c < 0x7F && !isAsciiLetterOrDigit(static_cast<wchar_t>(c));
}

bool isAlphabet(int c) {
    return isAsciiLetter(static_cast<wchar_t>(c));
}

bool isNumberConfusing(unsigned short c) {
    return isAsciiDigit(static_cast<wchar_t>(c)) ||
           isOneOf(static_cast<wchar_t>(c), confusingLetters);
}

void correctNumberConfusing(wchar_t& c) {
    const size_t i = confusingLetters.find(c);
    if (i != std::wstring_view::npos) c = confusedDigits[i];
}

int firstPartOfKoreanChar(wchar_t c) {
    return (static_cast<int>(c) - 0xAC00) / 588;
}

bool isApplicableKoreanLetterInAddr(wchar_t c) {
    // ㄲ ㄸ ㄹ ㅃ ㅆ ㅉ ㅋ
    constexpr std::array<int, 7> rareInitials = {1, 4, 5, 8, 10, 13, 15};
    const int initial = firstPartOfKoreanChar(c);
    return std::find(rareInitials.begin(), rareInitials.end(), initial) == rareInitials.end();
}

// --- Keyword matching -------------------------------------------------------------------

int match_backward(std::wstring& text, unsigned pos, AddressLvInfo& info) {
    return corrected(text, keywordStartingAt(text, pos, info.keywords), info);
}

int match_forward(std::wstring& text, unsigned pos, AddressLvInfo& info) {
    return corrected(text, keywordEndingAt(text, pos, info.keywords), info);
}

int match_backward(const std::wstring& text, unsigned pos,
                   const std::vector<std::wstring>& keywords) {
    return lengthOf(keywordStartingAt(text, pos, keywords));
}

int match_forward(const std::wstring& text, unsigned pos,
                  const std::vector<std::wstring>& keywords) {
    return lengthOf(keywordEndingAt(text, pos, keywords));
}

// --- The detector -----------------------------------------------------------------------

AddressDetectorKorea::AddressDetectorKorea() : levelInfo(koreanAddressLevelTables()) {}

AddressDetectorKorea::~AddressDetectorKorea() = default;

int AddressDetectorKorea::findAddressLevel(std::wstring& text, int pos, int& level) {
    const unsigned at = static_cast<unsigned>(pos);
    int best = match_backward(text, at, levelInfo[firstLevelTable]);
    if (best != 0) level = 1;
    for (int k = firstLevelTable + 1; k < static_cast<int>(levelInfo.size()); ++k) {
        const int length = match_backward(text, at, levelInfo[k]);
        if (length > best) {
            level = k - firstLevelTable + 1;
            best = length;
        }
    }
    return best;
}

bool AddressDetectorKorea::detectKoreanAddresses(std::wstring& text,
                                                 const std::vector<int>& charToWord,
                                                 const std::vector<int>& wordFlags, int& start,
                                                 int& end, std::vector<int>& splitPoints,
                                                 std::vector<int>& mergePoints) {
    if (text.empty() || !consistent(text.size(), charToWord, wordFlags)) return false;
    AddressLabels labels(text.size(), {L'\0', 0});
    const FstInfo fstInfo = fstInfoOf(charToWord, wordFlags);
    presetLevelsFromFlags(text, charToWord, fstInfo, labels);
    if (!_delimitAddress(text, fstInfo, start, end)) return false;
    parseAddress(text, charToWord, start, end, labels);
    appendCutAndJoinPoints(charToWord, labels, start, end, splitPoints, mergePoints);
    return true;
}

bool AddressDetectorKorea::detectKoreanAddresses(std::vector<unsigned short>& text,
                                                 const std::vector<int>& charToWord,
                                                 const std::vector<int>& wordFlags, int& start,
                                                 int& end) {
    if (text.empty() || !consistent(text.size(), charToWord, wordFlags)) return false;
    std::wstring wide(text.begin(), text.end());
    if (!_delimitAddress(wide, fstInfoOf(charToWord, wordFlags), start, end)) return false;
    std::transform(wide.begin(), wide.end(), text.begin(),
                   [](wchar_t c) { return static_cast<unsigned short>(c); });
    return true;
}

bool AddressDetectorKorea::_delimitAddress(std::wstring& text, const FstInfo& fstInfo, int& start,
                                           int& end) {
    int s = -1;
    int anchor = -1;
    if (!findStartPosition(text, fstInfo, s, anchor)) return false;
    int e = static_cast<int>(text.size());
    if (!findEndPosition(text, s, anchor, e) || e - s < 5 || e - s > 254 ||
        !verifyAddress(text, fstInfo, s, e, anchor)) {
        return false;
    }
    e = correctDigitsUpToCut(text, s, e);
    // A cut right at the start leaves nothing of the address.
    if (e < s) return false;
    start = s;
    end = e;
    return true;
}

bool AddressDetectorKorea::findStartPosition(std::wstring& text, const FstInfo& fstInfo, int& start,
                                             int& anchor) {
    const std::vector<StartMarker> markers = startMarkersOf(text);
    const bool near =
        findAnchor(text, fstInfo, levelInfo[shortProvinces], levelInfo[shortCities], anchor);
    if (markers.empty() && anchor == -1) return false;
    start = -1;
    if (anchor != -1) {
        start = anchor;
        if (!markers.empty() &&
            anchorWithdrawn(text, fstInfo, markers.front(), anchor, near, levelInfo[shortCities]))
            start = -1;
    }
    if (start == -1) start = startAtMarkers(text, fstInfo, markers, levelInfo[shortProvinces]);
    return start != -1;
}

bool AddressDetectorKorea::findEndPosition(std::wstring& text, int start, int anchor, int& end) {
    const int length = static_cast<int>(text.size());
    if (levelMarksFrom(text, start) + (anchor != -1 ? 1 : 0) <= 2) return false;
    const EndMarks marks = scanEndMarks(text, start);
    end = endFromMarks(marks, length);
    if (marks.open > 0 && marks.open < end) end = marks.open - 1;
    return end != length;
}

bool AddressDetectorKorea::verifyAddress(const std::wstring& text, const FstInfo& fstInfo,
                                         int start, int end, int anchor) {
    // seen[1] to seen[8]: the syllable levels; seen[9]: a digit.
    std::array<int, 10> seen{};
    int marked = 0;
    for (int i = start; i <= end; ++i) {
        const wchar_t c = text[i];
        const int level = findKoreanAddressLevel(c);
        if (level != 0) {
            // The 구 of the city name 대구 is no district.
            seen[level] = c == guSyllable && text[before(i, 1)] == daeSyllable ? 0 : 1;
            if ((fstInfo.flagPerChar[i] & ~32) != 0) ++marked;
        }
        if (isNumber(c)) seen[9] = 1;
    }
    if (anchor != -1) ++seen[1];
    if (seen[1] + seen[2] + seen[3] == 0) return false;  // no province, city or district
    const int sum = std::accumulate(seen.begin(), seen.end(), 0);
    if (sum <= 2 || sum - seen[9] <= 1) return false;
    // Many flagged words but few flagged address characters, or almost only flag 32: the
    // recogniser read something else here.
    const float ratio = fstInfo.nonZeroRatio;
    const float markedRatio = static_cast<float>(marked) / static_cast<float>(fstInfo.totalWords);
    if (ratio > 0.3f && markedRatio < 0.1f) return false;
    if (ratio < 0.1f && fstInfo.flag32Ratio > 0.5f) return false;
    // A long span needs the flags' support.
    return end - start <= 28 || ratio >= 0.15f;
}

bool AddressDetectorKorea::parseAddress(std::wstring& text, const std::vector<int>& charToWord,
                                        int start, int end, AddressLabels& labels) {
    int expected = 2;
    int lastLevel = 0;
    for (int i = start; i <= end; ++i) {
        labels[i].first = text[i];
        const int label = labels[i].second;
        if (label >= 1) {
            if (label <= 7) expected = nextLevel[label];
            continue;
        }
        if (text[i] == L',') {
            labels[i].second = commaLabel;
            continue;
        }
        if (isNumber(text[i]) || isPunc(text[i])) {
            labels[i].second = pendingNumberLabel;
            continue;
        }
        int level = 0;
        const int length = findAddressLevel(text, i, level);
        const int previous = i > start ? labels[i - 1].second : 0;
        const bool accepted = length != 0 && (expected > 5 || level - expected <= 1) &&
                              (length != 1 || previous == 0 || previous == pendingNumberLabel) &&
                              level >= lastLevel;
        if (!accepted) continue;
        for (int j = i; j < i + length; ++j)
            labels[j].second = level;
        backFill(text, charToWord, start, i, level, expected, labels);
        lastLevel = level;
        if (expected <= 5 && level <= 7) expected = nextLevel[level];
    }
    labelNumbers(text, charToWord, start, end, labels);
    return true;
}

}  // namespace OMNA
