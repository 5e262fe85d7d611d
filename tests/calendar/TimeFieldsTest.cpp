#include <array>
#include <string>

#include "tests/calendar/PickerFixture.h"
#include "tests/forms/CasePrinter.h"

namespace kalendo::test {
namespace {

using kalendo::test::PrintTo;

enum class Button { UpHrs, DownHrs, UpMin, DownMin, UpSec, DownSec };

struct StepCase {
    const char* name;
    std::array<const char*, 3> before;  // hours, minutes, seconds as typed
    Button button;
    std::array<const char*, 3> after;
    DateValue shown;  // from 15 March 2003, or 31 December 2003 for the year lock
    bool showYear = true;
};

forms::CommandButton& ButtonOf(frmCalendar& form, Button button) {
    switch (button) {
        case Button::UpHrs: return form.cmdUpHrs;
        case Button::DownHrs: return form.cmdDownHrs;
        case Button::UpMin: return form.cmdUpMin;
        case Button::DownMin: return form.cmdDownMin;
        case Button::UpSec: return form.cmdUpSec;
        case Button::DownSec: break;
    }
    return form.cmdDownSec;
}

void Type(forms::TextBox& field, const char* text) {
    field.setFocus();
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, text);
}

class TimeFieldsTest : public PickerTest, public ::testing::WithParamInterface<StepCase> {};

// Each button steps its field, wraps at the end of the range and carries into the next larger
// field; the hours carry into the date.
TEST_P(TimeFieldsTest, StepsAndCarries) {
    const StepCase& c = GetParam();
    const DateValue start = c.showYear ? CivilDay(2003, 3, 15) : CivilDay(2003, 12, 31);
    frmCalendar& form = Open(start, {.ShowTime = true, .ShowYear = c.showYear});
    Type(form.txtHours, c.before[0]);
    Type(form.txtMin, c.before[1]);
    Type(form.txtSec, c.before[2]);
    Click(ButtonOf(form, c.button));
    EXPECT_EQ(form.txtHours.Text(), c.after[0]);
    EXPECT_EQ(form.txtMin.Text(), c.after[1]);
    EXPECT_EQ(form.txtSec.Text(), c.after[2]);
    EXPECT_EQ(Shown(), c.shown) << form.txtCurDate.Text();
    EXPECT_EQ(SelectedCells(form), std::vector<int16_t>{CellOf(form, c.shown)});
}

const DateValue kStart = CivilDay(2003, 3, 15);

INSTANTIATE_TEST_SUITE_P(
    Steps, TimeFieldsTest,
    ::testing::Values(
        StepCase{"HoursUp", {"09", "05", "00"}, Button::UpHrs, {"10", "05", "00"}, kStart},
        StepCase{"HoursUpIntoTheNextDay", {"23", "05", "00"}, Button::UpHrs, {"00", "05", "00"}, kStart + 1},
        StepCase{"HoursDownIntoThePreviousDay", {"00", "05", "00"}, Button::DownHrs, {"23", "05", "00"}, kStart - 1},
        StepCase{"MinutesUpIntoTheHours", {"09", "59", "00"}, Button::UpMin, {"10", "00", "00"}, kStart},
        StepCase{"SecondsUpAcrossMidnight", {"23", "59", "59"}, Button::UpSec, {"00", "00", "00"}, kStart + 1},
        StepCase{"SecondsDownAcrossMidnight", {"00", "00", "00"}, Button::DownSec, {"23", "59", "59"}, kStart - 1},
        StepCase{"SecondsDown", {"00", "00", "30"}, Button::DownSec, {"00", "00", "29"}, kStart},
        // Typed values out of range wrap at the next step towards the wrap, and only then.
        StepCase{"TypedHoursAboveTheRange", {"99", "05", "00"}, Button::UpHrs, {"00", "05", "00"}, kStart + 1},
        StepCase{"TypedMinutesBelowTheRange", {"09", "-5", "00"}, Button::DownMin, {"08", "59", "00"}, kStart},
        StepCase{"TypedMinutesStepAwayFromTheWrap", {"09", "150", "00"}, Button::DownMin, {"09", "149", "00"}, kStart},
        StepCase{"OneDigit", {"7", "05", "00"}, Button::UpHrs, {"08", "05", "00"}, kStart},
        // A field without a number does nothing, and a carry stops there.
        StepCase{"LettersDoNothing", {"ab", "05", "00"}, Button::UpHrs, {"ab", "05", "00"}, kStart},
        StepCase{"CarryStopsAtLetters", {"ab", "59", "59"}, Button::UpSec, {"ab", "00", "00"}, kStart},
        // The year lock keeps 2003 when the hours carry out of 31 December.
        StepCase{"YearLock", {"23", "00", "00"}, Button::UpHrs, {"00", "00", "00"}, CivilDay(2003, 1, 1), false}),
    [](const auto& info) { return std::string(info.param.name); });

class TimeFieldKeysTest : public PickerTest {};

// Up and Down in a field step it as its "+" and "-" do, carry included, and leave the focus
// where it is; with a modifier they are the text box's own.
TEST_F(TimeFieldKeysTest, UpAndDownStepTheFocusedField) {
    frmCalendar& form = Open(kStart, {.ShowTime = true, .ShowYear = true});
    Type(form.txtHours, "23");
    Type(form.txtMin, "59");
    Type(form.txtSec, "58");
    Press(form, Qt::Key_Up);
    EXPECT_EQ(form.txtSec.Text(), "59");
    Press(form, Qt::Key_Up);
    EXPECT_EQ((std::array{form.txtHours.Text(), form.txtMin.Text(), form.txtSec.Text()}),
              (std::array<std::string, 3>{"00", "00", "00"}));
    EXPECT_EQ(Shown(), kStart + 1) << form.txtCurDate.Text();
    EXPECT_EQ(QApplication::focusWidget(), &form.txtSec);
    form.txtHours.setFocus();
    Press(form, Qt::Key_Down);
    EXPECT_EQ(form.txtHours.Text(), "23");
    EXPECT_EQ(Shown(), kStart) << form.txtCurDate.Text();
    QTest::keyClick(form.windowHandle(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(form.txtHours.Text(), "23");
}

}  // namespace
}  // namespace kalendo::test
