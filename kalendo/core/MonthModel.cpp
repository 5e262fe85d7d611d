#include "kalendo/MonthModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kalendo {

using namespace std::chrono;

namespace {

bool InDates(sys_days day) { return day >= MonthModel::kFirstDay && day <= MonthModel::kLastDay; }

year_month MonthOf(sys_days day) {
    const year_month_day civil{day};
    return civil.year() / civil.month();
}

// The same day of the month in `target`, or that month's last day where it has none.
sys_days SameDayIn(year_month target, day dayOfMonth) {
    const year_month_day day = target / dayOfMonth;
    return day.ok() ? sys_days{day} : sys_days{target / last};
}

sys_days MonthsAway(sys_days from, months count) {
    const year_month_day civil{from};
    return SameDayIn(civil.year() / civil.month() + count, civil.day());
}

}  // namespace

MonthModel::MonthModel(sys_days selected, weekday gridFirstDay, WeekRule rule)
    : selected_(selected), anchor_(selected), focused_(selected), gridFirstDay_(gridFirstDay), rule_(rule) {
    if (!InDates(selected)) {
        throw std::out_of_range("a month grid shows the dates 1 January 100 to 31 December 9999, not " +
                                std::to_string(static_cast<int>(year_month_day{selected}.year())) + "-" +
                                std::to_string(static_cast<unsigned>(year_month_day{selected}.month())) + "-" +
                                std::to_string(static_cast<unsigned>(year_month_day{selected}.day())));
    }
    if (!gridFirstDay.ok()) throw std::invalid_argument("a grid's rows must start on a weekday, Sunday to Saturday");
    Show(MonthOf(selected));
}

void MonthModel::Show(year_month page) {
    shown_ = page;
    const sys_days first{page / 1};
    firstCell_ = first - (weekday{first} - gridFirstDay_);
}

bool MonthModel::InMonth(int cell) const { return MonthOf(CellDay(cell)) == shown_; }

std::optional<int> MonthModel::CellOf(sys_days day) const {
    const auto cell = (day - firstCell_).count();
    if (cell < 0 || cell >= kCells) return std::nullopt;
    return static_cast<int>(cell);
}

sys_days MonthModel::RuleWeekStart(sys_days day) const {
    // The rule's week that begins within the day's row: the same one when the grid's rows start
    // on the rule's first day.
    const sys_days rowStart = day - (weekday{day} - gridFirstDay_);
    return rowStart + (rule_.FirstDay() - gridFirstDay_);
}

WeekDate MonthModel::WeekOf(sys_days day) const { return ToWeekDate(RuleWeekStart(day), rule_); }

std::optional<sys_days> MonthModel::Allowed(sys_days day) const {
    if (lockedYear_) {
        const year_month_day civil{day};
        const year_month_day inYear = *lockedYear_ / civil.month() / civil.day();
        if (!inYear.ok()) return std::nullopt;
        day = sys_days{inYear};
    }
    // The range always holds a day of the locked year (SetRange sees to it), so a day of that
    // year brought into the range stays in it.
    return std::clamp(day, rangeFirst_, rangeLast_);
}

bool MonthModel::Place(std::optional<sys_days> day, bool keepAnchor) {
    if (!day) return false;
    const sys_days selectedBefore = selected_, anchorBefore = anchor_;
    selected_ = focused_ = *day;
    if (!keepAnchor) anchor_ = *day;
    Show(MonthOf(*day));
    return selected_ != selectedBefore || anchor_ != anchorBefore;
}

bool MonthModel::Select(sys_days day) { return Place(Allowed(day), false); }
bool MonthModel::ExtendTo(sys_days day) { return Place(Allowed(day), true); }

bool MonthModel::SelectWeek(int row) {
    const sys_days start = RuleWeekStart(CellDay(row * 7));
    sys_days first = std::max(start, rangeFirst_), last = std::min(start + days{6}, rangeLast_);
    if (lockedYear_) {
        first = std::max(first, sys_days{*lockedYear_ / January / 1});
        last = std::min(last, sys_days{*lockedYear_ / December / 31});
    }
    if (first > last) return false;
    const bool changed = anchor_ != first || selected_ != last;
    anchor_ = first;
    selected_ = last;
    // A week that begins in the last row may end beyond the grid: the focus stays on it.
    focused_ = std::min(last, CellDay(kCells - 1));
    return changed;
}

