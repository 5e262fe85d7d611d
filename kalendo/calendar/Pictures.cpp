#include "kalendo/calendar/Pictures.h"

#include <QPainter>
#include <QPixmap>

#include "kalendo/platform/forms/Colors.h"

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
        for (int y = 6 - c; y <= 7 + c; ++y) image.setPixel(x, y, qRgb(0, 0, 0));
    }
    return image;
}

namespace {

QIcon DrawCalendarIcon() {
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap page(size, size);
        page.fill(Qt::transparent);
        QPainter painter(&page);
        const QRect sheet(1, 1, size - 2, size - 2);
        painter.fillRect(sheet, Qt::white);
        painter.fillRect(QRect(sheet.left(), sheet.top(), sheet.width(), size / 4), QColor(0, 0, 160));
        // The days: grey blocks with one pixel between them, the third of the second row marked.
        const int columns = size >= 32 ? 4 : 3;
        const int rows = size >= 32 ? 3 : 2;
        const QRect grid(sheet.left() + 1, sheet.top() + size / 4 + 1, sheet.width() - 2,
                         sheet.height() - size / 4 - 2);
        const int width = grid.width() / columns;
        const int height = grid.height() / rows;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QRect day(grid.left() + column * width + 1, grid.top() + row * height + 1, width - 2, height - 2);
                painter.fillRect(day, row == 1 && column == 2 ? QColor(255, 0, 0) : QColor(160, 160, 160));
            }
        }
        painter.setPen(Qt::black);
        painter.drawRect(sheet.adjusted(0, 0, -1, -1));
        painter.end();
        icon.addPixmap(page);
    }
    return icon;
}

}  // namespace

const QIcon& CalendarIcon() {
    // One icon for every picker, so that the window system is not handed new pixmaps each time.
    static const QIcon icon = DrawCalendarIcon();
    return icon;
}

}  // namespace kalendo::picker
