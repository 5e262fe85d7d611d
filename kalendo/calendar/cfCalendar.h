#pragma once

#include "kalendo/calendar/CalendarExport.h"
#include "kalendo/platform/controls/TextControl.h"
#include "kalendo/platform/datelib/DateValue.h"

namespace kalendo::cfCalendar {

// Opens the calendar picker on the date that `TxtBox` holds (today when it holds none), waits
// until the user is done, and writes the chosen date back into it: as "mm/dd/yyyy", or with
// `ShowTime` as the date library's date text with its time of day (the date alone at midnight).
// Ok and a double click return the chosen date, Enter the date shown; Escape and the close box
// give back the date the picker started from.
//
//   ShowTime        show the time-of-day fields and return the time too
//   ShowYear        let the user change the year; otherwise the year of the box's date is kept
//   ShowWeeks       show the week-number column
//   cfFirstday      the first day of week 1 the caller counts weeks from, whose weekday becomes
//                   the grid's week start; 0 (or less) for none: weeks then start on the
//                   regional first day of the week (the LC_TIME locale's; Sunday under C)
//
// A text that carries no time of day opens with the current time in the time fields; one with
// a time keeps it. Writes nothing but the box's text, which raises the box's Change when it
// differs. Returns once the picker has been hidden or closed; the picker is unloaded then, so
// the next call starts from a new one. A call made while a picker is shown opens a picker of its
// own and leaves the shown one as it is.
KALENDO_CALENDAR_EXPORT void ShowCalendar(TextControl& TxtBox, bool ShowTime, bool ShowYear, bool ShowWeeks, DateValue cfFirstday);

}  // namespace kalendo::cfCalendar
