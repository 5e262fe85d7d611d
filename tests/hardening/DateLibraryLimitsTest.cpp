// The date library at the limits of its numbers and dates: the largest doubles, and the last
// moments of 31 December 9999, which round to the second beyond the range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "tests/platform/TestDates.h"

namespace kalendo {
namespace {

// The plain text of a number is read back by the date utilities (Julian2WeekNo reads its
// argument through that text), so every finite number's text must read back to it.
TEST(NumberText, EveryFiniteNumberReadsBack) {
    const double max = std::numeric_limits<double>::max();
    for (double x : {max, -max, std::nextafter(max, 0.0), 1.797693134862315e308, 1e308, 123456789012345.0,
                     0.1, -2.5e-300}) {
        const std::string text = NumberToText(x);
        ASSERT_NO_THROW(static_cast<void>(Val(text))) << text;
        EXPECT_NEAR(Val(text), x, std::fabs(x) * 1e-14) << text;
        ASSERT_TRUE(TryNumberFromText(text)) << text;
    }
}

TEST(NumberText, Julian2WeekNoAnswersForTheLargestNumbers) {
    const double max = std::numeric_limits<double>::max();
    const clsDateUtilities du;
    for (double x : {max, -max}) {
        Variant week;
        ASSERT_NO_THROW(week = du.Julian2WeekNo(x)) << x;
        EXPECT_EQ(week.Kind(), VariantKind::Double);
        EXPECT_NEAR(week.Double(), x / 7, max * 1e-14);
    }
}

// A moment less than half a second before the end of the range rounds to the next second,
// 1 January 10000; every function must still see it on Friday 31 December 9999.
TEST(LastMoments, AreOnTheLastDayForEveryFunction) {
    const DateValue lastDay = testing::D(9999, 12, 31);
    for (double time : {86399.0 / 86400.0, 0.9999999, 1.0 - 1e-9}) {
        const DateValue d = DateValue::FromLinear(lastDay.Linear() + time);
        EXPECT_EQ(Year(d), 9999) << time;
        EXPECT_EQ(Day(d), 31) << time;
        EXPECT_EQ(Weekday(d, 1), 6) << time;  // Friday
        EXPECT_EQ(Weekday(d, 2), 5) << time;
        EXPECT_EQ(DateDiff("d", lastDay, d), 0) << time;
        EXPECT_EQ(DateDiff("ww", testing::D(9999, 12, 26), d, 1), 0) << time;
        EXPECT_EQ(Format(d, "dddd"), "Friday") << time;
    }
}

}  // namespace
}  // namespace kalendo
