#include "kalendo/platform/forms/Label.h"

#include <QMouseEvent>

#include "kalendo/platform/forms/Colors.h"

namespace kalendo::forms {

namespace {

// Room between a label's border and its text, in pixels.
constexpr int kBorderMargin = 2;

Qt::Alignment QtAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::RightJustify: return Qt::AlignRight | Qt::AlignTop;
        case Alignment::Center: return Qt::AlignHCenter | Qt::AlignTop;
        case Alignment::LeftJustify: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

Label::Label(QWidget* container)
    : QLabel(container), Control(*this, QPalette::Window, QPalette::WindowText, ButtonFace, WindowText) {
    // Captions with markup characters show as typed instead of being read as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(QtAlignment(alignment_));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

std::string Label::Caption() const { return text().toStdString(); }

void Label::SetCaption(const std::string& Caption) {
    setText(QString::fromStdString(Caption));
    if (autoSize_) FitCaption();
}

void Label::SetAlignment(Alignment alignment) {
    alignment_ = alignment;
    setAlignment(QtAlignment(alignment));
}

void Label::SetBorderStyle(BorderStyle style) {
    bordered_ = SingleBorder(style, "a label");
    // The margins must be set before FitCaption, which adds them to the text size.
    setContentsMargins(bordered_ ? QMargins(kBorderMargin, kBorderMargin, kBorderMargin, kBorderMargin) : QMargins());
    if (autoSize_) FitCaption();
    update();
}

void Label::SetBackStyle(BackStyle style) { setAutoFillBackground(style == BackStyle::Opaque); }

void Label::SetAutoSize(bool AutoSize) {
    autoSize_ = AutoSize;
    // Wrapping is off while the label fits itself, since FitCaption measures the caption as one
    // line.
    setWordWrap(!AutoSize);
    if (autoSize_) FitCaption();
}

void Label::FitCaption() {
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    const QMargins margins = contentsMargins();
    Resize(QSize(text.width() + margins.left() + margins.right(), text.height() + margins.top() + margins.bottom()));
}

void Label::paintEvent(QPaintEvent* event) {
    // The base class paints first, so the border lies on top.
    QLabel::paintEvent(event);
    if (!bordered_) return;
    PaintSingleBorder(*this);
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        secondClick_ = false;
    }
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Dragging off the label before letting go cancels the click.
    const bool click = pressed_ && !secondClick_ && rect().contains(event->position().toPoint());
    // Both flags are cleared before the handler runs, as it may handle further mouse events, for
    // instance in a modal window.
    pressed_ = false;
    secondClick_ = false;
    if (click) Click.Raise();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The release that ends a double click is not a click of its own.
    secondClick_ = true;
    DblClick.Raise();
}

void Label::mouseMoveEvent(QMouseEvent* event) { RaiseMouseMove(*event); }

}  // namespace kalendo::forms
