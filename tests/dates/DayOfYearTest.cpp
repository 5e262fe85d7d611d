/*
 * Checks the conversions between a date and its day number counted from a chosen first day, the
 * step from day number to week number, and the leap year and month end helpers. Date2Julian and
 * Julian2Date agree from day 1 onwards but number the days before the first day differently.
 * Without a first day, counting starts on 1 January. Arguments are Variants, so text, empty, null
 * and left-out values each have cases of their own.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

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

// At namespace scope, so the lambdas passed to the error helpers can use it with an empty capture
// list.
const clsDateUtilities du;

// A date n days after the first day gets n + 1, and one n days before it gets -n, which is why 0
// never comes up for a whole day. 1 March 2003 is 54 days after 6 January, hence 55. A time of day
// stays as a fraction: noon on the first day is 1.5.
TEST(Date2Julian, NumbersDaysFromTheFirstDayWithNoDayZero) {
    const Variant first2003(D(2003, 1, 6));
    struct Case {
        const char* label;
        Variant date;
        Variant first;
        double expected;
    } cases[] = {
        {"first day", Variant(D(2003, 1, 6)), first2003, 1},
        {"next day", Variant(D(2003, 1, 7)), first2003, 2},
        {"1 March", Variant(D(2003, 3, 1)), first2003, 55},
        {"31 December", Variant(D(2003, 12, 31)), first2003, 360},
        {"day before", Variant(D(2003, 1, 5)), first2003, -1},
        {"week before", Variant(D(2002, 12, 30)), first2003, -7},
        {"noon", Variant(D(2003, 1, 6, 12)), first2003, 1.5},
        {"date as text", Text("3/1/2003"), first2003, 55},
        {"first day as text", Variant(D(2003, 1, 7)), Text("01/06/2003"), 2},
        {"from 1 January", Variant(D(2003, 3, 1)), Missing, 60},
        {"end of a common year", Variant(D(2003, 12, 31)), Missing, 365},
        {"end of a leap year", Variant(D(2004, 12, 31)), Missing, 366},
    };
    for (const Case& c : cases) EXPECT_EQ(du.Date2Julian(c.date, c.first), Variant(c.expected)) << c.label;
}

TEST(Date2Julian, AnEmptyDateIsToday) {
    // The pinned time of 15:45 shows that today is taken without its time, since the results below
    // are whole numbers.
    environment::ScopedPin pin(D(2003, 3, 1, 15, 45));
    EXPECT_EQ(du.Date2Julian(Variant()), Variant(60.0)) << "empty";
    EXPECT_EQ(du.Date2Julian(Text("")), Variant(60.0)) << "empty text";
    EXPECT_EQ(du.Date2Julian(Text(""), Variant(D(2003, 1, 6))), Variant(55.0)) << "empty text, first day given";
}

TEST(Date2Julian, Errors) {
    ExpectDateError(DateErrorKind::Conversion, [] { du.Date2Julian(Text("abc")); }, "date of letters");
    ExpectDateError(DateErrorKind::InvalidUseOfNull, [] { du.Date2Julian(Variant::Null()); }, "null date");
    ExpectDateError(DateErrorKind::Conversion, [] { du.Date2Julian(Variant(D(2003, 1, 6)), Text("x")); },
                    "first day of letters");
}

// The result is the first day plus the number less 1, with no gap at zero: day 0 is 5 January and
// day -1 is 4 January. Date2Julian gives -1 for 5 January, so a negative number does not survive a
// round trip.
TEST(Julian2Date, GivesTheDateOfADayNumber) {
    const Variant first2003(D(2003, 1, 6));
    struct Case {
        const char* label;
        Variant day;
        Variant first;
        Variant year;
        const char* expected;
    } cases[] = {
        {"day 1", Variant(1.0), first2003, Missing, "01/06/2003"},
        {"day 360", Year16(360), first2003, Missing, "12/31/2003"},
        {"day 0", Year16(0), first2003, Missing, "01/05/2003"},
        {"day -1", Year16(-1), first2003, Missing, "01/04/2003"},
        {"day as text", Text("360"), first2003, Missing, "12/31/2003"},
        {"from 1 January", Year16(60), Missing, Year16(2003), "03/01/2003"},
        {"leap year", Year16(60), Missing, Text("2004"), "02/29/2004"},
        {"first day given, year ignored", Year16(1), first2003, Text("abc"), "01/06/2003"},
    };
    for (const Case& c : cases) {
        // Julian2Date can write to its year argument, so each case passes a copy and compares it
        // with the original afterwards.
        Variant year = c.year;
        EXPECT_EQ(du.Julian2Date(c.day, c.first, year), Text(c.expected)) << c.label;
        EXPECT_EQ(year, c.year) << c.label << ": a given year is not written";
    }
}

// The year is written back only when it and the first day are both left out, so the caller learns
// which year was used.
TEST(Julian2Date, BothLeftOutTakesAndStoresTheCurrentYear) {
    environment::ScopedPin pin(D(2003, 7, 4));
    Variant year = Missing;
    EXPECT_EQ(du.Julian2Date(Year16(60), Missing, year), Text("03/01/2003"));
    EXPECT_EQ(year, Year16(2003));
    EXPECT_EQ(du.Julian2Date(Year16(60)), Text("03/01/2003")) << "nothing to store into";
}

// The years 100 to 9999 hold about 3.6 million days, so a step of 4 million in either direction
// leaves the range from any start.
TEST(Julian2Date, Errors) {
    ExpectDateErrors({
        {"day of letters", DateErrorKind::Conversion, [] { du.Julian2Date(Text("abc"), Variant(D(2003, 1, 6))); }},
        {"null day", DateErrorKind::InvalidUseOfNull, [] { du.Julian2Date(Variant::Null(), Variant(D(2003, 1, 6))); }},
        {"first day of letters", DateErrorKind::Conversion, [] { du.Julian2Date(Year16(1), Text("x")); }},
        {"year of letters", DateErrorKind::Conversion, [] { du.Julian2Date(Year16(1), Missing, Text("abc")); }},
        {"beyond 9999", DateErrorKind::Range, [] { du.Julian2Date(Variant(4e6), Variant(D(2003, 1, 6))); }},
        {"before 100", DateErrorKind::Range, [] { du.Julian2Date(Variant(-4e6), Variant(D(2003, 1, 6))); }},
    });
}

// The week is the day number divided by 7 and rounded up, also below zero: 7.5 gives 2, -6 gives 0
// and -8 gives -1. Text counts by its leading number, so "15 days" is week 3, and text without one
// is 0, while null is an error.
TEST(Julian2WeekNo, GivesSevenDaysToAWeekFromDayOne) {
    struct Case {
        const char* label;
        Variant day;
        double expected;
    } cases[] = {
        {"1", Year16(1), 1},           {"7", Year16(7), 1},
        {"8", Year16(8), 2},           {"364", Variant(int32_t{364}), 52},
        {"365", Variant(365.0), 53},   {"366", Year16(366), 53},
        {"0", Year16(0), 0},           {"-1", Year16(-1), 0},
        {"-6", Year16(-6), 0},         {"-7", Year16(-7), -1},
        {"-8", Variant(-8.0), -1},     {"7.5", Variant(7.5), 2},
        {"text 15", Text("15"), 3},    {"text 15 and a word", Text("15 days"), 3},
        {"empty text", Text(""), 0},   {"empty", Variant(), 0},
        {"letters", Text("abc"), 0},
        // Beyond the doubles a text reads as the largest double, which is whole already.
        {"400 digits", Variant(std::string(400, '9')), std::numeric_limits<double>::max() / 7},
    };
    for (const Case& c : cases) EXPECT_EQ(du.Julian2WeekNo(c.day), Variant(c.expected)) << c.label;
    ExpectDateError(DateErrorKind::InvalidUseOfNull, [] { du.Julian2WeekNo(Variant::Null()); }, "null");
}

TEST(IsLeapYear, FollowsTheGregorianRuleForAnyValue) {
    struct Case {
        int16_t year;
        bool expected;
    } cases[] = {
        {2000, true},  {2004, true}, {1600, true},  {1900, false}, {2003, false},
        {2100, false}, {0, true},    {-4, true},    {-100, false}, {32767, false},
    };
    for (const Case& c : cases) EXPECT_EQ(du.IsLeapYear(c.year), c.expected) << c.year;
}

// December 9999 is here because the first day of the following month is no longer a valid date, so
// the month end cannot be reached by way of it.
TEST(EndOfMonth, IsTheLastDayOfTheMonthWithNoTime) {
    struct Case {
        DateValue date;
        DateValue expected;
    } cases[] = {
        {D(2004, 2, 15), D(2004, 2, 29)},        {D(2003, 2, 15), D(2003, 2, 28)},
        {D(2003, 12, 10), D(2003, 12, 31)},      {D(2003, 1, 31, 14, 30), D(2003, 1, 31)},
        {D(9999, 12, 15, 8), D(9999, 12, 31)},   {D(100, 1, 1), D(100, 1, 31)},
    };
    for (const Case& c : cases) EXPECT_EQ(du.EndOfMonth(c.date), c.expected) << Format(Variant(c.date), "mm/dd/yyyy");
}

}  // namespace
}  // namespace kalendo
