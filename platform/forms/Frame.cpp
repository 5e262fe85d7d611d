/*
 * Wraps a Qt group box whose border and caption are drawn together or not at all, as
 * SetBorderStyle decides.
 */
#include "platform/forms/Frame.h"

#include "platform/forms/Colors.h"

namespace kalendo::forms {

Frame::Frame(QWidget* container)
    : QGroupBox(container), Control(*this, QPalette::Window, QPalette::WindowText, ButtonFace, WindowText) {
    setAutoFillBackground(true);
}

std::string Frame::Caption() const { return title().toStdString(); }

void Frame::SetCaption(const std::string& Caption) { setTitle(QString::fromStdString(Caption)); }

void Frame::SetBorderStyle(BorderStyle style) {
    bordered_ = SingleBorder(style, "a frame");
    update();
}

void Frame::paintEvent(QPaintEvent* event) {
    // Skipping the base painting leaves just the background, which Qt fills before this call.
    if (bordered_) QGroupBox::paintEvent(event);
}

void Frame::mouseMoveEvent(QMouseEvent* event) {
    QGroupBox::mouseMoveEvent(event);
    RaiseMouseMove(*event);
}

}  // namespace kalendo::forms
