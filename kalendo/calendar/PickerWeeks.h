#pragma once

#include <cstdint>

namespace kalendo::picker {

// The picker's week numbering, on plain day numbers (days after 30 December 1899).
// Weekday codes: 1 Sunday ... 7 Saturday.
//
// The grid's weeks start on `weekStart`; week 1 of a year begins on the `weekStart` day on or
// before that year's first day, the first day being worked out with `firstWeekDay` (they differ
// only when a caller set the two apart). A week is numbered in the week-year it falls in: a row
// before week 1 of the shown year counts on from the previous year's week 1 (so it can be 53),
// and a row on or after the next year's week 1 starts again at 1.
//
// `shownFirstDay` is the first day of week 1 of the shown year, one of 31 December to 6 January.
int16_t WeekNumber(int64_t day, int64_t shownFirstDay, int32_t weekStart, int32_t firstWeekDay);

}  // namespace kalendo::picker
