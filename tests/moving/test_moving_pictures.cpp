// The moving puzzles' pictures at every screen density: the sliding blocks'
// tiles and the store room's wall come at the ratio's size, keep their
// bevels at the same logical width, and are drawn anew with the screen's
// pixels rather than grown from the small picture.
#include "ui/pictures.h"

#include <QColor>
#include <QImage>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const qreal kRatios[] = {1.0, 1.25, 1.5, 2.0};

// The colour at a logical point of a picture drawn for a ratio.
QColor at(const QImage &img, double x, double y)
{
    const qreal r = img.devicePixelRatio();
    return img.pixelColor(int(std::floor(x * r)), int(std::floor(y * r)));
}

// Mean lightness of the device pixels in a logical band of rows [top, bottom).
double rowLightness(const QImage &img, double top, double bottom)
{
    const qreal r = img.devicePixelRatio();
    double sum = 0;
    int n = 0;
    for (int y = int(std::ceil(top * r)); y < int(std::ceil(bottom * r)); ++y)
        for (int x = 0; x < img.width(); ++x, ++n)
            sum += img.pixelColor(x, y).lightness();
    return n ? sum / n : 0;
}

// Some 2 x 2 block of device pixels is not one colour: the picture was drawn
// at the ratio, not grown from its small pixels.
bool drawnAtRatio(const QImage &img)
{
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb p = img.pixel(x, y);
            if (img.pixel(x + 1, y) != p || img.pixel(x, y + 1) != p || img.pixel(x + 1, y + 1) != p)
                return true;
        }
    return false;
}

} // namespace

TEST(MovingPictures, BlockTilesKeepTheirBevelsAtEveryRatio)
{
    struct Tile {
        int number;
        QSize size;
    };
    const Tile tiles[] = {{7007, {160, 160}}, {7008, {160, 80}}, {7009, {80, 160}}, {7010, {80, 80}}};
    for (const Tile &t : tiles)
        for (const qreal r : kRatios) {
            const QImage img = ui::atRatio(ui::picture(t.number), r);
            const std::string what = std::to_string(t.number) + " at " + std::to_string(r);
            ASSERT_DOUBLE_EQ(img.devicePixelRatio(), r) << what;
            ASSERT_EQ(img.size(), QSize(int(std::ceil(t.size.width() * r)), int(std::ceil(t.size.height() * r))))
                << what;
            const double w = t.size.width(), h = t.size.height();
            const QColor face = at(img, w / 2, h / 2);
            EXPECT_GT(face.green(), 150) << what;
            EXPECT_GT(face.red(), 150) << what;
            EXPECT_LT(face.blue(), 100) << what;
            // The bevel is 7 logical pixels wide on every side: light top and
            // left, dark bottom and right, and the face starts past it.
            EXPECT_GT(at(img, 3, h / 2).lightness(), face.lightness()) << what;
            EXPECT_GT(at(img, w / 2, 3).lightness(), face.lightness()) << what;
            EXPECT_LT(at(img, w - 4, h / 2).lightness(), face.lightness()) << what;
            EXPECT_LT(at(img, w / 2, h - 4).lightness(), face.lightness()) << what;
            // The dark rim round the block is one logical pixel: at twice the
            // density two screen pixels of one colour, with a hard edge to the
            // bevel (a grown picture would blend the second one).
            EXPECT_LT(at(img, 0, h / 2).lightness(), at(img, 1.5, h / 2).lightness()) << what;
            if (r == 2.0) {
                const int y = img.height() / 2;
                EXPECT_EQ(img.pixel(1, y), img.pixel(0, y)) << what;
                EXPECT_EQ(img.pixel(img.width() - 2, y), img.pixel(img.width() - 1, y)) << what;
                EXPECT_GT(QColor(img.pixel(2, y)).lightness() - QColor(img.pixel(1, y)).lightness(), 60) << what;
            }
            // Like the classic bitmaps, at most 256 colours.
            QSet<QRgb> colours;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    colours.insert(img.pixel(x, y));
            EXPECT_LE(colours.size(), 256) << what;
        }
}

TEST(MovingPictures, StoreWallIsBlueIceWithLightAndDarkEdgesAtEveryRatio)
{
    for (const qreal r : kRatios) {
        const QImage img = ui::atRatio(ui::picture(QStringLiteral("PRESENT_WALL")), r);
        const std::string what = "ratio " + std::to_string(r);
        ASSERT_DOUBLE_EQ(img.devicePixelRatio(), r) << what;
        ASSERT_EQ(img.size(), QSize(int(std::ceil(64 * r)), int(std::ceil(64 * r)))) << what;
        // Every pixel lies on the ramp from steel blue to ice blue.
        QSet<QRgb> shades;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                ASSERT_TRUE(c.blue() > c.green() && c.green() > c.red()) << what << " at " << x << "," << y;
                shades.insert(c.rgb());
            }
        EXPECT_LE(shades.size(), 64) << what;
        // Three logical rows along the top are lighter than the body, three
        // along the bottom darker, whatever the ratio.
        const double body = rowLightness(img, 3, 61);
        EXPECT_GT(rowLightness(img, 0, 3), body + 5) << what;
        EXPECT_LT(rowLightness(img, 61, 64), body - 5) << what;
        if (r >= 2) {
            EXPECT_TRUE(drawnAtRatio(img)) << what;
        }
    }
}
