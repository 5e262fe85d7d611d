#pragma once

// A month as a calendar grid shows it, without widgets: 42 days in six rows of a week, the
// rows' week numbers under a week rule, the selected day and today, and the moves a keyboard
// makes (a day, a week, a month, a year, the week's first and last day), kept inside the dates
// 1 January 100 to 31 December 9999 and, when the year is locked, inside that year. No Qt.
//
//   using namespace std::chrono;
//   kalendo::MonthModel month(2003y / January / 15, Sunday, kalendo::WeekRule::SixDay(Sunday));
//   month.CellDay(0);      // 29 December 2002: the grid starts on the Sunday before 1 January
//   month.RowWeek(0);      // 2002-W52-1
//   month.Move(kalendo::GridMove::NextWeek);   // 22 January 2003
//
// Under a locked year, day and week steps that leave the year come back into it from its
// other end (31 December + 1 day is 1 January of the same year), as the picker takes every
// date into its locked year; the week's first or last day stops at 1 January or 31 December; month steps stop
// at January and December; year steps do nothing.

#include <chrono>
#include <optional>

#include "kalendo/CoreExport.h"
#include "kalendo/Week.h"

namespace kalendo {

enum class GridMove {
    PreviousDay,
    NextDay,
    PreviousWeek,
    NextWeek,
    PreviousMonth,  // the same day of the month, or the month's last day where it has none
    NextMonth,
    PreviousYear,   // the same month and day, or 28 February for 29 February
    NextYear,
    WeekStart,      // the first day of the selected day's row
    WeekEnd,        // the last day of the selected day's row
};

class KALENDO_CORE_EXPORT MonthModel {
public:
    static constexpr int kCells = 42;
    static constexpr int kRows = 6;
    static constexpr std::chrono::sys_days kFirstDay{std::chrono::year{100} / std::chrono::January / 1};
    static constexpr std::chrono::sys_days kLastDay{std::chrono::year{9999} / std::chrono::December / 31};

    // Shows the month of `selected`, its rows starting on `gridFirstDay` and numbered under
    // `rule`. std::out_of_range for a day outside 1 January 100 to 31 December 9999.
    MonthModel(std::chrono::sys_days selected, std::chrono::weekday gridFirstDay, WeekRule rule);

    std::chrono::sys_days Selected() const { return selected_; }
    std::chrono::year_month Shown() const;
    std::chrono::weekday GridFirstDay() const { return gridFirstDay_; }
    const WeekRule& Rule() const { return rule_; }

    // Selects `day` and shows its month. Under a locked year a day of another year is taken in
    // the locked year (day and month kept). Returns false, changing nothing, for a day outside
    // the dates or one the locked year does not have (29 February).
    bool Select(std::chrono::sys_days day);
    // Makes a move; returns whether the selection changed.
    bool Move(GridMove move);

    // Keeps the selection within `first` to `last` (inside the dates above): the selected day is
    // brought into the range, and no move or selection leaves it. std::invalid_argument when
    // `first` is after `last`.
    void SetRange(std::chrono::sys_days first, std::chrono::sys_days last);
    std::chrono::sys_days RangeFirst() const { return rangeFirst_; }
    std::chrono::sys_days RangeLast() const { return rangeLast_; }
    // Whether a cell's day may be selected: a date within the range.
    bool Selectable(int cell) const { return CellDay(cell) >= rangeFirst_ && CellDay(cell) <= rangeLast_; }

    // Locks the selection to the selected day's year, or frees it.
    void LockYear(bool locked) { lockedYear_ = locked ? std::optional(Civil().year()) : std::nullopt; }
    bool YearLocked() const { return lockedYear_.has_value(); }

    void SetToday(std::optional<std::chrono::sys_days> today) { today_ = today; }
    std::optional<std::chrono::sys_days> Today() const { return today_; }

    // The cells, 0 to 41, row by row from the top left.
    std::chrono::sys_days CellDay(int cell) const { return firstCell_ + std::chrono::days{cell}; }
    // Whether a cell holds a date: the cells beside 1 January 100 and 31 December 9999 do not.
    bool HasDate(int cell) const { return CellDay(cell) >= kFirstDay && CellDay(cell) <= kLastDay; }
    bool InMonth(int cell) const;
    bool IsToday(int cell) const { return today_ && CellDay(cell) == *today_; }
    int SelectedCell() const { return static_cast<int>((selected_ - firstCell_).count()); }
    // The cell that holds `day`, if the grid shows it.
    std::optional<int> CellOf(std::chrono::sys_days day) const;
    // The weekday of a column, 0 to 6.
    std::chrono::weekday ColumnWeekday(int column) const { return gridFirstDay_ + std::chrono::days{column}; }

    // The week date of a row, 0 to 5: the week its days are numbered with, and its week-year.
    // A grid whose rows start on another weekday than the rule's weeks numbers each row with the
    // rule's week that begins in it.
    WeekDate RowWeek(int row) const { return WeekOf(CellDay(row * 7)); }
    // The week date `day`'s row is numbered with, for any day.
    WeekDate WeekOf(std::chrono::sys_days day) const;

private:
    std::chrono::year_month_day Civil() const { return std::chrono::year_month_day{selected_}; }
    void Show();
    std::optional<std::chrono::sys_days> Target(GridMove move) const;

    std::chrono::sys_days selected_;
    std::chrono::weekday gridFirstDay_;
    WeekRule rule_;
    std::optional<std::chrono::year> lockedYear_;
    std::optional<std::chrono::sys_days> today_;
    std::chrono::sys_days firstCell_;
    std::chrono::sys_days rangeFirst_ = kFirstDay, rangeLast_ = kLastDay;
};

}  // namespace kalendo
