// Helpers shared by the date-and-time path parsers of every locale to fill and complete the
// fields of date-time field strings.
//
// A date-time field string is 35 narrow characters: the start half, '-', the end half. Each
// half is year (4), month (2), day (2), weekday (3, "MON" to "SUN"), hour (2), minute (2) and
// second (2); a field without a value is all '*', a two-digit year is "**" and its digits, and
// a single date or time has an end half of seventeen '*'.
#ifndef OMNA_BUILDERS_DATETIME_FIELDS_H
#define OMNA_BUILDERS_DATETIME_FIELDS_H

#include <string>
#include <vector>

#include "builders/Date.h"
#include "network/NetworkPath.h"

namespace OMNA {

// The marker read beside a time, passed between the parsers and these helpers.
enum AmpmCode : unsigned {
    AMPM_NONE = 0,
    AMPM_AM = 1,
    AMPM_PM = 2,
    // The Korean daytime word.
    AMPM_DAYTIME = 3,
};

// Each weekday code with the code of the day after it, Monday first.
struct WeekdayStep {
    const wchar_t* day;
    const wchar_t* next;
};
inline constexpr WeekdayStep nextWeekdayTable[7] = {
    {L"MON", L"TUE"}, {L"TUE", L"WED"}, {L"WED", L"THU"}, {L"THU", L"FRI"},
    {L"FRI", L"SAT"}, {L"SAT", L"SUN"}, {L"SUN", L"MON"},
};

// Whether a field holds no value: it is all '*'.
bool is_unset(const std::wstring& field);

// A number read from a path as a field of two digits: one digit gets a leading "0".
std::wstring two_digits(const std::wstring& text);

// Whether the text is one of the codes "MON" to "SUN".
bool isWeekdayCode(const std::wstring& text);

// The code of the day after `weekday`; a text that is not a weekday code comes back unchanged.
std::wstring nextWeekdayOf(const std::wstring& weekday);

// Whether the two ends of a range name the same date, field by field, given or not. Only then
// does a weekday at one end hold for the other, since a weekday names its own day: the ends
// are compared once their year, month and day are completed from each other.
bool same_date(const std::wstring& startYear, const std::wstring& startMonth,
               const std::wstring& startDay, const std::wstring& endYear,
               const std::wstring& endMonth, const std::wstring& endDay);

// A field string made of a start half, '-' and an end half, each half its seven fields written
// one after another; without an end half, a single date or time. A character beyond ASCII,
// which no field holds, becomes '?'.
std::string field_string(const std::wstring& startHalf,
                         const std::wstring& endHalf = std::wstring(17, L'*'));

// Completes a time whose smaller units were not written: a given hour gets minute "00", and a
// given hour or minute gets second "00".
void modify_time(std::wstring& hour, std::wstring& minute, std::wstring& second);
void modify_time_china(std::wstring& hour, std::wstring& minute, std::wstring& second);
void modify_time_korea(std::wstring& hour, std::wstring& minute, std::wstring& second);

// Completes one end of a range field from the other when only one end was given; a year
// ("2016" with "**17") is completed by its century digits.
void adjust_datetime_base_on_range(std::wstring& start, std::wstring& end);

// Carries a PM marker of one end of a time range to the unmarked other end, where that does
// not put the start after the end.
void adjust_hour_base_on_ampm_range(std::wstring& startHour, std::wstring& startMinute,
                                    std::wstring& startSecond, std::wstring& endHour,
                                    std::wstring& endMinute, std::wstring& endSecond,
                                    unsigned startAmpm, unsigned endAmpm);

// The month of an English month name or abbreviation as two digits, any case; "**" otherwise.
std::wstring parse_MON(std::wstring text);

// The weekday code of a date given as field texts; fields without a value take today's.
std::wstring weekDay(const std::wstring& year, const std::wstring& month, const std::wstring& day);

// The date of three field texts; fields without a value take today's. `weekday` is not read.
Date string_to_date(const std::wstring& year, const std::wstring& month, const std::wstring& day,
                    std::wstring& weekday);

// Moves the given fields (those not all '*') to the day after `date`.
void tomorrow(Date date, std::wstring& year, std::wstring& month, std::wstring& day,
              std::wstring& weekday);

// The first Point whose node is named `name`; NULL when there is none.
const NetworkPath::Point* find_node(const std::vector<NetworkPath::Point>& points,
                                    std::wstring name);

// Appends the Points before the first Point named `name` to `before` and those after it to
// `after`, that Point going to neither; without such a Point, the last Point is the split.
void split_matching_result(const std::vector<NetworkPath::Point>& points, std::wstring name,
                           std::vector<NetworkPath::Point>& before,
                           std::vector<NetworkPath::Point>& after);
// The same, split at the last Point named `name`.
void split_matching_result_from_backward(const std::vector<NetworkPath::Point>& points,
                                         std::wstring name, std::vector<NetworkPath::Point>& before,
                                         std::vector<NetworkPath::Point>& after);

}  // namespace OMNA

#endif  // OMNA_BUILDERS_DATETIME_FIELDS_H
