// The parsers of the USA date-and-time network: they read the fields of a matched path by
// node name, complete one end of a range from the other and walk date and weekday ranges
// into date-time field strings.
#include <algorithm>
#include <string>
#include <vector>

#include "builders/Date.h"
#include "builders/DatetimeFields.h"
#include "builders/DatetimeNetworkBuilderUSA.h"
#include "model/Characters.h"
#include "network/Node.h"

namespace OMNA {

namespace {

using Points = std::vector<NetworkPath::Point>;

const std::wstring noYear = L"****";

// The seven fields of one half of a field string, and the AM/PM code read for it.
struct Fields {
    std::wstring year = noYear;
    std::wstring month = L"**";
    std::wstring day = L"**";
    std::wstring weekday = L"***";
    std::wstring hour = L"**";
    std::wstring minute = L"**";
    std::wstring second = L"**";
    unsigned ampm = AMPM_NONE;
};

bool isNumber(const std::wstring& text) {
    if (text.empty()) return false;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') return false;
    }
    return true;
}

// The value of a text of digits, held below 1000 (which no hour reaches).
unsigned numberValue(const std::wstring& digits) {
    unsigned value = 0;
    for (wchar_t c : digits)
        value = std::min(value * 10 + static_cast<unsigned>(c - L'0'), 1000u);
    return value;
}

bool isPmWord(const std::wstring& text) {
    for (const std::wstring& word : usaPattern.pmWords) {
        if (word == text) return true;
    }
    return false;
}

void retrieve(Fields& f, const Points& points) {
    retrieve_datetime(f.year, f.month, f.day, f.weekday, f.hour, f.minute, f.second, f.ampm,
                      points);
}

struct Split {
    Points before;
    Points after;
};

Split splitAt(const Points& points, const wchar_t* name) {
    Split split;
    split_matching_result(points, name, split.before, split.after);
    return split;
}

Split splitAtLast(const Points& points, const wchar_t* name) {
    Split split;
    split_matching_result_from_backward(points, name, split.before, split.after);
    return split;
}

// The fields before the range's "DUR" go to the start, those after it to the end.
void retrieveRange(Fields& start, Fields& end, const Points& points) {
    const Split split = splitAt(points, L"DUR");
    retrieve(start, split.before);
    retrieve(end, split.after);
}

void completeTimes(Fields& start, Fields& end) {
    modify_time(start.hour, start.minute, start.second);
    modify_time(end.hour, end.minute, end.second);
}

void completeYearAndMonth(Fields& start, Fields& end) {
    adjust_datetime_base_on_range(start.year, end.year);
    adjust_datetime_base_on_range(start.month, end.month);
}

void completeTimeRange(Fields& start, Fields& end) {
    adjust_datetime_base_on_range(start.hour, end.hour);
    adjust_datetime_base_on_range(start.minute, end.minute);
    adjust_datetime_base_on_range(start.second, end.second);
}

// Every field of one end completed from the other, a weekday only between the same date:
// "Mon 12/21 9:00 - 12/23 17:00" does not make the 23rd a Monday.
void completeRange(Fields& start, Fields& end) {
    completeYearAndMonth(start, end);
    adjust_datetime_base_on_range(start.day, end.day);
    if (same_date(start.year, start.month, start.day, end.year, end.month, end.day))
        adjust_datetime_base_on_range(start.weekday, end.weekday);
    completeTimeRange(start, end);
}

void carryAmpm(Fields& start, Fields& end) {
    adjust_hour_base_on_ampm_range(start.hour, start.minute, start.second, end.hour, end.minute,
                                   end.second, start.ampm, end.ampm);
}

std::wstring half(const Fields& f) {
    return f.year + f.month + f.day + f.weekday + f.hour + f.minute + f.second;
}

std::string fieldString(const Fields& start, const Fields& end) {
    return field_string(half(start), half(end));
}

std::string singleFieldString(const Fields& start) {
    return field_string(half(start));
}

// `f` on the date (and weekday) of `day`.
Fields onDate(Fields f, const Fields& day) {
    f.year = day.year;
    f.month = day.month;
    f.day = day.day;
    f.weekday = day.weekday;
    return f;
}

// Calls `visit` with `day` stepped through every date up to the date of `end`; only the
// fields that `day` holds are stepped. A range without a year whose end comes before its
// start ("Dec 30 - Jan 2") ends in the following year.
template <typename Visit>
void walkDates(Fields day, const Fields& end, Visit visit) {
    std::wstring unused;
    Date last = string_to_date(end.year, end.month, end.day, unused);
    Date current = string_to_date(day.year, day.month, day.day, unused);
    if (last < current && day.year == noYear && end.year == noYear) last.increase_year();
    while (current <= last) {
        visit(day);
        tomorrow(current, day.year, day.month, day.day, day.weekday);
        current.tomorrow();
    }
}

// The weekdays from `first` forward through the week to `last`, both codes.
std::vector<std::wstring> weekdaysFromTo(const std::wstring& first, const std::wstring& last) {
    std::vector<std::wstring> days{first};
    while (days.back() != last)
        days.push_back(nextWeekdayOf(days.back()));
    return days;
}

// The weekdays a weekday range lets through: equal ends let the whole week through, and so
// does an end that is not a weekday code.
bool inWeekdaySet(const std::wstring& weekday, const Fields& start, const Fields& end) {
    if (!isWeekdayCode(start.weekday) || !isWeekdayCode(end.weekday)) return true;
    if (start.weekday == end.weekday) return true;
    for (const std::wstring& day : weekdaysFromTo(start.weekday, end.weekday)) {
        if (day == weekday) return true;
    }
    return false;
}

struct NamedWeekdays {
    const wchar_t* word;
    const wchar_t* first;
    const wchar_t* last;
};

const NamedWeekdays namedWeekdays[] = {
    {L"M-F", L"MON", L"FRI"},      {L"Weekdays", L"MON", L"FRI"}, {L"WEEKDAYS", L"MON", L"FRI"},
    {L"weekdays", L"MON", L"FRI"}, {L"M-Th", L"MON", L"THU"},     {L"M-TH", L"MON", L"THU"},
    {L"Weekends", L"SAT", L"SUN"}, {L"WEEKENDS", L"SAT", L"SUN"}, {L"weekends", L"SAT", L"SUN"},
};

// The weekday range that a word such as "M-F" or "Weekends" names.
void retrieveNamedWeekdays(const Points& points, Fields& start, Fields& end) {
    const NetworkPath::Point* named = find_node(points, L"M_F, M_Th");
    if (named == nullptr) named = find_node(points, L"Weekdays, Weekends");
    if (named == nullptr) return;
    for (const NamedWeekdays& entry : namedWeekdays) {
        if (named->text == entry.word) {
            start.weekday = entry.first;
            end.weekday = entry.last;
        }
    }
}

// The strings of the dates from start to end whose weekday lies in the weekday range of the
// two ends, each written by `format`.
template <typename Format>
std::vector<std::string> datesOfWeekdays(const Fields& start, const Fields& end, Format format) {
    Fields first = start;
    first.weekday = weekDay(start.year, start.month, start.day);
    std::vector<std::string> strings;
    walkDates(first, end, [&](const Fields& day) {
        if (inWeekdaySet(day.weekday, start, end)) strings.push_back(format(day));
    });
    return strings;
}

}  // namespace

