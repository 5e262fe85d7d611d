#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <vector>

#include "kalendo/calendar/MonthGridView.h"

namespace kalendo::picker {

// The parts of the grid's table besides the table itself.
enum class GridPartKind { ColumnHeader, WeekHeader, RowHeader, Cell };

// What a screen reader is told of the day grid: a table named after the shown month, with the
// full weekday names as column headers, the week column's header "Week" and its week numbers
// as row headers, and 42 cells named with their full date, weekday and week
// ("Wednesday, 15 January 2003, week 2") in the user's language, selected, focused and
// (in their description) today as they are.
class MonthGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit MonthGridAccessible(MonthGridView* grid);
    ~MonthGridAccessible() override;

    MonthGridView* Grid() const;
    // The children: the column headers, the week column's header and row headers when shown,
    // then the cells row by row.
    int ColumnHeaderChild(int column) const { return column; }
    int WeekHeaderChild() const { return 7; }
    int RowHeaderChild(int row) const { return 8 + row; }
    int CellChild(int cell) const { return CellChild(*Grid(), cell); }
    static int CellChild(const MonthGridView& grid, int cell) { return (grid.WeekNumbersVisible() ? 14 : 7) + cell; }

    // The texts of the parts.
    QString CellName(int cell) const;
    QString ColumnName(int column) const;
    QString RowName(int row) const;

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
    QString columnDescription(int column) const override { return ColumnName(column); }
    QString rowDescription(int row) const override { return RowName(row); }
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
    QAccessibleInterface* PartInterface(GridPartKind kind, int index) const;

    // The parts' interfaces, made when first asked for; ids in Qt's accessibility cache.
    mutable std::vector<QAccessible::Id> columnHeaders_, rowHeaders_, cells_;
    mutable QAccessible::Id weekHeader_ = 0;
};

// Makes the picker's window a dialog and its grid a table for assistive technology; once per
// program, before the first window is shown.
void InstallAccessibility();

// Tells assistive technology that the grid shows another month or another selected day.
void AnnounceMonthChange(MonthGridView& grid, bool monthChanged);

}  // namespace kalendo::picker
