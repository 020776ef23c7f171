// Today's local date from the platform clock, or the pinned day.
#include "builders/Today.h"

namespace OMNA {

namespace {

// Answers which day it is: the pinned day while the flag is set, otherwise the clock's local date,
// with a fixed day when the breakdown fails.
bool todayPinned = false;
LocalDay pinnedDay = {0, 0, 0};

}  // namespace

const LocalDay fallbackLocalDay = {2000, 1, 1};

LocalDay localDayOf(const std::tm* broken) {
    if (broken == nullptr) return fallbackLocalDay;
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 1 become 2024 and 2.
    return {static_cast<unsigned>(broken->tm_year) + 1900u,
            static_cast<unsigned>(broken->tm_mon) + 1u, static_cast<unsigned>(broken->tm_mday)};
}

LocalDay localToday() {
    if (todayPinned) return pinnedDay;
    const std::time_t now = std::time(nullptr);
    std::tm broken;
    // localtime_r returns null on failure, which selects the fallback.
    return localDayOf(localtime_r(&now, &broken));
}

void pinToday(const LocalDay& day) {
    pinnedDay = day;
    todayPinned = true;
}

void unpinToday() {
    todayPinned = false;
}

}  // namespace OMNA
