/*
 * Presents the painted month grid to assistive technology as a table whose headers and day cells
 * are objects of their own. Qt asks Factory for the grid's interface; the table then makes its
 * parts on first request, registers them with Qt and keeps their ids until it is destroyed. Parts
 * hold only a kind and an index and read the month, geometry and focus from the grid at each
 * question, so they need no update when the month changes. InstallAccessibility has to run before
 * a grid is queried, and AnnounceMonthChange after its month has been set.
 */
#include "kalendo/calendar/MonthGridAccessible.h"

#include <QDate>
#include <QLocale>
#include <chrono>
#include <mutex>

#include "kalendo/calendar/PickerTexts.h"
#include "kalendo/calendar/QtDates.h"
#include "kalendo/calendar/frmCalendar.h"

namespace kalendo::picker {

namespace {

// Qt numbers weekdays 1 Monday ... 7 Sunday.
Qt::DayOfWeek ToQtDay(std::chrono::weekday day) { return static_cast<Qt::DayOfWeek>(day.iso_encoding()); }

// A header, a week number or a day cell of the grid.
class GridPart : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    using Kind = GridPartKind;

    // `index` is a column for a column header, a row for a row header and row * 7 + column for a
    // day cell; the week header makes no use of it.
    GridPart(MonthGridView* grid, Kind kind, int index) : grid_(grid), kind_(kind), index_(index) {}

    bool isValid() const override { return grid_ != nullptr; }
    // A part has no QObject behind it, so Qt can neither find it by object nor drop it with one:
    // PartInterface registers it, and the table's destructor deletes it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Table()->window(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return Table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        const MonthGridAccessible* table = Table();
        switch (t) {
            case QAccessible::Name:
                switch (kind_) {
                    case Kind::ColumnHeader: return table->ColumnName(index_);
                    case Kind::WeekHeader: return QStringLiteral("Week");
                    case Kind::RowHeader: return table->RowName(index_);
                    case Kind::Cell: return table->CellName(index_);
                }
                break;
            case QAccessible::Description:
                // The month is tested first because a grid may have none yet. The mark is a
                // description, so the cell's name stays the plain date.
                if (kind_ == Kind::Cell && grid_->Month() && grid_->Month()->IsToday(index_)) return QStringLiteral("Today");
                break;
            default: break;
        }
        return {};
    }

    QAccessible::Role role() const override {
        switch (kind_) {
            case Kind::ColumnHeader:
            case Kind::WeekHeader: return QAccessible::ColumnHeader;
            case Kind::RowHeader: return QAccessible::RowHeader;
            case Kind::Cell: break;
        }
        return QAccessible::Cell;
    }

    // Only day cells carry states. One without a date is disabled and can be neither focused nor
    // selected, even if its index is the selected one.
    QAccessible::State state() const override {
        QAccessible::State state;
        if (kind_ != Kind::Cell) return state;
        const auto& month = grid_->Month();
        if (!month || !month->HasDate(index_)) {
            state.disabled = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        const bool selected = index_ == month->SelectedCell();
        state.selected = selected;
        // Keyboard focus belongs to the grid widget as a whole; the selected cell stands in for
        // it, in step with focusChild of the table.
        state.focused = selected && grid_->hasFocus();
        return state;
    }

    QRect rect() const override {
        QRect place;
        switch (kind_) {
            case Kind::ColumnHeader: place = grid_->DayRect(index_); break;
            case Kind::WeekHeader: place = grid_->WeekHeaderRect(); break;
            case Kind::RowHeader: place = grid_->WeekRect(index_); break;
            case Kind::Cell: place = grid_->CellRect(index_); break;
        }
        // The grid gives its rectangles in its own coordinates, while accessibility clients expect
        // screen coordinates. Only the corner needs mapping.
        return QRect(grid_->mapToGlobal(place.topLeft()), place.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface && kind_ == Kind::Cell) {
            // The cast has to come before the conversion to void*: with two base classes the table
            // cell part lies at another address than the object itself, and the receiver casts the
            // pointer straight back to that interface.
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return {Table()->child(Table()->ColumnHeaderChild(columnIndex()))};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        // Without week numbers there is no row header to name, so the list is empty.
        if (!grid_->WeekNumbersVisible()) return {};
        return {Table()->child(Table()->RowHeaderChild(rowIndex()))};
    }
    // Cell 17 lies in column 17 % 7 = 3 of row 17 / 7 = 2, both counted from 0 without the
    // headers. This has a meaning for day cells alone, the one kind for which interface_cast hands
    // out this interface.
    int columnIndex() const override { return index_ % 7; }
    int rowIndex() const override { return index_ / 7; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return Table(); }

private:
    MonthGridAccessible* Table() const {
        // The static cast rests on Factory, which answers a MonthGridView with a
        // MonthGridAccessible. Qt keeps that interface, so the parts get the same table each time.
        return static_cast<MonthGridAccessible*>(QAccessible::queryAccessibleInterface(grid_));
    }

    MonthGridView* grid_;
    Kind kind_;
    int index_;
};

// Goes by the object's type and ignores the class name. Null leaves any other object to the
// remaining factories and Qt's own interfaces.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* grid = dynamic_cast<MonthGridView*>(object)) return new MonthGridAccessible(grid);
    // The picker is a dialog to a screen reader, named by its caption.
    if (auto* picker = dynamic_cast<frmCalendar*>(object)) return new QAccessibleWidget(picker, QAccessible::Dialog);
    return nullptr;
}

}  // namespace

