// The stereogram of door 22 really hides something: read from the picture
// alone, the coloured noise repeats at the background distance everywhere
// above the hidden object, and at a clearly shorter distance (nearer, when
// viewed wall-eyed) over a large part of the middle.
#include "ui/pictures.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

constexpr int kBackgroundRepeat = 100;
constexpr int kShortest = 60;
constexpr int kLongest = 110;

// The distance d at which the 11 pixels around (x, y) best repeat to the right.
int repeatDistance(const QImage &img, int x, int y)
{
    const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
    int best = 0;
    long bestCost = -1;
    for (int d = kShortest; d <= kLongest; ++d) {
        long cost = 0;
        for (int i = -5; i <= 5; ++i) {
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

class WunschbildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(img.isNull());
        ASSERT_EQ(img.size(), QSize(800, 500));
    }
    const QImage &img = ui::picture("WUNSCHBILD");
    const int lastX = 800 - kLongest - 6;
};

TEST_F(WunschbildTest, BackgroundRepeatsAtItsDistanceAboveTheObject)
{
    int samples = 0, background = 0;
    for (int y = 6; y < 120; y += 8) {
        for (int x = 6; x <= lastX; x += 9) {
            ++samples;
            background += std::abs(repeatDistance(img, x, y) - kBackgroundRepeat) <= 1;
        }
    }
    EXPECT_GE(background, samples * 95 / 100) << background << " of " << samples;
}

TEST_F(WunschbildTest, MiddleHoldsANearerPlane)
{
    // Repeat distances found in the middle, where the tricycle stands.
    std::map<int, int> nearer;
    int samples = 0, nearerSamples = 0;
    for (int y = 150; y < 460; y += 6) {
        for (int x = 100; x <= 640 && x <= lastX; x += 4) {
            ++samples;
            const int d = repeatDistance(img, x, y);
            if (d <= kBackgroundRepeat - 5) {
                ++nearer[d];
                ++nearerSamples;
            }
        }
    }
    // A large share of the middle is nearer than the background ...
    EXPECT_GE(nearerSamples, samples / 10) << nearerSamples << " of " << samples;
    // ... and it lies on planes (many samples share one distance), not
    // scattered as chance matches in noise would be.
    int plane = 0, planeCount = 0;
    for (const auto &[d, count] : nearer) {
        if (count > planeCount) {
            plane = d;
            planeCount = count;
        }
    }
    EXPECT_GE(planeCount, nearerSamples / 4) << "most common nearer distance " << plane;
    EXPECT_GE(planeCount, 300);
}

} // namespace
