// frmKalendo started as the kalendo program starts it, ending after its first paint.
#include "bench/gui/FirstPaint.h"
#include "kalendo/demo/frmKalendo.h"
#include "kalendo/platform/forms/Application.h"

int main(int argc, char** argv) {
    kalendo::forms::Application application(argc, argv);
    kalendo::frmKalendo window;
    kalendo::bench::ExitAfterFirstPaint(window);
    window.Show();
    return kalendo::forms::Application::exec();
}
