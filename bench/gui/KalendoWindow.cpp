// frmKalendo started as the kalendo program starts it, ending after its first paint.
#include "bench/gui/FirstPaint.h"
#include "demo/frmKalendo.h"
#include "platform/forms/Application.h"

int main(int argc, char** argv) {
    kalendo::forms::Application application(argc, argv);
    kalendo::frmKalendo window;
    kalendo::bench::ExitAfterFirstPaint(window);
    window.Show();
    return kalendo::forms::Application::exec();
}
