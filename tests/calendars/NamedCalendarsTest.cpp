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
        EXPECT_EQ(row->second.quantLibHoliday, quantLibHoliday) << name << " " << Iso(day) << ": the table is wrong about QuantLib";
        EXPECT_EQ(row->second.KalendoHoliday(), kalendoHoliday) << name << " " << Iso(day) << ": the table is wrong about Kalendo";
    });
    EXPECT_EQ(unlisted, "") << name << ": days where Kalendo and QuantLib differ that known-differences.tsv does not list";
}

INSTANTIATE_TEST_SUITE_P(NamedCalendars, AgainstQuantLib, ::testing::ValuesIn(kQuantLibCalendars), TestName);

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
        EXPECT_TRUE(seen.emplace(row.calendar, row.day).second) << where << ": listed twice";
        EXPECT_EQ(row.dateHolidaysHoliday.has_value(), CoveredByDateHolidays(row.calendar))
            << where << ": date-holidays says \"not covered\" exactly for the calendars it does not have";
    }
}

// docs/named-calendars.md shows the same table: its rows between the markers, cell by cell.
TEST(KnownDifferences, TheDocumentShowsTheTable) {
    std::vector<std::vector<std::string>> expected;
    for (const KnownDifference& row : ReadKnownDifferences(KALENDO_KNOWN_DIFFERENCES)) expected.push_back(row.cells);
    std::ifstream doc(KALENDO_NAMED_CALENDARS_DOC);
    ASSERT_TRUE(doc) << KALENDO_NAMED_CALENDARS_DOC << " cannot be read";
    std::vector<std::vector<std::string>> shown;
    bool inTable = false;
    int headerLines = 0;
    for (std::string line; std::getline(doc, line);) {
        if (line == "<!-- known differences: written by tests/calendars/write-table from known-differences.tsv -->") {
            inTable = true;
        } else if (line == "<!-- end of known differences -->") {
            inTable = false;
        } else if (inTable && line.starts_with("| ") && ++headerLines > 2) {
            std::vector<std::string> cells;
            for (std::size_t at = 2; at < line.size();) {
                const std::size_t bar = line.find(" |", at);
                cells.push_back(line.substr(at, bar - at));
                at = bar + 3;
            }
            shown.push_back(cells);
        }
    }
    EXPECT_EQ(shown, expected) << "run tests/calendars/write-table to write the table of " << KALENDO_NAMED_CALENDARS_DOC;
}

}  // namespace
}  // namespace kalendo::testing
