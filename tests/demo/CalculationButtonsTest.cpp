/*
 * Drives the form's calculation buttons with real mouse clicks and reads the results back from
 * captions and the combo box. Start comes first, because it pins today and creates the form;
 * setting Text2 then moves Text2FirstDay, from which the week and day numbers are counted. The
 * parameterised test covers one click per row, and the tests after it cover repeated clicks,
 * filling the list and a key step followed by a click. A handler that fails is caught in the
 * fixture's TearDown.
 */
#include <QTest>

#include "tests/demo/KalendoFixture.h"
#include "tests/forms/CasePrinter.h"

namespace kalendo::test {
namespace {

using kalendo::test::PrintTo;

// The button is a pointer to member because the rows are built before a form exists; it is bound
// to the live form inside the test. The name becomes part of the test's name, so it must be unique
// and free of spaces.
struct ButtonCase {
    const char* name;
    const char* text2;
    forms::CommandButton frmKalendo::*button;
    const char* caption;
};

class CalculationButtons : public KalendoTest, public ::testing::WithParamInterface<ButtonCase> {};

// A click works on the date in Text2, with Monday weeks and Text2FirstDay, and writes the result
// into the button's own caption; dates in the default date-to-text form.
TEST_P(CalculationButtons, CaptionShowsTheResult) {
    const ButtonCase& c = GetParam();
    Start(2025, 12, 21);
    form->Text2.SetText(c.text2);
    // The smart pointer is dereferenced first, since unique_ptr offers no ->* operator.
    forms::CommandButton& button = (*form).*c.button;
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(button.Caption(), c.caption);
}

// Day numbers have no zero: Monday weeks start 2023 on 2 January, which is day 1, so 1 January is
// day -1. For 15 February 2024 the count is 31 + 15 = 46. Ages are years and months split by a
// point, not a decimal: from 1 January 2024 to the pinned 21 December 2025 is 1 year and 11
// months, shown as 1.11. 1900 is no leap year, because a century must divide by 400.
INSTANTIATE_TEST_SUITE_P(
    Dates, CalculationButtons,
    ::testing::Values(
        ButtonCase{"WeekStartOnATuesday", "01/02/2024", &frmKalendo::Command6, "Wk Start: 1/1/2024"},
        ButtonCase{"WeekEndOnATuesday", "01/02/2024", &frmKalendo::Command7, "Wk End: 1/7/2024"},
        ButtonCase{"WeekStartOnAMonday", "01/01/2024", &frmKalendo::Command6, "Wk Start: 1/1/2024"},
        ButtonCase{"WeekEndOnASunday", "12/31/2023", &frmKalendo::Command7, "Wk End: 12/31/2023"},
        ButtonCase{"EndOfALeapFebruary", "02/15/2024", &frmKalendo::Command4, "End: 2/29/2024"},
        ButtonCase{"LeapYear", "02/15/2024", &frmKalendo::Command9, "True"},
        ButtonCase{"EndOfACommonFebruary", "02/15/2025", &frmKalendo::Command4, "End: 2/28/2025"},
        ButtonCase{"CommonYear", "02/15/2025", &frmKalendo::Command9, "False"},
        ButtonCase{"CenturyYear", "06/01/1900", &frmKalendo::Command9, "False"},
        ButtonCase{"MondaysOfFebruary2024", "02/15/2024", &frmKalendo::Command5, "Mondays: 4"},
        ButtonCase{"MondaysOfJanuary2024", "01/20/2024", &frmKalendo::Command5, "Mondays: 5"},
        ButtonCase{"WeekInFebruary", "02/15/2024", &frmKalendo::Command2, "Week: 7"},
        ButtonCase{"Week53", "12/31/2024", &frmKalendo::Command2, "Week: 53"},
        ButtonCase{"JulianInFebruary", "02/15/2024", &frmKalendo::Command3, "Julian: 46"},
        ButtonCase{"JulianOnTheLastDay", "12/31/2024", &frmKalendo::Command3, "Julian: 366"},
        ButtonCase{"JulianBeforeTheFirstDay", "01/01/2023", &frmKalendo::Command3, "Julian: -1"},
        ButtonCase{"FirstDayInFebruary", "02/15/2024", &frmKalendo::Command10, "1/1/2024"},
        ButtonCase{"FirstDayInDecember", "12/31/2024", &frmKalendo::Command10, "1/1/2024"},
        ButtonCase{"FirstDayOf2025", "02/15/2025", &frmKalendo::Command10, "1/6/2025"},
        ButtonCase{"AgeOnTheDay", "01/01/2024", &frmKalendo::Command11, "Age: 1.11"},
        ButtonCase{"AgeOfADayBorn", "12/21/2025", &frmKalendo::Command11, "Age: 0.0"},
        ButtonCase{"AgeFromTheFuture", "06/21/2026", &frmKalendo::Command11, "Age: -0.6"}),
    [](const auto& info) { return std::string(info.param.name); });

// Text2 starts out at 1 January 2024, hence week 1. 20 March lies 79 days later, which is 11 full
// weeks and so week 12.
TEST_F(KalendoTest, ASecondClickWritesTheNewResult) {
    Start(2025, 12, 21);
    QTest::mouseClick(&form->Command2, Qt::LeftButton);
    EXPECT_EQ(form->Command2.Caption(), "Week: 1");
    form->Text2.SetText("03/20/2024");
    QTest::mouseClick(&form->Command2, Qt::LeftButton);
    EXPECT_EQ(form->Command2.Caption(), "Week: 12");
    EXPECT_EQ(form->Command3.Caption(), "Date2Julian") << "another button's caption changed";
}

// 2024 has 53 Monday weeks: from 1 January 2024 to 5 January 2025.
TEST_F(KalendoTest, FillComboboxListsTheWeeksOfText2sYear) {
    Start(2024, 3, 10);
    form->Text2.SetText("07/04/2024");
    QTest::mouseClick(&form->Command8, Qt::LeftButton);
    // The list must have its full length before entries are read by position. Positions count from
    // 0 and ItemData holds the week number from 1, so position 52 is week 53.
    ASSERT_EQ(form->Combo1.ListCount(), 53);
    EXPECT_EQ(form->Combo1.List(0), "01/01/2024");
    EXPECT_EQ(form->Combo1.ItemData(0), 1);
    EXPECT_EQ(form->Combo1.List(52), "12/30/2024");
    EXPECT_EQ(form->Combo1.ItemData(52), 53);
    // Today, 10 March 2024, lies in week 10, which begins on 4 March.
    EXPECT_EQ(form->Combo1.ListIndex(), 9);
    EXPECT_EQ(form->Combo1.Text(), "03/04/2024");
    EXPECT_EQ(form->Command8.Caption(), "Fill Combobox");
}

// Text2 still holds 1 January 2024 at the first click, so today lies past the listed weeks and the
// last one is selected. The second click must replace the list, not add to it: 52 entries, not
// 105.
TEST_F(KalendoTest, FillComboboxSelectsAnEndWhenTodayLiesOutsideTheYear) {
    Start(2025, 12, 21);
    QTest::mouseClick(&form->Command8, Qt::LeftButton);
    ASSERT_EQ(form->Combo1.ListCount(), 53);
    EXPECT_EQ(form->Combo1.ListIndex(), 52);
    form->Text2.SetText("02/15/2026");
    QTest::mouseClick(&form->Command8, Qt::LeftButton);
    ASSERT_EQ(form->Combo1.ListCount(), 52) << "2026 has 52 Monday weeks, from 5 January 2026";
    EXPECT_EQ(form->Combo1.List(0), "01/05/2026");
    EXPECT_EQ(form->Combo1.ListIndex(), 0) << "today lies before the year";
}

// The Overview's one event end to end: "+" in Text2, then "Week Number".
TEST_F(KalendoTest, PlusInText2ThenWeekNumber) {
    Start(2025, 12, 21);
    form->Text2.SetText("12/31/2023");
    // The click gives Text2 the focus; the key is sent to the window and reaches whichever control
    // has it.
    QTest::mouseClick(&form->Text2, Qt::LeftButton);
    Press('+');
    EXPECT_EQ(form->Text2.Text(), "01/01/2024");
    EXPECT_EQ(form->Label2.Caption(), "Monday");
    EXPECT_EQ(form->Text2FirstDay, CivilDay(2024, 1, 1));
    // Before the step the first day was 2 January 2023; counted from there, 1 January 2024 would
    // not be week 1, so this caption shows that the click uses the moved first day.
    QTest::mouseClick(&form->Command2, Qt::LeftButton);
    EXPECT_EQ(form->Command2.Caption(), "Week: 1");
}

}  // namespace
}  // namespace kalendo::test
