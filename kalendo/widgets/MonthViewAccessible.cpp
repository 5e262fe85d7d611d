/*
 * Presents a MonthView to assistive technology as a parent with day names, week numbers and day
 * cells as children, none of which is a widget of its own. Qt gets the parent from a factory; the
 * parent makes each child when it is first asked for, registers it with QAccessible and keeps its
 * id. Children hold only a kind and an index and read the view afresh on every call, so they share
 * its current month. When the month changes, Announce drops the cell objects before it reports the
 * new names, and the destructor deletes whatever is still registered.
 */
#include "kalendo/widgets/MonthViewAccessible.h"

#include <mutex>

namespace kalendo::widgets {

namespace {

// A header, a week number or a day cell of the view.
class Part : public QAccessibleInterface, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
    // The index is a column for a day name, a row for a week number and 0 to 41 for a day cell;
    // the week header gets 0 and ignores it. The view is not owned: the parent's destructor
    // deletes the parts.
    Part(MonthView* view, MonthViewPart kind, int index) : view_(view), kind_(kind), index_(index) {}

    bool isValid() const override { return view_ != nullptr; }
    // There is no QObject behind a part, so Qt cannot find it by object. It is reached by its
    // registered id, and its window comes from the parent.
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
        switch (t) {
            case QAccessible::Name:
                switch (kind_) {
                    case MonthViewPart::ColumnHeader: return view_->accessibleColumnName(index_);
                    case MonthViewPart::WeekHeader: return view_->accessibleWeekHeaderName();
                    case MonthViewPart::RowHeader: return view_->accessibleRowName(index_);
                    case MonthViewPart::Cell: return view_->accessibleCellName(index_);
                }
                break;
            case QAccessible::Description:
                if (kind_ == MonthViewPart::Cell) return view_->accessibleCellDescription(index_);
                break;
            default: break;
        }
        return {};
    }

    QAccessible::Role role() const override {
        switch (kind_) {
            case MonthViewPart::ColumnHeader:
            case MonthViewPart::WeekHeader: return QAccessible::ColumnHeader;
            case MonthViewPart::RowHeader: return QAccessible::RowHeader;
            case MonthViewPart::Cell: break;
        }
        return view_->accessibleAsTable() ? QAccessible::Cell : QAccessible::ListItem;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (kind_ != MonthViewPart::Cell) return state;
        const auto& month = view_->month();
        // Before the first setMonth, or where the cell holds no date, the cell still exists as a
        // child but is disabled and can be neither focused nor selected.
        if (!month || !month->HasDate(index_)) {
            state.disabled = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        // A day that cannot be selected stays focusable, so it can still be read out, but is
        // reported as disabled.
        state.disabled = !month->Selectable(index_);
        const bool selected = index_ == month->SelectedCell();
        state.selected = selected;
        state.focused = selected && view_->hasFocus();
        return state;
    }

    QRect rect() const override {
        QRect place;
        switch (kind_) {
            case MonthViewPart::ColumnHeader: place = view_->dayRect(index_); break;
            case MonthViewPart::WeekHeader: place = view_->weekHeaderRect(); break;
            case MonthViewPart::RowHeader: place = view_->weekRect(index_); break;
            case MonthViewPart::Cell: place = view_->cellRect(index_); break;
        }
        // The view gives places in its own pixels while accessibility wants screen coordinates.
        // Mapping on each call keeps the answer right after the window moves.
        return QRect(view_->mapToGlobal(place.topLeft()), place.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Headers inherit the cell and action interfaces too but must not offer them, since index_
        // means a day only for a cell. The casts matter: each base sits at its own address, and
        // the caller gets a bare void pointer.
        if (kind_ != MonthViewPart::Cell) return nullptr;
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return {Table()->child(Table()->ColumnHeaderChild(columnIndex()))};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        // With the week numbers hidden there are no row header children to point to.
        if (!view_->weekNumbersVisible()) return {};
        return {Table()->child(Table()->RowHeaderChild(rowIndex()))};
    }
    // Cells are numbered row by row, seven to a row: cell 17 is column 3 (17 % 7) of row 2 (17 /
    // 7), both counted from 0.
    int columnIndex() const override { return index_ % 7; }
    int rowIndex() const override { return index_ / 7; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return Table(); }

    // QAccessibleActionInterface: pressing a day chooses it, as a double click does.
    QStringList actionNames() const override {
        const auto& month = view_->month();
        if (!month || !month->HasDate(index_) || !month->Selectable(index_)) return {};
        return {pressAction()};
    }
    void doAction(const QString& name) override {
        // An empty action list also covers a view without a month, so the month can be
        // dereferenced below.
        if (name != pressAction() || actionNames().isEmpty()) return;
        // activateRequested carries no cell, so the click goes first to let the owner move the
        // selection to this day. A day already selected needs no click.
        if (index_ != view_->month()->SelectedCell()) emit view_->cellClicked(index_, Qt::NoModifier);
        emit view_->activateRequested();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return name == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList{};
    }

private:
    MonthViewAccessible* Table() const {
        // The cast relies on Factory being what answers for a MonthView. Qt keeps one interface
        // per object, so all parts reach the same parent.
        return static_cast<MonthViewAccessible*>(QAccessible::queryAccessibleInterface(view_));
    }

    MonthView* view_;
    MonthViewPart kind_;
    int index_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    // Subclasses of MonthView match as well. Null for other objects lets Qt ask its remaining
    // factories.
    if (auto* view = qobject_cast<MonthView*>(object)) return new MonthViewAccessible(view);
    return nullptr;
}

}  // namespace

// The parent's role is fixed here, while a part asks accessibleAsTable each time its role is read,
// so a view should give the same answer throughout its life.
MonthViewAccessible::MonthViewAccessible(MonthView* view) : QAccessibleWidget(view, view->accessibleAsTable() ? QAccessible::Table : QAccessible::List) {}

// Registered interfaces belong to QAccessible's cache and would outlive this object, holding a
// pointer to the view, unless deleted by id.
MonthViewAccessible::~MonthViewAccessible() {
    ForgetCells();
    for (const auto* ids : {&columnHeaders_, &rowHeaders_}) {
        for (QAccessible::Id id : *ids) {
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
        }
    }
    if (weekHeader_ != 0) QAccessible::deleteAccessibleInterface(weekHeader_);
}

void MonthViewAccessible::Install() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

MonthView* MonthViewAccessible::View() const { return static_cast<MonthView*>(widget()); }

void* MonthViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString MonthViewAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && View()->month()) return View()->accessibleTableName();
    return QAccessibleWidget::text(t);
}

