#pragma once

#include <cstdint>

namespace kalendo::weekyear {

// The week-year rule on plain day numbers (days after 30 December 1899), shared by the date
// utilities and the calendar picker. Weekday codes: 1 Sunday ... 7 Saturday.

// The weekday code of a day.
inline int32_t WeekdayOf(int64_t day) {
    int64_t r = (day + 6) % 7;  // day 0 was a Saturday
    if (r < 0) r += 7;
    return static_cast<int32_t>(r) + 1;
}

// The latest day on or before `day` that falls on `weekStart` (1..7).
inline int64_t WeekStartOnOrBefore(int64_t day, int32_t weekStart) {
    return day - (WeekdayOf(day) - weekStart + 7) % 7;
}

// The first day of week 1 of `year` for weeks that start on `weekStart` (1..7): the earliest
// such weekday on or after 31 December of the year before, so that week 1 is the first week
// with at least six of its days in `year`. One of 31 December to 6 January.
int64_t FirstDayOfYear(int64_t year, int32_t weekStart);

}  // namespace kalendo::weekyear
