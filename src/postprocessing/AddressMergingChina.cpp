// The Chinese address merge: in each line the address span is bounded by levels of
// administrative keywords (country and province down to building), address labels,
// terminators and company names; a trailing postcode is cut off, the span's words become
// one address word and its confusable letters are repaired.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Word.h"
#include "model/WordBundle.h"
#include "model/WordLine.h"
#include "postprocessing/PostProcessingChina.h"

namespace OMNA {

namespace {

// clang-format off
// 中国 香港 省 自治区
const std::wstring kCountryProvince[] = {L"\u4E2D\u56FD", L"\u9999\u6E2F", L"\u7701",
                                         L"\u81EA\u6CBB\u533A"};
// 市 盟 州 地区
const std::wstring kCity[] = {L"\u5E02", L"\u76DF", L"\u5DDE", L"\u5730\u533A"};
// 县 旗
const std::wstring kCounty[] = {L"\u53BF", L"\u65D7"};
// 乡 镇
const std::wstring kTownship[] = {L"\u4E61", L"\u9547"};
// 街 路 道 胡同 村 弄 大学 购物 中心 工业园 园区
const std::wstring kStreet[] = {
    L"\u8857", L"\u8DEF", L"\u9053", L"\u80E1\u540C", L"\u6751", L"\u5F04", L"\u5927\u5B66",
    L"\u8D2D\u7269", L"\u4E2D\u5FC3", L"\u5DE5\u4E1A\u56ED", L"\u56ED\u533A"};
// 号院 号楼 号 大厦 中心 园 科技园 基地 东区 西区 南区 北区 西里 东里 栋 座 层 室 窒 广场
// 楼 城 期 幢 中学 小学 学校 西侧 东侧 南侧 北侧 院内 号商铺 底商 商铺 商城 商区 单元 公寓 区
const std::wstring kBuilding[] = {
    L"\u53F7\u9662", L"\u53F7\u697C", L"\u53F7", L"\u5927\u53A6", L"\u4E2D\u5FC3", L"\u56ED",
    L"\u79D1\u6280\u56ED", L"\u57FA\u5730", L"\u4E1C\u533A", L"\u897F\u533A", L"\u5357\u533A",
    L"\u5317\u533A", L"\u897F\u91CC", L"\u4E1C\u91CC", L"\u680B", L"\u5EA7", L"\u5C42",
    L"\u5BA4", L"\u7A92", L"\u5E7F\u573A", L"\u697C", L"\u57CE", L"\u671F", L"\u5E62",
    L"\u4E2D\u5B66", L"\u5C0F\u5B66", L"\u5B66\u6821", L"\u897F\u4FA7", L"\u4E1C\u4FA7",
    L"\u5357\u4FA7", L"\u5317\u4FA7", L"\u9662\u5185", L"\u53F7\u5546\u94FA", L"\u5E95\u5546",
    L"\u5546\u94FA", L"\u5546\u57CE", L"\u5546\u533A", L"\u5355\u5143", L"\u516C\u5BD3",
    L"\u533A"};

// In priority order. 产地址： 产地址: 产地址 地址(Add): 地址: 地址： 地址 产地: 产地： 产地 位于
// Add: ADD: add: ： :
const std::wstring kAddressLabels[] = {
    L"\u4EA7\u5730\u5740\uFF1A", L"\u4EA7\u5730\u5740:", L"\u4EA7\u5730\u5740",
    L"\u5730\u5740(Add):", L"\u5730\u5740:", L"\u5730\u5740\uFF1A", L"\u5730\u5740",
    L"\u4EA7\u5730:", L"\u4EA7\u5730\uFF1A", L"\u4EA7\u5730", L"\u4F4D\u4E8E", L"Add:", L"ADD:",
    L"add:", L"\uFF1A", L":"};
// 电话 /邮编 邮编 Te . : (
const std::wstring kAddressTerminators[] = {L"\u7535\u8BDD", L"/\u90AE\u7F16", L"\u90AE\u7F16",
                                            L"Te", L".", L":", L"("};
// The abbreviation that ends an address wherever it stands after its start.
const std::wstring kTelephoneAbbreviation = L"Te";
// 有限公司 公司 委员会
const std::wstring kCompanySuffixes[] = {L"\u6709\u9650\u516C\u53F8", L"\u516C\u53F8",
                                         L"\u59D4\u5458\u4F1A"};
// 号 楼 层 室: number, building, floor, room.
const std::wstring kUnitMarkers = L"\u53F7\u697C\u5C42\u5BA4";
// clang-format on

constexpr int kKeywordGroups = 6;
constexpr uint8_t kSuffixLevel = 255;
// Keywords further apart than this belong to different clusters.
constexpr int kClusterDistance = 80;
constexpr int kPostcodeDigits = 6;
constexpr unsigned kMaxLetterHeight = 1000;
// The word and letter indices of the search are 8-bit.
constexpr size_t kMaxIndexed = 255;

constexpr uint32_t kBlackCircle = 0x25CF;   // ●
constexpr uint32_t kEllipsis = 0x2026;      // …
constexpr uint32_t kIdeographOne = 0x4E00;  // 一

bool holdsKeyword(const _LetterProperty& entry) {
    return entry.length != 0;
}

// Level of an fstFlag; 0 for a flag that marks no address part.
uint8_t flagLevel(int32_t flag) {
    if (flag == 0 || flag >= 32) return 0;
    switch (flag) {
        case 1:
            return 1;
        case 2:
            return 3;
        case 4:
            return 5;
        case 8:
            return 7;
        default:
            return 11;
    }
}

// The levels that make a line an address line.
bool isEndLevel(uint8_t level) {
    return level >= 7 && level <= 12 && level != 11;
}

// The length of the first keyword of the list that matches at the entry, or 0.
template <size_t N>
int firstMatchLength(const _LetterProperty* at, const std::wstring (&keywords)[N]) {
    for (const std::wstring& keyword : keywords) {
        if (matchKeywordAt(at, keyword)) return static_cast<int>(keyword.size());
    }
    return 0;
}

int firstMatchLength(const _LetterProperty* at, int group) {
    for (int k = 0; k < CHINESE_KEYWORD_COUNTS[group]; ++k) {
        const std::wstring& keyword = CHINESE_KEYWORDS[group][k];
        if (matchKeywordAt(at, keyword)) return static_cast<int>(keyword.size());
    }
    return 0;
}

int16_t toInt16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

// Within the 8-bit indices of the search.
bool fitsSearch(const WordLine& line) {
    const std::vector<Word*>& words = line.getWords();
    return words.size() <= kMaxIndexed &&
           std::all_of(words.begin(), words.end(),
                       [](const Word* w) { return w->getLetters().size() <= kMaxIndexed; });
}

int letterCountOf(const WordLine& line) {
    size_t n = 0;
    for (const Word* word : line.getWords())
        n += word->getLetters().size();
    return static_cast<int>(n);
}

// Step 1 of the keyword search: the flagged words and the keyword groups.
void markKeywords(_LetterProperty* buf, int letterCount, int* first, int* last) {
    for (int i = 0; i < letterCount; ++i) {
        _LetterProperty& entry = buf[i];
        if (holdsKeyword(entry)) {
            if (*first == *last) {
                *first = i;
                *last = i + entry.length;
            } else {
                *last = std::max(*last, i + entry.length);
            }
        }
        for (int g = 0; g < kKeywordGroups; ++g) {
            const int length = firstMatchLength(&entry, g);
            if (length > entry.length) {
                entry.length = static_cast<uint8_t>(length);
                entry.level = static_cast<uint8_t>(2 * g + 2);
                if (*first == *last) *first = i;
                *last = i + length;
            } else if (length == entry.length && length != 0) {
                entry.level = 12;
            }
        }
    }
}

// Step 2: a company name is no address; the address starts over after it.
void markCompanySuffixes(_LetterProperty* buf, int letterCount, int* first, int* last,
                         int* afterSuffix) {
    for (int i = std::max(*first, 0); i < letterCount; ++i) {
        for (const std::wstring& suffix : kCompanySuffixes) {
            if (!matchKeywordAt(&buf[i], suffix)) continue;
            const int j = i + static_cast<int>(suffix.size());
            if (holdsKeyword(buf[j]) && buf[j].level % 2 == 0) continue;
            for (int k = i - 1; k >= std::max(*first, 0); --k) {
                if (holdsKeyword(buf[k]) && k + buf[k].length == i) {
                    buf[k].level = 0;
                    buf[k].length = 0;
                    break;
                }
            }
            buf[i].level = kSuffixLevel;
            buf[i].length = static_cast<uint8_t>(suffix.size());
            *afterSuffix = j;
            if (i < *last) {
                int next = -1;
                for (int k = j; k < *last && next < 0; ++k) {
                    if (holdsKeyword(buf[k])) next = k;
                }
                *first = next;
            }
        }
    }
}

// Step 3: a keyword inside a longer one is dropped; dropping a one-letter one raises the
// longer keyword's odd (flag) level to the next even one.
void dropNestedKeywords(_LetterProperty* buf, int letterCount) {
    for (int i = 0; i < letterCount; ++i) {
        for (int m = 1; m < buf[i].length; ++m) {
            _LetterProperty& inner = buf[i + m];
            if (!holdsKeyword(inner) || inner.length >= buf[i].length) continue;
            if (inner.length == 1) buf[i].level = static_cast<uint8_t>((buf[i].level + 1) & ~1);
            inner.level = 0;
            inner.length = 0;
        }
    }
}

// Step 2 of the start search: a keyword cluster far from the one before either ends the
// address (when the earlier clusters hold most keywords) or starts it over.
void walkClusters(const _LetterProperty* buf, int* fallbackStart, int* first, int* last) {
    int total = 0;
    for (int i = *first; i < *last; ++i)
        total += holdsKeyword(buf[i]) ? 1 : 0;
    int seen = 0;
    int prevEnd = 0;
    const int end = *last;
    for (int i = *first; i < end; ++i) {
        if (!holdsKeyword(buf[i])) continue;
        if (seen == 0) {
            seen = 1;
        } else if (prevEnd + kClusterDistance < i) {
            if (total < 2 * seen) {
                *last = prevEnd;
                return;
            }
            *first = i;
            *fallbackStart = prevEnd;
        } else {
            ++seen;
        }
        prevEnd = i + buf[i].length;
    }
}

bool findLabel(const _LetterProperty* buf, int from, int last, int* first) {
    for (const std::wstring& label : kAddressLabels) {
        for (int i = from; i < last; ++i) {
            if (matchKeywordAt(&buf[i], label)) {
                *first = i + static_cast<int>(label.size());
                return true;
            }
        }
    }
    return false;
}

bool findWideGap(const _LetterProperty* buf, unsigned charHeight, int* first) {
    const int16_t limit = toInt16(2 * static_cast<int64_t>(charHeight));
    for (int k = 0; k < *first; ++k) {
        if (buf[k].gap > limit) {
            *first = k;
            return true;
        }
    }
    return false;
}

bool isLeadingMark(uint32_t c) {
    return c == L'-' || c == L'.' || c == kEllipsis;
}

// Step 6: after the nearest leading mark before the start, else at the fallback.
void startAfterMark(const _LetterProperty* buf, int fallbackStart, int* first) {
    for (int k = *first - 1; k >= 0; --k) {
        if (buf[k].code == kBlackCircle || isLeadingMark(buf[k].code)) {
            *first = k + 1;
            return;
        }
    }
    *first = fallbackStart;
}

// The end of the last keyword of an address level in [first, last); -1 when none.
int endOfLastEndKeyword(const _LetterProperty* buf, int first, int last) {
    int end = -1;
    for (int i = first; i < last; ++i) {
        if (holdsKeyword(buf[i]) && isEndLevel(buf[i].level)) end = i + buf[i].length;
    }
    return end;
}

bool endsExtension(const _LetterProperty& entry, unsigned charHeight) {
    if (entry.code == L',' || entry.code == L'\'' || entry.code == L'/') return true;
    if (static_cast<int>(entry.gap) > static_cast<int>(charHeight)) return true;
    return firstMatchLength(&entry, kAddressTerminators) != 0;
}

bool isPostcodeDigit(uint32_t c) {
    return (c >= L'0' && c <= L'9') || c == L'O' || c == L'o';
}

// Steps 6 to 10: extends the address over its neighbouring letters and trims its end.
int addressEnd(const _LetterProperty* buf, int letterCount, unsigned charHeight, int first,
               int last) {
    const int before = last;
    while (last < letterCount && !endsExtension(buf[last], charHeight))
        ++last;
    if (last - before > kPostcodeDigits - 1 &&
        std::all_of(buf + last - kPostcodeDigits, buf + last,
                    [](const _LetterProperty& e) { return isPostcodeDigit(e.code); }))
        last -= kPostcodeDigits;
    for (int i = first + 1; i < letterCount; ++i) {
        if (matchKeywordAt(&buf[i], kTelephoneAbbreviation)) {
            last = i;
            break;
        }
    }
    if (last >= 1 && (buf[last - 1].code == L',' || buf[last - 1].code == L'r')) --last;

    std::vector<int> open;
    for (int i = first; i < last; ++i) {
        if (buf[i].code == L'(') {
            open.push_back(i);
        } else if (buf[i].code == L')') {
            if (open.empty()) {
                last = i;
                break;
            }
            open.pop_back();
        }
    }
    if (!open.empty()) last = open.front();
    return last;
}

int countKeywords(const _LetterProperty* buf, int first, int last) {
    int count = 0;
    for (int i = first; i < last; ++i) {
        if (holdsKeyword(buf[i]) && buf[i].level != kSuffixLevel) ++count;
    }
    return count;
}

// Step 11: the words of [first, last) become one address word.
void mergeAddress(WordLine& line, const _LetterProperty* buf, int first, int last) {
    std::vector<Word*>& words = line.getWords();
    const bool severalWords = words.size() > 1;
    int firstWord = buf[first].wordIndex;
    int lastWord = buf[last - 1].wordIndex;
    if (buf[last].letterIndex != 0) words[lastWord]->split(buf[last - 1].letterIndex);
    if (buf[first].letterIndex != 0) {
        words[firstWord]->split(buf[first].letterIndex - 1);
        ++firstWord;
        ++lastWord;
    }
    if (severalWords)
        line.mergeWords(static_cast<unsigned>(firstWord), static_cast<unsigned>(lastWord), false);
    Word& address = *words[firstWord];
    address.setCategory(TEXTRECO_CATEGORY_ADDRESS);
    ConfusingLetterCorrection(address);
}

void mergeAddressOfLine(WordLine& line) {
    const int n = letterCountOf(line);
    if (n == 0 || !fitsSearch(line)) return;
    const unsigned h = GetCharHeight(line, n);
    std::vector<_LetterProperty> buf(static_cast<size_t>(n) + 1);
    buildCheckBuf(buf.data(), line, n);
    int first = 0;
    int last = 0;
    int afterSuffix = 0;
    determineKeywordInfo(buf.data(), n, &first, &last, &afterSuffix);
    // A company name with no keyword after it leaves no address start.
    if (first < 0) return;
    determineFirstChar(buf.data(), line, afterSuffix, h, &first, &last);

    const int end = endOfLastEndKeyword(buf.data(), first, last);
    if (end < 0) return;
    if (end < last) last = end;
    last = addressEnd(buf.data(), n, h, first, last);
    if (first < last && countKeywords(buf.data(), first, last) > 2)
        mergeAddress(line, buf.data(), first, last);
}

// Pass 3 of the letter repair: digits and 二 read as look-alike ASCII before a unit marker.
uint32_t unitRunCorrection(uint32_t c) {
    switch (c) {
        case L'O':
            return L'0';
        case L'=':
            return 0x4E8C;  // 二
        case L'S':
            return L'5';
        case L'/':
        case L'I':
        case L'l':
        case L'L':
        case L'\\':
            return L'1';
        default:
            return c;
    }
}

void correctSingleLetters(std::vector<Letter>& letters) {
    struct Row {
        uint32_t from;
        uint32_t to;
    };
    static constexpr Row kRows[] = {
        {0x66F0, 0x65E5},         // 曰 -> 日
        {0x8202, 0x6625},         // 舂 -> 春
        {kBlackCircle, L'-'},     // ● -> -
        {L'.', 0x00B7},           // . -> ·
        {0x8279, kIdeographOne},  // 艹 -> 一
        {0x9052, 0x9053},         // 遒 -> 道
        {0x7A92, 0x5BA4},         // 窒 -> 室
    };
    for (Letter& letter : letters) {
        for (const Row& row : kRows) {
            if (letter.code == row.from) {
                letter.code = row.to;
                break;
            }
        }
    }
}

void correctPairs(std::vector<Letter>& letters) {
    for (size_t i = 0; i + 1 < letters.size(); ++i) {
        uint32_t& a = letters[i].code;
        uint32_t& b = letters[i + 1].code;
        if (a == 0x592D && b == 0x6D25) a = 0x5929;  // 夭津 -> 天津
        if (a == 0x9AD8 && b == 0x52A1) a = 0x5546;  // 高务 -> 商务
        if (a == 0x5927 && b == 0x5398) b = 0x53A6;  // 大厘 -> 大厦
    }
}

void correctUnitRuns(std::vector<Letter>& letters) {
    for (size_t p = 1; p < letters.size(); ++p) {
        if (kUnitMarkers.find(static_cast<wchar_t>(letters[p].code)) == std::wstring::npos)
            continue;
        size_t runStart = p;
        while (runStart > 0 && letters[runStart - 1].code <= 128)
            --runStart;
        for (size_t k = runStart; k < p; ++k) {
            uint32_t& c = letters[k].code;
            if (c == L'-') {
                if (k > 0 && letters[k - 1].code > 128 && letters[k + 1].code > 128)
                    c = kIdeographOne;
            } else {
                c = unitRunCorrection(c);
            }
        }
    }
}

bool isDigitCode(uint32_t c) {
    return c >= L'0' && c <= L'9';
}

void correctTail(std::vector<Letter>& letters) {
    size_t start = 1;
    for (size_t k = letters.size(); k > 0; --k) {
        if (letters[k - 1].code > 128) {
            start = k;
            break;
        }
    }
    for (size_t k = start; k < letters.size(); ++k) {
        uint32_t& c = letters[k].code;
        if (c != L'O' && c != L'l') continue;
        const bool digitBefore = k > 0 && isDigitCode(letters[k - 1].code);
        const bool digitAfter = k + 1 < letters.size() && isDigitCode(letters[k + 1].code);
        if (digitBefore || digitAfter) c = c == L'O' ? L'0' : L'1';
    }
}

}  // namespace

const std::wstring* const CHINESE_KEYWORDS[6] = {kCountryProvince, kCity,   kCounty,
                                                 kTownship,        kStreet, kBuilding};
const int CHINESE_KEYWORD_COUNTS[6] = {4, 4, 2, 2, 11, 40};

unsigned getQuadHeight(const Box& box) {
    return static_cast<unsigned>(box.bottom()) - static_cast<unsigned>(box.top()) + 1u;
}

bool matchKeywordAt(const _LetterProperty* at, const std::wstring& keyword) {
    for (size_t k = 0; k < keyword.size(); ++k) {
        if (at[k].code == 0 || at[k].code != static_cast<uint32_t>(keyword[k])) return false;
    }
    return true;
}

unsigned int GetCharHeight(WordLine& line, int letterCount) {
    if (letterCount < 1) return 0;
    std::vector<unsigned> heights;
    for (const Word* word : line.getWords()) {
        for (const Letter& letter : word->getLetters())
            heights.push_back(std::min(getQuadHeight(letter.box), kMaxLetterHeight));
    }
    if (heights.empty()) return 0;
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    std::vector<int> counts(*high - *low + 1, 0);
    const size_t counted = std::min(heights.size(), static_cast<size_t>(letterCount));
    for (size_t k = 0; k < counted; ++k)
        ++counts[heights[k] - *low];
    int running = 0;
    for (size_t k = 0; k < counts.size(); ++k) {
        running += counts[k];
        if (running > letterCount / 2) return *low + static_cast<unsigned>(k);
    }
    return *high;
}

void buildCheckBuf(_LetterProperty* buf, WordLine& line, int letterCount) {
    std::fill(buf, buf + letterCount + 1, _LetterProperty{});
    const std::vector<Word*>& words = line.getWords();
    int i = 0;
    for (size_t w = 0; w < words.size() && i < letterCount; ++w) {
        const std::vector<Letter>& letters = words[w]->getLetters();
        const int wordStart = i;
        for (size_t l = 0; l < letters.size() && i < letterCount; ++l, ++i) {
            _LetterProperty& entry = buf[i];
            entry.code = letters[l].code;
            entry.wordIndex = static_cast<uint8_t>(w);
            entry.letterIndex = static_cast<uint8_t>(l);
            int64_t gap = 0;
            if (l > 0) {
                gap = static_cast<int64_t>(letters[l].box.left()) - letters[l - 1].box.right() - 1;
            } else if (i > 0) {
                gap = static_cast<int64_t>(words[w]->getAlignedRect().left()) -
                      words[w - 1]->getAlignedRect().right();
            }
            entry.gap = toInt16(gap);
        }
        const uint8_t level = flagLevel(words[w]->getFstFlag());
        if (level != 0 && i > wordStart) {
            buf[wordStart].level = level;
            buf[wordStart].length = static_cast<uint8_t>(letters.size());
        }
    }
}

void determineKeywordInfo(_LetterProperty* buf, int letterCount, int* first, int* last,
                          int* afterSuffix) {
    markKeywords(buf, letterCount, first, last);
    markCompanySuffixes(buf, letterCount, first, last, afterSuffix);
    dropNestedKeywords(buf, letterCount);
}

void determineFirstChar(_LetterProperty* buf, WordLine& line, int fallbackStart,
                        unsigned int charHeight, int* first, int* last) {
    walkClusters(buf, &fallbackStart, first, last);
    bool settled =
        findLabel(buf, fallbackStart, *last, first) || findWideGap(buf, charHeight, first);
    if (!settled) {
        const std::vector<Word*>& words = line.getWords();
        const int n = letterCountOf(line);
        settled = *first < n && words[buf[*first].wordIndex]->getFstFlag() != 0;
    }
    if (!settled) startAfterMark(buf, fallbackStart, first);
    for (int i = *first; i < *last; ++i) {
        if (!isLeadingMark(buf[i].code)) {
            *first = i;
            break;
        }
    }
}

void ConfusingLetterCorrection(Word& word) {
    std::vector<Letter>& letters = word.getLetters();
    correctSingleLetters(letters);
    correctPairs(letters);
    correctUnitRuns(letters);
    correctTail(letters);
    word.setCategory(TEXTRECO_CATEGORY_ADDRESS);
}

int PostProcessingChina::merge_address_lines(WordBundle& bundle) {
    for (WordLine* line : bundle.getLines())
        mergeAddressOfLine(*line);
    return 1;
}

}  // namespace OMNA
