#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "kalendo/platform/datelib/DateValue.h"
#include "kalendo/platform/datelib/Variant.h"

// Values of every kind drawn from the fuzzer's bytes, biased towards the places where date code
// breaks: the ends of the date range, day 0 (where serial doubles change direction), 16-bit
// limits, week starts just outside 0 to 7, and texts that almost read as dates.
namespace kalendo::fuzz {

// A double: NaN, infinities, the range ends and their neighbours, integer limits, or any finite value.
double ArbitraryNumber(FuzzedDataProvider& in);
// A date value inside the range, often at or near one of its ends or day 0, at any time of day.
DateValue ArbitraryDate(FuzzedDataProvider& in);
// Arbitrary bytes, or a text shaped like a date, a time, a year or a number, or a Boolean word
// or number that conversions round or read in a special way.
std::string ArbitraryText(FuzzedDataProvider& in);
// An interval of the date library ("yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s"), now
// and then in other letter cases, or an arbitrary short text.
std::string ArbitraryInterval(FuzzedDataProvider& in);
// A value of any kind, Missing and Null included.
Variant ArbitraryVariant(FuzzedDataProvider& in);
// A week-start code: mostly -1 to 8, sometimes any 32-bit value.
int32_t ArbitraryWeekStart(FuzzedDataProvider& in);
// A 16-bit integer, often at the limits where week offsets ((n - 1) x 7) overflow.
int16_t ArbitraryShort(FuzzedDataProvider& in);

// A number in a finding, to all 17 digits and with "." whatever the locale.
std::string ExactNumber(double number);
// The value as a person reads it in a finding: its kind and its content.
std::string Describe(const Variant& value);
std::string Describe(DateValue date);

}  // namespace kalendo::fuzz
