#include "kalendo/platform/forms/Application.h"

#include <dlfcn.h>

#include <QFileInfo>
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
    // With no focus widget in the application, the active window may still remember which of its
    // children had it.
    if (target == nullptr && QApplication::activeWindow() != nullptr) {
        target = QApplication::activeWindow()->focusWidget();
    }
    if (target == nullptr) return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(target, &press);
    // The press can move the focus, so the release goes to the widget that holds it now, as with a
    // real keyboard.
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

// Whether an X server answers on `display`, through the library Qt's own xcb platform loads.
bool XDisplayOpens(const char* display) {
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (xcb == nullptr) return false;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool opens = false;
    if (connect != nullptr && hasError != nullptr && disconnect != nullptr) {
        // xcb_connect always returns a connection object, an erroneous one when it failed.
        void* connection = connect(display, nullptr);
        opens = hasError(connection) == 0;
        disconnect(connection);
    }
    dlclose(xcb);
    return opens;
}

bool WaylandSocketExists() {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty()) return false;
    const QString path = QFileInfo(name).isAbsolute() ? name : qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + name;
    return QFileInfo(path).exists();
}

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

std::string Application::DisplayProblem() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool xcbOnly = platform.startsWith(QLatin1String("xcb"));
    if (!platform.isEmpty() && !xcbOnly) return {};
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.isEmpty()) {
        if (XDisplayOpens(display.constData())) return {};
        if (!xcbOnly && WaylandSocketExists()) return {};
        return "cannot open the display \"" + display.toStdString() +
               "\": no X server answers there; start the program inside a desktop session or with DISPLAY naming a "
               "running X server (QT_QPA_PLATFORM=offscreen draws without one)";
    }
    if (!xcbOnly && WaylandSocketExists()) return {};
    return "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY names one; start the program inside a desktop "
           "session (QT_QPA_PLATFORM=offscreen draws without one)";
}

}  // namespace kalendo::forms
