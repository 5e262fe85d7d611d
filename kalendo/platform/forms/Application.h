#pragma once

#include <QApplication>
#include <string>

#include "kalendo/platform/forms/FormsExport.h"

namespace kalendo::forms {

// The application object of a program built on the forms layer. It delivers SendKeys("{TAB}")
// as one Tab keystroke to the focused control, queued behind the handler that sent it, and ends
// the event loop when the last window unloads (not when the last one is hidden).
class KALENDO_FORMS_EXPORT Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;

    // Why no window could be shown in this environment, as a sentence for the user; empty when
    // one can. Ask before constructing the application: Qt ends the process with a fatal error
    // there when it cannot open its display. An explicit QT_QPA_PLATFORM other than xcb is taken
    // as it is; otherwise the X display named by DISPLAY is tried, or the Wayland socket.
    static std::string DisplayProblem();
};

}  // namespace kalendo::forms
