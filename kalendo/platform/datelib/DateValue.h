#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

#include "kalendo/platform/datelib/DatelibExport.h"
#include "kalendo/core/Civil.h"

namespace kalendo {

// A moment: a day count from 30 December 1899 (day 0) plus the time of day.
//
// The serial form is the traditional double in which the integer part counts days and the
// fraction is the time of day. Before day 0 the integer part counts backwards while the
// fraction still counts forwards (-1.25 is 29 December 1899 at 06:00), so serial doubles
// cannot be added or compared directly. DateValue keeps a linear count instead
// (-1.25 is held as -0.75) and converts at the edges; adding days keeps the time of day on
// either side of day 0.
//
// Every DateValue lies in 1 January 100 to 31 December 9999; leaving it is a range error.
class KALENDO_DATELIB_EXPORT DateValue {
public:
    static constexpr int32_t kFirstDay = -657434;  // 1 January 100
    static constexpr int32_t kLastDay = 2958465;   // 31 December 9999

    constexpr DateValue() = default;  // 30 December 1899, midnight

    // A whole day number (days after 30 December 1899) and a time of day in [0, 1).
    static DateValue FromDayNumber(int64_t dayNumber, double timeOfDay = 0.0);
    // The traditional serial double; a range error outside the date range.
    static DateValue FromSerial(double serial);
    // A linear day count (day number plus time of day); a range error outside the date range.
    static DateValue FromLinear(double linear);

    // std::chrono at the edges, so a program mixes both without texts. A DateValue is a local
    // calendar date and time with no zone: its day is a sys_days in the civil (Hinnant) sense.
    // A range error outside 1 January 100 to 31 December 9999.
    static DateValue FromChrono(std::chrono::sys_days day, std::chrono::seconds timeOfDay = {});
    static DateValue FromChrono(std::chrono::year_month_day date, std::chrono::seconds timeOfDay = {});
    // The day and the second of the day, split to the nearest second as everywhere in the library.
    [[nodiscard]] std::chrono::sys_days ToSysDays() const noexcept;
    [[nodiscard]] std::chrono::year_month_day ToYearMonthDay() const noexcept { return std::chrono::year_month_day{ToSysDays()}; }
    [[nodiscard]] std::chrono::seconds SecondOfDay() const noexcept;

    // Local time in whole seconds, as the clock gives it: a range error outside the date range.
    static DateValue FromLocalSeconds(std::chrono::local_seconds moment);

    [[nodiscard]] double Serial() const noexcept;
    [[nodiscard]] double Linear() const noexcept { return linear_; }
    [[nodiscard]] int32_t DayNumber() const noexcept;   // the day of the moment rounded to the second, never beyond the last day
    [[nodiscard]] double TimeOfDay() const noexcept;    // 0 <= t < 1
    [[nodiscard]] DateValue DateOnly() const noexcept;  // midnight of DayNumber()

    // Moves by a (possibly fractional) number of days; a range error when the result leaves the range.
    [[nodiscard]] DateValue AddDays(double days) const;
    DateValue operator+(double days) const { return AddDays(days); }
    DateValue operator-(double days) const { return AddDays(-days); }
    double operator-(DateValue other) const { return linear_ - other.linear_; }

    friend bool operator==(DateValue a, DateValue b) { return a.linear_ == b.linear_; }
    friend std::partial_ordering operator<=>(DateValue a, DateValue b) { return a.linear_ <=> b.linear_; }

private:
    explicit constexpr DateValue(double linear) : linear_(linear) {}
    double linear_ = 0.0;
};

// A moment cut to its whole local second (a millisecond of slack keeps a moment given as a whole
// second, whose double may lie a hair below it, on that second), so that it can pin the clock.
[[nodiscard]] KALENDO_DATELIB_EXPORT std::chrono::local_seconds ToLocalSeconds(DateValue moment) noexcept;

// Proleptic Gregorian civil date of a day number and back; no range checks. Day numbers are the
// kernel's day counts shifted to 30 December 1899.
struct CivilDate {
    int32_t year;
    int32_t month;  // 1..12
    int32_t day;    // 1..31
};
[[nodiscard]] KALENDO_DATELIB_EXPORT CivilDate CivilFromDayNumber(int64_t dayNumber) noexcept;
[[nodiscard]] KALENDO_DATELIB_EXPORT int64_t DayNumberFromCivil(int64_t year, int64_t month, int64_t day) noexcept;
[[nodiscard]] KALENDO_DATELIB_EXPORT bool IsGregorianLeapYear(int64_t year) noexcept;
[[nodiscard]] KALENDO_DATELIB_EXPORT int32_t DaysInMonth(int64_t year, int32_t month) noexcept;

}  // namespace kalendo
