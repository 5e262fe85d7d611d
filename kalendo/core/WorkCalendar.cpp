#include "kalendo/WorkCalendar.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "kalendo/core/CalendarBuilder.h"

namespace kalendo {

using std::chrono::days;
using std::chrono::sys_days;

namespace {

// A calendar given its holidays as dates knows every day of std::chrono::year.
constexpr sys_days kFirstListDay = std::chrono::year::min() / std::chrono::January / 1;
constexpr sys_days kLastListDay = std::chrono::year::max() / std::chrono::December / 31;

// Holidays are found through an index: the days from the first holiday to the last split into
// buckets of 2^bucketShift_ days, about four times as many as holidays, each with the index of its
// first holiday. A bucket of at most kScan holidays is searched by comparing the kScan holidays from
// its first, with no branch to mispredict (the list is padded so that they can always be read); a
// fuller one, where holidays crowd, by binary search (HolidaysBefore, in the header).
constexpr std::size_t kScan = 2;  // the comparisons written out in HolidaysBefore
// Steps of the climb to a business day by its index before a binary search takes over: with
// holidays a few days apart, two or three reach it.
constexpr int kClimbs = 6;

const char* ConventionName(BusinessDayConvention convention) {
    switch (convention) {
        case BusinessDayConvention::Following: return "Following";
        case BusinessDayConvention::ModifiedFollowing: return "ModifiedFollowing";
        case BusinessDayConvention::Preceding: return "Preceding";
        case BusinessDayConvention::ModifiedPreceding: return "ModifiedPreceding";
        case BusinessDayConvention::Nearest: return "Nearest";
        case BusinessDayConvention::Unadjusted: return "Unadjusted";
    }
    throw std::invalid_argument("no BusinessDayConvention has the value " +
                                std::to_string(static_cast<int>(convention)));
}

}  // namespace

namespace detail {

std::string IsoDay(sys_days day) {
    // The civil date in 64 bits: std::chrono::year holds only the years -32767 to 32767, and a
    // message may name a day far outside them.
    const civil::Date date = civil::CivilFromDays(day.time_since_epoch().count());
    const std::int64_t y = date.year, m = date.month, d = date.day;
    char text[96];
    std::snprintf(text, sizeof text, "%s%04lld-%02lld-%02lld", y < 0 ? "-" : "", static_cast<long long>(y < 0 ? -y : y),
                  static_cast<long long>(m), static_cast<long long>(d));
    return text;
}

std::uint32_t CalendarBuilder::NameNumber(const std::string& name) {
    const auto [place, added] = numbers_.try_emplace(name, static_cast<std::uint32_t>(names_.size()));
    if (added) names_.push_back(name);
    return place->second;
}

WorkCalendar CalendarBuilder::Build(Weekend weekend, sys_days firstDay, sys_days lastDay) {
    // Stable: the names of one day keep the order they were given in.
    std::stable_sort(given_.begin(), given_.end(), [](const Given& a, const Given& b) { return a.day < b.day; });
    std::vector<WorkCalendar::Listed> listed;
    listed.reserve(given_.size());
    for (std::size_t i = 0; i < given_.size();) {
        std::size_t end = i + 1;
        while (end < given_.size() && given_[end].day == given_[i].day) ++end;
        std::uint32_t name = given_[i].name;
        if (end - i > 1) {
            // One holiday a day, with every name it was given once.
            std::vector<std::uint32_t> seen;
            std::string joined;
            for (std::size_t j = i; j < end; ++j) {
                const std::uint32_t part = given_[j].name;
                if (part == 0 || std::find(seen.begin(), seen.end(), part) != seen.end()) continue;
                seen.push_back(part);
                joined += (joined.empty() ? "" : ", ") + names_[part];
            }
            name = NameNumber(joined);
        }
        if (given_[i].day >= firstDay && given_[i].day <= lastDay) listed.push_back({given_[i].day, name});
        i = end;
    }
    // Only the names that are used stay.
    std::vector<std::uint32_t> renumbered(names_.size(), 0);
    std::vector<std::string> names{""};
    for (WorkCalendar::Listed& holiday : listed) {
        if (holiday.name != 0 && renumbered[holiday.name] == 0) {
            renumbered[holiday.name] = static_cast<std::uint32_t>(names.size());
            names.push_back(names_[holiday.name]);
        }
        holiday.name = renumbered[holiday.name];
    }
    return WorkCalendar(weekend, std::move(listed), std::move(names), firstDay, lastDay);
}

CalendarBuilder CalendarBuilder::From(const WorkCalendar& calendar) {
    CalendarBuilder builder;
    for (const WorkCalendar::Listed& holiday : calendar.listed_) builder.Add(holiday.day, calendar.names_[holiday.name]);
    return builder;
}

}  // namespace detail

WorkCalendar::WorkCalendar() : WorkCalendar(Weekend(), {}) {}

WorkCalendar::WorkCalendar(std::vector<sys_days> holidays) : WorkCalendar(Weekend(), std::move(holidays)) {}

WorkCalendar::WorkCalendar(Weekend weekend, std::vector<sys_days> holidays)
    : weekend_(weekend), firstDay_(kFirstListDay), lastDay_(kLastListDay), names_{""} {
    std::sort(holidays.begin(), holidays.end());
    holidays.erase(std::unique(holidays.begin(), holidays.end()), holidays.end());
    if (!holidays.empty() && (holidays.front() < firstDay_ || holidays.back() > lastDay_)) {
        const sys_days outside = holidays.front() < firstDay_ ? holidays.front() : holidays.back();
        throw std::out_of_range("WorkCalendar: the holiday " + detail::IsoDay(outside) +
                                " lies outside the years -32767 to 32767");
    }
    listed_.reserve(holidays.size());
    for (sys_days day : holidays) listed_.push_back({day, 0});
    Index();
}

WorkCalendar::WorkCalendar(Weekend weekend, std::vector<Listed> listed, std::vector<std::string> names,
                           sys_days firstDay, sys_days lastDay)
    : weekend_(weekend), firstDay_(firstDay), lastDay_(lastDay), listed_(std::move(listed)), names_(std::move(names)) {
    Index();
}

void WorkCalendar::Index() {
    for (unsigned d = 0; d < 7; ++d) {
        const bool works = !weekend_.Contains(std::chrono::weekday{d});
        workdaysBefore_[d + 1] = static_cast<std::int8_t>(workdaysBefore_[d] + (works ? 1 : 0));
        if (works) nthWorkday_[workdaysBefore_[d]] = static_cast<std::int8_t>(d);
    }
    perWeek_ = workdaysBefore_[7];

    // A holiday on a weekend day changes no count: only those on working weekdays are indexed.
    offDays_.clear();
    for (const Listed& holiday : listed_) {
        if (!weekend_.Contains(std::chrono::weekday{holiday.day})) offDays_.push_back(holiday.day);
    }
    count_ = offDays_.size();
    bucketShift_ = 0;
    bucketStarts_.clear();
    if (count_ > 0) {
        firstOff_ = offDays_.front();
        const std::int64_t last = (offDays_.back() - firstOff_).count();
        lastOffset_ = static_cast<std::uint64_t>(last);
        while ((last >> bucketShift_) >= 4 * static_cast<std::int64_t>(count_)) ++bucketShift_;
        const auto bucketOf = [this](std::int64_t offset) { return static_cast<std::size_t>(offset >> bucketShift_); };
        bucketStarts_.assign(bucketOf(last) + 2, static_cast<std::uint32_t>(count_));
        for (std::size_t i = count_; i-- > 0;) {
            bucketStarts_[bucketOf((offDays_[i] - firstOff_).count())] = static_cast<std::uint32_t>(i);
        }
        for (std::size_t b = bucketStarts_.size() - 1; b-- > 0;) {
            bucketStarts_[b] = std::min(bucketStarts_[b], bucketStarts_[b + 1]);
        }
        // Copies of the last holiday: never before a day that a bucket is searched for.
        offDays_.resize(count_ + kScan - 1, offDays_.back());
    }
    firstIndex_ = BusinessDaysBefore(firstDay_);
    lastIndex_ = BusinessDaysBefore(lastDay_ + days{1}) - 1;
}

void WorkCalendar::ThrowOutOfRange(sys_days day, const char* operation) const {
    throw std::out_of_range(std::string(operation) + ": the day " + detail::IsoDay(day) +
                            " lies outside this working calendar's range, " + detail::IsoDay(firstDay_) + " to " +
                            detail::IsoDay(lastDay_));
}

// index / perWeek rounded down, with perWeek a constant for the compiler: a division by a variable
// costs as much as the rest of a step.
template <std::int64_t perWeek>
constexpr std::int64_t WeeksOf(std::int64_t index) {
    return (index >= 0 ? index : index - (perWeek - 1)) / perWeek;
}

sys_days WorkCalendar::Workday(std::int64_t index) const {
    std::int64_t week = 0;
    switch (perWeek_) {
        case 1: week = index; break;
        case 2: week = WeeksOf<2>(index); break;
        case 3: week = WeeksOf<3>(index); break;
        case 4: week = WeeksOf<4>(index); break;
        case 5: week = WeeksOf<5>(index); break;
        case 6: week = WeeksOf<6>(index); break;
        default: week = WeeksOf<7>(index); break;
    }
    return sys_days{days{civil::DaysOfWeekPlace(week, nthWorkday_[index - week * perWeek_])}};
}

sys_days WorkCalendar::BusinessDayAt(std::int64_t target, const char* operation, std::size_t passedAtLeast) const {
    if (perWeek_ == 0) {
        throw std::domain_error(std::string(operation) +
                                ": this working calendar has no business days (all seven weekdays are its weekend)");
    }
    if (target < firstIndex_ || target > lastIndex_) {
        throw std::out_of_range(std::string(operation) + ": the business day asked for lies outside this working " +
                                "calendar's range, " + detail::IsoDay(firstDay_) + " to " + detail::IsoDay(lastDay_));
    }
    // The wanted day is the working weekday w with as many holidays on or before it as w - target.
    // From w = target plus the holidays known to lie before it on, w = target + (holidays up to w)
    // climbs to it, each step through the index;
    // where holidays crowd so that it climbs slowly, a binary search over them ends it.
    std::size_t passed = passedAtLeast;
    std::int64_t w = target + static_cast<std::int64_t>(passed);
    for (int step = 0; step < kClimbs; ++step) {
        passed = HolidaysBefore(Workday(w) + days{1});
        const std::int64_t next = target + static_cast<std::int64_t>(passed);
        if (next == w) return Workday(w);
        w = next;
    }
    std::size_t count = count_ - passed;
    while (count > 0) {
        const std::size_t half = count / 2, middle = passed + half;
        if (WorkdaysBefore(offDays_[middle]) - static_cast<std::int64_t>(middle) <= target) {
            passed = middle + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return Workday(target + static_cast<std::int64_t>(passed));
}

std::int64_t WorkCalendar::BusinessDaysInclusive(sys_days first, sys_days last) const {
    CheckInRange(first, "BusinessDaysInclusive");
    CheckInRange(last, "BusinessDaysInclusive");
    if (last < first) return -(BusinessDaysBefore(first + days{1}) - BusinessDaysBefore(last));
    return BusinessDaysBefore(last + days{1}) - BusinessDaysBefore(first);
}

sys_days WorkCalendar::NextBusinessDay(sys_days day, const char* operation) const {
    return BusinessDayAt(BusinessDaysBefore(day), operation);
}

sys_days WorkCalendar::PreviousBusinessDay(sys_days day, const char* operation) const {
    return BusinessDayAt(BusinessDaysBefore(day + days{1}) - 1, operation);
}

std::optional<sys_days> WorkCalendar::NextWithin(sys_days day, const char* operation) const {
    const std::int64_t index = BusinessDaysBefore(day);
    if (perWeek_ != 0 && index > lastIndex_) return std::nullopt;
    return BusinessDayAt(index, operation);  // std::domain_error without business days
}

std::optional<sys_days> WorkCalendar::PreviousWithin(sys_days day, const char* operation) const {
    const std::int64_t index = BusinessDaysBefore(day + days{1}) - 1;
    if (perWeek_ != 0 && index < firstIndex_) return std::nullopt;
    return BusinessDayAt(index, operation);
}

sys_days WorkCalendar::AdjustChecked(sys_days day, BusinessDayConvention convention, const char* operation) const {
    using enum BusinessDayConvention;
    if (convention == Unadjusted) return day;
    if (perWeek_ != 0 && IsBusinessDay(day)) {
        ConventionName(convention);  // refuses a value that is no convention
        return day;
    }
    // The month and its year: a business day a year away lies in another month too.
    const auto month = [](sys_days d) {
        const std::chrono::year_month_day civil{d};
        return civil.year() / civil.month();
    };
    // A range begins on 1 January and ends on 31 December, so a business day beyond it lies in
    // another month, and the modified conventions and Nearest can answer without it.
    const auto beyond = [&]() -> sys_days {
        throw std::out_of_range(std::string(operation) + ": " + ConventionName(convention) + " moves " + detail::IsoDay(day) +
                                " to a business day beyond this working calendar's range, " + detail::IsoDay(firstDay_) +
                                " to " + detail::IsoDay(lastDay_));
    };
    switch (convention) {
        case Following: return NextBusinessDay(day, operation);
        case Preceding: return PreviousBusinessDay(day, operation);
        case ModifiedFollowing: {
            const std::optional<sys_days> next = NextWithin(day, operation);
            if (next && month(*next) == month(day)) return *next;
            const std::optional<sys_days> previous = PreviousWithin(day, operation);
            return previous ? *previous : beyond();
        }
        case ModifiedPreceding: {
            const std::optional<sys_days> previous = PreviousWithin(day, operation);
            if (previous && month(*previous) == month(day)) return *previous;
            const std::optional<sys_days> next = NextWithin(day, operation);
            return next ? *next : beyond();
        }
        case Nearest: {
            const std::optional<sys_days> next = NextWithin(day, operation), previous = PreviousWithin(day, operation);
            if (next && previous) return day - *previous < *next - day ? *previous : *next;
            // A business day before the range would be at least day - firstDay_ + 1 days back, one
            // after it at least lastDay_ + 1 - day days on; the next wins a tie.
            if (next && *next - day <= day - firstDay_ + days{1}) return *next;
            if (previous && day - *previous < lastDay_ + days{1} - day) return *previous;
            return beyond();
        }
        case Unadjusted: break;
    }
    throw std::invalid_argument(std::string(operation) + ": " + ConventionName(convention) + " is no convention");
}

sys_days WorkCalendar::AdjustOther(sys_days day, BusinessDayConvention convention) const {
    CheckInRange(day, "Adjust");
    return AdjustChecked(day, convention, "Adjust");
}

sys_days WorkCalendar::AddBusinessDays(sys_days day, std::int64_t n, BusinessDayConvention startConvention) const {
    constexpr const char* kOperation = "AddBusinessDays";
    CheckInRange(day, kOperation);
    if (perWeek_ == 0) static_cast<void>(BusinessDayAt(0, kOperation));  // says that there is no business day
    std::int64_t base = 0;
    if (startConvention == BusinessDayConvention::Unadjusted) {
        if (n == 0) return day;
        // The n-th business day after the day itself, or the -n-th before it.
        base = n > 0 ? BusinessDaysBefore(day + days{1}) - 1 : BusinessDaysBefore(day);
    } else {
        day = AdjustChecked(day, startConvention, kOperation);
        base = BusinessDaysBefore(day);
    }
    // Both bounds lie within some 10^7 of `base`, so neither difference overflows.
    if (n > lastIndex_ - base || n < firstIndex_ - base) {
        throw std::out_of_range(std::string(kOperation) + ": " + std::to_string(n) + " business days from " +
                                detail::IsoDay(day) + " lie outside this working calendar's range, " +
                                detail::IsoDay(firstDay_) + " to " + detail::IsoDay(lastDay_));
    }
    // A step forwards passes at least the holidays before its start.
    return BusinessDayAt(base + n, kOperation, n > 0 ? HolidaysBefore(day) : 0);
}

sys_days WorkCalendar::AddMonths(sys_days day, int n, BusinessDayConvention convention, bool endOfMonth) const {
    constexpr const char* kOperation = "AddMonths";
    CheckInRange(day, kOperation);
    if (n == 0) return AdjustChecked(day, convention, kOperation);
    const std::chrono::year_month_day date{day};
    const std::int64_t months = static_cast<std::int64_t>(static_cast<int>(date.year())) * 12 +
                                (static_cast<unsigned>(date.month()) - 1) + n;
    const std::int64_t y = (months >= 0 ? months : months - 11) / 12;
    const std::chrono::year_month_day first{firstDay_}, last{lastDay_};
    if (y < static_cast<int>(first.year()) || y > static_cast<int>(last.year())) {
        throw std::out_of_range(std::string(kOperation) + ": " + std::to_string(n) + " months from " +
                                detail::IsoDay(day) + " lie outside this working calendar's range, " +
                                detail::IsoDay(firstDay_) + " to " + detail::IsoDay(lastDay_));
    }
    const std::chrono::year_month target{std::chrono::year{static_cast<int>(y)},
                                         std::chrono::month{static_cast<unsigned>(months - y * 12 + 1)}};
    const sys_days lastOfMonth{target / std::chrono::last};
    const sys_days moved = std::min(sys_days{target / date.day()}, lastOfMonth);
    CheckInRange(moved, kOperation);
    if (endOfMonth) {
        // On or after the month's last business day: the next business day is in another month.
        const std::optional<sys_days> next = NextWithin(day + days{1}, kOperation);
        const bool atEnd = !next || std::chrono::year_month_day{*next}.month() != date.month();
        if (atEnd) return PreviousBusinessDay(lastOfMonth, kOperation);
    }
    return AdjustChecked(moved, convention, kOperation);
}

sys_days WorkCalendar::AddYears(sys_days day, int n, BusinessDayConvention convention, bool endOfMonth) const {
    // Every range lies within 2^16 years, so a step of more years than that leaves it anyway.
    if (n > 65536 || n < -65536) {
        throw std::out_of_range("AddYears: " + std::to_string(n) + " years from " + detail::IsoDay(day) +
                                " lie outside this working calendar's range, " + detail::IsoDay(firstDay_) + " to " +
                                detail::IsoDay(lastDay_));
    }
    return AddMonths(day, n * 12, convention, endOfMonth);
}

std::vector<Holiday> WorkCalendar::Holidays(sys_days first, sys_days last) const {
    CheckInRange(first, "Holidays");
    CheckInRange(last, "Holidays");
    std::vector<Holiday> holidays;
    auto at = std::lower_bound(listed_.begin(), listed_.end(), first,
                               [](const Listed& holiday, sys_days day) { return holiday.day < day; });
    for (; at != listed_.end() && at->day <= last; ++at) holidays.push_back({at->day, names_[at->name]});
    return holidays;
}

std::string WorkCalendar::HolidayName(sys_days day) const {
    CheckInRange(day, "HolidayName");
    const auto at = std::lower_bound(listed_.begin(), listed_.end(), day,
                                     [](const Listed& holiday, sys_days d) { return holiday.day < d; });
    return at != listed_.end() && at->day == day ? names_[at->name] : std::string();
}

WorkCalendar WorkCalendar::JoinedWith(const WorkCalendar& other) const {
    detail::CalendarBuilder builder = detail::CalendarBuilder::From(*this);
    for (const Listed& holiday : other.listed_) builder.Add(holiday.day, other.names_[holiday.name]);
    Weekend weekend = weekend_;
    weekend.mask_ |= other.weekend_.mask_;
    return builder.Build(weekend, std::max(firstDay_, other.firstDay_), std::min(lastDay_, other.lastDay_));
}

WorkCalendar& WorkCalendar::AddHoliday(sys_days day, std::string name) {
    return AddHolidays({Holiday{day, std::move(name)}});
}

WorkCalendar& WorkCalendar::AddHolidays(const std::vector<Holiday>& holidays) {
    for (const Holiday& holiday : holidays) CheckInRange(holiday.day, "AddHolidays");
    detail::CalendarBuilder builder = detail::CalendarBuilder::From(*this);
    for (const Holiday& holiday : holidays) builder.Add(holiday.day, holiday.name);
    *this = builder.Build(weekend_, firstDay_, lastDay_);
    return *this;
}

bool WorkCalendar::RemoveHoliday(sys_days day) {
    const auto at = std::lower_bound(listed_.begin(), listed_.end(), day,
                                     [](const Listed& holiday, sys_days d) { return holiday.day < d; });
    if (at == listed_.end() || at->day != day) return false;
    listed_.erase(at);
    Index();
    return true;
}

}  // namespace kalendo
