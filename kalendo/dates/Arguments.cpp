#include "kalendo/dates/Arguments.h"

#include <cmath>

#include "kalendo/core/DayText.h"
#include "kalendo/dates/WeekYear.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateError.h"
#include "kalendo/platform/datelib/DateFunctions.h"

namespace kalendo::dateutil {

void ThrowOutOfRange(int64_t day, const char* what) {
    throw DateError(DateErrorKind::Range, std::string(what) + " (" + civil::DayText(civil::DaysFromDayNumber(day)) + ", " +
                                              std::to_string(day) +
                                              " days from 30 December 1899) lies outside 1 January 100 to 31 December "
                                              "9999, the dates that can be represented");
}

NewYear NewYearOf(const Variant& year) {
    // The -1 stays for kinds not listed here and fails the range test below, as a NaN does, so
    // both are read as text.
    double number = -1;
    switch (year.Kind()) {
        case VariantKind::Integer: number = year.Integer(); break;
        case VariantKind::Long: number = year.Long(); break;
        case VariantKind::Double: number = year.Double(); break;
        default: break;
    }
    // A whole year of three or four digits reads as written; anything else takes the text's way.
    if (number >= 100 && number <= 9999 && number == std::floor(number)) {
        const auto y = static_cast<int32_t>(number);
        return {DateValue::FromDayNumber(weekyear::NewYearsDay(y)), y};
    }
    const DateValue date = DateFromText("1/1/" + CStr(year));
    // The year is read back from the date, since the text may have given it in short form.
    return {date, Year(date)};
}

NewYear CurrentNewYear(DateValue today) {
    const int32_t year = Year(today);
    return {DateValue::FromDayNumber(weekyear::NewYearsDay(year)), year};
}

NewYear NewYearOrCurrent(const Variant& year, Today& today) {
    return year.IsMissing() ? CurrentNewYear(today()) : NewYearOf(year);
}

NewYear NewYearOrCurrent(const Variant& year) {
    Today today;
    return NewYearOrCurrent(year, today);
}

int64_t GivenFirstDay(const Variant& FirstDayOfYear, int32_t& weekStartsOn) {
    // The conversion comes first, so if it throws, the caller's week start is untouched. With a
    // week start of 0, a first day of 1 January 2025 sets 4, Wednesday.
    const int64_t first = DayOf(CDate(FirstDayOfYear));
    if (weekStartsOn == 0) weekStartsOn = weekyear::WeekdayOf(first);
    return first;
}

int64_t ResolveFirstDay(const Variant& FirstDayOfYear, const Variant& CurrentYear, int32_t& weekStartsOn) {
    // A week start of 0 stays 0 on this path.
    if (FirstDayOfYear.IsMissing()) return DayOf(NewYearOrCurrent(CurrentYear).date);
    return GivenFirstDay(FirstDayOfYear, weekStartsOn);
}

std::string MonthDayYearText(int64_t day) {
    const CivilDate c = CivilFromDayNumber(day);
    // Each place takes one digit, so the year must have at most four: 7 March 2025 gives
    // 03/07/2025. The array has no terminating null, hence the explicit length below.
    const char text[10] = {static_cast<char>('0' + c.month / 10), static_cast<char>('0' + c.month % 10), '/',
                           static_cast<char>('0' + c.day / 10),   static_cast<char>('0' + c.day % 10),   '/',
                           static_cast<char>('0' + c.year / 1000), static_cast<char>('0' + c.year / 100 % 10),
                           static_cast<char>('0' + c.year / 10 % 10), static_cast<char>('0' + c.year % 10)};
    return std::string(text, sizeof text);
}

}  // namespace kalendo::dateutil
