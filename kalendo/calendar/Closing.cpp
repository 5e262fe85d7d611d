#include <optional>

#include "kalendo/calendar/frmCalendar.h"
#include "kalendo/platform/datelib/Conversions.h"

namespace kalendo {

namespace {

constexpr int16_t kEnter = 13;
constexpr int16_t kEscape = 27;

}  // namespace

void frmCalendar::cmdSelect_Click() {
    DateValue chosen = ShownDate().DateOnly();
    if (ShowTime) {
        // Fields typed into may hold no time of day: the picker stays open on the first of them.
        const std::optional<int> hours = txtHours.Value();
        const std::optional<int> minutes = txtMin.Value();
        const std::optional<int> seconds = txtSec.Value();
        picker::TimeField* wrong = !hours ? &txtHours : !minutes ? &txtMin : !seconds ? &txtSec : nullptr;
        if (wrong != nullptr) {
            // Told as refused, with the reason, when the focus comes to it.
            wrong->Refuse();
            wrong->setFocus(Qt::OtherFocusReason);
            wrong->selectAll();
            return;
        }
        chosen = DateValue::FromDayNumber(chosen.DayNumber(), (*hours * 3600 + *minutes * 60 + *seconds) / 86400.0);
    }
    PassDate = chosen;
    // Numbered as the grid drawn last numbers the chosen day's row.
    cfWeekNumber = static_cast<int16_t>(Grid.value().WeekOf(chosen.ToSysDays()).week);
    ShowYear = false;
    ShowTime = false;
    ShowWeeks = false;
    cfFirstday = DateValue{};
    Chosen = true;
    Hide();
}

// A double click on a cell follows its Click, which has selected the cell; on the status line it
// follows the Click that went to today where the year allows it.
void frmCalendar::lblDate_DblClick(int16_t) { cmdSelect_Click(); }

// Enter in a time field confirms the time typed there, as Ok does, instead of reaching the
// window, whose Enter returns the date alone.
void frmCalendar::TimeField_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii != kEnter) return;
    KeyAscii = 0;
    cmdSelect_Click();
}

void frmCalendar::Form_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == kEnter) {
        // The shown date as it stands: its text, without time of day or week number.
        PassDate = txtCurDate.Text();
        Chosen = true;
        Hide();
    } else if (KeyAscii == kEscape) {
        // PassDate keeps the start value.
        Hide();
    }
}

}  // namespace kalendo
