#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kalendo/MonthModel.h"
#include "kalendo/calendar/CalendarExport.h"
#include "kalendo/platform/forms/Control.h"
#include "kalendo/platform/forms/Event.h"
#include "kalendo/widgets/MonthView.h"

namespace kalendo::picker {

// The picker's month: a MonthView as a control of the picker's window. It stands in the places
// of the picker's layout (given in twips), draws in the colours windows give (the selected day
// on the window background, the others on the button face; days of other months red, of the
// month black), shows the picker's own day names and Latin digits (the picker's dates are read
// back as text), and raises the window's events with a cell's index. It is reached by Tab
// alone: a click on a day leaves the focus where it was, so Enter after a click is still the
// window's Enter.
class KALENDO_CALENDAR_EXPORT MonthGridView : public widgets::MonthView, public forms::Control {
public:
    explicit MonthGridView(QWidget* container);

    void SetMonth(const MonthModel& month) { setMonth(month); }
    const std::optional<MonthModel>& Month() const { return month(); }
    void SetWeekNumbersVisible(bool visible) { setWeekNumbersVisible(visible); }
    bool WeekNumbersVisible() const { return weekNumbersVisible(); }

    // What a cell shows, as it is drawn: its caption (empty beside the ends of the dates), and
    // its colours as windows give them.
    std::string CellCaption(int cell) const { return cellText(cell).toStdString(); }
    uint32_t CellBackColor(int cell) const;
    uint32_t CellForeColor(int cell) const;
    std::string DayCaption(int column) const { return dayText(column).toStdString(); }
    std::string WeekCaption(int row) const { return weekText(row).toStdString(); }
    // The row's week-year where it is not the shown year, else empty: named to screen readers
    // (the picker's fixed layout has no room to draw it).
    std::string WeekYearCaption(int row) const { return weekYearText(row).toStdString(); }
    static constexpr const char* kWeekHeader = "Wk";

    // Places in pixels, inside the control.
    QRect CellRect(int cell) const { return cellRect(cell); }
    QRect DayRect(int column) const { return dayRect(column); }
    QRect WeekRect(int row) const { return weekRect(row); }
    QRect WeekHeaderRect() const { return weekHeaderRect(); }
    std::optional<int> CellAt(QPoint point) const { return cellAt(point); }

    forms::Event<int16_t> Click;     // a cell clicked, by index
    forms::Event<int16_t> DblClick;  // a cell double-clicked, after its Click
    forms::Event<GridMove> MoveKey;  // a key or the wheel asks for a move
    forms::Event<> Confirm;          // Enter or Space on the focused day

    QString cellText(int cell) const override;
    QString dayText(int column) const override;
    QString weekText(int row) const override;
    QString weekHeaderText() const override { return QString::fromLatin1(kWeekHeader); }
    Colors colors() const override;
    // The picker's grid is told as a table, with its row and column headers.
    bool accessibleAsTable() const override { return true; }
    // Its numbers are read back through the date library, in Latin digits: so are they spoken.
    QString spoken(QString name) const override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace kalendo::picker
