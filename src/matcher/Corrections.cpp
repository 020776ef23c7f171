// The repairs of confusable characters inside found entities: the phone map, URL and e-mail
// look-alikes, letter case from letter heights, and the output-replacing pairs.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

#include "matcher/PatternMatcher.h"
#include "matcher/SixteenBitText.h"
#include "model/Characters.h"
#include "model/Word.h"

namespace OMNA {

namespace {

bool isOneOf(wchar_t c, const char* set) {
    return c > 0 && c < 128 && std::strchr(set, static_cast<char>(c)) != nullptr;
}

void append(Spans& spans, const Spans& more) {
    spans.insert(spans.end(), more.begin(), more.end());
}

// The end of a [start, start + length) range clamped to a text of n characters.
unsigned clampedEnd(unsigned start, unsigned length, size_t n) {
    const unsigned long long end = static_cast<unsigned long long>(start) + length;
    return static_cast<unsigned>(std::min<unsigned long long>(end, n));
}

}  // namespace

// ---- Phone map ----

void PatternMatcher::correctMACPhone(wyn::wstring& text, unsigned start, unsigned length) {
    unsigned short* units = text.data();
    for (unsigned i = start; i < clampedEnd(start, length, text.size()); ++i)
        correctPhoneChar(units[i]);
}

void PatternMatcher::correctMACPhone(std::wstring& text, unsigned start, unsigned length) {
    for (unsigned i = start; i < clampedEnd(start, length, text.size()); ++i)
        correctPhoneChar(text[i]);
}

void PatternMatcher::correctMACPhone(Word& word, unsigned start, unsigned length) {
    std::vector<Letter>& letters = word.getLetters();
    for (unsigned i = start; i < clampedEnd(start, length, letters.size()); ++i) {
        wchar_t code = static_cast<wchar_t>(letters[i].code);
        if (correctPhoneChar(code)) letters[i].code = static_cast<uint32_t>(code);
    }
}

void PatternMatcher::correctGeneralNumber(wyn::wstring& text) {
    // An e-mail label is letters, which the phone map would turn into digits.
    if (applyRegexes(text, emailLabelRegexes).empty()) correctMACPhone(text, 0, text.size());
}

void PatternMatcher::correctGeneralNumber(std::wstring& text) {
    if (applyRegexes(text, emailLabelRegexes).empty())
        correctMACPhone(text, 0, static_cast<unsigned>(text.size()));
}

bool PatternMatcher::correctPhoneMatchRange(const std::wstring& text, unsigned& start,
                                            unsigned& length) {
    if (start >= text.size() || text[start] != L'(') return false;
    int depth = 1;
    for (unsigned i = start + 1; i < clampedEnd(start, length, text.size()); ++i) {
        if (text[i] == L'(') ++depth;
        if (text[i] == L')') --depth;
    }
    if (depth < 1) return false;
    // An opening bracket that nothing closes is not part of the number.
    ++start;
    --length;
    return true;
}

// ---- URL and e-mail look-alikes ----

void PatternMatcher::correctURL(wyn::wstring& text) {
    std::wstring wide = widened(text);
    PatternMatcher::correctURL(wide);
    overwrite(text, wide);
}

void PatternMatcher::correctURL(std::wstring& text) {
    const size_t n = text.size();
    const auto upper = std::count_if(text.begin(), text.end(), isAsciiUpper);
    const auto letters = std::count_if(text.begin(), text.end(), isAsciiLetter);
    const bool capital = letters > 0 && static_cast<double>(upper) / letters > 0.8;
    for (size_t i = 1; i < n; ++i) {
        if ((text[i] == L'o' || text[i] == L'O') && isAsciiDigit(text[i - 1])) text[i] = L'0';
    }
    if (n >= 3 && text[n - 1] == L'm' && text[n - 3] == L'c') text[n - 2] = L'o';
    for (wchar_t& c : text) {
        if (c == L']' || c == L'[' || c == L')')
            c = capital ? L'I' : L'l';
        else if (c == L'(')
            c = capital ? L'C' : L'c';
        else if (c == 0x3001 || c == 0x3002)
            c = L'.';
    }
    if (n >= 5 && (text.compare(n - 4, 4, L".con") == 0 || text.compare(n - 4, 4, L".coN") == 0))
        text[n - 1] = L'm';
}

void PatternMatcher::correctEmail(wyn::wstring& text) {
    correctURL(text);
    const unsigned short* units = text.data();
    const unsigned short* end = units + text.size();
    const auto capitals =
        std::count_if(units, end, [](unsigned short c) { return isAsciiUpper(c); });
    const auto capital = std::find_if(units, end, [](unsigned short c) { return isAsciiUpper(c); });
    // A lone capital O or Q in a lower-case address is the '@' misread.
    if (capitals == 1 && (*capital == u'O' || *capital == u'Q')) correctEmail_Sub(text);
}

void PatternMatcher::correctEmail(std::wstring& text) {
    correctURL(text);
}

void PatternMatcher::correctEmail_Sub(wyn::wstring& text) {
    std::wstring wide = widened(text);
    correctEmail_Sub(wide);
    overwrite(text, wide);
}

void PatternMatcher::correctEmail_Sub(std::wstring& text) {
    for (wchar_t& c : text) {
        if (c == L'O' || c == L'0' || c == L'Q') c = L'@';
    }
}

// ---- Letter case from letter heights ----

namespace {

// What the case repair reads of each letter, and what it writes back: the codes.
struct CaseInput {
    std::wstring codes;
    std::vector<float> costs;
    std::vector<double> heights;
    // The word form also takes the height of a "w" between a '/' or 'l' and another "w"
    // from its right neighbour, and repairs a lone capital or small letter at the end.
    bool wordForm = true;
};

// The indices of the top-level domain ([start, end], end -1 when only ".com" was seen) and
// the end of a leading "http://"; -1 and 0 when there is none.
struct Landmarks {
    long tldStart = -1;
    long tldEnd = -1;
    long httpEnd = 0;
};

Landmarks landmarksOf(PatternMatcher& matcher, const std::wstring& text) {
    Landmarks marks;
    const Spans tld = matcher.applyTopLevelDomainRegexes(text);
    if (!tld.empty()) {
        marks.tldStart = tld.front().first;
        marks.tldEnd = static_cast<long>(tld.front().first) + tld.front().second;
    } else {
        for (long i = static_cast<long>(text.size()) - 1; i >= 3; --i) {
            if (asciiLower(text.substr(i - 3, 4)) == L".com") {
                marks.tldStart = i - 3;
                break;
            }
        }
    }
    const Spans http = matcher.applyHttpRegexes(text);
    if (!http.empty()) marks.httpEnd = static_cast<long>(http.front().first) + http.front().second;
    return marks;
}

struct HeightStatistics {
    double xSum = 0, tallSum = 0;
    unsigned xCount = 0, tallCount = 0;
    unsigned upper = 0, lower = 0;
    double xMean() const { return xSum / xCount; }
    double tallMean() const { return tallSum / tallCount; }
};

HeightStatistics statisticsOf(const CaseInput& in) {
    const char* tallSmall = in.wordForm ? "bdfhkglpq" : "bdfghklpqy";
    HeightStatistics s;
    double firstTall = 0;
    for (size_t i = 0; i < in.codes.size(); ++i) {
        const wchar_t c = in.codes[i];
        if (in.costs[i] == 0) continue;
        if (isOneOf(c, "aner")) {
            s.xSum += in.heights[i];
            ++s.xCount;
        }
        if (isOneOf(c, tallSmall) || (isAsciiUpper(c) && !isOneOf(c, "COSUVWXZMI"))) {
            s.tallSum += in.heights[i];
            ++s.tallCount;
            if (i == 0) firstTall = in.heights[i];
        }
        if (isAsciiUpper(c)) ++s.upper;
        if (isAsciiLower(c)) ++s.lower;
    }
    // A tall first letter well above the others is an initial capital of a larger size.
    if (firstTall != 0 && firstTall > 1.2 * s.tallMean()) {
        s.tallSum -= firstTall;
        --s.tallCount;
    }
    return s;
}

// Whether a confusable letter of height h is of the other case.
bool isLowerAsUpper(const HeightStatistics& s, double h) {
    if (s.xCount != 0 && s.tallCount != 0)
        return std::fabs(h - s.xMean()) > std::fabs(h - s.tallMean());
    if (s.xCount != 0) return !(h / s.xMean() < 1.15);
    if (s.tallCount != 0) return 0.85 < h / s.tallMean() && h / s.tallMean() < 1.15;
    return false;
}

bool isUpperAsLower(const HeightStatistics& s, double h) {
    if (s.xCount != 0 && s.tallCount != 0)
        return std::fabs(h - s.xMean()) < std::fabs(h - s.tallMean());
    if (s.xCount != 0) return 0.85 < h / s.xMean() && h / s.xMean() < 1.15;
    if (s.tallCount != 0) return h / s.tallMean() <= 0.85;
    return false;
}

bool isW(wchar_t c) {
    return c == L'w' || c == L'W';
}

void repairCaseByHeight(CaseInput& in, const Landmarks& marks, const HeightStatistics& s) {
    std::wstring& codes = in.codes;
    const long n = static_cast<long>(codes.size());
    for (long i = 0; i < n; ++i) {
        double h = in.heights[i];
        if (in.wordForm && i > 0 && i < n - 1 && isW(codes[i]) &&
            (codes[i - 1] == L'/' || codes[i - 1] == L'l') && isW(codes[i + 1]))
            h = in.heights[i + 1];
        const bool outsideTld = i < marks.tldStart || i > marks.tldEnd;
        if (in.costs[i] == 0 && outsideTld) {
            // A sure letter only follows the case of a "w" before it.
            if (i > 0 && isW(codes[i - 1]) && isW(codes[i]) && codes[i - 1] != codes[i])
                codes[i] = codes[i - 1];
            continue;
        }
        if (isOneOf(codes[i], "csuvwxzmo") && isLowerAsUpper(s, h)) {
            codes[i] = asciiUpper(codes[i]);
            if (codes[i] == L'C' && s.upper < s.lower && outsideTld) codes[i] = L'l';
        } else if (isOneOf(codes[i], "CSOUVWXZIM") && isUpperAsLower(s, h)) {
            codes[i] = asciiLower(codes[i]);
        }
    }
}

// Letter i of `from` becomes letter i of `to`; constant data, so nothing runs at load time.
struct CaseMap {
    const wchar_t* from;
    const wchar_t* to;
};
constexpr CaseMap toUpperMap = {L"wyuijklmopsxz", L"WYUIJKIMOPSXZ"};
constexpr CaseMap toLowerMap = {L"WYUIJKMOPSXZ", L"wyuljkmopsxz"};

// The index of the only letter that isCase accepts, or -1; count gets how many it accepts.
long onlyLetterOf(const std::wstring& codes, bool (*isCase)(wchar_t), long& count) {
    long last = -1;
    count = 0;
    for (long i = 0; i < static_cast<long>(codes.size()); ++i) {
        if (!isCase(codes[i])) continue;
        ++count;
        last = i;
    }
    return count == 1 ? last : -1;
}

// A single letter of the other case inside a word of one case takes the word's case.
void repairLoneCase(std::wstring& codes) {
    long capitals = 0, smalls = 0;
    const long capital = onlyLetterOf(codes, isAsciiUpper, capitals);
    const long small = onlyLetterOf(codes, isAsciiLower, smalls);
    const bool loneCapital = capital >= 0 && smalls > 3;
    const long lone = loneCapital ? capital : (small >= 0 && capitals > 3 ? small : -1);
    // Neither the first nor the last letter, and after a letter.
    if (lone <= 0 || lone >= static_cast<long>(codes.size()) - 1 || !isAsciiLetter(codes[lone - 1]))
        return;
    const CaseMap& map = loneCapital ? toLowerMap : toUpperMap;
    if (const wchar_t* at = std::wcschr(map.from, codes[lone]); at != nullptr && *at != 0)
        codes[lone] = map.to[at - map.from];
}

void repairCase(PatternMatcher& matcher, CaseInput& in) {
    const Landmarks marks = landmarksOf(matcher, in.codes);
    const HeightStatistics stats = statisticsOf(in);
    for (long i = std::max(marks.httpEnd, 0L); i < marks.tldStart; ++i) {
        if (in.codes[i] == L'/') in.codes[i] = stats.upper > stats.lower ? L'I' : L'l';
    }
    repairCaseByHeight(in, marks, stats);
    if (in.wordForm) repairLoneCase(in.codes);
}

}  // namespace

void PatternMatcher::correctCase(Word* word) {
    if (word == nullptr) return;
    std::vector<Letter>& letters = word->getLetters();
    CaseInput in;
    for (const Letter& letter : letters) {
        in.codes += static_cast<wchar_t>(letter.code);
        in.costs.push_back(letter.cost);
        in.heights.push_back(static_cast<double>(letter.range.end) - letter.range.start + 1);
    }
    repairCase(*this, in);
    for (size_t i = 0; i < letters.size(); ++i)
        letters[i].code = static_cast<uint32_t>(in.codes[i]);
}

void PatternMatcher::correctCase(unsigned short* text, const _xetRecognizedText* record) {
    if (text == nullptr || record == nullptr) return;
    // The record's arrays hold 128 entries whatever its count claims.
    const unsigned n = std::min<unsigned>(record->letterCount, 128);
    CaseInput in;
    in.wordForm = false;
    in.codes.assign(text, text + n);
    in.costs.assign(record->letterCosts, record->letterCosts + n);
    in.heights.assign(record->letterRangeLengths, record->letterRangeLengths + n);
    repairCase(*this, in);
    for (unsigned i = 0; i < n; ++i)
        text[i] = static_cast<unsigned short>(in.codes[i]);
}

// ---- Output-replacing pairs ----

namespace {

// What the new letters of one match take from the matched letters.
struct MatchedLetters {
    float costSum = 0;
    Range meanRange;
    Range dotRange;
    int32_t right = 0;
};

MatchedLetters summarise(const std::vector<Letter>& letters, unsigned p, unsigned len) {
    MatchedLetters m;
    double starts = 0, ends = 0, allStarts = 0, allEnds = 0;
    unsigned count = 0;
    bool dotSeen = false;
    for (unsigned i = p; i < p + len; ++i) {
        const Letter& letter = letters[i];
        m.costSum += letter.cost;
        allStarts += letter.range.start;
        allEnds += letter.range.end;
        if (letter.code == L'.') {
            m.dotRange = letter.range;
            dotSeen = true;
        } else {
            starts += letter.range.start;
            ends += letter.range.end;
            ++count;
        }
    }
    // Dots only: their own mean range.
    if (count == 0) starts = allStarts, ends = allEnds, count = len;
    if (count > 0)
        m.meanRange = {static_cast<int32_t>(starts / count), static_cast<int32_t>(ends / count)};
    if (!dotSeen) m.dotRange = m.meanRange;
    if (len > 0) m.right = letters[p + len - 1].box.right();
    return m;
}

// The letter a new letter copies: spread over the matched ones, or the nearest one for an
// empty match.
Letter modelLetter(const std::vector<Letter>& letters, unsigned p, unsigned len, unsigned k,
                   unsigned r) {
    if (letters.empty()) return Letter();
    if (len == 0) return letters[std::min<size_t>(p, letters.size() - 1)];
    const float share = static_cast<float>(k) / static_cast<float>(r) * static_cast<float>(len);
    return letters[p + static_cast<unsigned>(std::floor(share))];
}

}  // namespace

Spans PatternMatcher::correctOutput_regex(Word& word, const Regex& regex,
                                          const std::wstring& format) {
    // Most words match none of the pairs: look before copying their letters.
    const std::vector<Regex::Replacement> matches = regex.replacements(word.getText(), format);
    if (matches.empty()) return {};
    const std::vector<Letter> letters = word.getLetters();
    Spans spans;
    std::vector<Letter> rewritten;
    unsigned prevEnd = 0;
    for (const Regex::Replacement& match : matches) {
        const auto [p, len] = match.span;
        spans.push_back(match.span);
        const MatchedLetters matched = summarise(letters, p, len);
        rewritten.insert(rewritten.end(), letters.begin() + prevEnd, letters.begin() + p);
        const unsigned r = static_cast<unsigned>(match.text.size());
        for (unsigned k = 0; k < r; ++k) {
            Letter letter = modelLetter(letters, p, len, k, r);
            letter.code = static_cast<uint32_t>(match.text[k]);
            letter.range = match.text[k] == L'.' ? matched.dotRange : matched.meanRange;
            letter.cost = k == 0 ? matched.costSum : 0.0f;
            letter.value = 1;
            if (k == r - 1 && len > 0)
                letter.box.topRight.x = letter.box.bottomRight.x = matched.right;
            rewritten.push_back(letter);
        }
        prevEnd = p + len;
    }
    rewritten.insert(rewritten.end(), letters.begin() + prevEnd, letters.end());
    word.clear();
    for (const Letter& letter : rewritten)
        word.addCharacter(letter);
    return spans;
}

namespace {

Spans applyPairs(PatternMatcher& matcher, Word& word, const OutputPairList& pairs) {
    Spans spans;
    for (const OutputPair& pair : pairs)
        append(spans, matcher.correctOutput_regex(word, pair.regex, pair.format));
    return spans;
}

}  // namespace

Spans PatternMatcher::applyOutputReplacingRegexes(Word& word) {
    if (word.getLetters().empty()) return {};
    applyOutputReplacingURLRegexes(word);
    applyOutputReplacingMeasureRegexes(word);
    applyOutputReplacingOtherRegexes(word);
    return {};
}

Spans PatternMatcher::applyOutputReplacingURLRegexes(Word& word) {
    return applyPairs(*this, word, urlOutputPairs);
}

Spans PatternMatcher::applyOutputReplacingMeasureRegexes(Word& word) {
    Spans spans = applyPairs(*this, word, measureOutputPairs);
    // A measure is a number: its letters read for digits are digits.
    if (!spans.empty()) correctMACPhone(word, 0, static_cast<unsigned>(word.getLetters().size()));
    return spans;
}

Spans PatternMatcher::applyOutputReplacingOtherRegexes(Word& word) {
    return applyPairs(*this, word, otherOutputPairs);
}

}  // namespace OMNA
