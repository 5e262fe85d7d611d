#include "kalendo/demo/CalendarPicture.h"

namespace kalendo {

namespace {

constexpr int kSize = 19;

}  // namespace

QImage CalendarPicture() {
    const QRgb ground = qRgb(255, 0, 0);
    const QRgb edge = qRgb(0, 0, 0);
    const QRgb title = qRgb(0, 0, 160);
    const QRgb ring = qRgb(255, 255, 255);
    const QRgb page = qRgb(255, 255, 255);
    const QRgb grid = qRgb(128, 128, 128);
    const QRgb marked = qRgb(160, 0, 0);

    QImage picture(kSize, kSize, QImage::Format_RGB32);
    picture.fill(ground);
    auto fill = [&picture](int left, int top, int right, int bottom, QRgb color) {
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) picture.setPixel(x, y, color);
        }
    };
    // The page with its outline, from (1, 1) to (17, 17).
    fill(1, 1, 17, 17, edge);
    fill(2, 2, 16, 16, page);
    // The title bar with two binding rings.
    fill(2, 2, 16, 5, title);
    fill(5, 3, 5, 4, ring);
    fill(13, 3, 13, 4, ring);
    // Five columns and four rows of day cells, two pixels each, between grey lines.
    for (int x = 4; x <= 13; x += 3) fill(x, 6, x, 16, grid);
    for (int y = 8; y <= 14; y += 3) fill(2, y, 16, y, grid);
    // Today.
    fill(8, 12, 9, 13, marked);
    return picture;
}

}  // namespace kalendo
