/*
 * Pins down how a DateValue holds a moment as a whole day number, with day 0 on 30 December 1899,
 * plus a time of day counted forward from midnight. The first group covers serials, day
 * arithmetic, the range limits and the civil calendar; the second covers the exchange with
 * std::chrono types. Expected dates come from D, from literals or from std::chrono, which acts as
 * the independent calendar.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "kalendo/platform/datelib/DateError.h"
#include "kalendo/platform/datelib/DateValue.h"
#include "tests/platform/TestDates.h"

namespace kalendo {
namespace {

using testing::D;

// A serial's sign belongs to its whole days alone: -1.25 is day -1 at 06:00, not a quarter day
// before it. On the linear scale the same moment is -0.75.
TEST(DateValue, SerialFormCountsTheFractionForwardBeforeDayZero) {
    struct Case {
        double serial;
        int64_t day;
        double time;
    } cases[] = {
        {0.0, 0, 0.0}, {0.25, 0, 0.25}, {-0.25, 0, 0.25}, {-1.25, -1, 0.25}, {-2.5, -2, 0.5}, {37696.75, 37696, 0.75},
    };
    for (const Case& c : cases) {
        DateValue d = DateValue::FromSerial(c.serial);
        EXPECT_EQ(d.DayNumber(), c.day) << c.serial;
        EXPECT_DOUBLE_EQ(d.TimeOfDay(), c.time) << c.serial;
        if (c.serial != -0.25) {  // -0.25 and 0.25 are the same moment; 0.25 is its serial form
            EXPECT_DOUBLE_EQ(d.Serial(), c.serial) << c.serial;
        }
    }
}

TEST(DateValue, AddingDaysKeepsTheTimeOfDayOnBothSidesOfDayZero) {
    DateValue morning = DateValue::FromSerial(2.25);  // 1 January 1900, 06:00
    // Only the day number moves: 2 - 5 = -3 while 0.25 stays, so the serial is -3.25. Plain
    // subtraction on the serial would give -2.75, which reads as 18:00 on day -2.
    DateValue earlier = morning - 5;
    EXPECT_EQ(earlier.DayNumber(), -3);
    EXPECT_DOUBLE_EQ(earlier.TimeOfDay(), 0.25);
    EXPECT_DOUBLE_EQ(earlier.Serial(), -3.25);
    EXPECT_EQ(earlier + 5, morning);
    // As serials -1.75 is below -1.25, yet 18:00 comes after 06:00 of the same day.
    EXPECT_GT(DateValue::FromSerial(-1.75), DateValue::FromSerial(-1.25));
}

TEST(DateValue, RangeEndsAreTheFirstOfYear100AndTheLastOfYear9999) {
    EXPECT_EQ(DayNumberFromCivil(100, 1, 1), DateValue::kFirstDay);
    EXPECT_EQ(DayNumberFromCivil(9999, 12, 31), DateValue::kLastDay);
    EXPECT_NO_THROW(DateValue::FromDayNumber(DateValue::kFirstDay));
    EXPECT_NO_THROW(DateValue::FromDayNumber(DateValue::kLastDay, 86399.0 / 86400.0));
    // The range is half-open on the linear scale: kFirstDay is in, kLastDay + 1 is out. Near
    // kFirstDay neighbouring doubles are about 1e-10 apart, so 1e-9 below it is still a distinct
    // value. The huge values fit no int64_t, so they must be refused before any conversion to an
    // integer.
    for (double outside : {DateValue::kFirstDay - 1e-9, DateValue::kLastDay + 1.0, 1e300, -1e300}) {
        try {
            DateValue::FromLinear(outside);
            ADD_FAILURE() << outside << " was accepted";
        } catch (const DateError& e) {
            EXPECT_EQ(e.Kind(), DateErrorKind::Range);
        }
    }
    // NaN compares false with both limits, so a check that only looks for values below or above
    // them would let it through.
    EXPECT_THROW(DateValue::FromSerial(std::nan("")), DateError);
    EXPECT_THROW(D(9999, 12, 31) + 1, DateError);
    EXPECT_THROW(D(100, 1, 1) - 1, DateError);
}

TEST(DateValue, CivilConversionAgreesWithStdChronoOverTheWholeRange) {
    using namespace std::chrono;
    const sys_days origin = sys_days(year{1899} / December / 30);
    // Walks about 3.6 million days. ASSERT stops at the first mismatch, where EXPECT could report
    // millions.
    for (int64_t n = DateValue::kFirstDay; n <= DateValue::kLastDay; ++n) {
        year_month_day ymd(origin + days(n));
        CivilDate c = CivilFromDayNumber(n);
        ASSERT_EQ(c.year, static_cast<int>(ymd.year())) << n;
        ASSERT_EQ(c.month, static_cast<int>(static_cast<unsigned>(ymd.month()))) << n;
        ASSERT_EQ(c.day, static_cast<int>(static_cast<unsigned>(ymd.day()))) << n;
        ASSERT_EQ(DayNumberFromCivil(c.year, c.month, c.day), n);
    }
}

TEST(DateValue, MonthLengthsAndLeapYears) {
    EXPECT_EQ(DaysInMonth(2004, 2), 29);
    // 1900 is divisible by 100 but not by 400, so it has no leap day; 2000 has one.
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2003, 4), 30);
    EXPECT_EQ(DaysInMonth(2003, 12), 31);
}

}  // namespace
}  // namespace kalendo

namespace kalendo {
namespace {

using namespace std::chrono;

// A program mixes the library's dates and std::chrono without texts, both ways, on either side
// of 30 December 1899 and at the ends of the range.
TEST(DateValueChrono, ConvertsBothWays) {
    const struct {
        year_month_day date;
        seconds time;
    } cases[] = {{2003y / March / 15, 9h + 5min}, {1899y / December / 29, 6h}, {100y / January / 1, 0s},
                 {9999y / December / 31, 23h + 59min + 59s}, {2024y / February / 29, 12h}};
    for (const auto& c : cases) {
        const DateValue d = DateValue::FromChrono(c.date, c.time);
        EXPECT_EQ(d.ToYearMonthDay(), c.date) << d.Linear();
        // 09:05 is 32700 / 86400 of a day, which has no exact binary form, so SecondOfDay has to
        // come back to the whole second.
        EXPECT_EQ(d.SecondOfDay(), c.time) << d.Linear();
        EXPECT_EQ(d.ToSysDays(), sys_days{c.date});
        EXPECT_EQ(DateValue::FromChrono(sys_days{c.date}, c.time), d);
        const CivilDate civil = CivilFromDayNumber(d.DayNumber());
        EXPECT_EQ(civil.year, static_cast<int>(c.date.year()));
    }
    // Without a time FromChrono gives midnight, and a default DateValue is day 0.
    EXPECT_EQ(DateValue::FromChrono(1899y / December / 30), DateValue());
}

// Refused in turn: a year before 100, a day that the calendar lacks, and times outside 0 s up to
// but excluding 24 h. A full 24 h is not carried into the next day.
TEST(DateValueChrono, RefusesWhatIsNoDateInTheRange) {
    EXPECT_THROW(DateValue::FromChrono(99y / December / 31), DateError);
    EXPECT_THROW(DateValue::FromChrono(2003y / February / 29), DateError);
    EXPECT_THROW(DateValue::FromChrono(2003y / March / 1, 24h), DateError);
    EXPECT_THROW(DateValue::FromChrono(2003y / March / 1, -1s), DateError);
}

}  // namespace
}  // namespace kalendo
