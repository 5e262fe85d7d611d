#pragma once

// Working days on std::chrono: a weekend of any weekdays and a list of holidays. No Qt, no Variant.
//
//   using namespace std::chrono;
//   const kalendo::WorkCalendar calendar({Saturday, Sunday}, {2025y / December / 25, 2025y / December / 26});
//   calendar.BusinessDays(2025y / December / 22, 2025y / December / 29);   // 3: 22, 23 and 24 December
//   calendar.AddBusinessDays(2025y / December / 24, 1);                     // 29 December 2025
//
// How the ends are counted. BusinessDays(from, to) counts the half-open span [from, to): `from`
// counts when it is a business day, `to` never does, and equal days give 0. An earlier `to` gives
// the count of [to, from) negated, so BusinessDays(a, b) == -BusinessDays(b, a). For the
// Saturday-Sunday weekend without holidays that is RetBusDays of the date utilities, which gives
// the count without the sign; for a `to` on or after `from` it is numpy's busday_count. The
// spreadsheet NETWORKDAYS.INTL counts both ends: for a `to` on or after `from` it equals
// BusinessDays(from, to + days{1}).
//
// How a day that is no business day is moved. AddBusinessDays(day, n) first rolls such a day
// forward to the next business day, then moves n business days: numpy's busday_offset with
// roll='forward'. So the result is always a business day, and BusinessDays(day,
// AddBusinessDays(day, n)) == n for every day and n. The spreadsheet WORKDAY.INTL agrees from a
// business day; from a weekend day or a holiday it gives the start itself for n == 0 and lands one
// business day earlier for n > 0 (from a Saturday, n == 1: Monday there, Tuesday here).
//
// Each question takes O(log holidays): whole weeks are counted in closed form and holidays are
// found by binary search, guided by an index of their days so that holidays spread over the years
// cost two comparisons. Counts and days are exact within 10^15 years of 1970.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kalendo/CoreExport.h"

namespace kalendo {

class KALENDO_CORE_EXPORT WorkCalendar {
public:
    // Saturday and Sunday off, no holidays.
    constexpr WorkCalendar() = default;
    // Saturday and Sunday off, and `holidays` in any order; repeated ones count once.
    constexpr explicit WorkCalendar(std::vector<std::chrono::sys_days> holidays)
        : WorkCalendar({std::chrono::Saturday, std::chrono::Sunday}, std::move(holidays)) {}
    // The weekdays in `weekend` off (none to all seven; repeats do not matter), and `holidays`.
    // std::invalid_argument for a weekday that is not one (std::chrono::weekday{9}).
    constexpr WorkCalendar(const std::vector<std::chrono::weekday>& weekend,
                           std::vector<std::chrono::sys_days> holidays = {})
        : workWeek_(WorkWeek(weekend)) {
        // A holiday on a weekend day changes no count: only those on working weekdays are kept.
        std::erase_if(holidays, [this](std::chrono::sys_days day) { return !workWeek_.works[Place(day).weekday]; });
        std::sort(holidays.begin(), holidays.end());
        holidays.erase(std::unique(holidays.begin(), holidays.end()), holidays.end());
        holidays_ = std::move(holidays);
        IndexHolidays();
    }

    // Not a weekend day and not a holiday.
    constexpr bool IsBusinessDay(std::chrono::sys_days day) const {
        if (!workWeek_.works[Place(day).weekday]) return false;
        const std::size_t before = HolidaysBefore(day);
        return before == count_ || holidays_[before] != day;
    }

    // Business days in [from, to); negative when `to` is earlier.
    constexpr std::int64_t BusinessDays(std::chrono::sys_days from, std::chrono::sys_days to) const {
        return BusinessDaysBefore(to) - BusinessDaysBefore(from);
    }

    // The business day n business days after (n < 0: before) `day`, a day that is no business
    // day first rolled forward to the next business day. std::domain_error when the weekend is
    // all seven days: there is no business day to land on, whatever n.
    constexpr std::chrono::sys_days AddBusinessDays(std::chrono::sys_days day, std::int64_t n) const {
        if (workWeek_.perWeek == 0) {
            throw std::domain_error(
                "AddBusinessDays: this working calendar has no business days (all seven weekdays are its weekend)");
        }
        // The wanted day is the business day with `target` business days before it. Counted in
        // working weekdays it lies as many further on as there are holidays before it: those with
        // at most `target` business days before them, found by binary search.
        const std::int64_t target = BusinessDaysBefore(day) + n;
        std::size_t passed = 0, count = count_;
        while (count > 0) {
            const std::size_t half = count / 2, middle = passed + half;
            if (WorkdaysBefore(holidays_[middle]) - static_cast<std::int64_t>(middle) <= target) {
                passed = middle + 1;
                count -= half + 1;
            } else {
                count = half;
            }
        }
        return Workday(target + static_cast<std::int64_t>(passed));
    }

    // Holidays from text: one ISO date (YYYY-MM-DD) a line; `#` starts a comment, and blank lines
    // and spaces around a date do not matter. std::invalid_argument for any other line, naming
    // `source` and the line number and quoting the line; std::runtime_error when reading fails.
    static std::vector<std::chrono::sys_days> ReadHolidays(std::istream& in, std::string_view source);
    // The same from a file; std::runtime_error naming the file when it cannot be read.
    static std::vector<std::chrono::sys_days> ReadHolidayFile(const std::filesystem::path& file);

private:
    // A day's week, counted from the Sunday before 1 January 1970, and its weekday (0 Sunday).
    struct WeekPlace {
        std::int64_t week;
        unsigned weekday;
    };
    static constexpr WeekPlace Place(std::chrono::sys_days day) {
        const std::int64_t fromSunday = day.time_since_epoch().count() + 4;  // 1 January 1970 was a Thursday
        const std::int64_t week = (fromSunday >= 0 ? fromSunday : fromSunday - 6) / 7;
        return {week, static_cast<unsigned>(fromSunday - week * 7)};
    }

