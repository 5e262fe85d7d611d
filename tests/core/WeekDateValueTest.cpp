// WeekDate as a value (order, hash, text) and the typed core's edges: what is no week date, and
// what lies outside the ranges, is refused with std::out_of_range, never answered with nonsense.
#include <gtest/gtest.h>

#include <locale.h>

#include <atomic>
#include <climits>
#include <compare>
#include <concepts>
#include <map>
#include <sstream>
#include <thread>
#include <unordered_set>
#include <vector>

#include "kalendo/Age.h"
#include "kalendo/Week.h"

namespace kalendo {
namespace {

using namespace std::chrono;

// What must not compile: a date where a weekday is meant, and a week date against a number.
static_assert(!std::is_constructible_v<WeekRule, sys_days, int>);
static_assert(!std::is_constructible_v<WeekRule, local_days, int>);
static_assert(!std::equality_comparable_with<WeekDate, int>);
static_assert(!std::three_way_comparable_with<WeekDate, int>);
// Constant evaluation still works out week dates, without the library's table.
static_assert(ToWeekDate(sys_days{2024y / December / 30}, WeekRule::Iso()) == WeekDate{2025, 1, Monday});
static_assert(ToWeekDate(local_days{2024y / December / 30}, WeekRule::SixDay(Monday)) == WeekDate{2024, 53, Monday});
static_assert(WeeksInWeekYear(2020, WeekRule::Iso()) == 53);

TEST(WeekDate, OrdersByWeekYearWeekAndIsoWeekday) {
    // Under ISO the order of week dates is the order of their days.
    std::map<WeekDate, sys_days> byWeekDate;
    for (sys_days day = 2020y / December / 1; day < sys_days{2021y / February / 1}; day += days{1}) {
        byWeekDate.emplace(ToWeekDate(day, WeekRule::Iso()), day);
    }
    sys_days previous{};
    for (const auto& [date, day] : byWeekDate) {
        EXPECT_LT(previous, day) << date;
        previous = day;
    }
    EXPECT_LT((WeekDate{2020, 53, Sunday}), (WeekDate{2021, 1, Monday}));
    EXPECT_LT((WeekDate{2021, 1, Monday}), (WeekDate{2021, 1, Sunday}));
    EXPECT_EQ((WeekDate{2021, 1, Monday} <=> WeekDate{2021, 1, Monday}), std::strong_ordering::equal);
}

TEST(WeekDate, HashesAndPrints) {
    std::unordered_set<WeekDate> seen;
    for (sys_days day = 2000y / January / 1; day < sys_days{2001y / January / 1}; day += days{1}) {
        EXPECT_TRUE(seen.insert(ToWeekDate(day, WeekRule::Iso())).second);
    }
    EXPECT_EQ(seen.size(), 366u);
    EXPECT_TRUE(seen.contains(WeekDate{1999, 52, Saturday}));
    std::ostringstream out;
    out << WeekDate{2025, 1, Monday} << " " << WeekDate{-1, 52, Sunday} << " " << WeekDate{INT_MIN, 1, weekday{9}};
    EXPECT_EQ(out.str(), "2025-W01-Mon -0001-W52-Sun -2147483648-W01-?");
}

// Each edge, and what must come of it.
TEST(TypedCore, RefusesWhatLiesOutsideItsRange) {
    struct Case {
        const char* label;
        std::function<void()> call;
        const char* message;  // the start of the error text, or "" when only the type counts
    };
    const Case cases[] = {
        {"ToText of a week the week-year does not have", [] { (void)ToText({2021, 53, Monday}, WeekRule::Iso()); },
         "week 53 is not in the week-year 2021"},
        {"ToText of week 0", [] { (void)ToText({2021, 0, Tuesday}, WeekRule::Iso()); }, "week 0 is not"},
        {"ToText of weekday 9", [] { (void)ToText({2021, 1, weekday{9}}, WeekRule::Iso()); },
         "the weekday of a week date"},
        {"ToText of week-year INT_MIN", [] { (void)ToText({INT_MIN, 1, Monday}, WeekRule::Iso()); },
         "the week-year -2147483648 lies outside -32767 to 32767"},
        {"ToWeekDate in week-year 32768", [] { (void)ToWeekDate(sys_days{year::max() / December / 31} + days{7}, WeekRule::Iso()); },
         "7 January 32768 lies outside the week-years -32767 to 32767"},
        {"ToWeekDate far after the range", [] { (void)ToWeekDate(sys_days{days{20'000'000}}, WeekRule::Iso()); },
         "22 February 56728 lies outside"},
        {"ToWeekDate of the largest day count", [] { (void)ToWeekDate(sys_days::max(), WeekRule::Iso()); },
         "the day 9223372036854775807 days from 1 January 1970"},
        {"FromWeekDate of week-year 32768", [] { (void)FromWeekDate({32768, 1, Monday}, WeekRule::Iso()); },
         "the week-year 32768"},
        {"AgeOn a birth beyond 32767", [] { (void)AgeOn(sys_days{year::max() / December / 31} + days{1}, sys_days{}); },
         "1 January 32768 lies outside 1 January -32767 to 31 December 32767"},
        {"AgeOn a reference before -32767", [] { (void)AgeOn(sys_days{}, sys_days{year::min() / January / 1} - days{1}); },
         "31 December -32768 lies outside"},
        {"AgeOn the largest day count", [] { (void)AgeOn(sys_days{}, sys_days::max()); }, ""},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.label << ": no error";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.label << ": " << e.what();
        }
    }
    // The ends themselves are answered.
    EXPECT_EQ(AgeOn(sys_days{year::min() / January / 1}, sys_days{year::max() / December / 31}),
              (Age{65534, 11, 30}));
    EXPECT_EQ(ToText({kMinWeekYear, 1, Monday}, WeekRule::Iso()), "-32767-W01-1");
}

// The typed core shares nothing that a thread writes: readers in several threads, each asking
// the locale for its rule while another thread switches the locale between names of different
// lengths (ASan, ThreadSanitizer and the heap's own checks watch).
TEST(TypedCore, AnswersAlikeInSeveralThreads) {
    std::atomic<bool> stop = false;
    std::thread switcher([&] {
        for (int i = 0; i < 500; ++i) setlocale(LC_TIME, i % 2 ? "de_DE.UTF-8" : "C");
        stop = true;
    });
    std::vector<std::thread> readers;
    std::atomic<int> wrong = 0;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&, t] {
            const WeekRule rule(weekday{static_cast<unsigned>(t)}, 4);
            sys_days day = 2000y / January / 1;
            while (!stop) {
                if (FromWeekDate(ToWeekDate(day, rule), rule) != day) ++wrong;
                const WeekRule local = WeekRule::FromLocale();
                // de_DE's week, C's, or (before the first switch) an environment's US week.
                if (local != WeekRule(Monday, 4) && local != WeekRule(Sunday, 4) && local != WeekRule::Us()) ++wrong;
                day += days{1};
            }
        });
    }
    switcher.join();
    for (std::thread& reader : readers) reader.join();
    setlocale(LC_TIME, "C");
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace kalendo
