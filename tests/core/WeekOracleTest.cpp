// The week rules against two outside oracles: ICU's Gregorian calendar (proleptic, with the
// rule's first day of the week and minimal days in the first week) for all 49 rules, and
// Hinnant's iso_week for ISO weeks.
#include <date/iso_week.h>
#include <gtest/gtest.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "kalendo/Week.h"
#include "tests/core/ChronoText.h"

namespace kalendo {
namespace {

using namespace std::chrono;
using testing::Iso;

// ICU's UDate counts milliseconds since 1970-01-01 UTC as a double, while sys_days counts whole
// days from the same point.
constexpr double kMillisPerDay = 86400000.0;

// Every year of the date utilities' range under plain builds; under the sanitizers, which slow
// the code down many times, the ends, every 400th year and a spread in between.
bool Swept(int year) {
#ifdef KALENDO_SWEEP_SAMPLED
    return year <= 110 || year >= 9990 || year % 400 == 0 || year % 13 == 0;
#else
    (void)year;
    return true;
#endif
}

// Both queries reuse one calendar, so each must first replace what the last one left in it:
// FirstDayOfWeekYear clears the fields, ToWeekDate sets a new time.
class IcuRule {
public:
    explicit IcuRule(WeekRule rule) : rule_(rule) {
        UErrorCode status = U_ZERO_ERROR;
        calendar_ = std::make_unique<icu::GregorianCalendar>(*icu::TimeZone::getGMT(), status);
        // By default ICU switches to Julian dates before October 1582. Moving the switch to the
        // earliest date makes the calendar proleptic, as std::chrono is.
        calendar_->setGregorianChange(U_DATE_MIN, status);
        // ICU numbers weekdays from Sunday 1 to Saturday 7 and c_encoding from Sunday 0, hence the
        // 1 added here and taken off again in ToWeekDate.
        calendar_->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(rule.FirstDay().c_encoding() + 1));
        calendar_->setMinimalDaysInFirstWeek(static_cast<uint8_t>(rule.MinimalDays()));
        // ICU functions return at once when the status already holds a failure, so one look at the
        // end covers the calls before it. ASSERT would not compile here, as it returns from a void
        // function.
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    }

    sys_days FirstDayOfWeekYear(int weekYear) {
        UErrorCode status = U_ZERO_ERROR;
        // Without this, a month, day or time of day left from an earlier query could take part in
        // resolving the three fields set below.
        calendar_->clear();
        calendar_->set(UCAL_YEAR_WOY, weekYear);
        calendar_->set(UCAL_WEEK_OF_YEAR, 1);
        calendar_->set(UCAL_DAY_OF_WEEK, static_cast<int32_t>(rule_.FirstDay().c_encoding() + 1));
        const UDate millis = calendar_->getTime(status);
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        // Times before 1970 are negative; floor takes them down to their day, where a bare cast
        // would round towards zero.
        return sys_days{days{static_cast<int>(std::floor(millis / kMillisPerDay))}};
    }

