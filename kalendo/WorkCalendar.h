#pragma once

// Working days on std::chrono: a weekend, holidays with names (a list of dates, or rules such as
// "the last Monday of May" and "Easter Monday"), and the questions payroll and settlement ask.
// No Qt, no Variant.
//
//   using namespace std::chrono;
//   const auto target = kalendo::WorkCalendar::Named("TARGET");
//   target.BusinessDays(2025y / December / 22, 2025y / December / 29);           // 3: 22, 23 and 24 December
//   target.AddBusinessDays(2025y / December / 24, 1);                             // 29 December 2025
//   target.Adjust(2025y / May / 31, kalendo::BusinessDayConvention::ModifiedFollowing);  // 30 May 2025
//
// How the ends are counted. BusinessDays(from, to) counts the half-open span [from, to): `from`
// counts when it is a business day, `to` never does, and equal days give 0 (numpy's busday_count).
// An earlier `to` gives the count of [to, from) negated. BusinessDaysInclusive(first, last) counts
// both ends, as the spreadsheets' NETWORKDAYS does.
//
// How a day that is no business day is moved: by a BusinessDayConvention, QuantLib's names.
// AddBusinessDays(day, n) first adjusts the start by its convention (Following by default: numpy's
// busday_offset with roll='forward'), then moves n business days; with Unadjusted it counts from the
// day itself, as QuantLib's advance and the spreadsheets' WORKDAY do.
//
// Every calendar has a range of days it knows: years 1 to 9999 for one made from rules, the
// years of std::chrono::year (-32767 to 32767) for one given its holidays as dates. A day outside
// it, or a result that would fall outside it, is std::out_of_range. Each question takes
// O(log holidays): whole weeks are counted in closed form and holidays are found through an index.

#include <algorithm>
#include <array>
#include <chrono>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kalendo/CoreExport.h"
#include "kalendo/core/Civil.h"

namespace kalendo {

namespace detail {
struct CalendarBuilder;
}

// A day off with its name, "Christmas Day"; the day is the one observed ("Christmas Day
// (observed)" may name a Monday).
struct Holiday {
    std::chrono::sys_days day;
    std::string name;
    friend bool operator==(const Holiday&, const Holiday&) = default;
};

// How a day that is no business day becomes one, in QuantLib's names.
enum class BusinessDayConvention {
    Following,          // the next business day (numpy roll='forward')
    ModifiedFollowing,  // the next, unless it is in another month: then the previous ('modifiedfollowing')
    Preceding,          // the previous business day ('backward')
    ModifiedPreceding,  // the previous, unless it is in another month: then the next ('modifiedpreceding')
    Nearest,            // the nearer of the two; the next when both are as near
    Unadjusted,         // the day itself, business day or not
};

// The weekdays off every week. A date is no weekday here: only std::chrono::weekday values make a
// Weekend, so a list of holidays cannot be taken for one by mistake.
class KALENDO_CORE_EXPORT Weekend {
public:
    // Saturday and Sunday.
    constexpr Weekend() : mask_(kSaturday | kSunday) {}
    // The days given: Weekend(Friday, Saturday). std::invalid_argument for one that is no weekday.
    template <class... Days>
        requires(sizeof...(Days) > 0 && (std::same_as<Days, std::chrono::weekday> && ...))
    explicit Weekend(Days... days) : mask_(MaskOf(std::array<std::chrono::weekday, sizeof...(Days)>{days...})) {}
    // The same as a braced list, so that WorkCalendar({Friday, Saturday}, holidays) reads naturally.
    template <std::same_as<std::chrono::weekday> Day>
    Weekend(std::initializer_list<Day> days) : mask_(MaskOf(std::span(days.begin(), days.size()))) {}
    explicit Weekend(std::span<const std::chrono::weekday> days) : mask_(MaskOf(days)) {}

