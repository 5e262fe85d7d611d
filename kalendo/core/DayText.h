#pragma once

#include <string>

#include "kalendo/core/Civil.h"

namespace kalendo::civil {

// A day counted from 1 January 1970 as a person reads it in an error: "31 December 32767" (any
// year, also beyond std::chrono's); a count beyond every civil year stays a count. Header-only,
// so that every layer's errors name dates alike.
[[nodiscard]] inline std::string DayText(long long days) {
    constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    if (days < -1'000'000'000'000LL || days > 1'000'000'000'000LL) {
        return "the day " + std::to_string(days) + " days from 1 January 1970";
    }
    const Date date = CivilFromDays(days);
    return std::to_string(date.day) + " " + kMonthNames[date.month - 1] + " " + std::to_string(date.year);
}

}  // namespace kalendo::civil
