// Every date from 1 January 100 to 31 December 9999: EndOfMonth is the last day of its month
// with no time of day, day-of-year numbers from 1 January run 1 to 365 or 366 and Julian2Date
// turns them back into the date; and IsLeapYear agrees with the calendar for every 16-bit year.
#include <gtest/gtest.h>

#include <chrono>

#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "tests/sweeps/CalendarOracle.h"

namespace kalendo::sweeps {
namespace {

using namespace std::chrono;

const clsDateUtilities du;

TEST(MonthAndYearSweep, MonthEndsAndDayOfYearNumbersOfEveryDate) {
    for (int32_t y = 100; y <= 9999; ++y) {
        if (!Swept(y)) continue;
        const Variant yearArgument(static_cast<int16_t>(y));
        const int64_t newYear = DayNumber(year{y} / January / 1), nextNewYear = DayNumber(year{y + 1} / January / 1);
        for (int64_t day = newYear; day < nextNewYear; ++day) {
            const Days civil = DayOf(day);
            const year_month_day ymd{civil};
            // A time of day that changes from date to date, which EndOfMonth drops.
            const DateValue date = DateValue::FromDayNumber(day, static_cast<double>((day % 86400 + 86400) % 86400) / 86400.0);
            const int64_t monthEnd = DayNumber(ymd.year() / ymd.month() / last);
            ASSERT_EQ(du.EndOfMonth(date), DateOf(monthEnd)) << DateToText(date);

            const double number = du.Date2Julian(Variant(DateOf(day))).Double();
            ASSERT_EQ(number, double(day - newYear + 1)) << MonthDayYear(day);
            Variant yearVariable = yearArgument;
            const std::string back = du.Julian2Date(Variant(number), Missing, yearVariable).String();
            ASSERT_TRUE(IsMonthDayYear(back, day)) << "day " << number << " of " << y << " is " << back;
        }
    }
}

TEST(MonthAndYearSweep, IsLeapYearAgreesWithTheCalendar) {
    for (int32_t y = INT16_MIN; y <= INT16_MAX; ++y) {
        ASSERT_EQ(du.IsLeapYear(static_cast<int16_t>(y)), year{y}.is_leap()) << y;
        if (y >= 100 && y <= 9999) {
            const auto length = sys_days{year{y + 1} / January / 1} - sys_days{year{y} / January / 1};
            ASSERT_EQ(du.IsLeapYear(static_cast<int16_t>(y)), length.count() == 366) << y;
        }
    }
}

}  // namespace
}  // namespace kalendo::sweeps
