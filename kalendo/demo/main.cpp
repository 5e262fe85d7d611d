#include <cstdio>
#include <string>

#include "kalendo/Translations.h"
#include "kalendo/demo/frmKalendo.h"
#include "kalendo/platform/forms/Application.h"
#include "kalendo/platform/forms/SharedForm.h"

namespace {

// The application's reference to its start-up window; the window's unload clears it.
kalendo::forms::SharedForm<kalendo::frmKalendo> g_frmKalendo;

}  // namespace

int main(int argc, char** argv) {
    if (const std::string problem = kalendo::forms::Application::DisplayProblem(); !problem.empty()) {
        std::fprintf(stderr, "kalendo: %s\n", problem.c_str());
        return 1;
    }
    kalendo::forms::Application application(argc, argv);
    // What the windows say to assistive technology comes in the user's language; the texts they
    // show are their own and stay as they are.
    kalendo::installTranslator(application);
    g_frmKalendo->Show();
    return kalendo::forms::Application::exec();
}