void retrieve_datetime(std::wstring& year, std::wstring& month, std::wstring& day,
                       std::wstring& weekday, std::wstring& hour, std::wstring& minute,
                       std::wstring& second, unsigned& ampm, const Points& points) {
    bool am = false;
    bool pm = false;
    for (const NetworkPath::Point& point : points) {
        if (point.node == nullptr) continue;
        const std::wstring& name = point.node->name;
        const std::wstring& text = point.text;
        if (name == L"MON") {
            month = parse_MON(text);
        } else if (name == L"DDDAY") {
            const auto code = usaPattern.weekdayMap.find(asciiLower(text));
            if (code != usaPattern.weekdayMap.end()) weekday = code->second;
        } else if (name == L"MM") {
            month = two_digits(text);
        } else if (name == L"DD" || name == L"DDst" || name == L"DDnd" || name == L"DDrd" ||
                   name == L"DDth") {
            day = two_digits(text);
        } else if (name == L"YYYY") {
            year = text;
        } else if (name == L"YY") {
            year = L"**" + text;
        } else if (name == L"hh") {
            hour = two_digits(text);
        } else if (name == L"mm") {
            minute = two_digits(text);
        } else if (name == L"ss") {
            second = two_digits(text);
        } else if (name == L"AMPM") {
            const bool pmWord = isPmWord(text);
            (pmWord ? pm : am) = true;
            ampm = pmWord ? AMPM_PM : AMPM_AM;
        }
    }
    // An hour that is not a number is left as it is.
    if (!isNumber(hour)) return;
    const unsigned h = numberValue(hour);
    if (pm && h <= 11) {
        hour = std::to_wstring(h + 12);
    } else if (am && h == 12) {
        hour = L"00";
    }
}

