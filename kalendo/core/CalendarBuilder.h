#pragma once

// Inside the library: a WorkCalendar from holidays with names and a range, as the rule reader and
// the joining of calendars make them.

#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "kalendo/WorkCalendar.h"

namespace kalendo::detail {

// "2025-12-25", "-0044-03-15".
std::string IsoDay(std::chrono::sys_days day);

struct CalendarBuilder {
    // Collects holidays; a day given twice keeps both names, joined by ", ".
    void Add(std::chrono::sys_days day, const std::string& name);
    WorkCalendar Build(Weekend weekend, std::chrono::sys_days firstDay, std::chrono::sys_days lastDay);

    // The calendar's own holidays and names, for joining it with more.
    static CalendarBuilder From(const WorkCalendar& calendar);

private:
    std::vector<std::pair<std::chrono::sys_days, std::string>> given_;
};

}  // namespace kalendo::detail
