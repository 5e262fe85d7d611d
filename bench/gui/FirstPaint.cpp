/*
 * Reports the moment a window has first been painted, then ends the event loop. The event filter
 * sees the paint event before the window handles it, so it queues the clock reading instead of
 * taking it on the spot.
 */
#include "bench/gui/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace kalendo::bench {

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

namespace {

class FirstPaintFilter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            // Later paints must not queue a second line of output.
            seen_ = true;
            // Queued, so that the paint itself has been done when the clock is read.
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::printf("%lld\n", MonotonicNanoseconds());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

// The window is the filter's parent and so deletes it.
void ExitAfterFirstPaint(QWidget& window) { window.installEventFilter(new FirstPaintFilter(&window)); }

}  // namespace kalendo::bench
