/*
 * Checks what the date picker and the demo window tell assistive technology, by asking Qt's
 * accessibility objects in the test's own process. The tests open a window, reach its controls
 * through Of and Text, and compare roles, names, values and descriptions with literal English
 * texts. Where a step changes something, they also look for the window's notification through
 * Announced. Those checks depend on order: focus comes first where it decides the announcement,
 * then the step, then the reading.
 */
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <memory>
#include <string>

#include "kalendo/demo/frmKalendo.h"
#include "tests/calendar/PickerFixture.h"

namespace kalendo::test {
namespace {

// Qt keeps one interface per object in its own cache and owns it, so callers must not delete the
// result.
QAccessibleInterface* Of(QObject& object) { return QAccessible::queryAccessibleInterface(&object); }
std::string Text(QAccessibleInterface* iface, QAccessible::Text t) { return iface->text(t).toStdString(); }

// What a window last announced: the name of its notification, if it has one.
std::string Announced(QWidget& window) {
    QAccessibleInterface* root = Of(window);
    // Looks at direct children only, and the first notification found wins.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child->role() == QAccessible::Notification) return Text(child, QAccessible::Name);
    }
    // No notification and one with an empty name both give "", so the tests compare against a
    // non-empty text.
    return {};
}

// The picker's controls besides the grid, as assistive technology is told of them in-process.
class PickerHeard : public PickerTest {};

TEST_F(PickerHeard, ListsAreNamedWithTheirEntriesAsValues) {
    frmCalendar& form = Open(CivilDay(2003, 3, 15), {.ShowYear = true});
    const struct {
        QObject* list;
        const char* name;
        const char* value;
    } lists[] = {{&form.cmbMonth, "Month", "March"}, {&form.cmbYear, "Year", "2003"}};
    for (const auto& [list, name, value] : lists) {
        QAccessibleInterface* iface = Of(*list);
        EXPECT_EQ(iface->role(), QAccessible::ComboBox) << name;
        EXPECT_EQ(Text(iface, QAccessible::Name), name);
        EXPECT_EQ(Text(iface, QAccessible::Value), value) << name;
        // ASSERT rather than EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(iface->textInterface(), nullptr) << name;
        // The end offset -1 has to yield the whole entry, the same text as the Value above.
        EXPECT_EQ(iface->textInterface()->text(0, -1).toStdString(), value) << name;
        EXPECT_EQ(Text(iface, QAccessible::Description), "Saturday, 15 March 2003") << name;
    }
    EXPECT_EQ(Text(Of(form), QAccessible::Description), "Shows Saturday, 15 March 2003");
    EXPECT_EQ(Text(Of(form.lblDate(42)), QAccessible::Name), "Go to today; shown: Saturday, 15 March 2003");
    // The visible caption keeps its own wording and date order, apart from the spoken name.
    EXPECT_EQ(form.lblDate(42).Caption(), "[Today]   Saturday - March 15, 2003");

    // A month on from the focused list: the new day is announced once the step has ended.
    form.cmbMonth.setFocus();
    // List indexes start at 0, so March is 2 and 3 selects April.
    form.cmbMonth.SetListIndex(3);
    EXPECT_EQ(Text(Of(form.cmbMonth), QAccessible::Value), "April");
    // The list's value is already new; the announcement is read only after the event loop has run
    // what the step queued.
    QCoreApplication::processEvents();
    EXPECT_EQ(Announced(form), "Tuesday, 15 April 2003");
}

TEST_F(PickerHeard, TimeFieldsAreSpinButtonsWhoseStepsAreAnnounced) {
    // kTestTime adds 10:30:15 to the day, which the three fields below must show.
    frmCalendar& form = Open(CivilDay(2003, 3, 15) + kTestTime, {.ShowTime = true, .ShowYear = true});
    const struct {
        picker::TimeField* field;
        const char* name;
        int last;
        int value;
    } fields[] = {
        {&form.txtHours, "Hours", 23, 10}, {&form.txtMin, "Minutes", 59, 30}, {&form.txtSec, "Seconds", 59, 15}};
    for (const auto& [field, name, last, value] : fields) {
        QAccessibleInterface* iface = Of(*field);
        EXPECT_EQ(iface->role(), QAccessible::SpinBox) << name;
        EXPECT_EQ(Text(iface, QAccessible::Name), name);
        QAccessibleValueInterface* values = iface->valueInterface();
        ASSERT_NE(values, nullptr) << name;
        EXPECT_EQ(values->minimumValue().toInt(), 0) << name;
        EXPECT_EQ(values->maximumValue().toInt(), last) << name;
        EXPECT_EQ(values->currentValue().toInt(), value) << name;
    }
    Click(form.cmdUpHrs);
    EXPECT_EQ(Of(form.txtHours)->valueInterface()->currentValue().toInt(), 11);
    // The arrow button itself carries the result, so it can be read from there as well as from the
    // hours field.
    EXPECT_EQ(Text(Of(form.cmdUpHrs), QAccessible::Description), "Hours: 11");
    EXPECT_EQ(Announced(form), "Hours: 11");
}

TEST_F(PickerHeard, ARefusedTimeSaysWhyAndStaysForCorrecting) {
    frmCalendar& form = Open(CivilDay(2003, 3, 15) + kTestTime, {.ShowTime = true, .ShowYear = true});
    // 25 is past the last hour, 23: selecting must leave the picker open, move the focus here and
    // keep the typed text.
    form.txtHours.SetText("25");
    Click(form.cmdSelect);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &form.txtHours);
    EXPECT_EQ(form.txtHours.Text(), "25");
    EXPECT_EQ(Text(Of(form.txtHours), QAccessible::Description), "Not a time of day: hours run from 00 to 23");
    form.txtHours.SetText("09");
    // The new text alone clears the reason, before another attempt to select.
    EXPECT_EQ(Text(Of(form.txtHours), QAccessible::Description), "");
    // With hours 09 and minutes 30 valid, only the seconds can be refused: 60 is one past the
    // limit.
    form.txtSec.SetText("60");
    Click(form.cmdSelect);
    EXPECT_EQ(QApplication::focusWidget(), &form.txtSec);
    EXPECT_EQ(Text(Of(form.txtSec), QAccessible::Description), "Not a time of day: seconds run from 00 to 59");
    // 59 is the highest second allowed, so 09:30:59 is accepted and the picker closes.
    form.txtSec.SetText("59");
    Click(form.cmdSelect);
    EXPECT_FALSE(form.isVisible());
}

