#pragma once

#include <QDate>
#include <QLineEdit>
#include <optional>

#include "kalendo/calendar/CalendarExport.h"
#include "kalendo/calendar/cfCalendar.h"
#include "kalendo/platform/controls/TextControl.h"
#include "kalendo/platform/datelib/DateValue.h"

namespace kalendo::cfCalendar {

// ShowCalendar for a QLineEdit: the same picker, the same text written back.
KALENDO_CALENDAR_EXPORT void ShowCalendar(QLineEdit& TxtBox, bool ShowTime, bool ShowYear, bool ShowWeeks, DateValue cfFirstday);

// The picker on a box's date that also says how it ended: the chosen date when the user took
// one (Ok, a double click, Enter), written into the box as ShowCalendar writes it; nothing when
// the user cancelled (Escape, the close box), and the box then keeps its text.
KALENDO_CALENDAR_EXPORT std::optional<QDate> PickDate(TextControl& box, bool showTime = false, bool showYear = true, bool showWeeks = false,
                              DateValue firstDay = {});
KALENDO_CALENDAR_EXPORT std::optional<QDate> PickDate(QLineEdit& box, bool showTime = false, bool showYear = true, bool showWeeks = false,
                              DateValue firstDay = {});

}  // namespace kalendo::cfCalendar
