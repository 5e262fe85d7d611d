// Cross-checks the week-year model against ICU's Gregorian calendar, which with at least six
// days in the first week, weeks starting on any weekday and no Julian calendar before 1582
// defines the same week 1 as the first day of the year.
#include <gtest/gtest.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <cmath>
#include <memory>

#include "kalendo/dates/clsDateUtilities.h"
#include "tests/dates/TestSupport.h"

namespace kalendo {
namespace {

using testing::D;

constexpr int64_t kUnixEpochDay = 25569;  // 1 January 1970
constexpr double kMillisPerDay = 86400000.0;

class IcuWeeks {
public:
    explicit IcuWeeks(int32_t weekStart) {
        UErrorCode status = U_ZERO_ERROR;
        calendar_ = std::make_unique<icu::GregorianCalendar>(*icu::TimeZone::getGMT(), status);
        calendar_->setGregorianChange(U_DATE_MIN, status);
        calendar_->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(weekStart));
        calendar_->setMinimalDaysInFirstWeek(6);
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    }

    // The day on which ICU's week 1 of `year` begins.
    int64_t FirstDayOfWeek1(int32_t year, int32_t weekStart) {
        UErrorCode status = U_ZERO_ERROR;
        calendar_->clear();
        calendar_->set(UCAL_YEAR_WOY, year);
        calendar_->set(UCAL_WEEK_OF_YEAR, 1);
        calendar_->set(UCAL_DAY_OF_WEEK, weekStart);
        const UDate millis = calendar_->getTime(status);
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        return static_cast<int64_t>(std::floor(millis / kMillisPerDay)) + kUnixEpochDay;
    }

    // ICU's week of the year of a day.
    int32_t WeekOfYear(int64_t day) {
        UErrorCode status = U_ZERO_ERROR;
        calendar_->setTime(static_cast<double>(day - kUnixEpochDay) * kMillisPerDay, status);
        const int32_t week = calendar_->get(UCAL_WEEK_OF_YEAR, status);
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        return week;
    }

    // ICU's year, month and day of a day, to check the calendar is proleptic Gregorian.
    CivilDate Civil(int64_t day) {
        UErrorCode status = U_ZERO_ERROR;
        calendar_->setTime(static_cast<double>(day - kUnixEpochDay) * kMillisPerDay, status);
        return {calendar_->get(UCAL_YEAR, status), calendar_->get(UCAL_MONTH, status) + 1,
                calendar_->get(UCAL_DATE, status)};
    }

private:
    std::unique_ptr<icu::GregorianCalendar> calendar_;
};

TEST(IcuOracle, IcuIsProlepticGregorian) {
    IcuWeeks icu(2);
    for (DateValue d : {D(100, 1, 1), D(1500, 3, 1), D(1582, 10, 10), D(9999, 12, 31)}) {
        const CivilDate expected = CivilFromDayNumber(d.DayNumber());
        const CivilDate got = icu.Civil(d.DayNumber());
        EXPECT_EQ(got.year, expected.year);
        EXPECT_EQ(got.month, expected.month);
        EXPECT_EQ(got.day, expected.day);
    }
}

TEST(IcuOracle, FirstDaysAndWeekCountsMatchForEveryYearAndWeekStart) {
    const clsDateUtilities du;
    for (int32_t weekStart = 1; weekStart <= 7; ++weekStart) {
        IcuWeeks icu(weekStart);
        int64_t icuFirst = icu.FirstDayOfWeek1(101, weekStart);
        for (int32_t year = 101; year <= 9998; ++year) {
            const int64_t icuNext = icu.FirstDayOfWeek1(year + 1, weekStart);
            const Variant first = du.RetFirstDayOfYear(weekStart, Variant(static_cast<int16_t>(year)));
            ASSERT_EQ(first.Date().DayNumber(), icuFirst) << "first day of " << year << ", week start " << weekStart;

            const int32_t icuWeeks = icu.WeekOfYear(icuNext - 1);
            ASSERT_EQ(du.WeeksInAYear(first), icuWeeks) << "weeks of " << year << ", week start " << weekStart;
            // The last day of the week-year carries the last week's number, not the week before's.
            ASSERT_EQ(du.RetWeekNumber(DateValue::FromDayNumber(icuNext - 1), first).Integer(), icuWeeks)
                << "last day of " << year << ", week start " << weekStart;
            icuFirst = icuNext;
        }
    }
}

}  // namespace
}  // namespace kalendo
