/*
 * Answers working-day questions by plain walking and holds a WorkCalendar to those answers. In
 * BruteCalendar, Step is the walk under Next, Previous and Add, Adjust chooses between Next and
 * Previous or searches both sides, and AddMonths finishes with these. An empty result means the
 * walk needed a day outside the known span; it is passed up unchanged, and CheckAgainstWalk then
 * skips that comparison. Counts are checked against running totals built once, before the queries.
 */
#pragma once

// A working calendar that looks at every day, and the check of a WorkCalendar against it: every
// count and every step, by every convention, on random days.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "kalendo/WorkCalendar.h"
#include "tests/core/ChronoText.h"

namespace kalendo::testing {

struct BruteCalendar {
    // 0x41 is a Saturday and Sunday weekend (bits 6 and 0); 0x7f leaves no working weekday.
    unsigned weekend;                // bit d for weekday d, 0 Sunday
    // The binary search in IsBusinessDay misses holidays if the order is broken.
    std::vector<std::chrono::sys_days> holidays;  // sorted
    // The days whose holidays `holidays` holds; a walk that leaves them has no answer.
    std::chrono::sys_days knownFirst, knownLast;

    using Day = std::optional<std::chrono::sys_days>;

    // The shift binds tighter than the &: for a Saturday, 0x41 >> 6 & 1 is 1, so the day is not
    // worked. The known span is not consulted here; the walks do that.
    bool IsBusinessDay(std::chrono::sys_days day) const {
        return (weekend >> std::chrono::weekday{day}.c_encoding() & 1) == 0 &&
               !std::binary_search(holidays.begin(), holidays.end(), day);
    }
    // Moves before it tests, so the starting day is never the answer unless reached again.
    // `direction` must be 1 or -1: with 0 a day off inside the span would loop forever. The span's
    // ends stop the walk when no business day is found.
    Day Step(std::chrono::sys_days day, int direction) const {
        do {
            day += std::chrono::days{direction};
            if (day < knownFirst || day > knownLast) return std::nullopt;
        } while (!IsBusinessDay(day));
        return day;
    }
    Day Next(std::chrono::sys_days day) const { return IsBusinessDay(day) ? Day(day) : Step(day, 1); }
    Day Previous(std::chrono::sys_days day) const { return IsBusinessDay(day) ? Day(day) : Step(day, -1); }

    Day Adjust(std::chrono::sys_days day, BusinessDayConvention convention) const {
        using enum BusinessDayConvention;
        const auto month = [](std::chrono::sys_days d) { return std::chrono::year_month_day{d}.month(); };
        const Day next = Next(day), previous = Previous(day);
        switch (convention) {
            case Unadjusted: return day;
            case Following: return next;
            case Preceding: return previous;
            case ModifiedFollowing:
                // Without a next business day it is unknown whether the month still has one, so
                // there is no answer even if `previous` has a value.
                if (!next) return next;
                // Saturday 31 August 2024, without holidays: the next business day is 2 September,
                // in another month, so the result is Friday 30 August.
                return month(*next) == month(day) ? next : previous;
            case ModifiedPreceding:
                if (!previous) return previous;
                return month(*previous) == month(day) ? previous : next;
            case Nearest:
                // Looks outwards one day at a time, the later day first.
                for (std::chrono::days d{0}; d < std::chrono::days{4000}; d += std::chrono::days{1}) {
                    // Both sides must be known before either is used, so near an end of the span
                    // there may be no answer although one side has a business day.
                    if (day + d > knownLast || day - d < knownFirst) return std::nullopt;
                    // Testing the later day first settles ties: a lone Wednesday holiday moves to
                    // Thursday, while a Saturday goes to Friday, since Sunday is off too.
                    if (IsBusinessDay(day + d)) return day + d;
                    if (IsBusinessDay(day - d)) return day - d;
                }
                return std::nullopt;
        }
        return std::nullopt;
    }

