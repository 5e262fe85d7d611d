#include <algorithm>
#include <string>

#include "kalendo/calendar/frmCalendar.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"

namespace kalendo {

namespace {

constexpr int16_t kLeftArrow = 37;
constexpr int16_t kRightArrow = 39;
constexpr int16_t kStatusLine = 42;

// The list entry `step` away from the selected one, kept inside the list (none in an empty one).
int32_t StepInList(const forms::ComboBox& list, int32_t step) {
    if (list.ListCount() == 0) return -1;
    return std::clamp(list.ListIndex() + step, 0, list.ListCount() - 1);
}

}  // namespace

void frmCalendar::cmbMonth_Click() {
    const std::string m = std::to_string(cmbMonth.ListIndex() + 1);
    const std::string shown = txtCurDate.Text();
    const std::string v = m + Format(shown, "/dd/yyyy");
    if (IsDate(v)) {
        if (DateFromText(v) != ShownDate()) SetShownDate(DateFromText(v));
    } else {
        // That day does not exist in month m: the first of the month instead.
        SetShownDate(DateFromText(m + "/01/" + Format(shown, "yyyy")));
    }
}

void frmCalendar::cmbMonth_KeyUp(int16_t& KeyCode, int16_t) {
    int16_t cell = SelectedCell;
    if (KeyCode == kLeftArrow) cell = std::max<int16_t>(cell - 1, 0);
    if (KeyCode == kRightArrow) cell = std::min<int16_t>(cell + 1, 41);
    // Cells beyond the ends of the date range hold no date to go to.
    if (Grid.value().HasDate(cell)) SelectedCell = cell;
    // A step onto another month redraws the grid, and SelectedCell then points at the same date
    // in the new grid, so repeated presses walk day by day across month ends.
    txtCurDate.SetText(CellText(SelectedCell));
}

void frmCalendar::cmbMonth_LostFocus() {
    const QString typed = cmbMonth.currentText();
    if (cmbMonth.findText(typed, Qt::MatchFixedString) < 0 && cmbMonth.ListIndex() >= 0) {
        cmbMonth.SetText(cmbMonth.List(cmbMonth.ListIndex()));
    }
}

void frmCalendar::cmbYear_Click() {
    // 29 February and a common year is no date: the shown date stays, and the list shows the
    // chosen year until the next redraw, so that the year buttons go on from it.
    const std::string v = Format(txtCurDate.Text(), "mm/dd/") + cmbYear.Text();
    if (IsDate(v)) SetShownDate(DateFromText(v));
}

void frmCalendar::cmdMonPrevNext_Click(int16_t Index) {
    const int32_t last = cmbMonth.ListCount() - 1;
    if (Index != 0) {
        if (cmbMonth.ListIndex() < last) {
            cmbMonth.SetListIndex(cmbMonth.ListIndex() + 1);
        } else if (ShowYear) {
            cmbYear.SetListIndex(StepInList(cmbYear, 1));
            cmbMonth.SetListIndex(0);
        }
    } else {
        if (cmbMonth.ListIndex() > 0) {
            cmbMonth.SetListIndex(cmbMonth.ListIndex() - 1);
        } else if (ShowYear) {
            cmbYear.SetListIndex(StepInList(cmbYear, -1));
            cmbMonth.SetListIndex(last);
        }
    }
}

// Steps from the year the list shows (which differs from the shown year only after a refused
// 29 February), or from the shown year when the list cannot hold it. Towards the list the step
// goes to its nearest year, never against its direction.
void frmCalendar::cmdYRPrevNext_Click(int16_t Index) {
    if (cmbYear.ListCount() == 0) return;
    const int32_t first = cmbYear.ItemData(0), last = cmbYear.ItemData(cmbYear.ListCount() - 1);
    const int32_t shown = Year(ShownDate());
    const bool listed = shown >= first && shown <= last && cmbYear.ListIndex() >= 0;
    const int32_t from = listed ? cmbYear.ItemData(cmbYear.ListIndex()) : shown;
    const int32_t step = Index != 0 ? 1 : -1;
    const int32_t to = std::clamp(from + step, first, last);
    if ((to - from) * step <= 0) return;
    const int32_t before = cmbYear.ListIndex();
    SelectYear(to);
    // Beside a shown year it cannot hold the list may still show the year stepped to: no Click then.
    if (cmbYear.ListIndex() == before) cmbYear_Click();
}

void frmCalendar::lblDate_Click(int16_t Index) {
    if (Index != kStatusLine) {
        if (!Grid.value().HasDate(Index)) return;  // beyond the ends of the date range
        SelectedCell = Index;
        txtCurDate.SetText(CellText(Index));
        return;
    }
    // The status line goes to today, unless the year is locked to another one.
    if (Year(Date()) == Year(ShownDate()) || ShowYear) {
        SetShownDate(Date());
        FillMonth(ShownDate());
    }
}

void frmCalendar::grdDays_MoveKey(GridMove move) {
    if (Grid.value().Move(move)) SetShownDate(DateValue::FromChrono(Grid->Selected()));
}

std::string frmCalendar::CellText(int16_t cell) const {
    return DateToText(DateValue::FromChrono(Grid.value().CellDay(cell)));
}

}  // namespace kalendo
