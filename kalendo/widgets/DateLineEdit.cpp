/*
 * Passes each change of the marked flag on twice: as a repaint and as an accessibility event,
 * after which clients ask state() for the new value.
 */
#include "kalendo/widgets/DateLineEdit.h"

#include <QAccessible>
#include <QPainter>

#include "kalendo/calendar/Contrast.h"

namespace kalendo::widgets {

DateLineEdit::DateLineEdit(QWidget* parent) : QLineEdit(parent) { InstallDateLineEditAccessible(); }

void DateLineEdit::SetMarked(bool marked) {
    if (marked == marked_) return;
    marked_ = marked;
    update();
    QAccessible::State changed;
    // The bit names what changed, not its new value, so unmarking sets it too.
    changed.invalid = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void DateLineEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!marked_) return;
    // Red where it stands out from the field's background at the ratio that marks need.
    const QColor mark = picker::Readable(Qt::red, palette().color(QPalette::Base), picker::kMarkContrast);
    QPainter painter(this);
    painter.setPen(QPen(mark, 2));
    painter.setBrush(Qt::NoBrush);
    // Inset by one, the two-pixel pen covers just the outermost two pixels.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace kalendo::widgets
