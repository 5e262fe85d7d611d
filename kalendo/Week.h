#pragma once

// Week rules and week dates on std::chrono: which week, of which week-year, a day is in, for
// any first day of the week and any length of week 1. No Qt, no Variant.
//
//   using namespace std::chrono;
//   const sys_days day = 2024y / December / 30;
//   kalendo::ToWeekDate(day, kalendo::WeekRule::Iso());                // 2025-W01-1
//   kalendo::ToWeekDate(day, kalendo::WeekRule::SixDay(Monday));       // 2024-W53-1
//
// Week and week-year always travel together: 30 December 2024 is in week 1 of 2025 under ISO
// and in week 53 of 2024 under the six-day rule, and no function gives one without the other.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kalendo/CoreExport.h"

namespace kalendo {

namespace detail {
struct WeekTables;
}

// How weeks are numbered: the day weeks start on, and the fewest days of the new year that
// week 1 holds (1 to 7). Week 1 of a week-year begins on the earliest first day of the week on
// or after 1 January less (7 - minimal days): 29 December for ISO's 4, 31 December for 6.
class KALENDO_CORE_EXPORT WeekRule {
public:
    // An impossible rule is refused: std::invalid_argument for a weekday that is not one
    // (std::chrono::weekday{9}) or minimal days outside 1 to 7.
    constexpr WeekRule(std::chrono::weekday firstDay, int minimalDays) : firstDay_(firstDay), minimalDays_(minimalDays) {
        if (!firstDay.ok()) throw std::invalid_argument("the first day of the week must be a weekday, Sunday to Saturday");
        if (minimalDays < 1 || minimalDays > 7) {
            throw std::invalid_argument("week 1 must hold 1 to 7 days of the new year, not " + std::to_string(minimalDays));
        }
    }

    // ISO 8601, so that a rule can be held wherever a value is made first and set later
    // (a QVariant, a Qt property, a container).
    constexpr WeekRule() : WeekRule(std::chrono::Monday, 4) {}

    // ISO 8601: weeks from Monday, week 1 the one with the year's first Thursday (4 days).
    static constexpr WeekRule Iso() { return {std::chrono::Monday, 4}; }
    // The date utilities' rule: week 1 is the first week with at least six days in the new year,
    // beginning on the first `firstDay` on or after 31 December.
    static constexpr WeekRule SixDay(std::chrono::weekday firstDay) { return {firstDay, 6}; }
    // North American: weeks from Sunday, week 1 the one that holds 1 January.
    static constexpr WeekRule Us() { return {std::chrono::Sunday, 1}; }
    // The rule of the process's LC_TIME locale (the one the program set, else the environment's):
    // glibc's first_weekday and the minimal days of its `week` data (Monday and 4 under de_DE,
    // Sunday and 1 under en_US, glibc's Sunday and 4 under C); Sunday and 1 day, the US rule,
    // where the locale cannot be read.
    static WeekRule FromLocale();

    constexpr std::chrono::weekday FirstDay() const { return firstDay_; }
    constexpr int MinimalDays() const { return minimalDays_; }
    // The day's place in this rule's week: 1 for the first day of the week ... 7 for the last.
    constexpr int DayOfWeek(std::chrono::weekday day) const {
        return static_cast<int>((day.c_encoding() + 7 - firstDay_.c_encoding()) % 7) + 1;
    }

    friend constexpr bool operator==(const WeekRule&, const WeekRule&) = default;

private:
    friend struct detail::WeekTables;
    constexpr int Index() const { return static_cast<int>(firstDay_.c_encoding()) * 7 + minimalDays_ - 1; }

    std::chrono::weekday firstDay_;
    int minimalDays_;
};

// A day as its week-year, its week in that year (1 to 52 or 53) and its weekday.
struct WeekDate {
    int weekYear;
    int week;
    std::chrono::weekday weekday;

