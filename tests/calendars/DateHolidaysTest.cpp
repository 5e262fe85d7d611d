/*
 * Runs one test for each calendar name. The test loads the listed holidays of its calendar into a
 * map by day, then walks the weekdays and asks both that map and the WorkCalendar whether the day
 * is a holiday. A day without a row in the known-differences table must get the same answer from
 * both, and a day with a row must get the two answers the row gives. The table therefore fails for
 * a difference it misses and for one that no longer exists.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "kalendo/WorkCalendar.h"
#include "tests/calendars/KnownDifferences.h"
#include "tests/calendars/Years.h"
#include "tests/core/ChronoText.h"

// Each named calendar that date-holidays has against its public holidays, every weekday of 1990
// to 2100. The list comes from list-date-holidays.js, run by the test fixture.
namespace kalendo::testing {
namespace {

using namespace std::chrono;

// The listed holidays of one calendar, by day, with date-holidays' names.
std::map<sys_days, std::string> DateHolidaysOf(const std::string& calendar) {
    std::ifstream in(KALENDO_DATE_HOLIDAYS_LIST);
    // A failed open is reported but does not return: the loop reads nothing, and the empty map
    // then stops the test at its ASSERT_FALSE.
    if (!in) ADD_FAILURE() << KALENDO_DATE_HOLIDAYS_LIST << " cannot be read: the fixture calendars.list_date_holidays writes it";
    std::map<sys_days, std::string> holidays;
    for (std::string line; std::getline(in, line);) {
        std::istringstream cells(line);
        std::string name, date, holiday;
        std::getline(cells, name, '\t');
        std::getline(cells, date, '\t');
        std::getline(cells, holiday);
        if (name != calendar) continue;
        const auto day = ParseIsoDay(date);
        // When a day is listed twice, emplace keeps the first name.
        if (!day) ADD_FAILURE() << KALENDO_DATE_HOLIDAYS_LIST << ": \"" << line << "\" has no date";
        else holidays.emplace(*day, holiday);
    }
    return holidays;
}

class AgainstDateHolidays : public ::testing::TestWithParam<std::string> {};

TEST_P(AgainstDateHolidays, AgreesOnEveryWeekdayButTheKnownDifferences) {
    const std::string name = GetParam();
    const WorkCalendar calendar = WorkCalendar::Named(name);
    const std::map<sys_days, std::string> dateHolidays = DateHolidaysOf(name);
    ASSERT_FALSE(dateHolidays.empty()) << "date-holidays listed no holiday of " << name;
    const auto known = ByCalendarAndDay(ReadKnownDifferences(KALENDO_KNOWN_DIFFERENCES));
    // Differences are gathered in one string, so a single failure shows the days together.
    std::string unlisted;
    ForEachWeekday([&](sys_days day) {
        const auto listed = dateHolidays.find(day);
        const bool dateHolidaysHoliday = listed != dateHolidays.end(), kalendoHoliday = !calendar.IsBusinessDay(day);
        const auto row = known.find({name, day});
        if (row == known.end()) {
            if (dateHolidaysHoliday != kalendoHoliday) {
                unlisted += "  " + Iso(day) + ": date-holidays says " +
                            (dateHolidaysHoliday ? "\"" + listed->second + "\"" : "business day") + ", Kalendo " +
                            (kalendoHoliday ? "\"" + calendar.HolidayName(day) + "\"" : "business day") + "\n";
            }
            return;
        }
        // A "not covered" row fails here as well, since an empty optional equals neither true nor
        // false.
        EXPECT_EQ(row->second.dateHolidaysHoliday, dateHolidaysHoliday)
            << name << " " << Iso(day) << ": the table is wrong about date-holidays";
        EXPECT_EQ(row->second.KalendoHoliday(), kalendoHoliday) << name << " " << Iso(day) << ": the table is wrong about Kalendo";
    });
    EXPECT_EQ(unlisted, "") << name << ": days where Kalendo and date-holidays differ that known-differences.tsv does not list";
}

INSTANTIATE_TEST_SUITE_P(NamedCalendars, AgainstDateHolidays, ::testing::ValuesIn(kDateHolidaysCalendars), TestName);

}  // namespace
}  // namespace kalendo::testing
