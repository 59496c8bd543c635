// The wall tile of the present store (door 1): a 64 x 64 square of light-blue
// ice, streaked with long slanting bands of lighter and darker blue and a
// fine grain, a little lighter along the top and left edge and darker along
// the bottom and right, so that a row of walls reads as laid blocks. Every
// pixel is one of 64 shades of the same blue ramp, so the tile keeps to 256
// colours as the classic bitmap does. The streaks come from a generator of
// this file's own, so the tile is the same in every build.
//
// On a denser screen every screen pixel takes the streaks where it lies, so
// they flow as finely as the screen allows; the grain and the edges keep the
// tile's own pixel size, so the tile looks the same at every density.
#include "ui/pictures.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kSize = 64;
constexpr int kShades = 64;
// The ramp runs from a deep steel blue to an almost white ice blue.
const QColor kDeep(96, 150, 206);
const QColor kIce(226, 242, 255);
constexpr double kSlant = 0.38; // streaks climb this much per pixel to the right
constexpr int kBevel = 3;

// A small fixed generator: the same streaks in every build.
struct Streaks {
    std::uint32_t state = 20261201u;
    double next()
    {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    }
};

QRgb shade(int level)
{
    const double t = double(std::clamp(level, 0, kShades - 1)) / (kShades - 1);
    return qRgb(int(kDeep.red() + (kIce.red() - kDeep.red()) * t),
                int(kDeep.green() + (kIce.green() - kDeep.green()) * t),
                int(kDeep.blue() + (kIce.blue() - kDeep.blue()) * t));
}

QImage drawPresentWall(qreal ratio)
{
    Streaks random;
    // Brightness of the bands across the streak direction, smoothed so that
    // neighbouring bands flow into each other.
    constexpr int kBands = kSize * 2;
    std::array<double, kBands> raw{}, band{};
    for (double &v : raw)
        v = random.next();
    for (int i = 0; i < kBands; ++i) {
        double sum = 0;
        for (int d = -2; d <= 2; ++d)
            sum += raw[std::size_t((i + d + kBands) % kBands)] * (3 - std::abs(d));
        band[std::size_t(i)] = sum / 9.0;
    }
    // One grain value per pixel of the tile, drawn row by row.
    std::array<double, kSize * kSize> grain{};
    for (double &g : grain)
        g = random.next() - 0.5;

    QImage img = ui::pictureBitmap(kSize, kSize, ratio, kDeep);
    const qreal r = img.devicePixelRatio();
    for (int dy = 0; dy < img.height(); ++dy) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(dy));
        const double y = dy / r;
        const int row = std::min(int(y), kSize - 1);
        for (int dx = 0; dx < img.width(); ++dx) {
            const double x = dx / r;
            const int column = std::min(int(x), kSize - 1);
            // Position across the streaks, with a slow wave so they are not ruled lines.
            const double across = y + kSlant * x + 2.5 * std::sin(x * 0.11 + y * 0.05);
            const int i = int(std::floor(across)) + kSize / 2;
            const double f = across - std::floor(across);
            const double b0 = band[std::size_t((i % kBands + kBands) % kBands)];
            const double b1 = band[std::size_t(((i + 1) % kBands + kBands) % kBands)];
            const double streak = b0 + (b1 - b0) * f;
            double level = 20 + 44 * (streak - 0.3) * 1.6 + 6 * grain[std::size_t(row * kSize + column)];
            // Light top and left edge, dark bottom and right edge.
            if (column < kBevel || row < kBevel)
                level += 12;
            if (column >= kSize - kBevel || row >= kSize - kBevel)
                level -= 14;
            line[dx] = shade(int(std::lround(level)));
        }
    }
    return img;
}

const ui::PictureRegistration wallRegistration("PRESENT_WALL", &drawPresentWall);

} // namespace
