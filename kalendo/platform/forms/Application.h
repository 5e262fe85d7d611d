#pragma once

#include <QApplication>

namespace kalendo::forms {

// The application object of a program built on the forms layer. It delivers SendKeys("{TAB}")
// as one Tab keystroke to the focused control, queued behind the handler that sent it, and ends
// the event loop when the last window unloads (not when the last one is hidden).
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;

    // Whether the environment names a display to show windows on (DISPLAY, WAYLAND_DISPLAY or
    // QT_QPA_PLATFORM); without one the toolkit cannot start.
    static bool DisplayConfigured();
};

}  // namespace kalendo::forms
