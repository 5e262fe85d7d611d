#include "kalendo/platform/forms/Line.h"

#include <QPainter>
#include <algorithm>

#include "kalendo/platform/forms/Colors.h"
#include "kalendo/platform/forms/Twips.h"

namespace kalendo::forms {

Line::Line(QWidget* container) : QWidget(container), color_(WindowText) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::SetEnds(double X1, double Y1, double X2, double Y2) {
    const QPoint a(TwipsToPixels(X1), TwipsToPixels(Y1));
    const QPoint b(TwipsToPixels(X2), TwipsToPixels(Y2));
    const QPoint topLeft(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    const QRect laid(topLeft, QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    setGeometry(Mirrored(*this, laid));
    from_ = a - topLeft;
    to_ = b - topLeft;
    // Mirrored, the line runs between the same ends seen from the right.
    if (isRightToLeft()) {
        from_.setX(laid.width() - 1 - from_.x());
        to_.setX(laid.width() - 1 - to_.x());
    }
}

void Line::SetBorderColor(uint32_t BorderColor) {
    color_ = BorderColor;
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(ToQColor(color_));
    painter.drawLine(from_, to_);
}

}  // namespace kalendo::forms
