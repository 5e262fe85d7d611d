#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

#include "kalendo/platform/forms/Form.h"

namespace kalendo::forms::test {

// A window that records what the layer raises on it.
class TestForm : public Form {
public:
    TestForm() {
        SetBorderStyle(BorderStyle::FixedSingle);
        SetClientArea(1500, 1500, 6000, 4500);
    }

    int loads = 0;
    int showings = 0;
    bool visibleWhenShowing = false;  // at the last Form_Showing
    int unloads = 0;
    int activates = 0;
    std::vector<int16_t> keys;      // KeyAscii of every Form_KeyPress
    std::vector<double> mouseMoves; // X of every Form_MouseMove
    std::function<void()> onLoad;

protected:
    void Form_Load() override {
        ++loads;
        if (onLoad) onLoad();
    }
    void Form_Showing() override {
        ++showings;
        visibleWhenShowing = isVisible();
    }
    void Form_Unload() override { ++unloads; }
    void Form_Activate() override { ++activates; }
    void Form_KeyPress(int16_t& KeyAscii) override { keys.push_back(KeyAscii); }
    void Form_MouseMove(int16_t, int16_t, double X, double) override { mouseMoves.push_back(X); }
};

// Shows the window modelessly and waits until it is the active window with its focus set.
inline bool ShowActive(Form& form) {
    form.Show();
    return QTest::qWaitForWindowActive(&form);
}

// Runs the application's event loop until something ends it and returns its exit code; 1 when
// nothing did within ten seconds (the watchdog goes with the call, so it cannot end a later loop).
inline int RunEventLoop() {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(10000);
    return QCoreApplication::exec();
}

// Lets queued work (SendKeys, deferred deletes) run.
inline void ProcessEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace kalendo::forms::test
