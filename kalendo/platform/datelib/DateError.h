#pragma once

#include <stdexcept>
#include <string>

#include "kalendo/platform/datelib/DatelibExport.h"

namespace kalendo {

// The kinds of failure the date library reports; callers branch on the kind, people read the message.
enum class DateErrorKind {
    Conversion,       // a value that cannot be read as the kind asked for ("abc" as a date)
    Range,            // a date outside 1 January 100 to 31 December 9999
    InvalidArgument,  // an argument outside what the function takes (a week start of 9)
    Overflow,         // a result that does not fit its integer type
    InvalidUseOfNull  // a null value where a value is needed
};

[[nodiscard]] KALENDO_DATELIB_EXPORT const char* DateErrorKindName(DateErrorKind kind);

class KALENDO_DATELIB_EXPORT DateError : public std::runtime_error {
public:
    DateError(DateErrorKind kind, const std::string& message);
    [[nodiscard]] DateErrorKind Kind() const noexcept { return kind_; }

private:
    DateErrorKind kind_;
};

}  // namespace kalendo
