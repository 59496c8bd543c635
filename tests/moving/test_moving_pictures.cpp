// The moving puzzles' pictures at every screen density: the sliding blocks'
// tiles and the store room's wall come at the ratio's size, keep their
// bevels at the same logical width, and are drawn anew with the screen's
// pixels rather than grown from the small picture; the store room's elf
// stands out from the white floor; the tile puzzle's scene comes drawn at
// twice the resolution for a dense screen.
#include "testsupport.h"
#include "moving/upuzzle.h"
#include "ui/canvas.h"
#include "ui/pictures.h"

#include <QColor>
#include <QImage>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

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

// Whether a logical point of the picture runs into the white ground (every
// channel at least 235) without an edge between.
bool reachedThroughPale(const QImage &img, QPointF logical)
{
    const qreal r = img.devicePixelRatio();
    return testing_support::reachedThroughPale(img, QPoint(int(logical.x() * r), int(logical.y() * r)), 235);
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

// The elf of the store room: a hard silhouette, so the figure on white and
// the figure on the grey place differ only in their ground and no pale or
// grey ring shows round him; his white fur (the cap's brim and pompom) is
// edged, so it does not run into the white floor; the pompom lies whole
// inside the picture.
TEST(MovingPictures, StoreElfStandsOutFromTheWhiteFloor)
{
    const QRgb white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128);
    for (const qreal r : {1.0, 2.0}) {
        const std::string what = "ratio " + std::to_string(r);
        const QImage onWhite = ui::atRatio(ui::picture(3778), r).convertToFormat(QImage::Format_RGB32);
        const QImage onGrey = ui::atRatio(ui::picture(3780), r).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(onWhite.size(), onGrey.size()) << what;
        int figure = 0;
        for (int y = 0; y < onWhite.height(); ++y)
            for (int x = 0; x < onWhite.width(); ++x) {
                // Ground in one is ground in the other; the figure (his
                // white eyes too) is the same pixel for pixel.
                const QRgb expected = onGrey.pixel(x, y) == grey ? white : onGrey.pixel(x, y);
                ASSERT_EQ(onWhite.pixel(x, y), expected) << what << " at " << x << "," << y;
                figure += onGrey.pixel(x, y) != grey;
            }
        EXPECT_GT(figure, 400 * r * r) << what;
        // The brim and the pompom are white fur, closed off from the floor.
        for (const QPointF fur : {QPointF(16, 9.9), QPointF(24, 3.6)}) {
            const QRgb p = onWhite.pixel(int(fur.x() * r), int(fur.y() * r));
            EXPECT_TRUE(qRed(p) >= 235 && qGreen(p) >= 235 && qBlue(p) >= 235) << what;
            EXPECT_FALSE(reachedThroughPale(onWhite, fur)) << what << " fur at " << fur.x() << "," << fur.y();
        }
        // Nothing of the figure is cut by the top edge.
        for (int x = 0; x < onWhite.width(); ++x)
            EXPECT_EQ(onWhite.pixel(x, 0), white) << what << " at " << x;
    }
}

namespace {
// Mean difference per channel between a small picture and a dense one of
// twice its size brought down by averaging each 2 x 2 block.
double meanDifferenceToHalf(const QImage &small, const QImage &dense)
{
    double sum = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            int rgb[3] = {0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb c = dense.pixel(2 * x + dx, 2 * y + dy);
                    rgb[0] += qRed(c);
                    rgb[1] += qGreen(c);
                    rgb[2] += qBlue(c);
                }
            const QRgb s = small.pixel(x, y);
            sum += std::abs(rgb[0] / 4.0 - qRed(s)) + std::abs(rgb[1] / 4.0 - qGreen(s)) + std::abs(rgb[2] / 4.0 - qBlue(s));
        }
    return sum / (small.width() * small.height() * 3);
}
} // namespace

// The tile puzzle's scene comes as a second file drawn at twice the
// resolution: a dense screen gets it as it is at 2 and brought down at 1.25
// and 1.5; it shows the same scene as the small picture, not that picture
// grown.
TEST(MovingPictures, TheTileSceneComesDrawnAtTwiceTheResolution)
{
    const QImage plain = ui::picture(QStringLiteral("WEIH"));
    ASSERT_EQ(plain.size(), QSize(640, 480));
    const QImage fromFile = ui::decodeJpeg(ui::embeddedFile(QStringLiteral("weih@2x.jpg")));
    ASSERT_EQ(fromFile.size(), QSize(1280, 960));

    const QImage dense = ui::picture(QStringLiteral("WEIH"), 2.0);
    EXPECT_DOUBLE_EQ(dense.devicePixelRatio(), 2.0);
    EXPECT_EQ(dense.convertToFormat(QImage::Format_RGB32), fromFile.convertToFormat(QImage::Format_RGB32));
    EXPECT_LT(meanDifferenceToHalf(plain, dense), 6.0);
    int grown = 0;
    for (int y = 0; y < dense.height(); ++y)
        for (int x = 0; x < dense.width(); ++x)
            grown += dense.pixel(x, y) == plain.pixel(x / 2, y / 2);
    EXPECT_LT(grown, dense.width() * dense.height() / 5) << "the small picture grown";
    for (const qreal r : {1.25, 1.5}) {
        const QImage &img = ui::picture(QStringLiteral("WEIH"), r);
        EXPECT_DOUBLE_EQ(img.devicePixelRatio(), r);
        EXPECT_EQ(img.size(), QSize(int(std::ceil(640 * r)), int(std::ceil(480 * r))));
    }
}

// On a surface of ratio 2 the puzzle cuts its tiles from the dense scene
// though it hands the small picture around: each tile shows the dense
// picture's square at the place the tile is dealt to.
TEST(MovingPictures, TheTilePuzzleCutsItsTilesFromTheDenseSceneOnADenseSurface)
{
    const QImage plain = ui::picture(QStringLiteral("WEIH"));
    const QImage dense = ui::picture(QStringLiteral("WEIH"), 2.0).convertToFormat(QImage::Format_RGB32);
    TilePuzzle tiles;
    std::array<int, TilePuzzle::kTiles> list{};
    for (int i = 0; i < TilePuzzle::kTiles; ++i)
        list[std::size_t(i)] = TilePuzzle::kTiles - i; // every piece away from home
    tiles.deal(list);
    QImage surface = ui::makeBitmap(640, 480, 2.0);
    {
        ui::Canvas c(surface);
        paintTiles(c, tiles, plain);
    }
    surface = surface.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(surface.size(), QSize(1280, 960));
    for (const QPoint piece : {QPoint(1, 1), QPoint(4, 3), QPoint(8, 6)}) {
        const QPoint from = TilePuzzle::squareOf(TilePuzzle::homeOf(piece.x(), piece.y())) * 2;
        const QPoint to = TilePuzzle::squareOf(tiles.position(piece.x(), piece.y())) * 2;
        ASSERT_NE(from, to);
        EXPECT_EQ(surface.copy(QRect(to, QSize(160, 160))), dense.copy(QRect(from, QSize(160, 160))))
            << "piece " << piece.x() << "," << piece.y();
    }
}
