#include "kalendo/platform/forms/Application.h"

#include <QKeyEvent>
#include <QLocale>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "kalendo/platform/controls/SendKeys.h"
#include "kalendo/platform/forms/DefaultFont.h"

namespace kalendo::forms {

namespace {

void SendTab() {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr && QApplication::activeWindow() != nullptr) {
        target = QApplication::activeWindow()->focusWidget();
    }
    if (target == nullptr) return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(target, &press);
    if (QWidget* now = QApplication::focusWidget(); now != nullptr) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(now, &release);
    }
}

class QueuedKeys final : public KeySink {
public:
    void Queue(std::string_view keys) override {
        if (keys != "{TAB}") {
            throw std::invalid_argument("SendKeys can send \"{TAB}\" only, not \"" + std::string(keys) + "\"");
        }
        QMetaObject::invokeMethod(qApp, &SendTab, Qt::QueuedConnection);
    }
};

QueuedKeys g_queuedKeys;

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setQuitOnLastWindowClosed(false);
    // What the layer does not build itself (tool tips, list pop-ups) shares the windows' font.
    setFont(DefaultFont());
    // Windows in a right-to-left language are laid out right to left, as Qt's own dialogs are
    // once its translations are loaded; -reverse asks for it in any language.
    if (QLocale().textDirection() == Qt::RightToLeft) setLayoutDirection(Qt::RightToLeft);
    SetKeySink(&g_queuedKeys);
}

Application::~Application() {
    SetKeySink(nullptr);
    // Windows released while the event loop was ending are still waiting to be deleted.
    sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Application::DisplayConfigured() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    }
    return false;
}

}  // namespace kalendo::forms
