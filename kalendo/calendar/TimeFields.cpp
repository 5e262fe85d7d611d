#include <string>

#include "kalendo/calendar/frmCalendar.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"

namespace kalendo {

namespace {

constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

// Steps a time field by one. Stepping up past `last` wraps to "00", stepping down below 0 wraps
// to `last`; the result tells whether it wrapped, so that the caller carries into the next
// larger field. A field that holds no number stays as it is, and carries nothing.
bool StepField(forms::TextBox& field, int step, int last) {
    if (!IsNumeric(field.Text())) return false;
    field.SetText(Format(CDbl(field.Text()) + step, "00"));
    const double value = CDbl(field.Text());
    if (step > 0 && value > last) {
        field.SetText("00");
        return true;
    }
    if (step < 0 && value < 0) {
        field.SetText(std::to_string(last));
        return true;
    }
    return false;
}

}  // namespace

void frmCalendar::cmdUpHrs_Click() {
    if (StepField(txtHours, 1, kLastHour)) MoveShownDate(1);
}

void frmCalendar::cmdDownHrs_Click() {
    if (StepField(txtHours, -1, kLastHour)) MoveShownDate(-1);
}

void frmCalendar::cmdUpMin_Click() {
    if (StepField(txtMin, 1, kLastMinute)) cmdUpHrs_Click();
}

void frmCalendar::cmdDownMin_Click() {
    if (StepField(txtMin, -1, kLastMinute)) cmdDownHrs_Click();
}

void frmCalendar::cmdUpSec_Click() {
    if (StepField(txtSec, 1, kLastMinute)) cmdUpMin_Click();
}

void frmCalendar::cmdDownSec_Click() {
    if (StepField(txtSec, -1, kLastMinute)) cmdDownMin_Click();
}

}  // namespace kalendo
