#pragma once

// A working calendar that looks at every day: the reference the tests and the fuzz targets check
// WorkCalendar's counts, steps and conventions against.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "kalendo/WorkCalendar.h"

namespace kalendo::testing {

struct BruteCalendar {
    unsigned weekend;                // bit d for weekday d, 0 Sunday
    std::vector<std::chrono::sys_days> holidays;  // sorted
    // The days whose holidays `holidays` holds; a walk that leaves them has no answer.
    std::chrono::sys_days knownFirst, knownLast;

    using Day = std::optional<std::chrono::sys_days>;

    bool IsBusinessDay(std::chrono::sys_days day) const {
        return (weekend >> std::chrono::weekday{day}.c_encoding() & 1) == 0 &&
               !std::binary_search(holidays.begin(), holidays.end(), day);
    }
    Day Step(std::chrono::sys_days day, int direction) const {
        do {
            day += std::chrono::days{direction};
            if (day < knownFirst || day > knownLast) return std::nullopt;
        } while (!IsBusinessDay(day));
        return day;
    }
    // Business days in [from, to), one day at a time; negated for an earlier `to`, as [to, from).
    std::int64_t Count(std::chrono::sys_days from, std::chrono::sys_days to) const {
        if (to < from) return -Count(to, from);
        std::int64_t count = 0;
        for (std::chrono::sys_days d = from; d < to; d += std::chrono::days{1}) count += IsBusinessDay(d) ? 1 : 0;
        return count;
    }
    bool Known(std::chrono::sys_days day) const { return day >= knownFirst && day <= knownLast; }
    Day Next(std::chrono::sys_days day) const {
        if (!Known(day)) return std::nullopt;
        return IsBusinessDay(day) ? Day(day) : Step(day, 1);
    }
    Day Previous(std::chrono::sys_days day) const {
        if (!Known(day)) return std::nullopt;
        return IsBusinessDay(day) ? Day(day) : Step(day, -1);
    }

    // The month and its year of a day.
    static std::chrono::year_month MonthOf(std::chrono::sys_days day) {
        const std::chrono::year_month_day civil{day};
        return civil.year() / civil.month();
    }
    // Whether a business day before (after) the known days lies in another month than `day`.
    bool BeforeInAnotherMonth(std::chrono::sys_days day) const {
        return MonthOf(knownFirst - std::chrono::days{1}) != MonthOf(day);
    }
    bool AfterInAnotherMonth(std::chrono::sys_days day) const {
        return MonthOf(knownLast + std::chrono::days{1}) != MonthOf(day);
    }

    Day Adjust(std::chrono::sys_days day, BusinessDayConvention convention) const {
        using enum BusinessDayConvention;
        switch (convention) {
            case Unadjusted: return day;
            case Following: return Next(day);
            case Preceding: return Previous(day);
            case ModifiedFollowing: {
                const Day next = Next(day);
                if (next ? MonthOf(*next) == MonthOf(day) : !AfterInAnotherMonth(day)) return next;
                return Previous(day);
            }
            case ModifiedPreceding: {
                const Day previous = Previous(day);
                if (previous ? MonthOf(*previous) == MonthOf(day) : !BeforeInAnotherMonth(day)) return previous;
                return Next(day);
            }
            case Nearest:
                // Looks outwards one day at a time, the later day first: a day beyond the known
                // ones at the same distance does not matter, the later one wins a tie.
                for (std::chrono::days d{0}; d < std::chrono::days{4000}; d += std::chrono::days{1}) {
                    if (day + d > knownLast) return std::nullopt;
                    if (IsBusinessDay(day + d)) return day + d;
                    if (day - d < knownFirst) return std::nullopt;
                    if (IsBusinessDay(day - d)) return day - d;
                }
                return std::nullopt;
        }
        return std::nullopt;
    }

    Day Add(std::chrono::sys_days day, int64_t n, BusinessDayConvention start) const {
        Day at = day;
        if (start != BusinessDayConvention::Unadjusted) at = Adjust(day, start);
        for (; at && n > 0; --n) at = Step(*at, 1);
        for (; at && n < 0; ++n) at = Step(*at, -1);
        return at;
    }

    Day AddMonths(std::chrono::sys_days day, int months, BusinessDayConvention convention, bool endOfMonth) const {
        using namespace std::chrono;
        if (months == 0) return Adjust(day, convention);
        const year_month_day date{day};
        year_month target = year_month{date.year(), date.month()} + std::chrono::months{months};
        const sys_days last{target / std::chrono::last};
        const sys_days moved = std::min(sys_days{target / date.day()}, last);
        if (endOfMonth) {
            const Day next = Next(day + days{1});
            if (!next && !AfterInAnotherMonth(day)) return next;
            if (!next || year_month_day{*next}.month() != date.month()) return Previous(last);
        }
        return Adjust(moved, convention);
    }
};

inline constexpr BusinessDayConvention kEveryConvention[] = {
    BusinessDayConvention::Following, BusinessDayConvention::ModifiedFollowing, BusinessDayConvention::Preceding,
    BusinessDayConvention::ModifiedPreceding, BusinessDayConvention::Nearest, BusinessDayConvention::Unadjusted,
};

}  // namespace kalendo::testing
