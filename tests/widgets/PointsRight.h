#pragma once

#include <QImage>
#include <optional>

namespace kalendo::testing {

// Whether the dark ink of an arrow or a guillemet ("▸", "»") points right: its middle row
// reaches further right than its top and bottom rows ("◂", "«" the other way). Empty where the
// image holds no ink.
inline std::optional<bool> PointsRight(const QImage& image) {
    int top = -1, bottom = -1;
    const auto rightmost = [&](int y) {
        int x = -1;
        for (int i = 0; i < image.width(); ++i) {
            if (image.pixelColor(i, y).lightness() < 110) x = i;
        }
        return x;
    };
    for (int y = 0; y < image.height(); ++y) {
        if (rightmost(y) < 0) continue;
        if (top < 0) top = y;
        bottom = y;
    }
    if (top < 0 || bottom - top < 2) return std::nullopt;
    const int middle = rightmost((top + bottom) / 2);
    return middle > rightmost(top) && middle > rightmost(bottom);
}

}  // namespace kalendo::testing
