/*
 * Checks what the picker looks like once it is open: its filled lists and time fields, its place
 * on the screen, the room for its captions, and the controls that the options show, hide or move.
 * Most tests get the form from the fixture's Open; those that must act before the window is shown
 * create it first and call Show themselves. Positions are compared in twips with a tolerance of
 * 15, one pixel at 96 dpi, because they pass through whole pixels. The option cases run through
 * two tests, one on the opened window and one on its first paint.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <ostream>
#include <string>
#include <vector>

#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/forms/Twips.h"
#include "tests/calendar/PickerFixture.h"
#include "tests/calendar/PickerLayout.h"
#include "tests/forms/CasePrinter.h"

namespace kalendo::test {
namespace {

using kalendo::test::PrintTo;

using LayoutTest = PickerTest;

TEST_F(LayoutTest, LoadFillsTheListsAndTheTimeFieldsAndPlacesTheWindow) {
    // A date value counts days, with the time as a fraction: 9:05:07 is 32707 seconds, about
    // 0.3786 of a day. The single-digit parts show that the time fields pad to two digits.
    frmCalendar& form = Open(CivilDay(2003, 3, 15) + (9 * 3600 + 5 * 60 + 7) / 86400.0, {.ShowTime = true});
    EXPECT_EQ(form.Caption(), "Select Date");
    EXPECT_EQ(form.width(), forms::TwipsToPixels(4890));
    EXPECT_EQ(form.height(), forms::TwipsToPixels(5475));

    ASSERT_EQ(form.cmbMonth.ListCount(), 12);
    EXPECT_EQ(form.cmbMonth.List(0), "January");
    EXPECT_EQ(form.cmbMonth.List(11), "December");
    // Both ends count, so 1900 to 2100 makes 201 entries, and a year's index is the year less
    // 1900: 2003 is entry 103.
    ASSERT_EQ(form.cmbYear.ListCount(), 201);
    EXPECT_EQ(form.cmbYear.List(0), "1900");
    EXPECT_EQ(form.cmbYear.ItemData(0), 1900);
    EXPECT_EQ(form.cmbYear.List(200), "2100");
    EXPECT_EQ(form.cmbYear.ItemData(200), 2100);
    EXPECT_EQ(form.cmbMonth.ListIndex(), 2);
    EXPECT_EQ(form.cmbYear.Text(), "2003");

    EXPECT_EQ(form.txtHours.Text(), "09");
    EXPECT_EQ(form.txtMin.Text(), "05");
    EXPECT_EQ(form.txtSec.Text(), "07");
    EXPECT_EQ(form.txtCurDate.Text(), "03/15/2003");
    // The box is hidden but still holds the shown date as text, which other tests read.
    EXPECT_FALSE(form.txtCurDate.Visible());

    // Centred across, at 40 % of the free height, by the size it has at load: its client area.
    EXPECT_NEAR(form.Left(), (forms::Screen::Width() - 4890) / 2, 15);
    EXPECT_NEAR(form.Top(), (forms::Screen::Height() - 5475) * 0.4, 15);

    // The arrow keys walk the days from the start.
    EXPECT_EQ(QApplication::focusWidget(), &form.cmbMonth);
}

// On the widest date, every caption has room for its text on one line.
TEST_F(LayoutTest, EveryCaptionFits) {
    frmCalendar& form = Open(CivilDay(2003, 9, 24), {.ShowTime = true, .ShowYear = true, .ShowWeeks = true});
    // Makes sure that the long text is really the one measured below; a shorter caption would let
    // the width check pass for nothing.
    ASSERT_EQ(form.lblDate(42).Caption(), "[Today]   Wednesday - September 24, 2003");
    std::vector<const QLabel*> labels{&form.Label3};
    labels.push_back(&form.lblDate(42));
    for (const QLabel* label : labels) {
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width()) << label->text().toStdString();
        EXPECT_LE(metrics.height(), label->contentsRect().height()) << label->text().toStdString();
    }
    // The grid's captions in their places.
    const picker::MonthGridView& grid = form.grdDays;
    const QFontMetrics gridMetrics(grid.font());
    const auto fits = [&](const std::string& text, const QRect& place) {
        EXPECT_LE(gridMetrics.horizontalAdvance(QString::fromStdString(text)), place.width()) << text;
        EXPECT_LE(gridMetrics.height(), place.height()) << text;
    };
    // The 42 cells are six rows of seven. Each place is narrowed by 2 pixels on every side, so a
    // caption must fit in 4 pixels less than the cell's width and height.
    for (int cell = 0; cell < 42; ++cell) fits(grid.CellCaption(cell), grid.CellRect(cell).adjusted(2, 2, -2, -2));
    for (int column = 0; column < 7; ++column) fits(grid.DayCaption(column), grid.DayRect(column));
    for (int row = 0; row < 6; ++row) fits(grid.WeekCaption(row), grid.WeekRect(row));
    fits(grid.kWeekHeader, grid.WeekHeaderRect());
    const QFontMetrics metrics(form.cmbMonth.font());
    // Measured against the edit field inside the list, since the drop-down arrow takes part of the
    // list's own width.
    EXPECT_LE(metrics.horizontalAdvance("September"), form.cmbMonth.lineEdit()->width());
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (const QPushButton* button : {static_cast<QPushButton*>(&form.cmdSelect), static_cast<QPushButton*>(&form.cmdUpHrs),
                                      static_cast<QPushButton*>(&form.cmdDownSec)}) {
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width() - 4)
            << button->text().toStdString();
    }
}

// A week start that is no weekday is reported, not searched for without end.
TEST_F(LayoutTest, AWeekStartThatIsNoWeekdayIsReported) {
    Today(2003, 3, 15);
    // The form is made by hand here because the bad week start has to be set before Show.
    picker = std::make_shared<frmCalendar>();
    picker->cfFirstWeekDay = 9;
    picker->Show();
    // Reading the captured text also ends the capture, so a new one is started right after it. The
    // expected error is thereby kept out of what is read later.
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
    EXPECT_NE(errors.find("cfFirstWeekDay is 9; give a week start from 1 (Sunday) to 7"), std::string::npos) << errors;
}

struct OptionsCase {
    const char* name;
    PickerOptions options;
};

void PrintTo(const OptionsCase& c, std::ostream* os) {
    *os << c.name << " ";
    PrintTo(c.options, os);
}

// ctest names the cases by their printed form, and a struct printed as bytes reads its padding.
TEST(OptionsCasePrinter, PrintsTheNameAndTheOptions) {
    const std::string printed = ::testing::PrintToString(OptionsCase{"Weeks", {.ShowWeeks = true}});
    // A search backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the name.
    EXPECT_EQ(printed.rfind("Weeks ", 0), 0u) << printed;
    EXPECT_NE(printed.find("ShowWeeks 1"), std::string::npos) << printed;
    EXPECT_NE(printed.find("ShowTime 0"), std::string::npos) << printed;
}

class ActivateTest : public PickerTest, public ::testing::WithParamInterface<OptionsCase> {};

// Activate lays out what the options ask for.
TEST_P(ActivateTest, AppliesTheOptions) {
    const PickerOptions& options = GetParam().options;
    frmCalendar& form = Open(CivilDay(2003, 3, 15), options);
    EXPECT_EQ(form.grdDays.WeekNumbersVisible(), options.ShowWeeks);
    // isVisibleTo asks whether the line would show whenever the form does, so the answer does not
    // hang on the window's own state.
    EXPECT_EQ(form.Line1(2).isVisibleTo(&form), options.ShowTime);
    EXPECT_EQ(form.Line1(3).isVisibleTo(&form), options.ShowTime);
    EXPECT_EQ(form.cmbYear.Enabled(), options.ShowYear);
    EXPECT_EQ(form.cmdYRPrevNext(0).Visible(), options.ShowYear);
    EXPECT_EQ(form.cmdYRPrevNext(1).Visible(), options.ShowYear);
    EXPECT_EQ(form.fraTime.Visible(), options.ShowTime);
    if (options.ShowTime) {
        EXPECT_NEAR(form.cmdSelect.Top(), 4575, 15);
        EXPECT_NEAR(form.lblDate(42).Top(), 4605, 15);
        EXPECT_EQ(form.height(), forms::TwipsToPixels(5475));
    } else {
        // Without the time fields the button moves up by 4575 - 3795 = 780 twips and the date line
        // by 810, which puts the two level; the window gets 675 twips shorter.
        EXPECT_NEAR(form.cmdSelect.Top(), 3795, 15);
        EXPECT_NEAR(form.lblDate(42).Top(), 3795, 15);
        EXPECT_NEAR(form.Height(), 4800, 15);
    }
}

// A window system that never makes the window active: with no window manager, or one that
// keeps new windows from taking the focus.
class NeverActivated : public QObject {
public:
    explicit NeverActivated(QWidget& window) { window.installEventFilter(this); }

protected:
    // Returning true stops the event before the window handles it. Other events return false and
    // go on as usual, so the window is still shown and painted.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::WindowActivate; }
};

// The options are laid out before the first paint, whether or not the window becomes active.
TEST_P(ActivateTest, LaysOutTheOptionsBeforeTheFirstPaint) {
    const PickerOptions& options = GetParam().options;
    frmCalendar& form = Create(CivilDay(2003, 3, 15), options);
    // The filter and the paint watcher must both be in place before Show, or an early activation
    // or the first paint could slip past them.
    const NeverActivated inactive(form);
    const FirstPaint paint(form);
    form.Show();
    // Waits, with events running, until the watcher has recorded a layout. The assertion also
    // guards the next line, which reads the optional.
    ASSERT_TRUE(QTest::qWaitFor([&] { return paint.layout.has_value(); })) << "the picker was not painted";
    EXPECT_EQ(*paint.layout, LayoutFor(options));
}

// Tries each option alone, none and all together, so a control that reacts to the wrong option
// shows up under that option's name.
INSTANTIATE_TEST_SUITE_P(Options, ActivateTest,
                         ::testing::Values(OptionsCase{"Nothing", {}},
                                           OptionsCase{"Weeks", {.ShowWeeks = true}},
                                           OptionsCase{"Year", {.ShowYear = true}},
                                           OptionsCase{"Time", {.ShowTime = true}},
                                           OptionsCase{"All", {.ShowTime = true, .ShowYear = true, .ShowWeeks = true}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StartCase {
    const char* name;
    Variant passDate;
    const char* shown;
};

class StartValueTest : public PickerTest, public ::testing::WithParamInterface<StartCase> {};

// An empty PassDate, one that is no date and the date value 0 all start on now.
TEST_P(StartValueTest, OpensOn) {
    Today(2003, 3, 15);
    frmCalendar& form = Open(GetParam().passDate, {.ShowTime = true});
    EXPECT_EQ(form.txtCurDate.Text(), GetParam().shown);
    // The expected text also tells whether the case starts on now, and only then is the time
    // checked. A case that passes 15 March 2003 itself would be taken for now and held to
    // 10:30:15, so explicit dates must differ from today.
    const bool now = std::string(GetParam().shown) == "03/15/2003";
    if (now) {
        EXPECT_EQ(form.txtHours.Text(), "10");
        EXPECT_EQ(form.txtMin.Text(), "30");
        EXPECT_EQ(form.txtSec.Text(), "15");
    }
}

// A bare number does not count as a date: 37000.0 starts on now, while date text and a date value
// are taken as given.
INSTANTIATE_TEST_SUITE_P(
    PassDate, StartValueTest,
    ::testing::Values(StartCase{"Empty", Variant(), "03/15/2003"}, StartCase{"NoDate", Variant("soon"), "03/15/2003"},
                      StartCase{"DayZero", Variant(DateValue{}), "03/15/2003"},
                      StartCase{"ANumber", Variant(37000.0), "03/15/2003"},
                      StartCase{"DateText", Variant("7/4/2010"), "07/04/2010"},
                      StartCase{"DateValue", Variant(CivilDay(1999, 12, 31)), "12/31/1999"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalendo::test
