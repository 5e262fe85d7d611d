#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "kalendo/platform/datelib/DateValue.h"

// The calendar as std::chrono computes it, independent of the date library and the date
// utilities, for sweeps over the whole range of dates.
namespace kalendo::sweeps {

using Days = std::chrono::sys_days;

inline constexpr Days kDayZero = std::chrono::year{1899} / std::chrono::December / 30;

inline int64_t DayNumber(Days d) { return (d - kDayZero).count(); }
inline Days DayOf(int64_t dayNumber) { return kDayZero + std::chrono::days{dayNumber}; }
inline DateValue DateOf(int64_t dayNumber) { return DateValue::FromDayNumber(dayNumber); }

// Weekday code, 1 Sunday ... 7 Saturday.
inline int32_t WeekdayCode(int64_t dayNumber) {
    return static_cast<int32_t>(std::chrono::weekday{DayOf(dayNumber)}.c_encoding()) + 1;
}

// The first day of week 1 of `year` for weeks starting on `weekStart`: the earliest such
// weekday on or after 31 December of the year before.
inline int64_t FirstDayOfYear(int32_t year, int32_t weekStart) {
    using namespace std::chrono;
    const Days dec31 = std::chrono::year{year - 1} / December / 31;
    return DayNumber(dec31 + (weekday{static_cast<unsigned>(weekStart - 1)} - weekday{dec31}));
}

// "mm/dd/yyyy".
inline std::string MonthDayYear(int64_t dayNumber) {
    const std::chrono::year_month_day ymd{DayOf(dayNumber)};
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()));
    return text;
}

// Whether `text` is exactly "mm/dd/yyyy" of the day; without building a text, as sweeps ask millions of times.
inline bool IsMonthDayYear(const std::string& text, int64_t dayNumber) {
    const std::chrono::year_month_day ymd{DayOf(dayNumber)};
    const auto digits = [&text](size_t at, size_t count) {
        int32_t value = 0;
        for (size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    return text.size() == 10 && text[2] == '/' && text[5] == '/' &&
           digits(0, 2) == static_cast<int32_t>(static_cast<unsigned>(ymd.month())) &&
           digits(3, 2) == static_cast<int32_t>(static_cast<unsigned>(ymd.day())) &&
           digits(6, 4) == static_cast<int32_t>(ymd.year());
}

// The years a sweep covers: all of them, or under the sanitizers, which slow the code down
// many times, the ends of the range, every 400th year and a spread of years in between.
inline bool Swept([[maybe_unused]] int32_t year) {
#ifdef KALENDO_SWEEP_SAMPLED
    return year <= 110 || year >= 9990 || year % 400 == 0 || year % 11 == 0;
#else
    return true;
#endif
}

}  // namespace kalendo::sweeps
