#include "kalendo/platform/datelib/DateValue.h"

#include <algorithm>
#include <cmath>

#include "kalendo/core/DayText.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateError.h"

namespace kalendo {

namespace {

// Half a second in days: moments are compared to the second when split into day and time.
constexpr double kHalfSecond = 0.5 / 86400.0;

[[noreturn]] void ThrowOutOfRange(double linear) {
    // The date where it has one; a cast to an integer type is undefined beyond its range, so a
    // day count beyond every civil year stays a number text.
    const double day = std::floor(linear);
    std::string what = !std::isfinite(linear) ? "a date that is not a finite number"
                       : std::fabs(day) < 1e12 ? "the date " + civil::DayText(civil::DaysFromDayNumber(static_cast<int64_t>(day))) +
                                                     " (" + NumberToText(day) + " days from 30 December 1899)"
                                               : "a date " + NumberToText(day) + " days from 30 December 1899";
    throw DateError(DateErrorKind::Range,
                    what + " lies outside 1 January 100 to 31 December 9999, the dates that can be represented");
}

bool InRange(double linear) {
    return linear >= DateValue::kFirstDay && linear < static_cast<double>(DateValue::kLastDay) + 1.0;
}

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

double DateValue::Serial() const noexcept {
    double day = std::floor(linear_);
    if (day >= 0) return linear_;
    return day - (linear_ - day);
}

// Rounded to the second, as dates are split into day and time, but never beyond the last day:
// the last half second of 31 December 9999 would otherwise round into a day that cannot exist.
int32_t DateValue::DayNumber() const noexcept {
    // floor by a cast: exact for the range's values, and without a call into the maths library.
    const double shifted = linear_ + kHalfSecond;
    const auto day = static_cast<int32_t>(shifted);
    return std::min(day - (static_cast<double>(day) > shifted ? 1 : 0), kLastDay);
}

double DateValue::TimeOfDay() const noexcept { return linear_ - std::floor(linear_); }

// The day as DayNumber rounds it, so Date() and Day(Now()) agree also in a day's last half second.
DateValue DateValue::DateOnly() const noexcept { return DateValue(static_cast<double>(DayNumber())); }

DateValue DateValue::AddDays(double days) const { return FromLinear(linear_ + days); }

DateValue DateValue::FromChrono(std::chrono::sys_days day, std::chrono::seconds timeOfDay) {
    if (timeOfDay < std::chrono::seconds{0} || timeOfDay >= std::chrono::days{1}) {
        throw DateError(DateErrorKind::InvalidArgument, "a time of day of " + std::to_string(timeOfDay.count()) +
                                                            " seconds is outside 0 to 86399");
    }
    return FromDayNumber(civil::DayNumberFromSysDays(day), static_cast<double>(timeOfDay.count()) / 86400.0);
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

std::chrono::sys_days DateValue::ToSysDays() const noexcept {
    return civil::SysDaysFromDayNumber(DayNumber());
}

std::chrono::seconds DateValue::SecondOfDay() const noexcept {
    const double second = std::round((linear_ - static_cast<double>(DayNumber())) * 86400.0);
    return std::chrono::seconds{static_cast<int64_t>(std::clamp(second, 0.0, 86399.0))};
}

CivilDate CivilFromDayNumber(int64_t dayNumber) noexcept {
    const civil::Date date = civil::CivilFromDays(civil::DaysFromDayNumber(dayNumber));
    return {static_cast<int32_t>(date.year), date.month, date.day};
}

int64_t DayNumberFromCivil(int64_t year, int64_t month, int64_t day) noexcept {
    return civil::DayNumberFromDays(civil::DaysFromCivil(year, month, day));
}

bool IsGregorianLeapYear(int64_t year) noexcept { return civil::IsLeapYear(year); }

int32_t DaysInMonth(int64_t year, int32_t month) noexcept { return civil::DaysInMonth(year, month); }

DateValue DateValue::FromLocalSeconds(std::chrono::local_seconds moment) {
    const auto seconds = moment.time_since_epoch().count();
    const int64_t days = civil::FloorDivide(seconds, 86400);
    return FromDayNumber(civil::DayNumberFromDays(days), static_cast<double>(seconds - days * 86400) / 86400.0);
}

std::chrono::local_seconds ToLocalSeconds(DateValue moment) noexcept {
    int64_t day = moment.DayNumber();
    double second = std::floor((moment.Linear() - static_cast<double>(day)) * 86400.0 + 1e-3);
    if (second < 0) {
        day -= 1;
        second += 86400;
    } else if (second >= 86400) {
        if (day < DateValue::kLastDay) ++day, second -= 86400;
        else second = 86399;
    }
    return std::chrono::local_seconds{std::chrono::seconds{civil::DaysFromDayNumber(day) * 86400 +
                                                           static_cast<int64_t>(second)}};
}

}  // namespace kalendo
