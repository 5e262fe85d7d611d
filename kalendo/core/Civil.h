#pragma once

// The calendar kernel: proleptic Gregorian dates as day counts, weekdays, and the two epochs,
// each written once and used by every layer (the typed core, the date library's day numbers,
// the date utilities). Everything here is constexpr and cannot fail: callers check their own
// ranges and report them in their own way.

#if __cplusplus < 202002L
#error "Kalendo needs C++20 (std::chrono's calendar types): compile with -std=c++20 or later"
#endif

#include <chrono>
#include <cstdint>

namespace kalendo::civil {

struct Date {
    int64_t year;
    int32_t month;  // 1..12
    int32_t day;    // 1..31
};

[[nodiscard]] constexpr int64_t FloorDivide(int64_t a, int64_t b) noexcept {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days from 1 January 1970 to year/month/day (month 1..12; a day outside its month counts on
// linearly), after Howard Hinnant's public-domain algorithm.
[[nodiscard]] constexpr int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) noexcept {
    year -= month <= 2;
    const int64_t era = FloorDivide(year, 400);
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * ((month + 9) % 12) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The civil date of a day counted from 1 January 1970.
[[nodiscard]] constexpr Date CivilFromDays(int64_t days) noexcept {
    const int64_t z = days + 719468;
    const int64_t era = FloorDivide(z, 146097);
    const int64_t dayOfEra = z - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {yearOfEra + era * 400 + (month <= 2), static_cast<int32_t>(month), static_cast<int32_t>(day)};
}

// 1 January of `year`, days from 1 January 1970: DaysFromCivil(year, 1, 1) with fewer steps, for
// the week operations that ask only for new year's days, in callers' loops.
[[nodiscard]] constexpr int64_t DaysOfNewYear(int64_t year) noexcept {
    const int64_t before = year - 1;
    return 365 * before + FloorDivide(before, 4) - FloorDivide(before, 100) + FloorDivide(before, 400) - 719162;
}

// The year that holds a day counted from 1 January 1970: CivilFromDays(days).year with fewer steps.
[[nodiscard]] constexpr int64_t YearOfDays(int64_t days) noexcept {
    // 400 years are 146,097 days; the estimate is within one of the true year.
    const int64_t year = FloorDivide((days + 719162) * 400, 146097) + 1;
    if (DaysOfNewYear(year) > days) return year - 1;
    if (DaysOfNewYear(year + 1) <= days) return year + 1;
    return year;
}

[[nodiscard]] constexpr bool IsLeapYear(int64_t year) noexcept {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

[[nodiscard]] constexpr int32_t DaysInMonth(int64_t year, int32_t month) noexcept {
    constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The weekday of a day counted from 1 January 1970, a Thursday.
[[nodiscard]] constexpr std::chrono::weekday WeekdayOfDays(int64_t days) noexcept {
    return std::chrono::weekday{static_cast<unsigned>((days % 7 + 11) % 7)};
}

// A day's week, counted from Sunday 28 December 1969 (the Sunday before 1 January 1970), and its
// weekday in that week (0 Sunday ... 6 Saturday).
struct WeekPlace {
    int64_t week;
    unsigned weekday;
};
[[nodiscard]] constexpr WeekPlace WeekPlaceOfDays(int64_t days) noexcept {
    const int64_t fromSunday = days + 4;  // 1 January 1970 was a Thursday
    const int64_t week = (fromSunday >= 0 ? fromSunday : fromSunday - 6) / 7;
    return {week, static_cast<unsigned>(fromSunday - week * 7)};
}
// The day, counted from 1 January 1970, of weekday `weekday` (0 Sunday) in week `week` of WeekPlace.
[[nodiscard]] constexpr int64_t DaysOfWeekPlace(int64_t week, int64_t weekday) noexcept {
    return week * 7 + weekday - 4;
}

// A weekend as a table: before[i] working weekdays of a week lie before its weekday i (0 Sunday),
// before[7] in a whole week.
using WorkdayTable = int8_t[8];
inline constexpr WorkdayTable kMondayToFriday = {0, 0, 1, 2, 3, 4, 5, 5};

// The working weekdays before a day counted from 1 January 1970, counted from Sunday 28 December
// 1969 (negative before it), so that the difference of two counts is the working weekdays between
// them in constant time.
[[nodiscard]] constexpr int64_t WorkdaysBefore(int64_t days, const WorkdayTable& before) noexcept {
    const WeekPlace place = WeekPlaceOfDays(days);
    return place.week * before[7] + before[place.weekday];
}

// The date library's day numbers count from 30 December 1899, 25,569 days before 1 January 1970.
inline constexpr int64_t kDayNumberOfUnixEpoch = 25569;

[[nodiscard]] constexpr int64_t DaysFromDayNumber(int64_t dayNumber) noexcept {
    return dayNumber - kDayNumberOfUnixEpoch;
}
[[nodiscard]] constexpr int64_t DayNumberFromDays(int64_t days) noexcept { return days + kDayNumberOfUnixEpoch; }
[[nodiscard]] constexpr std::chrono::sys_days SysDaysFromDayNumber(int64_t dayNumber) noexcept {
    return std::chrono::sys_days{std::chrono::days{DaysFromDayNumber(dayNumber)}};
}
[[nodiscard]] constexpr int64_t DayNumberFromSysDays(std::chrono::sys_days day) noexcept {
    return DayNumberFromDays(day.time_since_epoch().count());
}

// Weekday codes, as the date library passes them: 1 Sunday ... 7 Saturday. `code` must be 1..7.
[[nodiscard]] constexpr std::chrono::weekday WeekdayFromCode(int32_t code) noexcept {
    return std::chrono::weekday{static_cast<unsigned>(code - 1)};
}
[[nodiscard]] constexpr int32_t CodeOfWeekday(std::chrono::weekday day) noexcept {
    return static_cast<int32_t>(day.c_encoding()) + 1;
}

// The place (1 to 7) of weekday code `code` in a week that starts on weekday code `firstDay`.
[[nodiscard]] constexpr int32_t PlaceInWeek(int32_t code, int32_t firstDay) noexcept {
    return static_cast<int32_t>((WeekdayFromCode(code) - WeekdayFromCode(firstDay)).count()) + 1;
}

// The weekday code of a day number.
[[nodiscard]] constexpr int32_t WeekdayCodeOfDayNumber(int64_t dayNumber) noexcept {
    return CodeOfWeekday(WeekdayOfDays(DaysFromDayNumber(dayNumber)));
}

// The latest day number on or before `dayNumber` that falls on weekday code `weekStart` (1..7).
[[nodiscard]] constexpr int64_t WeekStartOnOrBefore(int64_t dayNumber, int32_t weekStart) noexcept {
    // Day 0 is a Saturday (code 7), so the day numbers 7 - weekStart + 7k fall on `weekStart`.
    const int64_t shifted = dayNumber + 7 - weekStart;
    return dayNumber - (shifted - FloorDivide(shifted, 7) * 7);
}

}  // namespace kalendo::civil
