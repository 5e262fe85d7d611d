#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>

#include "kalendo/demo/frmKalendo.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "tests/calendar/PickerFixture.h"

namespace kalendo::test {
namespace {

// The demonstration window on 15 March 2003, its calendar buttons clicked with the mouse.
class DemoButtonsTest : public PickerTest {
protected:
    void SetUp() override {
        PickerTest::SetUp();
        Today(2003, 3, 15);
        demo = std::make_unique<frmKalendo>();
        demo->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(demo.get()));
    }

    void TearDown() override {
        demo->Unload();
        demo.reset();
        PickerTest::TearDown();
    }

    // Clicks a calendar button and runs `steps` on the picker it opens.
    void ClickCalendar(forms::CommandButton& button, const std::function<void(frmCalendar&)>& steps) {
        WhileShown([&] { Click(button); }, steps);
    }

    std::unique_ptr<frmKalendo> demo;
};

std::vector<std::string> DayNames(const frmCalendar& form) {
    std::vector<std::string> days;
    for (int16_t i = 0; i < 7; ++i) days.push_back(form.grdDays.DayCaption(i));
    return days;
}

const std::vector<std::string> kSundayFirst{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const std::vector<std::string> kMondayFirst{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Text1: this year only, Sunday weeks, week numbers as Check1 says; the chosen date in Text1
// and its weekday in Label1.
TEST_F(DemoButtonsTest, cmdDateOpensTheYearLockedPickerForText1) {
    ASSERT_EQ(demo->Text1.Text(), "3/15/2003");
    ClickCalendar(demo->cmdDate, [&](frmCalendar& form) {
        EXPECT_EQ(form.txtCurDate.Text(), "03/15/2003");
        EXPECT_EQ(DayNames(form), kSundayFirst);
        EXPECT_TRUE(form.grdDays.WeekNumbersVisible());
        EXPECT_EQ(WeekColumn(form), (std::vector<std::string>{"8", "9", "10", "11", "12", "13"}));
        EXPECT_FALSE(form.cmbYear.Enabled());
        EXPECT_FALSE(form.fraTime.Visible());
        Click(form.cmdMonPrevNext(1));
        DoubleClickCell(form, CellOf(form, CivilDay(2003, 4, 22)));
    });
    EXPECT_EQ(demo->Text1.Text(), "04/22/2003");
    EXPECT_EQ(demo->Label1.Caption(), "Tuesday");
}

TEST_F(DemoButtonsTest, cmdDateWithoutWeekNumbersStillPassesTheFirstDay) {
    QTest::mouseClick(&demo->Check1, Qt::LeftButton);
    ASSERT_EQ(demo->Check1.Value(), 0);
    ClickCalendar(demo->cmdDate, [&](frmCalendar& form) {
        EXPECT_FALSE(form.grdDays.WeekNumbersVisible());
        EXPECT_EQ(DayNames(form), kSundayFirst);
        // The first day of 2003 for Sunday weeks, 5 January, was kept for the week column.
        EXPECT_EQ(form.cfFirstWeekDay, 1);
        EXPECT_EQ(WeekColumn(form), (std::vector<std::string>{"8", "9", "10", "11", "12", "13"}));
        Press(form, Qt::Key_Escape);
    });
    EXPECT_EQ(demo->Text1.Text(), "03/15/2003");
}

// Text2: any year, Monday weeks from Text2FirstDay when Check2 is ticked; the chosen date in
// Text2, its weekday in Label2 and its year's first Monday-week day in Text2FirstDay.
TEST_F(DemoButtonsTest, Command1OpensThePickerForText2WithMondayWeeks) {
    demo->Text2.SetText("1/15/2003");
    ASSERT_EQ(demo->Text2FirstDay, CivilDay(2003, 1, 6));
    ClickCalendar(demo->Command1, [&](frmCalendar& form) {
        EXPECT_EQ(DayNames(form), kMondayFirst);
        EXPECT_TRUE(form.grdDays.WeekNumbersVisible());
        // Week 1 on the row of 6 January, as "Week Number" counts it.
        EXPECT_EQ(WeekColumn(form), (std::vector<std::string>{"53", "1", "2", "3", "4", "5"}));
        EXPECT_TRUE(form.cmbYear.Enabled());
        Click(form.cmdYRPrevNext(1));
        ClickCell(form, CellOf(form, CivilDay(2004, 1, 22)));
        Click(form.cmdSelect);
    });
    EXPECT_EQ(demo->Text2.Text(), "01/22/2004");
    EXPECT_EQ(demo->Label2.Caption(), "Thursday");
    EXPECT_EQ(demo->Text2FirstDay, CivilDay(2004, 1, 5));
    // The picker's week agrees with the window's own "Week Number".
    EXPECT_EQ(picker->cfWeekNumber, 3);
    QTest::mouseClick(&demo->Command2, Qt::LeftButton);
    EXPECT_EQ(demo->Command2.Caption(), "Week: 3");
}

TEST_F(DemoButtonsTest, Command1WithoutWeekNumbersPassesNoFirstDay) {
    demo->Text2.SetText("1/15/2003");
    QTest::mouseClick(&demo->Check2, Qt::LeftButton);
    ASSERT_EQ(demo->Check2.Value(), 0);
    ClickCalendar(demo->Command1, [&](frmCalendar& form) {
        EXPECT_FALSE(form.grdDays.WeekNumbersVisible());
        EXPECT_EQ(DayNames(form), kSundayFirst);
        EXPECT_TRUE(form.cmbYear.Enabled());
        Click(form.cmdYRPrevNext(0));
        // Back in the month list, Down is the next month and Enter takes the shown date.
        Click(*form.cmbMonth.lineEdit());
        Press(form, Qt::Key_Down);
        Press(form, Qt::Key_Return);
    });
    EXPECT_EQ(demo->Text2.Text(), "02/15/2002");
    EXPECT_EQ(demo->Label2.Caption(), "Friday");
    EXPECT_EQ(demo->Text2FirstDay, CivilDay(2001, 12, 31));
}

}  // namespace
}  // namespace kalendo::test
