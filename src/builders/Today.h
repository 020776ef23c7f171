// Today's local date, read in one place so that every date-time helper agrees on it, with a
// pin that lets tests fix the date.
#ifndef OMNA_BUILDERS_TODAY_H
#define OMNA_BUILDERS_TODAY_H

#include <ctime>

namespace OMNA {

// A calendar day as plain numbers: full year, month 1 to 12, day of the month from 1.
struct LocalDay {
    unsigned year;
    unsigned month;
    unsigned day;
};

// The day used when the platform cannot break the clock down: 2000-01-01.
extern const LocalDay fallbackLocalDay;

// The pinned day when one is pinned, else the local date of the current time.
LocalDay localToday();

// The day of a broken-down local time; fallbackLocalDay when there is none.
LocalDay localDayOf(const std::tm* broken);

// Makes localToday() return `day` until unpinToday(); for tests.
void pinToday(const LocalDay& day);
void unpinToday();

}  // namespace OMNA

#endif  // OMNA_BUILDERS_TODAY_H
