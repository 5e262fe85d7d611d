#pragma once

#include <QDate>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "kalendo/platform/datelib/Environment.h"
#include "tests/walk/Actions.h"

class QWidget;

namespace kalendo {
class CalendarWidget;
class DateEdit;
}  // namespace kalendo

namespace kalendo::walk {

// A seeded random walk through the widgets for layouts: a window with a DateEdit and a
// CalendarWidget, under one of the locales its users type in. Texts and keys go into the field
// and its popup, clicks and keys into the calendar, and a program's calls (dates, ranges, some
// of them invalid or reversed, formats, locales, read-only) come in between. After every action
// the invariants of WidgetInvariants.h are checked. Everything follows from the seed.
class WidgetWalk {
public:
    WidgetWalk(uint64_t seed, int actions);
    ~WidgetWalk();
    WidgetWalk(const WidgetWalk&) = delete;
    WidgetWalk& operator=(const WidgetWalk&) = delete;

    // Runs the walk: nothing when every action kept the invariants, otherwise what broke, with
    // the seed and the action.
    std::optional<std::string> Run();

    int ActionsDone() const { return done_; }
    int PopupsOpened() const { return popupsOpened_; }

private:
    void Build();
    void Act();
    void ActOnField();
    void ActOnPopup();
    void ActOnCalendar();
    void ActAsTheProgram();
    void Choose(const std::vector<Action>& actions);
    int Random(int below);
    QDate RandomDate();
    std::string RandomText();

    uint64_t seed_;
    int actions_;
    std::mt19937_64 random_;
    std::optional<environment::ScopedPin> pin_;
    QDate today_;
    std::unique_ptr<QWidget> window_;
    DateEdit* edit_ = nullptr;
    CalendarWidget* calendar_ = nullptr;
    QDate lastSignalled_;       // what the field's dateChanged said last
    bool fieldSignalled_ = false;
    QDate calendarSelected_;    // the calendar's selection when selectionChanged last came
    int done_ = 0;
    int popupsOpened_ = 0;
    std::string action_;
    std::optional<std::string> failure_;
};

}  // namespace kalendo::walk