std::optional<sys_days> MonthModel::Target(GridMove move) const {
    const auto inLockedYear = [&](sys_days day) { return !lockedYear_ || year_month_day{day}.year() == *lockedYear_; };
    std::optional<sys_days> target;
    switch (move) {
        case GridMove::PreviousDay: target = focused_ - days{1}; break;
        case GridMove::NextDay: target = focused_ + days{1}; break;
        case GridMove::PreviousWeek: target = focused_ - days{7}; break;
        case GridMove::NextWeek: target = focused_ + days{7}; break;
        case GridMove::WeekStart:
        case GridMove::WeekEnd: {
            const sys_days rowStart = focused_ - (weekday{focused_} - gridFirstDay_);
            sys_days day = move == GridMove::WeekStart ? rowStart : rowStart + days{6};
            // The row's end is as far as the locked year and the dates reach.
            if (lockedYear_) day = std::clamp(day, sys_days{*lockedYear_ / January / 1}, sys_days{*lockedYear_ / December / 31});
            target = std::clamp(day, kFirstDay, kLastDay);
            break;
        }
        case GridMove::PreviousMonth:
        case GridMove::NextMonth: {
            const sys_days day = MonthsAway(focused_, months{move == GridMove::NextMonth ? 1 : -1});
            if (inLockedYear(day)) target = day;
            break;
        }
        case GridMove::PreviousYear:
        case GridMove::NextYear:
            if (!lockedYear_) target = MonthsAway(focused_, months{move == GridMove::NextYear ? 12 : -12});
            break;
    }
    // A step past the first or last date goes nowhere; a step past the range stops at its end,
    // before a locked year takes it round to the year's other end.
    if (!target || !InDates(*target)) return std::nullopt;
    return Allowed(std::clamp(*target, rangeFirst_, rangeLast_));
}

bool MonthModel::Move(GridMove move) { return Place(Target(move), false); }
bool MonthModel::ExtendBy(GridMove move) { return Place(Target(move), true); }

bool MonthModel::MoveFocus(GridMove move) {
    const std::optional<sys_days> target = Target(move);
    if (!target || *target == focused_) return false;
    focused_ = *target;
    Show(MonthOf(*target));
    return true;
}

bool MonthModel::ShowPage(year_month page) {
    if (!page.ok()) return false;
    year_month first = MonthOf(rangeFirst_), last = MonthOf(rangeLast_);
    if (lockedYear_) {
        first = std::max(first, *lockedYear_ / January);
        last = std::min(last, *lockedYear_ / December);
    }
    page = std::clamp(page, first, last);
    if (page == shown_) return false;
    focused_ = std::clamp(SameDayIn(page, year_month_day{focused_}.day()), rangeFirst_, rangeLast_);
    Show(page);
    return true;
}

void MonthModel::SetRange(sys_days first, sys_days last) {
    if (first > last) throw std::invalid_argument("a month grid's range must not end before it begins");
    rangeFirst_ = std::clamp(first, kFirstDay, kLastDay);
    rangeLast_ = std::clamp(last, kFirstDay, kLastDay);
    const sys_days selectedBefore = selected_;
    selected_ = std::clamp(selected_, rangeFirst_, rangeLast_);
    anchor_ = std::clamp(anchor_, rangeFirst_, rangeLast_);
    // A range that holds none of the locked year: the lock follows the selection, so that the
    // selection, its moves and its pages stay within one year.
    if (lockedYear_) lockedYear_ = year_month_day{selected_}.year();
    if (selected_ != selectedBefore || MonthOf(focused_) != shown_ || focused_ < rangeFirst_ || focused_ > rangeLast_) {
        focused_ = selected_;
        Show(MonthOf(selected_));
    }
}

void MonthModel::SetWeeks(weekday gridFirstDay, WeekRule rule) {
    if (!gridFirstDay.ok()) throw std::invalid_argument("a grid's rows must start on a weekday, Sunday to Saturday");
    gridFirstDay_ = gridFirstDay;
    rule_ = rule;
    Show(shown_);
    // A focus on a day of the month before or after may now fall beside the grid.
    focused_ = std::clamp(focused_, CellDay(0), CellDay(kCells - 1));
}

void MonthModel::LockYear(bool locked) {
    lockedYear_ = locked ? std::optional(year_month_day{selected_}.year()) : std::nullopt;
    if (locked) {
        anchor_ = focused_ = selected_;
        Show(MonthOf(selected_));
    }
}

}  // namespace kalendo