// The cells come last among the children, so the index one past the final cell is the count.
int MonthViewAccessible::childCount() const { return CellChild(MonthModel::kCells); }

QAccessibleInterface* MonthViewAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    if (index < 7) return PartInterface(MonthViewPart::ColumnHeader, index);
    const int cellsFrom = CellChild(0);
    if (index < cellsFrom) {
        return index == WeekHeaderChild() ? PartInterface(MonthViewPart::WeekHeader, 0)
                                          : PartInterface(MonthViewPart::RowHeader, index - RowHeaderChild(0));
    }
    return PartInterface(MonthViewPart::Cell, index - cellsFrom);
}

QAccessibleInterface* MonthViewAccessible::PartInterface(MonthViewPart kind, int index) const {
    // An id of 0 means not made yet. Later calls return the same object for the same id, which
    // indexOfChild depends on.
    const auto make = [&](QAccessible::Id& id) {
        if (id == 0) id = QAccessible::registerAccessibleInterface(new Part(View(), kind, index));
        return QAccessible::accessibleInterface(id);
    };
    switch (kind) {
        case MonthViewPart::ColumnHeader:
            columnHeaders_.resize(7);
            return make(columnHeaders_[static_cast<size_t>(index)]);
        case MonthViewPart::WeekHeader: return make(weekHeader_);
        case MonthViewPart::RowHeader:
            rowHeaders_.resize(MonthModel::kRows);
            return make(rowHeaders_[static_cast<size_t>(index)]);
        case MonthViewPart::Cell: break;
    }
    // The first resize fills the list with zero ids; later ones change nothing.
    cells_.resize(MonthModel::kCells);
    return make(cells_[static_cast<size_t>(index)]);
}

void MonthViewAccessible::ForgetCells() {
    for (QAccessible::Id& id : cells_) {
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
        // Back to 0, so that the next request makes a new part under a new id instead of looking
        // up a deleted one.
        id = 0;
    }
}

int MonthViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < childCount(); ++i) {
        // Compares addresses, and makes any part not yet asked for along the way.
        if (this->child(i) == child) return i;
    }
    return -1;
}

QAccessibleInterface* MonthViewAccessible::childAt(int x, int y) const {
    // Only day cells are found by point; over a day name or week number the answer is null.
    const std::optional<int> cell = View()->cellAt(View()->mapFromGlobal(QPoint(x, y)));
    return cell ? child(CellChild(*cell)) : nullptr;
}

QAccessibleInterface* MonthViewAccessible::focusChild() const {
    const auto& month = View()->month();
    if (!View()->hasFocus() || !month) return nullptr;
    return child(CellChild(month->SelectedCell()));
}

QAccessibleInterface* MonthViewAccessible::cellAt(int row, int column) const {
    // Checked before the sum, since a column of 7 would otherwise land on the first cell of the
    // next row.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return child(CellChild(row * 7 + column));
}

int MonthViewAccessible::selectedCellCount() const { return View()->month() ? 1 : 0; }

QList<QAccessibleInterface*> MonthViewAccessible::selectedCells() const {
    const auto& month = View()->month();
    if (!month) return {};
    return {child(CellChild(month->SelectedCell()))};
}

void MonthViewAccessible::Announce(MonthView& view, bool monthChanged) {
    // Without a month there is no cell to name, and with no assistive technology listening the
    // events would be wasted work.
    if (!view.month() || !QAccessible::isActive()) return;
    const int child = CellChild(view, view.month()->SelectedCell());
    if (monthChanged) {
        // With no child set, this event concerns the view itself, whose name contains the month.
        QAccessibleEvent named(&view, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        // The days moved under the cells: each cell is a new object, and the selected one says
        // its new name.
        if (auto* table = dynamic_cast<MonthViewAccessible*>(QAccessible::queryAccessibleInterface(&view))) {
            table->ForgetCells();
        }
        // Sent after ForgetCells, so a listener that looks up the child gets the newly made part.
        QAccessibleEvent renamed(&view, QAccessible::NameChanged);
        renamed.setChild(child);
        QAccessible::updateAccessibility(&renamed);
    }
    QAccessibleEvent selected(&view, QAccessible::Selection);
    selected.setChild(child);
    QAccessible::updateAccessibility(&selected);
    if (view.hasFocus()) {
        QAccessibleEvent focused(&view, QAccessible::Focus);
        focused.setChild(child);
        QAccessible::updateAccessibility(&focused);
    }
}

}  // namespace kalendo::widgets
