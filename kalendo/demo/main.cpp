#include <cstdio>

#include "kalendo/demo/frmKalendo.h"
#include "kalendo/platform/forms/Application.h"
#include "kalendo/platform/forms/SharedForm.h"

namespace {

// The application's reference to its start-up window; the window's unload clears it.
kalendo::forms::SharedForm<kalendo::frmKalendo> g_frmKalendo;

}  // namespace

int main(int argc, char** argv) {
    if (!kalendo::forms::Application::DisplayConfigured()) {
        std::fputs("kalendo: no display to show the window on; set DISPLAY (or WAYLAND_DISPLAY) and start it again\n",
                   stderr);
        return 1;
    }
    kalendo::forms::Application application(argc, argv);
    g_frmKalendo->Show();
    return kalendo::forms::Application::exec();
}
