/*
 * Reads the open picker through Qt's accessibility interfaces, as a screen reader would: the
 * window is a dialog, the day grid a table of named cells, and the buttons and fields carry spoken
 * names. The tests open the form on 15 March 2003 and ask QAccessible for the interface of the
 * form or of one of its widgets, then compare roles, names, states and header cells. The last one
 * also sends keys, to see the grid's focused cell and its name follow the selected day.
 */
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <string>
#include <utility>
#include <vector>

#include "tests/calendar/PickerFixture.h"

namespace kalendo::test {
namespace {

// The interface must not be null, since it is dereferenced directly.
std::string Name(QAccessibleInterface* iface) { return iface->text(QAccessible::Name).toStdString(); }

class PickerAccessibility : public PickerTest {};

TEST_F(PickerAccessibility, IsADialogWithATableOfNamedDays) {
    frmCalendar& form = Open(CivilDay(2003, 3, 15), {.ShowYear = true, .ShowWeeks = true});
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    EXPECT_EQ(Name(window), "Select Date");

    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&form.grdDays);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(Name(grid), "March 2003");
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnCount(), 7);

    // 15 March 2003, today in these tests, is the Saturday of the third row.
    QAccessibleInterface* day = table->cellAt(2, 6);
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->role(), QAccessible::Cell);
    // The week is counted in Sunday weeks from 5 January, the first Sunday of 2003: nine weeks
    // later is 9 March, which begins this row, so the row is week 10.
    EXPECT_EQ(Name(day), "Saturday, 15 March 2003, week 10");
    EXPECT_EQ(day->text(QAccessible::Description).toStdString(), "Today");
    EXPECT_TRUE(day->state().selected);
    EXPECT_EQ(day->parent(), grid);
    QAccessibleTableCellInterface* cell = day->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowIndex(), 2);
    EXPECT_EQ(cell->columnIndex(), 6);
    ASSERT_EQ(cell->columnHeaderCells().size(), 1);
    EXPECT_EQ(Name(cell->columnHeaderCells().front()), "Saturday");
    ASSERT_EQ(cell->rowHeaderCells().size(), 1);
    EXPECT_EQ(Name(cell->rowHeaderCells().front()), "Week 10");

    // The shown date is cell 2 * 7 + 6 = 20, so cell 0 lies 20 days earlier, on 23 February. Days
    // outside the month are named in full too.
    QAccessibleInterface* other = table->cellAt(0, 0);
    EXPECT_EQ(Name(other), "Sunday, 23 February 2003, week 8");
    EXPECT_FALSE(other->state().selected);
    EXPECT_EQ(other->text(QAccessible::Description).toStdString(), "");

    // The week column's header is there when the week numbers are.
    bool weekHeader = false;
    // Walking the children also checks that child and indexOfChild are inverses of each other.
    for (int i = 0; i < grid->childCount(); ++i) {
        QAccessibleInterface* child = grid->child(i);
        EXPECT_EQ(grid->indexOfChild(child), i);
        weekHeader = weekHeader || (child->role() == QAccessible::ColumnHeader && Name(child) == "Week");
    }
    EXPECT_TRUE(weekHeader);
}

TEST_F(PickerAccessibility, EveryButtonAndFieldSaysWhatItDoes) {
    frmCalendar& form = Open(CivilDay(2003, 3, 15), {.ShowTime = true, .ShowYear = true});
    const std::vector<std::pair<QWidget*, std::string>> named{
        {&form.cmdMonPrevNext(0), "Previous month"}, {&form.cmdMonPrevNext(1), "Next month"},
        {&form.cmdYRPrevNext(0), "Previous year"},   {&form.cmdYRPrevNext(1), "Next year"},
        {&form.txtHours, "Hours"},                   {&form.cmdUpHrs, "Increase hours"},
        {&form.cmdDownHrs, "Decrease hours"},        {&form.txtMin, "Minutes"},
        {&form.cmdUpMin, "Increase minutes"},        {&form.cmdDownMin, "Decrease minutes"},
        {&form.txtSec, "Seconds"},                   {&form.cmdUpSec, "Increase seconds"},
        {&form.cmdDownSec, "Decrease seconds"},      {&form.cmdSelect, "Ok"},
    };
    for (const auto& [widget, name] : named) EXPECT_EQ(Name(QAccessible::queryAccessibleInterface(widget)), name);
    // The list above is kept by hand; this sweep catches a button that was added to the form
    // without a name.
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        EXPECT_FALSE(Name(QAccessible::queryAccessibleInterface(button)).empty()) << "an unnamed button";
    }
}

// The focus is on the selected day, and moves with it. (The events that tell a screen reader
// so are checked over the real accessibility bus, tests/a11y: the offscreen platform sends none.)
TEST_F(PickerAccessibility, TheFocusIsOnTheSelectedDay) {
    frmCalendar& form = Open(CivilDay(2003, 3, 15), {.ShowYear = true});
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&form.grdDays);
    // The form opens with the focus on the month list, so the grid has no focused cell until Tab
    // reaches it.
    EXPECT_EQ(grid->focusChild(), nullptr);
    TabTo(form, form.grdDays);
    ASSERT_NE(grid->focusChild(), nullptr);
    EXPECT_EQ(Name(grid->focusChild()), "Saturday, 15 March 2003, week 10");
    Press(form, Qt::Key_Right);
    // Saturday ends a Sunday week, so one step right enters the next row and the week goes from 10
    // to 11. The name has the week although ShowWeeks is off.
    EXPECT_EQ(Name(grid->focusChild()), "Sunday, 16 March 2003, week 11");
    EXPECT_TRUE(grid->focusChild()->state().focused);
    Press(form, Qt::Key_PageDown);
    EXPECT_EQ(Name(grid), "April 2003");
}

}  // namespace
}  // namespace kalendo::test
