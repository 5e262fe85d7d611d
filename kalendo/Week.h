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

#include "kalendo/core/Civil.h"

#include <array>
#include <chrono>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>  // also declares std::hash, which <functional> would bring at twice the cost
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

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

    // A day is no weekday: a sys_days would otherwise turn into its weekday without a word.
    WeekRule(std::chrono::sys_days, int) = delete;
    WeekRule(std::chrono::local_days, int) = delete;

    // ISO 8601, so that a rule can be held wherever a value is made first and set later
    // (a QVariant, a Qt property, a container).
    constexpr WeekRule() noexcept : firstDay_(std::chrono::Monday), minimalDays_(4) {}

    // ISO 8601: weeks from Monday, week 1 the one with the year's first Thursday (4 days).
    [[nodiscard]] static constexpr WeekRule Iso() noexcept { return {}; }
    // The date utilities' rule: week 1 is the first week with at least six days in the new year,
    // beginning on the first `firstDay` on or after 31 December.
    [[nodiscard]] static constexpr WeekRule SixDay(std::chrono::weekday firstDay) { return {firstDay, 6}; }
    // North American: weeks from Sunday, week 1 the one that holds 1 January.
    [[nodiscard]] static constexpr WeekRule Us() { return {std::chrono::Sunday, 1}; }
    // The rule of the process's LC_TIME locale (the one the program set, also "C", else the
    // environment's): glibc's first_weekday and the minimal days of its `week` data (Monday and 4
    // under de_DE, Sunday and 1 under en_US, Sunday and 4 under C); Sunday and 1 day, the US
    // rule, where the locale cannot be read.
    [[nodiscard]] static WeekRule FromLocale();

    [[nodiscard]] constexpr std::chrono::weekday FirstDay() const noexcept { return firstDay_; }
    [[nodiscard]] constexpr int MinimalDays() const noexcept { return minimalDays_; }
    // The day's place in this rule's week: 1 for the first day of the week ... 7 for the last.
    [[nodiscard]] constexpr int DayOfWeek(std::chrono::weekday day) const noexcept {
        return static_cast<int>((day - firstDay_).count()) + 1;
    }

    friend constexpr bool operator==(const WeekRule&, const WeekRule&) = default;

private:
    friend struct detail::WeekTables;
    [[nodiscard]] constexpr int Index() const noexcept {
        return static_cast<int>(firstDay_.c_encoding()) * 7 + minimalDays_ - 1;
    }

    std::chrono::weekday firstDay_;
    int minimalDays_;
};

// A day as its week-year, its week in that year (1 to 52 or 53) and its weekday.
//
// Week dates are ordered by week-year, week, and then weekday from Monday to Sunday (ISO 8601's
// order): the order of the days under every rule whose weeks start on Monday, and under any rule
// a total order for sorting and ordered containers. They hash (std::hash<WeekDate>) and print
// ("2025-W01-Mon": no rule is needed to read it; ToText writes a rule's form).
struct WeekDate {
    int weekYear;
    int week;
    std::chrono::weekday weekday;

    friend constexpr bool operator==(const WeekDate&, const WeekDate&) = default;
    friend constexpr std::strong_ordering operator<=>(const WeekDate& a, const WeekDate& b) noexcept {
        if (const auto order = a.weekYear <=> b.weekYear; order != 0) return order;
        if (const auto order = a.week <=> b.week; order != 0) return order;
        return a.weekday.iso_encoding() <=> b.weekday.iso_encoding();
    }
};

std::ostream& operator<<(std::ostream& out, const WeekDate& date);

// Week-years run from -32767 to 32767, and ToWeekDate takes exactly their days (from the first
// day of week-year -32767 to the last of 32767, which depend on the rule): every week date
// FromWeekDate accepts, ToWeekDate gives back. Outside them the functions throw
// std::out_of_range naming the value that left them.
inline constexpr int kMinWeekYear = -32767;
inline constexpr int kMaxWeekYear = 32767;

