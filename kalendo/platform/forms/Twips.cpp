/*
 * Converts between twips and pixels and turns rectangles round for right-to-left containers. The
 * primary screen's DPI and size are read afresh on each call, so a result kept by a caller does
 * not follow a later change.
 */
#include "kalendo/platform/forms/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace kalendo::forms {

namespace {

constexpr double kTwipsPerInch = 1440.0;

// With no primary screen, 96 DPI keeps the divisor in PixelsToTwips above zero.
double LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
}

QSize ScreenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize();
}

}  // namespace

int TwipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips * LogicalDpi() / kTwipsPerInch));
}

double PixelsToTwips(double pixels) {
    return pixels * kTwipsPerInch / LogicalDpi();
}

// Each value is rounded by itself: at 96 DPI, left 7 and width 7 both give 0, though 14 twips give
// 1.
QRect TwipsToPixels(double left, double top, double width, double height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QRect Mirrored(const QWidget& widget, const QRect& rect) {
    const QWidget* container = widget.parentWidget();
    if (container == nullptr || !widget.isRightToLeft()) return rect;
    return QRect(container->width() - rect.x() - rect.width(), rect.y(), rect.width(), rect.height());
}

double Screen::Width() {
    return PixelsToTwips(ScreenPixels().width());
}

double Screen::Height() {
    return PixelsToTwips(ScreenPixels().height());
}

}  // namespace kalendo::forms