    // No day off: every day works.
    [[nodiscard]] static Weekend None();
    // numpy's weekmask: seven '1' (works) or '0' (off), Monday first ("1111100"), or the working
    // days' names ("Mon Tue Wed Thu Fri"). std::invalid_argument for anything else.
    [[nodiscard]] static Weekend FromWeekmask(std::string_view weekmask);
    // The spreadsheets' weekend numbers of NETWORKDAYS.INTL and WORKDAY.INTL: 1 Saturday-Sunday,
    // 2 Sunday-Monday, ... 7 Friday-Saturday; 11 Sunday only, 12 Monday only, ... 17 Saturday only.
    [[nodiscard]] static Weekend FromSpreadsheetCode(int code);
    // Their weekend strings: seven '1' (off) or '0' (works), Monday first ("0000011").
    [[nodiscard]] static Weekend FromSpreadsheetCode(std::string_view code);

    [[nodiscard]] bool Contains(std::chrono::weekday day) const;
    // The days off, Monday first.
    [[nodiscard]] std::vector<std::chrono::weekday> Days() const;
    // numpy's weekmask of this weekend, "1111100" for Saturday-Sunday.
    [[nodiscard]] std::string Weekmask() const;
    [[nodiscard]] std::size_t Count() const;

    friend bool operator==(const Weekend&, const Weekend&) = default;

private:
    friend class WorkCalendar;
    static constexpr unsigned kSaturday = 1u << 6, kSunday = 1u << 0;
    [[nodiscard]] static unsigned MaskOf(std::span<const std::chrono::weekday> days);
    unsigned mask_;  // bit d for the weekday of C encoding d (0 Sunday)
};

class KALENDO_CORE_EXPORT WorkCalendar {
public:
    // Saturday and Sunday off, no holidays.
    WorkCalendar();
    // Saturday and Sunday off, and `holidays` in any order; repeated ones count once.
    explicit WorkCalendar(std::vector<std::chrono::sys_days> holidays);
    // The days of `weekend` off, and `holidays`.
    explicit WorkCalendar(Weekend weekend, std::vector<std::chrono::sys_days> holidays = {});

    // A calendar that ships with the library: "TARGET", "United States", "NYSE", "United
    // Kingdom", "Germany" (NamedCalendars() lists those there are). std::invalid_argument listing
    // them for any other name.
    [[nodiscard]] static WorkCalendar Named(std::string_view name);
    [[nodiscard]] static std::vector<std::string> NamedCalendars();
    // A calendar from holiday rules (docs/working-calendars.md): `text` is read as the file
    // `sourceName`, which errors name. Its includes are the shipped calendars' files.
    // std::invalid_argument naming the source, the line and the reason for a wrong rule.
    [[nodiscard]] static WorkCalendar FromRules(std::string_view text, std::string_view sourceName);
    // The same from a file; its includes are files beside it, else shipped calendars' files.
    // std::runtime_error naming the file when it cannot be read.
    [[nodiscard]] static WorkCalendar ReadRules(const std::filesystem::path& file);

    // The days off in either calendar, with both calendars' names; the range both know.
    [[nodiscard]] WorkCalendar JoinedWith(const WorkCalendar& other) const;
    // Adds a holiday (a name for a day already off is added to its names); removes one, saying
    // whether there was one on that day.
    WorkCalendar& AddHoliday(std::chrono::sys_days day, std::string name = {});
    WorkCalendar& AddHolidays(const std::vector<Holiday>& holidays);
    bool RemoveHoliday(std::chrono::sys_days day);

    [[nodiscard]] Weekend WeekendDays() const { return weekend_; }
    // The holidays of [first, last], sorted, one a day (names of holidays on the same day joined
    // by ", "), also those that fall on a weekend day.
    [[nodiscard]] std::vector<Holiday> Holidays(std::chrono::sys_days first, std::chrono::sys_days last) const;
    // The name of the holiday on `day`; empty when there is none.
    [[nodiscard]] std::string HolidayName(std::chrono::sys_days day) const;
    // The first and last day of the range this calendar knows.
    [[nodiscard]] std::chrono::sys_days FirstDay() const { return firstDay_; }
    [[nodiscard]] std::chrono::sys_days LastDay() const { return lastDay_; }

