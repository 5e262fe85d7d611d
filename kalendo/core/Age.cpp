/*
 * Renders an age as text like P1Y2M3D, with one leading minus when a part is negative; the stream
 * operator prints that same text.
 */
#include "kalendo/Age.h"

#include <cstdlib>
#include <ostream>

namespace kalendo {

std::string ToText(const Age& age) {
    const bool negative = age.years < 0 || age.months < 0 || age.days < 0;
    return std::string(negative ? "-P" : "P") + std::to_string(std::abs(age.years)) + "Y" +
           std::to_string(std::abs(age.months)) + "M" + std::to_string(std::abs(age.days)) + "D";
}

std::ostream& operator<<(std::ostream& out, const Age& age) { return out << ToText(age); }

}  // namespace kalendo