// The demo's frames are the groups of their fields; its buttons say what they compute, and a
// focused button's result is announced.
TEST_F(PickerHeard, DemoGroupsAndResults) {
    Today(2024, 2, 15);
    auto demo = std::make_unique<frmKalendo>();
    demo->Show();
    // Keyboard focus takes effect only in an active window, and the announcement below needs it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(demo.get()));
    for (const auto& [frame, field] :
         {std::pair{&demo->Frame1, &demo->Text1}, std::pair{&demo->Frame2, &demo->Text2}}) {
        QAccessibleInterface* group = Of(*frame);
        EXPECT_EQ(group->role(), QAccessible::Grouping);
        EXPECT_EQ(Text(group, QAccessible::Name), frame->Caption());
        // Comparing pointers works because Qt returns the cached interface for the same frame.
        EXPECT_EQ(Of(*field)->parent(), group) << frame->Caption();
    }
    for (forms::CommandButton* button : {&demo->Command2, &demo->Command3, &demo->Command4, &demo->Command5,
                                         &demo->Command6, &demo->Command7, &demo->Command8, &demo->Command9,
                                         &demo->Command10, &demo->Command11}) {
        EXPECT_FALSE(Text(Of(*button), QAccessible::Description).empty()) << button->Caption();
    }
    demo->Command9.setFocus();
    Click(demo->Command9);
    // 730 days back would be 15 February 2022, so 720 days back is 25 February 2022, in a common
    // year.
    EXPECT_EQ(demo->Command9.Caption(), "False");  // 720 days before 15 February 2024 is in 2022
    EXPECT_EQ(Announced(*demo), "False");
    demo->Unload();
}

}  // namespace
}  // namespace kalendo::test
