/*
 * Gives date library errors their text. A DateError carries its kind for callers to branch on and
 * starts its message with that kind's name, so what() alone tells both.
 */
#include "kalendo/platform/datelib/DateError.h"

#include "kalendo/platform/datelib/ByRef.h"
#include "kalendo/platform/datelib/Conversions.h"

namespace kalendo {

const char* DateErrorKindName(DateErrorKind kind) {
    switch (kind) {
        case DateErrorKind::Conversion: return "conversion error";
        case DateErrorKind::Range: return "range error";
        case DateErrorKind::InvalidArgument: return "invalid argument";
        case DateErrorKind::Overflow: return "overflow";
        case DateErrorKind::InvalidUseOfNull: return "invalid use of null";
    }
    // Reached only by a value outside the enumerators, for instance one made by a cast.
    return "date error";
}

DateError::DateError(DateErrorKind kind, const std::string& message)
    : std::runtime_error(std::string(DateErrorKindName(kind)) + ": " + message), kind_(kind) {}

namespace datelib {

// ConvertArgument calls this; 40000 for 16 bits reads "overflow: the argument 40000 does not fit
// in the 16-bit integer it is passed as".
void ThrowArgumentOverflow(double value, int bits) {
    throw DateError(DateErrorKind::Overflow, "the argument " + NumberToText(value) + " does not fit in the " +
                                                 std::to_string(bits) + "-bit integer it is passed as");
}

}  // namespace datelib

}  // namespace kalendo
