#include "MoonFrames.h"
#include <QPainter>
#include <cmath>
#include <numbers>

namespace {
constexpr int kSize = 32;
constexpr int kSamples = 4; // per pixel and axis, for smooth edges
const QColor kShadow(48, 48, 64);
const QColor kLight(240, 232, 176);

// Whether a point of the unit disc is lit at a phase (0 new moon, 0.5 full moon). The
// terminator is half an ellipse whose half-width follows the cosine of the phase.
bool isLit(double u, double v, double phase) {
    const double halfChord = std::sqrt(std::max(0.0, 1.0 - v * v));
    const double edge = halfChord * std::cos(2 * std::numbers::pi * phase);
    return phase <= 0.5 ? u > edge : u < -edge;
}

QRgb pixel(int x, int y, double phase) {
    int inside = 0, lit = 0;
    for (int i = 0; i < kSamples; ++i)
        for (int j = 0; j < kSamples; ++j) {
            const double u = ((x + (i + 0.5) / kSamples) / kSize) * 2 - 1;
            const double v = ((y + (j + 0.5) / kSamples) / kSize) * 2 - 1;
            if (u * u + v * v > 0.94) continue;
            ++inside;
            lit += isLit(u, v, phase);
        }
    if (inside == 0) return qRgba(0, 0, 0, 0);
    const double share = double(lit) / inside;
    auto mix = [share](int dark, int light) {
        return int(std::lround(dark + (light - dark) * share));
    };
    return qRgba(mix(kShadow.red(), kLight.red()), mix(kShadow.green(), kLight.green()),
                 mix(kShadow.blue(), kLight.blue()), 255 * inside / (kSamples * kSamples));
}
} // namespace

QImage moonFrame(int frame) {
    const double phase = double((frame - 1) % kMoonFrames) / kMoonFrames;
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            image.setPixel(x, y, pixel(x, y, phase));
    return image;
}

QImage globePicture() {
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(1.5, 1.5, kSize - 3, kSize - 3);
    painter.setPen(QPen(QColor(20, 60, 140), 1.5));
    painter.setBrush(QColor(70, 130, 210));
    painter.drawEllipse(disc);
    painter.setPen(QPen(QColor(200, 225, 255), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc.adjusted(8, 0, -8, 0));
    painter.drawLine(QPointF(disc.center().x(), disc.top()),
                     QPointF(disc.center().x(), disc.bottom()));
    painter.drawLine(QPointF(disc.left(), disc.center().y()),
                     QPointF(disc.right(), disc.center().y()));
    return image;
}
