#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "kalendo/MonthModel.h"
#include "kalendo/calendar/CalendarExport.h"
#include "kalendo/platform/forms/Control.h"
#include "kalendo/platform/forms/Event.h"

namespace kalendo::picker {

// The picker's month as one painted control: the day names, the 42 day cells and the week
// column, in the places of the picker's layout, drawn from a MonthModel. It takes the focus as
// one tab stop and shows a focus ring on the selected day; it turns keys, clicks and the wheel
// into events and leaves the moving to its window, which redraws it with SetMonth.
//
// One widget instead of some sixty labels: a month step repaints once, and the cells can be
// told to a screen reader as one table.
class KALENDO_CALENDAR_EXPORT MonthGridView : public QWidget, public forms::Control {
public:
    explicit MonthGridView(QWidget* container);

    void SetMonth(const MonthModel& month);
    const std::optional<MonthModel>& Month() const { return month_; }
    void SetWeekNumbersVisible(bool visible);
    bool WeekNumbersVisible() const { return weekNumbersVisible_; }
    // Off (the picker): the places of the picker's layout. On: the names, cells and week column
    // share out whatever size the control is given, for a widget in a layout.
    void SetFillsArea(bool fills);

    // What a cell shows, as it is drawn: its caption (empty beside the ends of the dates), and
    // its colours as windows give them (the selected day on the window background, the others
    // on the button face; days of other months red, of the month black).
    std::string CellCaption(int cell) const;
    uint32_t CellBackColor(int cell) const;
    uint32_t CellForeColor(int cell) const;
    std::string DayCaption(int column) const;
    std::string WeekCaption(int row) const;
    // The row's week-year where it is not the shown year (a first week that began in December,
    // a last week that ends in January), else empty. Drawn under the number when the control
    // fills its area (the picker's fixed layout has no room for it), and named to screen readers
    // in both.
    std::string WeekYearCaption(int row) const;
    static constexpr const char* kWeekHeader = "Wk";

    // Filling its area: room for the names, six rows and, with the week numbers, their week-years.
    QSize minimumSizeHint() const override;

    // Places in pixels, inside the control.
    QRect CellRect(int cell) const;
    QRect DayRect(int column) const;
    QRect WeekRect(int row) const;
    QRect WeekHeaderRect() const;
    // The cell at a point, if any.
    std::optional<int> CellAt(QPoint point) const;

    forms::Event<int16_t> Click;     // a cell clicked, by index
    forms::Event<int16_t> DblClick;  // a cell double-clicked, after its Click
    forms::Event<GridMove> MoveKey;  // a key or the wheel asks for a move
    forms::Event<> Confirm;          // Enter or Space on the focused day

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PaintCell(QPainter& painter, int cell) const;
    // The filling layout: the week column's width and the day names' height, in pixels.
    int WeekColumnWidth() const;
    int HeaderHeight() const;
    QFont WeekYearFont() const;

    std::optional<MonthModel> month_;
    bool weekNumbersVisible_ = false;
    bool fills_ = false;
    std::optional<int> pressed_;
    bool secondClick_ = false;
    int wheelAngle_ = 0;  // eighths of a degree not yet turned into month steps
};

}  // namespace kalendo::picker
