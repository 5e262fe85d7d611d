#include "kalendo/platform/forms/Frame.h"

#include <QPainter>
#include <QStyle>

#include "kalendo/platform/forms/Colors.h"

namespace kalendo::forms {

namespace {

// Where the caption starts on the top line, and the room left around it, in pixels.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGap = 2;

}  // namespace

Frame::Frame(QWidget* container)
    : QWidget(container), Control(*this, QPalette::Window, QPalette::WindowText, ButtonFace, WindowText) {
    setAutoFillBackground(true);
}

void Frame::SetCaption(const std::string& Caption) {
    caption_ = QString::fromStdString(Caption);
    update();
}

void Frame::SetBorderStyle(BorderStyle style) {
    bordered_ = SingleBorder(style, "a frame");
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    if (!bordered_) return;
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The border runs through the middle of the caption's line.
    const QRect border = rect().adjusted(0, metrics.height() / 2, -2, -2);
    painter.setPen(ToQColor(ButtonShadow));
    painter.drawRect(border);
    painter.setPen(ToQColor(ButtonHighlight));
    painter.drawRect(border.translated(1, 1));
    if (caption_.isEmpty()) return;
    // Near the leading edge: the left one, or the right one in a right-to-left layout.
    const QRect caption = QStyle::visualRect(
        layoutDirection(), rect(), QRect(kCaptionIndent, 0, metrics.horizontalAdvance(caption_), metrics.height()));
    painter.fillRect(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

void Frame::mouseMoveEvent(QMouseEvent* event) { RaiseMouseMove(*event); }

}  // namespace kalendo::forms