    friend constexpr bool operator==(const WeekDate&, const WeekDate&) = default;
};

// Week-years run from -32767 to 32767, and the days that ToWeekDate takes from 1 January -32766
// to 31 December 32766, whose week-years lie inside that under every rule; outside them the
// functions throw std::out_of_range with the value that left them.
inline constexpr int kMinWeekYear = -32767;
inline constexpr int kMaxWeekYear = 32767;

namespace detail {

// Days from 1 January 1970 to a proleptic Gregorian date.
constexpr int DaysFromCivil(int year, unsigned month, unsigned day) {
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int>(doe) - 719468;
}

// The weekday of a day counted from 1 January 1970, a Thursday.
constexpr std::chrono::weekday WeekdayOfDay(int day) {
    return std::chrono::weekday{static_cast<unsigned>((day % 7 + 11) % 7)};
}

// x / 7 by a multiplication and a shift, exact for the 0 to 377 days a week-year spans.
constexpr uint32_t DivideBySeven(uint32_t x) { return (x * 293) >> 11; }

// x % 7 by one 64-bit multiplication, exact for every x below 2^31 (the days here stay below
// 2^25): fewer steps than the compiler's 32-bit division by 7.
constexpr uint32_t RemainderBySeven(uint32_t x) {
    const uint32_t quotient = static_cast<uint32_t>((static_cast<uint64_t>(x) * 4908534053u) >> 35);
    return x - quotient * 7;
}

constexpr int FirstDayOfWeekYearUnchecked(int weekYear, std::chrono::weekday firstDay, int minimalDays) {
    const int earliest = DaysFromCivil(weekYear, 1, 1) - (7 - minimalDays);
    return earliest + static_cast<int>((firstDay - WeekdayOfDay(earliest)).count());
}

// 400 Gregorian years are 146,097 days, exactly 20,871 weeks, so the first days of week-years
// repeat every 400 years under every rule. A table of one cycle per rule turns finding a day's
// week-year into one estimate and one comparison. Entry j is the first day of week-year
// 1999 + j, counted from 1 January 2000; j runs to 401 so that the entries around every day of
// the cycle are there.
inline constexpr int kCycleDays = 146097;
inline constexpr int kCycleStart = DaysFromCivil(2000, 1, 1);
// Whole cycles added to every day, so that the arithmetic runs on unsigned numbers for every
// day of the range (back to the year -32767).
inline constexpr int kCyclesBefore = 88;

using CycleTable = std::array<int32_t, 402>;

constexpr std::array<CycleTable, 49> MakeCycleTables() {
    std::array<CycleTable, 49> tables{};
    for (unsigned first = 0; first < 7; ++first) {
        for (int minimal = 1; minimal <= 7; ++minimal) {
            CycleTable& table = tables[first * 7 + static_cast<unsigned>(minimal) - 1];
            for (int j = 0; j < 402; ++j) {
                table[static_cast<size_t>(j)] =
                    FirstDayOfWeekYearUnchecked(1999 + j, std::chrono::weekday{first}, minimal) - kCycleStart;
            }
        }
    }
    return tables;
}

inline constexpr std::array<CycleTable, 49> kCycleTables = MakeCycleTables();

[[noreturn]] KALENDO_CORE_EXPORT void ThrowDayOutOfRange(long long day);
[[noreturn]] KALENDO_CORE_EXPORT void ThrowWeekYearOutOfRange(int weekYear);
[[noreturn]] KALENDO_CORE_EXPORT void ThrowNoSuchWeek(const WeekDate& date, int weeks);

inline constexpr int kFirstDay = DaysFromCivil(kMinWeekYear + 1, 1, 1);
inline constexpr int kLastDay = DaysFromCivil(kMaxWeekYear - 1, 12, 31);

struct WeekTables {
    static constexpr const CycleTable& Of(WeekRule rule) { return kCycleTables[rule.Index()]; }
};

}  // namespace detail

namespace detail {

// Where week-year `weekYear` lies in the cycle tables: the entry, and the cycle's first day.
struct CyclePlace {
    uint32_t entry;
    int cycleStart;
};

constexpr CyclePlace PlaceInCycle(int weekYear) {
    if (weekYear < kMinWeekYear || weekYear > kMaxWeekYear) ThrowWeekYearOutOfRange(weekYear);
    const uint32_t shifted = static_cast<uint32_t>(weekYear - 1999 + kCyclesBefore * 400);
    const uint32_t era = shifted / 400;
    return {shifted - era * 400, kCycleStart + (static_cast<int>(era) - kCyclesBefore) * kCycleDays};
}

}  // namespace detail

// The day on which week 1 of `weekYear` begins under `rule`.
constexpr std::chrono::sys_days FirstDayOfWeekYear(int weekYear, WeekRule rule) {
    const detail::CyclePlace place = detail::PlaceInCycle(weekYear);
    return std::chrono::sys_days{std::chrono::days{place.cycleStart + detail::WeekTables::Of(rule)[place.entry]}};
}

// The number of weeks of `weekYear` under `rule`: 52 or 53.
constexpr int WeeksInWeekYear(int weekYear, WeekRule rule) {
    const detail::CyclePlace place = detail::PlaceInCycle(weekYear);
    const detail::CycleTable& table = detail::WeekTables::Of(rule);
    return (table[place.entry + 1] - table[place.entry]) / 7;
}

// The week date of `day` under `rule`.
constexpr WeekDate ToWeekDate(std::chrono::sys_days day, WeekRule rule) {
    const auto count = day.time_since_epoch().count();
    if (count < detail::kFirstDay || count > detail::kLastDay) detail::ThrowDayOutOfRange(count);
    const detail::CycleTable& table = detail::WeekTables::Of(rule);
    // Days since a Saturday whole cycles before 1 January 2000 (also a Saturday): unsigned for
    // every day of the range.
    const uint32_t shifted =
        static_cast<uint32_t>(count - detail::kCycleStart + detail::kCyclesBefore * detail::kCycleDays);
    const uint32_t era = shifted / detail::kCycleDays;
    const uint32_t inCycle = shifted - era * detail::kCycleDays;
    // Every first day lies within 8 days of its year's average start, so the estimate is the
    // week-year or the one after it: (inCycle + 8) * 400 / 146097 by one multiplication, where a
    // last-bit difference at a boundary still leaves it on one of the two.
    const uint32_t estimate = static_cast<uint32_t>((static_cast<uint64_t>(inCycle + 8) * 11759221u) >> 32) + 1;
    const uint32_t j = estimate - (static_cast<int32_t>(inCycle) < table[estimate] ? 1 : 0);
    // Week 1 begins on the rule's first day of the week, so the days since it give the week. The
    // weekday comes from the day itself, off the path of the table reads.
    const uint32_t sinceWeek1 = inCycle - static_cast<uint32_t>(table[j]);
    return {static_cast<int>(era * 400 + j) + (1999 - detail::kCyclesBefore * 400),
            static_cast<int>(detail::DivideBySeven(sinceWeek1)) + 1,
            std::chrono::weekday{detail::RemainderBySeven(shifted + 6)}};
}

// The day of a week date under `rule`; std::out_of_range for a week the week-year does not have
// (or a weekday that is not one).
constexpr std::chrono::sys_days FromWeekDate(WeekDate date, WeekRule rule) {
    const int weeks = WeeksInWeekYear(date.weekYear, rule);
    if (date.week < 1 || date.week > weeks || !date.weekday.ok()) detail::ThrowNoSuchWeek(date, weeks);
    return FirstDayOfWeekYear(date.weekYear, rule) +
           std::chrono::days{7 * (date.week - 1) + rule.DayOfWeek(date.weekday) - 1};
}

// The week dates of many days at once; `out` must be as long as `days` (std::invalid_argument).
KALENDO_CORE_EXPORT void ToWeekDates(std::span<const std::chrono::sys_days> days, WeekRule rule, std::span<WeekDate> out);

// The text of a week date: "2025-W01-1", the week-year with at least four digits, the week with
// two, and the day's place in the rule's week (1 its first day ... 7). Under ISO that is the ISO
// 8601 form (Monday 1 ... Sunday 7); under a rule from Sunday, Sunday is 1. The text names no
// rule: read it back with the same one.
KALENDO_CORE_EXPORT std::string ToText(WeekDate date, WeekRule rule);
// The week date a text of that form stands for under `rule`, if it is one and the week-year has
// that week.
KALENDO_CORE_EXPORT std::optional<WeekDate> WeekDateFromText(std::string_view text, WeekRule rule);

}  // namespace kalendo
