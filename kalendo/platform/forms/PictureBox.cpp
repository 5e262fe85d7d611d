/*
 * Leaves the background to Qt's automatic fill and draws a border over it only when SetBorderStyle
 * has switched one on.
 */
#include "kalendo/platform/forms/PictureBox.h"

#include <QMouseEvent>

#include "kalendo/platform/forms/Colors.h"

namespace kalendo::forms {

PictureBox::PictureBox(QWidget* container)
    : QWidget(container), Control(*this, QPalette::Window, QPalette::WindowText, ButtonFace, WindowText) {
    // Without this a child widget would let its container show through.
    setAutoFillBackground(true);
}

void PictureBox::SetBorderStyle(BorderStyle style) {
    bordered_ = SingleBorder(style, "a picture box");
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (!bordered_) return;
    PaintSingleBorder(*this);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) { RaiseMouseMove(*event); }

}  // namespace kalendo::forms
