// Calendar date stepping and comparison, and dates read from date-time field texts.
#include "builders/Date.h"

#include <sstream>
#include <tuple>

#include "builders/Today.h"

namespace OMNA {

namespace {

// A field text as an unsigned decimal number; 0 when it does not start with one.
unsigned int readDecimal(const std::string& text) {
    std::istringstream in(text);
    unsigned int value = 0;
    // Extraction also fails on stars and on a number too large for the type. Text after the digits
    // is ignored, so "12x" gives 12.
    if (!(in >> value)) return 0;
    return value;
}

}  // namespace

const unsigned int Date::commonMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const unsigned int Date::leapMonthDays[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

Date::Date() {
    // Read once, so that all three fields come from the same day even around midnight.
    const LocalDay today = localToday();
    year = today.year;
    month = today.month;
    day = today.day;
    init();
}

Date::Date(unsigned int year, unsigned int month, unsigned int day)
    : year(year), month(month), day(day) {
    init();
}

Date::Date(std::string yearText, std::string monthText, std::string dayText) {
    const LocalDay today = localToday();
    // Must be tested first, because "****" also contains "**".
    if (yearText == "****") {
        year = today.year;
    } else if (yearText.find("**") != std::string::npos) {
        // With today in 2024, "**16" becomes 2000 + 16 = 2016.
        year = today.year / 100 * 100 + readDecimal(yearText.substr(2));
    } else {
        year = readDecimal(yearText);
    }
    month = monthText == "**" ? today.month : readDecimal(monthText);
    day = dayText == "**" ? today.day : readDecimal(dayText);
    init();
}

void Date::init() {
    monthDays = is_leap_year() ? leapMonthDays : commonMonthDays;
}

bool Date::is_leap_year() const {
    // 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

void Date::increase_year() {
    ++year;
    // February's length may change with the year; code that sets `year` directly has to call
    // init() too.
    init();
}

void Date::increase_month() {
    if (month >= 1 && month < 12) {
        ++month;
    } else {
        // December and any month outside 1 to 12 continue with January of the next year.
        month = 1;
        increase_year();
    }
}

void Date::increase_day() {
    // A day past the month's end also rolls over: 28 February 2023 is followed by 1 March, 31
    // December by 1 January.
    if (day < daysInMonth()) {
        ++day;
    } else {
        day = 1;
        increase_month();
    }
}

void Date::tomorrow() {
    increase_day();
}

unsigned int Date::daysInMonth() const {
    return month >= 1 && month <= 12 ? monthDays[month] : 0;
}

bool Date::operator==(const Date& other) const {
    // The month table is left out, as it follows from the year.
    return std::tie(year, month, day) == std::tie(other.year, other.month, other.day);
}

bool Date::operator<(const Date& other) const {
    // Compares the year first, then month, then day.
    return std::tie(year, month, day) < std::tie(other.year, other.month, other.day);
}

bool Date::operator>(const Date& other) const {
    return other < *this;
}

bool Date::operator<=(const Date& other) const {
    return *this < other || *this == other;
}

bool Date::operator>=(const Date& other) const {
    return *this > other || *this == other;
}

}  // namespace OMNA
