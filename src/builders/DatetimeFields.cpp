// Completion and normalisation of the fields of date-time field strings.
#include "builders/DatetimeFields.h"

#include <algorithm>
#include <sstream>

#include "model/Characters.h"
#include "network/Node.h"

namespace OMNA {

namespace {

using Points = std::vector<NetworkPath::Point>;

// A field text as an unsigned decimal number; 0 when it does not start with one.
unsigned readDecimal(const std::wstring& text) {
    std::wistringstream in(text);
    unsigned value = 0;
    if (!(in >> value)) return 0;
    return value;
}

// `value` in decimal, zero-padded on the left to at least `width` digits.
std::wstring padded(unsigned value, std::size_t width) {
    std::wstring digits = std::to_wstring(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), L'0');
    return digits;
}

// Field texts are ASCII; anything else becomes a character that no field reads as a digit.
std::string narrowField(const std::wstring& text) {
    std::string narrow;
    for (wchar_t c : text)
        narrow += static_cast<unsigned>(c) < 128 ? static_cast<char>(c) : '?';
    return narrow;
}

// When exactly one of two fields of the same width is unset, it takes the other's value.
void completePair(std::wstring& a, std::wstring& b) {
    if (a.size() != b.size()) return;
    const bool aUnset = is_unset(a);
    const bool bUnset = is_unset(b);
    if (aUnset && !bUnset) a = b;
    if (bUnset && !aUnset) b = a;
}

bool isNumber(const std::wstring& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](wchar_t c) { return isAsciiDigit(c); });
}

// The hour a PM marker makes of `hour`.
unsigned afternoonHour(unsigned hour) {
    return hour < 12 ? hour + 12 : hour;
}

// The hour an unmarked end takes from a PM marker at the other end; 12 o'clock sharp is 24.
unsigned carriedPmHour(const std::wstring& hour, const std::wstring& minute,
                       const std::wstring& second) {
    const unsigned value = readDecimal(hour);
    if (value == 12 && minute == L"00" && second == L"00") return 24;
    return afternoonHour(value);
}

struct MonthWord {
    const wchar_t* word;
    unsigned month;
};

// Lower-case month words; "may" is both abbreviation and full name.
const MonthWord monthWords[] = {
    {L"jan", 1},       {L"feb", 2},      {L"mar", 3},       {L"apr", 4},       {L"may", 5},
    {L"jun", 6},       {L"jul", 7},      {L"aug", 8},       {L"sep", 9},       {L"sept", 9},
    {L"oct", 10},      {L"nov", 11},     {L"dec", 12},      {L"january", 1},   {L"february", 2},
    {L"march", 3},     {L"april", 4},    {L"june", 6},      {L"july", 7},      {L"august", 8},
    {L"september", 9}, {L"october", 10}, {L"november", 11}, {L"december", 12},
};

bool named(const NetworkPath::Point& point, const std::wstring& name) {
    return point.node != nullptr && point.node->name == name;
}

// Appends the Points before index `split` to `before` and those after it to `after`.
void splitAround(const Points& points, std::size_t split, Points& before, Points& after) {
    before.insert(before.end(), points.begin(), points.begin() + split);
    after.insert(after.end(), points.begin() + split + 1, points.end());
}

// The entry of a weekday code in the next-weekday table; NULL for a text that is no code.
const WeekdayStep* stepOf(const std::wstring& weekday) {
    for (const WeekdayStep& step : nextWeekdayTable) {
        if (weekday == step.day) return &step;
    }
    return nullptr;
}

}  // namespace

bool is_unset(const std::wstring& field) {
    return field.find_first_not_of(L'*') == field.npos;
}

std::wstring two_digits(const std::wstring& text) {
    return text.size() == 1 ? L"0" + text : text;
}

bool isWeekdayCode(const std::wstring& text) {
    return stepOf(text) != nullptr;
}

std::wstring nextWeekdayOf(const std::wstring& weekday) {
    const WeekdayStep* step = stepOf(weekday);
    return step ? step->next : weekday;
}

bool same_date(const std::wstring& startYear, const std::wstring& startMonth,
               const std::wstring& startDay, const std::wstring& endYear,
               const std::wstring& endMonth, const std::wstring& endDay) {
    return startYear == endYear && startMonth == endMonth && startDay == endDay;
}

std::string field_string(const std::wstring& startHalf, const std::wstring& endHalf) {
    return narrowField(startHalf + L"-" + endHalf);
}

