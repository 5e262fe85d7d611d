#pragma once

#include <cstdint>

#include "kalendo/platform/datelib/DateValue.h"

namespace kalendo::datelib {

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

// The weekday code (1 Sunday ... 7 Saturday) a week-start argument stands for: 1 to 7 as given, 0
// the regional first day of the week; anything else is an invalid-argument error that names
// `parameter`. Every layer that takes a week start reads it here.
[[nodiscard]] KALENDO_DATELIB_EXPORT int32_t ResolveWeekStart(int32_t code, const char* parameter);
// The same check without reading the regional day: an invalid-argument error outside 0 to 7.
KALENDO_DATELIB_EXPORT void RequireWeekStart(int32_t code, const char* parameter);

// ASCII case, whatever LC_CTYPE says: a Turkish locale's toupper leaves 'i' alone, which would
// write +infinity as "iNF".
[[nodiscard]] constexpr char AsciiUpper(char c) noexcept { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
[[nodiscard]] constexpr char AsciiLower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The year a date text or DateSerial means by `year`: 0..29 are 2000..2029, 30..99 are 1930..1999.
inline int64_t WidenTwoDigitYear(int64_t year) {
    if (year >= 0 && year <= 29) return year + 2000;
    if (year >= 30 && year <= 99) return year + 1900;
    return year;
}

}  // namespace kalendo::datelib
