/*
 * Turns the tab-separated table of differences into checked rows and indexes them for the calendar
 * tests. Reading splits a line, converts its cells and then checks that the party followed fits
 * what the two sources say. KalendoHoliday relies on that last check when it derives the expected
 * answer from a row.
 */
#include "tests/calendars/KnownDifferences.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kalendo::testing {

namespace {

// A tab at the very end adds no empty cell: five texts and a final tab give five cells, which the
// reader refuses by count.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    return cells;
}

std::optional<bool> HolidayOrBusinessDay(const std::string& cell) {
    if (cell == "holiday") return true;
    if (cell == "business day") return false;
    return std::nullopt;
}

}  // namespace

// The dereference needs a row that passed ReadKnownDifferences, which accepts "date-holidays" only
// where that source has an answer. For "neither", two sources saying "business day" make the day a
// Kalendo holiday.
bool KnownDifference::KalendoHoliday() const {
    if (follows == "QuantLib") return quantLibHoliday;
    if (follows == "date-holidays") return *dateHolidaysHoliday;
    return !quantLibHoliday;
}

std::optional<std::chrono::sys_days> ParseIsoDay(const std::string& text) {
    int y = 0;
    unsigned m = 0, d = 0;
    char end = 0;
    // The final %c must find nothing: "2024-5-301" has ten characters but leaves a "1" after the
    // day, so four items are read and it is refused.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &end) != 3) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
    // Catches days that do not exist, such as 2024-02-30.
    if (!ymd.ok()) return std::nullopt;
    return std::chrono::sys_days(ymd);
}

std::vector<KnownDifference> ReadKnownDifferences(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::vector<KnownDifference> rows;
    std::string line;
    // Comments and blank lines are counted too, so the number in an error is the line in the file.
    for (long number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.front() == '#') continue;
        // Throws, so the code after each check may dereference the optional just tested.
        const auto fail = [&](const std::string& reason) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + reason);
        };
        const std::vector<std::string> cells = SplitTabs(line);
        if (cells.size() != 6) fail("a row has six cells separated by tabs, not " + std::to_string(cells.size()));
        const std::optional<std::chrono::sys_days> day = ParseIsoDay(cells[1]);
        if (!day) fail("\"" + cells[1] + "\" is no date YYYY-MM-DD");
        const std::optional<bool> quantLib = HolidayOrBusinessDay(cells[2]);
        if (!quantLib) fail("QuantLib says \"holiday\" or \"business day\", not \"" + cells[2] + "\"");
        const std::optional<bool> dateHolidays = HolidayOrBusinessDay(cells[3]);
        // "Not covered" and a misspelt word both convert to none; only the text tells them apart.
        if (!dateHolidays && cells[3] != "not covered") {
            fail("date-holidays says \"holiday\", \"business day\" or \"not covered\", not \"" + cells[3] + "\"");
        }
        KnownDifference row{cells[0], *day, *quantLib, dateHolidays, cells[4], cells[5], cells};
        // Where the sources differ Kalendo sides with one; where they agree (or only QuantLib has the
        // calendar) a row is there only because Kalendo says otherwise.
        const bool sourcesDiffer = dateHolidays && *dateHolidays != *quantLib;
        if (sourcesDiffer && row.follows != "QuantLib" && row.follows != "date-holidays") {
            fail("the sources differ here: Kalendo follows \"QuantLib\" or \"date-holidays\", not \"" + row.follows + "\"");
        }
        if (!sourcesDiffer && row.follows != "neither") {
            fail("the sources say the same here, so Kalendo follows \"neither\", not \"" + row.follows + "\"");
        }
        if (row.why.empty()) fail("the row says why Kalendo follows whom it follows");
        rows.push_back(std::move(row));
    }
    return rows;
}

std::map<std::pair<std::string, std::chrono::sys_days>, KnownDifference> ByCalendarAndDay(
    const std::vector<KnownDifference>& differences) {
    // A repeated calendar and day keeps its first row without an error, so duplicates have to be
    // looked for in the vector.
    std::map<std::pair<std::string, std::chrono::sys_days>, KnownDifference> rows;
    for (const KnownDifference& row : differences) rows.emplace(std::pair(row.calendar, row.day), row);
    return rows;
}

}  // namespace kalendo::testing
