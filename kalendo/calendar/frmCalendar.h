#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kalendo/MonthModel.h"
#include "kalendo/calendar/ArrowButton.h"
#include "kalendo/calendar/MonthGridView.h"
#include "kalendo/calendar/TimeField.h"
#include "kalendo/platform/datelib/DateValue.h"
#include "kalendo/platform/datelib/Variant.h"
#include "kalendo/platform/forms/ComboBox.h"
#include "kalendo/platform/forms/CommandButton.h"
#include "kalendo/platform/forms/ControlArray.h"
#include "kalendo/platform/forms/Form.h"
#include "kalendo/platform/forms/Frame.h"
#include "kalendo/platform/forms/Label.h"
#include "kalendo/platform/forms/Line.h"
#include "kalendo/platform/forms/PictureBox.h"
#include "kalendo/platform/forms/SharedForm.h"
#include "kalendo/platform/forms/TextBox.h"

namespace kalendo {

// The calendar picker: one month as 42 day cells with day names and week numbers, lists and
// buttons to move between months and years, optional time-of-day fields, and Ok.
//
// The shown date lives as text in the invisible txtCurDate. Every control that moves the
// selection only writes that text; its Change handler redraws the window. Handlers nest: a
// fill selects the month and year in the lists from code, which runs their Click handlers,
// which may write the text again. The cascades end because a text box given the text it holds
// raises no Change and a list given the entry it has selected raises no Click.
//
// Callers normally go through cfCalendar::ShowCalendar, which sets the options, shows the
// picker modally and reads PassDate afterwards.
class frmCalendar : public forms::Form {
public:
    frmCalendar();

    // In: the date (and time) to start from: empty, a date value or a text. Out: the chosen
    // date, with its time of day when ShowTime was set; Enter leaves the shown date's text.
    Variant PassDate;
    // Out: the week number of the chosen date, set by Ok.
    int16_t cfWeekNumber = 0;
    // Out: whether the user took a date (Ok, a double click, Enter) rather than cancelling
    // (Escape, the close box); false again at each load.
    bool Chosen = false;
    // In: the first day of week 1 the caller works with; 0 (or less) for none. Only its weekday
    // is kept, as the grid's week start: every fill works out the first day of the shown year
    // anew and keeps it here. Ok sets it back to 0.
    DateValue cfFirstday;
    // In: the week start (1 Sunday ... 7 Saturday) for working out the first day of a year.
    // 0 becomes the weekday of the caller's first day, or the regional first day of the week
    // when none was given (Sunday under the C locale).
    int16_t cfFirstWeekDay = 0;
    bool ShowYear = false;   // the year may change; otherwise the year of PassDate is kept
    bool ShowTime = false;   // show the time fields and return the time of day too
    bool ShowWeeks = false;  // show the week-number column

    // Controls, containers first.
    forms::ControlArray<picker::ArrowButton> cmdMonPrevNext;  // 0 previous, 1 next month
    forms::ComboBox cmbMonth{this, forms::ComboStyle::DropdownCombo};
    forms::ControlArray<picker::ArrowButton> cmdYRPrevNext;   // 0 previous, 1 next year
    forms::ComboBox cmbYear{this, forms::ComboStyle::DropdownList};
    forms::PictureBox Picture1{this};
    // The day names from the week start, the 42 day cells and the week column, in one control.
    picker::MonthGridView grdDays{&Picture1};
    forms::ControlArray<forms::Label> lblDate;  // 42 the status line; the cells' events carry 0..41
    forms::Frame fraTime{this};
    forms::Label Label3{&fraTime};
    picker::TimeField txtHours{&fraTime, 23};
    forms::CommandButton cmdUpHrs{&fraTime};
    forms::CommandButton cmdDownHrs{&fraTime};
    picker::TimeField txtMin{&fraTime, 59};
    forms::CommandButton cmdUpMin{&fraTime};
    forms::CommandButton cmdDownMin{&fraTime};
    picker::TimeField txtSec{&fraTime, 59};
    forms::CommandButton cmdUpSec{&fraTime};
    forms::CommandButton cmdDownSec{&fraTime};
    forms::ControlArray<forms::Line> Line1;
    forms::CommandButton cmdSelect{this};
    forms::TextBox txtCurDate{this};

private:
    void Design();
    void DesignGrid();
    void DesignTime();
    void WireEvents();
    // What assistive technology is told as the picker changes: the shown day, stepped times.
    void WireAnnouncements();
    void DescribeShownDate();
    void AnnounceStep(forms::CommandButton& button, const picker::TimeField& field);

    void Form_Load() override;
    // Both lay out the options: before the first paint, and again whenever the window becomes active.
    void Form_Showing() override;
    void Form_Activate() override;
    void ApplyOptions();
    void Form_KeyPress(int16_t& KeyAscii) override;

    // The month grid and the week rules.
    void txtCurDate_Change();
    void txtCurDate_KeyPress(int16_t& KeyAscii);
    void FillMonth(DateValue d);
    DateValue GetFirstDayOfYear(DateValue p);
    // The week rule of the week numbers: six-day weeks from cfFirstWeekDay.
    WeekRule Rule() const;
    void SelectYear(int32_t y);
    // The shown date: the date value of txtCurDate's text.
    DateValue ShownDate() const;
    void SetShownDate(DateValue date);
    // Moves the shown date by whole days; a move out of the date range leaves it.
    void MoveShownDate(int32_t days);

    // Navigation.
    void cmbMonth_Click();
    void cmbMonth_KeyUp(int16_t& KeyCode, int16_t Shift);
    // A typed text that names no month gives way to the shown month's name.
    void cmbMonth_LostFocus();
    void cmbYear_Click();
    void cmdMonPrevNext_Click(int16_t Index);
    void cmdYRPrevNext_Click(int16_t Index);
    void lblDate_Click(int16_t Index);
    // A key or the wheel on the grid: the move, through the shown date.
    void grdDays_MoveKey(GridMove move);
    // The date of a cell as the shown date's text.
    std::string CellText(int16_t cell) const;

    // The time fields, each button stepping its field and carrying into the next larger one.
    void cmdUpHrs_Click();
    void cmdDownHrs_Click();
    void cmdUpMin_Click();
    void cmdDownMin_Click();
    void cmdUpSec_Click();
    void cmdDownSec_Click();

    // Confirming.
    void cmdSelect_Click();
    void lblDate_DblClick(int16_t Index);
    // KeyPress of txtHours, txtMin and txtSec.
    void TimeField_KeyPress(int16_t& KeyAscii);

    int16_t SelectedCell = 0;  // the cell that holds the shown date
    // The month drawn: its cells, their week numbers and the grid's moves.
    std::optional<MonthModel> Grid;
    int16_t WeekStart = 1;     // the grid's week start, the weekday of the first day fixed at load
    bool dayAnnouncePending_ = false;  // the shown day is to be said once the current step has ended
};

// The one shared picker: created on first use, cleared when the window unloads (and at the
// application's end), so that each use after an unload starts from a new window with the
// options' start values.
forms::SharedForm<frmCalendar>& SharedCalendar();

}  // namespace kalendo
