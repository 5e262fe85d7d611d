#pragma once

#include <chrono>

namespace kalendo::bench {

// The floor the week operations are measured against: the week number of a day for weeks from
// Monday, week 1 being the first week with six of its days in the year, in plain std::chrono.
inline int ChronoWeekNumber(std::chrono::sys_days day) {
    using namespace std::chrono;
    const auto firstDay = [](year y) {
        const sys_days lastOfDecember{(y - years{1}) / December / 31};
        return lastOfDecember + (Monday - weekday{lastOfDecember});
    };
    const year y = year_month_day{day}.year();
    sys_days first = firstDay(y);
    if (day < first) {
        first = firstDay(y - years{1});
    } else if (const sys_days next = firstDay(y + years{1}); day >= next) {
        first = next;
    }
    return static_cast<int>((day - first).count() / 7 + 1);
}

}  // namespace kalendo::bench
