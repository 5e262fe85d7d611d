/*
 * Checks how clsDateUtilities lays out week-years: where one starts, how many weeks it has, which
 * week holds a date and which days bound a numbered week. Tables of inputs and expected results
 * run through one shared object, and each method also has cases for the kind of error it raises.
 * Weekdays count from 1 for Sunday to 7 for Saturday. A week start of 0 is filled in from the
 * first day when one is passed; RetWeekNumber and RetBeginOfWeek otherwise take it from the
 * region. Results that hang on today's date or on the region are checked under a ScopedPin, so
 * they don't vary by day or machine.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "kalendo/Week.h"
#include "kalendo/dates/WeekYear.h"
#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/environment/Environment.h"
#include "tests/dates/TestSupport.h"

namespace kalendo {
namespace {

using testing::D;
using testing::ExpectDateError;
using testing::ExpectDateErrors;
using testing::Text;
using testing::Year16;

// One const object serves all the tests, so what a call hands back besides its result arrives
// through the caller's week start variable.
const clsDateUtilities du;

// RetWeekNumber's results are compared as Variants, so the expected number is narrowed to 16 bits
// before it is wrapped. Callers must pass a value that fits int16_t.
Variant Int16(int n) { return Variant(static_cast<int16_t>(n)); }

// The first day falls between 31 December and 6 January. 31 December 2002 is a Tuesday, so Tuesday
// weeks (3) start 2003 on that very day, while Monday weeks (2) have to wait until 6 January.
TEST(RetFirstDayOfYear, IsTheFirstWeekStartOnOrAfterThe31stOfDecember) {
    struct Case {
        int32_t weekDay;
        int year;
        DateValue expected;
    } cases[] = {
        {2, 2003, D(2003, 1, 6)}, {2, 2004, D(2004, 1, 5)},   {2, 2024, D(2024, 1, 1)}, {1, 2003, D(2003, 1, 5)},
        {1, 2004, D(2004, 1, 4)}, {3, 2003, D(2002, 12, 31)}, {4, 2003, D(2003, 1, 1)}, {7, 9999, D(9999, 1, 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(du.RetFirstDayOfYear(c.weekDay, Year16(c.year)), Variant(c.expected)) << c.weekDay << " " << c.year;
    }
}

// The year goes through date text, so two-digit years follow the century window: 3 becomes 2003
// and 30 becomes 1930. The number's type makes no difference as long as it reads as a whole year.
TEST(RetFirstDayOfYear, ReadsTheYearAsTheTextOneOneYearWould) {
    const Variant first2003(D(2003, 1, 6));
    struct Case {
        const char* label;
        Variant year;
        Variant expected;
    } cases[] = {
        {"16-bit", Year16(2003), first2003},
        {"32-bit", Variant(int32_t{2003}), first2003},
        {"double", Variant(2003.0), first2003},
        {"text", Text("2003"), first2003},
        {"two-digit text", Text("03"), first2003},
        {"two-digit number widened", Year16(3), first2003},
        {"30 is 1930", Year16(30), Variant(D(1930, 1, 6))},
    };
    for (const Case& c : cases) EXPECT_EQ(du.RetFirstDayOfYear(2, c.year), c.expected) << c.label;
}

TEST(RetFirstDayOfYear, LeftOutArgumentsAreMondayAndTheCurrentYear) {
    // Supplies the year 2003 for both calls below; the second one passes a week day but still
    // leaves the year out.
    environment::ScopedPin pin(D(2003, 6, 15, 10, 30));
    EXPECT_EQ(du.RetFirstDayOfYear(), Variant(D(2003, 1, 6)));
    EXPECT_EQ(du.RetFirstDayOfYear(1), Variant(D(2003, 1, 5)));
}

TEST(RetFirstDayOfYear, TheYear100HasAFirstDayOnlyWhenItsFirstOfJanuaryIsTheWeekStart) {
    // The weekday is computed rather than written down, and "% 7 + 1" below moves to the next
    // weekday, with 7 wrapping round to 1. The year 100 is the edge case because the usual window
    // opens on 31 December of the year before, which is earlier than the first date that can be
    // held.
    const int32_t weekDayOfJan1 = Weekday(D(100, 1, 1), 1);
    EXPECT_EQ(du.RetFirstDayOfYear(weekDayOfJan1, Year16(100)), Variant(D(100, 1, 1)));
    ExpectDateError(DateErrorKind::Range, [&] { du.RetFirstDayOfYear(weekDayOfJan1 % 7 + 1, Year16(100)); },
                    "the day after");
}

TEST(RetFirstDayOfYear, Errors) {
    // The week day is rejected even for the year 100, where a range error could also arise, so an
    // invalid argument takes precedence. A year that makes no valid date text, such as 2003.5 or
    // 10000, is a conversion error and not a range error.
    ExpectDateErrors({
        {"week day 0", DateErrorKind::InvalidArgument, [] { du.RetFirstDayOfYear(0, Year16(2003)); }},
        {"week day 8", DateErrorKind::InvalidArgument, [] { du.RetFirstDayOfYear(8, Year16(2003)); }},
        {"week day -1", DateErrorKind::InvalidArgument, [] { du.RetFirstDayOfYear(-1, Year16(2003)); }},
        {"week day 0 in the year 100", DateErrorKind::InvalidArgument, [] { du.RetFirstDayOfYear(0, Year16(100)); }},
        {"year of letters", DateErrorKind::Conversion, [] { du.RetFirstDayOfYear(2, Text("abc")); }},
        {"year 2003.5", DateErrorKind::Conversion, [] { du.RetFirstDayOfYear(2, Variant(2003.5)); }},
        {"year 10000", DateErrorKind::Conversion, [] { du.RetFirstDayOfYear(2, Variant(int32_t{10000})); }},
        {"null year", DateErrorKind::InvalidUseOfNull, [] { du.RetFirstDayOfYear(2, Variant::Null()); }},
    });
}

// For a first day inside the window the count is the distance to the next first day with the same
// weekday. From Tuesday 31 December 2002 to Tuesday 6 January 2004 is 371 days, so 53 weeks; from
// 6 January 2003 to 5 January 2004 is 364 days, so 52. Dates outside the window still give 52 or
// 53. With no first day the year decides, and a first day that is given wins over the year.
TEST(WeeksInAYear, CountsTheWeeksUpToTheNextYearsFirstDay) {
    struct Case {
        const char* label;
        Variant first;
        Variant currentYear;
        int16_t expected;
    } cases[] = {
        {"week 1 from 31 December", Variant(D(2002, 12, 31)), Missing, 53},
        {"week 1 from 6 January", Variant(D(2003, 1, 6)), Missing, 52},
        {"leap year from 1 January", Variant(D(2024, 1, 1)), Missing, 53},
        {"common year from 1 January", Variant(D(2023, 1, 1)), Missing, 52},
        {"as text", Text("12/31/2002"), Missing, 53},
        {"30 December, outside the first-day window", Variant(D(2002, 12, 30)), Missing, 53},
        {"15 March", Variant(D(2003, 3, 15)), Missing, 52},
        {"27 December", Variant(D(2003, 12, 27)), Missing, 53},
        {"left out, leap year", Missing, Year16(2024), 53},
        {"left out, common year", Missing, Year16(2003), 52},
        {"left out, year as text", Missing, Text("2024"), 53},
        {"given first day ignores the year", Variant(D(2003, 1, 6)), Year16(2024), 52},
    };
    for (const Case& c : cases) EXPECT_EQ(du.WeeksInAYear(c.first, c.currentYear), c.expected) << c.label;

    // Pinned after the table, whose rows each name a date or a year; only the call with both
    // arguments left out needs today.
    environment::ScopedPin pin(D(2024, 5, 1));
    EXPECT_EQ(du.WeeksInAYear(), 53) << "both left out, in 2024";
}

// The week start is an in-out argument: 0 asks for the weekday of the first day to be written
// back, here 2 for Monday 6 January 2003. A value other than 0, such as 5, is the caller's choice
// and stays.
TEST(WeeksInAYear, AWeekStartOfZeroReceivesTheWeekdayOfTheFirstDay) {
    int32_t weekStart = 0;
    du.WeeksInAYear(Variant(D(2003, 1, 6)), Missing, weekStart);
    EXPECT_EQ(weekStart, 2);

    weekStart = 5;
    du.WeeksInAYear(Variant(D(2003, 1, 6)), Missing, weekStart);
    EXPECT_EQ(weekStart, 5);

    weekStart = 0;
    du.WeeksInAYear(Missing, Year16(2003), weekStart);
    EXPECT_EQ(weekStart, 0) << "without a first day the week start is not written";

    weekStart = 0;
    // Monday 4 January 9999 needs the first day of the next week-year, 3 January 10000, which
    // can't be held. The weekday is stored before that step fails, and callers can see it.
    ExpectDateError(DateErrorKind::Range, [&] { du.WeeksInAYear(Variant(D(9999, 1, 4)), Missing, weekStart); },
                    "first day in 9999");
    EXPECT_EQ(weekStart, 2) << "the week start found stays when a later step fails";
}

TEST(WeeksInAYear, Errors) {
    // 31 December 9998 already fails, because that Thursday opens the week-year whose successor
    // would start on 6 January 10000. A week start of -1 is refused even when there is no first
    // day to use it with.
    ExpectDateErrors({
        {"first day in 9999", DateErrorKind::Range, [] { du.WeeksInAYear(Variant(D(9999, 1, 4))); }},
        {"first day 31 December 9998", DateErrorKind::Range, [] { du.WeeksInAYear(Variant(D(9998, 12, 31))); }},
        {"first day of letters", DateErrorKind::Conversion, [] { du.WeeksInAYear(Text("abc")); }},
        {"null first day", DateErrorKind::InvalidUseOfNull, [] { du.WeeksInAYear(Variant::Null()); }},
        {"year of letters", DateErrorKind::Conversion, [] { du.WeeksInAYear(Missing, Text("abc")); }},
        {"week start 8", DateErrorKind::InvalidArgument, [] { du.WeeksInAYear(Variant(D(2003, 1, 6)), Missing, 8); }},
        {"week start -1, no first day", DateErrorKind::InvalidArgument,
         [] { du.WeeksInAYear(Missing, Year16(2003), -1); }},
    });
}

// The number is the whole weeks from the start of week 1, rounded down, plus 1. With week 1 from 6
// January 2003, 12 January is 6 days on and gives 1, 5 January gives 0, and 29 December 2002 is 8
// days back and gives -1. 5 January 2004 would come out as 53, but that year has 52 weeks, so 52
// is returned; 2024 has 53 and keeps it. With Sunday weeks, week 1 starts on 5 January, the Sunday
// before the first day.
TEST(RetWeekNumber, CountsWeeksFromTheWeekThatHoldsTheFirstDay) {
    const Variant first2003(D(2003, 1, 6));
    const Variant first2024(D(2024, 1, 1));
    struct Case {
        const char* label;
        DateValue date;
        Variant first;
        int32_t weekStart;
        int expected;
    } cases[] = {
        {"first day", D(2003, 1, 6), first2003, 0, 1},
        {"end of week 1", D(2003, 1, 12), first2003, 0, 1},
        {"week 2", D(2003, 1, 13), first2003, 0, 2},
        {"the day before", D(2003, 1, 5), first2003, 0, 0},
        {"a week earlier", D(2002, 12, 29), first2003, 0, -1},
        {"31 December", D(2003, 12, 31), first2003, 0, 52},
        {"capped at 52", D(2004, 1, 5), first2003, 0, 52},
        {"week 53 of a 53-week year", D(2024, 12, 30), first2024, 0, 53},
        {"time of day plays no part", D(2003, 1, 12, 23, 59, 59), first2003, 0, 1},
        {"rounded to the second, as dates are written", D(2003, 1, 12, 23, 59, 59) + 0.6 / 86400, first2003, 0, 2},
        {"weeks from Sunday", D(2003, 1, 12), first2003, 1, 2},
        {"first day left out", D(2003, 1, 15), Missing, 2, 3},
        {"first day left out, week 1 from 30 December", D(2003, 12, 31), Missing, 2, 53},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(du.RetWeekNumber(c.date, c.first, c.weekStart), Int16(c.expected)) << c.label;
    }
}

TEST(RetWeekNumber, WithoutAFirstDayAZeroWeekStartIsTheRegionalFirstDay) {
    // Both calls share this variable on purpose. The regional day must not be written back, or the
    // first call would leave a 1 here and the second would go on counting Sunday weeks. 12 January
    // 2003 is a Sunday: it opens week 3 when week 1 starts on 29 December, but closes week 2 when
    // week 1 starts on 30 December.
    int32_t weekStart = 0;
    {
        environment::ScopedPin pin(D(2020, 1, 1), 1);
        EXPECT_EQ(du.RetWeekNumber(D(2003, 1, 12), Missing, weekStart), Int16(3)) << "Sunday weeks";
    }
    {
        environment::ScopedPin pin(D(2020, 1, 1), 2);
        EXPECT_EQ(du.RetWeekNumber(D(2003, 1, 12), Missing, weekStart), Int16(2)) << "Monday weeks";
    }
    EXPECT_EQ(weekStart, 0);
}

TEST(RetWeekNumber, Errors) {
    int32_t weekStart = 0;
    // The 16-bit limit applies to the raw count, so a date this far off raises an overflow instead
    // of being capped at 52.
    ExpectDateError(DateErrorKind::Overflow,
                    [&] { du.RetWeekNumber(D(9999, 12, 31), Variant(D(2003, 1, 6)), weekStart); },
                    "more than 32767 weeks");
    EXPECT_EQ(weekStart, 2) << "the week start found stays when a later step fails";

    // With weeks starting one weekday later than 1 January 100, the week holding that day would
    // have begun six days earlier, before the first date there is.
    const int32_t dayAfterJan100 = Weekday(D(100, 1, 1), 1) % 7 + 1;
    ExpectDateErrors({
        {"week begins before 1 January 100", DateErrorKind::Range,
         [&] { du.RetWeekNumber(D(100, 3, 1), Variant(D(100, 1, 1)), dayAfterJan100); }},
        {"week start 9", DateErrorKind::InvalidArgument, [] { du.RetWeekNumber(D(2003, 3, 1), Missing, 9); }},
        {"first day of letters", DateErrorKind::Conversion, [] { du.RetWeekNumber(D(2003, 3, 1), Text("x")); }},
    });
}

// The last week-year of the range is numbered to its last day as the typed core numbers it,
// although the count of its weeks looks beyond 31 December 9999.
TEST(RetWeekNumber, NumbersEveryDayOf9999AsTheTypedCore) {
    for (int32_t ws = 1; ws <= 7; ++ws) {
        const int64_t first = weekyear::FirstDayOfYear(9999, ws);
        // The next week-year may start in January 10000, so the end is cut at the last day a
        // DateValue can hold.
        const int64_t last = std::min<int64_t>(weekyear::FirstDayOfYear(10000, ws) - 1, DateValue::kLastDay);
        for (int64_t day = first; day <= last; ++day) {
            const DateValue date = DateValue::FromDayNumber(day);
            const int week = ToWeekDate(date.ToSysDays(), weekyear::SixDayRule(ws)).week;
            // An assertion that ends the test at the first mismatch, since a wrong rule would
            // otherwise report hundreds of days.
            ASSERT_EQ(du.RetWeekNumber(date, Variant(DateValue::FromDayNumber(first)), ws).Integer(), week)
                << "week start " << ws << ", " << Format(date, "mm/dd/yyyy");
        }
        // Leaving the first day out takes another path to week 1, which must also get through the
        // last day without a range error.
        EXPECT_NO_THROW((void)du.RetWeekNumber(D(9999, 12, 31), Missing, ws));
    }
}

// Week n starts (n - 1) * 7 days after week 1, and its last day is six days later: week 52 is 357
// days after 6 January 2003, so 29 December. That offset has to fit 16 bits, which makes 4682 the
// largest week (4681 * 7 = 32767) and -4680 the smallest (-32767). The extra six days of
// RetLastDay don't count towards the limit.
TEST(RetFirstDayAndRetLastDay, GiveTheDaysOfANumberedWeekAsText) {
    const Variant first2003(D(2003, 1, 6));
    struct Case {
        const char* label;
        int16_t week;
        Variant first;
        Variant year;
        int32_t weekStart;
        const char* firstDay;
        const char* lastDay;
    } cases[] = {
        {"week 1", 1, first2003, Missing, 0, "01/06/2003", "01/12/2003"},
        {"week 2", 2, first2003, Missing, 0, "01/13/2003", "01/19/2003"},
        {"week 52", 52, first2003, Missing, 0, "12/29/2003", "01/04/2004"},
        {"week 0", 0, first2003, Missing, 0, "12/30/2002", "01/05/2003"},
        {"week 1 holds 1 January", 1, Variant(D(2003, 1, 1)), Missing, 2, "12/30/2002", "01/05/2003"},
        {"first day left out", 1, Missing, Year16(2003), 2, "12/30/2002", "01/05/2003"},
        {"largest week", 4682, first2003, Missing, 0, "09/22/2092", "09/28/2092"},
        {"smallest week", -4680, first2003, Missing, 0, "04/21/1913", "04/27/1913"},
        {"four-digit year", 1, Variant(D(100, 1, 4)), Missing, 0, "01/04/0100", "01/10/0100"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(du.RetFirstDay(c.week, c.first, c.year, c.weekStart), Text(c.firstDay)) << c.label;
        EXPECT_EQ(du.RetLastDay(c.week, c.first, c.year, c.weekStart), Text(c.lastDay)) << c.label;
    }
    environment::ScopedPin pin(D(2003, 8, 1));
    EXPECT_EQ(du.RetFirstDay(1, Missing, Missing, 2), Text("12/30/2002")) << "the current year";
}

TEST(RetFirstDayAndRetLastDay, Errors) {
    const Variant first2003(D(2003, 1, 6));
    // One week past either end overflows: 4682 * 7 is 32774. Running past 31 December 9999 is a
    // range error instead, even when week 1 starts in range and just its last day falls outside.
    ExpectDateErrors({
        {"week 4683", DateErrorKind::Overflow, [&] { du.RetFirstDay(4683, first2003); }},
        {"week -4681", DateErrorKind::Overflow, [&] { du.RetLastDay(-4681, first2003); }},
        {"week -32768", DateErrorKind::Overflow, [&] { du.RetFirstDay(-32768, first2003); }},
        {"week after 9999", DateErrorKind::Range, [] { du.RetFirstDay(100, Variant(D(9999, 1, 4))); }},
        {"last day after 9999", DateErrorKind::Range, [] { du.RetLastDay(1, Variant(D(9999, 12, 31))); }},
        {"week start 8", DateErrorKind::InvalidArgument, [&] { du.RetLastDay(1, first2003, Missing, 8); }},
        {"year of letters", DateErrorKind::Conversion, [] { du.RetFirstDay(1, Missing, Text("abc"), 2); }},
    });

    int32_t weekStart = 0;
    ExpectDateError(DateErrorKind::Overflow, [&] { du.RetFirstDay(5000, first2003, Missing, weekStart); }, "week 5000");
    EXPECT_EQ(weekStart, 2) << "the week start found stays when a later step fails";
}

// The date moves back by zero to six days and keeps its time of day. Sunday 2 March 2003 goes back
// the full six in Monday weeks, to 24 February.
TEST(RetBeginOfWeek, IsTheLatestWeekStartOnOrBeforeTheDate) {
    struct Case {
        const char* label;
        DateValue date;
        int32_t whatDay;
        DateValue expected;
    } cases[] = {
        {"Wednesday, Monday weeks", D(2003, 3, 5), 2, D(2003, 3, 3)},
        {"Wednesday, Sunday weeks", D(2003, 3, 5), 1, D(2003, 3, 2)},
        {"a Monday itself", D(2003, 3, 3), 2, D(2003, 3, 3)},
        {"Sunday, Monday weeks", D(2003, 3, 2), 2, D(2003, 2, 24)},
        {"keeps the time", D(2003, 3, 5, 14, 30), 2, D(2003, 3, 3, 14, 30)},
        {"keeps the time before 1900", D(1850, 3, 6, 14, 30), 2, D(1850, 3, 4, 14, 30)},
    };
    for (const Case& c : cases) EXPECT_EQ(du.RetBeginOfWeek(c.date, c.whatDay), Variant(c.expected)) << c.label;

    // Leaving the argument out means Monday whatever the region, while an explicit 0 asks the
    // region; the pin comes after this line to keep the two apart.
    EXPECT_EQ(du.RetBeginOfWeek(D(2003, 3, 5)), Variant(D(2003, 3, 3))) << "left out: Monday";
    environment::ScopedPin pin(D(2020, 1, 1), 1);
    EXPECT_EQ(du.RetBeginOfWeek(D(2003, 3, 5), 0), Variant(D(2003, 3, 2))) << "0: the regional Sunday";

    ExpectDateError(DateErrorKind::InvalidArgument, [] { du.RetBeginOfWeek(D(2003, 3, 5), 8); }, "week start 8");
    // The week start is the weekday after 1 January 100, so the step back would be six days, past
    // the earliest date.
    ExpectDateError(DateErrorKind::Range,
                    [] { du.RetBeginOfWeek(D(100, 1, 1), Weekday(D(100, 1, 1), 1) % 7 + 1); },
                    "week begins before 1 January 100");
}

}  // namespace
}  // namespace kalendo
