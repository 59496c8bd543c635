// The wall tile of the present store (door 1): a 64 x 64 square of light-blue
// ice, streaked with long slanting bands of lighter and darker blue and a
// fine grain, a little lighter along the top and left edge and darker along
// the bottom and right, so that a row of walls reads as laid blocks. Every
// pixel is one of 64 shades of the same blue ramp, so the tile keeps to 256
// colours as the classic bitmap does. The streaks come from a generator of
// this file's own, so the tile is the same in every build.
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

QImage drawPresentWall()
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

    QImage img(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < kSize; ++x) {
            // Position across the streaks, with a slow wave so they are not ruled lines.
            const double across = y + kSlant * x + 2.5 * std::sin(x * 0.11 + y * 0.05);
            const int i = int(std::floor(across)) + kSize / 2;
            const double f = across - std::floor(across);
            const double b0 = band[std::size_t((i % kBands + kBands) % kBands)];
            const double b1 = band[std::size_t(((i + 1) % kBands + kBands) % kBands)];
            const double streak = b0 + (b1 - b0) * f;
            const double grain = random.next() - 0.5;
            double level = 20 + 44 * (streak - 0.3) * 1.6 + 6 * grain;
            // Light top and left edge, dark bottom and right edge.
            if (x < kBevel || y < kBevel)
                level += 12;
            if (x >= kSize - kBevel || y >= kSize - kBevel)
                level -= 14;
            line[x] = shade(int(std::lround(level)));
        }
    }
    return img;
}

const ui::PictureRegistration wallRegistration("PRESENT_WALL", &drawPresentWall);

} // namespace
