/*
 * Turns a stored picture into the button's icon: the direction picks the picture, the mask cuts
 * its shape and the palette colours it. The icon is a finished pixmap, so changeEvent rebuilds it
 * when one of these inputs changes.
 */
#include "kalendo/calendar/ArrowButton.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace kalendo::picker {

ArrowButton::ArrowButton(QWidget* container, Way way) : forms::CommandButton(container), way_(way) { DrawPicture(); }

ArrowDirection ArrowButton::Direction() const {
    const bool back = way_ == Way::Back;
    // Back gives true != false, so Left, in a left-to-right layout, and true != true, so Right, in
    // a right-to-left one.
    return back != isRightToLeft() ? ArrowDirection::Left : ArrowDirection::Right;
}

QColor ArrowButton::ArrowColor() const { return palette().color(QPalette::Active, QPalette::ButtonText); }

void ArrowButton::changeEvent(QEvent* event) {
    forms::CommandButton::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::PaletteChange || type == QEvent::StyleChange || type == QEvent::LayoutDirectionChange) {
        DrawPicture();
    }
}

void ArrowButton::DrawPicture() {
    // The triangle's shape from the picture, its colour from the palette.
    QPixmap arrow = forms::MaskedPicture(ArrowPicture(Direction()), kArrowMask);
    {
        QPainter painter(&arrow);
        // SourceIn keeps the pixmap's alpha and replaces only its colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(arrow.rect(), ArrowColor());
    }
    setIcon(QIcon(arrow));
    setIconSize(arrow.size());
}

}  // namespace kalendo::picker
