/*
 * Checks the conversion between days and week dates under week rules, a rule being a first weekday
 * paired with the least number of days of the new year that week 1 must hold. Fixed cases pin the
 * year ends, the texts and the errors; loops over all 49 rules then compare ToWeekDate with a
 * plain search, turn its results back through FromWeekDate, and hold the batch ToWeekDates to the
 * one-day call. The plain search takes its first days from the core's FirstDayOfWeekYear, so it
 * tests the choice of week-year and not the first days themselves.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <vector>

#include "kalendo/Week.h"
#include "tests/core/ChronoText.h"

namespace kalendo {
namespace {

using namespace std::chrono;
using testing::Iso;

// The core is usable in constant expressions.
static_assert(ToWeekDate(sys_days{2024y / December / 30}, WeekRule::Iso()) == WeekDate{2025, 1, Monday});
// The week from Monday 30 December 2024 to 5 January holds five days of 2025: enough for ISO,
// which asks for 4, and one short of the six-day rule, which leaves it week 53 of 2024.
static_assert(ToWeekDate(sys_days{2024y / December / 30}, WeekRule::SixDay(Monday)) == WeekDate{2024, 53, Monday});
static_assert(FromWeekDate({2025, 1, Monday}, WeekRule::Iso()) == sys_days{2024y / December / 30});
static_assert(WeeksInWeekYear(2020, WeekRule::Iso()) == 53);
// 7 * 54 is 378, so the quotients 0 to 53 are tried; a week-year of 53 weeks has day offsets up to
// 370.
static_assert([] {
    for (uint32_t x = 0; x < 7 * 54; ++x)
        if (detail::DivideBySeven(x) != x / 7) return false;
    return true;
}());

// The straightforward formulation, for comparison with the table that the core finds week-years by.
WeekDate Straightforward(sys_days day, WeekRule rule) {
    const int year = static_cast<int>(year_month_day{day}.year());
    // The search starts a year ahead because late December can belong to the next week-year, and
    // stops at the first week-year that has begun by the day. For 2021-01-03 under ISO it passes
    // 2022 and 2021, which begins on 4 January, and ends at 2020, begun on 2019-12-30: 370 days
    // on, 370 / 7 + 1 gives week 53.
    int weekYear = year + 1;
    while (FirstDayOfWeekYear(weekYear, rule) > day) --weekYear;
    return {weekYear, static_cast<int>((day - FirstDayOfWeekYear(weekYear, rule)).count() / 7 + 1), weekday{day}};
}

TEST(WeekRule, RefusesWhatIsNoRule) {
    EXPECT_THROW(WeekRule(Monday, 0), std::invalid_argument);
    EXPECT_THROW(WeekRule(Monday, 8), std::invalid_argument);
    // std::chrono lets weekday{9} be built and merely answers false to ok(), so the rule has to
    // refuse it itself.
    EXPECT_THROW(WeekRule(weekday{9}, 4), std::invalid_argument);
    try {
        WeekRule(Sunday, 9);
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "week 1 must hold 1 to 7 days of the new year, not 9");
    }
    EXPECT_EQ(WeekRule::Iso(), WeekRule(Monday, 4));
    EXPECT_EQ(WeekRule::SixDay(Sunday).MinimalDays(), 6);
    EXPECT_EQ(WeekRule::Us(), WeekRule(Sunday, 1));
}

// The year ends the rules part on: ISO, the six-day rule from Monday and from Sunday, and the US rule.
TEST(WeekDate, AtYearEnds) {
    // The last digit of the text is the place in the rule's own week, so Saturday is 7 when weeks
    // begin on Sunday. In 2003, 1 January is a Wednesday: the Sunday week up to the 4th holds four
    // days of January, too few for the six-day rule, and stays week 52 of 2002.
    const struct {
        sys_days day;
        WeekRule rule;
        WeekDate expected;
        const char* text;
    } cases[] = {
        {2024y / December / 30, WeekRule::Iso(), {2025, 1, Monday}, "2025-W01-1"},
        {2024y / December / 30, WeekRule::SixDay(Monday), {2024, 53, Monday}, "2024-W53-1"},
        {2025y / January / 5, WeekRule::SixDay(Monday), {2024, 53, Sunday}, "2024-W53-7"},
        {2025y / January / 6, WeekRule::SixDay(Monday), {2025, 1, Monday}, "2025-W01-1"},
        {2021y / January / 3, WeekRule::Iso(), {2020, 53, Sunday}, "2020-W53-7"},
        {2003y / January / 4, WeekRule::SixDay(Sunday), {2002, 52, Saturday}, "2002-W52-7"},
        {2003y / January / 5, WeekRule::SixDay(Sunday), {2003, 1, Sunday}, "2003-W01-1"},
        {2022y / January / 1, WeekRule::Us(), {2022, 1, Saturday}, "2022-W01-7"},
        {2021y / December / 26, WeekRule::Us(), {2022, 1, Sunday}, "2022-W01-1"},
        {100y / January / 1, WeekRule::Iso(), {99, 53, Friday}, "0099-W53-5"},
        {9999y / December / 31, WeekRule::Iso(), {9999, 52, Friday}, "9999-W52-5"},
    };
    for (const auto& c : cases) {
        const WeekDate got = ToWeekDate(c.day, c.rule);
        EXPECT_EQ(got, c.expected) << Iso(c.day) << ": " << ToText(got, c.rule);
        EXPECT_EQ(ToText(got, c.rule), c.text) << Iso(c.day);
        EXPECT_EQ(FromWeekDate(c.expected, c.rule), c.day) << c.text;
        EXPECT_EQ(WeekDateFromText(c.text, c.rule), c.expected) << c.text;
    }
}

TEST(WeekDate, TextsThatAreNoWeekDate) {
    // 2021-W53-1 is well formed but names a week that the ISO year 2021 does not have, so parsing
    // must consult the rule and not just the shape.
    for (const char* text : {"", "2025-W1-1", "2025W01-1", "2025-W01-8", "2025-W01-0", "2025-W54-1", "2021-W53-1",
                             "25-W01-1", "2025-W01-1 ", "2025-w01-1", "99999-W01-1"}) {
        EXPECT_EQ(WeekDateFromText(text, WeekRule::Iso()), std::nullopt) << text;
    }
    EXPECT_EQ(WeekDateFromText("2020-W53-1", WeekRule::Iso()), (WeekDate{2020, 53, Monday}));
    EXPECT_EQ(WeekDateFromText("-0001-W01-1", WeekRule::Iso()), (WeekDate{-1, 1, Monday}));
}

TEST(WeekDate, OutOfRangeIsAnErrorNeverAWrongDate) {
    EXPECT_THROW((void)FromWeekDate({2021, 53, Monday}, WeekRule::Iso()), std::out_of_range);
    EXPECT_THROW((void)FromWeekDate({2021, 0, Monday}, WeekRule::Iso()), std::out_of_range);
    EXPECT_THROW((void)FromWeekDate({2021, 1, weekday{8}}, WeekRule::Iso()), std::out_of_range);
    EXPECT_THROW((void)FirstDayOfWeekYear(40000, WeekRule::Iso()), std::out_of_range);
    // 20 million days are some 54,700 years, past the last year that std::chrono can hold, 32767.
    EXPECT_THROW((void)ToWeekDate(sys_days{days{20'000'000}}, WeekRule::Iso()), std::out_of_range);
    try {
        (void)FromWeekDate({2021, 53, Monday}, WeekRule::Iso());
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "week 53 is not in the week-year 2021, which has weeks 1 to 52 under this rule");
    }
    // The range agrees both ways: the first and last day of the first and last week-year go
    // back and forth under every rule, and the day beyond either is refused.
    for (unsigned first = 0; first < 7; ++first) {
        for (int minimal = 1; minimal <= 7; ++minimal) {
            const WeekRule rule(weekday{first}, minimal);
            const sys_days begin = FirstDayOfWeekYear(kMinWeekYear, rule);
            // The last day is the seventh of the last week; weekday arithmetic wraps, so Monday
            // plus 6 days is Sunday.
            const sys_days end = FromWeekDate({kMaxWeekYear, WeeksInWeekYear(kMaxWeekYear, rule),
                                               rule.FirstDay() + days{6}}, rule);
            EXPECT_EQ(ToWeekDate(begin, rule), (WeekDate{kMinWeekYear, 1, rule.FirstDay()})) << first << "/" << minimal;
            for (const sys_days day : {begin, end}) {
                EXPECT_EQ(FromWeekDate(ToWeekDate(day, rule), rule), day) << first << "/" << minimal;
            }
            EXPECT_THROW((void)ToWeekDate(begin - days{1}, rule), std::out_of_range);
            EXPECT_THROW((void)ToWeekDate(end + days{1}, rule), std::out_of_range);
        }
    }
}

// Over whole 400-year cycles the table gives what the straightforward search gives, and week
// dates go back and forth unchanged, for every rule.
TEST(WeekDate, RoundTripsOverWholeCyclesForEveryRule) {
    for (unsigned first = 0; first < 7; ++first) {
        for (int minimal = 1; minimal <= 7; ++minimal) {
            const WeekRule rule(weekday{first}, minimal);
            // The Gregorian calendar repeats after 400 years, which are 146,097 days or exactly
            // 20,871 weeks; the cycle from -400 takes in negative years.
            for (int cycleStart : {-400, 1600, 2000}) {
                const sys_days from = year{cycleStart} / January / 1;
                const sys_days to = year{cycleStart + 400} / January / 10;
                for (sys_days day = from; day <= to; day += days{1}) {
                    const WeekDate w = ToWeekDate(day, rule);
                    ASSERT_EQ(w, Straightforward(day, rule)) << first << "/" << minimal << " " << Iso(day);
                    ASSERT_EQ(FromWeekDate(w, rule), day) << first << "/" << minimal << " " << Iso(day);
                }
            }
            for (int weekYear = 1600; weekYear < 2000; ++weekYear) {
                for (int week : {1, 26, WeeksInWeekYear(weekYear, rule)}) {
                    // Starts from week dates instead of days; (first + 3) % 7 is the fourth day of
                    // the rule's week, Thursday when it begins on Monday.
                    const WeekDate w{weekYear, week, weekday{(first + 3) % 7}};
                    ASSERT_EQ(ToWeekDate(FromWeekDate(w, rule), rule), w) << ToText(w, rule);
                }
            }
        }
    }
}

// Leaps, days in a row over year ends (where ToWeekDates carries the week-year on) and days
// backwards, under every rule.
TEST(WeekDate, ManyAtOnceEqualOneByOne) {
    std::vector<sys_days> days;
    // The vector named days hides the duration type, hence std::chrono::days in full.
    for (int i = -1000; i < 1000; ++i) days.push_back(sys_days{2024y / December / 1} + std::chrono::days{i * 37});
    for (int i = 0; i < 3000; ++i) days.push_back(sys_days{2019y / December / 20} + std::chrono::days{i});
    for (int i = 0; i < 800; ++i) days.push_back(sys_days{2027y / January / 10} - std::chrono::days{i});
    std::vector<WeekDate> out(days.size());
    for (unsigned first = 0; first < 7; ++first) {
        for (int minimal = 1; minimal <= 7; ++minimal) {
            const WeekRule rule(weekday{first}, minimal);
            ToWeekDates(days, rule, out);
            for (size_t i = 0; i < days.size(); ++i) {
                ASSERT_EQ(out[i], ToWeekDate(days[i], rule)) << first << "/" << minimal << " " << Iso(days[i]);
            }
        }
    }
    // ToWeekDates writes into the caller's storage, so fewer places than days, here 3 for 5,800,
    // must be refused.
    std::vector<WeekDate> tooShort(3);
    EXPECT_THROW(ToWeekDates(days, WeekRule::Iso(), tooShort), std::invalid_argument);
}

}  // namespace
}  // namespace kalendo
