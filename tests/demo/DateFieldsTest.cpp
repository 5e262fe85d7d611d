#include <QTest>

#include "tests/demo/KalendoFixture.h"
#include "tests/forms/CasePrinter.h"

namespace kalendo::test {
namespace {

using kalendo::test::PrintTo;

struct StepCase {
    const char* name;
    bool first;  // Text1, stepped inside the year; otherwise Text2
    const char* before;
    char key;
    const char* after;
    const char* weekday;
};

class DateFields : public KalendoTest, public ::testing::WithParamInterface<StepCase> {};

// "+" and "-" step a field by one day through PlusKey; the key never reaches the box, and the
// new text renames the weekday at once.
TEST_P(DateFields, PlusAndMinusStepTheDate) {
    const StepCase& c = GetParam();
    Start(2025, 12, 21);
    forms::TextBox& field = c.first ? form->Text1 : form->Text2;
    const forms::Label& weekday = c.first ? form->Label1 : form->Label2;
    field.SetText(c.before);
    QTest::mouseClick(&field, Qt::LeftButton);
    ASSERT_EQ(Focus(), &field);
    Press(c.key);
    EXPECT_EQ(field.Text(), c.after);
    EXPECT_EQ(weekday.Caption(), c.weekday);
    EXPECT_EQ(Focus(), &field);
}

// Today is 21 December 2025: Text1 keeps to the 364 days from 6 January 2025, the first day of
// 2025 for Monday weeks.
INSTANTIATE_TEST_SUITE_P(
    Steps, DateFields,
    ::testing::Values(StepCase{"Text2Plus", false, "1/1/2024", '+', "01/02/2024", "Tuesday"},
                      StepCase{"Text2MinusIntoLastYear", false, "1/1/2024", '-', "12/31/2023", "Sunday"},
                      StepCase{"Text2LeapDay", false, "03/01/2024", '-', "02/29/2024", "Thursday"},
                      StepCase{"Text2HasNoLimit", false, "01/04/2026", '+', "01/05/2026", "Monday"},
                      StepCase{"Text1Plus", true, "12/21/2025", '+', "12/22/2025", "Monday"},
                      StepCase{"Text1Minus", true, "12/21/2025", '-', "12/20/2025", "Saturday"},
                      StepCase{"Text1WrapsAtTheEnd", true, "01/04/2026", '+', "01/06/2025", "Monday"},
                      StepCase{"Text1WrapsAtTheStart", true, "01/06/2025", '-', "01/04/2026", "Sunday"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KalendoTest, StepsInText2MoveItsFirstDayAcrossTheYear) {
    Start(2025, 12, 21);
    QTest::mouseClick(&form->Text2, Qt::LeftButton);
    Press('-');
    EXPECT_EQ(form->Text2.Text(), "12/31/2023");
    EXPECT_EQ(form->Text2FirstDay, CivilDay(2023, 1, 2));
    Press('+');
    EXPECT_EQ(form->Text2FirstDay, CivilDay(2024, 1, 1));
}

TEST_F(KalendoTest, KeysInText1LeaveText2AndItsFirstDay) {
    Start(2025, 12, 21);
    QTest::mouseClick(&form->Text1, Qt::LeftButton);
    Press('+');
    Press('+');
    EXPECT_EQ(form->Text1.Text(), "12/23/2025");
    EXPECT_EQ(form->Text2.Text(), "1/1/2024");
    EXPECT_EQ(form->Label2.Caption(), "Monday");
    EXPECT_EQ(form->Text2FirstDay, CivilDay(2024, 1, 1));
}

// Neither field can be typed into: every other key is swallowed.
TEST_F(KalendoTest, OtherKeysAreSwallowed) {
    Start(2025, 12, 21);
    for (forms::TextBox* field : {&form->Text1, &form->Text2}) {
        const std::string before = field->Text();
        QTest::mouseClick(field, Qt::LeftButton);
        for (const char key : {'7', '/', 'a', ' ', '.', '='}) Press(key);
        Press(Qt::Key_Backspace);
        Press(Qt::Key_Delete);
        QTest::keyClick(Window(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->Text(), before);
    }
}

// Enter accepts the date and moves the focus on in tab order once the key's handler has returned.
TEST_F(KalendoTest, EnterAcceptsAndMovesTheFocusOn) {
    Start(2025, 12, 21);
    QTest::mouseClick(&form->Text1, Qt::LeftButton);
    Press(Qt::Key_Return);
    EXPECT_EQ(form->Text1.Text(), "12/21/2025") << "a date is accepted as it stands";
    ProcessQueuedKeys();
    EXPECT_EQ(Focus(), &form->Text2);
    Press(Qt::Key_Enter);
    ProcessQueuedKeys();
    EXPECT_EQ(Focus(), &form->Command2);
    EXPECT_EQ(form->Text2.Text(), "1/1/2024");
}

// The fields only ever hold dates written by the system; should one not, nothing breaks.
TEST_F(KalendoTest, TextThatIsNoDateLeavesLabelsAndFirstDay) {
    Start(2025, 12, 21);
    form->Text2.SetText("not a date");
    form->Text1.SetText("");
    EXPECT_EQ(form->Label2.Caption(), "Monday");
    EXPECT_EQ(form->Label1.Caption(), "Sunday");
    EXPECT_EQ(form->Text2FirstDay, CivilDay(2024, 1, 1));
    QTest::mouseClick(&form->Command2, Qt::LeftButton);
    QTest::mouseClick(&form->Command8, Qt::LeftButton);
    EXPECT_EQ(form->Command2.Caption(), "Week Number");
    EXPECT_EQ(form->Combo1.ListCount(), 0);
    // "+" first replaces what is no date by today, then steps.
    QTest::mouseClick(&form->Text2, Qt::LeftButton);
    Press('+');
    EXPECT_EQ(form->Text2.Text(), "12/22/2025");
    EXPECT_EQ(form->Label2.Caption(), "Monday");
}

}  // namespace
}  // namespace kalendo::test
