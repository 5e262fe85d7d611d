/*
 * Lays out the picker window, connects its controls to their handlers, and prepares it for each
 * showing. The constructor does the layout and wiring once; the caller then sets PassDate and the
 * options before Show. Form_Load settles the starting date and the week start, fills the lists and
 * time fields, and last writes the date into the hidden txtCurDate, whose Change handler brings
 * the rest of the window in line. ApplyOptions then shows or hides the optional parts. The caller
 * reads PassDate and Chosen after Show returns.
 */
#include "kalendo/calendar/frmCalendar.h"

#include <QCoreApplication>
#include <QFont>
#include <string>

#include "kalendo/calendar/PickerTexts.h"
#include "kalendo/calendar/Pictures.h"
#include "kalendo/calendar/StatusLine.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/forms/Colors.h"
#include "kalendo/platform/forms/Twips.h"

namespace kalendo {

namespace {

using forms::Alignment;
using forms::BackStyle;
using forms::BorderStyle;

// Top of the time frame, where Ok and the status line move when there are no time fields.
constexpr double kTimeTop = 3795;
// The window's outer height without the time fields.
constexpr double kHeightWithoutTime = 4800;

// Element 0 of a pair goes back and element 1 goes on. The pair takes tabIndex and tabIndex + 1,
// and Design afterwards gives the list between the arrows that second number too (1 for cmbMonth,
// 4 for cmbYear), so the pair has to be set up before its list.
void DesignArrowPair(forms::ControlArray<picker::ArrowButton>& pair, frmCalendar* window, double previousLeft,
                     double nextLeft, int tabIndex, const QString& previousName, const QString& nextName) {
    using Way = picker::ArrowButton::Way;
    forms::CommandButton& previous = pair.Add(0, window, Way::Back);
    previous.Move(previousLeft, 30, 330, 435);
    previous.SetTabIndex(tabIndex);
    previous.setAccessibleName(previousName);
    forms::CommandButton& next = pair.Add(1, window, Way::On);
    next.Move(nextLeft, 30, 330, 435);
    next.SetTabIndex(tabIndex + 1);
    next.setAccessibleName(nextName);
}

// Each field takes three tab positions: itself, "+" and "-". Hours use 7, 8 and 9, minutes 10 to
// 12 and seconds 13 to 15, which leaves 16 for Ok. A group is 480 + 255 = 735 wide and the groups
// start 840 apart, so a wider field or button must stay within that step.
void DesignTimeField(picker::TimeField& field, double left, forms::CommandButton& up, forms::CommandButton& down,
                     int fieldTab, int buttonTab, const QString& name, const QString& upName, const QString& downName,
                     const QString& refusal) {
    field.setAccessibleName(name);
    field.SetRefusal(refusal);
    up.setAccessibleName(upName);
    down.setAccessibleName(downName);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(15.75);
    font.setBold(true);
    field.setFont(font);
    field.Move(left, 0, 495, 480);
    field.SetTabIndex(fieldTab);
    // The buttons start 15 inside the field's right edge, and the lower one starts 15 above the
    // bottom of the upper one, so neighbouring edges overlap instead of leaving gaps.
    up.Move(left + 480, 0, 255, 255);
    up.SetCaption("+");
    up.SetTabIndex(buttonTab);
    down.Move(left + 480, 240, 255, 255);
    down.SetCaption("-");
    down.SetTabIndex(buttonTab + 1);
}

}  // namespace

forms::SharedForm<frmCalendar>& SharedCalendar() {
    // Made on the first call, so it does not depend on the order in which static objects of other
    // source files are initialised.
    static forms::SharedForm<frmCalendar> shared;
    return shared;
}

frmCalendar::frmCalendar() {
    // Comes before Design, which sets the fields' accessible names: Qt keeps the accessible
    // interface it first makes for an object, so one made before the factory was installed would
    // not be a spin button.
    picker::InstallTimeFieldAccessibility();
    Design();
    // Binding after Design means that the texts and states set there run none of these handlers.
    WireEvents();
    WireAnnouncements();
}

// Tab order as the screen reads: the month arrows around their list, the year arrows around
// theirs, the day grid, each time field with its buttons, Ok. The focus starts on the month
// list, so that the arrow keys walk the days from the start and Enter takes the shown date.
void frmCalendar::Design() {
    SetCaption("Select Date");
    SetBorderStyle(BorderStyle::FixedSingle);
    SetClientArea(0, 0, 4890, 5475);
    setWindowIcon(picker::CalendarIcon());

    DesignArrowPair(cmdMonPrevNext, this, 135, 2130, 0,
                    QCoreApplication::translate("kalendo::picker", "Previous month"),
                    QCoreApplication::translate("kalendo::picker", "Next month"));
    cmbMonth.Move(510, 90, 1575, 315);
    cmbMonth.SetTabIndex(1);
    SetStartFocus(&cmbMonth);
    cmbMonth.setAccessibleName(QCoreApplication::translate("kalendo::picker", "Month"));
    DesignArrowPair(cmdYRPrevNext, this, 2655, 4410, 3, QCoreApplication::translate("kalendo::picker", "Previous year"),
                    QCoreApplication::translate("kalendo::picker", "Next year"));
    cmbYear.Move(3030, 90, 1335, 315);
    cmbYear.SetTabIndex(4);
    cmbYear.setAccessibleName(QCoreApplication::translate("kalendo::picker", "Year"));

    DesignGrid();
    DesignTime();

    Line1.Add(3, this).SetEnds(330, 4425, 4680, 4425);
    Line1(3).SetBorderColor(forms::ButtonShadow);
    Line1.Add(2, this).SetEnds(330, 4440, 4680, 4440);
    Line1(2).SetBorderColor(forms::ButtonHighlight);

    cmdSelect.Move(3375, 4575, 1290, 450);
    cmdSelect.SetCaption("Ok");
    cmdSelect.SetTabIndex(16);

    // ApplyOptions moves this label by its number, 42, so the two places must agree.
    forms::Label& status = lblDate.Add(42, this);
    status.Move(105, 4605, 3150, 240);
    status.SetBackStyle(BackStyle::Transparent);
    // The label must have its final width before this call, as the font is shrunk to fit that
    // width.
    status.setFont(picker::StatusLineFont(font(), status.width()));
    status.setAccessibleDescription(QCoreApplication::translate("kalendo::picker", "Click to go to today"));

    // Never shown to the user: this box carries the shown date as text, and its Change event is
    // what makes the window follow a new date.
    txtCurDate.Move(135, 4935, 2625, 285);
    txtCurDate.SetVisible(false);
}

void frmCalendar::DesignGrid() {
    // The grid area ends at 495 + 3255 = 3750, just above kTimeTop at 3795. A taller one would run
    // into the time frame, or into Ok and the status line when they move up there.
    Picture1.Move(0, 495, 4845, 3255);
    Picture1.SetBackColor(forms::WindowBackground);
    grdDays.Move(0, 0, 4845, 3255);
    grdDays.SetTabIndex(6);
}

void frmCalendar::DesignTime() {
    fraTime.Move(840, kTimeTop, 2970, 495);
    fraTime.SetBorderStyle(BorderStyle::None);
    Label3.Move(15, 120, 480, 195);
    Label3.SetAlignment(Alignment::RightJustify);
    Label3.SetAutoSize(true);
    Label3.SetCaption(" Time: ");
    DesignTimeField(txtHours, 540, cmdUpHrs, cmdDownHrs, 7, 8, QCoreApplication::translate("kalendo::picker", "Hours"),
                    QCoreApplication::translate("kalendo::picker", "Increase hours"),
                    QCoreApplication::translate("kalendo::picker", "Decrease hours"),
                    QCoreApplication::translate("kalendo::picker", "Not a time of day: hours run from 00 to %1"));
    DesignTimeField(txtMin, 1380, cmdUpMin, cmdDownMin, 10, 11,
                    QCoreApplication::translate("kalendo::picker", "Minutes"),
                    QCoreApplication::translate("kalendo::picker", "Increase minutes"),
                    QCoreApplication::translate("kalendo::picker", "Decrease minutes"),
                    QCoreApplication::translate("kalendo::picker", "Not a time of day: minutes run from 00 to %1"));
    DesignTimeField(txtSec, 2220, cmdUpSec, cmdDownSec, 13, 14,
                    QCoreApplication::translate("kalendo::picker", "Seconds"),
                    QCoreApplication::translate("kalendo::picker", "Increase seconds"),
                    QCoreApplication::translate("kalendo::picker", "Decrease seconds"),
                    QCoreApplication::translate("kalendo::picker", "Not a time of day: seconds run from 00 to %1"));
}

void frmCalendar::WireEvents() {
    cmbMonth.Click.Bind(this, &frmCalendar::cmbMonth_Click);
    cmbMonth.KeyUp.Bind(this, &frmCalendar::cmbMonth_KeyUp);
    cmbMonth.LostFocus.Bind(this, &frmCalendar::cmbMonth_LostFocus);
    cmbYear.Click.Bind(this, &frmCalendar::cmbYear_Click);
    cmdMonPrevNext.Bind(&forms::CommandButton::Click, this, &frmCalendar::cmdMonPrevNext_Click);
    cmdYRPrevNext.Bind(&forms::CommandButton::Click, this, &frmCalendar::cmdYRPrevNext_Click);
    lblDate.Bind(&forms::Label::Click, this, &frmCalendar::lblDate_Click);
    lblDate.Bind(&forms::Label::DblClick, this, &frmCalendar::lblDate_DblClick);
    // Clicks in the grid and on the status line end in the same two handlers, so a change to
    // either handler affects both.
    grdDays.Click.Bind(this, &frmCalendar::lblDate_Click);
    grdDays.DblClick.Bind(this, &frmCalendar::lblDate_DblClick);
    grdDays.MoveKey.Bind(this, &frmCalendar::grdDays_MoveKey);
    // Confirming in the grid takes the same path as pressing Ok.
    grdDays.Confirm.Bind(this, &frmCalendar::cmdSelect_Click);
    cmdUpHrs.Click.Bind(this, &frmCalendar::cmdUpHrs_Click);
    cmdDownHrs.Click.Bind(this, &frmCalendar::cmdDownHrs_Click);
    cmdUpMin.Click.Bind(this, &frmCalendar::cmdUpMin_Click);
    cmdDownMin.Click.Bind(this, &frmCalendar::cmdDownMin_Click);
    cmdUpSec.Click.Bind(this, &frmCalendar::cmdUpSec_Click);
    cmdDownSec.Click.Bind(this, &frmCalendar::cmdDownSec_Click);
    // The Up and Down keys run the button handlers, so they carry in the same way: 59 minutes
    // stepped up becomes 00 and adds an hour, and hour 23 stepped up becomes 00 and moves the date
    // on by a day.
    txtHours.Step = [this](int step) { step > 0 ? cmdUpHrs_Click() : cmdDownHrs_Click(); };
    txtMin.Step = [this](int step) { step > 0 ? cmdUpMin_Click() : cmdDownMin_Click(); };
    txtSec.Step = [this](int step) { step > 0 ? cmdUpSec_Click() : cmdDownSec_Click(); };
    cmdSelect.Click.Bind(this, &frmCalendar::cmdSelect_Click);
    txtHours.KeyPress.Bind(this, &frmCalendar::TimeField_KeyPress);
    txtMin.KeyPress.Bind(this, &frmCalendar::TimeField_KeyPress);
    txtSec.KeyPress.Bind(this, &frmCalendar::TimeField_KeyPress);
    // Has to be bound before Form_Load, which relies on this event for its first fill of the
    // window.
    txtCurDate.Change.Bind(this, &frmCalendar::txtCurDate_Change);
    txtCurDate.KeyPress.Bind(this, &frmCalendar::txtCurDate_KeyPress);
}

void frmCalendar::Form_Load() {
    // Centred across, at 40 % of the free height.
    Move((forms::Screen::Width() - Width()) / 2, (forms::Screen::Height() - Height()) * 0.8 / 2);

    // PassDate is still unset when the caller's box held no date, and the picker then opens on the
    // present moment. The order of the tests matters: CDate is reached only for a value that
    // IsDate accepts.
    if (PassDate.IsEmpty() || !IsDate(PassDate) || CDate(PassDate) == DateValue{}) PassDate = Now();
    // Cleared at each load so that PickDate, which reads it after Show, cannot take an earlier
    // run's choice for this one.
    Chosen = false;

    if (cfFirstday > DateValue{}) {
        // Weekday counts from 1 for Sunday, so a cfFirstday that falls on a Monday gives a
        // WeekStart of 2. A cfFirstWeekDay that is already set is kept, which lets the two differ.
        WeekStart = static_cast<int16_t>(Weekday(cfFirstday, 1));
        // The caller's week start also decides where the week-years begin.
        if (cfFirstWeekDay == 0) cfFirstWeekDay = WeekStart;
    } else {
        // cfFirstday is filled in here as well, so WeekStart comes from a real first day in both
        // branches.
        cfFirstday = GetFirstDayOfYear(DateValue{});
        WeekStart = static_cast<int16_t>(Weekday(cfFirstday, 1));
    }

    // Emptied first, as another load of the same instance would otherwise add the months and years
    // a second time.
    cmbMonth.Clear();
    cmbYear.Clear();
    for (int32_t month = 1; month <= 12; ++month) cmbMonth.AddItem(picker::MonthCaption(month));
    for (int32_t year = 1900; year <= 2100; ++year) {
        cmbYear.AddItem(std::to_string(year));
        // The year is stored as a number beside its text, so it can be read from the entry without
        // parsing or counting from 1900.
        cmbYear.SetItemData(cmbYear.NewIndex(), year);
    }

    // The fixed positions below need two digits in each part: "09:05:30" splits into "09", "05"
    // and "30".
    const std::string time = Format(PassDate, "hh:mm:ss");
    txtHours.SetText(time.substr(0, 2));
    txtMin.SetText(time.substr(3, 2));
    txtSec.SetText(time.substr(6, 2));

    // Fills the grid, selects the month and year and writes the status line, before the first paint.
    txtCurDate.SetText(Format(PassDate, "mm/dd/yyyy"));
}

void frmCalendar::Form_Showing() { ApplyOptions(); }

void frmCalendar::Form_Activate() { ApplyOptions(); }

// Runs both on showing and on each activation. It sets fixed states and positions rather than
// shifting the current ones, so repeated runs with the same options leave the same layout.
void frmCalendar::ApplyOptions() {
    grdDays.SetWeekNumbersVisible(ShowWeeks);
    cmbYear.SetEnabled(ShowYear);
    cmdYRPrevNext(0).SetVisible(ShowYear);
    cmdYRPrevNext(1).SetVisible(ShowYear);
    fraTime.SetVisible(ShowTime);
    // The line between the time fields and Ok has nothing to part without them.
    Line1(2).setVisible(ShowTime);
    Line1(3).setVisible(ShowTime);
    // Ok rises from 4575 and the status line from 4605, both to 3795, the place of the hidden time
    // frame, and the window shrinks to match.
    if (!ShowTime) {
        cmdSelect.SetTop(kTimeTop);
        lblDate(42).SetTop(kTimeTop);
        SetHeight(kHeightWithoutTime);
    }
}

}  // namespace kalendo
