#pragma once

#include <QDate>
#include <optional>
#include <string>

namespace kalendo {
class CalendarWidget;
class DateEdit;
}  // namespace kalendo

// What must hold for the widgets for layouts after every action. Each check returns what is
// broken, or nothing.
namespace kalendo::walk {

// The range lies within 100 to 9999, first before last, and the popup's calendar has it; the
// date is null or in the range; an acceptable text that the user has not edited since it was read is
// the date in the field's format (empty for the null date), with no mark, no tooltip and no invalid state; a refused one has all three;
// the popup, when open, shows a day of the range.
std::optional<std::string> CheckDateEdit(const DateEdit& edit);

// The selection lies within the range, which lies within 100 to 9999.
std::optional<std::string> CheckCalendarWidget(const CalendarWidget& calendar);

}  // namespace kalendo::walk
