#pragma once

#include <chrono>
#include <set>
#include <string_view>

namespace kalendo::testing {

// The weekdays (Monday to Friday) of the years compared that QuantLib's calendar for one of the
// named calendars keeps as holidays: "TARGET", "United States" (UnitedStates(Settlement)),
// "NYSE", "United Kingdom" (UnitedKingdom(Settlement)), "Germany" (Germany(Settlement)).
// std::invalid_argument for another name.
std::set<std::chrono::sys_days> QuantLibWeekdayHolidays(std::string_view calendar);

}  // namespace kalendo::testing
