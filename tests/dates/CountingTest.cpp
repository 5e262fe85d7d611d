/*
 * Checks the counting functions of clsDateUtilities: working days between dates, age, the shift of
 * a time of day, and how often a weekday falls in a month. Tables fix the edge cases by hand, and
 * two tests recount day by day, so their expected values do not come from the function under test.
 * Where a result depends on the current date or the regional week start, a ScopedPin fixes it for
 * the enclosing block.
 */
#include <gtest/gtest.h>

#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/environment/Environment.h"
#include "tests/dates/TestSupport.h"

namespace kalendo {
namespace {

using testing::D;
using testing::ExpectDateError;
using testing::Text;

const clsDateUtilities du;

// The earlier date counts and the later one does not, whichever is passed first: Friday to
// Saturday is 1, Saturday to Monday is 0.
TEST(RetBusDays, CountsMondaysToFridaysFromTheStartUpToTheEnd) {
    struct Case {
        const char* label;
        DateValue start, end;
        int16_t expected;
    } cases[] = {
        {"Monday to Monday", D(2009, 3, 2), D(2009, 3, 9), 5},
        {"other order", D(2009, 3, 9), D(2009, 3, 2), 5},
        {"Saturday to Monday", D(2009, 3, 7), D(2009, 3, 9), 0},
        {"Friday to Saturday", D(2009, 3, 6), D(2009, 3, 7), 1},
        {"equal dates", D(2009, 3, 4), D(2009, 3, 4), 0},
        {"March 2009", D(2009, 3, 1), D(2009, 4, 1), 22},
        {"times of day play no part", D(2009, 3, 2, 8), D(2009, 3, 9, 17), 5},
        {"times of day, other order", D(2009, 3, 9, 17), D(2009, 3, 2, 8), 5},
        {"same day, different times", D(2009, 3, 4, 8), D(2009, 3, 4, 17), 0},
        {"before 1900", D(1850, 1, 1), D(1850, 2, 1), 23},
    };
    for (const Case& c : cases) EXPECT_EQ(du.RetBusDays(c.start, c.end), c.expected) << c.label;
}

// Fourteen starts cover each weekday twice, and spans of 0 to 39 days reach past five full weeks,
// so part weeks of each length are met.
TEST(RetBusDays, AgreesWithADayByDayWalk) {
    for (int startOffset = 0; startOffset < 14; ++startOffset) {
        const DateValue start = D(2009, 3, 1) + startOffset;
        int16_t walked = 0;
        for (int span = 0; span < 40; ++span) {
            // Compared before the day at start + span is added to the walk, because the end date
            // itself is not counted.
            EXPECT_EQ(du.RetBusDays(start, start + span), walked) << "start +" << startOffset << ", span " << span;
            const int32_t weekday = Weekday(start + span, 1);
            if (weekday >= 2 && weekday <= 6) ++walked;
        }
    }
}

// 1 January 1900 is a Monday and 6 August 2025 lies 45873 days later, which is 6553 weeks and 2
// days: 6553 * 5 + 2 = 32767, the largest int16_t. Ending one day later adds a Wednesday, and the
// call must raise an error instead of wrapping to a negative count.
TEST(RetBusDays, ASpanOfMoreThan32767WorkingDaysOverflows) {
    EXPECT_EQ(du.RetBusDays(D(1900, 1, 1), D(2025, 8, 6)), 32767);
    ExpectDateError(DateErrorKind::Overflow, [] { du.RetBusDays(D(1900, 1, 1), D(2025, 8, 7)); }, "one day more");
    ExpectDateError(DateErrorKind::Overflow, [] { du.RetBusDays(D(9999, 12, 31), D(100, 1, 1)); }, "whole range");
}

// The text holds years, a dot and unpadded months, so 33.10 means ten months, not a decimal
// fraction. A month is complete once the day of the month is reached: 31 January to 29 February
// gives 0.0. When the birth lies after the reference the sign is kept even with 0 years, as in
// -0.1.
TEST(RetAge, StatesCompletedYearsAndMonths) {
    struct Case {
        DateValue birth, reference;
        const char* expected;
    } cases[] = {
        {D(1970, 3, 15), D(2004, 8, 20), "34.5"},   {D(1970, 3, 15), D(2004, 3, 15), "34.0"},
        {D(1970, 3, 15), D(2004, 3, 14), "33.11"},  {D(1970, 3, 15), D(2004, 2, 14), "33.10"},
        {D(2000, 3, 15), D(2010, 3, 10), "9.11"},   {D(2000, 1, 31), D(2000, 2, 1), "0.0"},
        {D(2000, 1, 31), D(2000, 2, 29), "0.0"},    {D(2000, 1, 31), D(2000, 3, 31), "0.2"},
        {D(2000, 2, 29), D(2001, 2, 28), "0.11"},   {D(2000, 2, 29), D(2001, 3, 1), "1.0"},
        {D(2009, 5, 5), D(2009, 5, 5), "0.0"},      {D(2001, 1, 1), D(2002, 1, 1), "1.0"},
        {D(1970, 3, 15, 18), D(2004, 3, 15, 6), "34.0"},
        {D(2010, 6, 15), D(2000, 1, 1), "-10.5"},   {D(2010, 6, 15), D(2010, 6, 1), "0.0"},
        {D(2010, 6, 15), D(2010, 5, 15), "-0.1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(du.RetAge(c.birth, c.reference), c.expected)
            << Format(Variant(c.birth), "mm/dd/yyyy") << " on " << Format(Variant(c.reference), "mm/dd/yyyy");
    }
    environment::ScopedPin pin(D(2004, 8, 20, 9));
    EXPECT_EQ(du.RetAge(D(1970, 3, 15)), "34.5") << "today";
}

// Shift 1 includes both 08:00:00 and 16:00:00; shift 2 starts a second later and shift 3 at
// midnight. Dates count in days, so 0.6 / 86400 adds 0.6 seconds.
TEST(RetShift, TellsTheShiftOfTheTimeOfDay) {
    struct Case {
        const char* label;
        Variant moment;
        int16_t expected;
    } cases[] = {
        {"07:59:59", Variant(D(2009, 3, 5, 7, 59, 59)), 3},
        {"08:00:00", Variant(D(2009, 3, 5, 8)), 1},
        {"16:00:00", Variant(D(2009, 3, 5, 16)), 1},
        {"16:00:01", Variant(D(2009, 3, 5, 16, 0, 1)), 2},
        {"23:59:59", Variant(D(2009, 3, 5, 23, 59, 59)), 2},
        {"midnight", Variant(D(2009, 3, 5)), 3},
        {"before 1900", Variant(D(1850, 3, 5, 12)), 1},
        {"15:59:59.6 is written 16:00:00", Variant(D(2009, 3, 5, 15, 59, 59) + 0.6 / 86400), 1},
        {"16:00:00.6 is written 16:00:01", Variant(D(2009, 3, 5, 16) + 0.6 / 86400), 2},
        {"text 17:30", Text("17:30"), 2},
        {"text with a date", Text("3/5/2009 07:15"), 3},
        {"date text without time", Text("3/5/2009"), 3},
    };
    for (const Case& c : cases) EXPECT_EQ(du.RetShift(c.moment), Variant(c.expected)) << c.label;
}

TEST(RetShift, AnythingButADateOrTimeStandsForNow) {
    // These hours fall in shifts 1, 2 and 3 in turn, so a fallback that gave a fixed shift would
    // fail.
    for (int hour : {10, 20, 4}) {
        environment::ScopedPin pin(D(2009, 3, 5, hour));
        const Variant now = du.RetShift(Variant(D(2009, 3, 5, hour)));
        EXPECT_EQ(du.RetShift(), now) << "left out, " << hour;
        EXPECT_EQ(du.RetShift(Text("abc")), now) << "letters, " << hour;
        EXPECT_EQ(du.RetShift(Variant(int16_t{9})), now) << "a number, " << hour;
        EXPECT_EQ(du.RetShift(Variant::Null()), now) << "null, " << hour;
    }
}

TEST(WeekDaysInMonth, CountsTheWeekdayInTheMonth) {
    struct Case {
        const char* label;
        DateValue date;
        int32_t weekDay;
        int16_t expected;
    } cases[] = {
        {"Mondays, March 2009", D(2009, 3, 17, 14), 2, 5}, {"Mondays, February 2009", D(2009, 2, 1), 2, 4},
        {"Fridays, February 2008", D(2008, 2, 29), 6, 5},  {"Thursdays, December 2009", D(2009, 12, 31), 5, 5},
        {"Fridays, December 9999", D(9999, 12, 31), 6, 5}, {"Saturdays, December 9999", D(9999, 12, 1), 7, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(du.WeekDaysInMonth(c.date, c.weekDay), Variant(c.expected)) << c.label;
}

TEST(WeekDaysInMonth, AgreesWithCountingTheDaysOfEveryMonth) {
    for (int year : {100, 1899, 1900, 2000, 2024, 2100, 9999}) {
        for (int month = 1; month <= 12; ++month) {
            for (int32_t weekDay = 1; weekDay <= 7; ++weekDay) {
                int16_t count = 0;
                for (DateValue d = D(year, month, 1); Month(d) == month; d = d + 1) {
                    if (Weekday(d, 1) == weekDay) ++count;
                    // Stops on the last date of the range, before the loop adds a day that would
                    // lead into the year 10000.
                    if (d == D(9999, 12, 31)) break;
                }
                EXPECT_EQ(du.WeekDaysInMonth(D(year, month, 10), weekDay), Variant(count))
                    << month << "/" << year << " weekday " << weekDay;
            }
        }
    }
}

TEST(WeekDaysInMonth, ZeroIsTheRegionalFirstDayAndOtherCodesAreRefused) {
    // March 2009 begins on a Sunday: five Sundays, four Saturdays.
    {
        // The second argument is the regional first day of the week, here Sunday; the pinned date
        // has no bearing on the count.
        environment::ScopedPin pin(D(2020, 1, 1), 1);
        EXPECT_EQ(du.WeekDaysInMonth(D(2009, 3, 10)), Variant(int16_t{5}));
    }
    {
        environment::ScopedPin pin(D(2020, 1, 1), 7);
        EXPECT_EQ(du.WeekDaysInMonth(D(2009, 3, 10), 0), Variant(int16_t{4}));
    }
    ExpectDateError(DateErrorKind::InvalidArgument, [] { du.WeekDaysInMonth(D(2009, 3, 10), 8); }, "8");
    ExpectDateError(DateErrorKind::InvalidArgument, [] { du.WeekDaysInMonth(D(2009, 3, 10), -1); }, "-1");
}

}  // namespace
}  // namespace kalendo
