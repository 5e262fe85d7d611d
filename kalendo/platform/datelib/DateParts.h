#pragma once

#include <cstdint>

#include "kalendo/platform/datelib/DateValue.h"

namespace kalendo::detail {

// A moment split into its calendar day and its time of day, rounded to the nearest second
// (so 23:59:59.8 counts as the next midnight, but never beyond 31 December 9999).
struct DateParts {
    int64_t dayNumber;
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t secondOfDay;  // 0..86399
};

DateParts SplitDate(DateValue date);

// Sunday-based weekday code (1 Sunday ... 7 Saturday) of a day number.
inline int32_t WeekdayCodeOfDayNumber(int64_t dayNumber) {
    int64_t r = (dayNumber + 6) % 7;  // day 0, 30 December 1899, was a Saturday
    if (r < 0) r += 7;
    return static_cast<int32_t>(r) + 1;
}

// The latest day on or before `dayNumber` that falls on weekday code `weekStart` (1..7).
inline int64_t WeekStartOnOrBefore(int64_t dayNumber, int32_t weekStart) {
    return dayNumber - (WeekdayCodeOfDayNumber(dayNumber) - weekStart + 7) % 7;
}

// Resolves a first day of the week (0 = regional) and checks it; an invalid-argument error outside 0..7.
int32_t ResolveFirstDayOfWeek(int32_t firstDayOfWeek);

// The year a date text or DateSerial means by `year`: 0..29 are 2000..2029, 30..99 are 1930..1999.
inline int64_t WidenTwoDigitYear(int64_t year) {
    if (year >= 0 && year <= 29) return year + 2000;
    if (year >= 30 && year <= 99) return year + 1900;
    return year;
}

}  // namespace kalendo::detail