std::vector<std::string> DatetimeNetworkBuilderUSA::PARSE_DATETIME(Points& points) {
    Fields start;
    retrieve(start, points);
    modify_time(start.hour, start.minute, start.second);
    return {singleFieldString(start)};
}

std::vector<std::string> DatetimeNetworkBuilderUSA::PARSE_MULTIPLE_SPOT(Points& points) {
    Fields first, second;
    const Split split = splitAt(points, L"AND");
    retrieve(first, split.before);
    retrieve(second, split.after);
    completeTimes(first, second);
    completeYearAndMonth(first, second);
    return {singleFieldString(first), singleFieldString(second)};
}

std::vector<std::string> DatetimeNetworkBuilderUSA::PARSE_DATETIME_DUR_DATETIME(Points& points) {
    Fields start, end;
    retrieveRange(start, end, points);
    completeTimes(start, end);
    completeRange(start, end);
    carryAmpm(start, end);
    return {fieldString(start, end)};
}

std::vector<std::string> DatetimeNetworkBuilderUSA::PARSE_WEEK_WEEK_TIME_TIME(Points& points) {
    Fields start, end;
    const Split weekdaysAndTimes = splitAt(points, L":, ");
    const Split weekdays = splitAt(weekdaysAndTimes.before, L"DUR");
    if (weekdays.after.empty()) retrieveNamedWeekdays(points, start, end);
    retrieve(start, weekdays.before);
    retrieve(end, weekdays.after);
    retrieveRange(start, end, weekdaysAndTimes.after);
    completeTimes(start, end);
    completeTimeRange(start, end);
    carryAmpm(start, end);
    if (!isWeekdayCode(start.weekday) || !isWeekdayCode(end.weekday))
        return {fieldString(start, end)};
    std::vector<std::string> strings;
    for (const std::wstring& weekday : weekdaysFromTo(start.weekday, end.weekday)) {
        start.weekday = end.weekday = weekday;
        strings.push_back(fieldString(start, end));
    }
    return strings;
}

std::vector<std::string> DatetimeNetworkBuilderUSA::PARSE_WDATE_WDATE_TIME_TIME(Points& points) {
    Fields start, end;
    const Split datesAndTimes = splitAtLast(points, L":, ");
    retrieveRange(start, end, datesAndTimes.before);
    retrieveRange(start, end, datesAndTimes.after);
    completeTimes(start, end);
    completeRange(start, end);
    carryAmpm(start, end);
    std::vector<std::string> strings;
    walkDates(start, end,
              [&](const Fields& day) { strings.push_back(fieldString(day, onDate(end, day))); });
    return strings;
}

std::vector<std::string> DatetimeNetworkBuilderUSA::PARSE_WEEK_DATE_TIME(Points& points) {
    Fields start, end;
    const Split weekdaysAndRest = splitAt(points, L":, ");
    retrieveRange(start, end, weekdaysAndRest.before);
    // The time after the date range belongs to the start, beside the end's date.
    const Split dates = splitAt(weekdaysAndRest.after, L"DUR");
    retrieve(start, dates.before);
    retrieve_datetime(end.year, end.month, end.day, end.weekday, start.hour, start.minute,
                      start.second, start.ampm, dates.after);
    completeTimes(start, end);
    completeYearAndMonth(start, end);
    return datesOfWeekdays(start, end, singleFieldString);
}

std::vector<std::string> DatetimeNetworkBuilderUSA::PARSE_WEEK_DATE_TIME_TIME(Points& points) {
    Fields start, end;
    const Split weekdaysAndRest = splitAt(points, L":, ");
    retrieveRange(start, end, weekdaysAndRest.before);
    const Split datesAndTimes = splitAtLast(weekdaysAndRest.after, L":, ");
    retrieveRange(start, end, datesAndTimes.before);
    retrieveRange(start, end, datesAndTimes.after);
    completeTimes(start, end);
    completeYearAndMonth(start, end);
    carryAmpm(start, end);
    return datesOfWeekdays(
        start, end, [&end](const Fields& day) { return fieldString(day, onDate(end, day)); });
}

}  // namespace OMNA
