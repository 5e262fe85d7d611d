#include "dates/Arguments.h"
#include "dates/clsDateUtilities.h"
#include "platform/datelib/DateFunctions.h"

namespace kalendo {

using dateutil::DayOf;

// Completed years and months, a month being complete once the birth's day of the month is
// reached; a reference date before the birth gives the same age with a minus sign.
std::string clsDateUtilities::RetAge(DateValue DateOfBirth, std::optional<DateValue> ReferenceDate) const {
    const int64_t birth = DayOf(DateOfBirth);
    const int64_t reference = DayOf(ReferenceDate ? *ReferenceDate : Date());
    const bool beforeBirth = reference < birth;
    const CivilDate from = CivilFromDayNumber(beforeBirth ? reference : birth);
    const CivilDate to = CivilFromDayNumber(beforeBirth ? birth : reference);
    const int32_t months = (to.year * 12 + to.month) - (from.year * 12 + from.month) - (to.day < from.day ? 1 : 0);
    const std::string age = std::to_string(months / 12) + "." + std::to_string(months % 12);
    return beforeBirth && months > 0 ? "-" + age : age;
}

}  // namespace kalendo
