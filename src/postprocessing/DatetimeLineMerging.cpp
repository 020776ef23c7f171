// Date-and-time line merging: a date written on one line and a time written on the line below
// (or above) it, such as a poster's day and opening hours, are joined into one date-and-time
// word whose field strings carry both.
#include "postprocessing/DatetimeLineMerging.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "builders/Date.h"
#include "builders/DatetimeFields.h"
#include "model/Characters.h"
#include "model/Word.h"
#include "model/WordBundle.h"
#include "model/WordLine.h"
#include "model/WordParagraph.h"
#include "postprocessing/PostProcessing.h"

namespace OMNA {

namespace {

constexpr size_t kFieldStringLength = 35;
constexpr size_t kEndHalf = 18;
constexpr size_t kMaxStrings = 10;
constexpr float kMinOverlapRatio = 0.8f;

// One half of a field string: its date fields and its time fields.
struct Half {
    std::wstring year, month, day, weekday, time;

    std::wstring date() const { return year + month + day + weekday; }
};

std::wstring widen(const std::string& text, size_t at, size_t length) {
    const std::string part = text.substr(at, length);
    return std::wstring(part.begin(), part.end());
}

std::string narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

Half readHalf(const std::string& s, size_t at) {
    return {widen(s, at, 4), widen(s, at + 4, 2), widen(s, at + 6, 2), widen(s, at + 8, 3),
            widen(s, at + 11, 6)};
}

bool allOf(const std::wstring& text, bool (*test)(wchar_t)) {
    return std::all_of(text.begin(), text.end(), test);
}

bool isStar(wchar_t c) {
    return c == L'*';
}
bool isDigit(wchar_t c) {
    return isAsciiDigit(c);
}

bool isNumberOrUnset(const std::wstring& field) {
    return allOf(field, isStar) || allOf(field, isDigit);
}

bool isNumberInOrUnset(const std::wstring& field, unsigned low, unsigned high) {
    if (allOf(field, isStar)) return true;
    if (!allOf(field, isDigit)) return false;
    const unsigned value = static_cast<unsigned>(std::stoul(field));
    return value >= low && value <= high;
}

bool isWellFormedHalf(const Half& h) {
    const bool year = isNumberOrUnset(h.year) ||
                      (h.year.compare(0, 2, L"**") == 0 && allOf(h.year.substr(2), isDigit));
    bool time = true;
    for (size_t i = 0; i < h.time.size(); i += 2)
        time = time && isNumberOrUnset(h.time.substr(i, 2));
    return year && isNumberInOrUnset(h.month, 1, 12) && isNumberInOrUnset(h.day, 1, 31) &&
           (h.weekday == L"***" || isWeekdayCode(h.weekday)) && time;
}

// Only a string of the shape the parsers write is read; anything else could send the walk
// over nonsense dates.
bool isWellFormed(const std::string& s) {
    return s.size() == kFieldStringLength && s[kEndHalf - 1] == '-' &&
           isWellFormedHalf(readHalf(s, 0)) && isWellFormedHalf(readHalf(s, kEndHalf));
}

bool hasDate(const Half& h) {
    return h.date() != std::wstring(11, L'*');
}
bool hasTime(const Half& h) {
    return h.time != std::wstring(6, L'*');
}

enum class Kind { TimeOnly, DateOnly, DateAndTime };

// By the start half: no date is time-only, a date without a time date-only.
Kind kindOf(const std::string& s) {
    const Half start = readHalf(s, 0);
    if (!hasDate(start)) return Kind::TimeOnly;
    if (!hasTime(start)) return Kind::DateOnly;
    return Kind::DateAndTime;
}

// The dates of the date string walked day by day, each with the time string's time or time
// range; a single date is a walk of one day.
std::vector<std::string> combineStrings(const std::string& dateString,
                                        const std::string& timeString) {
    Half current = readHalf(dateString, 0);
    const Half dateEnd = readHalf(dateString, kEndHalf);
    const Half lastDay = hasDate(dateEnd) ? dateEnd : current;
    const std::wstring timeS = readHalf(timeString, 0).time;
    const Half timeEnd = readHalf(timeString, kEndHalf);
    const bool timeRange = hasTime(timeEnd);

    const Date end(narrow(lastDay.year), narrow(lastDay.month), narrow(lastDay.day));
    Date cur(narrow(current.year), narrow(current.month), narrow(current.day));
    std::vector<std::string> strings;
    while (cur <= end && strings.size() < kMaxStrings) {
        const std::wstring day = current.date();
        strings.push_back(timeRange ? field_string(day + timeS, day + timeEnd.time)
                                    : field_string(day + timeS));
        tomorrow(cur, current.year, current.month, current.day, current.weekday);
        cur.tomorrow();
    }
    return strings;
}

// The first date-and-time word that has letters to be joined.
Word* firstDatetimeWord(WordLine& line) {
    for (Word* w : line.getWords()) {
        if (w->getCategory() == TEXTRECO_CATEGORY_DATETIME && !w->getLetters().empty()) return w;
    }
    return nullptr;
}

// Another line starts between the top of the upper word and the bottom of the lower one.
bool lineBetween(const WordBundle& bundle, const WordLine& a, const WordLine& b, const Word& wA,
                 const Word& wB) {
    const int32_t topA = wA.getNonAlignedRect().top();
    const int32_t bottomB = wB.getNonAlignedRect().bottom();
    for (const WordLine* line : bundle.getLines()) {
        if (line->getId() == a.getId() || line->getId() == b.getId()) continue;
        const int32_t top = line->getRect().top();
        if (topA <= top && top <= bottomB) return true;
    }
    return false;
}

// The horizontal overlap covers at least 80% of one of the two words; a word without width
// has no share to compare.
bool alignedHorizontally(const Box& a, const Box& b) {
    const int64_t widthA = int64_t{a.right()} - a.left();
    const int64_t widthB = int64_t{b.right()} - b.left();
    if (widthA <= 0 || widthB <= 0) return false;
    std::array<int64_t, 4> edges = {a.left(), a.right(), b.left(), b.right()};
    std::sort(edges.begin(), edges.end());
    const float span = static_cast<float>(edges[2] - edges[1]);
    const float ratio =
        std::max(span / static_cast<float>(widthA), span / static_cast<float>(widthB));
    return ratio >= kMinOverlapRatio;
}

void removeWordAndEmptyLine(WordBundle& bundle, WordLine& line, Word* word) {
    line.removeWord(word);
    if (line.getWords().empty()) bundle.removeLine(&line);
}

// Copies of the two words joined on a new line of the bundle; the originals go, and their
// lines too when nothing else is left on them.
Word* joinOnNewLine(WordBundle& bundle, WordLine& a, Word* wA, WordLine& b, Word* wB) {
    WordLine* line = new WordLine();
    bundle.add(line);
    Word* copyA = new Word(*wA);
    Word* copyB = new Word(*wB);
    line->appendWord(copyA);
    line->appendWord(copyB);
    Word* joined = copyA->merge(copyB, L" ");
    joined->setCategory(TEXTRECO_CATEGORY_DATETIME);
    removeWordAndEmptyLine(bundle, a, wA);
    removeWordAndEmptyLine(bundle, b, wB);
    return joined;
}

// Only the two upper lines of a paragraph of three are considered.
void mergeParagraph(WordBundle& bundle, WordParagraph& paragraph) {
    paragraph.removeLine(paragraph.getLines().back());
    if (paragraph.getLines().size() != 2) return;
    WordLine& a = *paragraph.getLines()[0];
    WordLine& b = *paragraph.getLines()[1];
    Word* wA = firstDatetimeWord(a);
    Word* wB = firstDatetimeWord(b);
    if (wA == nullptr || wB == nullptr) return;
    if (lineBetween(bundle, a, b, *wA, *wB)) return;
    if (!alignedHorizontally(wA->getNonAlignedRect(), wB->getNonAlignedRect())) return;
    if (wA->getDateTimeStrings().size() != 1 || wB->getDateTimeStrings().size() != 1) return;
    const std::string& sA = wA->getDateTimeStrings().front();
    const std::string& sB = wB->getDateTimeStrings().front();
    if (!isWellFormed(sA) || !isWellFormed(sB)) return;
    const Kind kindA = kindOf(sA);
    const Kind kindB = kindOf(sB);
    if (kindA == Kind::DateAndTime || kindB == Kind::DateAndTime || kindA == kindB) return;

    std::vector<std::string> strings =
        kindA == Kind::DateOnly ? combineStrings(sA, sB) : combineStrings(sB, sA);
    joinOnNewLine(bundle, a, wA, b, wB)->getDateTimeStrings() = std::move(strings);
}

}  // namespace

void mergeDatetimeLines(WordBundle& bundle) {
    std::map<uint16_t, WordParagraph> paragraphs;
    for (WordLine* line : bundle.getLines()) {
        if (line->getWords().empty()) continue;
        paragraphs[line->getWords().front()->getParagraphId()].add(line);
    }
    for (auto& entry : paragraphs)
        mergeParagraph(bundle, entry.second);
}

void PostProcessing::merge_datetime_lines(WordBundle& bundle) {
    mergeDatetimeLines(bundle);
}

}  // namespace OMNA
