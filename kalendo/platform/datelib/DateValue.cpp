#include "kalendo/platform/datelib/DateValue.h"

#include <algorithm>
#include <cmath>

#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateError.h"

namespace kalendo {

namespace {

// Days from 1 January 1970 to 30 December 1899, the day numbers' origin.
constexpr int64_t kEpochShift = 25569;
// Half a second in days: moments are compared to the second when split into day and time.
constexpr double kHalfSecond = 0.5 / 86400.0;

[[noreturn]] void ThrowOutOfRange(double linear) {
    // The day count as a number text: a cast to an integer type is undefined beyond its range.
    std::string what = std::isfinite(linear) ? "a date " + NumberToText(std::floor(linear)) + " days from 30 December 1899"
                                             : "a date that is not a finite number";
    throw DateError(DateErrorKind::Range,
                    what + " lies outside 1 January 100 to 31 December 9999, the dates that can be represented");
}

bool InRange(double linear) {
    return linear >= DateValue::kFirstDay && linear < static_cast<double>(DateValue::kLastDay) + 1.0;
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

DateValue DateValue::FromDayNumber(int64_t dayNumber, double timeOfDay) {
    return FromLinear(static_cast<double>(dayNumber) + timeOfDay);
}

DateValue DateValue::FromSerial(double serial) {
    if (!std::isfinite(serial)) ThrowOutOfRange(serial);
    double day = std::trunc(serial);
    return FromLinear(day + std::fabs(serial - day));
}

DateValue DateValue::FromLinear(double linear) {
    if (!InRange(linear)) ThrowOutOfRange(linear);
    return DateValue(linear);
}

double DateValue::Serial() const {
    double day = std::floor(linear_);
    if (day >= 0) return linear_;
    return day - (linear_ - day);
}

// Rounded to the second, as dates are split into day and time, but never beyond the last day:
// the last half second of 31 December 9999 would otherwise round into a day that cannot exist.
int32_t DateValue::DayNumber() const {
    return std::min(static_cast<int32_t>(std::floor(linear_ + kHalfSecond)), kLastDay);
}

double DateValue::TimeOfDay() const { return linear_ - std::floor(linear_); }

// The day as DayNumber rounds it, so Date() and Day(Now()) agree also in a day's last half second.
DateValue DateValue::DateOnly() const { return DateValue(static_cast<double>(DayNumber())); }

DateValue DateValue::AddDays(double days) const { return FromLinear(linear_ + days); }

DateValue DateValue::FromChrono(std::chrono::sys_days day, std::chrono::seconds timeOfDay) {
    if (timeOfDay < std::chrono::seconds{0} || timeOfDay >= std::chrono::days{1}) {
        throw DateError(DateErrorKind::InvalidArgument, "a time of day of " + std::to_string(timeOfDay.count()) +
                                                            " seconds is outside 0 to 86399");
    }
    const int64_t dayNumber = static_cast<int64_t>(day.time_since_epoch().count()) + kEpochShift;
    return FromDayNumber(dayNumber, static_cast<double>(timeOfDay.count()) / 86400.0);
}

DateValue DateValue::FromChrono(std::chrono::year_month_day date, std::chrono::seconds timeOfDay) {
    if (!date.ok()) {
        throw DateError(DateErrorKind::Conversion, "the year, month and day given make no date: " +
                                                       std::to_string(static_cast<int>(date.year())) + "-" +
                                                       std::to_string(static_cast<unsigned>(date.month())) + "-" +
                                                       std::to_string(static_cast<unsigned>(date.day())));
    }
    return FromChrono(std::chrono::sys_days{date}, timeOfDay);
}

std::chrono::sys_days DateValue::ToSysDays() const {
    return std::chrono::sys_days{std::chrono::days{DayNumber() - kEpochShift}};
}

std::chrono::seconds DateValue::SecondOfDay() const {
    const double second = std::round((linear_ - static_cast<double>(DayNumber())) * 86400.0);
    return std::chrono::seconds{static_cast<int64_t>(std::clamp(second, 0.0, 86399.0))};
}

// Civil-date conversions after Howard Hinnant's public-domain algorithms.
int64_t DayNumberFromCivil(int64_t year, int64_t month, int64_t day) {
    year -= month <= 2;
    const int64_t era = FloorDiv(year, 400);
    const int64_t yoe = year - era * 400;
    const int64_t mp = (month + 9) % 12;
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + kEpochShift;
}

CivilDate CivilFromDayNumber(int64_t dayNumber) {
    const int64_t z = dayNumber - kEpochShift + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yoe + era * 400 + (month <= 2);
    return {static_cast<int32_t>(year), static_cast<int32_t>(month), static_cast<int32_t>(day)};
}

bool IsGregorianLeapYear(int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int32_t DaysInMonth(int64_t year, int32_t month) {
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsGregorianLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace kalendo