    struct WorkWeekTable {
        std::array<bool, 7> works{};                  // by weekday, 0 Sunday
        std::array<std::int8_t, 8> workdaysBefore{};  // working weekdays of a week before weekday i
        std::array<std::int8_t, 7> nthWorkday{};      // the weekday of a week's i-th working weekday
        std::int64_t perWeek = 0;
    };
    static constexpr WorkWeekTable WorkWeek(const std::vector<std::chrono::weekday>& weekend) {
        WorkWeekTable table;
        table.works.fill(true);
        for (std::chrono::weekday day : weekend) {
            if (!day.ok()) {
                throw std::invalid_argument("a weekend day must be a weekday, Sunday (0) to Saturday (6), not " +
                                            std::to_string(day.c_encoding()));
            }
            table.works[day.c_encoding()] = false;
        }
        for (unsigned d = 0; d < 7; ++d) {
            table.workdaysBefore[d + 1] = static_cast<std::int8_t>(table.workdaysBefore[d] + (table.works[d] ? 1 : 0));
            if (table.works[d]) table.nthWorkday[table.workdaysBefore[d]] = static_cast<std::int8_t>(d);
        }
        table.perWeek = table.workdaysBefore[7];
        return table;
    }

    // Working weekdays (holidays or not) before `day`, counted from the week of 1 January 1970.
    constexpr std::int64_t WorkdaysBefore(std::chrono::sys_days day) const {
        const WeekPlace place = Place(day);
        return place.week * workWeek_.perWeek + workWeek_.workdaysBefore[place.weekday];
    }
    // The working weekday with `index` working weekdays before it; the week has at least one.
    constexpr std::chrono::sys_days Workday(std::int64_t index) const {
        const std::int64_t week = (index >= 0 ? index : index - (workWeek_.perWeek - 1)) / workWeek_.perWeek;
        const std::int64_t fromSunday = week * 7 + workWeek_.nthWorkday[index - week * workWeek_.perWeek];
        return std::chrono::sys_days{std::chrono::days{fromSunday - 4}};
    }
    constexpr std::int64_t BusinessDaysBefore(std::chrono::sys_days day) const {
        return WorkdaysBefore(day) - static_cast<std::int64_t>(HolidaysBefore(day));
    }

    // Holidays are found through an index: the days from the first holiday to the last split into
    // buckets of 2^bucketShift_ days, about four times as many as holidays, each with the index of
    // its first holiday. A bucket of at most kScan holidays is searched by comparing the kScan
    // holidays from its first, with no branch to mispredict (the list is padded so that they can
    // always be read); a fuller one, where holidays crowd, by binary search.
    static constexpr std::size_t kScan = 2;  // the comparisons written out in HolidaysBefore

    constexpr std::size_t BucketOf(std::int64_t offset) const {
        return static_cast<std::size_t>(offset >> bucketShift_);
    }
    constexpr void IndexHolidays() {
        count_ = holidays_.size();
        if (count_ == 0) return;
        firstHoliday_ = holidays_.front();
        const std::int64_t last = (holidays_.back() - firstHoliday_).count();
        lastOffset_ = static_cast<std::uint64_t>(last);
        while ((last >> bucketShift_) >= 4 * static_cast<std::int64_t>(count_)) ++bucketShift_;
        bucketStarts_.assign(BucketOf(last) + 2, static_cast<std::uint32_t>(count_));
        for (std::size_t i = count_; i-- > 0;) {
            bucketStarts_[BucketOf((holidays_[i] - firstHoliday_).count())] = static_cast<std::uint32_t>(i);
        }
        for (std::size_t b = bucketStarts_.size() - 1; b-- > 0;) {
            bucketStarts_[b] = std::min(bucketStarts_[b], bucketStarts_[b + 1]);
        }
        // Copies of the last holiday: never before a day that a bucket is searched for.
        holidays_.resize(count_ + kScan - 1, holidays_.back());
    }
    // Holidays before `day`, which is also the index of the first holiday on or after it.
    constexpr std::size_t HolidaysBefore(std::chrono::sys_days day) const {
        // One comparison tells the days after the first holiday up to the last from the others.
        const std::int64_t offset = (day - firstHoliday_).count();
        if (static_cast<std::uint64_t>(offset - 1) >= lastOffset_) return offset <= 0 ? 0 : count_;
        const std::size_t bucket = BucketOf(offset), first = bucketStarts_[bucket], end = bucketStarts_[bucket + 1];
        if (end - first <= kScan) {
            // The holidays from `end` on lie in later buckets, after `day`.
            const std::chrono::sys_days* scanned = holidays_.data() + first;
            return first + std::size_t{scanned[0] < day} + std::size_t{scanned[1] < day};
        }
        const auto begin = holidays_.begin();
        return static_cast<std::size_t>(std::lower_bound(begin + static_cast<std::ptrdiff_t>(first),
                                                         begin + static_cast<std::ptrdiff_t>(end), day) -
                                        begin);
    }

    WorkWeekTable workWeek_ = WorkWeek({std::chrono::Saturday, std::chrono::Sunday});
    std::vector<std::chrono::sys_days> holidays_;  // sorted, each once, all on working weekdays; then padding
    std::size_t count_ = 0;                        // holidays without the padding
    std::chrono::sys_days firstHoliday_{};
    std::uint64_t lastOffset_ = 0;  // days from the first holiday to the last
    std::vector<std::uint32_t> bucketStarts_;
    int bucketShift_ = 0;
};

}  // namespace kalendo
