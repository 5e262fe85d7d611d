/*
 * Does calendar arithmetic on DateValue: moving dates, measuring between them, taking them apart
 * and building them, along with reading numbers from text and naming weekdays and months. DateAdd,
 * DateDiff and DatePart first turn their interval text into an Interval and then switch on it.
 * Most calculations split a date into a day number, civil date and second of the day with
 * SplitDate, work in integers, and rebuild a DateValue from a day number. Week starts pass through
 * ResolveWeekStart, where code 0 picks up the regional setting.
 */
#include "kalendo/platform/datelib/DateFunctions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateError.h"
#include "kalendo/platform/datelib/DateParts.h"
#include "kalendo/platform/environment/Environment.h"

namespace kalendo {

namespace datelib {

DateParts SplitDate(DateValue date) {
    // Rounds to whole seconds before splitting, so a time a hair below midnight becomes 0:00 of
    // the next day instead of a 60th second.
    int64_t seconds = std::llround(date.Linear() * 86400.0);
    // Integer division truncates toward zero, so a negative remainder takes one more off to get
    // the floor. Second -1 gives day -1 and second 86399, not day 0 and second -1.
    int64_t day = seconds / 86400 - (seconds % 86400 < 0);
    int64_t secondOfDay = seconds - day * 86400;
    // Rounding up in the last half second of the last day would leave the supported range, so the
    // result is held at 23:59:59 of that day.
    if (day > DateValue::kLastDay) {
        day = DateValue::kLastDay;
        secondOfDay = 86399;
    }
    CivilDate c = CivilFromDayNumber(day);
    return {day, c.year, c.month, c.day, static_cast<int32_t>(secondOfDay)};
}

// Code 0 passes, as it stands for the regional setting. The parameter text only names the argument
// in the message.
void RequireWeekStart(int32_t code, const char* parameter) {
    if (code < 0 || code > 7) {
        throw DateError(DateErrorKind::InvalidArgument,
                        std::string(parameter) + " " + std::to_string(code) +
                            " is no week start: give 1 (Sunday) to 7 (Saturday), or 0 for the regional first day of the week");
    }
}

int32_t ResolveWeekStart(int32_t code, const char* parameter) {
    if (code >= 1 && code <= 7) return code;
    // Throws for every code that gets here except 0, so the regional setting is read for 0 alone.
    RequireWeekStart(code, parameter);
    return environment::FirstDayOfWeek();
}

}  // namespace datelib

namespace {

using datelib::DateParts;
using datelib::SplitDate;

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

Interval ParseInterval(std::string_view text) {
    // At most four characters are copied, the length of the longest interval name, and the length
    // test keeps longer texts out of the buffer.
    char buf[5] = {};
    if (text.size() >= 1 && text.size() <= 4) {
        for (size_t i = 0; i < text.size(); ++i) buf[i] = datelib::AsciiLower(text[i]);
        std::string_view t(buf, text.size());
        if (t == "yyyy") return Interval::Year;
        if (t == "q") return Interval::Quarter;
        // "m" is the month and "n" the minute; upper case is accepted for all of them.
        if (t == "m") return Interval::Month;
        if (t == "y") return Interval::DayOfYear;
        if (t == "d") return Interval::Day;
        if (t == "w") return Interval::Weekday;
        if (t == "ww") return Interval::Week;
        if (t == "h") return Interval::Hour;
        if (t == "n") return Interval::Minute;
        if (t == "s") return Interval::Second;
    }
    // The quoted text is cut to 20 characters to keep the message short.
    throw DateError(DateErrorKind::InvalidArgument,
                    "\"" + std::string(text.substr(0, 20)) +
                        "\" is no interval; use yyyy, q, m, y, d, w, ww, h, n or s");
}

void CheckFirstWeekOfYear(int32_t firstWeekOfYear) {
    if (firstWeekOfYear < 0 || firstWeekOfYear > 3) {
        throw DateError(DateErrorKind::InvalidArgument,
                        "first week of the year " + std::to_string(firstWeekOfYear) +
                            " is outside 0 to 3 (1 the week of 1 January, 2 the first four-day week, 3 the first full week)");
    }
}

// Day number on which week 1 of `year` begins under a first-week rule.
int64_t FirstWeekStart(int64_t year, int32_t firstDay, int32_t firstWeekOfYear) {
    // With weeks from Monday, 2020 (1 January a Wednesday) starts week 1 on 30 December 2019 under
    // rules 1 and 2, but on 6 January under rule 3. Rule 0 is treated like rule 1.
    int64_t jan1 = DayNumberFromCivil(year, 1, 1);
    switch (firstWeekOfYear) {
        case 2: return civil::WeekStartOnOrBefore(jan1 + 3, firstDay);  // the week that holds 4 January
        case 3: return civil::WeekStartOnOrBefore(jan1 + 6, firstDay);  // the first week wholly in the year
        default: return civil::WeekStartOnOrBefore(jan1, firstDay);     // the week that holds 1 January
    }
}

DateValue AddMonths(DateValue date, int64_t months) {
    DateParts p = SplitDate(date);
    // Counts months from year 0 so that the carry into years is plain division. 31 January 2024
    // plus 1 month is 24289, which gives year 2024 and month 2; the day is then cut from 31 to 29.
    int64_t total = static_cast<int64_t>(p.year) * 12 + (p.month - 1) + months;
    int64_t year = total / 12 - (total % 12 < 0);
    int32_t month = static_cast<int32_t>(total - year * 12) + 1;
    // Checked before the day number is computed, so the message can name the move that left the
    // range.
    if (year < 100 || year > 9999) {
        throw DateError(DateErrorKind::Range, "moving the date by " + std::to_string(months) +
                                                  " months leaves 1 January 100 to 31 December 9999");
    }
    // Without this cut a day such as 31 would spill into the following month.
    int32_t day = std::min(p.day, DaysInMonth(year, month));
    return DateValue::FromDayNumber(DayNumberFromCivil(year, month, day), p.secondOfDay / 86400.0);
}

}  // namespace

DateValue DateAdd(std::string_view interval, double number, DateValue date) {
    Interval kind = ParseInterval(interval);
    // The limit also keeps the products below within 64 bits: 1e12 hours are 3.6e15 seconds.
    if (!std::isfinite(number) || std::fabs(number) > 1e12) {
        throw DateError(DateErrorKind::Range, "cannot move a date by " + NumberToText(number) + " intervals");
    }
    // Halves go away from zero here, so 2.5 moves by 3, unlike CInt, which rounds 2.5 to 2.
    const double n = std::round(number);
    switch (kind) {
        // Going through months brings the day cut along: 29 February 2024 plus one year is 28
        // February 2025.
        case Interval::Year: return AddMonths(date, static_cast<int64_t>(n) * 12);
        case Interval::Quarter: return AddMonths(date, static_cast<int64_t>(n) * 3);
        case Interval::Month: return AddMonths(date, static_cast<int64_t>(n));
        case Interval::DayOfYear:
        case Interval::Day:
        // All three intervals add calendar days; "w" does not skip weekends.
        case Interval::Weekday: return date.AddDays(n);
        case Interval::Week: return date.AddDays(n * 7);
        case Interval::Hour:
        case Interval::Minute:
        case Interval::Second: {
            const int64_t unit = kind == Interval::Hour ? 3600 : kind == Interval::Minute ? 60 : 1;
            DateParts p = SplitDate(date);
            // Adding in whole seconds carries over midnight exactly: 23:30 plus 1 hour is second
            // 88200, which is the next day at 0:30. Fractions of a second in the date are rounded
            // away by SplitDate.
            int64_t seconds = p.dayNumber * 86400 + p.secondOfDay + static_cast<int64_t>(n) * unit;
            int64_t day = seconds / 86400 - (seconds % 86400 < 0);
            return DateValue::FromDayNumber(day, static_cast<double>(seconds - day * 86400) / 86400.0);
        }
    }
    return date;
}

int64_t DateDiff(std::string_view interval, DateValue a, DateValue b, int32_t firstDayOfWeek, int32_t firstWeekOfYear) {
    Interval kind = ParseInterval(interval);
    // Both week arguments are checked for every interval, so a bad one throws even where the
    // interval makes no use of it. The first-week rule is checked but does not affect any
    // difference.
    int32_t firstDay = datelib::ResolveWeekStart(firstDayOfWeek, "FirstDayOfWeek");
    CheckFirstWeekOfYear(firstWeekOfYear);
    switch (kind) {
        case Interval::DayOfYear:
        // The result is positive when b is the later date; the cast makes the subtraction 64-bit.
        case Interval::Day: return b.DayNumber() - static_cast<int64_t>(a.DayNumber());
        // Counts full spans of seven days, truncated toward zero: 13 days give 1 and -13 give -1.
        case Interval::Weekday: return (b.DayNumber() - static_cast<int64_t>(a.DayNumber())) / 7;
        case Interval::Week:
            // Counts the week starts crossed instead of full weeks. From a Saturday to the Sunday
            // after it this is 1 with weeks from Sunday, while "w" gives 0.
            return (civil::WeekStartOnOrBefore(b.DayNumber(), firstDay) -
                    civil::WeekStartOnOrBefore(a.DayNumber(), firstDay)) /
                   7;
        case Interval::Month:
        case Interval::Quarter:
        case Interval::Year: {
            // Only the parts are compared, so 31 December 2023 to 1 January 2024 counts as one
            // year, one quarter and one month.
            DateParts pa = SplitDate(a), pb = SplitDate(b);
            if (kind == Interval::Year) return pb.year - pa.year;
            if (kind == Interval::Quarter)
                return (pb.year * 4 + (pb.month - 1) / 3) - (pa.year * 4 + (pa.month - 1) / 3);
            return (pb.year * 12 + pb.month) - (pa.year * 12 + pa.month);
        }
        case Interval::Hour:
        case Interval::Minute:
        case Interval::Second: {
            const int64_t unit = kind == Interval::Hour ? 3600 : kind == Interval::Minute ? 60 : 1;
            // Numbers the hour, minute or second a date lies in, so the difference counts
            // boundaries crossed: 10:59 to 11:00 is one hour. Rounding down keeps the units just
            // before and just after day 0 apart.
            auto units = [unit](DateValue d) {
                DateParts p = SplitDate(d);
                int64_t s = p.dayNumber * 86400 + p.secondOfDay;
                return s / unit - (s % unit < 0);
            };
            return units(b) - units(a);
        }
    }
    return 0;
}

int32_t DatePart(std::string_view interval, DateValue date, int32_t firstDayOfWeek, int32_t firstWeekOfYear) {
    Interval kind = ParseInterval(interval);
    int32_t firstDay = datelib::ResolveWeekStart(firstDayOfWeek, "FirstDayOfWeek");
    CheckFirstWeekOfYear(firstWeekOfYear);
    DateParts p = SplitDate(date);
    switch (kind) {
        case Interval::Year: return p.year;
        // Months 1 to 3 give 1 and months 10 to 12 give 4.
        case Interval::Quarter: return (p.month - 1) / 3 + 1;
        case Interval::Month: return p.month;
        // The added 1 makes 1 January day 1 instead of 0.
        case Interval::DayOfYear: return static_cast<int32_t>(p.dayNumber - DayNumberFromCivil(p.year, 1, 1) + 1);
        case Interval::Day: return p.day;
        case Interval::Weekday: return civil::PlaceInWeek(civil::WeekdayCodeOfDayNumber(p.dayNumber), firstDay);
        case Interval::Week: {
            // A date before week 1 belongs to the last week of the year before.
            int64_t start = FirstWeekStart(p.year, firstDay, firstWeekOfYear);
            if (p.dayNumber < start) start = FirstWeekStart(p.year - 1, firstDay, firstWeekOfYear);
            // Both ends are week starts, so the division is exact. With weeks from Monday and rule
            // 2, 1 January 2021 lies before that year's week 1, so start is 30 December 2019; its
            // own week starts 28 December 2020, 364 days later, which makes week 53.
            return static_cast<int32_t>((civil::WeekStartOnOrBefore(p.dayNumber, firstDay) - start) / 7 + 1);
        }
        case Interval::Hour: return p.secondOfDay / 3600;
        case Interval::Minute: return p.secondOfDay / 60 % 60;
        case Interval::Second: return p.secondOfDay % 60;
    }
    return 0;
}

int32_t Weekday(DateValue date, int32_t firstDayOfWeek) {
    int32_t firstDay = datelib::ResolveWeekStart(firstDayOfWeek, "FirstDayOfWeek");
    return civil::PlaceInWeek(civil::WeekdayCodeOfDayNumber(date.DayNumber()), firstDay);
}

int32_t Year(DateValue date) { return SplitDate(date).year; }
int32_t Month(DateValue date) { return SplitDate(date).month; }
int32_t Day(DateValue date) { return SplitDate(date).day; }
// At 14:30:15 the second of the day is 52215, which gives 14 here, 30 for Minute and 15 for
// Second.
int32_t Hour(DateValue date) { return SplitDate(date).secondOfDay / 3600; }
int32_t Minute(DateValue date) { return SplitDate(date).secondOfDay / 60 % 60; }
int32_t Second(DateValue date) { return SplitDate(date).secondOfDay % 60; }

// Month and day may lie outside their usual ranges and carry over. Month 14 of 2024 is February
// 2025, and day 0 of March 2024 is 29 February, because days are counted on from the first of the
// month.
DateValue DateSerial(int32_t year, int32_t month, int32_t day) {
    int64_t total = datelib::WidenTwoDigitYear(year) * 12 + (static_cast<int64_t>(month) - 1);
    int64_t y = total / 12 - (total % 12 < 0);
    int64_t m = total - y * 12 + 1;
    return DateValue::FromDayNumber(DayNumberFromCivil(y, m, 1) + (static_cast<int64_t>(day) - 1));
}

// Date and Time each take a reading of their own, so a caller that needs both for one moment
// should split a single Now().
DateValue Now() { return DateValue::FromLocalSeconds(environment::CurrentMoment()); }
DateValue Date() { return Now().DateOnly(); }
// The result lies on day 0 and holds whole seconds.
DateValue Time() { return DateValue::FromLinear(datelib::SplitDate(Now()).secondOfDay / 86400.0); }

// Numbers are not dates here, even though CDate converts them.
bool IsDate(const Variant& value) {
    if (value.Kind() == VariantKind::Date) return true;
    if (value.Kind() == VariantKind::String) return TryDateFromText(value.String()).has_value();
    return false;
}

// A Date, Null or Missing is not numeric, though CDbl does convert a Date. Empty is, matching the
// 0 that CDbl gives for it.
bool IsNumeric(const Variant& value) {
    switch (value.Kind()) {
        case VariantKind::Empty:
        case VariantKind::Integer:
        case VariantKind::Long:
        case VariantKind::Double:
        case VariantKind::Boolean: return true;
        case VariantKind::String: return TryNumberFromText(value.String()).has_value();
        default: return false;
    }
}

// Reads the longest number at the start of the text and ignores what follows: "12abc" is 12 and
// "abc" is 0. It does not throw for unreadable text.
double Val(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return 0.0;
    // The number ends here unless a complete exponent follows, so "3e" and "3e+x" both read as 3.
    size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        size_t expStart = j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        if (j > expStart) end = j;
    }
    std::string_view number = text.substr(start, end - start);
    if (!number.empty() && number[0] == '+') number.remove_prefix(1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars reports too large and too small with the same error and leaves value untouched,
    // so the size has to be worked out from the text.
    if (ec == std::errc::result_out_of_range) {
        // Too small a number reads as 0, too large a one as the largest double. The magnitude is the
        // count of whole digits (leading zeros aside) plus the exponent.
        size_t e = number.find_first_of("eE");
        std::string_view mantissa = number.substr(0, e);
        if (!mantissa.empty() && mantissa[0] == '-') mantissa.remove_prefix(1);
        std::string_view whole = mantissa.substr(0, mantissa.find('.'));
        size_t firstSignificant = whole.find_first_not_of('0');
        // "1e400" has one whole digit, giving 1 + 400 = 401 and the largest double. "0.5e-400" has
        // no significant whole digit, giving 0 - 400 and so 0.
        int64_t magnitude = firstSignificant == std::string_view::npos ? 0 : static_cast<int64_t>(whole.size() - firstSignificant);
        if (e != std::string_view::npos) {
            int64_t exponent = 0;
            std::string_view digits = number.substr(e + 1);
            bool negative = !digits.empty() && digits[0] == '-';
            for (char c : digits)
                if (std::isdigit(static_cast<unsigned char>(c))) exponent = std::min<int64_t>(exponent * 10 + (c - '0'), 1000000);
            magnitude += negative ? -exponent : exponent;
        }
        // Val reads every text as a number, so one beyond the doubles is the nearest double.
        if (magnitude > 0) return number[0] == '-' ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
        return 0.0;
    }
    return ec == std::errc() ? value : 0.0;
}

// Rounds down, not toward zero: -1.5 gives -2.
double Int(double x) { return std::floor(x); }

std::string WeekdayName(int32_t weekdayCode, bool abbreviate) {
    static constexpr const char* kNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    if (weekdayCode < 1 || weekdayCode > 7) {
        throw DateError(DateErrorKind::InvalidArgument,
                        "weekday " + std::to_string(weekdayCode) + " is outside 1 (Sunday) to 7 (Saturday)");
    }
    // Codes start at 1 and the array at 0. The names are fixed English, and the short form is the
    // first three letters, as in "Wed".
    std::string name = kNames[weekdayCode - 1];
    return abbreviate ? name.substr(0, 3) : name;
}

std::string MonthName(int32_t month, bool abbreviate) {
    static constexpr const char* kNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};
    // Checked before the array is read, since month - 1 is used directly as its index.
    if (month < 1 || month > 12) {
        throw DateError(DateErrorKind::InvalidArgument, "month " + std::to_string(month) + " is outside 1 to 12");
    }
    std::string name = kNames[month - 1];
    return abbreviate ? name.substr(0, 3) : name;
}

}  // namespace kalendo
