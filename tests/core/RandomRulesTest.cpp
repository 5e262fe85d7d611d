// Calendars of random holiday rules, every count and step checked against a day-by-day walk over
// the holidays they list.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "kalendo/WorkCalendar.h"
#include "tests/core/CheckAgainstWalk.h"
#include "tests/core/ChronoText.h"
#include "tests/core/RandomSeed.h"

namespace kalendo {
namespace {

using namespace std::chrono;
using testing::Iso;

// Writes random rule files as text, has WorkCalendar parse them, and checks its counts and steps
// against a plain model made of a weekend mask and a list of holidays. That list comes from the
// calendar's own Holidays, so the test shows that counting and stepping agree with the listing,
// not that a rule yields the right days. One seeded generator supplies rules, days and step
// lengths in turn, so adding or moving a draw changes everything after it for the same seed.
class RandomRules : public ::testing::Test {
protected:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    template <size_t n>
    const char* OneOf(const char* const (&words)[n]) {
        return words[random_() % n];
    }

    // A rule file of up to a dozen rules of every kind, around `firstYear`, with a random weekend.
    std::string Rules(unsigned weekend, int firstYear) {
        static const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        static const char* const kObservances[] = {"none", "nearest", "sunday-monday", "saturday-friday",
                                                   "next", "previous"};
        std::string text = "weekend";
        for (unsigned d = 0; d < 7; ++d) {
            // Bit d stands for weekday d, with Sunday as 0: a mask of 65 writes "weekend Sun Sat".
            // Mask 0 needs the explicit "none" below.
            if ((weekend >> d & 1) != 0) text += std::string(" ") + kWeekdays[d];
        }
        text += weekend == 0 ? " none\n" : "\n";
        std::vector<int> fixedRules;  // those an `after` may count from
        const int count = Between(0, 12);
        for (int i = 0; i < count; ++i) {
            std::string rule = "\"R" + std::to_string(i) + "\" ";
            char date[16];
            switch (Between(0, 6)) {
                case 0:
                    // Days stop at 28 so that the date exists in every month; 29 February is put
                    // in separately, about one time in ten.
                    std::snprintf(date, sizeof date, "%02d-%02d", Between(1, 12), Between(1, 28));
                    rule += std::string("fixed ") + (Between(0, 9) == 0 ? "02-29" : date);
                    break;
                case 1:
                    rule += "nth " + std::to_string(Between(1, 5)) + " " + OneOf(kWeekdays) + " " + OneOf(kMonths);
                    break;
                case 2: rule += std::string("last ") + OneOf(kWeekdays) + " " + OneOf(kMonths); break;
                case 3: rule += "easter " + std::to_string(Between(-60, 60)); break;
                case 4: rule += "orthodox-easter " + std::to_string(Between(-10, 10)); break;
                case 5:
                    // With no earlier rule to count from, this case falls through and writes a
                    // `once` rule instead.
                    if (!fixedRules.empty()) {
                        rule += "after \"R" + std::to_string(fixedRules[random_() % fixedRules.size()]) + "\" " +
                                std::to_string(Between(-5, 5));
                        break;
                    }
                    [[fallthrough]];
                default:
                    std::snprintf(date, sizeof date, "%04d-%02d-%02d", firstYear + Between(0, 5), Between(1, 12),
                                  Between(1, 28));
                    rule += std::string("once ") + date;
            }
            // About 13 in 18 rules end up with "none", since the list drawn from contains it too.
            const char* observance = Between(0, 2) == 0 ? OneOf(kObservances) : "none";
            rule += std::string(" observe ") + observance;
            if (Between(0, 3) == 0) rule += " from " + std::to_string(firstYear + Between(0, 3));
            // The earliest `until` is a year after the latest `from`, so the range is never empty:
            // for 2000, `from` is at most 2003 and `until` at least 2004. The `except` year may
            // lie outside it.
            if (Between(0, 3) == 0) rule += " until " + std::to_string(firstYear + Between(4, 7));
            if (Between(0, 3) == 0) rule += " except " + std::to_string(firstYear + Between(0, 7));
            // Recorded only once the rule is written, so an `after` names an earlier rule, never
            // itself or a later one, and no cycle can arise.
            if (std::string(observance) != "next" && std::string(observance) != "previous") fixedRules.push_back(i);
            text += rule + "\n";
        }
        return text;
    }

    uint64_t seed_ = testing::CoreSeed();
    std::mt19937_64 random_{seed_};
};

TEST_F(RandomRules, CountAndStepAsADayByDayWalkOverTheirHolidaysDoes) {
    SCOPED_TRACE(testing::SeedTrace(seed_));
#ifdef KALENDO_SWEEP_SAMPLED
    constexpr int kTrials = 24;
#else
    constexpr int kTrials = 160;
#endif
    for (int trial = 0; trial < kTrials; ++trial) {
        // A full run of 160 trials goes through all 128 masks, from no weekend to a week of
        // nothing else.
        const unsigned weekend = static_cast<unsigned>(trial % 128);
        const int firstYear = Between(1600, 2400);
        const std::string rules = Rules(weekend, firstYear);
        // Prints the whole rule file with a failure, so it can be read without replaying the seed.
        SCOPED_TRACE(rules);
        const WorkCalendar calendar = WorkCalendar::FromRules(rules, "random.rules");
        const sys_days low = year{firstYear} / January / 1, high = year{firstYear + 8} / December / 31;
        // The walk knows the holidays of a margin around the span, wide enough for the steps below.
        const sys_days knownFirst = low - days{4000}, knownLast = high + days{4000};
        testing::BruteCalendar brute{weekend, {}, knownFirst, knownLast};
        for (const Holiday& holiday : calendar.Holidays(knownFirst, knownLast)) {
            ASSERT_FALSE(holiday.name.empty()) << Iso(holiday.day);
            brute.holidays.push_back(holiday.day);
        }
        const auto pick = [&] {
            sys_days day = low + days{Between(0, (high - low).count())};
            if (Between(0, 3) == 0 && !brute.holidays.empty()) {
                // Aims about one pick in four at a holiday or a day beside it. The list also
                // covers the margin, so clamping is needed: with low at 2000-01-01, a holiday in
                // 1995 gives low itself.
                day = std::clamp(brute.holidays[random_() % brute.holidays.size()] + days{Between(-1, 1)}, low, high);
            }
            return day;
        };
        testing::CheckAgainstWalk(calendar, brute, low, high, 96, random_, pick,
                                  [&] { return Between(0, 7) == 0 ? Between(-260, 260) : Between(-10, 10); });
    }
}

}  // namespace
}  // namespace kalendo
