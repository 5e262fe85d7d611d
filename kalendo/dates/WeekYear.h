#pragma once

#include <cstdint>

#include <chrono>

#include "kalendo/Week.h"
#include "kalendo/platform/datelib/DateParts.h"

namespace kalendo::weekyear {

// The week-year rule on plain day numbers (days after 30 December 1899), shared by the date
// utilities and the calendar picker. Weekday codes: 1 Sunday ... 7 Saturday. Years are those
// of the proleptic Gregorian calendar, 1 or later.

// The weekday code of a day.
inline int32_t WeekdayOf(int64_t day) { return detail::WeekdayCodeOfDayNumber(day); }

// The latest day on or before `day` that falls on `weekStart` (1..7).
inline int64_t WeekStartOnOrBefore(int64_t day, int32_t weekStart) { return detail::WeekStartOnOrBefore(day, weekStart); }

// 1 January of `year`. Only January is asked for, so this is cheaper than a general
// conversion from year, month and day: the week operations run in callers' loops.
inline int64_t NewYearsDay(int64_t year) {
    const int64_t before = year - 1;
    return 365 * before + before / 4 - before / 100 + before / 400 - 693593;
}

// The year that holds `day`.
inline int64_t YearOf(int64_t day) {
    int64_t year = (day + 693593) * 400 / 146097 + 1;  // within one of the true year
    if (NewYearsDay(year) > day) return year - 1;
    if (NewYearsDay(year + 1) <= day) return year + 1;
    return year;
}

// Days from 30 December 1899, the day numbers here, to 1 January 1970, where std::chrono counts from.
inline constexpr int64_t kUnixEpochDay = 25569;

// The week rule of weeks that start on `weekStart` (1..7) with week 1 the first week with at
// least six of its days in the new year.
inline WeekRule SixDayRule(int32_t weekStart) {
    return WeekRule::SixDay(std::chrono::weekday{static_cast<unsigned>(weekStart - 1)});
}

// The first day of week 1 of `year` for weeks that start on `weekStart` (1..7): the earliest
// such weekday on or after 31 December of the year before, so that week 1 is the first week
// with at least six of its days in `year`. One of 31 December to 6 January.
inline int64_t FirstDayOfYear(int64_t year, int32_t weekStart) {
    return FirstDayOfWeekYear(static_cast<int>(year), SixDayRule(weekStart)).time_since_epoch().count() +
           kUnixEpochDay;
}

}  // namespace kalendo::weekyear
