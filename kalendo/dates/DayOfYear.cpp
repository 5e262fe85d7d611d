// Day-of-year numbers counted from a year's first day, leap years and month ends.
#include <cmath>

#include "kalendo/dates/Arguments.h"
#include "kalendo/dates/WeekYear.h"
#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateError.h"
#include "kalendo/platform/datelib/DateFunctions.h"

namespace kalendo {

using namespace dateutil;

namespace {

// The number that a value's text begins with. Whole numbers that their text writes out in
// full are taken as they are; every other value is read through its text.
double LeadingNumber(const Variant& value) {
    switch (value.Kind()) {
        case VariantKind::Integer: return value.Integer();
        case VariantKind::Long: return value.Long();
        case VariantKind::Double: {
            const double x = value.Double();
            if (x == std::floor(x) && std::fabs(x) < 1e15) return x;
            break;
        }
        default: break;
    }
    return Val(CStr(value));
}

}  // namespace

Variant clsDateUtilities::Date2Julian(const Variant& InDate, const Variant& FirstDayOfYear) const {
    const bool empty = InDate.IsEmpty() || (InDate.Kind() == VariantKind::String && InDate.String().empty());
    const DateValue date = empty ? Date() : CDate(InDate);
    const double first = FirstDayOfYear.IsMissing()
                             ? static_cast<double>(weekyear::NewYearsDay(weekyear::YearOf(DayOf(date))))
                             : CDate(FirstDayOfYear).Linear();
    // Day 1 is the first day itself; the days before it count -1, -2, ... with no day 0.
    const double x = date.Linear() - first;
    return Variant(x >= 0 ? x + 1 : x);
}

Variant clsDateUtilities::Julian2Date(const Variant& JulianDay, const Variant& FirstDayOfYear,
                                      ByRef<Variant> CurrentYear) const {
    DateValue first;
    if (FirstDayOfYear.IsMissing()) {
        if (CurrentYear->IsMissing()) *CurrentYear = Variant(static_cast<int16_t>(Year(Date())));
        first = NewYearOf(*CurrentYear).date;
    } else {
        first = CDate(FirstDayOfYear);
    }
    return Variant(MonthDayYearText(DayOf(first.AddDays(CDbl(JulianDay) - 1))));
}

Variant clsDateUtilities::Julian2WeekNo(const Variant& JulianDay) const {
    // Its text would read as no number and so as week 0; a day that is not finite is out of range.
    if (JulianDay.Kind() == VariantKind::Double && !std::isfinite(JulianDay.Double())) {
        throw DateError(DateErrorKind::Range,
                        "JulianDay " + CStr(JulianDay) + " is no day of a year: give a finite number");
    }
    const double q = LeadingNumber(JulianDay) / 7;
    return Variant(q - std::floor(q) > 0 ? std::floor(q + 1) : std::floor(q));
}

bool clsDateUtilities::IsLeapYear(int16_t CheckYear) const { return IsGregorianLeapYear(CheckYear); }

DateValue clsDateUtilities::EndOfMonth(DateValue CheckDate) const {
    const int64_t day = DayOf(CheckDate);
    const CivilDate c = CivilFromDayNumber(day);
    return DateValue::FromDayNumber(day - c.day + DaysInMonth(c.year, c.month));
}

}  // namespace kalendo
