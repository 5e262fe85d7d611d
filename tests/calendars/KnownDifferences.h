#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kalendo::testing {

// One weekday on which QuantLib, date-holidays and Kalendo do not all say the same, a row of
// known-differences.tsv: calendar, date, what QuantLib says, what date-holidays says, whom Kalendo
// follows, and why.
struct KnownDifference {
    std::string calendar;
    std::chrono::sys_days day;
    bool quantLibHoliday;
    std::optional<bool> dateHolidaysHoliday;  // none: date-holidays has no such calendar
    std::string follows;                      // "QuantLib", "date-holidays" or "neither"
    std::string why;
    std::vector<std::string> cells;           // the row as written, for the document's table

    // Kalendo's answer: that of the source it follows, or the opposite of the sources' shared one.
    bool KalendoHoliday() const;
};

// The rows of the file, in order. std::runtime_error naming the file and line for a row that is
// not six cells of the kinds above, or that is no difference at all.
std::vector<KnownDifference> ReadKnownDifferences(const std::filesystem::path& file);

// The rows by calendar and day.
std::map<std::pair<std::string, std::chrono::sys_days>, KnownDifference> ByCalendarAndDay(
    const std::vector<KnownDifference>& differences);

// "YYYY-MM-DD" as a day; none for anything else.
std::optional<std::chrono::sys_days> ParseIsoDay(const std::string& text);

}  // namespace kalendo::testing
