/*
 * Paints two icons in code instead of loading image files. Each public function hands Drawn a
 * painting routine, which Drawn runs once per size on a fresh transparent image; both routines use
 * Sheet for the calendar page.
 */
#include "kalendo/designer/Icons.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <functional>

namespace kalendo::designer {

namespace {

const QColor kFrame(0x44, 0x4b, 0x55);
const QColor kHeader(0x2f, 0x6f, 0xc4);
const QColor kPaper(Qt::white);
const QColor kDay(0x9a, 0xa3, 0xad);

// One picture at the sizes Designer's widget box asks for; `paint` draws into a 16-unit square.
QIcon Drawn(const std::function<void(QPainter&)>& paint) {
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Lets the routines work in 16 units at every size: at 32 pixels the factor is 2, so 14
        // units cover 28 pixels.
        painter.scale(size / 16.0, size / 16.0);
        paint(painter);
        // Painting has to be finished before the image is converted to a pixmap.
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// A calendar sheet: a coloured header over a grid of days, one of them marked.
void Sheet(QPainter& painter, QRectF area) {
    painter.setPen(QPen(kFrame, 0.8));
    painter.setBrush(kPaper);
    painter.drawRoundedRect(area, 1.2, 1.2);
    const QRectF header(area.left(), area.top(), area.width(), area.height() * 0.28);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHeader);
    painter.drawRoundedRect(header, 1.2, 1.2);
    // For the 14 by 13 sheet the header takes 3.64 units, leaving cells of 3.5 by 3.12; trimming a
    // quarter from each side halves the drawn mark.
    const double cellWidth = area.width() / 4, cellHeight = (area.height() - header.height()) / 3;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QRectF cell(area.left() + column * cellWidth, header.bottom() + row * cellHeight, cellWidth, cellHeight);
            painter.setBrush(row == 1 && column == 2 ? kHeader : kDay);
            painter.drawRect(cell.adjusted(cellWidth * 0.25, cellHeight * 0.25, -cellWidth * 0.25, -cellHeight * 0.25));
        }
    }
}

}  // namespace

QIcon CalendarWidgetIcon() {
    return Drawn([](QPainter& painter) { Sheet(painter, QRectF(1, 1.5, 14, 13)); });
}

QIcon DateEditIcon() {
    return Drawn([](QPainter& painter) {
        painter.setPen(QPen(kFrame, 0.8));
        painter.setBrush(kPaper);
        painter.drawRect(QRectF(0.5, 4, 15, 8));
        painter.setPen(QPen(kFrame, 1));
        for (double x : {2.5, 4.5, 6.5}) painter.drawLine(QPointF(x, 6.5), QPointF(x, 9.5));
        // Drawn last, so the sheet covers the right end of the field.
        Sheet(painter, QRectF(9, 4.8, 6, 6.4));
    });
}

}  // namespace kalendo::designer
