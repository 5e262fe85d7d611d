/*
 * Turns a count of days from 1 January 1970 into a date in words: 0 gives "1 January 1970", -1
 * gives "31 December 1969".
 */
#include "kalendo/core/DayText.h"

#include "kalendo/core/Civil.h"

namespace kalendo::core {

std::string DayText(long long days) {
    constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    // Larger counts are written as plain numbers, so CivilFromDays only gets days its 64-bit
    // arithmetic can hold.
    if (days < -1'000'000'000'000LL || days > 1'000'000'000'000LL) {
        return "the day " + std::to_string(days) + " days from 1 January 1970";
    }
    const civil::Date date = civil::CivilFromDays(days);
    return std::to_string(date.day) + " " + kMonthNames[date.month - 1] + " " + std::to_string(date.year);
}

}  // namespace kalendo::core
