#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kalendo/platform/datelib/DateValue.h"
#include "kalendo/platform/datelib/DatelibExport.h"
#include "kalendo/platform/datelib/Variant.h"

namespace kalendo {

// Conversions between the kinds of a Variant.
//
// Dates as text are read month first: "3/5/2009" and "03/05/2009" are 5 March 2009, with an
// optional time of day behind them ("3/5/2009 14:30", "3/5/2009 2:30:15 PM"). A year-first
// form ("2009-03-05") and time-only texts ("17:30", "16:00:01") are read too; a time alone
// lies on day 0. "-" and "." separate the parts of a date like "/". Two-digit years are
// widened by a fixed window: 00 to 29 are 2000 to 2029, 30 to 99 are 1930 to 1999; years of
// three or four digits are taken as written. Impossible dates ("2/30/2003") are rejected.
//
// The default text of a date is "m/d/yyyy", followed by " hh:mm:ss" (24-hour) unless the
// time is midnight; a time on day 0 is written alone. Reading that text back gives the same
// date value, to the second.

// The date a text denotes; std::nullopt when it denotes none (never throws, never hangs).
[[nodiscard]] KALENDO_DATELIB_EXPORT std::optional<DateValue> TryDateFromText(std::string_view text);
// The date a text denotes; a conversion error when it denotes none, a range error outside the range.
[[nodiscard]] KALENDO_DATELIB_EXPORT DateValue DateFromText(std::string_view text);
// The default text of a date.
[[nodiscard]] KALENDO_DATELIB_EXPORT std::string DateToText(DateValue date);
// The plain text of a number: up to 15 significant digits, no trailing zeros ("1.5", "-7", "1E+20").
[[nodiscard]] KALENDO_DATELIB_EXPORT std::string NumberToText(double number);
// The number a whole text denotes (blanks around it allowed); std::nullopt when it is no number.
[[nodiscard]] KALENDO_DATELIB_EXPORT std::optional<double> TryNumberFromText(std::string_view text);

// Conversions of a Variant. Null is an invalid use of null (except CStr of Null, also an error);
// Missing is a conversion error; Empty is 0, the empty text or day 0.
[[nodiscard]] KALENDO_DATELIB_EXPORT DateValue CDate(const Variant& value);
[[nodiscard]] KALENDO_DATELIB_EXPORT double CDbl(const Variant& value);
[[nodiscard]] KALENDO_DATELIB_EXPORT int16_t CInt(const Variant& value);   // rounds half to even; overflow outside -32768..32767
[[nodiscard]] KALENDO_DATELIB_EXPORT int32_t CLng(const Variant& value);   // rounds half to even; overflow outside the 32-bit range
[[nodiscard]] KALENDO_DATELIB_EXPORT bool CBool(const Variant& value);
[[nodiscard]] KALENDO_DATELIB_EXPORT std::string CStr(const Variant& value);

// Checked narrowing to the 16-bit integer of the date library; overflow when it does not fit.
[[nodiscard]] KALENDO_DATELIB_EXPORT int16_t ToInteger16(int64_t value);

}  // namespace kalendo
