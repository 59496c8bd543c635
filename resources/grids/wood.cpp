// The light wood grain behind the number pyramid: a 96 x 96 tile of pale
// pine with long wavy grain lines and a few darker streaks, seamless in both
// directions (every wave repeats within the tile) and reduced to 256 colours.
#include "ui/pictures.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kSize = 96;
constexpr double kTau = 6.283185307179586;

// Pale pine from the light to the dark of a grain line.
const QColor kLight(246, 226, 190);
const QColor kDark(214, 170, 112);

double wave(double t) { return std::sin(kTau * t); }

// How dark the grain is at (x, y), 0..1; every term repeats after kSize.
double grain(double x, double y)
{
    const double u = x / kSize, v = y / kSize;
    // The grain runs across in long, gently bending lines of uneven width.
    const double bend = 0.035 * wave(u + 0.15) + 0.015 * wave(2 * u + 0.6) + 0.006 * wave(4 * u + 3 * v);
    const double lines = 0.5 + 0.5 * wave(6 * (v + bend) + 0.25 * wave(v + 0.3));
    const double fine = 0.5 + 0.5 * wave(29 * (v + bend) + 0.6 * wave(2 * v + u));
    const double pores = 0.5 + 0.5 * wave(48 * u + 11 * wave(v * 3 + bend));
    const double streak = std::pow(0.5 + 0.5 * wave(2 * (v + 1.4 * bend) + 0.1), 12);
    const double g = 0.5 * std::pow(lines, 6) + 0.22 * std::pow(fine, 2) + 0.05 * pores + 0.3 * streak;
    return std::clamp(g, 0.0, 1.0);
}

QImage drawWood(qreal ratio)
{
    // The grain is sampled once per pixel of the bitmap, at the point of the
    // tile that pixel begins at; a tile of kSize x ratio whole pixels (as at
    // 1, 1.25, 1.5 and 2) repeats without a seam.
    QImage img = ui::pictureBitmap(kSize, kSize, ratio, Qt::white);
    const qreal r = img.devicePixelRatio();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double g = grain(x / r, y / r);
            auto mix = [g](int a, int b) { return int(std::lround(a + (b - a) * g)); };
            img.setPixel(x, y, qRgb(mix(kLight.red(), kDark.red()), mix(kLight.green(), kDark.green()),
                                    mix(kLight.blue(), kDark.blue())));
        }
    // A 256-colour bitmap, as the tile has always been.
    QImage tile =
        img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).convertToFormat(QImage::Format_RGB32);
    tile.setDevicePixelRatio(r);
    return tile;
}

const ui::PictureRegistration woodRegistration("HOLZ", &drawWood);
} // namespace
