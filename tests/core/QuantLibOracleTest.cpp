// The working calendars against QuantLib 1.29 (Debian's libquantlib0-dev): TARGET's holidays on
// every day of 1990 to 2100, Easter in both computations, and the business-day conventions, counts
// and steps on random days of every named calendar there is.
#include <gtest/gtest.h>
#include <ql/time/calendars/germany.hpp>
#include <ql/time/calendars/target.hpp>
#include <ql/time/calendars/unitedkingdom.hpp>
#include <ql/time/calendars/unitedstates.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "kalendo/WorkCalendar.h"
#include "kalendo/core/HolidayRules.h"
#include "tests/core/ChronoText.h"
#include "tests/core/RandomSeed.h"

namespace kalendo {
namespace {

using namespace std::chrono;
using testing::Iso;

// Asks QuantLib and Kalendo the same question and expects the same answer. Days enter QuantLib
// through ToQuantLib and come back through FromQuantLib, as serial numbers shifted by one
// constant. Easter and TARGET are compared directly, year by year and day by day. The
// parameterised tests first let SetUp alter QuantLib's holidays until both calendars agree on
// every day in reach, and only then compare conventions, steps and counts on random days. QuantLib
// keeps such alterations in data shared by all calendars of one kind, so TearDown has to undo them
// before another test uses the same kind.
constexpr int kExcelEpoch = 25569;  // QuantLib's serial number of 1970-01-01

// Shifts the day count by the constant: 1990-01-01 is day 7305 since 1970 and becomes serial
// 32874.
QuantLib::Date ToQuantLib(sys_days day) {
    return QuantLib::Date(static_cast<QuantLib::Date::serial_type>(day.time_since_epoch().count() + kExcelEpoch));
}
sys_days FromQuantLib(const QuantLib::Date& date) { return sys_days{days{date.serialNumber() - kExcelEpoch}}; }

// Maps by enumerator, so the two enumerations need not share numeric values. The return after the
// switch is reached only by a value that is no enumerator.
QuantLib::BusinessDayConvention ToQuantLib(BusinessDayConvention convention) {
    switch (convention) {
        case BusinessDayConvention::Following: return QuantLib::Following;
        case BusinessDayConvention::ModifiedFollowing: return QuantLib::ModifiedFollowing;
        case BusinessDayConvention::Preceding: return QuantLib::Preceding;
        case BusinessDayConvention::ModifiedPreceding: return QuantLib::ModifiedPreceding;
        case BusinessDayConvention::Nearest: return QuantLib::Nearest;
        case BusinessDayConvention::Unadjusted: return QuantLib::Unadjusted;
    }
    return QuantLib::Unadjusted;
}

constexpr BusinessDayConvention kConventions[] = {
    BusinessDayConvention::Following, BusinessDayConvention::ModifiedFollowing, BusinessDayConvention::Preceding,
    BusinessDayConvention::ModifiedPreceding, BusinessDayConvention::Nearest, BusinessDayConvention::Unadjusted,
};

// Both ends are inclusive: the TARGET loop runs through kLast, and AnyDay can draw either end.
const sys_days kFirst = 1990y / January / 1, kLast = 2100y / December / 31;

// QuantLib's Easter Monday is given as the day of its year.
struct EasterOf : QuantLib::Calendar {
    static sys_days Western(int y) {
        // Day 0 of January converts to 31 December of the year before, so day-of-year 1 lands on 1
        // January. For 2024, Easter Monday is day 92, and 31 December 2023 plus 92 days is 1 April
        // 2024.
        return sys_days{year{y} / January / 0} + days{WesternImpl::easterMonday(y)};
    }
    static sys_days Orthodox(int y) {
        return sys_days{year{y} / January / 0} + days{OrthodoxImpl::easterMonday(y)};
    }
};

TEST(QuantLibOracle, EasterSundayAsQuantLibHasItEveryYearItKnows) {
    for (int y = 1901; y <= 2199; ++y) {
        // Kalendo's function gives the Sunday and QuantLib's the Monday, hence the extra day on
        // this side.
        ASSERT_EQ(Iso(detail::WesternEaster(y) + days{1}), Iso(EasterOf::Western(y))) << y << ", Western";
        ASSERT_EQ(Iso(detail::OrthodoxEaster(y) + days{1}), Iso(EasterOf::Orthodox(y))) << y << ", Orthodox";
    }
}

TEST(QuantLibOracle, TargetHasQuantLibsHolidaysOnEveryDayFrom1990To2100) {
    const WorkCalendar target = WorkCalendar::Named("TARGET");
    const QuantLib::TARGET theirs;
    for (sys_days day = kFirst; day <= kLast; day += days{1}) {
        ASSERT_EQ(target.IsBusinessDay(day), theirs.isBusinessDay(ToQuantLib(day))) << Iso(day);
    }
}

struct Pair {
    const char* name;
    // A factory rather than a calendar, so that the QuantLib object is built in SetUp and not
    // during static initialisation.
    std::function<QuantLib::Calendar()> quantLib;
};
// GoogleTest finds this by argument-dependent lookup; without it, a parameter would be printed as
// raw bytes.
void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.name; }

const Pair kPairs[] = {
    {"TARGET", [] { return QuantLib::TARGET(); }},
    {"United States", [] { return QuantLib::UnitedStates(QuantLib::UnitedStates::Settlement); }},
    {"NYSE", [] { return QuantLib::UnitedStates(QuantLib::UnitedStates::NYSE); }},
    {"United Kingdom", [] { return QuantLib::UnitedKingdom(QuantLib::UnitedKingdom::Settlement); }},
    {"Germany", [] { return QuantLib::Germany(QuantLib::Germany::Settlement); }},
};

// For every named calendar there is: QuantLib's calendar of the same holidays (where the two
// sources differ on a day, which the named calendars' own comparison documents, QuantLib's is
// given Kalendo's day), so that what is compared here is the conventions and the arithmetic.
class Conventions : public ::testing::TestWithParam<Pair> {
protected:
    void SetUp() override {
        const std::vector<std::string> named = WorkCalendar::NamedCalendars();
        // Skipping here leaves theirs_ without an implementation. The test body does not run, but
        // TearDown still does.
        if (std::find(named.begin(), named.end(), GetParam().name) == named.end()) {
            GTEST_SKIP() << GetParam().name << " does not ship (yet)";
        }
        ours_ = WorkCalendar::Named(GetParam().name);
        theirs_ = GetParam().quantLib();
        // Starts from QuantLib's own holidays, since a new object would still see alterations left
        // in the shared data.
        theirs_.resetAddedAndRemovedHolidays();
        // Ten years beyond both ends, so that steps from the days tested stay on agreed days.
        for (sys_days day = kFirst - days{3653}; day <= kLast + days{3653}; day += days{1}) {
            // The loop runs from 1980-01-01 to 2111-01-01, and only days on which the two differ
            // are altered. The longest reach in the tests below is five years, plus any
            // adjustment, which stays well inside that margin.
            const bool business = ours_.IsBusinessDay(day);
            if (business != theirs_.isBusinessDay(ToQuantLib(day))) {
                if (business) {
                    theirs_.removeHoliday(ToQuantLib(day));
                } else {
                    theirs_.addHoliday(ToQuantLib(day));
                }
            }
        }
    }
    void TearDown() override {
        // A calendar skipped in SetUp is still empty, and QuantLib throws when asked to reset one
        // without an implementation.
        if (!theirs_.empty()) theirs_.resetAddedAndRemovedHolidays();
    }