    // Not a weekend day and not a holiday.
    [[nodiscard]] bool IsBusinessDay(std::chrono::sys_days day) const {
        CheckInRange(day, "IsBusinessDay");
        if ((weekend_.mask_ >> civil::WeekPlaceOfDays(day.time_since_epoch().count()).weekday & 1u) != 0) return false;
        const std::size_t before = HolidaysBefore(day);
        return before == count_ || offDays_[before] != day;
    }
    // Business days in [from, to); negative when `to` is earlier.
    [[nodiscard]] std::int64_t BusinessDays(std::chrono::sys_days from, std::chrono::sys_days to) const {
        CheckInRange(from, "BusinessDays");
        CheckInRange(to, "BusinessDays");
        return BusinessDaysBefore(to) - BusinessDaysBefore(from);
    }
    // Business days in [first, last], both ends counted (NETWORKDAYS); negated when `last` is
    // earlier, counting [last, first].
    [[nodiscard]] std::int64_t BusinessDaysInclusive(std::chrono::sys_days first, std::chrono::sys_days last) const;

    // `day` moved to a business day by `convention`.
    [[nodiscard]] std::chrono::sys_days Adjust(std::chrono::sys_days day, BusinessDayConvention convention) const {
        // A business day stays, whatever the convention: the common case, answered inline.
        if (static_cast<unsigned>(convention) <= static_cast<unsigned>(BusinessDayConvention::Unadjusted) &&
            IsBusinessDay(day)) {
            return day;
        }
        return AdjustOther(day, convention);
    }
    // The business day n business days after (n < 0: before) `day`, adjusted first by
    // `startConvention`; with Unadjusted the n-th business day after (before) the day itself, and
    // the day itself for n == 0. std::domain_error when no day of the week works.
    [[nodiscard]] std::chrono::sys_days AddBusinessDays(std::chrono::sys_days day, std::int64_t n,
                                          BusinessDayConvention startConvention = BusinessDayConvention::Following) const;
    // `day` n months later (n < 0: earlier), on the same day of the month or the month's last day
    // when it has fewer, then adjusted by `convention`. With `endOfMonth`, a day on or after its
    // month's last business day lands on the last business day of the new month, whatever the
    // convention (QuantLib's advance with endOfMonth). n == 0 only adjusts the day.
    [[nodiscard]] std::chrono::sys_days AddMonths(std::chrono::sys_days day, int n, BusinessDayConvention convention,
                                    bool endOfMonth = false) const;
    [[nodiscard]] std::chrono::sys_days AddYears(std::chrono::sys_days day, int n, BusinessDayConvention convention,
                                   bool endOfMonth = false) const;

    // Holidays from text: one ISO date (YYYY-MM-DD) a line; `#` starts a comment, and blank lines
    // and spaces around a date do not matter; a UTF-8 byte-order mark and CRLF line ends are
    // read. std::invalid_argument for any other line, naming `source` and the line number and
    // quoting the line, and for bytes that are no text (a NUL, a control character, invalid UTF-8),
    // naming their offset; std::runtime_error when reading fails.
    [[nodiscard]] static std::vector<std::chrono::sys_days> ReadHolidays(std::istream& in, std::string_view source);
    // The same from a file, which must be a regular file (not a folder, FIFO or device);
    // std::runtime_error naming the file when it cannot be read.
    [[nodiscard]] static std::vector<std::chrono::sys_days> ReadHolidayFile(const std::filesystem::path& file);

private:
    struct Listed {
        std::chrono::sys_days day;
        std::uint32_t name;  // into names_
    };
    WorkCalendar(Weekend weekend, std::vector<Listed> listed, std::vector<std::string> names,
                 std::chrono::sys_days firstDay, std::chrono::sys_days lastDay);
    friend struct detail::CalendarBuilder;

