// The light wood behind the number pyramid: a 96 x 96 tile of pale pine cut
// along the grain. Growth rings run across the tile in long lines of uneven
// spacing and strength that wave gently, each line its own way, and close
// round two small knots; fine fibres and pores follow the rings. Every term
// repeats after the tile, so it tiles without a seam, and nothing in it stands
// out enough to show the repeat over a whole board. It keeps to 256 shades of
// one ramp from pale wood to the brown of a ring.
#include "ui/pictures.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kSize = 96;
constexpr double kTau = 6.283185307179586;
constexpr int kRings = 7; // growth rings across the tile, top to bottom

// The ramp from pale wood to the brown of a ring.
const QColor kPale(242, 224, 188);
const QColor kRing(206, 160, 104);
constexpr int kShades = 256;

double wave(double t) { return std::sin(kTau * t); }

// A smooth, irregular field that repeats after the tile: a few waves of
// whole periods in both directions, so its ridges run askew.
struct Term {
    int fx, fy;
    double amplitude, phase;
};

double field(const Term *terms, int n, double u, double v)
{
    double s = 0;
    for (int i = 0; i < n; ++i)
        s += terms[i].amplitude * wave(terms[i].fx * u + terms[i].fy * v + terms[i].phase);
    return s;
}

// The bend of the grain, in rings: each line waves its own way.
const Term kBend[] = {
    {1, 0, 0.05, 0.10}, {1, 1, 0.07, 0.62}, {2, -1, 0.05, 0.31}, {1, -2, 0.05, 0.84},
    {3, 1, 0.03, 0.47}, {2, 3, 0.025, 0.19}, {4, -1, 0.015, 0.73}, {3, -3, 0.02, 0.05},
};

struct Knot {
    double x, y;   // centre, in the tile's pixels
    double rx, ry; // the knot's own half axes
    double pull;   // how far the rings part round it, in rings
};

const Knot kKnots[] = {{30, 55, 3.4, 1.9, 0.45}, {76, 12, 2.2, 1.3, 0.4}};

// The shortest offset from a knot to (x, y) on the repeating tile.
double wrapped(double d) { return d - kSize * std::round(d / kSize); }

// How dark the wood is at (x, y): 0 pale .. 1 the middle of a strong ring.
double darkness(double x, double y)
{
    const double u = x / kSize, v = y / kSize;
    double f = kRings * v + field(kBend, int(std::size(kBend)), u, v);
    double knot = 0;
    for (const Knot &k : kKnots) {
        const double ox = wrapped(x - k.x), oy = wrapped(y - k.y);
        const double ex = ox / k.rx, ey = oy / k.ry;
        const double e = std::sqrt(ex * ex + ey * ey);
        // Round the knot the rings close into ellipses about its middle and
        // open again into the grain further out.
        const double centre = kRings * k.y / kSize + field(kBend, int(std::size(kBend)), k.x / kSize, k.y / kSize);
        const double w = std::exp(-std::pow(e / 2.2, 2));
        f = f * (1 - w) + (centre + k.pull * e) * w;
        // The knot's heart, as dark as a middling ring.
        knot = std::max(knot, std::clamp((1.0 - e) / 0.5, 0.0, 1.0));
    }
    // Rings of uneven spacing and strength.
    const double g = f + 0.18 * wave(2.0 * f / kRings + 0.3) + 0.08 * wave(5.0 * f / kRings + 0.7);
    const double t = g - std::floor(g);
    // Late wood: a narrow dark band with a soft rise and a sharp fall.
    const double band = t < 0.70 ? std::pow(t / 0.70, 6) : std::pow(std::max(0.0, 1 - (t - 0.70) / 0.30), 2);
    const double strength = 0.62 + 0.38 * wave(3.0 * g / kRings + 0.15);
    // Fine fibres along the rings and short pores.
    const double fibre = 0.5 + 0.5 * wave(5 * g + 0.4 * wave(2 * u + v));
    const double pore = std::pow(0.5 + 0.5 * wave(11 * u + 2 * g) * wave(3 * g + 0.2), 8);
    double d = 0.82 * band * strength + 0.12 * fibre * fibre + 0.12 * pore;
    d = std::clamp(d, 0.0, 1.0);
    return std::max(d, knot * 0.8);
}

// One of the ramp's shades; the same darkness gives the same colour at every ratio.
QRgb shade(double d)
{
    const double m = double(std::clamp(int(std::lround(d * (kShades - 1))), 0, kShades - 1)) / (kShades - 1);
    auto mix = [m](int p, int q) { return int(std::lround(p + (q - p) * m)); };
    return qRgb(mix(kPale.red(), kRing.red()), mix(kPale.green(), kRing.green()), mix(kPale.blue(), kRing.blue()));
}

QImage drawWood(qreal ratio)
{
    // The wood is sampled once per pixel of the bitmap, at the point of the
    // tile that pixel begins at; a tile of kSize x ratio whole pixels (as at
    // 1, 1.25, 1.5 and 2) repeats without a seam.
    QImage img = ui::pictureBitmap(kSize, kSize, ratio, Qt::white);
    const qreal r = img.devicePixelRatio();
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = shade(darkness(x / r, y / r));
    }
    return img;
}

const ui::PictureRegistration woodRegistration("HOLZ", &drawWood);
} // namespace
