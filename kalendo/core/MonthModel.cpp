/*
 * Keeps a selected day together with a grid of day cells for its month. The grid's position
 * follows from the selection, so the constructor, Select and SetRange call Show once they have
 * stored a day. A move runs through Target, which works out a day and changes nothing, then Move,
 * which drops days outside the range, then Select, which stores the day and tells whether it
 * differs from the old one.
 */
#include "kalendo/MonthModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kalendo {

using namespace std::chrono;

namespace {

bool InDates(sys_days day) { return day >= MonthModel::kFirstDay && day <= MonthModel::kLastDay; }

// The day of the month `months` away from `from`, or that month's last day where it has none.
sys_days MonthsAway(year_month_day from, months count) {
    const year_month target = from.year() / from.month() + count;
    const year_month_day day = target / from.day();
    // A day the month lacks must not be converted directly: chrono would run on into the next
    // month, turning 31 February 2025 into 3 March instead of 28 February.
    return day.ok() ? sys_days{day} : sys_days{target / last};
}

}  // namespace

MonthModel::MonthModel(sys_days selected, weekday gridFirstDay, WeekRule rule)
    : selected_(selected), gridFirstDay_(gridFirstDay), rule_(rule) {
    if (!InDates(selected)) {
        throw std::out_of_range("a month grid shows the dates 1 January 100 to 31 December 9999, not day " +
                                std::to_string(selected.time_since_epoch().count()) + " after 1 January 1970");
    }
    if (!gridFirstDay.ok()) throw std::invalid_argument("a grid's rows must start on a weekday, Sunday to Saturday");
    Show();
}

year_month MonthModel::Shown() const {
    const year_month_day civil = Civil();
    return civil.year() / civil.month();
}

void MonthModel::Show() {
    const sys_days first{Shown() / 1};
    // A weekday difference is 0 to 6 days whichever side is later, so the grid opens at most six
    // days before the 1st: a 1st on Wednesday, in rows from Monday, opens two days earlier.
    firstCell_ = first - (weekday{first} - gridFirstDay_);
}

bool MonthModel::InMonth(int cell) const {
    const year_month_day day{CellDay(cell)};
    return day.year() / day.month() == Shown();
}

std::optional<int> MonthModel::CellOf(sys_days day) const {
    const auto cell = (day - firstCell_).count();
    if (cell < 0 || cell >= kCells) return std::nullopt;
    return static_cast<int>(cell);
}

WeekDate MonthModel::WeekOf(sys_days day) const {
    // The rule's week that begins within the day's row: the same one when the grid's rows start
    // on the rule's first day.
    const sys_days rowStart = day - (weekday{day} - gridFirstDay_);
    // With Sunday rows and a Monday rule, a Sunday gets the week beginning the next day, so the
    // seven days of a row share one week number.
    return ToWeekDate(rowStart + (rule_.FirstDay() - gridFirstDay_), rule_);
}

bool MonthModel::Select(sys_days day) {
    if (lockedYear_) {
        const year_month_day civil{day};
        // Only the month and day are kept under a locked year; 29 February is refused when that
        // year is common.
        const year_month_day inYear = *lockedYear_ / civil.month() / civil.day();
        if (!inYear.ok()) return false;
        day = sys_days{inYear};
    }
    if (day < rangeFirst_ || day > rangeLast_) return false;
    const bool changed = day != selected_;
    selected_ = day;
    Show();
    return changed;
}

void MonthModel::SetRange(sys_days first, sys_days last) {
    if (first > last) throw std::invalid_argument("a month grid's range must not end before it begins");
    // Both ends are clamped after the order check, so first never exceeds last, as std::clamp
    // needs below. A range wholly before the first date shrinks to that date.
    rangeFirst_ = std::clamp(first, kFirstDay, kLastDay);
    rangeLast_ = std::clamp(last, kFirstDay, kLastDay);
    selected_ = std::clamp(selected_, rangeFirst_, rangeLast_);
    Show();
}

// Day, week, month and year steps may give a day outside the range, which Move turns down; only
// the two week edges are clamped here.
std::optional<sys_days> MonthModel::Target(GridMove move) const {
    const year_month_day civil = Civil();
    const auto inLockedYear = [&](sys_days day) { return !lockedYear_ || year_month_day{day}.year() == *lockedYear_; };
    switch (move) {
        case GridMove::PreviousDay: return selected_ - days{1};
        case GridMove::NextDay: return selected_ + days{1};
        case GridMove::PreviousWeek: return selected_ - days{7};
        case GridMove::NextWeek: return selected_ + days{7};
        case GridMove::WeekStart:
        case GridMove::WeekEnd: {
            const sys_days rowStart = selected_ - (weekday{selected_} - gridFirstDay_);
            sys_days day = move == GridMove::WeekStart ? rowStart : rowStart + days{6};
            // The row's end is as far as the locked year and the dates reach.
            const sys_days yearStart{civil.year() / January / 1}, yearEnd{civil.year() / December / 31};
            if (lockedYear_) day = std::clamp(day, yearStart, yearEnd);
            return std::clamp(day, rangeFirst_, rangeLast_);
        }
        case GridMove::PreviousMonth:
        case GridMove::NextMonth: {
            const sys_days day = MonthsAway(civil, months{move == GridMove::NextMonth ? 1 : -1});
            if (!inLockedYear(day)) return std::nullopt;
            return day;
        }
        case GridMove::PreviousYear:
        case GridMove::NextYear:
            if (lockedYear_) return std::nullopt;
            return MonthsAway(civil, months{move == GridMove::NextYear ? 12 : -12});
    }
    return std::nullopt;
}

bool MonthModel::Move(GridMove move) {
    const std::optional<sys_days> target = Target(move);
    // A step past the first or last date leaves the selection where it is.
    if (!target || *target < rangeFirst_ || *target > rangeLast_) return false;
    return Select(*target);
}

}  // namespace kalendo
