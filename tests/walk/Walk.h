#pragma once

#include <QEventLoop>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "kalendo/platform/controls/TextControl.h"
#include "kalendo/platform/datelib/Environment.h"
#include "tests/walk/Actions.h"
#include "tests/walk/HandlerErrors.h"

class QWidget;

namespace kalendo {
class frmCalendar;
class frmKalendo;
}  // namespace kalendo

namespace kalendo::walk {

// A seeded random walk of user actions through the real windows: frmKalendo with its fields,
// buttons and list, and the picker it opens (or that the walk opens itself through ShowCalendar
// with random options, to reach the time fields). Mouse and keys go through Qt's event path,
// as a user's would. After every action the invariants of Invariants.h are checked, and no
// event handler may have let an error escape. Everything, "today" included, follows from the
// seed, so a seed replays its walk.
class Walk {
public:
    Walk(uint64_t seed, int actions);
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    // Runs the walk: nothing when every action kept the invariants, otherwise what broke, with
    // the seed and the action.
    std::optional<std::string> Run();

    int ActionsDone() const { return done_; }
    int PickersOpened() const { return pickersOpened_; }

private:
    void Step();
    void Act();
    void ActOnKalendo();
    void ActOnPicker(frmCalendar& picker);
    void Choose(const std::vector<Action>& actions);
    void Check();
    void Fail(const std::string& broken);

    // The user's hands.
    // At `at` inside the widget, or at its middle.
    void Click(QWidget& widget, const std::string& name, std::optional<QPoint> at = std::nullopt);
    void DoubleClick(QWidget& widget, const std::string& name, std::optional<QPoint> at = std::nullopt);
    void TypeInto(QWidget& field, const std::string& name, bool timeField);
    void ChooseInList(QWidget& list, const std::string& name);
    void MoveOver(QWidget& widget, const std::string& name);
    void Close(QWidget& window, const std::string& name);

    void StartKalendo();
    void OpenPickerDirectly();
    frmCalendar* ShownPicker() const;
    int Random(int below);

    uint64_t seed_;
    int actions_;
    std::mt19937_64 random_;
    std::optional<environment::ScopedPin> pin_;
    std::unique_ptr<frmKalendo> kalendo_;
    HandlerErrors handlerErrors_;
    QEventLoop loop_;

    int done_ = 0;
    int pickersOpened_ = 0;
    // For each action under way, the picker that was shown when it began (or none): more than
    // one action is under way while a picker that an action opened runs its modal loop.
    std::vector<const frmCalendar*> pickerWhenBegun_;
    bool finishing_ = false;     // all actions done, or one failed: close what is open, then stop
    std::string action_;         // the action last begun, for the report
    const frmCalendar* seenPicker_ = nullptr;
    int lockedYear_ = 0;         // the year a picker without ShowYear keeps
    std::optional<std::string> failure_;
};

}  // namespace kalendo::walk
