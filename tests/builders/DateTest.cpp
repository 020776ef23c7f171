// Date: stepping across month and year ends, comparison, dates from field texts, and the
// today seam they rest on.
#include <gtest/gtest.h>

#include <ostream>

#include "builders/Date.h"
#include "builders/PinnedToday.h"
#include "builders/Today.h"

namespace OMNA {

// Checks the calendar arithmetic of dates by stepping them forward, comparing them and building
// them from field texts. Tables of cases run through small loops, and isDate compares year, month
// and day and prints the actual date through this stream operator on a mismatch. Tests that depend
// on the current day run on a fixture that pins it, so their expected values hold on whatever day
// they run. The last test covers the conversion from broken-down time to a local day, with its
// fallback.
std::ostream& operator<<(std::ostream& out, const Date& d) {
    return out << d.year << '-' << d.month << '-' << d.day;
}

namespace {

using testing::PinnedToday;

::testing::AssertionResult isDate(const Date& d, unsigned year, unsigned month, unsigned day) {
    if (d.year == year && d.month == month && d.day == day) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << d;
}

// Each case steps its start date the given number of times. From 2023-12-31, 60 steps use up the
// 31 days of January and then 29 of February, ending on 2024-02-29. A day past the month's end,
// such as January 40, rolls to the first of the next month, while day 0 steps to day 1.
TEST(DateTomorrow, CarriesOverMonthAndYearEnds) {
    const struct {
        Date from;
        unsigned steps;
        unsigned year, month, day;
    } cases[] = {
        {{2024, 2, 28}, 1, 2024, 2, 29},
        {{2024, 2, 28}, 2, 2024, 3, 1},
        {{2023, 2, 28}, 1, 2023, 3, 1},
        {{2023, 1, 31}, 1, 2023, 2, 1},
        {{2023, 4, 30}, 1, 2023, 5, 1},
        {{2023, 12, 31}, 1, 2024, 1, 1},
        {{2100, 2, 28}, 1, 2100, 3, 1},
        {{2000, 2, 28}, 1, 2000, 2, 29},
        {{1900, 2, 28}, 1, 1900, 3, 1},
        {{2024, 1, 40}, 1, 2024, 2, 1},
        {{2024, 6, 0}, 1, 2024, 6, 1},
        {{2023, 12, 31}, 60, 2024, 2, 29},
        // A month outside 1 to 12 counts as ended: the walk moves to the next year.
        {{2024, 13, 5}, 1, 2025, 1, 1},
        {{2024, 0, 5}, 1, 2025, 1, 1},
        {{2024, 4000000000u, 1}, 1, 2025, 1, 1},
    };
    for (const auto& c : cases) {
        Date d(c.from);
        for (unsigned i = 0; i < c.steps; ++i)
            d.tomorrow();
        EXPECT_TRUE(isDate(d, c.year, c.month, c.day)) << "from " << c.from << " +" << c.steps;
    }
}

// A table kept from the old year would give February the wrong length, so the year change is tried
// both into a leap year and out of one.
TEST(DateTomorrow, PicksTheMonthTableOfTheNewYear) {
    Date d(2023, 12, 31);
    EXPECT_EQ(d.monthDays, Date::commonMonthDays);
    d.tomorrow();
    EXPECT_EQ(d.monthDays, Date::leapMonthDays);
    Date e(2024, 12, 31);
    e.tomorrow();
    EXPECT_EQ(e.monthDays, Date::commonMonthDays);
}

// 1900 and 2100 divide by 100 but not by 400 and are common years; 2000, 2400 and 0 divide by 400
// and are leap years.
TEST(DateLeapYear, FollowsTheGregorianRule) {
    const struct {
        unsigned year;
        bool leap;
    } cases[] = {{2024, true},  {2023, false}, {2000, true}, {1900, false},
                 {2100, false}, {2400, true},  {0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(Date(c.year, 1, 1).is_leap_year(), c.leap) << c.year;
}

// Counts the dates of a walk as the range parsers do it: use start, step, until past end.
unsigned walkLength(Date start, const Date& end, bool* passesLeapDay = nullptr) {
    unsigned count = 0;
    for (; start <= end; start.tomorrow()) {
        ++count;
        // The flag is only ever set, never cleared, so the caller must start it at false.
        if (passesLeapDay && start.month == 2 && start.day == 29) *passesLeapDay = true;
    }
    return count;
}

TEST(DateWalk, StepsThroughARangeAndAlwaysEnds) {
    bool leapDay = false;
    // Both ends count: 2 days of December, 31 of January, 29 of February and 1 March make 63.
    EXPECT_EQ(walkLength(Date(2023, 12, 30), Date(2024, 3, 1), &leapDay), 2u + 31 + 29 + 1);
    EXPECT_TRUE(leapDay);
    EXPECT_EQ(walkLength(Date(2024, 3, 5), Date(2024, 3, 5)), 1u);
    EXPECT_EQ(walkLength(Date(2024, 3, 6), Date(2024, 3, 5)), 0u);
    // Out-of-range months at either end still end the walk.
    EXPECT_EQ(walkLength(Date(2024, 13, 1), Date(2024, 13, 20)), 1u);
    // After 30 days of November and 31 of December the walk reaches 2025-01-01, which is past
    // month 13 of 2024 because the year decides first.
    EXPECT_EQ(walkLength(Date(2024, 11, 1), Date(2024, 13, 1)), 30u + 31);
}

// The cases set a larger day against an earlier month, and a larger month against an earlier year,
// so that comparing the fields in another order fails.
TEST(DateCompare, ByYearThenMonthThenDay) {
    const struct {
        Date a, b;
        bool eq, lt, gt;
    } cases[] = {
        {{2024, 1, 31}, {2024, 2, 1}, false, true, false},
        {{2024, 2, 1}, {2024, 2, 1}, true, false, false},
        {{2025, 1, 1}, {2024, 12, 31}, false, false, true},
        {{2024, 3, 2}, {2024, 3, 1}, false, false, true},
        {{2023, 12, 31}, {2024, 1, 1}, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(c.a == c.b, c.eq);
        EXPECT_EQ(c.a < c.b, c.lt);
        EXPECT_EQ(c.a > c.b, c.gt);
        EXPECT_EQ(c.a <= c.b, c.lt || c.eq);
        EXPECT_EQ(c.a >= c.b, c.gt || c.eq);
    }
}

TEST(DateCopy, StepsIndependentlyOfTheOriginal) {
    const Date original(2024, 2, 28);
    Date copy(original);
    copy.tomorrow();
    EXPECT_TRUE(isDate(original, 2024, 2, 28));
    EXPECT_TRUE(isDate(copy, 2024, 2, 29));

    Date assigned(2023, 1, 1);
    assigned = copy;
    assigned.tomorrow();
    EXPECT_TRUE(isDate(copy, 2024, 2, 29));
    EXPECT_TRUE(isDate(assigned, 2024, 3, 1));
    // 29 February steps to 1 March under a 28-day February too, so the date alone could not show
    // that assignment replaced the common-year table of 2023.
    EXPECT_EQ(assigned.monthDays, Date::leapMonthDays);
}

using DateToday = PinnedToday;

TEST_F(DateToday, DefaultDateIsToday) {
    EXPECT_TRUE(isDate(Date(), 2026, 5, 20));
    // Pinning again within the test shows that a default date takes the day in force when it is
    // constructed.
    pinToday({2024, 2, 29});
    const Date leap;
    EXPECT_TRUE(isDate(leap, 2024, 2, 29));
    EXPECT_EQ(leap.monthDays, Date::leapMonthDays);
}

// Asterisks stand for missing digits, filled from the pinned 2026-05-20. "**99" gives 2099, since
// the century is today's even when the result lies far ahead. "0800" gives 800, so a leading zero
// does not switch to octal. "**ab" gives 2000: the century plus an unreadable 0.
TEST_F(DateToday, FieldTextsTakeTodayForMissingFields) {
    const struct {
        const char *year, *month, *day;
        unsigned expectYear, expectMonth, expectDay;
    } cases[] = {
        {"****", "**", "05", 2026, 5, 5},
        {"2016", "03", "**", 2016, 3, 20},
        {"****", "**", "**", 2026, 5, 20},
        {"**16", "03", "01", 2016, 3, 1},
        {"**99", "12", "31", 2099, 12, 31},
        {"2024", "08", "09", 2024, 8, 9},
        {"0800", "1", "7", 800, 1, 7},
        // A field that is not a number reads as 0.
        {"abcd", "x1", "", 0, 0, 0},
        {"**ab", "**", "**", 2000, 5, 20},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(isDate(Date(c.year, c.month, c.day), c.expectYear, c.expectMonth, c.expectDay))
            << c.year << ' ' << c.month << ' ' << c.day;
    }
    EXPECT_EQ(Date("**16", "03", "01"), Date("2016", "03", "01"));
}

TEST_F(DateToday, TwoDigitYearTakesTodaysCentury) {
    pinToday({1999, 12, 31});
    EXPECT_TRUE(isDate(Date("**16", "03", "01"), 1916, 3, 1));
    pinToday({2100, 1, 1});
    EXPECT_TRUE(isDate(Date("**16", "03", "01"), 2116, 3, 1));
}

TEST(LocalDayOf, ReadsTheBrokenDownTimeAndFallsBackWithoutOne) {
    // In std::tm years count from 1900 and months from 0, but days from 1, so 124, 1 and 29 mean
    // 2024-02-29.
    std::tm broken = {};
    broken.tm_year = 124;
    broken.tm_mon = 1;
    broken.tm_mday = 29;
    const LocalDay day = localDayOf(&broken);
    EXPECT_EQ(day.year, 2024u);
    EXPECT_EQ(day.month, 2u);
    EXPECT_EQ(day.day, 29u);

    const LocalDay fallback = localDayOf(nullptr);
    EXPECT_EQ(fallback.year, fallbackLocalDay.year);
    EXPECT_EQ(fallback.month, fallbackLocalDay.month);
    EXPECT_EQ(fallback.day, fallbackLocalDay.day);
    EXPECT_TRUE(isDate(Date(fallback.year, fallback.month, fallback.day), 2000, 1, 1));
}

}  // namespace
}  // namespace OMNA
