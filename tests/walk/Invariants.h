#pragma once

#include <optional>
#include <string>

namespace kalendo {
class frmCalendar;
class frmKalendo;
}  // namespace kalendo

// What must hold after every user action, whatever the action was. Each check returns what is
// broken, or nothing.
namespace kalendo::walk {

// Text1 and Text2 hold dates, Label1 and Label2 name their weekdays, and Text2FirstDay is the
// first day of Text2's year for Monday weeks.
std::optional<std::string> CheckKalendo(const frmKalendo& form);

// The picker shown: exactly one day cell has the selected colour and it holds the shown date;
// the cells run day by day with their captions and colours (blank beyond the date range); the
// status line, the month list and the year list agree with the shown date (the year list may
// show a common year beside 29 February, the year refused there); the week column counts rows
// one by one or starts again at 1; without ShowYear the shown year is `lockedYear`.
std::optional<std::string> CheckPicker(const frmCalendar& picker, int lockedYear);

}  // namespace kalendo::walk
