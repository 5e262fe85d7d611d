#pragma once

#include <QObject>
#include <chrono>

#include "kalendo/MonthModel.h"
#include "kalendo/widgets/MonthView.h"

namespace kalendo::test {

// The least owner a MonthView needs: it keeps the month, makes the moves the view asks for,
// selects a clicked day, and counts what the view asked.
struct MonthViewOwner {
    explicit MonthViewOwner(std::chrono::sys_days selected, std::chrono::weekday firstDay = std::chrono::Monday,
                            WeekRule rule = WeekRule::Iso())
        : month(selected, firstDay, rule) {
        view.setMonth(month);
        QObject::connect(&view, &widgets::MonthView::moveRequested, &view, [this](GridMove move) {
            if (month.Move(move)) view.setMonth(month);
        });
        QObject::connect(&view, &widgets::MonthView::cellClicked, &view, [this](int cell) {
            ++clicks;
            if (month.Selectable(cell) && month.Select(month.CellDay(cell))) view.setMonth(month);
        });
        QObject::connect(&view, &widgets::MonthView::cellDoubleClicked, &view, [this](int) { ++doubleClicks; });
        QObject::connect(&view, &widgets::MonthView::weekClicked, &view, [this](int row) { weekRow = row; });
        QObject::connect(&view, &widgets::MonthView::activateRequested, &view, [this] { ++activations; });
    }

    std::chrono::year_month_day Selected() const { return std::chrono::year_month_day{month.Selected()}; }

    MonthModel month;
    widgets::MonthView view;
    int clicks = 0, doubleClicks = 0, activations = 0, weekRow = -1;
};

}  // namespace kalendo::test
