// A calendar date with which date ranges are walked day by day.
#ifndef OMNA_BUILDERS_DATE_H
#define OMNA_BUILDERS_DATE_H

#include <string>

namespace OMNA {

class Date {
  public:
    // Today's local date.
    Date();
    Date(unsigned int year, unsigned int month, unsigned int day);
    // The year, month and day fields of a date-time field string; a field without a value
    // ("****", "**") takes today's value, a two-digit year ("**16") today's century.
    Date(std::string year, std::string month, std::string day);
    Date(const Date& other) = default;
    Date& operator=(const Date& other) = default;
    virtual ~Date() = default;

    // Selects the month table for the current year.
    void init();
    bool is_leap_year() const;
    void increase_year();
    void increase_month();
    void increase_day();
    void tomorrow();

    bool operator==(const Date& other) const;
    bool operator<(const Date& other) const;
    bool operator>(const Date& other) const;
    bool operator<=(const Date& other) const;
    bool operator>=(const Date& other) const;

    // Days per month, indexed by month 1 to 12; entry 0 is unused.
    static const unsigned int commonMonthDays[13];
    static const unsigned int leapMonthDays[13];

    unsigned int year;
    unsigned int month;
    unsigned int day;
    // commonMonthDays or leapMonthDays, by is_leap_year().
    const unsigned int* monthDays = nullptr;

  private:
    // Length of the current month; 0 for a month outside 1 to 12, which so counts as ended.
    unsigned int daysInMonth() const;
};

}  // namespace OMNA

#endif  // OMNA_BUILDERS_DATE_H
