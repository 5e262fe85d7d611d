#pragma once

#include <QCoreApplication>
#include <memory>

namespace kalendo::forms {

// The one shared instance of a window class: created on first use and forgotten when the window
// unloads, so that the next use starts from a new window with its initial values. Whoever still
// holds the shared_ptr (a caller inside a modal Show) keeps the old instance readable until it
// lets go.
template <class F>
class SharedForm {
public:
    std::shared_ptr<F> Get() {
        if (!instance_) {
            instance_ = std::shared_ptr<F>(new F, DeleteLater);
            instance_->AddUnloadListener([this] { instance_.reset(); });
        }
        return instance_;
    }

    F* operator->() { return Get().get(); }
    bool Exists() const { return static_cast<bool>(instance_); }

private:
    // A window may go while one of its own handlers runs; it is deleted once that has returned.
    static void DeleteLater(F* form) {
        if (QCoreApplication::instance() != nullptr) {
            form->deleteLater();
        } else {
            delete form;
        }
    }

    std::shared_ptr<F> instance_;
};

}  // namespace kalendo::forms
