/*
 * Checks the named calendars in three ways that support each other. A parameterized test walks the
 * weekdays and compares each calendar with QuantLib's holiday set, letting the known-differences
 * table decide where it has a row. A fixed list of dates pins the holiday names and the days that
 * are easy to get wrong. The last two tests check the table itself: that its rows are ones the
 * comparisons can reach, and that the document shows the same cells in the same order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "kalendo/WorkCalendar.h"
#include "tests/calendars/KnownDifferences.h"
#include "tests/calendars/QuantLibCalendars.h"
#include "tests/calendars/Years.h"
#include "tests/core/ChronoText.h"

// Each named calendar against QuantLib 1.29, every weekday of 1990 to 2100: where they differ,
// known-differences.tsv must say so, and say it right.
namespace kalendo::testing {
namespace {

using namespace std::chrono;

class AgainstQuantLib : public ::testing::TestWithParam<std::string> {};

TEST_P(AgainstQuantLib, AgreesOnEveryWeekdayButTheKnownDifferences) {
    const std::string name = GetParam();
    const WorkCalendar calendar = WorkCalendar::Named(name);
    const std::set<sys_days> quantLib = QuantLibWeekdayHolidays(name);
    const auto known = ByCalendarAndDay(ReadKnownDifferences(KALENDO_KNOWN_DIFFERENCES));
    std::string unlisted;
    // The return inside the callback ends only the current day, so the walk goes on after a day
    // without a row.
    ForEachWeekday([&](sys_days day) {
        const bool quantLibHoliday = quantLib.contains(day), kalendoHoliday = !calendar.IsBusinessDay(day);
        const auto row = known.find({name, day});
        if (row == known.end()) {
            if (quantLibHoliday != kalendoHoliday) {
                unlisted += "  " + Iso(day) + ": QuantLib says " + (quantLibHoliday ? "holiday" : "business day") +
                            ", Kalendo " + (kalendoHoliday ? "\"" + calendar.HolidayName(day) + "\"" : "business day") +
                            "\n";
            }
            return;
        }
        // Both answers are checked, so a row that has become out of date fails even when the two
        // calendars now agree.
        EXPECT_EQ(row->second.quantLibHoliday, quantLibHoliday) << name << " " << Iso(day) << ": the table is wrong about QuantLib";
        EXPECT_EQ(row->second.KalendoHoliday(), kalendoHoliday) << name << " " << Iso(day) << ": the table is wrong about Kalendo";
    });
    EXPECT_EQ(unlisted, "") << name << ": days where Kalendo and QuantLib differ that known-differences.tsv does not list";
}

INSTANTIATE_TEST_SUITE_P(NamedCalendars, AgainstQuantLib, ::testing::ValuesIn(kQuantLibCalendars), TestName);

// The days where a calendar's own rule decides, with the names a user sees; "" is a business day.
TEST(NamedCalendars, NameTheDaysTheirSourcesKeep) {
    // Several cases work as pairs. 31 December 2021 is a holiday for "United States" and a
    // business day for "NYSE", so the two cannot share one rule for New Year's Day. The Wednesdays
    // of 1994 and 1995 hold the last year of a nationwide German holiday and the first year
    // without it.
    struct Case {
        const char* calendar;
        sys_days day;
        const char* name;
    } cases[] = {
        {"United States", 2021y / December / 31, "New Year's Day"},  // 1 January 2022, a Saturday
        {"United States", 2021y / June / 18, "Juneteenth National Independence Day"},
        {"United States", 2024y / December / 24, ""},
        {"NYSE", 2021y / December / 31, ""},  // no Friday closing for New Year's Day on a Saturday
        {"NYSE", 2021y / December / 24, "Christmas Day"},
        {"NYSE", 2001y / September / 14, "Closed after the September 11 attacks (fourth day)"},
        {"NYSE", 2012y / October / 29, "Hurricane Sandy"},
        {"NYSE", 2025y / January / 9, "National Day of Mourning for President Jimmy Carter"},
        {"NYSE", 2024y / October / 14, ""},  // Columbus Day: the exchange trades
        {"United Kingdom", 2021y / December / 27, "Christmas Day"},  // Saturday 25 December
        {"United Kingdom", 2021y / December / 28, "Boxing Day"},
        {"United Kingdom", 2022y / December / 27, "Christmas Day"},  // Sunday 25, Boxing Day on Monday 26
        {"United Kingdom", 2022y / June / 3, "Platinum Jubilee of Queen Elizabeth II"},
        {"United Kingdom", 2022y / May / 30, ""},  // the spring bank holiday moved to 2 June
        {"Germany", 2017y / October / 31, "Reformation Day (500th anniversary)"},
        {"Germany", 1994y / November / 16, "Day of Repentance and Prayer"},
        {"Germany", 1995y / November / 22, ""},
        {"Germany", 2024y / May / 30, ""},  // Corpus Christi, a holiday of some states
        {"Germany", 2025y / December / 24, ""},
    };
    for (const Case& c : cases) {
        const WorkCalendar calendar = WorkCalendar::Named(c.calendar);
        EXPECT_EQ(calendar.HolidayName(c.day), c.name) << c.calendar << " " << Iso(c.day);
        // The cases are all weekdays, so an empty name must mean a business day and any other name
        // a holiday; a weekend date with an empty name would not fit this check.
        EXPECT_EQ(calendar.IsBusinessDay(c.day), *c.name == '\0') << c.calendar << " " << Iso(c.day);
    }
}

// The comparisons look rows up by calendar and day, so a row with a misspelt calendar, a weekend
// date or a year outside the range would never be found and never be tested. This test goes over
// the rows themselves to catch those.
TEST(KnownDifferences, EachRowIsAWeekdayOfANamedCalendarOnce) {
    const std::vector<KnownDifference> rows = ReadKnownDifferences(KALENDO_KNOWN_DIFFERENCES);
    const std::vector<std::string> named = WorkCalendar::NamedCalendars();
    std::set<std::pair<std::string, sys_days>> seen;
    for (const KnownDifference& row : rows) {
        const std::string where = row.calendar + " " + Iso(row.day);
        EXPECT_NE(std::find(named.begin(), named.end(), row.calendar), named.end()) << where << ": no named calendar";
        const weekday day{row.day};
        EXPECT_TRUE(day != Saturday && day != Sunday) << where << ": a weekend day is no business day in any source";
        EXPECT_TRUE(row.day >= sys_days(kFirstYear / January / 1) && row.day <= sys_days(kLastYear / December / 31))
            << where << ": outside the years compared";
        // Has to work on the vector: ByCalendarAndDay would already have dropped the second of two
        // equal keys.
        EXPECT_TRUE(seen.emplace(row.calendar, row.day).second) << where << ": listed twice";
        // Checked in both directions: a covered calendar may not say "not covered", and an
        // uncovered one may not give an answer.
        EXPECT_EQ(row.dateHolidaysHoliday.has_value(), CoveredByDateHolidays(row.calendar))
            << where << ": date-holidays says \"not covered\" exactly for the calendars it does not have";
    }
}

// docs/named-calendars.md shows the same table: its rows between the markers, cell by cell.
TEST(KnownDifferences, TheDocumentShowsTheTable) {
    std::vector<std::vector<std::string>> expected;
    // Takes the cells as written in the file, so the document must match in spelling, not just in
    // meaning.
    for (const KnownDifference& row : ReadKnownDifferences(KALENDO_KNOWN_DIFFERENCES)) expected.push_back(row.cells);
    std::ifstream doc(KALENDO_NAMED_CALENDARS_DOC);
    ASSERT_TRUE(doc) << KALENDO_NAMED_CALENDARS_DOC << " cannot be read";
    std::vector<std::vector<std::string>> shown;
    bool inTable = false;
    // Counts the lines in the table that begin with "| ". The first two, the headings and the rule
    // below them, are skipped, and rows start at the third. A rule written as "|---" would not be
    // counted, and the first row would be skipped in its place.
    int headerLines = 0;
    for (std::string line; std::getline(doc, line);) {
        // The markers must match the whole line. If this one is changed alone, no row is read and
        // the comparison with a filled table fails.
        if (line == "<!-- known differences: written by tests/calendars/write-table from known-differences.tsv -->") {
            inTable = true;
        } else if (line == "<!-- end of known differences -->") {
            inTable = false;
        } else if (inTable && line.starts_with("| ") && ++headerLines > 2) {
            std::vector<std::string> cells;
            // Starts behind the opening "| " and steps over " | " after each cell. In "| NYSE |
            // 2021-12-31 |" the first bar is found at 6, giving "NYSE"; the next cell starts at 9
            // and ends at 19, and 22 is past the 21 characters, which ends the loop.
            for (std::size_t at = 2; at < line.size();) {
                const std::size_t bar = line.find(" |", at);
                cells.push_back(line.substr(at, bar - at));
                at = bar + 3;
            }
            shown.push_back(cells);
        }
    }
    // Compares vectors, so the order of the rows counts as well as their content.
    EXPECT_EQ(shown, expected) << "run tests/calendars/write-table to write the table of " << KALENDO_NAMED_CALENDARS_DOC;
}

}  // namespace
}  // namespace kalendo::testing
