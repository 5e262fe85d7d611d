/*
 * Writes an Age as one text, "P1Y2M3D", for strings and streams alike, and raises the error for a
 * day outside the range in which ages are counted, naming that day in words.
 */
#include "kalendo/Age.h"

#include "kalendo/core/DayText.h"

#include <cstdlib>
#include <ostream>
#include <stdexcept>

namespace kalendo {

void detail::ThrowAgeDayOutOfRange(std::chrono::sys_days day) {
    throw std::out_of_range(civil::DayText(day.time_since_epoch().count()) +
                            " lies outside 1 January -32767 to 31 December 32767, the days between which ages are counted");
}

std::string ToText(const Age& age) {
    // One negative part puts the sign before the whole and each part is written without its own: 0
    // years, -2 months, -5 days give "-P0Y2M5D".
    const bool negative = age.years < 0 || age.months < 0 || age.days < 0;
    return std::string(negative ? "-P" : "P") + std::to_string(std::abs(age.years)) + "Y" +
           std::to_string(std::abs(age.months)) + "M" + std::to_string(std::abs(age.days)) + "D";
}

std::ostream& operator<<(std::ostream& out, const Age& age) { return out << ToText(age); }

}  // namespace kalendo
