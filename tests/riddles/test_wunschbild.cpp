// The stereogram of door 22 really hides something: read from the picture
// alone, the coloured noise repeats at the background distance everywhere
// above the hidden object, and at a clearly shorter distance (nearer, when
// viewed wall-eyed) over a large part of the middle. On a screen of twice the
// density the window shows it grown by whole pixels, so every distance
// doubles and the depth stays as it was.
#include "riddletest.h"
#include "stereogram.h"

#include "ui/paintbox.h"
#include "ui/pictures.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

constexpr int kBackgroundRepeat = 100;
using testing_support::kLongestRepeat;
using testing_support::repeatDistance;


class WunschbildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(img.isNull());
        ASSERT_EQ(img.size(), QSize(800, 500));
    }
    const QImage &img = ui::picture("WUNSCHBILD");
    const int lastX = 800 - kLongestRepeat - 6;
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

// Door 22's picture control drawn for a surface of ratio 2, as a screen of
// twice the density shows it.
QImage shownAtRatioTwo()
{
    auto window = riddle_test::openDoor(22);
    auto *box = window ? window->findChild<ui::PictureBox *>(QStringLiteral("Image1")) : nullptr;
    if (!box)
        return {};
    QImage shot(box->size() * 2, QImage::Format_RGB32);
    shot.setDevicePixelRatio(2);
    shot.fill(Qt::black);
    box->render(&shot);
    shot.setDevicePixelRatio(1); // read in device pixels
    return shot;
}

TEST_F(WunschbildTest, RepeatsAtTwiceItsDistancesWhenShownAtRatioTwo)
{
    const QImage dense = shownAtRatioTwo();
    ASSERT_EQ(dense.size(), QSize(1600, 1000));
    // Grown by whole pixels: each picture pixel is a block of 2 x 2.
    int unlike = 0;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 800; ++x)
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                unlike += dense.pixel(2 * x + d.x(), 2 * y + d.y()) != img.pixel(x, y);
    EXPECT_EQ(unlike, 0);
    // Above the object the background repeats at 200 device pixels wherever
    // the picture itself repeats at 100 ...
    int samples = 0, plain = 0, grown = 0;
    for (int y = 6; y < 120; y += 8) {
        for (int x = 6; x <= lastX; x += 9) {
            ++samples;
            plain += repeatDistance(img, x, y) == kBackgroundRepeat;
            grown += repeatDistance(dense, 2 * x, 2 * y, 2) == 2 * kBackgroundRepeat;
        }
    }
    EXPECT_GE(plain, samples * 95 / 100) << plain << " of " << samples;
    EXPECT_GE(grown, plain) << grown << " of " << samples;
    // ... and in the middle, over the object's planes too, nearly every point
    // repeats at twice the distance it has in the picture itself (a few on
    // the edges between two planes match equally well at two distances).
    int points = 0, doubled = 0, nearer = 0;
    for (int y = 150; y < 460; y += 12) {
        for (int x = 100; x <= 640 && x <= lastX; x += 8) {
            ++points;
            const int d = repeatDistance(img, x, y);
            nearer += d <= kBackgroundRepeat - 5;
            doubled += std::abs(repeatDistance(dense, 2 * x, 2 * y, 2) - 2 * d) <= 1;
        }
    }
    EXPECT_GE(nearer, points / 10) << "the middle holds the object";
    EXPECT_GE(doubled, points * 95 / 100) << doubled << " of " << points;
}

} // namespace
