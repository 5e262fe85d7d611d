/*
 * Checks business-day arithmetic on WorkCalendar and the reading of holiday lists. Tables of dated
 * cases settle counting, rolling, conventions and the limits of the range, in part by the words an
 * error message must contain. Randomized tests then hold the calendar to RetBusDays and to a
 * day-by-day walk, from a seed that is traced so that a failure can be replayed. The reading tests
 * feed streams and files, well formed and broken, and look for the name, line or byte offset in
 * the error.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/WorkCalendar.h"
#include "tests/core/CheckAgainstWalk.h"
#include "tests/core/ChronoText.h"
#include "tests/core/FileFolder.h"
#include "tests/core/RandomSeed.h"

namespace kalendo {
namespace {

using namespace std::chrono;
using testing::Iso;

// A day past the end of its month runs on into the next instead of failing, as std::chrono
// converts it: Day(2025, 2, 30) would be 2 March. Give dates that exist.
constexpr sys_days Day(int y, unsigned m, unsigned d) { return year{y} / month{m} / d; }

// Christmas 2025: Thursday 25 and Friday 26 December and Thursday 1 January off, besides weekends.
const std::vector<sys_days> kChristmas{Day(2025, 12, 25), Day(2025, 12, 26), Day(2026, 1, 1)};

TEST(WorkCalendar, CountsTheBusinessDaysFromTheStartUpToTheEnd) {
    const WorkCalendar mondayToFriday, christmas(kChristmas), fridaySaturday({Friday, Saturday}, kChristmas);
    // The count takes in the first day and leaves out the last: from Monday 22 to Monday 29
    // December the 22nd, 23rd and 24th make 3. Swapping the ends turns the sign, and adding a day
    // to the end makes the count inclusive, 4 with Monday the 29th.
    struct Case {
        const char* label;
        const WorkCalendar& calendar;
        sys_days from, to;
        int64_t expected;
    } cases[] = {
        {"Monday to Monday", mondayToFriday, Day(2009, 3, 2), Day(2009, 3, 9), 5},
        {"Saturday to Monday", mondayToFriday, Day(2009, 3, 7), Day(2009, 3, 9), 0},
        {"Friday to Saturday", mondayToFriday, Day(2009, 3, 6), Day(2009, 3, 7), 1},
        {"March 2009", mondayToFriday, Day(2009, 3, 1), Day(2009, 4, 1), 22},
        {"equal days", christmas, Day(2025, 12, 24), Day(2025, 12, 24), 0},
        {"Christmas week", christmas, Day(2025, 12, 22), Day(2025, 12, 29), 3},
        {"Christmas week backwards", christmas, Day(2025, 12, 29), Day(2025, 12, 22), -3},
        {"from a holiday", christmas, Day(2025, 12, 25), Day(2025, 12, 30), 1},
        {"up to a holiday", christmas, Day(2025, 12, 24), Day(2025, 12, 25), 1},
        {"holidays and a weekend only", christmas, Day(2025, 12, 25), Day(2025, 12, 29), 0},
        {"both ends, as NETWORKDAYS.INTL counts", christmas, Day(2025, 12, 22), Day(2025, 12, 29) + days{1}, 4},
        {"Friday-Saturday weekend", fridaySaturday, Day(2025, 12, 21), Day(2025, 12, 28), 4},
        {"Friday-Saturday weekend, the holiday on Friday", fridaySaturday, Day(2025, 12, 26), Day(2025, 12, 29), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.calendar.BusinessDays(c.from, c.to), c.expected) << c.label;
}

TEST(WorkCalendar, RollsADayOffForwardBeforeMoving) {
    const WorkCalendar christmas(kChristmas);
    // A day off moves to the next business day first, and n steps are taken from there. Saturday
    // 20 December becomes Monday the 22nd, so 1 gives Tuesday the 23rd and -1 Friday the 19th; 0
    // still rolls.
    struct Case {
        const char* label;
        sys_days day;
        int64_t n;
        sys_days expected;
    } cases[] = {
        {"a business day, 0", Day(2025, 12, 24), 0, Day(2025, 12, 24)},
        {"over the holidays and the weekend", Day(2025, 12, 24), 1, Day(2025, 12, 29)},
        {"back a day", Day(2025, 12, 24), -1, Day(2025, 12, 23)},
        {"Saturday, 0: the Monday", Day(2025, 12, 20), 0, Day(2025, 12, 22)},
        {"Saturday, 1: the Tuesday", Day(2025, 12, 20), 1, Day(2025, 12, 23)},
        {"Saturday, -1: the Friday", Day(2025, 12, 20), -1, Day(2025, 12, 19)},
        {"a holiday, 0", Day(2025, 12, 25), 0, Day(2025, 12, 29)},
        {"a holiday, -1", Day(2025, 12, 25), -1, Day(2025, 12, 24)},
        {"over New Year's Day", Day(2025, 12, 29), 3, Day(2026, 1, 2)},
        {"back over New Year's Day", Day(2026, 1, 2), -3, Day(2025, 12, 29)},
    };
    for (const Case& c : cases) EXPECT_EQ(Iso(christmas.AddBusinessDays(c.day, c.n)), Iso(c.expected)) << c.label;
}

TEST(WorkCalendar, AnAllWeekendCalendarHasNoBusinessDays) {
    const WorkCalendar never({Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday}, kChristmas);
    EXPECT_EQ(never.BusinessDays(Day(2025, 1, 1), Day(2026, 1, 1)), 0);
    EXPECT_EQ(never.BusinessDays(Day(2026, 1, 1), Day(2025, 1, 1)), 0);
    EXPECT_FALSE(never.IsBusinessDay(Day(2025, 12, 24)));
    // Even 0 must fail, as there is no business day to roll to; without a check, a search for one
    // would find no end.
    for (int64_t n : {0, 1, -1}) {
        try {
            static_cast<void>(never.AddBusinessDays(Day(2025, 12, 24), n));
            ADD_FAILURE() << n << ": no error";
        } catch (const std::domain_error& e) {
            EXPECT_NE(std::string(e.what()).find("no business days"), std::string::npos) << n << ": " << e.what();
        }
    }
}

TEST(WorkCalendar, RefusesAWeekendDayThatIsNoWeekday) {
    try {
        WorkCalendar({Saturday, weekday{9}});
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("not 9"), std::string::npos) << e.what();
    }
}

TEST(WorkCalendar, DaysAndAnswersOutsideItsRangeAreOutOfRange) {
    // Two ranges are at work: the calendar made from a list covers the years of std::chrono,
    // -32767 to 32767, the named one the years 1 to 9999.
    const WorkCalendar list(kChristmas);
    const WorkCalendar target = WorkCalendar::Named("TARGET");
    WorkCalendar lastDayOff(Weekend::None());
    // With the last day of the range off, Following from that day has nowhere inside to go.
    lastDayOff.AddHoliday(year::max() / December / 31, "The end");
    const sys_days far{days{100'000'000}};  // some 270,000 years on
    // The extremes of int64_t try the arithmetic itself: a sum with them can overflow, and the
    // lowest value has no positive counterpart.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
    // The text expected shows which step refuses. 8000 years appear as AddMonths with 8000 * 12 =
    // 96000 months, while INT_MIN years, twelve times which does not fit an int, are refused under
    // the name AddYears.
    struct Case {
        const char* label;
        std::function<void()> call;
        const char* says;
    } cases[] = {
        {"a day past the years of std::chrono", [&] { static_cast<void>(list.IsBusinessDay(far)); },
         "IsBusinessDay: the day 275760-09-13 lies outside this working calendar's range, -32767-01-01 to 32767-12-31"},
        {"a count to it", [&] { static_cast<void>(list.BusinessDays(Day(2025, 1, 1), far)); }, "BusinessDays: the day 275760-09-13"},
        {"an inclusive count to it", [&] { static_cast<void>(list.BusinessDaysInclusive(far, Day(2025, 1, 1))); }, "275760-09-13"},
        {"INT64_MAX business days", [&] { static_cast<void>(list.AddBusinessDays(Day(2025, 1, 1), kMax)); },
         "AddBusinessDays: 9223372036854775807 business days from 2025-01-01 lie outside"},
        {"INT64_MIN business days", [&] { static_cast<void>(list.AddBusinessDays(Day(2025, 1, 1), kMin, BusinessDayConvention::Unadjusted)); },
         "-9223372036854775808 business days from 2025-01-01"},
        {"a rule calendar before year 1", [&] { static_cast<void>(target.IsBusinessDay(Day(0, 12, 31))); },
         "the day 0000-12-31 lies outside this working calendar's range, 0001-01-01 to 9999-12-31"},
        {"a step past 9999", [&] { static_cast<void>(target.AddBusinessDays(Day(9999, 12, 31), 1)); }, "1 business days from 9999-12-31"},
        {"a step before year 1", [&] { static_cast<void>(target.AddBusinessDays(Day(1, 1, 2), -1)); }, "-1 business days from 0001-01-02"},
        {"Following past the last day", [&] { static_cast<void>(lastDayOff.Adjust(year::max() / December / 31, BusinessDayConvention::Following)); },
         "Adjust: the business day asked for lies outside"},
        {"INT_MAX months", [&] { static_cast<void>(target.AddMonths(Day(2025, 1, 31), std::numeric_limits<int>::max(), BusinessDayConvention::Following)); },
         "AddMonths: 2147483647 months from 2025-01-31 lie outside"},
        {"INT_MIN years", [&] { static_cast<void>(target.AddYears(Day(2025, 1, 31), std::numeric_limits<int>::min(), BusinessDayConvention::Following)); },
         "AddYears: -2147483648 years"},
        {"8000 years", [&] { static_cast<void>(target.AddYears(Day(2025, 1, 31), 8000, BusinessDayConvention::Following)); },
         "AddMonths: 96000 months from 2025-01-31"},
        {"holidays up to year 10000", [&] { static_cast<void>(target.Holidays(Day(2025, 1, 1), Day(10000, 1, 1))); }, "Holidays: the day 10000-01-01"},
        {"a holiday in year 10000", [&] { WorkCalendar(target).AddHoliday(Day(10000, 1, 1)); }, "AddHolidays: the day 10000-01-01"},
        {"a holiday given past the years", [&] { WorkCalendar(std::vector<sys_days>{far}); }, "outside the years -32767 to 32767"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.label << ": no error";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.label << ": " << e.what();
        }
    }
    // Up to the ends themselves all is well.
    EXPECT_EQ(Iso(target.AddBusinessDays(Day(1, 1, 1), 0)), "0001-01-02") << "New Year's Day on a Monday";
    EXPECT_EQ(Iso(target.Adjust(Day(9999, 12, 31), BusinessDayConvention::Preceding)), "9999-12-31");
    // Five business days from a weekday cover a whole week, hence seven days on.
    EXPECT_EQ(Iso(list.AddBusinessDays(year::max() / December / 1, 5)), "32767-12-08");
    EXPECT_EQ(lastDayOff.BusinessDaysInclusive(year::max() / December / 1, year::max() / December / 31), 30);
}

// A range begins on 1 January and ends on 31 December, so a business day beyond it lies in another
// month: the modified conventions and Nearest answer from the days inside where the answer does
// not depend on the days beyond (they once refused with out_of_range), and only there.
TEST(WorkCalendar, ConventionsAtTheEndsOfTheRangeAnswerWhereTheDaysInsideDecide) {
    using enum BusinessDayConvention;
    const sys_days first = year::min() / January / 1, last = year::max() / December / 31;
    WorkCalendar ends(Weekend::None());
    // Two days off at either end leave first + 2 and last - 2 as the outermost business days
    // inside the range.
    ends.AddHolidays({{first, "First"}, {first + days{1}, "Second"}, {last - days{1}, "Last but one"}, {last, "Last"}});
    // Nearest can answer when the day inside is closer than anything beyond could be. On the
    // second day the next business day is 1 away, while a day before the range is at least 2 away;
    // on the first day the next is 2 away and a day before it could be 1. The modified conventions
    // turn back instead, since a day beyond lies in another month.
    struct Case {
        const char* label;
        sys_days day;
        BusinessDayConvention convention;
        std::optional<sys_days> expected;  // nothing: out_of_range
    } cases[] = {
        {"modified preceding on the first day", first, ModifiedPreceding, first + days{2}},
        {"nearest one day after the first: the next is as near as any day before", first + days{1}, Nearest, first + days{2}},
        {"nearest on the first day: a day before may be nearer", first, Nearest, std::nullopt},
        {"preceding on the first day", first, Preceding, std::nullopt},
        {"modified following on the last day", last, ModifiedFollowing, last - days{2}},
        {"nearest on the day before the last: the previous is nearer than any day after", last - days{1}, Nearest,
         last - days{2}},
        {"nearest on the last day: a day after may be as near", last, Nearest, std::nullopt},
        {"following on the last day", last, Following, std::nullopt},
    };
    for (const Case& c : cases) {
        if (c.expected) {
            EXPECT_EQ(Iso(ends.Adjust(c.day, c.convention)), Iso(*c.expected)) << c.label;
        } else {
            EXPECT_THROW(static_cast<void>(ends.Adjust(c.day, c.convention)), std::out_of_range) << c.label;
        }
    }
    // The last business day of the range is at the end of its month.
    EXPECT_EQ(Iso(ends.AddMonths(last - days{2}, -1, Following, true)), "32767-11-30");
}

// A month is a month of one year: a business day twelve months away is in another month.
TEST(WorkCalendar, ModifiedConventionsTellTheSameMonthOfAnotherYear) {
    // With the other six weekdays as the weekend, 53 Mondays off in a row leave no business day
    // between 6 January 2025 and 19 January 2026.
    std::vector<sys_days> mondays;
    for (sys_days monday = Day(2025, 1, 13); monday <= Day(2026, 1, 12); monday += weeks{1}) mondays.push_back(monday);
    const WorkCalendar mondaysOnly({Sunday, Tuesday, Wednesday, Thursday, Friday, Saturday}, mondays);
    EXPECT_EQ(Iso(mondaysOnly.Adjust(Day(2025, 1, 15), BusinessDayConvention::ModifiedFollowing)), "2025-01-06")
        << "the next business day, 19 January 2026, is a January of another year";
    // The mirror case: the previous business day, 6 January 2025, has the same month number but
    // another year, so the answer turns to the next one.
    EXPECT_EQ(Iso(mondaysOnly.Adjust(Day(2026, 1, 14), BusinessDayConvention::ModifiedPreceding)), "2026-01-19");
}

TEST(WorkCalendar, HolidaysAreAddedRemovedAndListedWithNames) {
    WorkCalendar calendar(kChristmas);
    EXPECT_EQ(calendar.Holidays(Day(2025, 12, 1), Day(2026, 1, 31)),
              (std::vector<Holiday>{{Day(2025, 12, 25), ""}, {Day(2025, 12, 26), ""}, {Day(2026, 1, 1), ""}}));
    // AddHoliday returns the calendar for chaining. A name given later takes the place of the
    // empty one, so no stray comma appears in the joined names.
    calendar.AddHoliday(Day(2025, 12, 25), "Christmas Day").AddHoliday(Day(2025, 12, 27), "Saturday off");
    calendar.AddHolidays({{Day(2025, 12, 25), "Christmas Day"}, {Day(2025, 12, 25), "Feast"}, {Day(2025, 12, 31), ""}});
    EXPECT_EQ(calendar.HolidayName(Day(2025, 12, 25)), "Christmas Day, Feast") << "a name given twice counts once";
    EXPECT_EQ(calendar.HolidayName(Day(2025, 12, 27)), "Saturday off") << "listed though it is a weekend day";
    // The 22nd, 23rd, 24th, 29th and 30th of December and 2 January make 6; once the 31st is no
    // longer a holiday, the same span gives 7.
    EXPECT_EQ(calendar.BusinessDays(Day(2025, 12, 22), Day(2026, 1, 5)), 6);
    EXPECT_TRUE(calendar.RemoveHoliday(Day(2025, 12, 31)));
    EXPECT_FALSE(calendar.RemoveHoliday(Day(2025, 12, 31)));
    EXPECT_EQ(calendar.BusinessDays(Day(2025, 12, 22), Day(2026, 1, 5)), 7);
    EXPECT_TRUE(calendar.IsBusinessDay(Day(2025, 12, 31)));
    EXPECT_EQ(calendar.Holidays(Day(2025, 12, 26), Day(2025, 12, 27)).size(), 2u);
    EXPECT_TRUE(calendar.Holidays(Day(2025, 12, 28), Day(2025, 12, 20)).empty()) << "an empty span";
}

// Shifts std::chrono's days since 1 January 1970 to the day numbers of DateValue, where that date
// is 25569.
DateValue AsDateValue(sys_days day) { return DateValue::FromDayNumber(day.time_since_epoch().count() + 25569); }

TEST(WorkCalendar, MondayToFridayWithoutHolidaysCountsAsRetBusDays) {
    const uint64_t seed = testing::CoreSeed();
    SCOPED_TRACE(testing::SeedTrace(seed));
    std::mt19937_64 random(seed);
    const clsDateUtilities du;
    const WorkCalendar mondayToFriday;
    // RetBusDays counts at most 32767 working days, some 125 years.
    std::uniform_int_distribution<int> anyDay(Day(100, 1, 1).time_since_epoch().count(),
                                              Day(9870, 1, 1).time_since_epoch().count());
    // 45000 days hold about 45000 * 5 / 7 = 32143 working days, which stays below the limit of
    // 32767.
    std::uniform_int_distribution<int> span(0, 45000);
    for (int i = 0; i < 20000; ++i) {
        const sys_days a{days{anyDay(random)}}, b = a + days{i % 3 == 0 ? span(random) % 20 : span(random)};
        const auto [from, to] = i % 2 == 0 ? std::pair{a, b} : std::pair{b, a};
        const int64_t count = mondayToFriday.BusinessDays(from, to);
        // BusinessDays is negative when the ends are reversed and RetBusDays is not, so the sign
        // is dropped before comparing.
        EXPECT_EQ(to < from ? -count : count, du.RetBusDays(AsDateValue(from), AsDateValue(to)))
            << Iso(from) << " to " << Iso(to);
    }
}

// The weekdays whose bits are set in `weekend`, bit 0 Sunday.
std::vector<weekday> WeekdaysOf(unsigned weekend) {
    std::vector<weekday> days;
    for (unsigned d = 0; d < 7; ++d) {
        // The shift binds before the &: 65 has bits 0 and 6 set and gives Sunday and Saturday.
        if ((weekend >> d & 1) != 0) days.push_back(weekday{d});
    }
    return days;
}

// Random weekends (every one of the 128 in turn) and holidays: none, a cluster of a few weeks,
// spread over a century, or a cluster with a few far away; unsorted, some twice, some on weekend
// days. Spans start and end on random days, on holidays and next to them, and on weekend days.
class RandomCalendars : public ::testing::Test {
protected:
    // One random calendar in two forms: the holidays as the tested calendar receives them, and the
    // sorted copy that goes to the walk.
    struct Trial {
        testing::BruteCalendar brute;
        std::vector<sys_days> given;  // the holidays as WorkCalendar is given them
        sys_days low, high;           // every holiday lies within
    };

    Trial Make(unsigned weekend) {
        Trial t{{weekend, {}, year::min() / January / 1, year::max() / December / 31}, {}, {}, {}};
        const sys_days base{
            days{Between(Day(-3000, 1, 1).time_since_epoch().count(), Day(4000, 1, 1).time_since_epoch().count())}};
        // Layout 0 has no holidays, 1 draws up to 60 within 40 days, 2 up to 1500 over 36525 days,
        // a century, and 3 up to 60 around a cluster of 40 days.
        const int layout = static_cast<int>(random_() % 4);
        const int count = layout == 0 ? 0 : Between(1, layout == 2 ? 1500 : 60);
        const int spread = layout == 1 ? 40 : 36525;
        for (int i = 0; i < count; ++i) {
            // In layout 3 one draw in ten is thrown up to 9000 days to either side, over 24 years,
            // which can leave long gaps around the cluster.
            const int far = layout == 3 && i % 10 == 9 ? Between(-9000, 9000) : 0;
            t.given.push_back(base + days{Between(0, layout == 3 ? 40 : spread) + far});
            if (random_() % 8 == 0) t.given.push_back(t.given.back());
        }
        std::shuffle(t.given.begin(), t.given.end(), random_);
        t.brute.holidays = t.given;
        // Sorting is needed here already, because front() and back() below give the bounds.
        std::sort(t.brute.holidays.begin(), t.brute.holidays.end());
        // Far holidays can lie before base, hence the min and max; the 30 days let spans start and
        // end outside the holidays.
        t.low = (t.given.empty() ? base : std::min(base, t.brute.holidays.front())) - days{30};
        t.high = (t.given.empty() ? base + days{spread} : std::max(base, t.brute.holidays.back())) + days{30};
        return t;
    }

    // A day of [low, high]: any, a holiday, next to one, or a weekend day.
    sys_days Pick(const Trial& t) {
        const int kind = static_cast<int>(random_() % 4);
        sys_days day{days{Between(t.low.time_since_epoch().count(), t.high.time_since_epoch().count())}};
        if (kind == 1 && !t.given.empty()) day = t.given[random_() % t.given.size()];
        if (kind == 2 && !t.given.empty())
            day = t.given[random_() % t.given.size()] + days{random_() % 2 == 0 ? 1 : -1};
        // Without a weekend day the loop would not end, so an empty weekend keeps the random day.
        if (kind == 3 && t.brute.weekend != 0) {
            while ((t.brute.weekend >> weekday{day}.c_encoding() & 1) == 0) day += days{1};
        }
        // The walk to a weekend day can pass high by a few days, which the clamp takes back.
        return std::clamp(day, t.low, t.high);
    }

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    uint64_t seed_ = testing::CoreSeed();
    // Members are initialized in the order of declaration, so seed_ has to stand before random_.
    std::mt19937_64 random_{seed_};
};

// The calendar of a trial, its first holidays named (the seed replays the rest).
std::string Describe(unsigned weekend, const std::vector<sys_days>& holidays) {
    std::string text = "weekend bits " + std::to_string(weekend) + " (bit 0 Sunday), " +
                       std::to_string(holidays.size()) + " holidays given:";
    for (size_t i = 0; i < std::min<size_t>(holidays.size(), 8); ++i) text += " " + Iso(holidays[i]);
    return holidays.size() > 8 ? text + " ..." : text;
}

TEST_F(RandomCalendars, CountAndStepAsADayByDayWalkDoes) {
    SCOPED_TRACE(testing::SeedTrace(seed_));
    // 512 trials take each of the 128 weekends four times, with fresh holidays, from no weekend
    // day at all to all seven.
    for (int trial = 0; trial < 512; ++trial) {
        const unsigned weekend = static_cast<unsigned>(trial % 128);
        const Trial t = Make(weekend);
        const WorkCalendar calendar(Weekend(WeekdaysOf(weekend)), t.given);
        SCOPED_TRACE(Describe(weekend, t.given));
        // The two callbacks supply the days and the steps: about one step in eight is drawn from
        // up to 2000 business days either way, the others from up to 25.
        testing::CheckAgainstWalk(
            calendar, t.brute, t.low, t.high, 64, random_, [&] { return Pick(t); },
            [&] { return random_() % 8 == 0 ? Between(-2000, 2000) : Between(-25, 25); });
    }
}

TEST(ReadHolidays, ReadsOneIsoDateALineWithCommentsAndBlankLines) {
    std::istringstream in(
        "# Holidays 2025\n"
        "\n"
        "2025-12-25   # Christmas Day\n"
        "  2025-01-01\r\n"
        "\t\n"
        "2025-12-25\n"
        "0100-02-28\n"
        "9999-12-31");
    // Dates come back in file order with repeats kept; blanks before a date, a carriage return and
    // a missing last line break make no difference.
    const std::vector<sys_days> expected{Day(2025, 12, 25), Day(2025, 1, 1), Day(2025, 12, 25), Day(100, 2, 28),
                                         Day(9999, 12, 31)};
    EXPECT_EQ(WorkCalendar::ReadHolidays(in, "holidays.txt"), expected);
}

TEST(ReadHolidays, NamesAndQuotesTheLineThatIsNoDate) {
    struct Case {
        const char* line;
        const char* why;
    } cases[] = {
        {"2025-13-01", "no month 13"},
        {"2025-00-10", "no month 0"},
        {"2025-02-29", "the days 01 to 28"},
        {"2024-04-31", "the days 01 to 30"},
        {"2025-12-00", "the days 01 to 31"},
        {"25-12-2025", "YYYY-MM-DD"},
        {"2025/12/25", "YYYY-MM-DD"},
        {"2025-1-5", "YYYY-MM-DD"},
        {"2025-12-25x", "YYYY-MM-DD"},
        {"+025-12-25", "YYYY-MM-DD"},
        {"2025-12-25 2025-12-26", "YYYY-MM-DD"},
        {"Christmas", "YYYY-MM-DD"},
    };
    for (const Case& c : cases) {
        // The bad line is the third, after a comment and a good date, so comment lines must be
        // counted too.
        std::istringstream in("# Holidays\n2025-01-01\n" + std::string(c.line) + "\n2025-12-26\n");
        try {
            static_cast<void>(WorkCalendar::ReadHolidays(in, "holidays.txt"));
            ADD_FAILURE() << c.line << ": no error";
        } catch (const std::invalid_argument& e) {
            const std::string message = e.what();
            // rfind with position 0 finds a match at the start alone, so this asks that the
            // message begin with name, line and quoted text.
            EXPECT_EQ(message.rfind("holidays.txt:3: \"" + std::string(c.line) + "\" ", 0), 0u) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

TEST(ReadHolidays, ReadsAByteOrderMarkAndCrLfAndRefusesBytesThatAreNoTextByOffset) {
    // The literals are split because a hex escape takes in all the hex digits that follow;
    // unsplit, the 2025 would become part of the last escape.
    std::istringstream text("\xEF\xBB\xBF" "2025-12-25\r\n2025-12-26\r\n");
    EXPECT_EQ(WorkCalendar::ReadHolidays(text, "bom.txt"), (std::vector<sys_days>{Day(2025, 12, 25), Day(2025, 12, 26)}));
    struct Case {
        std::string text;
        const char* says;
    } cases[] = {
        {std::string("2025-12-25\n2025-12-26\n2025\0-12-27\n", 32), "bin.txt: the byte at offset 0x1A is a NUL byte"},
        {"2025-12-25\n\x7f" "ELF\x02\x01", "bin.txt: the byte at offset 0xB is the control character 0x7F"},
        {"2025-12-25 # F\xEAte\n", "bin.txt: the byte at offset 0xE (0xEA) does not begin a UTF-8 character"},
        {"\n\xEF\xBB\xBF" "2025-12-25\n", "bin.txt:2: \"<U+FEFF>2025-12-25\" is not a holiday"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        try {
            static_cast<void>(WorkCalendar::ReadHolidays(in, "bin.txt"));
            ADD_FAILURE() << c.says << ": no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.says, 0), 0u) << e.what();
        }
    }
}

TEST(ReadHolidays, QuotesTheStartOfALongLine) {
    std::istringstream in(std::string(5000, 'x'));
    try {
        static_cast<void>(WorkCalendar::ReadHolidays(in, "holidays.txt"));
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        // A line of 5000 characters must not be copied whole into the message, though its start is
        // quoted.
        EXPECT_LT(std::string(e.what()).size(), 200u) << e.what();
        EXPECT_EQ(std::string(e.what()).rfind("holidays.txt:1: \"xxx", 0), 0u) << e.what();
    }
}

// Gives one line, then fails as a disk that goes away does.
class FailingBuffer : public std::streambuf {
    // The stream calls this when its buffer is used up: the first call hands over the line, the
    // second throws. std::istream catches that and by default just sets badbit, so a reader that
    // stops when input runs out has to tell a failure from a true end.
    int_type underflow() override {
        if (given_) throw std::runtime_error("the disk went away");
        given_ = true;
        // The get area points into line_, which is why the text is a member and outlives the call.
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(line_[0]);
    }
    std::string line_ = "2025-12-25\n";
    bool given_ = false;
};

TEST(ReadHolidays, AFailedReadIsAnErrorNotAShortList) {
    FailingBuffer buffer;
    std::istream in(&buffer);
    try {
        static_cast<void>(WorkCalendar::ReadHolidays(in, "holidays.txt"));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "reading the holidays of holidays.txt failed after line 1");
    }
}

class HolidayFile : public testing::FileFolder {
protected:
    template <class Error>
    static std::string ErrorOf(const std::filesystem::path& file) {
        // Qualified with FileFolder, since ErrorOf here hides the base's function of that name.
        return FileFolder::ErrorOf<Error>([](const std::filesystem::path& f) { static_cast<void>(WorkCalendar::ReadHolidayFile(f)); }, file);
    }
};

TEST_F(HolidayFile, IsReadLikeAStream) {
    const auto file = Write("de.txt", "# Germany\n2025-10-03\n2025-12-25\n");
    EXPECT_EQ(WorkCalendar::ReadHolidayFile(file), (std::vector<sys_days>{Day(2025, 10, 3), Day(2025, 12, 25)}));
}

TEST_F(HolidayFile, ABadLineNamesTheFile) {
    const auto file = Write("bad.txt", "2025-10-03\n2025-10-32\n");
    // A file goes by its path in the message, where a stream goes by the name passed in.
    EXPECT_EQ(ErrorOf<std::invalid_argument>(file).rfind(file.string() + ":2: \"2025-10-32\"", 0), 0u);
}

TEST_F(HolidayFile, ThatCannotBeReadIsAnErrorNamingIt) {
    const std::string missing = ErrorOf<std::runtime_error>(folder_ / "missing.txt");
    EXPECT_NE(missing.find((folder_ / "missing.txt").string()), std::string::npos) << missing;
    EXPECT_NE(missing.find("No such file"), std::string::npos) << missing;
    // On Linux a folder can be opened like a file and fails at the first read, so it has a message
    // of its own.
    const std::string folder = ErrorOf<std::runtime_error>(folder_);
    EXPECT_NE(folder.find("it is a folder"), std::string::npos) << folder;
}

}  // namespace
}  // namespace kalendo
