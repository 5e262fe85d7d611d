/*
 * Puts the same random questions to a WorkCalendar and a BruteCalendar and asserts equal answers.
 * Running totals of business days are built first and serve the count checks; each query then
 * draws two days and, where the week has a working day, a convention and distances to move. A move
 * for which the walk has no answer is not asked of the calendar. A failed assertion leaves this
 * function but not the test that called it.
 */
#pragma once

// The check of a WorkCalendar against a working calendar that looks at every day: every count and
// every step, by every convention, on random days.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "kalendo/WorkCalendar.h"
#include "tests/core/ChronoText.h"
#include "tests/support/BruteCalendar.h"

namespace kalendo::testing {

// `pick` gives days of [low, high]; `step` gives numbers of business days to move.
template <class Pick, class Step>
void CheckAgainstWalk(const WorkCalendar& calendar, const BruteCalendar& brute, std::chrono::sys_days low,
                      std::chrono::sys_days high, int queries, std::mt19937_64& random, Pick pick, Step step) {
    using namespace std::chrono;
    // Business days before each day of [low, high + 1], counted from `low` one day at a time.
    std::vector<int64_t> before{0};
    for (sys_days d = low; d <= high; d += days{1}) before.push_back(before.back() + (brute.IsBusinessDay(d) ? 1 : 0));
    // The indices are not checked, so `pick` must stay within [low, high]; the extra last total
    // allows `to` to be high + 1, which the inclusive count needs.
    const auto count = [&](sys_days from, sys_days to) {  // [from, to), from <= to
        return before[static_cast<size_t>((to - low).count())] - before[static_cast<size_t>((from - low).count())];
    };
    const bool anyBusinessDay = brute.weekend != 0x7f;
    for (int i = 0; i < queries; ++i) {
        const sys_days from = pick(), to = pick();
        ASSERT_EQ(calendar.IsBusinessDay(from), brute.IsBusinessDay(from)) << Iso(from);
        ASSERT_EQ(calendar.BusinessDays(from, to), to < from ? -count(to, from) : count(from, to))
            << Iso(from) << " to " << Iso(to);
        // Dates in reverse order count negatively with both ends included: from a Monday back to
        // the Friday before is -2, with a Saturday and Sunday weekend.
        ASSERT_EQ(calendar.BusinessDaysInclusive(from, to),
                  to < from ? -count(to, from + days{1}) : count(from, to + days{1}))
            << Iso(from) << " to " << Iso(to) << ", both ends";
        // With all seven weekdays off there is no business day to move to, so such a calendar is
        // checked on its counts alone.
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
            if (convention == BusinessDayConvention::Following) {
                ASSERT_EQ(calendar.BusinessDays(from, moved), n) << Iso(from) << " moved by " << n;
            }
        }
        // The cast comes before the subtraction because random() is unsigned and would wrap below
        // zero; the range is -30 to 30.
        const int months = static_cast<int>(random() % 61) - 30;
        const bool endOfMonth = random() % 2 == 0;
        if (const auto expected = brute.AddMonths(from, months, convention, endOfMonth)) {
            ASSERT_EQ(Iso(calendar.AddMonths(from, months, convention, endOfMonth)), Iso(*expected))
                << Iso(from) << " + " << months << " months, convention " << static_cast<int>(convention)
                << (endOfMonth ? ", end of month" : "");
        }
        if (const auto expected = brute.AddMonths(from, 12 * (months % 3), convention, endOfMonth)) {
            ASSERT_EQ(Iso(calendar.AddYears(from, months % 3, convention, endOfMonth)), Iso(*expected))
                << Iso(from) << " + " << months % 3 << " years";
        }
    }
}

}  // namespace kalendo::testing