MonthGridAccessible::MonthGridAccessible(MonthGridView* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

// Deletes the parts that were made; an id of 0 marks one nobody asked for. They hold a plain
// pointer to the grid, so they must not outlive this table.
MonthGridAccessible::~MonthGridAccessible() {
    for (const auto* ids : {&columnHeaders_, &rowHeaders_, &cells_}) {
        for (QAccessible::Id id : *ids) {
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
        }
    }
    if (weekHeader_ != 0) QAccessible::deleteAccessibleInterface(weekHeader_);
}

MonthGridView* MonthGridAccessible::Grid() const { return static_cast<MonthGridView*>(widget()); }

QString MonthGridAccessible::CellName(int cell) const {
    const auto& month = Grid()->Month();
    if (!month) return {};
    if (!month->HasDate(cell)) return QStringLiteral("No date");
    const QDate date = ToQDate(month->CellDay(cell));
    // English names read weekday, day, month and year; other languages their own long date.
    const QString named = UsesEnglishTexts() ? QLocale().toString(date, QStringLiteral("dddd, d MMMM yyyy"))
                                             : QLocale().toString(date, QLocale::LongFormat);
    // A week of another year than the day's says so: "Monday, 30 December 2024, week 1 of 2025".
    const WeekDate week = month->WeekOf(month->CellDay(cell));
    // The comparison is with the year of the day itself, not of the month shown, since a row may
    // hold days of two calendar years.
    const QString ofYear = week.weekYear == date.year() ? QString() : QStringLiteral(" of %1").arg(week.weekYear);
    return named + QStringLiteral(", week %1").arg(week.week) + ofYear;
}

QString MonthGridAccessible::ColumnName(int column) const {
    const auto& month = Grid()->Month();
    if (!month) return {};
    return QLocale().dayName(ToQtDay(month->ColumnWeekday(column)), QLocale::LongFormat);
}

QString MonthGridAccessible::RowName(int row) const {
    const auto& month = Grid()->Month();
    if (!month) return {};
    const std::string weekYear = Grid()->WeekYearCaption(row);
    return QStringLiteral("Week %1").arg(month->RowWeek(row).week) +
           (weekYear.empty() ? QString() : QStringLiteral(" of %1").arg(QString::fromStdString(weekYear)));
}

void* MonthGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    // Falling back to the base class keeps the other interfaces that a widget offers.
    return QAccessibleWidget::interface_cast(type);
}

// The name is the month and year shown, so it changes as the user pages. The standalone form is
// the one for a month without a day: Czech has "leden" here but "ledna" within a date.
QString MonthGridAccessible::text(QAccessible::Text t) const {
    const auto& month = Grid()->Month();
    if (t == QAccessible::Name && month) {
        const std::chrono::year_month shown = month->Shown();
        return QLocale().standaloneMonthName(static_cast<int>(static_cast<unsigned>(shown.month())),
                                             QLocale::LongFormat) +
               QStringLiteral(" %1").arg(static_cast<int>(shown.year()));
    }
    return QAccessibleWidget::text(t);
}

// Children are numbered column headers first (0 to 6), then what belongs to the week numbers, then
// the day cells. The index one past the last cell is therefore the count.
int MonthGridAccessible::childCount() const { return CellChild(MonthModel::kCells); }

