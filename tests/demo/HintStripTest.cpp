#include <QTest>

#include "tests/demo/KalendoFixture.h"

namespace kalendo::test {
namespace {

// lblInfo shows over the date fields and hides over the window, the frames, the check boxes,
// the calendar buttons and the weekday labels; every other control leaves it as it is.
TEST_F(KalendoTest, HintStripFollowsThePointer) {
    Start(2025, 12, 21);
    struct Step {
        const char* over;
        QWidget* widget;
        QPoint at;
        bool shown;
    };
    const Step steps[] = {
        {"Text1", &form->Text1, {5, 5}, true},
        {"Frame1 background", &form->Frame1, {10, 40}, false},
        {"Text2", &form->Text2, {5, 5}, true},
        {"Week Number", &form->Command2, {5, 5}, true},
        {"Combo1", &form->Combo1, {5, 5}, true},
        {"Label4", &form->Label4, {5, 5}, true},
        {"Frame2 background", &form->Frame2, {10, 40}, false},
        {"Text1 again", &form->Text1, {60, 10}, true},
        {"the shown strip", &form->lblInfo, {100, 5}, true},
        {"Check1", &form->Check1, {5, 5}, false},
        {"Text2 again", &form->Text2, {5, 5}, true},
        {"Label2", &form->Label2, {5, 5}, false},
        {"Text1 once more", &form->Text1, {5, 5}, true},
        {"cmdDate", &form->cmdDate, {5, 5}, false},
        {"Text2 once more", &form->Text2, {5, 5}, true},
        {"window background", form.get(), {3, 3}, false},
        {"Text2 again", &form->Text2, {5, 5}, true},
        {"Command1", &form->Command1, {5, 5}, false},
        {"Text1 again", &form->Text1, {5, 5}, true},
        {"Label1", &form->Label1, {5, 5}, false},
        {"Text1 again", &form->Text1, {5, 5}, true},
        {"Check2", &form->Check2, {5, 5}, false},
    };
    for (const Step& step : steps) {
        QTest::mouseMove(step.widget, step.at);
        EXPECT_EQ(form->lblInfo.Visible(), step.shown) << "after a move over " << step.over;
    }
}

}  // namespace
}  // namespace kalendo::test
