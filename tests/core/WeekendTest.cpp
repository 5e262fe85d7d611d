/*
 * Checks how a Weekend is built from weekdays, numpy-style weekmasks and spreadsheet codes, and
 * what it gives back. Assertions at compile time keep dates from passing as weekdays, a table
 * holds the ways of building to an expected weekmask and then to Contains, Count and Days, and a
 * second table looks at the messages of the refusals. The last test passes a Weekend through
 * WorkCalendar and reads it back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "kalendo/WorkCalendar.h"

namespace kalendo {
namespace {

using namespace std::chrono;

// A date converts to its weekday, so a list of holidays in the weekend's place used to make their
// weekdays the weekend. Only weekdays make a Weekend now.
template <class Day>
concept MakesAWeekendCalendar = requires(Day day) { WorkCalendar({day, day}, std::vector<sys_days>{}); };
// An expression that does not compile inside the concept makes it false instead of breaking the
// build, which lets the lines below assert that a call is refused.
static_assert(MakesAWeekendCalendar<weekday>);
static_assert(!MakesAWeekendCalendar<sys_days>, "holidays in the weekend's place must not compile");
static_assert(!MakesAWeekendCalendar<year_month_day>);
static_assert(!std::is_constructible_v<Weekend, sys_days>);
static_assert(!std::is_convertible_v<sys_days, Weekend>);
static_assert(!std::is_constructible_v<Weekend, sys_days, sys_days>);
static_assert(!std::is_convertible_v<std::vector<sys_days>, Weekend>);
// is_convertible asks about implicit conversion alone; the explicit Weekend(std::vector<weekday>)
// compiles and is used in the table below.
static_assert(!std::is_convertible_v<std::vector<weekday>, Weekend>, "a vector makes one only when asked");
static_assert(std::is_constructible_v<Weekend, weekday, weekday>);

TEST(Weekend, IsMadeAlikeFromDaysWeekmasksAndSpreadsheetCodes) {
    // The two digit strings are opposites: in a weekmask 1 is a working day, in a spreadsheet
    // string 1 is a day off, so 0000011 there equals the mask 1111100. The number codes 1 to 7
    // move a pair of days on from Saturday-Sunday to Friday-Saturday, and 11 to 17 a single day
    // from Sunday to Saturday.
    struct Case {
        const char* label;
        Weekend weekend;
        std::string weekmask;  // numpy's: 1 works, Monday first
    } cases[] = {
        {"default", Weekend(), "1111100"},
        {"Saturday and Sunday", Weekend(Saturday, Sunday), "1111100"},
        {"a braced list", Weekend{Friday, Saturday}, "1111001"},
        {"from a span", Weekend(std::vector<weekday>{Sunday, Sunday}), "1111110"},
        {"none", Weekend::None(), "1111111"},
        {"weekmask digits", Weekend::FromWeekmask("1111100"), "1111100"},
        {"weekmask of Thursday-Friday", Weekend::FromWeekmask("1110011"), "1110011"},
        {"weekmask names", Weekend::FromWeekmask("Mon Tue Wed Thu Fri"), "1111100"},
        {"weekmask names in any order", Weekend::FromWeekmask("Sun Thu  Wed Tue Mon"), "1111001"},
        {"weekmask all off", Weekend::FromWeekmask("0000000"), "0000000"},
        {"spreadsheet 1", Weekend::FromSpreadsheetCode(1), "1111100"},
        {"spreadsheet 2", Weekend::FromSpreadsheetCode(2), "0111110"},
        {"spreadsheet 3", Weekend::FromSpreadsheetCode(3), "0011111"},
        {"spreadsheet 4", Weekend::FromSpreadsheetCode(4), "1001111"},
        {"spreadsheet 5", Weekend::FromSpreadsheetCode(5), "1100111"},
        {"spreadsheet 6", Weekend::FromSpreadsheetCode(6), "1110011"},
        {"spreadsheet 7", Weekend::FromSpreadsheetCode(7), "1111001"},
        {"spreadsheet 11", Weekend::FromSpreadsheetCode(11), "1111110"},
        {"spreadsheet 12", Weekend::FromSpreadsheetCode(12), "0111111"},
        {"spreadsheet 13", Weekend::FromSpreadsheetCode(13), "1011111"},
        {"spreadsheet 14", Weekend::FromSpreadsheetCode(14), "1101111"},
        {"spreadsheet 15", Weekend::FromSpreadsheetCode(15), "1110111"},
        {"spreadsheet 16", Weekend::FromSpreadsheetCode(16), "1111011"},
        {"spreadsheet 17", Weekend::FromSpreadsheetCode(17), "1111101"},
        {"spreadsheet string", Weekend::FromSpreadsheetCode("0000011"), "1111100"},
        {"spreadsheet string, Sunday only", Weekend::FromSpreadsheetCode("0000001"), "1111110"},
        {"spreadsheet string, none", Weekend::FromSpreadsheetCode("0000000"), "1111111"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.weekend.Weekmask(), c.weekmask) << c.label;
        EXPECT_EQ(Weekend::FromWeekmask(c.weekmask), c.weekend) << c.label;
        size_t off = 0;
        for (unsigned i = 0; i < 7; ++i) {
            // The mask counts from Monday and std::chrono's weekdays from Sunday as 0, so place 0
            // becomes 1, Monday, and place 6 wraps to 0, Sunday.
            const weekday day{(i + 1) % 7};
            EXPECT_EQ(c.weekend.Contains(day), c.weekmask[i] == '0') << c.label << ", weekday " << day.c_encoding();
            off += c.weekmask[i] == '0' ? 1 : 0;
        }
        // Counting the zeros of the mask shows that a day given twice, as in the span of two
        // Sundays, counts once.
        EXPECT_EQ(c.weekend.Count(), off) << c.label;
        EXPECT_EQ(c.weekend.Days().size(), off) << c.label;
    }
    EXPECT_EQ(Weekend(Sunday, Saturday).Days(), (std::vector<weekday>{Saturday, Sunday})) << "Monday first";
}

TEST(Weekend, RefusesWhatIsNoWeekendNamingIt) {
    // Codes 8 and 10 lie in the gap between the pairs and the single days, 0 and 18 just beyond
    // the ends.
    struct Case {
        const char* label;
        // A function and not a ready Weekend, since building one throws: the error has to arise
        // inside the try below, not while the table is set up.
        Weekend (*make)();
        const char* says;
    } cases[] = {
        {"six digits", [] { return Weekend::FromWeekmask("111110"); }, "not \"111110\""},
        {"a digit 2", [] { return Weekend::FromWeekmask("1111102"); }, "not \"1111102\""},
        {"a wrong name", [] { return Weekend::FromWeekmask("Mon Tue Wednesday"); }, "Mon Tue Wed Thu Fri"},
        {"names run together", [] { return Weekend::FromWeekmask("MonTue"); }, "not \"MonTue\""},
        {"code 0", [] { return Weekend::FromSpreadsheetCode(0); }, "not 0"},
        {"code 8", [] { return Weekend::FromSpreadsheetCode(8); }, "not 8"},
        {"code 10", [] { return Weekend::FromSpreadsheetCode(10); }, "not 10"},
        {"code 18", [] { return Weekend::FromSpreadsheetCode(18); }, "not 18"},
        {"string of eight", [] { return Weekend::FromSpreadsheetCode("00000110"); }, "seven digits"},
        {"string with x", [] { return Weekend::FromSpreadsheetCode("00000x1"); }, "seven digits"},
        {"weekday 9", [] { return Weekend(Saturday, weekday{9}); }, "not 9"},
    };
    for (const Case& c : cases) {
        try {
            c.make();
            ADD_FAILURE() << c.label << ": no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.label << ": " << e.what();
        }
    }
}

TEST(Weekend, IsWhatTheCalendarGivesBack) {
    const WorkCalendar calendar(Weekend::FromSpreadsheetCode(7), {2025y / December / 25});
    EXPECT_EQ(calendar.WeekendDays(), Weekend(Friday, Saturday));
    EXPECT_FALSE(calendar.IsBusinessDay(2025y / December / 26)) << "Friday";
    EXPECT_TRUE(calendar.IsBusinessDay(2025y / December / 28)) << "Sunday";
    // Joining unites the weekends: Friday and Saturday with Sunday make three days off.
    EXPECT_EQ(calendar.JoinedWith(WorkCalendar(Weekend(Sunday))).WeekendDays(), Weekend(Friday, Saturday, Sunday));
}

}  // namespace
}  // namespace kalendo
