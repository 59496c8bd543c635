#pragma once
// Reading a random-dot stereogram as the eye does: the distance at which a
// row's pattern repeats tells the depth there.
#include <QImage>
#include <cstdlib>

namespace testing_support {

// The stereogram's repeat distances lie between these, in picture pixels.
constexpr int kShortestRepeat = 60;
constexpr int kLongestRepeat = 110;

// The distance d at which the 11 pixels around (x, y) best repeat to the
// right; in an image grown `scale` times, the distances and the stretch
// compared grow with it (all in the image's own pixels).
inline int repeatDistance(const QImage &img, int x, int y, int scale = 1)
{
    const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
    int best = 0;
    long bestCost = -1;
    for (int d = kShortestRepeat * scale; d <= kLongestRepeat * scale; ++d) {
        long cost = 0;
        for (int i = -5 * scale; i <= 5 * scale; ++i) {
            const QRgb a = line[x + i], b = line[x + i + d];
            cost += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
        if (bestCost < 0 || cost < bestCost) {
            bestCost = cost;
            best = d;
        }
    }
    return best;
}

} // namespace testing_support
