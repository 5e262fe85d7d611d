#include "kalendo/WorkCalendar.h"

#include <algorithm>
#include <cstdio>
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

// A day's week, counted from the Sunday before 1 January 1970, and its weekday (0 Sunday).
struct WeekPlace {
    std::int64_t week;
    unsigned weekday;
};
constexpr WeekPlace Place(sys_days day) {
    const std::int64_t fromSunday = day.time_since_epoch().count() + 4;  // 1 January 1970 was a Thursday
    const std::int64_t week = (fromSunday >= 0 ? fromSunday : fromSunday - 6) / 7;
    return {week, static_cast<unsigned>(fromSunday - week * 7)};
}

// Holidays are found through an index: the days from the first holiday to the last split into
// buckets of 2^bucketShift_ days, about four times as many as holidays, each with the index of its
// first holiday. A bucket of at most kScan holidays is searched by comparing the kScan holidays from
// its first, with no branch to mispredict (the list is padded so that they can always be read); a
// fuller one, where holidays crowd, by binary search.
constexpr std::size_t kScan = 2;  // the comparisons written out in HolidaysBefore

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
    const std::chrono::year_month_day date{day};
    const int y = static_cast<int>(date.year());
    char text[32];
    std::snprintf(text, sizeof text, "%s%04d-%02u-%02u", y < 0 ? "-" : "", y < 0 ? -y : y,
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

void CalendarBuilder::Add(sys_days day, const std::string& name) { given_.emplace_back(day, name); }

WorkCalendar CalendarBuilder::Build(Weekend weekend, sys_days firstDay, sys_days lastDay) {
    std::stable_sort(given_.begin(), given_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<WorkCalendar::Listed> listed;
    std::vector<std::string> names{""};
    std::unordered_map<std::string, std::uint32_t> numbers{{"", 0}};
    for (std::size_t i = 0; i < given_.size();) {
        std::string joined;
        std::size_t end = i;
        for (; end < given_.size() && given_[end].first == given_[i].first; ++end) {
            const std::string& name = given_[end].second;
            const bool known = name.empty() || joined == name || joined.starts_with(name + ", ") ||
                               joined.ends_with(", " + name) || joined.find(", " + name + ", ") != std::string::npos;
            if (!known) joined += (joined.empty() ? "" : ", ") + name;
        }
        if (given_[i].first >= firstDay && given_[i].first <= lastDay) {
            const auto [place, added] = numbers.try_emplace(joined, static_cast<std::uint32_t>(names.size()));
            if (added) names.push_back(joined);
            listed.push_back({given_[i].first, place->second});
        }
        i = end;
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
        throw std::out_of_range("the holiday " + std::to_string(outside.time_since_epoch().count()) +
                                " (days from 1970-01-01) lies outside the years -32767 to 32767");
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

void WorkCalendar::CheckInRange(sys_days day, const char* operation) const {
    if (day < firstDay_ || day > lastDay_) {
        throw std::out_of_range(std::string(operation) + ": the day " + detail::IsoDay(day) +
                                " lies outside this working calendar's range, " + detail::IsoDay(firstDay_) + " to " +
                                detail::IsoDay(lastDay_));
    }
}

std::int64_t WorkCalendar::WorkdaysBefore(sys_days day) const {
    const WeekPlace place = Place(day);
    return place.week * perWeek_ + workdaysBefore_[place.weekday];
}

sys_days WorkCalendar::Workday(std::int64_t index) const {
    const std::int64_t week = (index >= 0 ? index : index - (perWeek_ - 1)) / perWeek_;
    const std::int64_t fromSunday = week * 7 + nthWorkday_[index - week * perWeek_];
    return sys_days{days{fromSunday - 4}};
}

std::size_t WorkCalendar::HolidaysBefore(sys_days day) const {
    // One comparison tells the days after the first holiday up to the last from the others.
    const std::int64_t offset = (day - firstOff_).count();
    if (count_ == 0 || static_cast<std::uint64_t>(offset - 1) >= lastOffset_) return offset <= 0 ? 0 : count_;
    const std::size_t bucket = static_cast<std::size_t>(offset >> bucketShift_);
    const std::size_t first = bucketStarts_[bucket], end = bucketStarts_[bucket + 1];
    if (end - first <= kScan) {
        // The holidays from `end` on lie in later buckets, after `day`.
        const sys_days* scanned = offDays_.data() + first;
        return first + std::size_t{scanned[0] < day} + std::size_t{scanned[1] < day};
    }
    const auto begin = offDays_.begin();
    return static_cast<std::size_t>(
        std::lower_bound(begin + static_cast<std::ptrdiff_t>(first), begin + static_cast<std::ptrdiff_t>(end), day) -
        begin);
}

std::int64_t WorkCalendar::BusinessDaysBefore(sys_days day) const {
    return WorkdaysBefore(day) - static_cast<std::int64_t>(HolidaysBefore(day));
}

sys_days WorkCalendar::BusinessDayAt(std::int64_t target, const char* operation) const {
    if (perWeek_ == 0) {
        throw std::domain_error(std::string(operation) +
                                ": this working calendar has no business days (all seven weekdays are its weekend)");
    }
    if (target < firstIndex_ || target > lastIndex_) {
        throw std::out_of_range(std::string(operation) + ": the business day asked for lies outside this working " +
                                "calendar's range, " + detail::IsoDay(firstDay_) + " to " + detail::IsoDay(lastDay_));
    }
    // The wanted day is the working weekday w with as many holidays on or before it as w - target.
    // From w = target on, w = target + (holidays up to w) climbs to it, each step through the index;
    // where holidays crowd so that it climbs slowly, a binary search over them ends it.
    std::int64_t w = target;
    std::size_t passed = 0;
    for (int step = 0; step < 3; ++step) {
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

bool WorkCalendar::IsBusinessDay(sys_days day) const {
    CheckInRange(day, "IsBusinessDay");
    if (weekend_.Contains(std::chrono::weekday{day})) return false;
    const std::size_t before = HolidaysBefore(day);
    return before == count_ || offDays_[before] != day;
}

std::int64_t WorkCalendar::BusinessDays(sys_days from, sys_days to) const {
    CheckInRange(from, "BusinessDays");
    CheckInRange(to, "BusinessDays");
    return BusinessDaysBefore(to) - BusinessDaysBefore(from);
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

sys_days WorkCalendar::AdjustChecked(sys_days day, BusinessDayConvention convention, const char* operation) const {
    using enum BusinessDayConvention;
    if (convention == Unadjusted) return day;
    if (perWeek_ != 0 && IsBusinessDay(day)) {
        ConventionName(convention);  // refuses a value that is no convention
        return day;
    }
    const auto month = [](sys_days d) { return std::chrono::year_month_day{d}.month(); };
    switch (convention) {
        case Following: return NextBusinessDay(day, operation);
        case Preceding: return PreviousBusinessDay(day, operation);
        case ModifiedFollowing: {
            const sys_days next = NextBusinessDay(day, operation);
            return month(next) == month(day) ? next : PreviousBusinessDay(day, operation);
        }
        case ModifiedPreceding: {
            const sys_days previous = PreviousBusinessDay(day, operation);
            return month(previous) == month(day) ? previous : NextBusinessDay(day, operation);
        }
        case Nearest: {
            const sys_days next = NextBusinessDay(day, operation), previous = PreviousBusinessDay(day, operation);
            return day - previous < next - day ? previous : next;
        }
        case Unadjusted: break;
    }
    throw std::invalid_argument(std::string(operation) + ": " + ConventionName(convention) + " is no convention");
}

sys_days WorkCalendar::Adjust(sys_days day, BusinessDayConvention convention) const {
    CheckInRange(day, "Adjust");
    return AdjustChecked(day, convention, "Adjust");
}

sys_days WorkCalendar::AddBusinessDays(sys_days day, std::int64_t n, BusinessDayConvention startConvention) const {
    constexpr const char* kOperation = "AddBusinessDays";
    CheckInRange(day, kOperation);
    if (perWeek_ == 0) BusinessDayAt(0, kOperation);  // says that there is no business day
    std::int64_t base = 0;
    if (startConvention == BusinessDayConvention::Unadjusted) {
        if (n == 0) return day;
        // The n-th business day after the day itself, or the -n-th before it.
        base = n > 0 ? BusinessDaysBefore(day + days{1}) - 1 : BusinessDaysBefore(day);
    } else {
        base = BusinessDaysBefore(AdjustChecked(day, startConvention, kOperation));
    }
    // Both bounds lie within some 10^7 of `base`, so neither difference overflows.
    if (n > lastIndex_ - base || n < firstIndex_ - base) {
        throw std::out_of_range(std::string(kOperation) + ": " + std::to_string(n) + " business days from " +
                                detail::IsoDay(day) + " lie outside this working calendar's range, " +
                                detail::IsoDay(firstDay_) + " to " + detail::IsoDay(lastDay_));
    }
    return BusinessDayAt(base + n, kOperation);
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
        if (convention == BusinessDayConvention::Unadjusted) {
            if (date.day() == (date.year() / date.month() / std::chrono::last).day()) return lastOfMonth;
        } else {
            // On or after the month's last business day: the next business day is in another month.
            const bool atEnd = day == lastDay_ || std::chrono::year_month_day{NextBusinessDay(day + days{1}, kOperation)}
                                                          .month() != date.month();
            if (atEnd) return PreviousBusinessDay(lastOfMonth, kOperation);
        }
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
