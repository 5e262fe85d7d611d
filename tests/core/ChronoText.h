#pragma once

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>

#include "kalendo/Week.h"

// Texts of std::chrono values for failure messages (the standard library here has no
// operator<< for them yet).
namespace kalendo::testing {

inline std::string Iso(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

}  // namespace kalendo::testing

namespace kalendo {

inline void PrintTo(const WeekDate& date, std::ostream* out) {
    *out << date.weekYear << "-W" << date.week << " " << date.weekday.c_encoding() << " (0 Sunday)";
}

}  // namespace kalendo
