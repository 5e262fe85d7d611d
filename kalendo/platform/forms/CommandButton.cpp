#include "kalendo/platform/forms/CommandButton.h"

#include <QIcon>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "kalendo/platform/forms/Accessible.h"
#include "kalendo/platform/forms/Colors.h"

namespace kalendo::forms {

CommandButton::CommandButton(QWidget* container)
    : QPushButton(container), Control(*this, QPalette::Button, QPalette::ButtonText, ButtonFace, ButtonText) {
    // Enter clicks the focused button, on a window as on a dialog.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] { Click.Raise(); });
}

std::string CommandButton::Caption() const { return text().toStdString(); }

void CommandButton::SetCaption(const std::string& Caption) {
    const QString caption = QString::fromStdString(Caption);
    const bool changed = caption != text();
    setText(caption);
    // A screen reader does not speak a new name of the button it is on: the caption, a result, is said.
    if (changed && hasFocus()) Announce(*this, caption);
}

void CommandButton::SetPicture(const QImage& Picture, uint32_t MaskColor) {
    const QPixmap pixmap = MaskedPicture(Picture, MaskColor);
    setIcon(QIcon(pixmap));
    // Otherwise the style's default icon size would apply and shrink a larger picture.
    setIconSize(pixmap.size());
}

void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    // The caption runs in its own direction: a right-to-left layout mirrors the button, not the
    // order of an English caption's words and marks ("Is Leap Year?", not "?Is Leap Year").
    painter.setLayoutDirection(Qt::LayoutDirectionAuto);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
}

void CommandButton::mouseMoveEvent(QMouseEvent* event) {
    QPushButton::mouseMoveEvent(event);
    RaiseMouseMove(*event);
}

QPixmap MaskedPicture(const QImage& picture, uint32_t maskColor) {
    // This format stores each pixel as one QRgb with alpha, which the cast below relies on.
    // Writing goes to a separate copy, so the caller's picture stays unchanged.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb mask = ToQColor(maskColor).rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Forcing alpha to 255 compares the colour alone: mask 0x000000FF is red, QRgb
            // 0xFFFF0000, and a half-transparent 0x80FF0000 matches it too.
            if ((line[x] | 0xFF000000u) == mask) line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(image);
}

}  // namespace kalendo::forms