namespace detail {

// x / 7 by a multiplication and a shift, exact for the 0 to 377 days a week-year spans.
[[nodiscard]] constexpr uint32_t DivideBySeven(uint32_t x) noexcept { return (x * 293) >> 11; }

// x % 7 by one 64-bit multiplication, exact for every x below 2^31 (the days here stay below
// 2^25): fewer steps than the compiler's 32-bit division by 7.
[[nodiscard]] constexpr uint32_t RemainderBySeven(uint32_t x) noexcept {
    const uint32_t quotient = static_cast<uint32_t>((static_cast<uint64_t>(x) * 4908534053u) >> 35);
    return x - quotient * 7;
}

// The weekday of a c_encoding 0 to 6. std::chrono::weekday maps 7 to Sunday, a step that the
// compiler keeps unless it is told that 7 cannot come.
[[nodiscard]] constexpr std::chrono::weekday WeekdayOfEncoding(uint32_t encoding) noexcept {
#if defined(__GNUC__)
    if (encoding > 6) __builtin_unreachable();
#endif
    return std::chrono::weekday{encoding};
}

// The first day of week 1 of `weekYear`, days from 1 January 1970, by its definition.
[[nodiscard]] constexpr int FirstDayOfWeekYearUnchecked(int weekYear, std::chrono::weekday firstDay,
                                                        int minimalDays) noexcept {
    const int earliest = static_cast<int>(civil::DaysFromCivil(weekYear, 1, 1)) - (7 - minimalDays);
    return earliest + static_cast<int>((firstDay - civil::WeekdayOfDays(earliest)).count());
}

// 400 Gregorian years are 146,097 days, exactly 20,871 weeks, so the first days of week-years
// repeat every 400 years under every rule. A table of one cycle per rule turns finding a day's
// week-year into one estimate and one comparison. Entry j is the first day of week-year
// 1999 + j, counted from 1 January 2000; j runs to 401 so that the entries around every day of
// the cycle are there. The table is built once, in the core library; a constant evaluation
// works the entries out from their definition instead.
inline constexpr int kCycleDays = 146097;
inline constexpr int kCycleStart = static_cast<int>(civil::DaysFromCivil(2000, 1, 1));
// Whole cycles added to every day, so that the arithmetic runs on unsigned numbers for every
// day of the range (back to the year -32767).
inline constexpr int kCyclesBefore = 88;
inline constexpr int kCycleEntries = 402;

using CycleTable = std::array<int32_t, kCycleEntries>;
extern KALENDO_CORE_EXPORT const std::array<CycleTable, 49> kCycleTables;

// The days of the week-year range under one rule: from the first day of week-year -32767, and
// how many more there are to the last day of 32767. One table for all rules, beside the cycles.
struct DayRange {
    int32_t first;
    uint32_t span;
};
extern KALENDO_CORE_EXPORT const std::array<DayRange, 49> kDayRanges;

[[noreturn]] KALENDO_CORE_EXPORT void ThrowDayOutOfRange(long long day);
[[noreturn]] KALENDO_CORE_EXPORT void ThrowWeekYearOutOfRange(long long weekYear);
[[noreturn]] KALENDO_CORE_EXPORT void ThrowNoSuchWeek(const WeekDate& date, int weeks);

struct WeekTables {
    [[nodiscard]] static constexpr int32_t Entry(WeekRule rule, uint32_t j) noexcept {
        if (std::is_constant_evaluated()) {
            return FirstDayOfWeekYearUnchecked(1999 + static_cast<int>(j), rule.FirstDay(), rule.MinimalDays()) -
                   kCycleStart;
        }
        return kCycleTables[static_cast<size_t>(rule.Index())][j];
    }
    [[nodiscard]] static constexpr DayRange Range(WeekRule rule) noexcept {
        if (std::is_constant_evaluated()) {
            const int first = FirstDayOfWeekYearUnchecked(kMinWeekYear, rule.FirstDay(), rule.MinimalDays());
            const int end = FirstDayOfWeekYearUnchecked(kMaxWeekYear + 1, rule.FirstDay(), rule.MinimalDays());
            return {first, static_cast<uint32_t>(end - 1 - first)};
        }
        return kDayRanges[static_cast<size_t>(rule.Index())];
    }
};

// Where week-year `weekYear` lies in the cycle tables: the entry, and the cycle's first day.
struct CyclePlace {
    uint32_t entry;
    int cycleStart;
};

[[nodiscard]] constexpr CyclePlace PlaceInCycle(int weekYear) {
    if (weekYear < kMinWeekYear || weekYear > kMaxWeekYear) ThrowWeekYearOutOfRange(weekYear);
    const uint32_t shifted = static_cast<uint32_t>(weekYear - 1999 + kCyclesBefore * 400);
    const uint32_t era = shifted / 400;
    return {shifted - era * 400, kCycleStart + (static_cast<int>(era) - kCyclesBefore) * kCycleDays};
}

}  // namespace detail

