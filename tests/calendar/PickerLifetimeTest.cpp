// The shared picker and the application's end, in a child process that has an application of
// its own and ends with it.
#include <gtest/gtest.h>

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "kalendo/calendar/frmCalendar.h"
#include "kalendo/platform/forms/Application.h"

namespace kalendo::test {
namespace {

// Anything Qt has to say once the application has gone is about a widget that outlived it.
void FailOnMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "Qt after the application ended: %s\n", qPrintable(message));
    std::_Exit(1);
}

// A program that touches the shared picker but never opens it, and ends after its application.
[[noreturn]] void TouchThePickerAndEnd() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "picker";
    char* argv[] = {name, nullptr};
    {
        forms::Application application(argc, argv);
        SharedCalendar()->ShowWeeks = true;
    }
    qInstallMessageHandler(FailOnMessage);
    std::exit(0);
}

// The picker goes with the application, not later with the program's statics.
TEST(SharedPickerLifetime, EndsWithTheApplication) {
    EXPECT_EXIT(TouchThePickerAndEnd(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kalendo::test
