/*
 * Pins down the date functions by worked examples: weekdays, adding and counting intervals, week
 * numbers, building dates from parts, the clock, and reading numbers from text. Most tests walk a
 * table of cases and print the failing input beside the result. Dates are built with D, so the
 * expected values do not depend on text parsing. Where the clock or the default week start
 * matters, a ScopedPin fixes it until the end of its scope.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "kalendo/platform/datelib/DateError.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/environment/Environment.h"
#include "tests/platform/TestDates.h"

namespace kalendo {
namespace {

using testing::D;

TEST(DateFunctions, WeekdayCountsFromTheFirstDayOfTheWeek) {
    // 5 March 2003 was a Wednesday.
    EXPECT_EQ(Weekday(D(2003, 3, 5)), 4);
    // The result is a position within the week, not a fixed weekday code. Wednesday is 4 in a
    // Sunday week, 3 when weeks start on Monday (2), and 7 when they start on Thursday (5),
    // because it is then the last day.
    EXPECT_EQ(Weekday(D(2003, 3, 5), 2), 3);
    EXPECT_EQ(Weekday(D(2003, 3, 5), 4), 1);
    EXPECT_EQ(Weekday(D(2003, 3, 5), 5), 7);
    EXPECT_EQ(Weekday(D(1899, 12, 30)), 7);
    EXPECT_EQ(Weekday(D(100, 1, 1)), 6);  // a Friday, proleptic Gregorian
    // The fraction of a negative serial still runs forward from midnight: -1.25 is 29 December
    // 1899 at 06:00, a Friday, and not 18:00 two days before day zero.
    EXPECT_EQ(Weekday(DateValue::FromSerial(-1.25)), 6);
    // A week start of 0 means the environment's own, so it is pinned to Monday here; otherwise the
    // answer would follow the machine's locale.
    environment::ScopedPin pin(D(2003, 3, 5), 2);
    EXPECT_EQ(Weekday(D(2003, 3, 5), 0), 3);
    for (int bad : {-1, 8, 100}) {
        try {
            static_cast<void>(Weekday(D(2003, 3, 5), bad));
            ADD_FAILURE() << bad;
        } catch (const DateError& e) {
            EXPECT_EQ(e.Kind(), DateErrorKind::InvalidArgument);
        }
    }
}

// Months, quarters and years keep the day of the month where it exists and otherwise fall back to
// the last day: 29 February 2004 plus a year is 28 February 2005, and 30 November 2003 plus a
// quarter is 29 February 2004. The time of day is kept. The last row steps over day zero: -1.25 is
// 06:00 on 29 December 1899, so a day later is 0.25; plain addition would give -0.25.
TEST(DateFunctions, DateAddStepsDaysWeeksMonthsAndYears) {
    struct Case {
        const char* interval;
        double number;
        DateValue from, expected;
    } cases[] = {
        {"d", 1, D(2009, 12, 31), D(2010, 1, 1)},
        {"d", -1, D(2008, 3, 1), D(2008, 2, 29)},
        {"d", 364, D(2008, 12, 29), D(2009, 12, 28)},
        {"ww", 1, D(2009, 3, 27), D(2009, 4, 3)},
        {"ww", -1, D(2009, 3, 2), D(2009, 2, 23)},
        {"yyyy", 1, D(2004, 2, 29), D(2005, 2, 28)},
        {"yyyy", 1, D(2003, 1, 6, 14, 30), D(2004, 1, 6, 14, 30)},
        {"m", 1, D(2003, 1, 31), D(2003, 2, 28)},
        {"m", -13, D(2003, 3, 15), D(2002, 2, 15)},
        {"q", 1, D(2003, 11, 30), D(2004, 2, 29)},
        {"h", 25, D(2003, 1, 1), D(2003, 1, 2, 1)},
        {"n", -1, D(2003, 1, 1), D(2002, 12, 31, 23, 59)},
        {"s", 61, D(1899, 12, 29, 6), D(1899, 12, 29, 6, 1, 1)},
        {"d", 1, DateValue::FromSerial(-1.25), DateValue::FromSerial(0.25)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateAdd(c.interval, c.number, c.from), c.expected) << c.interval << " " << c.number;
    }
    // Results must stay within the years 100 to 9999. The huge count in the last line has to end
    // in a DateError too, not in an undefined conversion to an integer.
    EXPECT_THROW(static_cast<void>(DateAdd("d", 1, D(9999, 12, 31))), DateError);
    EXPECT_THROW(static_cast<void>(DateAdd("yyyy", -1, D(100, 6, 1))), DateError);
    EXPECT_THROW(static_cast<void>(DateAdd("x", 1, D(2003, 1, 1))), DateError);
    EXPECT_THROW(static_cast<void>(DateAdd("d", 1e300, D(2003, 1, 1))), DateError);
}

// Intervals count the boundaries crossed, not the time elapsed: 23:00 to 01:00 is one day, and 31
// January to 1 February is one month. "w" is the exception and counts whole spans of seven days,
// so the 13 days from 1 to 14 January give 1. "ww" counts the week starts passed, so Saturday to
// Sunday is already 1 in Sunday weeks. Swapped dates give a negative count.
TEST(DateFunctions, DateDiffCountsBoundaries) {
    struct Case {
        const char* interval;
        DateValue a, b;
        int32_t firstDay;
        int64_t expected;
    } cases[] = {
        {"d", D(2003, 1, 1, 23), D(2003, 1, 2, 1), 1, 1},
        {"y", D(2004, 3, 1), D(2003, 3, 1), 1, -366},
        {"w", D(2003, 1, 1), D(2003, 1, 14), 1, 1},
        {"w", D(2003, 1, 14), D(2003, 1, 1), 1, -1},
        {"ww", D(2002, 12, 29), D(2003, 1, 5), 1, 1},   // Sunday to Sunday
        {"ww", D(2003, 1, 4), D(2003, 1, 5), 1, 1},     // Saturday to Sunday crosses one
        {"ww", D(2003, 1, 5), D(2003, 1, 11), 1, 0},
        {"ww", D(2003, 1, 5), D(2003, 1, 6), 2, 1},     // Monday weeks
        {"ww", D(2003, 1, 12), D(2002, 12, 29), 1, -2},
        {"m", D(2003, 1, 31), D(2003, 2, 1), 1, 1},
        {"m", D(1970, 3, 15), D(2004, 8, 20), 1, 413},
        {"yyyy", D(2003, 12, 31), D(2004, 1, 1), 1, 1},
        {"q", D(2003, 3, 31), D(2003, 4, 1), 1, 1},
        {"h", D(2003, 1, 1, 10, 59), D(2003, 1, 1, 11, 0), 1, 1},
        {"s", D(2003, 1, 1), D(2003, 1, 2), 1, 86400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateDiff(c.interval, c.a, c.b, c.firstDay), c.expected) << c.interval;
    }
    EXPECT_THROW(static_cast<void>(DateDiff("ww", D(2003, 1, 1), D(2003, 2, 1), 8)), DateError);
}

// The first-week rule decides which week is number 1: 1 takes the week holding 1 January, 2 the
// first with at least four days in the year, 3 the first full one. Under rule 3 with Monday weeks,
// 30 March 2009 lies 84 days after 5 January, which is 12 weeks, so it is in week 13.
TEST(DateFunctions, DatePartWeekOfYearUnderEachFirstWeekRule) {
    struct Case {
        DateValue date;
        int32_t firstDay, firstWeek, expected;
    } cases[] = {
        {D(2003, 1, 1), 1, 1, 1},
        {D(2003, 1, 5), 1, 1, 2},
        {D(2003, 12, 31), 1, 1, 53},
        {D(2009, 3, 2), 2, 3, 9},    // first full Monday week of 2009 begins 5 January
        {D(2009, 3, 30), 2, 3, 13},
        {D(2009, 1, 4), 2, 3, 52},   // before week 1: the last week of 2008
        {D(2004, 1, 1), 2, 2, 1},    // ISO: 1 January 2004 (Thursday) is in week 1
        {D(2005, 1, 1), 2, 2, 53},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DatePart("ww", c.date, c.firstDay, c.firstWeek), c.expected)
            << c.firstDay << "/" << c.firstWeek << " " << Year(c.date) << "-" << Month(c.date) << "-" << Day(c.date);
    }
    EXPECT_EQ(DatePart("y", D(2004, 12, 31)), 366);
    EXPECT_EQ(DatePart("w", D(2003, 3, 5), 2), 3);
    EXPECT_EQ(DatePart("q", D(2003, 8, 1)), 3);
    EXPECT_EQ(DatePart("n", D(2003, 8, 1, 13, 45)), 45);
}

TEST(DateFunctions, PartsOfADate) {
    DateValue d = D(2003, 3, 15, 23, 59, 59);
    EXPECT_EQ(Year(d), 2003);
    EXPECT_EQ(Month(d), 3);
    EXPECT_EQ(Day(d), 15);
    EXPECT_EQ(Hour(d), 23);
    EXPECT_EQ(Minute(d), 59);
    EXPECT_EQ(Second(d), 59);
    // This is less than a hundredth of a second short of midnight. Day, Weekday and DateOnly must
    // all round it the same way, or a date could show one day and the weekday of another.
    DateValue almostMidnight = DateValue::FromDayNumber(DayNumberFromCivil(2003, 3, 15), 0.9999999);
    EXPECT_EQ(Day(almostMidnight), 16);  // rounded to the second, consistently with Weekday
    EXPECT_EQ(Weekday(almostMidnight), 1);
    EXPECT_EQ(almostMidnight.DateOnly(), D(2003, 3, 16));
}

// Month and day may lie outside their usual ranges and carry over: day 0 is the last day of the
// month before, month 0 the December before. Only the final date is held to the range, so month 13
// of 9999 with day 0 is accepted as 31 December 9999, while day 1 would be in the year 10000 and
// throws.
TEST(DateFunctions, DateSerialCarriesMonthsAndDays) {
    EXPECT_EQ(DateSerial(2004, 3, 0), D(2004, 2, 29));
    EXPECT_EQ(DateSerial(2003, 13, 0), D(2003, 12, 31));
    EXPECT_EQ(DateSerial(2003, 0, 1), D(2002, 12, 1));
    EXPECT_EQ(DateSerial(2003, 1, 32), D(2003, 2, 1));
    EXPECT_EQ(DateSerial(9999, 13, 0), D(9999, 12, 31));
    EXPECT_EQ(DateSerial(3, 1, 1), D(2003, 1, 1));
    EXPECT_THROW(static_cast<void>(DateSerial(9999, 13, 1)), DateError);
    EXPECT_THROW(static_cast<void>(DateSerial(100, 1, 0)), DateError);
}

TEST(DateFunctions, TheClockCanBePinned) {
    environment::ScopedPin pin(D(2009, 3, 11, 14, 30));
    EXPECT_EQ(Now(), D(2009, 3, 11, 14, 30));
    EXPECT_EQ(Date(), D(2009, 3, 11));
    // A time alone is a fraction of day zero, here 14.5 hours out of 24.
    EXPECT_EQ(Time(), DateValue::FromLinear(14.5 / 24));
}

TEST(DateFunctions, IsDateAndIsNumeric) {
    EXPECT_TRUE(IsDate(Variant(D(2003, 1, 1))));
    EXPECT_TRUE(IsDate("1/1/2003"));
    EXPECT_FALSE(IsDate(Variant(37000)));
    EXPECT_FALSE(IsDate(Variant::Null()));
    EXPECT_FALSE(IsDate(Missing));
    EXPECT_TRUE(IsNumeric("-5"));
    EXPECT_TRUE(IsNumeric(" 1.5 "));
    // An Empty Variant counts as numeric, but an empty text does not.
    EXPECT_TRUE(IsNumeric(Variant()));
    EXPECT_FALSE(IsNumeric(""));
    EXPECT_FALSE(IsNumeric("ab"));
    EXPECT_FALSE(IsNumeric(Variant(D(2003, 1, 1))));
    EXPECT_FALSE(IsNumeric(Variant::Null()));
}

// Val never rejects a text: it reads the longest number at the start and gives 0 when there is
// none. In "1e" the exponent has no digits, so only the 1 counts.
TEST(DateFunctions, ValReadsTheNumberATextBeginsWith) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"15", 15}, {"15 weeks", 15}, {"  -7.5x", -7.5}, {"", 0}, {"abc", 0}, {".5", 0.5},
        {"1e3", 1000}, {"1e", 1}, {"3/5/2009", 3}, {"+2", 2}, {"-", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Val(c.text), c.expected) << c.text;
    // Too large a number is held at the largest finite double with its sign, and too small a one
    // becomes 0.
    EXPECT_EQ(Val("1e999"), std::numeric_limits<double>::max());
    EXPECT_EQ(Val("-" + std::string(400, '9')), -std::numeric_limits<double>::max());
    EXPECT_EQ(Val("1e-999"), 0);
    // Int rounds towards minus infinity, so -10.45 gives -11, not -10.
    EXPECT_EQ(Int(-10.45), -11);
    EXPECT_EQ(Int(3.0), 3);
}

TEST(DateFunctions, NamesAreEnglish) {
    EXPECT_EQ(WeekdayName(2), "Monday");
    EXPECT_EQ(WeekdayName(7, true), "Sat");
    EXPECT_EQ(MonthName(9), "September");
    EXPECT_EQ(MonthName(1, true), "Jan");
    EXPECT_THROW(static_cast<void>(MonthName(13)), DateError);
}

}  // namespace
}  // namespace kalendo
