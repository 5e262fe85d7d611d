#include <chrono>
#include <cstdlib>

#include "kalendo/dates/Arguments.h"
#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/Age.h"
#include "kalendo/platform/datelib/DateFunctions.h"

namespace kalendo {

using dateutil::DayOf;

// Completed years and months. A month is complete once the birth's day of the month is reached,
// or the next month has begun where the month has no such day: so a birthday on 29 February
// falls on 1 March in common years. A reference date before the birth gives the same age with a
// minus sign.
std::string clsDateUtilities::RetAge(DateValue DateOfBirth, std::optional<DateValue> ReferenceDate) const {
    const int64_t reference = DayOf(ReferenceDate ? *ReferenceDate : Date());
    const Age age = AgeOn(civil::SysDaysFromDayNumber(DayOf(DateOfBirth)), civil::SysDaysFromDayNumber(reference), LeapDayBirthday::March1);
    const std::string text = std::to_string(std::abs(age.years)) + "." + std::to_string(std::abs(age.months));
    return age.years < 0 || age.months < 0 ? "-" + text : text;
}

}  // namespace kalendo
