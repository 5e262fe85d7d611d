// The calendar kernel against std::chrono's own calendar over every day of its years, and its
// shortcuts against the general forms.
#include <gtest/gtest.h>

#include <chrono>

#include "kalendo/core/Civil.h"

namespace kalendo {
namespace {

using namespace std::chrono;

// These checks run at compile time, so the functions they call must stay constexpr.
static_assert(civil::DaysFromCivil(1970, 1, 1) == 0);
static_assert(civil::DayNumberFromSysDays(sys_days{1899y / December / 30}) == 0);
// Weekday codes run from 1 for Sunday to 7 for Saturday, one more than chrono's c_encoding.
static_assert(civil::WeekdayFromCode(1) == Sunday && civil::CodeOfWeekday(Saturday) == 7);
static_assert(civil::WeekdayCodeOfDayNumber(0) == 7);  // 30 December 1899, a Saturday

TEST(Civil, AgreesWithStdChronoOnEveryDayOfItsYears) {
    const int64_t firstDay = sys_days{year::min() / January / 1}.time_since_epoch().count();
    const int64_t lastDay = sys_days{year::max() / December / 31}.time_since_epoch().count();
    // Covers the years -32767 to 32767, about 24 million days. ASSERT stops at the first wrong
    // day, where EXPECT could report millions.
    for (int64_t days = firstDay; days <= lastDay; ++days) {
        // The loop variable hides the chrono type `days`, hence the full name.
        const year_month_day expected{sys_days{std::chrono::days{days}}};
        const civil::Date date = civil::CivilFromDays(days);
        ASSERT_EQ(date.year, static_cast<int>(expected.year())) << days;
        ASSERT_EQ(date.month, static_cast<int32_t>(static_cast<unsigned>(expected.month()))) << days;
        ASSERT_EQ(date.day, static_cast<int32_t>(static_cast<unsigned>(expected.day()))) << days;
        // The way back from the date must give the same day count, so an error in either direction
        // shows.
        ASSERT_EQ(civil::DaysFromCivil(date.year, date.month, date.day), days);
        ASSERT_EQ(civil::WeekdayOfDays(days), weekday{sys_days{std::chrono::days{days}}}) << days;
        ASSERT_EQ(civil::YearOfDays(days), date.year) << days;
        ASSERT_EQ(civil::DaysOfNewYear(date.year), sys_days{expected.year() / January / 1}.time_since_epoch().count());
        ASSERT_EQ(civil::DaysInMonth(date.year, date.month),
                  static_cast<int32_t>(static_cast<unsigned>((expected.year() / expected.month() / last).day())));
    }
}

}  // namespace
}  // namespace kalendo