    void Index();
    // The questions asked most are answered inline, below the class.
    void CheckInRange(std::chrono::sys_days day, const char* operation) const {
        if (day < firstDay_ || day > lastDay_) [[unlikely]] ThrowOutOfRange(day, operation);
    }
    [[noreturn]] void ThrowOutOfRange(std::chrono::sys_days day, const char* operation) const;
    [[nodiscard]] std::int64_t WorkdaysBefore(std::chrono::sys_days day) const;
    [[nodiscard]] std::chrono::sys_days Workday(std::int64_t index) const;
    [[nodiscard]] std::size_t HolidaysBefore(std::chrono::sys_days day) const;
    [[nodiscard]] std::int64_t BusinessDaysBefore(std::chrono::sys_days day) const {
        return WorkdaysBefore(day) - static_cast<std::int64_t>(HolidaysBefore(day));
    }
    // The business day with `index` business days before it, or out_of_range naming `operation`;
    // `passedAtLeast` holidays are known to lie before it.
    [[nodiscard]] std::chrono::sys_days BusinessDayAt(std::int64_t index, const char* operation, std::size_t passedAtLeast = 0) const;
    [[nodiscard]] std::chrono::sys_days NextBusinessDay(std::chrono::sys_days day, const char* operation) const;
    [[nodiscard]] std::chrono::sys_days PreviousBusinessDay(std::chrono::sys_days day, const char* operation) const;
    // The same, or nothing when that day would lie beyond the range.
    [[nodiscard]] std::optional<std::chrono::sys_days> NextWithin(std::chrono::sys_days day, const char* operation) const;
    [[nodiscard]] std::optional<std::chrono::sys_days> PreviousWithin(std::chrono::sys_days day, const char* operation) const;
    [[nodiscard]] std::chrono::sys_days AdjustChecked(std::chrono::sys_days day, BusinessDayConvention convention,
                                        const char* operation) const;
    [[nodiscard]] std::chrono::sys_days AdjustOther(std::chrono::sys_days day, BusinessDayConvention convention) const;

    Weekend weekend_;
    std::chrono::sys_days firstDay_, lastDay_;
    // Every holiday, sorted, one a day, with the index of its name.
    std::vector<Listed> listed_;
    std::vector<std::string> names_;

    // The weekend as tables: working weekdays of a week before weekday i, the weekday of a week's
    // i-th working weekday (0 Sunday), working days a week.
    civil::WorkdayTable workdaysBefore_{};
    std::int8_t nthWorkday_[7]{};
    std::int64_t perWeek_ = 0;
    // The holidays on working weekdays, sorted, then padding; found through buckets of
    // 2^bucketShift_ days from the first, each with the index of its first holiday.
    std::vector<std::chrono::sys_days> offDays_;
    std::size_t count_ = 0;
    std::chrono::sys_days firstOff_{};
    std::uint64_t lastOffset_ = 0;
    std::vector<std::uint32_t> bucketStarts_;
    int bucketShift_ = 0;
    // The indexes of the first and the last business day of the range.
    std::int64_t firstIndex_ = 0, lastIndex_ = 0;
};

inline std::int64_t WorkCalendar::WorkdaysBefore(std::chrono::sys_days day) const {
    return civil::WorkdaysBefore(day.time_since_epoch().count(), workdaysBefore_);
}

inline std::size_t WorkCalendar::HolidaysBefore(std::chrono::sys_days day) const {
    // One comparison tells the days after the first holiday up to the last from the others.
    const std::int64_t offset = (day - firstOff_).count();
    if (count_ == 0 || static_cast<std::uint64_t>(offset - 1) >= lastOffset_) return offset <= 0 ? 0 : count_;
    const std::size_t bucket = static_cast<std::size_t>(offset >> bucketShift_);
    const std::size_t first = bucketStarts_[bucket], end = bucketStarts_[bucket + 1];
    if (end - first <= 2) {
        // The holidays from `end` on lie in later buckets, after `day`; the list is padded so that
        // two can always be read.
        const std::chrono::sys_days* scanned = offDays_.data() + first;
        return first + std::size_t{scanned[0] < day} + std::size_t{scanned[1] < day};
    }
    const auto begin = offDays_.begin();
    return static_cast<std::size_t>(
        std::lower_bound(begin + static_cast<std::ptrdiff_t>(first), begin + static_cast<std::ptrdiff_t>(end), day) -
        begin);
}

}  // namespace kalendo