    Day Add(std::chrono::sys_days day, int64_t n, BusinessDayConvention start) const {
        Day at = day;
        // The start convention decides where counting begins: from a Saturday, one day on is
        // Tuesday with Following but Monday with Unadjusted. With n of 0 and Unadjusted, a day off
        // is returned as it is.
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
        // A day the target month lacks converts to one in the month after: 31 January 2023 plus a
        // month gives 31 February, read as 3 March, and the min brings it back to 28 February.
        const sys_days moved = std::min(sys_days{target / date.day()}, last);
        if (endOfMonth) {
            const Day next = Next(day + days{1});
            if (!next) return next;
            // No later business day in the month means `day` is at or past its last one, and the
            // result is then the target month's last business day whatever the convention. Friday
            // 28 June 2024 plus a month gives 31 July, not a day near 28 July.
            if (year_month_day{*next}.month() != date.month()) return Previous(last);
        }
        return Adjust(moved, convention);
    }
};

inline constexpr BusinessDayConvention kEveryConvention[] = {
    BusinessDayConvention::Following, BusinessDayConvention::ModifiedFollowing, BusinessDayConvention::Preceding,
    BusinessDayConvention::ModifiedPreceding, BusinessDayConvention::Nearest, BusinessDayConvention::Unadjusted,
};

// `pick` gives days of [low, high]; `step` gives numbers of business days to move.
template <class Pick, class Step>
void CheckAgainstWalk(const WorkCalendar& calendar, const BruteCalendar& brute, std::chrono::sys_days low,
                      std::chrono::sys_days high, int queries, std::mt19937_64& random, Pick pick, Step step) {
    using namespace std::chrono;
    // Business days before each day of [low, high + 1], counted from `low` one day at a time.
    std::vector<int64_t> before{0};
    // Entry k counts the business days of the k days from `low`. From a Friday, with a Saturday
    // and Sunday weekend, the entries run 0, 1, 1, 1, 2.
    for (sys_days d = low; d <= high; d += days{1}) before.push_back(before.back() + (brute.IsBusinessDay(d) ? 1 : 0));
    const auto count = [&](sys_days from, sys_days to) {  // [from, to), from <= to
        return before[static_cast<size_t>((to - low).count())] - before[static_cast<size_t>((from - low).count())];
    };
    const bool anyBusinessDay = brute.weekend != 0x7f;
    for (int i = 0; i < queries; ++i) {
        const sys_days from = pick(), to = pick();
        ASSERT_EQ(calendar.IsBusinessDay(from), brute.IsBusinessDay(from)) << Iso(from);
        ASSERT_EQ(calendar.BusinessDays(from, to), to < from ? -count(to, from) : count(from, to))
            << Iso(from) << " to " << Iso(to);
        ASSERT_EQ(calendar.BusinessDaysInclusive(from, to),
                  to < from ? -count(to, from + days{1}) : count(from, to + days{1}))
            << Iso(from) << " to " << Iso(to) << ", both ends";
        if (!anyBusinessDay) continue;
        const BusinessDayConvention convention = kEveryConvention[random() % std::size(kEveryConvention)];
        if (const auto expected = brute.Adjust(from, convention)) {
            ASSERT_EQ(Iso(calendar.Adjust(from, convention)), Iso(*expected))
                << Iso(from) << ", convention " << static_cast<int>(convention);
        }
        const int64_t n = step();
        if (const auto expected = brute.Add(from, n, convention)) {
            const sys_days moved = calendar.AddBusinessDays(from, n, convention);
            ASSERT_EQ(Iso(moved), Iso(*expected))
                << Iso(from) << " moved by " << n << ", start convention " << static_cast<int>(convention);
            // Holds for Following because the first business day at or after `from` is the one
            // counted from: Saturday plus 1 is Tuesday, and Saturday up to Tuesday holds just
            // Monday. With Preceding the same move ends on Monday and the count is 0.
            if (convention == BusinessDayConvention::Following) {
                ASSERT_EQ(calendar.BusinessDays(from, moved), n) << Iso(from) << " moved by " << n;
            }
        }
        const int months = static_cast<int>(random() % 61) - 30;
        const bool endOfMonth = random() % 2 == 0;
        if (const auto expected = brute.AddMonths(from, months, convention, endOfMonth)) {
            ASSERT_EQ(Iso(calendar.AddMonths(from, months, convention, endOfMonth)), Iso(*expected))
                << Iso(from) << " + " << months << " months, convention " << static_cast<int>(convention)
                << (endOfMonth ? ", end of month" : "");
        }
        // The remainder keeps the sign of `months`, giving -2 to 2 years: -5 becomes -2 years,
        // compared with a walk of -24 months.
        if (const auto expected = brute.AddMonths(from, 12 * (months % 3), convention, endOfMonth)) {
            ASSERT_EQ(Iso(calendar.AddYears(from, months % 3, convention, endOfMonth)), Iso(*expected))
                << Iso(from) << " + " << months % 3 << " years";
        }
    }
}

}  // namespace kalendo::testing
