#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kalendo/platform/datelib/DateValue.h"
#include "kalendo/platform/datelib/DatelibExport.h"
#include "kalendo/platform/datelib/Variant.h"

namespace kalendo {

// Weekday codes: 1 Sunday, 2 Monday ... 7 Saturday. Where a first day of the week is asked for,
// 0 means the first day of the week of the regional settings; anything outside 0 to 7 is an
// invalid-argument error. First week of the year: 1 the week that holds 1 January, 2 the first
// week with at least four days in the year, 3 the first full week; 0 means 1.
//
// Intervals: "yyyy" years, "q" quarters, "m" months, "y" and "d" days, "w" weekdays (whole
// 7-day periods in DateDiff), "ww" calendar weeks, "h" hours, "n" minutes, "s" seconds.

// The date `number` intervals away (the fraction of `number` is dropped, as calendars step
// whole units). Months and years keep the day, or the month's last day when it is shorter
// (29 February 2004 plus one year is 28 February 2005). The time of day is kept.
[[nodiscard]] KALENDO_DATELIB_EXPORT DateValue DateAdd(std::string_view interval, double number, DateValue date);

// The number of interval boundaries from `a` to `b`, negative when b is earlier.
// "d"/"y": days between the two dates; "w": whole 7-day periods; "ww": the number of
// `firstDayOfWeek` days after a up to b; "m", "q", "yyyy": month, quarter, year boundaries.
[[nodiscard]] KALENDO_DATELIB_EXPORT int64_t DateDiff(std::string_view interval, DateValue a, DateValue b, int32_t firstDayOfWeek = 1,
                 int32_t firstWeekOfYear = 1);

// One part of a date: "yyyy", "q", "m", "y" (day of the year), "d", "w" (weekday from
// firstDayOfWeek), "ww" (week of the year), "h", "n", "s".
[[nodiscard]] KALENDO_DATELIB_EXPORT int32_t DatePart(std::string_view interval, DateValue date, int32_t firstDayOfWeek = 1, int32_t firstWeekOfYear = 1);

// The position of `date` in a week that starts on `firstDayOfWeek`: 1 for that day, 7 for the day before.
[[nodiscard]] KALENDO_DATELIB_EXPORT int32_t Weekday(DateValue date, int32_t firstDayOfWeek = 1);

[[nodiscard]] KALENDO_DATELIB_EXPORT int32_t Year(DateValue date);
[[nodiscard]] KALENDO_DATELIB_EXPORT int32_t Month(DateValue date);
[[nodiscard]] KALENDO_DATELIB_EXPORT int32_t Day(DateValue date);
[[nodiscard]] KALENDO_DATELIB_EXPORT int32_t Hour(DateValue date);
[[nodiscard]] KALENDO_DATELIB_EXPORT int32_t Minute(DateValue date);
[[nodiscard]] KALENDO_DATELIB_EXPORT int32_t Second(DateValue date);

// The date of year, month and day, carrying months and days over (month 13 is January of the
// next year, day 0 the last day of the month before). Years 0 to 99 are widened like two-digit
// years in texts.
[[nodiscard]] KALENDO_DATELIB_EXPORT DateValue DateSerial(int32_t year, int32_t month, int32_t day);

// The clock (see Environment.h for pinning it in tests).
[[nodiscard]] KALENDO_DATELIB_EXPORT DateValue Date();  // today, midnight
[[nodiscard]] KALENDO_DATELIB_EXPORT DateValue Now();   // today with the time of day
[[nodiscard]] KALENDO_DATELIB_EXPORT DateValue Time();  // the time of day, on day 0

// Whether a value is a date (a Date, or a text that reads as one) or a number (a number, Empty,
// a Boolean, or a text that reads as one).
[[nodiscard]] KALENDO_DATELIB_EXPORT bool IsDate(const Variant& value);
[[nodiscard]] KALENDO_DATELIB_EXPORT bool IsNumeric(const Variant& value);

// The number a text begins with: blanks skipped, "." the decimal point, 0 when there is none.
// A number beyond the doubles gives the largest double of its sign; Val never fails.
[[nodiscard]] KALENDO_DATELIB_EXPORT double Val(std::string_view text);
// The largest whole number not above x.
[[nodiscard]] KALENDO_DATELIB_EXPORT double Int(double x);

// Names in English: "Sunday" ... "Saturday" for codes 1 to 7, "January" ... "December".
[[nodiscard]] KALENDO_DATELIB_EXPORT std::string WeekdayName(int32_t weekdayCode, bool abbreviate = false);
[[nodiscard]] KALENDO_DATELIB_EXPORT std::string MonthName(int32_t month, bool abbreviate = false);

// Formats a value by a pattern.
// Date patterns: d dd ddd dddd, m mm mmm mmmm, yy yyyy, h hh, n nn, s ss, AM/PM; "m" or "mm"
// right after an hour means minutes ("hh:mm:ss"); "/" and ":" are the separators; other
// characters, and text in double quotes, stand for themselves.
// Number patterns made of 0, # and "." ("00" gives at least two characters, the sign in front:
// "-6", "05", "149").
// A text is formatted as the date or number it denotes, and is returned unchanged when it
// denotes neither. With no pattern the value's default text is given.
[[nodiscard]] KALENDO_DATELIB_EXPORT std::string Format(const Variant& value, std::string_view pattern = {}, int32_t firstDayOfWeek = 1,
                   int32_t firstWeekOfYear = 1);

}  // namespace kalendo
