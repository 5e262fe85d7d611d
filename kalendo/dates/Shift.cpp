#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"

namespace kalendo {

namespace {

// The moment a shift is asked for: a date, a text that reads as a date or time, else now.
DateValue MomentOf(const Variant& DateTime) {
    if (DateTime.Kind() == VariantKind::Date) return DateTime.Date();
    if (DateTime.Kind() == VariantKind::String) {
        if (auto moment = TryDateFromText(DateTime.String())) return *moment;
    }
    return Time();
}

}  // namespace

// Shift 1 runs from 08:00:00 to 16:00:00 inclusive, shift 2 to 23:59:59, shift 3 from midnight;
// times are taken to the second, as "hh:mm:ss" writes them.
Variant clsDateUtilities::RetShift(const Variant& DateTime) const {
    const DateValue moment = MomentOf(DateTime);
    const int32_t hour = Hour(moment);
    // Only in the hour after 16:00:00 do the minutes and seconds decide.
    const bool after4pm = hour > 16 || (hour == 16 && (Minute(moment) > 0 || Second(moment) > 0));
    const int16_t shift = hour < 8 ? 3 : after4pm ? 2 : 1;
    return Variant(shift);
}

}  // namespace kalendo
