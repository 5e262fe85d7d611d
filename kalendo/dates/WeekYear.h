#pragma once

#include <cstdint>

#include "kalendo/Week.h"
#include "kalendo/core/Civil.h"

namespace kalendo::weekyear {

// The week-year rule on plain day numbers (days after 30 December 1899), shared by the date
// utilities and the calendar picker, on the calendar kernel. Weekday codes: 1 Sunday ... 7
// Saturday. Years are those of the proleptic Gregorian calendar, 1 or later.

// The weekday code of a day.
[[nodiscard]] constexpr int32_t WeekdayOf(int64_t day) noexcept { return civil::WeekdayCodeOfDayNumber(day); }

// The latest day on or before `day` that falls on `weekStart` (1..7).
[[nodiscard]] constexpr int64_t WeekStartOnOrBefore(int64_t day, int32_t weekStart) noexcept {
    return civil::WeekStartOnOrBefore(day, weekStart);
}

// 1 January of `year`.
[[nodiscard]] constexpr int64_t NewYearsDay(int64_t year) noexcept {
    return civil::DayNumberFromDays(civil::DaysOfNewYear(year));
}

// The year that holds `day`.
[[nodiscard]] constexpr int64_t YearOf(int64_t day) noexcept {
    return civil::YearOfDays(civil::DaysFromDayNumber(day));
}

// The week rule of weeks that start on `weekStart` (1..7) with week 1 the first week with at
// least six of its days in the new year.
[[nodiscard]] constexpr WeekRule SixDayRule(int32_t weekStart) {
    return WeekRule::SixDay(civil::WeekdayFromCode(weekStart));
}

// The first day of week 1 of `year` for weeks that start on `weekStart` (1..7): the earliest
// such weekday on or after 31 December of the year before, so that week 1 is the first week
// with at least six of its days in `year`. One of 31 December to 6 January.
[[nodiscard]] constexpr int64_t FirstDayOfYear(int64_t year, int32_t weekStart) {
    return civil::DayNumberFromSysDays(FirstDayOfWeekYear(static_cast<int>(year), SixDayRule(weekStart)));
}

}  // namespace kalendo::weekyear