    WeekDate ToWeekDate(sys_days day) {
        UErrorCode status = U_ZERO_ERROR;
        calendar_->setTime(static_cast<double>(day.time_since_epoch().count()) * kMillisPerDay, status);
        const WeekDate date{calendar_->get(UCAL_YEAR_WOY, status), calendar_->get(UCAL_WEEK_OF_YEAR, status),
                            weekday{static_cast<unsigned>(calendar_->get(UCAL_DAY_OF_WEEK, status) - 1)}};
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        return date;
    }

private:
    WeekRule rule_;
    std::unique_ptr<icu::GregorianCalendar> calendar_;
};

// Gives "Monday4" for the ISO rule. The names also become test name suffixes, which GoogleTest
// wants unique and free of spaces and punctuation.
std::string Name(WeekRule rule) {
    static const char* const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return std::string(days[rule.FirstDay().c_encoding()]) + std::to_string(rule.MinimalDays());
}

// The parameter packs a rule into 0 to 48: the quotient by 7 is the first weekday, the remainder
// plus 1 the minimal days. So 10 is Monday with 4 days, the ISO rule.
class EveryRule : public ::testing::TestWithParam<int> {
protected:
    WeekRule Rule() const { return {weekday{static_cast<unsigned>(GetParam() / 7)}, GetParam() % 7 + 1}; }
};

TEST_P(EveryRule, FirstDaysAndWeekCountsAreIcusForEveryWeekYear) {
    const WeekRule rule = Rule();
    IcuRule icu(rule);
    // Each boundary is asked of ICU once: the start of the next week-year is carried over as the
    // start of the following turn.
    sys_days icuFirst = icu.FirstDayOfWeekYear(101);
    for (int weekYear = 101; weekYear <= 9998; ++weekYear) {
        const sys_days icuNext = icu.FirstDayOfWeekYear(weekYear + 1);
        ASSERT_EQ(FirstDayOfWeekYear(weekYear, rule), icuFirst) << Name(rule) << ", week-year " << weekYear;
        // Two neighbouring starts lie 364 or 371 days apart, which makes 52 or 53 weeks.
        ASSERT_EQ(WeeksInWeekYear(weekYear, rule), (icuNext - icuFirst).count() / 7)
            << Name(rule) << ", week-year " << weekYear;
        icuFirst = icuNext;
    }
}

TEST_P(EveryRule, WeekDatesAroundEveryYearEndAreIcus) {
    const WeekRule rule = Rule();
    IcuRule icu(rule);
    for (int year = 101; year <= 9998; ++year) {
        if (!Swept(year)) continue;
        // Week-years part from civil years only within a week of 1 January.
        const sys_days newYear = std::chrono::year{year} / January / 1;
        for (sys_days day = newYear - days{8}; day <= newYear + days{8}; day += days{1}) {
            const WeekDate expected = icu.ToWeekDate(day);
            const WeekDate got = ToWeekDate(day, rule);
            ASSERT_EQ(got, expected) << Name(rule) << ", " << Iso(day) << ": " << ToText(got, rule)
                                     << " instead of " << ToText(expected, rule);
        }
    }
}

// The upper bound is exclusive. The name generator has to unpack the parameter exactly as
// EveryRule::Rule does, or a failure would be reported under another rule's name.
INSTANTIATE_TEST_SUITE_P(Rules, EveryRule, ::testing::Range(0, 49), [](const auto& info) {
    return Name({weekday{static_cast<unsigned>(info.param / 7)}, info.param % 7 + 1});
});

TEST(IsoWeeks, AreHinnantsIsoWeekForEveryDayOfFourCenturies) {
    // 1601 to 2000 is one whole cycle of the Gregorian calendar; the ends of the range beside it.
    const auto hinnant = [](sys_days day) { return date::sys_days{date::days{day.time_since_epoch().count()}}; };
    // Both ends are included. A failing ASSERT leaves only this lambda, so the ranges after it
    // still run.
    const auto check = [&](sys_days from, sys_days to) {
        for (sys_days day = from; day <= to; day += days{1}) {
            // The day crosses between the two libraries as a bare count of days since 1970-01-01.
            const iso_week::year_weeknum_weekday expected{hinnant(day)};
            const WeekDate got = ToWeekDate(day, WeekRule::Iso());
            ASSERT_EQ(got.weekYear, static_cast<int>(expected.year())) << Iso(day);
            ASSERT_EQ(got.week, static_cast<int>(static_cast<unsigned>(expected.weeknum()))) << Iso(day);
            ASSERT_EQ(got.weekday.iso_encoding(), static_cast<unsigned>(expected.weekday())) << Iso(day);
            ASSERT_EQ(FromWeekDate(got, WeekRule::Iso()), day) << Iso(day);
        }
    };
    check(std::chrono::year{1601} / January / 1, std::chrono::year{2000} / December / 31);
    check(std::chrono::year{100} / January / 1, std::chrono::year{110} / December / 31);
    check(std::chrono::year{9990} / January / 1, std::chrono::year{9999} / December / 31);
    // Here whole week-years are compared: the number of the last week, 52 or 53, and the Monday
    // that week 1 starts on.
    for (int y = 101; y <= 9998; ++y) {
        const auto lastWeek = iso_week::year{y} / iso_week::last / iso_week::mon;
        ASSERT_EQ(WeeksInWeekYear(y, WeekRule::Iso()), static_cast<int>(static_cast<unsigned>(lastWeek.weeknum()))) << y;
        ASSERT_EQ(hinnant(FirstDayOfWeekYear(y, WeekRule::Iso())), date::sys_days{iso_week::year{y} / 1 / iso_week::mon})
            << y;
    }
}

}  // namespace
}  // namespace kalendo
