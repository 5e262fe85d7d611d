#pragma once

#include <QCoreApplication>
#include <memory>

#include "kalendo/platform/forms/ApplicationEnd.h"

namespace kalendo::forms {

// The one shared instance of a window class: created on first use and forgotten when the window
// unloads, so that the next use starts from a new window with its initial values. Whoever still
// holds the shared_ptr (a caller inside a modal Show) keeps the old instance readable until it
// lets go. The instance goes with the application at the latest, also when it was never shown.
template <class F>
class SharedForm {
public:
    SharedForm() = default;
    SharedForm(const SharedForm&) = delete;
    SharedForm& operator=(const SharedForm&) = delete;

    std::shared_ptr<F> Get() {
        if (!instance_) {
            instance_ = Create();
            instance_->AddUnloadListener([this] { instance_.reset(); });
            applicationEnd_.Arm();
        }
        return instance_;
    }

    F* operator->() { return Get().get(); }
    bool Exists() const { return static_cast<bool>(instance_); }

    // A new instance that is not the shared one (its unload leaves the shared reference alone),
    // deleted as the shared ones are.
    static std::shared_ptr<F> Create() { return std::shared_ptr<F>(new F, DeleteLater); }

private:
    // A window may go while one of its own handlers runs; it is deleted once that has returned.
    // When the application ends no event loop runs again, so it is deleted at once.
    static void DeleteLater(F* form) {
        if (QCoreApplication::instance() != nullptr && !ApplicationEnd::Releasing()) {
            form->deleteLater();
        } else {
            delete form;
        }
    }

    std::shared_ptr<F> instance_;
    ApplicationEnd applicationEnd_{[this] { instance_.reset(); }};
};

}  // namespace kalendo::forms
