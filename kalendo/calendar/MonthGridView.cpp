/*
 * Fits the general month view into the picker's window. The constructor hands the base class a
 * fixed layout and turns its Qt signals into the events the window handles; the overrides then
 * supply texts and colours. The texts are worked out on each call from the month last set, and are
 * empty while there is none.
 */
#include "kalendo/calendar/MonthGridView.h"

#include <QMouseEvent>
#include <chrono>
#include <utility>

#include "kalendo/calendar/PickerAccessible.h"
#include "kalendo/calendar/PickerTexts.h"
#include "kalendo/platform/forms/Colors.h"
#include "kalendo/platform/forms/Twips.h"

namespace kalendo::picker {

namespace {

using forms::TwipsToPixels;

// The layout in twips, inside the grid: day names, cells 615 wide on a 600 pitch (and 495 high
// on 480) so that the borders of neighbouring cells fall on one line, and the week column.
constexpr double kWeekTops[MonthModel::kRows] = {390, 870, 1335, 1815, 2280, 2760};

widgets::MonthView::Places PickerPlaces() {
    widgets::MonthView::Places places;
    for (int cell = 0; cell < MonthModel::kCells; ++cell) {
        // Cell 8 is column 1 of row 1, so it starts at 1020, 720; cell 7 spans 420 to 1035 and
        // overlaps it by 15 twips, which makes the shared border.
        places.cells[static_cast<size_t>(cell)] = TwipsToPixels(420 + 600 * (cell % 7), 240 + 480 * (cell / 7), 615, 495);
    }
    for (int column = 0; column < 7; ++column) {
        places.days[static_cast<size_t>(column)] = TwipsToPixels(420 + 600 * column, 0, 615, 255);
    }
    for (int row = 0; row < MonthModel::kRows; ++row) {
        // The tops come from a table because their steps alternate between 480 and 465, while the
        // cells keep to 480: the number sits 150 twips below its row's top in row 0 and 120 in row
        // 5.
        places.weeks[static_cast<size_t>(row)] = TwipsToPixels(135, kWeekTops[row], 255, 225);
    }
    // On the line of the day names.
    places.weekHeader = TwipsToPixels(75, 0, 375, 255);
    places.cellText = Qt::AlignLeft | Qt::AlignTop;
    places.weekHeaderText = Qt::AlignLeft | Qt::AlignTop;
    places.textMargin = 2;
    places.weekYears = false;
    return places;
}

}  // namespace

MonthGridView::MonthGridView(QWidget* container)
    : MonthView(container), Control(*this, QPalette::Window, QPalette::WindowText, forms::WindowBackground,
                                    forms::WindowText) {
    setFocusPolicy(Qt::TabFocus);
    setPlaces(PickerPlaces());
    InstallPickerAccessibility();
    // The narrowing loses nothing, as cell indexes stay below MonthModel::kCells.
    connect(this, &MonthView::cellClicked, this, [this](int cell) { Click.Raise(static_cast<int16_t>(cell)); });
    connect(this, &MonthView::cellDoubleClicked, this, [this](int cell) { DblClick.Raise(static_cast<int16_t>(cell)); });
    connect(this, &MonthView::moveRequested, this, [this](GridMove move) { MoveKey.Raise(move); });
    connect(this, &MonthView::activateRequested, this, [this] { Confirm.Raise(); });
}

// Must agree with cell and selectedCell in colors(); change them together. A cell without a date
// counts as unselected.
uint32_t MonthGridView::CellBackColor(int cell) const {
    const auto& month = Month();
    const bool selected = month && month->HasDate(cell) && cell == month->SelectedCell();
    return selected ? forms::WindowBackground : forms::ButtonFace;
}

uint32_t MonthGridView::CellForeColor(int cell) const {
    return Month() && Month()->InMonth(cell) ? forms::Black : forms::Red;
}

QString MonthGridView::spoken(QString name) const { return LatinDigits(std::move(name)); }

QString MonthGridView::cellText(int cell) const {
    const auto& month = Month();
    if (!month || !month->HasDate(cell)) return {};
    // CellDay is a count of days, so it is split into year, month and day first: 15 January 2003
    // gives "15". QString::number ignores the locale and writes Latin digits.
    return QString::number(static_cast<unsigned>(std::chrono::year_month_day{month->CellDay(cell)}.day()));
}

// The weekday of a column depends on the month's week start, so without a month there is no
// caption.
QString MonthGridView::dayText(int column) const {
    if (!Month()) return {};
    return QString::fromStdString(picker::DayCaption(Month()->ColumnWeekday(column)));
}

QString MonthGridView::weekText(int row) const {
    if (!Month()) return {};
    return QString::number(Month()->RowWeek(row).week);
}

widgets::MonthView::Colors MonthGridView::colors() const {
    using forms::ToQColor;
    // The entries for outOfRange and selection are read from the widget's palette on each call, so
    // they follow a palette change.
    return {.background = ToQColor(forms::WindowBackground),
            .header = ToQColor(forms::WindowText),
            .cell = ToQColor(forms::ButtonFace),
            .selectedCell = ToQColor(forms::WindowBackground),
            .text = ToQColor(forms::Black),
            .otherMonth = ToQColor(forms::Red),
            .outOfRange = palette().color(QPalette::Disabled, QPalette::Text),
            .grid = ToQColor(forms::WindowFrame),
            .selection = palette().color(QPalette::Highlight),
            // The picker selects one day and shows no working calendar.
            .run = ToQColor(forms::WindowBackground),
            .offDay = ToQColor(forms::Black),
            .holiday = ToQColor(forms::ButtonFace)};
}

// Raises the control's own event only; MonthView's handler is not called.
void MonthGridView::mouseMoveEvent(QMouseEvent* event) { RaiseMouseMove(*event); }

}  // namespace kalendo::picker
