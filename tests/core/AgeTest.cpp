/*
 * Checks AgeOn and ToText on fixed cases, then AgeOn on random dates: once against the text of
 * clsDateUtilities::RetAge, once against its own answer for the following day. The random tests
 * share a fixture that draws dates from one seeded generator, so adding or reordering draws
 * changes the dates that follow. Each of them puts the seed in its failure trace, which lets a
 * failing run be repeated.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/Age.h"
#include "tests/core/ChronoText.h"
#include "tests/core/RandomSeed.h"

namespace kalendo {
namespace {

using namespace std::chrono;
using testing::Iso;

// The conversion to sys_days does not reject a day the month lacks but runs on into the next
// month, so cases must name real dates.
constexpr sys_days Day(int y, unsigned m, unsigned d) { return year{y} / month{m} / d; }

static_assert(AgeOn(Day(1970, 3, 15), Day(2004, 8, 20)) == Age{34, 5, 5}, "an age is a constant expression");

// Worked case, the day before the birthday: 15 March 1970 to 15 February 2004 is 33 years and 11
// months, and from there to 14 March is 28 days, as that February has 29. For a reference before
// the birth the earlier date plays the birth's part, so the leap day rule then applies to the
// reference.
TEST(Age, CountsCompletedYearsMonthsAndDays) {
    constexpr auto Feb28 = LeapDayBirthday::February28, Mar1 = LeapDayBirthday::March1;
    struct Case {
        const char* label;
        sys_days birth, reference;
        LeapDayBirthday leapDay;
        Age expected;
    } cases[] = {
        {"months and days", Day(1970, 3, 15), Day(2004, 8, 20), Feb28, {34, 5, 5}},
        {"on the birthday", Day(1970, 3, 15), Day(2004, 3, 15), Feb28, {34, 0, 0}},
        {"the day before the birthday", Day(1970, 3, 15), Day(2004, 3, 14), Feb28, {33, 11, 28}},
        {"equal dates", Day(2009, 5, 5), Day(2009, 5, 5), Feb28, {0, 0, 0}},
        {"a century", Day(1900, 2, 28), Day(2000, 2, 28), Feb28, {100, 0, 0}},
        // A month without the birth's day completes the month on its following first day.
        {"born 31 January, 29 February", Day(2000, 1, 31), Day(2000, 2, 29), Feb28, {0, 0, 29}},
        {"born 31 January, 1 March", Day(2000, 1, 31), Day(2000, 3, 1), Feb28, {0, 1, 0}},
        {"born 31 January, 30 March", Day(2000, 1, 31), Day(2000, 3, 30), Feb28, {0, 1, 29}},
        {"born 31 January, 31 March", Day(2000, 1, 31), Day(2000, 3, 31), Feb28, {0, 2, 0}},
        {"born 31 March, 30 April", Day(2000, 3, 31), Day(2000, 4, 30), Feb28, {0, 0, 30}},
        {"born 31 March, 1 May", Day(2000, 3, 31), Day(2000, 5, 1), Feb28, {0, 1, 0}},
        {"born 30 January, 1 March of a common year", Day(2001, 1, 30), Day(2001, 3, 1), Feb28, {0, 1, 0}},
        {"born 29 January, 28 February of a common year", Day(2001, 1, 29), Day(2001, 2, 28), Feb28, {0, 0, 30}},
        // 29 February in common years, under both rules.
        {"leap day, 28 February, rule 28 February", Day(2000, 2, 29), Day(2001, 2, 28), Feb28, {1, 0, 0}},
        {"leap day, 28 February, rule 1 March", Day(2000, 2, 29), Day(2001, 2, 28), Mar1, {0, 11, 30}},
        {"leap day, 1 March, rule 28 February", Day(2000, 2, 29), Day(2001, 3, 1), Feb28, {1, 0, 1}},
        {"leap day, 1 March, rule 1 March", Day(2000, 2, 29), Day(2001, 3, 1), Mar1, {1, 0, 0}},
        {"leap day, 27 February, either rule", Day(2000, 2, 29), Day(2001, 2, 27), Feb28, {0, 11, 29}},
        {"leap day, 29 March", Day(2000, 2, 29), Day(2000, 3, 29), Feb28, {0, 1, 0}},
        {"leap day in a leap year, rule 28 February", Day(2000, 2, 29), Day(2004, 2, 28), Feb28, {3, 11, 30}},
        {"leap day in a leap year, rule 1 March", Day(2000, 2, 29), Day(2004, 2, 29), Mar1, {4, 0, 0}},
        {"leap day, 1900 is a common year", Day(1896, 2, 29), Day(1900, 2, 28), Feb28, {4, 0, 0}},
        {"leap day, 1900, rule 1 March", Day(1896, 2, 29), Day(1900, 2, 28), Mar1, {3, 11, 30}},
        // Before the birth: the age from the reference to the birth, negated.
        {"years before", Day(2010, 6, 15), Day(2000, 1, 1), Feb28, {-10, -5, -14}},
        {"days before", Day(2010, 6, 15), Day(2010, 6, 1), Feb28, {0, 0, -14}},
        {"a month before", Day(2010, 6, 15), Day(2010, 5, 15), Feb28, {0, -1, 0}},
        {"before, from a 31st", Day(2000, 3, 1), Day(2000, 1, 31), Feb28, {0, -1, 0}},
        {"before, from 29 February, rule 28 February", Day(2001, 2, 28), Day(2000, 2, 29), Feb28, {-1, 0, 0}},
        {"before, from 29 February, rule 1 March", Day(2001, 2, 28), Day(2000, 2, 29), Mar1, {0, -11, -30}},
    };
    for (const Case& c : cases) EXPECT_EQ(AgeOn(c.birth, c.reference, c.leapDay), c.expected) << c.label;
}

// One minus stands before the P for the whole age, even when just the days are negative; a zero
// age has none and still writes all three parts.
TEST(Age, IsWrittenAsAnIsoDuration) {
    struct Case {
        Age age;
        const char* expected;
    } cases[] = {
        {{34, 5, 5}, "P34Y5M5D"}, {{0, 0, 0}, "P0Y0M0D"}, {{-10, -5, -14}, "-P10Y5M14D"}, {{0, 0, -3}, "-P0Y0M3D"}};
    for (const Case& c : cases) EXPECT_EQ(ToText(c.age), c.expected);
}

// Random birth and reference dates of the date utilities' range.
class RandomDates : public ::testing::Test {
protected:
    sys_days Any() { return sys_days{days{days_(random_)}}; }
    // A day on or within about three years after `day`, often a month's last or last but one.
    sys_days Near(sys_days day) {
        // At most 1200 days on, a day drawn by Any() still ends in 9994 at the latest.
        const year_month_day ymd{day + days{std::uniform_int_distribution<int>(0, 1200)(random_)}};
        if (random_() % 3 != 0) return ymd;
        // The last day but one can lie before `day`: for 31 January and an offset of 0 it is 30
        // January. The max keeps the result from preceding the birth.
        return std::max(day, sys_days{ymd.year() / ymd.month() / last} - days{random_() % 2});
    }
    std::string Seed() const { return testing::SeedTrace(seed_); }

private:
    // Must stay declared before random_, which is initialised from it; members are initialised in
    // the order of declaration.
    uint64_t seed_ = testing::CoreSeed();
    std::mt19937_64 random_{seed_};
    std::uniform_int_distribution<int> days_{Day(100, 1, 1).time_since_epoch().count(),
                                             Day(9990, 12, 31).time_since_epoch().count()};
};

// The text RetAge writes for an age: years "." months, with a minus before a negative age.
std::string AgeText(const Age& age) {
    // The days are not written, so they do not count for the sign: {0, 0, -14} gives "0.0", while
    // {-10, -5, -14} gives "-10.5". Months are not padded: one year and ten months is "1.10".
    const bool negative = age.years < 0 || age.months < 0;
    return (negative ? "-" : "") + std::to_string(std::abs(age.years)) + "." + std::to_string(std::abs(age.months));
}

DateValue AsDateValue(sys_days day) { return DateValue::FromChrono(day); }

TEST_F(RandomDates, RetAgeStatesTheYearsAndMonthsOfTheAgeWithBirthdaysOnFirstOfMarch) {
    SCOPED_TRACE(Seed());
    const clsDateUtilities du;
    for (int i = 0; i < 20000; ++i) {
        const sys_days birth = Any();
        const sys_days reference = i % 2 == 0 ? Any() : Near(birth);
        // Even rounds take two unrelated dates in either order. Odd rounds take close ones, where
        // month ends and leap days matter more, and every second odd round swaps them so that the
        // reference comes first.
        const auto [first, second] = i % 4 == 1 ? std::pair{reference, birth} : std::pair{birth, reference};
        EXPECT_EQ(du.RetAge(AsDateValue(first), AsDateValue(second)),
                  AgeText(AgeOn(first, second, LeapDayBirthday::March1)))
            << Iso(first) << " on " << Iso(second);
    }
}

// One day later, an age is a day older or has completed a month.
TEST_F(RandomDates, EachDayAddsADayOrCompletesAMonth) {
    SCOPED_TRACE(Seed());
    for (LeapDayBirthday leapDay : {LeapDayBirthday::February28, LeapDayBirthday::March1}) {
        for (int i = 0; i < 20000; ++i) {
            const sys_days birth = Any(), reference = Near(birth);
            const Age age = AgeOn(birth, reference, leapDay), next = AgeOn(birth, reference + days{1}, leapDay);
            const Age nextDay{age.years, age.months, age.days + 1};
            // Completing a month resets the days, and the twelfth month becomes a year. Born 29
            // February 2000 under the 28 February rule, {0, 11, 29} on 27 February 2001 is
            // followed by {1, 0, 0}.
            const Age nextMonth = age.months == 11 ? Age{age.years + 1, 0, 0} : Age{age.years, age.months + 1, 0};
            EXPECT_TRUE(next == nextDay || next == nextMonth)
                << Iso(birth) << " on " << Iso(reference) << ": " << age << ", the next day " << next;
            // Month completions lie at most 31 days apart, so at most 30 days are left over, as
            // from 31 March to 30 April.
            EXPECT_TRUE(age.months >= 0 && age.months <= 11 && age.days >= 0 && age.days <= 30)
                << Iso(birth) << " on " << Iso(reference) << ": " << age;
        }
    }
}

}  // namespace
}  // namespace kalendo
