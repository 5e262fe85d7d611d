#pragma once

#include <chrono>

namespace kalendo::bench {

// The naive week number of a day for weeks from Monday, week 1 being the first week with six of
// its days in the year, in plain std::chrono: find the year's first day of week 1, step a year
// back or on where the day lies outside it. The date utilities' RetWeekNumber answers this.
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

// The floor: the best closed form on std::chrono. A week belongs to the week-year of its day
// that lies (7 - minimal days) days after its Monday (its Tuesday for six days, its Thursday for
// ISO's four), so the week number is that day's place in its year divided by 7.
template <int minimalDays>
inline int ClosedFormWeekNumber(std::chrono::sys_days day) {
    using namespace std::chrono;
    const sys_days anchor = day - (weekday{day} - Monday) + days{7 - minimalDays};
    const year y = year_month_day{anchor}.year();
    return static_cast<int>((anchor - sys_days{y / January / 1}).count() / 7 + 1);
}

}  // namespace kalendo::bench
