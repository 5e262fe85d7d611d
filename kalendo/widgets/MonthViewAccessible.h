#pragma once

#include <QAccessibleWidget>
#include <vector>

#include "kalendo/widgets/MonthView.h"

namespace kalendo::widgets {

// The parts of the view's table besides the table itself.
enum class MonthViewPart { ColumnHeader, WeekHeader, RowHeader, Cell };

// What a screen reader is told of a MonthView: a list of days (a table where the view asks for
// one, MonthView::accessibleAsTable) named after the shown month, with the weekdays' long names
// as column headers, the week column's header and its week numbers as row headers when shown,
// and 42 days named with their full date and week, selected, focused and (in their
// description) today as they are; the table and table-cell interfaces are there either way. A
// day's press action asks to activate it.
//
// The focus is on the selected day. A day of another month is another object: a page step that
// lands on the same cell position is then a new focus, which screen readers say, where a name
// change of the focused day alone goes unsaid by some (Orca ignores name changes of table cells
// and a new focus on the object it is on).
class MonthViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit MonthViewAccessible(MonthView* view);
    ~MonthViewAccessible() override;

    // Makes every MonthView a table for assistive technology; once per program.
    static void Install();
    // Tells assistive technology of the selected day (see MonthView::announce).
    static void Announce(MonthView& view, bool monthChanged);

    MonthView* View() const;
    // The children: the column headers, the week column's header and row headers when shown,
    // then the cells row by row.
    int ColumnHeaderChild(int column) const { return column; }
    int WeekHeaderChild() const { return 7; }
    int RowHeaderChild(int row) const { return 8 + row; }
    int CellChild(int cell) const { return CellChild(*View(), cell); }
    static int CellChild(const MonthView& view, int cell) { return (view.weekNumbersVisible() ? 14 : 7) + cell; }

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override { return View()->accessibleColumnName(column); }
    QString rowDescription(int row) const override { return View()->accessibleRowName(row); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 7; }
    int rowCount() const override { return MonthModel::kRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QAccessibleInterface* PartInterface(MonthViewPart kind, int index) const;
    // Lets go of the cells' interfaces: the next ones asked for are new objects.
    void ForgetCells();

    // The parts' interfaces, made when first asked for; ids in Qt's accessibility cache.
    mutable std::vector<QAccessible::Id> columnHeaders_, rowHeaders_, cells_;
    mutable QAccessible::Id weekHeader_ = 0;
};

}  // namespace kalendo::widgets
