#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "kalendo/platform/forms/FormsExport.h"

namespace kalendo::forms {

// Writes one line about an error that escaped an event handler to the standard error stream.
KALENDO_FORMS_EXPORT void ReportHandlerError(const char* what) noexcept;

// Runs an event handler at the boundary between the toolkit and a window's code. The toolkit's
// event loop cannot carry exceptions, so an error that escapes a handler is reported and the
// program goes on, as if the handler had ended at the failing statement.
template <class Handler>
void RunHandler(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ReportHandlerError(error.what());
    } catch (...) {
        ReportHandlerError("an error that is not a std::exception");
    }
}

// One event of a control, with at most one handler, as a window wires it:
//   Text1.Change.Bind(this, &frmKalendo::Text1_Change);
//   Text1.KeyPress = [this](int16_t& KeyAscii) { ... };
// Arguments that are references (KeyAscii) let the handler write back into the control.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Event& operator=(std::function<void(Args...)> handler) {
        handler_ = std::move(handler);
        return *this;
    }

    template <class Owner>
    void Bind(Owner* owner, void (Owner::*handler)(Args...)) {
        handler_ = [owner, handler](Args... args) { (owner->*handler)(std::forward<Args>(args)...); };
    }

    bool IsHandled() const { return static_cast<bool>(handler_); }

    // Runs the handler, if there is one, before returning.
    void Raise(Args... args) const {
        if (handler_) RunHandler([&] { handler_(std::forward<Args>(args)...); });
    }

private:
    std::function<void(Args...)> handler_;
};

}  // namespace kalendo::forms