QAccessibleInterface* MonthGridAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    if (index < 7) return PartInterface(GridPartKind::ColumnHeader, index);
    // Where the cells start depends on the grid, so it is asked for on each call. If they start at
    // 7, the branch for week numbers is never entered.
    const int cellsFrom = CellChild(0);
    if (index < cellsFrom) {
        return index == WeekHeaderChild() ? PartInterface(GridPartKind::WeekHeader, 0)
                                          : PartInterface(GridPartKind::RowHeader, index - RowHeaderChild(0));
    }
    return PartInterface(GridPartKind::Cell, index - cellsFrom);
}

// Makes a part at its first request and finds it by id afterwards, so the same index yields the
// same pointer, on which indexOfChild relies. Registering hands the part to Qt, which owns it
// until the destructor deletes it by id.
QAccessibleInterface* MonthGridAccessible::PartInterface(GridPartKind kind, int index) const {
    const auto make = [&](QAccessible::Id& id) {
        if (id == 0) id = QAccessible::registerAccessibleInterface(new GridPart(Grid(), kind, index));
        return QAccessible::accessibleInterface(id);
    };
    switch (kind) {
        case GridPartKind::ColumnHeader:
            // Only the first resize has an effect: it fills the list with 0, the mark for a part
            // not yet made. Later ones keep the ids.
            columnHeaders_.resize(7);
            return make(columnHeaders_[static_cast<size_t>(index)]);
        case GridPartKind::WeekHeader: return make(weekHeader_);
        case GridPartKind::RowHeader:
            rowHeaders_.resize(MonthModel::kRows);
            return make(rowHeaders_[static_cast<size_t>(index)]);
        case GridPartKind::Cell: break;
    }
    cells_.resize(MonthModel::kCells);
    return make(cells_[static_cast<size_t>(index)]);
}

// Compares pointers, making the parts it passes on the way. An interface that is no child of this
// table gives -1 after all of them have been tried.
int MonthGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < childCount(); ++i) {
        if (this->child(i) == child) return i;
    }
    return -1;
}

// Takes a screen position and finds day cells only; over a header or beside the cells the result
// is null.
QAccessibleInterface* MonthGridAccessible::childAt(int x, int y) const {
    const std::optional<int> cell = Grid()->CellAt(Grid()->mapFromGlobal(QPoint(x, y)));
    return cell ? child(CellChild(*cell)) : nullptr;
}

QAccessibleInterface* MonthGridAccessible::focusChild() const {
    const auto& month = Grid()->Month();
    if (!Grid()->hasFocus() || !month) return nullptr;
    return child(CellChild(month->SelectedCell()));
}

// Rows and columns count day cells alone, so row 2, column 3 is cell 17, which CellChild then
// moves past the headers. The bounds are checked first, as column 7 would otherwise land in the
// next row.
QAccessibleInterface* MonthGridAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return child(CellChild(row * 7 + column));
}

// A grid with a month has exactly one selected cell; selectedCells follows the same rule.
int MonthGridAccessible::selectedCellCount() const { return Grid()->Month() ? 1 : 0; }

QList<QAccessibleInterface*> MonthGridAccessible::selectedCells() const {
    const auto& month = Grid()->Month();
    if (!month) return {};
    return {child(CellChild(month->SelectedCell()))};
}

void InstallAccessibility() {
    static std::once_flag installed;
    // The guard lets every picker call this: the first call installs the factory and later ones do
    // nothing.
    std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

// Call it once the grid holds its new month and selection, because the events carry the selected
// cell as it is now. The name event sets no child and so concerns the table itself.
void AnnounceMonthChange(MonthGridView& grid, bool monthChanged) {
    if (!grid.Month()) return;
    // Events on the grid's object and a child index: nothing is made when no one listens.
    if (monthChanged) {
        QAccessibleEvent named(&grid, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    const int child = MonthGridAccessible::CellChild(grid, grid.Month()->SelectedCell());
    QAccessibleEvent selected(&grid, QAccessible::Selection);
    selected.setChild(child);
    QAccessible::updateAccessibility(&selected);
    // Without this test a screen reader would be drawn to the grid while the user is still working
    // in another control.
    if (grid.hasFocus()) {
        QAccessibleEvent focused(&grid, QAccessible::Focus);
        focused.setChild(child);
        QAccessible::updateAccessibility(&focused);
    }
}

}  // namespace kalendo::picker
