/*
 * Lays out a window with two date fields, binds its handlers and turns date calculations into
 * captions. The constructor designs first and binds second; Form_Load then writes the first dates,
 * and each write runs the field's Change handler. Text2_Change keeps Text2FirstDay in step with
 * the second date, and several buttons pass that value on, so it has to be set before they are
 * clicked. Handlers that need a field's date read it back from its text through WithDateIn, and
 * date arithmetic goes through one clsDateUtilities object made on demand.
 */
#include "kalendo/demo/frmKalendo.h"

#include <QCoreApplication>
#include <optional>
#include <string>

#include "kalendo/calendar/cfCalendar.h"
#include "kalendo/demo/CalendarPicture.h"
#include "kalendo/demo/ProgramIcon.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/forms/Accessible.h"
#include "kalendo/platform/forms/Colors.h"

namespace kalendo {

namespace {

using forms::Control;

// Place, size and tab order of a control, as its row of the layout gives them.
void Place(Control& control, double left, double top, double width, double height, int tabIndex) {
    // Positions are relative to the container, which is why Text1 and Text2 share the same
    // coordinates in different frames. Tab indexes run from 0 to 22 across the whole window,
    // without restarting in a frame, so a new control needs a number not yet taken.
    control.Move(left, top, width, height);
    control.SetTabIndex(tabIndex);
}

// The date fields' texts are only ever dates written by the system. Should one ever not be, what
// depends on it (labels, Text2FirstDay, captions) stays as it was.
template <class Use>
void WithDateIn(const forms::TextBox& field, Use use) {
    // The callback runs at once and at most once, before this returns, so the lambdas may capture
    // this and locals freely.
    if (const std::optional<DateValue> date = TryDateFromText(field.Text())) use(*date);
}

// What the two frames' date fields and calendar buttons share.
void DesignDateField(forms::TextBox& field, const std::string& text, forms::CommandButton& calendar,
                     const QImage& picture, const QString& fieldName, const QString& calendarName) {
    // A screen reader says what each does; the pictures and "+/-" do not.
    field.setAccessibleName(fieldName);
    calendar.setAccessibleName(calendarName);
    field.SetText(text);
    // Locked keeps ordinary typing out of the text; the KeyPress handlers and the calendar are
    // what change the date.
    field.SetLocked(true);
    field.SetToolTipText("+/- to change");
    // The mask colour has to equal the ground that CalendarPicture fills in, or the red would show
    // around the page.
    calendar.SetPicture(picture, forms::Red);
    calendar.SetToolTipText("Calendar");
}

}  // namespace

// Binding comes after Design so that placeholder texts such as "Text1" reach no Change handler.
// Form_Load relies on the handlers being bound by then.
frmKalendo::frmKalendo() {
    Design();
    WireEvents();
}

void frmKalendo::Design() {
    SetCaption("Kalendo");
    setWindowIcon(ProgramIcon());
    SetBorderStyle(forms::BorderStyle::FixedDialog);
    SetShowInTaskbar(false);
    SetBackColor(forms::ButtonShadow);
    SetClientArea(3120, 2430, 6495, 5175);

    // One image serves both calendar buttons.
    const QImage calendar = CalendarPicture();

    Place(Frame1, 300, 195, 5880, 945, 12);
    Frame1.SetCaption("Limit Year - First Day of week is Sunday");
    Place(Text1, 1125, 255, 2010, 315, 1);
    Place(cmdDate, 3240, 255, 480, 375, 13);
    DesignDateField(Text1, "Text1", cmdDate, calendar,
                    QCoreApplication::translate("kalendo::demo", "Date, limited to a year"),
                    QCoreApplication::translate("kalendo::demo", "Calendar for the date limited to a year"));
    Place(Check1, 3915, 225, 1530, 465, 19);
    Check1.SetCaption("Show Week Numbers");
    // 1 is the checked state, the value that the calendar buttons' Click handlers compare with.
    Check1.SetValue(1);
    Place(Label1, 1155, 660, 2580, 255, 14);
    Label1.SetCaption("Label1");
    // Its last pixel row lies on the frame's border line, which shows through.
    Label1.SetBackStyle(forms::BackStyle::Transparent);

    Place(lblInfo, 315, 1155, 5850, 255, 22);
    lblInfo.SetCaption("Press +/-- to change date");
    // Starts hidden; only the MouseMove handlers of the two date fields show it.
    lblInfo.SetVisible(false);
    lblInfo.SetAlignment(forms::Alignment::Center);
    lblInfo.SetForeColor(forms::Black);
    // Red is the lowest byte, as in the picture's mask colour, so this is red FF, green FF, blue
    // C0: a pale yellow.
    lblInfo.SetBackColor(0x00C0FFFF);

    Place(Frame2, 315, 1425, 5880, 2820, 15);
    Frame2.SetCaption("No Limit - First day of Week begins on Monday");
    Place(Text2, 1125, 255, 2010, 315, 2);
    Place(Command1, 3240, 255, 480, 375, 16);
    DesignDateField(Text2, "Text2", Command1, calendar, QCoreApplication::translate("kalendo::demo", "Date"),
                    QCoreApplication::translate("kalendo::demo", "Calendar for the date"));
    Place(Check2, 3900, 225, 1545, 465, 20);
    Check2.SetCaption("Show Week Numbers");
    Check2.SetValue(1);
    Place(Label2, 1155, 660, 2580, 255, 17);
    Label2.SetCaption("Label2");
    Label2.SetBackStyle(forms::BackStyle::Transparent);

    // The calculation buttons stand in three columns. Tab order goes down the first column (3, 4,
    // 5), then the second (6, 7, 8), not along the rows; Command9 holds index 0, ahead of both
    // date fields.
    Place(Command2, 120, 960, 1860, 375, 3);
    Command2.SetCaption("Week Number");
    Place(Command3, 2010, 960, 1860, 375, 6);
    Command3.SetCaption("Date2Julian");
    Place(Command11, 3885, 960, 1860, 375, 9);
    Command11.SetCaption("Age: YY.MM");
    Place(Command4, 120, 1395, 1860, 375, 4);
    Command4.SetCaption("EndOfMonth");
    Place(Command5, 2010, 1395, 1860, 375, 7);
    Command5.SetCaption("WeekDaysInMonth");
    Place(Command10, 3885, 1395, 1860, 375, 11);
    Command10.SetCaption("First Day of Year");
    Place(Command6, 120, 1860, 1860, 375, 5);
    Command6.SetCaption("Beginning of Week");
    Place(Command7, 2010, 1860, 1860, 375, 8);
    Command7.SetCaption("End Of Week");
    Place(Command9, 3885, 1860, 1860, 375, 0);
    Command9.SetCaption("Is Leap Year?");
    Place(Combo1, 855, 2400, 1620, 315, 18);
    Combo1.SetText("Combo1");
    Place(Command8, 2580, 2400, 1680, 330, 10);
    Command8.SetCaption("Fill Combobox");

    Place(Label4, 510, 4380, 5550, 735, 21);
    Label4.SetCaption("This will show off some of the different date calculations you can do with this class. "
                      "You can check out the rest on your own.");
    Label4.SetBorderStyle(forms::BorderStyle::FixedSingle);
    Label4.SetForeColor(forms::WindowText);
    Label4.SetBackColor(forms::WindowBackground);
    DescribeButtons();
}

// What each calculation button computes, for assistive technology: the captions are the names
// of the operations, and after a click their results. The texts are marked for the catalogues
// and translated when they are given.
void frmKalendo::DescribeButtons() {
    // Translation happens once, while the window is constructed, so a translator must be installed
    // before that. The context given here must match the one in the QT_TRANSLATE_NOOP marks, or
    // the lookup falls back to the English text.
    const auto describe = [](forms::CommandButton& button, const char* what) {
        button.setAccessibleDescription(QCoreApplication::translate("kalendo::demo", what));
    };
    describe(Command2,
             QT_TRANSLATE_NOOP("kalendo::demo", "Shows the week number of the second date, weeks from Monday"));
    describe(Command3,
             QT_TRANSLATE_NOOP("kalendo::demo", "Shows the day of the year of the second date, counted from the first day of its week-year"));
    describe(Command11,
             QT_TRANSLATE_NOOP("kalendo::demo", "Shows the age from the second date to today, in years and months"));
    describe(Command4, QT_TRANSLATE_NOOP("kalendo::demo", "Shows the last day of the second date's month"));
    describe(Command5, QT_TRANSLATE_NOOP("kalendo::demo", "Shows how many Mondays the second date's month has"));
    describe(Command10,
             QT_TRANSLATE_NOOP("kalendo::demo", "Shows the first day of the second date's week-year, weeks from Monday"));
    describe(Command6, QT_TRANSLATE_NOOP("kalendo::demo", "Shows the Monday that begins the second date's week"));
    describe(Command7, QT_TRANSLATE_NOOP("kalendo::demo", "Shows the Sunday that ends the second date's week"));
    describe(Command9, QT_TRANSLATE_NOOP("kalendo::demo", "Shows whether the second date's year is a leap year"));
    describe(Command8,
             QT_TRANSLATE_NOOP("kalendo::demo", "Fills the list beside it with the weeks of the second date's year"));
    Combo1.setAccessibleName(QCoreApplication::translate("kalendo::demo", "Weeks of the year"));
}

// Form_Load, Form_Unload and Form_MouseMove are missing here because they are overrides of the
// base form, not bound events.
void frmKalendo::WireEvents() {
    Text1.Change.Bind(this, &frmKalendo::Text1_Change);
    Text1.KeyPress.Bind(this, &frmKalendo::Text1_KeyPress);
    Text1.MouseMove.Bind(this, &frmKalendo::Text1_MouseMove);
    Text2.Change.Bind(this, &frmKalendo::Text2_Change);
    Text2.KeyPress.Bind(this, &frmKalendo::Text2_KeyPress);
    Text2.MouseMove.Bind(this, &frmKalendo::Text2_MouseMove);
    Frame1.MouseMove.Bind(this, &frmKalendo::Frame1_MouseMove);
    Frame2.MouseMove.Bind(this, &frmKalendo::Frame2_MouseMove);
    Check1.MouseMove.Bind(this, &frmKalendo::Check1_MouseMove);
    Check2.MouseMove.Bind(this, &frmKalendo::Check2_MouseMove);
    cmdDate.MouseMove.Bind(this, &frmKalendo::cmdDate_MouseMove);
    Command1.MouseMove.Bind(this, &frmKalendo::Command1_MouseMove);
    Label1.MouseMove.Bind(this, &frmKalendo::Label1_MouseMove);
    Label2.MouseMove.Bind(this, &frmKalendo::Label2_MouseMove);
    cmdDate.Click.Bind(this, &frmKalendo::cmdDate_Click);
    Command1.Click.Bind(this, &frmKalendo::Command1_Click);
    Command2.Click.Bind(this, &frmKalendo::Command2_Click);
    Command3.Click.Bind(this, &frmKalendo::Command3_Click);
    Command4.Click.Bind(this, &frmKalendo::Command4_Click);
    Command5.Click.Bind(this, &frmKalendo::Command5_Click);
    Command6.Click.Bind(this, &frmKalendo::Command6_Click);
    Command7.Click.Bind(this, &frmKalendo::Command7_Click);
    Command8.Click.Bind(this, &frmKalendo::Command8_Click);
    Command9.Click.Bind(this, &frmKalendo::Command9_Click);
    Command10.Click.Bind(this, &frmKalendo::Command10_Click);
    Command11.Click.Bind(this, &frmKalendo::Command11_Click);
}

// The reference stays valid until Form_Unload. A call after that makes a new object, which behaves
// the same since the class holds no state.
clsDateUtilities& frmKalendo::EnsureDateUtil() {
    if (!DateUtil) DateUtil = std::make_unique<clsDateUtilities>();
    return *DateUtil;
}

void frmKalendo::Form_Load() {
    // Each assignment runs the field's Change before it returns.
    Text1.SetText(DateToText(Date()));
    // 720 days is ten or eleven days short of two years: 15 March 2024 gives 26 March 2022. This
    // assignment also gives Text2FirstDay its first value, through Text2_Change.
    Text2.SetText(DateToText(Date() - 720));
}

void frmKalendo::Form_Unload() { DateUtil.reset(); }

void frmKalendo::Form_MouseMove(int16_t, int16_t, double, double) { lblInfo.SetVisible(false); }

void frmKalendo::Text1_Change() {
    // The parsed date only serves as a guard here; the weekday name is formatted from the text
    // itself.
    WithDateIn(Text1, [this](DateValue) { Label1.SetCaption(Format(Text1.Text(), "dddd")); });
}

// KeyAscii is handed on by reference, so a change PlusKey makes to it reaches the caller. The two
// flags are LimitToYear on and AllowEdit off.
void frmKalendo::Text1_KeyPress(int16_t& KeyAscii) {
    clsDateUtilities& dates = EnsureDateUtil();
    // The year limit runs from week 1 of the current year for Monday weeks.
    dates.PlusKey(Text1, KeyAscii, true, false, dates.RetFirstDayOfYear(2));
}

// Uses the calendar year of the date, not its week-year, so the first day can lie after the date.
// For 3 January 2025 the year is 2025 and Text2FirstDay becomes Monday 6 January 2025, because the
// week from 30 December has only five days in the new year.
void frmKalendo::Text2_Change() {
    WithDateIn(Text2, [this](DateValue date) {
        const int32_t year = Year(date);
        Label2.SetCaption(Format(Text2.Text(), "dddd"));
        Text2FirstDay = CDate(EnsureDateUtil().RetFirstDayOfYear(2, year));
    });
}

// Without the year limit no first day is passed, and the parameter keeps its default, Missing.
void frmKalendo::Text2_KeyPress(int16_t& KeyAscii) { EnsureDateUtil().PlusKey(Text2, KeyAscii, false, false); }

// Nothing hides the strip when the pointer merely leaves a field; it goes when the pointer moves
// over the form or a control bound to one of the hiding handlers below. A control added beside a
// date field needs such a handler too.
void frmKalendo::Text1_MouseMove(int16_t, int16_t, double, double) { lblInfo.SetVisible(true); }
void frmKalendo::Text2_MouseMove(int16_t, int16_t, double, double) { lblInfo.SetVisible(true); }
void frmKalendo::Frame1_MouseMove(int16_t, int16_t, double, double) { lblInfo.SetVisible(false); }
void frmKalendo::Frame2_MouseMove(int16_t, int16_t, double, double) { lblInfo.SetVisible(false); }
void frmKalendo::Check1_MouseMove(int16_t, int16_t, double, double) { lblInfo.SetVisible(false); }
void frmKalendo::Check2_MouseMove(int16_t, int16_t, double, double) { lblInfo.SetVisible(false); }
void frmKalendo::cmdDate_MouseMove(int16_t, int16_t, double, double) { lblInfo.SetVisible(false); }
void frmKalendo::Command1_MouseMove(int16_t, int16_t, double, double) { lblInfo.SetVisible(false); }
void frmKalendo::Label1_MouseMove(int16_t, int16_t, double, double) { lblInfo.SetVisible(false); }
void frmKalendo::Label2_MouseMove(int16_t, int16_t, double, double) { lblInfo.SetVisible(false); }

// The Sunday start may fall in the old year: for 2024 it is Sunday 31 December 2023.
void frmKalendo::cmdDate_Click() {
    const bool weeks = Check1.Value() == 1;
    // The first day of the current year for Sunday weeks, whatever the year in Text1.
    const DateValue first = CDate(EnsureDateUtil().RetFirstDayOfYear(1));
    cfCalendar::ShowCalendar(Text1, false, false, weeks, first);
}

// Text2FirstDay follows the field's date, so the picker gets the first day of that date's year,
// not of today's. With week numbers off, an empty DateValue goes in its place.
void frmKalendo::Command1_Click() {
    if (Check2.Value() == 1) {
        cfCalendar::ShowCalendar(Text2, false, true, true, Text2FirstDay);
    } else {
        cfCalendar::ShowCalendar(Text2, false, true, false, DateValue{});
    }
}

// The result replaces the button's caption and stays until the next click, since Text2_Change
// updates only Label2 and Text2FirstDay. The 0 leaves the week start to the callee, and one it
// reports back is dropped with the temporary.
void frmKalendo::Command2_Click() {
    WithDateIn(Text2, [this](DateValue d) {
        Command2.SetCaption("Week: " + CStr(EnsureDateUtil().RetWeekNumber(d, Text2FirstDay, 0)));
    });
}

void frmKalendo::Command3_Click() {
    WithDateIn(Text2, [this](DateValue d) {
        Command3.SetCaption("Julian: " + CStr(EnsureDateUtil().Date2Julian(d, Text2FirstDay)));
    });
}

void frmKalendo::Command4_Click() {
    // EndOfMonth returns a DateValue, so no CDate is needed, unlike the Variant results of
    // RetBeginOfWeek and RetFirstDayOfYear.
    WithDateIn(Text2,
               [this](DateValue d) { Command4.SetCaption("End: " + DateToText(EnsureDateUtil().EndOfMonth(d))); });
}

void frmKalendo::Command5_Click() {
    WithDateIn(Text2, [this](DateValue d) {
        // Weekday code 2 is Monday; the caption and the accessible description name that day and
        // have to change with it.
        Command5.SetCaption("Mondays: " + CStr(EnsureDateUtil().WeekDaysInMonth(d, 2)));
    });
}

void frmKalendo::Command6_Click() {
    WithDateIn(Text2, [this](DateValue d) {
        Command6.SetCaption("Wk Start: " + DateToText(CDate(EnsureDateUtil().RetBeginOfWeek(d, 2))));
    });
}

void frmKalendo::Command7_Click() {
    WithDateIn(Text2, [this](DateValue d) {
        // The end is the week's Monday plus six days: Friday 15 March 2024 gives Monday 11 March,
        // then Sunday 17 March.
        Command7.SetCaption("Wk End: " + DateToText(CDate(EnsureDateUtil().RetBeginOfWeek(d, 2)) + 6));
    });
}

void frmKalendo::Command8_Click() {
    WithDateIn(Text2, [this](DateValue d) {
        // The two flags are SetToDay and ShowFirstDayOfWeek.
        EnsureDateUtil().FillControlDates(Combo1, Text2FirstDay, true, true, Year(d), 0);
        // The outcome lands in Combo1, not in the button's caption, so it is announced, and only
        // after the fill, when count and text are current. The number is inserted first because a
        // percent sign with a digit in the list text could otherwise be taken for a placeholder.
        forms::Announce(Command8, QCoreApplication::translate("kalendo::demo", "%1 weeks; %2")
                                      .arg(Combo1.ListCount())
                                      .arg(QString::fromStdString(Combo1.Text())));
    });
}

void frmKalendo::Command9_Click() {
    WithDateIn(Text2, [this](DateValue d) {
        // Year yields 32 bits and IsLeapYear takes 16, hence the explicit conversion.
        Command9.SetCaption(EnsureDateUtil().IsLeapYear(ToInteger16(Year(d))) ? "True" : "False");
    });
}

void frmKalendo::Command10_Click() {
    WithDateIn(Text2, [this](DateValue d) {
        // Computed afresh with the same arguments as in Text2_Change, so it shows the same day as
        // Text2FirstDay.
        Command10.SetCaption(DateToText(CDate(EnsureDateUtil().RetFirstDayOfYear(2, Year(d)))));
    });
}

void frmKalendo::Command11_Click() {
    // Today is read at the click, so the age stays right in a window left open past midnight.
    WithDateIn(Text2, [this](DateValue d) { Command11.SetCaption("Age: " + EnsureDateUtil().RetAge(d, Date())); });
}

}  // namespace kalendo