void modify_time(std::wstring& hour, std::wstring& minute, std::wstring& second) {
    if (hour != L"**" && minute == L"**") minute = L"00";
    if (hour == L"**" && minute == L"**") return;
    if (second == L"**") second = L"00";
}

void modify_time_china(std::wstring& hour, std::wstring& minute, std::wstring& second) {
    modify_time(hour, minute, second);
}

void modify_time_korea(std::wstring& hour, std::wstring& minute, std::wstring& second) {
    modify_time(hour, minute, second);
}

void adjust_datetime_base_on_range(std::wstring& start, std::wstring& end) {
    completePair(start, end);
    if (start.size() != 4 || end.size() != 4) return;
    // A two-digit year takes its century from a full year at the other end.
    std::wstring startCentury = start.substr(0, 2);
    std::wstring endCentury = end.substr(0, 2);
    completePair(startCentury, endCentury);
    start.replace(0, 2, startCentury);
    end.replace(0, 2, endCentury);
}

void adjust_hour_base_on_ampm_range(std::wstring& startHour, std::wstring& startMinute,
                                    std::wstring& startSecond, std::wstring& endHour,
                                    std::wstring& endMinute, std::wstring& endSecond,
                                    unsigned startAmpm, unsigned endAmpm) {
    if (startHour == L"**" || endHour == L"**") return;
    // Only an hour that is a number takes the other end's marker.
    if (startAmpm == AMPM_NONE && endAmpm == AMPM_PM && isNumber(startHour)) {
        const unsigned carried = carriedPmHour(startHour, startMinute, startSecond);
        if (carried <= afternoonHour(readDecimal(endHour))) startHour = std::to_wstring(carried);
    } else if (startAmpm == AMPM_PM && endAmpm == AMPM_NONE && isNumber(endHour)) {
        const unsigned carried = carriedPmHour(endHour, endMinute, endSecond);
        if (carried >= afternoonHour(readDecimal(startHour))) endHour = std::to_wstring(carried);
    }
}

std::wstring parse_MON(std::wstring text) {
    text = asciiLower(text);
    for (const MonthWord& month : monthWords) {
        if (text == month.word) return padded(month.month, 2);
    }
    return L"**";
}

std::wstring weekDay(const std::wstring& year, const std::wstring& month, const std::wstring& day) {
    static const wchar_t* const names[7] = {L"SUN", L"MON", L"TUE", L"WED", L"THU", L"FRI", L"SAT"};
    std::wstring unusedWeekday;
    const Date date = string_to_date(year, month, day, unusedWeekday);
    long long y = date.year;
    long long m = date.month;
    if (m <= 2) {
        m += 12;
        y -= 1;
    }
    const long long h = (13 * m + 8) / 5 + y + y / 4 - y / 100 + y / 400 + date.day;
    return names[(h % 7 + 7) % 7];
}

Date string_to_date(const std::wstring& year, const std::wstring& month, const std::wstring& day,
                    std::wstring& /*weekday*/) {
    return Date(narrowField(year), narrowField(month), narrowField(day));
}

void tomorrow(Date date, std::wstring& year, std::wstring& month, std::wstring& day,
              std::wstring& weekday) {
    date.tomorrow();
    if (year != L"****") {
        year = year.find(L"**") == year.npos ? padded(date.year, 4)
                                             : L"**" + padded(date.year % 100, 2);
    }
    if (month != L"**") month = padded(date.month, 2);
    if (day != L"**") day = padded(date.day, 2);
    if (weekday != L"***") weekday = nextWeekdayOf(weekday);
}

const NetworkPath::Point* find_node(const Points& points, std::wstring name) {
    const auto found = std::find_if(points.begin(), points.end(),
                                    [&](const NetworkPath::Point& p) { return named(p, name); });
    return found == points.end() ? nullptr : &*found;
}

void split_matching_result(const Points& points, std::wstring name, Points& before, Points& after) {
    if (points.empty()) return;
    const NetworkPath::Point* split = find_node(points, name);
    splitAround(points, split ? split - points.data() : points.size() - 1, before, after);
}

void split_matching_result_from_backward(const Points& points, std::wstring name, Points& before,
                                         Points& after) {
    if (points.empty()) return;
    const auto found = std::find_if(points.rbegin(), points.rend(),
                                    [&](const NetworkPath::Point& p) { return named(p, name); });
    splitAround(points, found == points.rend() ? points.size() - 1 : points.rend() - found - 1,
                before, after);
}

}  // namespace OMNA