// The day on which week 1 of `weekYear` begins under `rule`.
[[nodiscard]] constexpr std::chrono::sys_days FirstDayOfWeekYear(int weekYear, WeekRule rule) {
    const detail::CyclePlace place = detail::PlaceInCycle(weekYear);
    return std::chrono::sys_days{std::chrono::days{place.cycleStart + detail::WeekTables::Entry(rule, place.entry)}};
}

// The number of weeks of `weekYear` under `rule`: 52 or 53.
[[nodiscard]] constexpr int WeeksInWeekYear(int weekYear, WeekRule rule) {
    const detail::CyclePlace place = detail::PlaceInCycle(weekYear);
    return (detail::WeekTables::Entry(rule, place.entry + 1) - detail::WeekTables::Entry(rule, place.entry)) / 7;
}

// The week date of `day` under `rule`.
[[nodiscard]] constexpr WeekDate ToWeekDate(std::chrono::sys_days day, WeekRule rule) {
    const auto count = day.time_since_epoch().count();
    // Exactly the days of the week-years -32767 to 32767 under this rule, by one unsigned
    // comparison for both ends (which a loop over one rule reads once).
    const detail::DayRange range = detail::WeekTables::Range(rule);
    if (static_cast<uint64_t>(count) - static_cast<uint64_t>(static_cast<int64_t>(range.first)) > range.span) {
        detail::ThrowDayOutOfRange(count);
    }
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
    // Both neighbouring entries are read at once, and the comparison picks one: a single table
    // read on the path to the answer.
    const int32_t estimatedStart = detail::WeekTables::Entry(rule, estimate);
    const int32_t previousStart = detail::WeekTables::Entry(rule, estimate - 1);
    const bool before = static_cast<int32_t>(inCycle) < estimatedStart;
    const uint32_t j = estimate - (before ? 1 : 0);
    // Week 1 begins on the rule's first day of the week, so the days since it give the week. The
    // weekday comes from the day itself, off the path of the table reads.
    const uint32_t sinceWeek1 = inCycle - static_cast<uint32_t>(before ? previousStart : estimatedStart);
    return {static_cast<int>(era * 400 + j) + (1999 - detail::kCyclesBefore * 400), static_cast<int>(detail::DivideBySeven(sinceWeek1)) + 1,
            detail::WeekdayOfEncoding(detail::RemainderBySeven(shifted + 6))};
}

// The same for a local calendar day (a date without a time zone).
[[nodiscard]] constexpr WeekDate ToWeekDate(std::chrono::local_days day, WeekRule rule) {
    return ToWeekDate(std::chrono::sys_days{day.time_since_epoch()}, rule);
}

// The day of a week date under `rule`; std::out_of_range for a week the week-year does not have
// (or a weekday that is not one).
[[nodiscard]] constexpr std::chrono::sys_days FromWeekDate(WeekDate date, WeekRule rule) {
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
// rule: read it back with the same one. std::out_of_range for what is no week date under the
// rule (a week the week-year does not have, a weekday that is not one, a week-year outside the
// range), as FromWeekDate refuses it.
[[nodiscard]] KALENDO_CORE_EXPORT std::string ToText(WeekDate date, WeekRule rule);
// The week date a text of that form stands for under `rule`, if it is one and the week-year has
// that week.
[[nodiscard]] KALENDO_CORE_EXPORT std::optional<WeekDate> WeekDateFromText(std::string_view text, WeekRule rule);

}  // namespace kalendo

template <>
struct std::hash<kalendo::WeekDate> {
    [[nodiscard]] size_t operator()(const kalendo::WeekDate& date) const noexcept {
        const uint64_t packed = (static_cast<uint64_t>(static_cast<uint32_t>(date.weekYear)) << 32) ^
                                (static_cast<uint64_t>(static_cast<uint32_t>(date.week)) << 3) ^ date.weekday.c_encoding();
        return std::hash<uint64_t>{}(packed);
    }
};
