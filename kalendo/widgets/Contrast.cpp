/*
 * Measures the contrast of two colours and, where it is too low, shifts the wanted colour towards
 * black or white. Readable judges each trial mix with the same ContrastRatio that callers can use.
 */
#include "kalendo/widgets/Contrast.h"

#include <algorithm>
#include <cmath>

namespace kalendo::widgets {

namespace {

// Undoes the sRGB curve, as luminance is a weighted sum of linear light, not of stored channel
// values.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color) {
    return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) + 0.0722 * Linear(color.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [&](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(channel(from.redF(), to.redF())),
                            static_cast<float>(channel(from.greenF(), to.greenF())),
                            static_cast<float>(channel(from.blueF(), to.blueF())));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Readable(const QColor& wanted, const QColor& background, double ratio) {
    if (ContrastRatio(wanted, background) >= ratio) return wanted;
    const QColor black(Qt::black), white(Qt::white);
    const QColor& pole = ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
    // The contrast grows with the share of the pole: the least share that reaches the ratio, by
    // halving (the pole itself when even it does not).
    double low = 0, high = 1;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        (ContrastRatio(Mix(wanted, pole, middle), background) >= ratio ? high : low) = middle;
    }
    // Each halving moves high only to a share that reached the ratio, so high is returned and not
    // low, which may fall just short. Sixteen halvings leave them 1/65536 apart.
    return Mix(wanted, pole, high);
}

}  // namespace kalendo::widgets
