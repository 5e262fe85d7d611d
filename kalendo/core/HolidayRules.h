#pragma once

// Inside the library: holiday rules as the rule reader gives them, and the days they make.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kalendo/WorkCalendar.h"

namespace kalendo::detail {

enum class RuleKind { Fixed, Nth, Last, Easter, OrthodoxEaster, After, Once };

// How a holiday on a weekend day is moved. Nearest and the two single moves look at Saturday and
// Sunday themselves; Next and Previous move to a business day of the calendar.
enum class Observance { None, Nearest, SundayMonday, SaturdayFriday, Next, Previous };

inline constexpr int kFirstRuleYear = 1, kLastRuleYear = 9999;

struct HolidayRule {
    std::string name;
    RuleKind kind = RuleKind::Fixed;
    std::chrono::month month{1};
    std::chrono::day day{1};                       // Fixed
    unsigned nth = 1;                              // Nth
    std::chrono::weekday weekday;                  // Nth, Last
    int offset = 0;                                // Easter, OrthodoxEaster, After: days
    std::size_t reference = 0;                     // After: the index of an earlier rule
    std::chrono::sys_days once{};                  // Once
    Observance observe = Observance::None;
    int fromYear = kFirstRuleYear, untilYear = kLastRuleYear;
    std::vector<int> exceptYears;
};

struct RuleSet {
    Weekend weekend;
    std::vector<HolidayRule> rules;
};

// Easter Sunday of the Gregorian calendar, and that of the Julian calendar as a Gregorian day.
std::chrono::sys_days WesternEaster(int year);
std::chrono::sys_days OrthodoxEaster(int year);

// The rules read from `text`, whose errors name `source`. Includes are looked for in `folder`
// (when there is one) and among the shipped calendars' files.
RuleSet ReadRuleSet(std::string_view text, std::string_view source, const std::optional<std::filesystem::path>& folder);

// The holidays of years 1 to 9999.
WorkCalendar Expand(const RuleSet& rules);

// The calendars compiled into the library: a file name ("target.rules") and its text.
struct ShippedFile {
    const char* name;
    std::string_view text;
};
std::vector<ShippedFile> ShippedFiles();

}  // namespace kalendo::detail
