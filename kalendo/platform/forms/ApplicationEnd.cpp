#include "kalendo/platform/forms/ApplicationEnd.h"

#include <QCoreApplication>
#include <utility>

#include "kalendo/platform/forms/Event.h"

namespace kalendo::forms {

namespace {

// Plain pointers and flags, so that they are there before and after every static that holds an
// ApplicationEnd.
ApplicationEnd* g_first = nullptr;
bool g_armed = false;
bool g_releasing = false;

}  // namespace

ApplicationEnd::ApplicationEnd(std::function<void()> release) : release_(std::move(release)), next_(g_first) {
    if (g_first != nullptr) g_first->previous_ = this;
    g_first = this;
}

ApplicationEnd::~ApplicationEnd() {
    if (previous_ != nullptr) previous_->next_ = next_;
    else g_first = next_;
    if (next_ != nullptr) next_->previous_ = previous_;
}

void ApplicationEnd::Arm() {
    if (g_armed) return;
    // Qt calls its post routines from the application object's destructor, before the window
    // system goes.
    qAddPostRoutine(&ApplicationEnd::ReleaseAll);
    g_armed = true;
}

bool ApplicationEnd::Releasing() { return g_releasing; }

void ApplicationEnd::ReleaseAll() {
    g_armed = false;
    g_releasing = true;
    for (ApplicationEnd* end = g_first; end != nullptr;) {
        ApplicationEnd* const next = end->next_;
        RunHandler(end->release_);
        end = next;
    }
    g_releasing = false;
}

}  // namespace kalendo::forms
