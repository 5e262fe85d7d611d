#pragma once

#include <functional>

#include "kalendo/platform/forms/FormsExport.h"

namespace kalendo::forms {

// Lets an object that outlives the application (a window kept by a static) let go of it while
// the application object is being destroyed and the window system still stands: a widget
// deleted after its application makes Qt warn, or crash.
class KALENDO_FORMS_EXPORT ApplicationEnd {
public:
    explicit ApplicationEnd(std::function<void()> release);
    ~ApplicationEnd();
    ApplicationEnd(const ApplicationEnd&) = delete;
    ApplicationEnd& operator=(const ApplicationEnd&) = delete;

    // Asks for the release when the running application ends; a later application asks anew.
    void Arm();

    // Whether the releases are running: the application's event loop will not run again, so a
    // window has to be deleted at once rather than later.
    static bool Releasing();

private:
    static void ReleaseAll();

    std::function<void()> release_;
    // All ApplicationEnd objects, linked so that statics of any order may hold one.
    ApplicationEnd* previous_ = nullptr;
    ApplicationEnd* next_ = nullptr;
};

}  // namespace kalendo::forms
