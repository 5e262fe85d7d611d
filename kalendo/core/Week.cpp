/*
 * Converts days to week dates in bulk, writes and parses week dates as text, and builds the
 * constant tables and error messages for week computations. A WeekRule, made of a first weekday
 * and the minimal days in the first week, decides what a week number means, so text must be parsed
 * with the rule it was written under. The tables are computed at compile time, with one entry for
 * each of the 49 possible rules. Parsing reports bad text with an empty optional, while ToText and
 * ToWeekDates throw on arguments they refuse.
 */
#include "kalendo/Week.h"

#include <charconv>
#include <cstdio>
#include <ostream>

#include "kalendo/core/DayText.h"
#include "kalendo/platform/environment/Environment.h"

namespace kalendo {

namespace detail {

namespace {

constexpr std::array<CycleTable, 49> MakeCycleTables() {
    std::array<CycleTable, 49> tables{};
    for (unsigned first = 0; first < 7; ++first) {
        for (int minimal = 1; minimal <= 7; ++minimal) {
            // Rules are numbered by first weekday, then minimal days from 1: Monday (1) with 4
            // days is 1 * 7 + 4 - 1 = 10. MakeDayRanges numbers them the same way, and whoever
            // reads either table must do so too.
            CycleTable& table = tables[first * 7 + static_cast<unsigned>(minimal) - 1];
            for (int j = 0; j < kCycleEntries; ++j) {
                // Entry j is the first day of week-year 1999 + j, kept as its distance from
                // kCycleStart.
                table[static_cast<size_t>(j)] =
                    FirstDayOfWeekYearUnchecked(1999 + j, std::chrono::weekday{first}, minimal) - kCycleStart;
            }
        }
    }
    return tables;
}

constexpr std::array<DayRange, 49> MakeDayRanges() {
    std::array<DayRange, 49> ranges{};
    for (unsigned first = 0; first < 7; ++first) {
        for (int minimal = 1; minimal <= 7; ++minimal) {
            const int begin = FirstDayOfWeekYearUnchecked(kMinWeekYear, std::chrono::weekday{first}, minimal);
            // The first day of the week-year after the last one, so the last valid day is end - 1.
            // The range is stored as its first day and the distance from there to its last, not as
            // a length.
            const int end = FirstDayOfWeekYearUnchecked(kMaxWeekYear + 1, std::chrono::weekday{first}, minimal);
            ranges[first * 7 + static_cast<unsigned>(minimal) - 1] = {begin, static_cast<uint32_t>(end - 1 - begin)};
        }
    }
    return ranges;
}

}  // namespace

// constinit makes the compiler refuse a table it can't compute itself, so other static
// initializers can use both tables whatever order they run in.
constinit const std::array<CycleTable, 49> kCycleTables = MakeCycleTables();
constinit const std::array<DayRange, 49> kDayRanges = MakeDayRanges();

void ThrowDayOutOfRange(long long day) {
    throw std::out_of_range(civil::DayText(day) + " lies outside the week-years " + std::to_string(kMinWeekYear) + " to " +
                            std::to_string(kMaxWeekYear) + ", whose days week dates are given for");
}

void ThrowWeekYearOutOfRange(long long weekYear) {
    throw std::out_of_range("the week-year " + std::to_string(weekYear) + " lies outside " +
                            std::to_string(kMinWeekYear) + " to " + std::to_string(kMaxWeekYear));
}

void ThrowNoSuchWeek(const WeekDate& date, int weeks) {
    // The weekday is checked first, because the second message blames the week and would mislead
    // if only the weekday were bad.
    if (!date.weekday.ok()) throw std::out_of_range("the weekday of a week date must be Sunday to Saturday");
    throw std::out_of_range("week " + std::to_string(date.week) + " is not in the week-year " +
                            std::to_string(date.weekYear) + ", which has weeks 1 to " + std::to_string(weeks) +
                            " under this rule");
}

}  // namespace detail

WeekRule WeekRule::FromLocale() {
    const environment::LocaleWeek week = environment::RegionalWeek();
    return {civil::WeekdayFromCode(week.firstDayOfWeek), week.minimalDaysInFirstWeek};
}

void ToWeekDates(std::span<const std::chrono::sys_days> days, WeekRule rule, std::span<WeekDate> out) {
    if (out.size() != days.size()) {
        throw std::invalid_argument("ToWeekDates needs room for " + std::to_string(days.size()) +
                                    " week dates, not " + std::to_string(out.size()));
    }
    // Days in a row mostly stay in one week-year: inside its first 52 weeks (every week-year has
    // them) the week and the weekday follow from the days since its first day, and only a day
    // outside them takes the whole computation, which then gives the next week-year's bounds.
    long long start = 0, end = 0;
    int weekYear = 0;
    const uint32_t firstDay = rule.FirstDay().c_encoding();
    for (size_t i = 0; i < days.size(); ++i) {
        const long long count = days[i].time_since_epoch().count();
        if (count >= start && count < end) {
            const auto since = static_cast<uint32_t>(count - start);
            out[i].weekYear = weekYear;
            // With weeks from Monday (1), a day 10 days after the start is in week 10 / 7 + 1 = 2,
            // and its weekday is (10 + 1) % 7 = 4, Thursday.
            out[i].week = static_cast<int>(detail::DivideBySeven(since)) + 1;
            out[i].weekday = detail::WeekdayOfEncoding(detail::RemainderBySeven(since + firstDay));
            continue;
        }
        // Field by field: a whole-struct copy goes through the stack and stalls the loop.
        const WeekDate date = ToWeekDate(days[i], rule);
        out[i].weekYear = date.weekYear;
        out[i].week = date.week;
        out[i].weekday = date.weekday;
        weekYear = date.weekYear;
        // Steps back to the first day of the week-year: the third week's second day lies 7 * 2 + 2
        // - 1 = 15 days after it. Days of a 53rd week fall beyond the end set next and are
        // computed in full.
        start = count - (7 * (date.week - 1) + rule.DayOfWeek(date.weekday) - 1);
        end = start + 52 * 7;
    }
}

std::string ToText(WeekDate date, WeekRule rule) {
    const int weeks = WeeksInWeekYear(date.weekYear, rule);
    if (date.week < 1 || date.week > weeks || !date.weekday.ok()) detail::ThrowNoSuchWeek(date, weeks);
    char text[32];
    // The sign is written apart so that the padding counts digits alone: -5 becomes -0005. The
    // last digit counts from the rule's first day, so Sunday is 7 when weeks begin on Monday.
    const int length = std::snprintf(text, sizeof text, "%s%04d-W%02d-%d", date.weekYear < 0 ? "-" : "",
                                     date.weekYear < 0 ? -date.weekYear : date.weekYear, date.week,
                                     rule.DayOfWeek(date.weekday));
    return std::string(text, static_cast<size_t>(length));
}

// Without a rule the weekday can't be numbered, so it is named. Nothing is checked here, so that
// even an invalid date can be printed: a bad weekday shows as ?, and the year is widened before it
// is negated because the lowest int has no positive counterpart.
std::ostream& operator<<(std::ostream& out, const WeekDate& date) {
    constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    char text[48];
    const int length = std::snprintf(text, sizeof text, "%s%04lld-W%02d-%s", date.weekYear < 0 ? "-" : "",
                                     date.weekYear < 0 ? -static_cast<long long>(date.weekYear) : date.weekYear,
                                     date.week, date.weekday.ok() ? kDays[date.weekday.c_encoding()] : "?");
    return out.write(text, length);
}

std::optional<WeekDate> WeekDateFromText(std::string_view text, WeekRule rule) {
    const auto number = [&text](size_t from, size_t to, int& value) {
        if (from >= to || to > text.size()) return false;
        // from_chars would accept a minus sign, so digits are checked first; a number too large
        // for int fails there.
        for (size_t i = from; i < to; ++i)
            if (text[i] < '0' || text[i] > '9') return false;
        return std::from_chars(text.data() + from, text.data() + to, value).ec == std::errc();
    };
    const bool negative = !text.empty() && text[0] == '-';
    const size_t yearEnd = text.find("-W", negative ? 1 : 0);
    if (yearEnd == std::string_view::npos || yearEnd - (negative ? 1 : 0) < 4) return std::nullopt;
    WeekDate date{0, 0, std::chrono::Sunday};
    int dayOfWeek = 0;
    // In 2024-W05-3 the year ends at 4, so the length must be 10, the week is at 6 and 7 and the
    // day at 9. The length is tested before the second hyphen is read.
    if (!number(negative ? 1 : 0, yearEnd, date.weekYear) || text.size() != yearEnd + 6 || text[yearEnd + 4] != '-' ||
        !number(yearEnd + 2, yearEnd + 4, date.week) || !number(yearEnd + 5, yearEnd + 6, dayOfWeek) ||
        dayOfWeek < 1 || dayOfWeek > 7) {
        return std::nullopt;
    }
    if (negative) date.weekYear = -date.weekYear;
    if (date.weekYear < kMinWeekYear || date.weekYear > kMaxWeekYear) return std::nullopt;
    // The week-year is known to be in range by now; whether week 53 exists depends on it and on
    // the rule.
    if (date.week < 1 || date.week > WeeksInWeekYear(date.weekYear, rule)) return std::nullopt;
    // Weekday addition wraps around: day 7 of a week from Monday is Sunday.
    date.weekday = rule.FirstDay() + std::chrono::days{dayOfWeek - 1};
    return date;
}

}  // namespace kalendo