    sys_days AnyDay() {
        // The distribution includes both bounds, so offsets run from 0 to 40541 and kLast itself
        // can be drawn.
        return kFirst + days{std::uniform_int_distribution<int>(0, (kLast - kFirst).count())(random_)};
    }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    WorkCalendar ours_;
    QuantLib::Calendar theirs_;
    // Must stay declared before random_, because members are initialised in declaration order and
    // the generator is built from this value. Each test gets a new fixture and so starts the
    // sequence afresh.
    uint64_t seed_ = testing::CoreSeed();
    std::mt19937_64 random_{seed_};
#ifdef KALENDO_SWEEP_SAMPLED
    static constexpr int kDays = 3000;
#else
    static constexpr int kDays = 30000;
#endif
};

TEST_P(Conventions, AdjustAsQuantLibDoes) {
    SCOPED_TRACE(testing::SeedTrace(seed_));
    for (int i = 0; i < kDays; ++i) {
        const sys_days day = AnyDay();
        for (BusinessDayConvention convention : kConventions) {
            ASSERT_EQ(Iso(ours_.Adjust(day, convention)),
                      Iso(FromQuantLib(theirs_.adjust(ToQuantLib(day), ToQuantLib(convention)))))
                << Iso(day) << ", convention " << static_cast<int>(convention);
        }
    }
}

TEST_P(Conventions, AddBusinessDaysAsQuantLibAdvancesByDays) {
    SCOPED_TRACE(testing::SeedTrace(seed_));
    for (int i = 0; i < kDays; ++i) {
        const sys_days day = AnyDay();
        // Every fourth step is short, so that zero and steps of a few days, where the start day
        // matters most, come up often.
        const int n = i % 4 == 0 ? Between(-5, 5) : Between(-260, 260);
        const BusinessDayConvention convention = kConventions[static_cast<size_t>(i) % std::size(kConventions)];
        const sys_days theirs =
            FromQuantLib(theirs_.advance(ToQuantLib(day), n, QuantLib::Days, ToQuantLib(convention)));
        // QuantLib adjusts the day only for n == 0; otherwise it counts from the day itself.
        const sys_days ours = n == 0 ? ours_.Adjust(day, convention)
                                     : ours_.AddBusinessDays(day, n, BusinessDayConvention::Unadjusted);
        ASSERT_EQ(Iso(ours), Iso(theirs)) << Iso(day) << " + " << n << " business days";
        // From a business day every start convention is the same step.
        if (ours_.IsBusinessDay(day)) {
            ASSERT_EQ(Iso(ours_.AddBusinessDays(day, n, convention)), Iso(theirs)) << Iso(day) << " + " << n;
        }
    }
}

TEST_P(Conventions, AddMonthsAndYearsAsQuantLibAdvances) {
    SCOPED_TRACE(testing::SeedTrace(seed_));
    for (int i = 0; i < kDays; ++i) {
        // Month ends and the days before them often, where the end-of-month rule matters.
        sys_days day = AnyDay();
        // Moves every second day to its month's end less 0 to 4 days. With i = 4, 10 February 2023
        // becomes 24 February; with i = 10 it becomes the 28th. The result stays between kFirst
        // and kLast, as kLast is itself a month end.
        if (i % 2 == 0) day = sys_days{year_month_day{day}.year() / year_month_day{day}.month() / last} - days{i % 5};
        const bool endOfMonth = i % 3 != 0;
        const BusinessDayConvention convention = kConventions[static_cast<size_t>(i) % std::size(kConventions)];
        const int months = Between(-60, 60), yearsOn = Between(-5, 5);
        ASSERT_EQ(Iso(ours_.AddMonths(day, months, convention, endOfMonth)),
                  Iso(FromQuantLib(theirs_.advance(ToQuantLib(day), months, QuantLib::Months, ToQuantLib(convention),
                                                   endOfMonth))))
            << Iso(day) << " + " << months << " months, convention " << static_cast<int>(convention)
            << (endOfMonth ? ", end of month" : "");
        ASSERT_EQ(Iso(ours_.AddYears(day, yearsOn, convention, endOfMonth)),
                  Iso(FromQuantLib(theirs_.advance(ToQuantLib(day), yearsOn, QuantLib::Years, ToQuantLib(convention),
                                                   endOfMonth))))
            << Iso(day) << " + " << yearsOn << " years, convention " << static_cast<int>(convention)
            << (endOfMonth ? ", end of month" : "");
    }
}

TEST_P(Conventions, CountAsBusinessDaysBetween) {
    SCOPED_TRACE(testing::SeedTrace(seed_));
    // Makes 1000 comparisons in a full run and 100 in a sampled one.
    for (int i = 0; i < kDays / 30; ++i) {
        // The second day may fall up to 800 days outside the tested range, which the margin in
        // SetUp covers.
        const sys_days from = AnyDay(), to = from + days{Between(-800, 800)};
        const QuantLib::Date a = ToQuantLib(from), b = ToQuantLib(to);
        // QuantLib counts its first day and not its last, in either order; Kalendo's half-open span
        // is the earlier day on.
        const int64_t theirs = theirs_.businessDaysBetween(a, b);
        // Going backwards, QuantLib counts `from` but not `to`, so both ends move one day on. From
        // Friday the 10th back to Monday the 6th, without holidays, the span becomes Tuesday up to
        // but not including Saturday: the same four days.
        const int64_t ours = to >= from ? ours_.BusinessDays(from, to)
                                        : ours_.BusinessDays(from + days{1}, to + days{1});
        ASSERT_EQ(ours, theirs) << Iso(from) << " to " << Iso(to);
        // With both ends counted, neither order of the days needs a shift.
        ASSERT_EQ(ours_.BusinessDaysInclusive(from, to), theirs_.businessDaysBetween(a, b, true, true))
            << Iso(from) << " to " << Iso(to) << ", both ends";
    }
}

INSTANTIATE_TEST_SUITE_P(NamedCalendars, Conventions, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<Pair>& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows no spaces in test names, so "United States"
                             // becomes UnitedStates.
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace kalendo
