/*
 * Draws two small pictures in code, with no image files: a black arrow on a plain background, and
 * an icon of a calendar page in two sizes.
 */
#include "calendar/Pictures.h"

#include <QPainter>
#include <QPixmap>

#include "platform/forms/Colors.h"

namespace kalendo::picker {

QImage ArrowPicture(ArrowDirection direction) {
    constexpr int kWidth = 6;
    constexpr int kHeight = 14;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(forms::ToQColor(kArrowMask));
    // Column c, counted from the tip, is black on rows 6 - c to 7 + c: a triangle with 45 degree
    // edges, 12 pixels high at its base.
    for (int c = 0; c < kWidth; ++c) {
        const int x = direction == ArrowDirection::Left ? c : kWidth - 1 - c;
        // The tip (c = 0) covers rows 6 and 7, the base (c = 5) rows 1 to 12, so the 14 rows
        // suffice.
        for (int y = 6 - c; y <= 7 + c; ++y) image.setPixel(x, y, qRgb(0, 0, 0));
    }
    return image;
}

QIcon CalendarIcon() {
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap page(size, size);
        page.fill(Qt::transparent);
        QPainter painter(&page);
        // Every measure scales with cell: at 16 pixels it is 2 and the sheet is 14 wide from (1,
        // 1); at 32 both double.
        const int cell = size / 8;
        const QRect sheet(cell / 2, cell / 2, size - cell, size - cell);
        painter.fillRect(sheet, Qt::white);
        painter.fillRect(QRect(sheet.left(), sheet.top(), sheet.width(), 2 * cell), QColor(0, 0, 160));
        painter.setPen(QColor(128, 128, 128));
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                const QRect day(sheet.left() + cell / 2 + column * (sheet.width() / 4),
                                sheet.top() + 5 * cell / 2 + row * (sheet.height() - 3 * cell) / 3,
                                sheet.width() / 4 - cell / 2, (sheet.height() - 3 * cell) / 3 - cell / 2);
                if (row == 1 && column == 2) painter.fillRect(day, QColor(255, 0, 0));
                else painter.drawRect(day);
            }
        }
        painter.setPen(Qt::black);
        // An outline drawn with this pen reaches one pixel past the rectangle's width and height,
        // hence the -1.
        painter.drawRect(sheet.adjusted(0, 0, -1, -1));
        // The painter must release the page before the icon takes it.
        painter.end();
        icon.addPixmap(page);
    }
    return icon;
}

}  // namespace kalendo::picker
