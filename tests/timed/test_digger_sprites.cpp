// The labyrinth's eleven sprites at every pixel ratio a screen may have:
// their size and ground, the sixteen colours of the pixel art, and that a
// denser screen gets the same design drawn at its resolution, the pixel
// art's boxes as whole blocks and the shapes with finer edges.
#include "ui/color.h"
#include "ui/pictures.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 170);
const QColor kBrown(130, 80, 35);

struct Sprite {
    int number;
    QColor ground;    // the colour the sprite stands on
    QPoint groundAt;  // a point of the sprite (in its 32 x 32 pixels) that shows the ground
    bool pixelArt;    // sixteen colours, no smoothing
    bool boxesOnly;   // nothing but whole-pixel boxes: a denser screen shows the same blocks
};

const Sprite kSprites[] = {
    {4400, kBlack, {0, 0}, false, true},    // exit: squares
    {4401, kBlack, {0, 31}, true, false},   // elf
    {4402, kBlack, {0, 0}, false, false},   // wall: shaded bricks
    {4403, kBlack, {0, 31}, false, false},  // diamond
    {4404, kBlue, {31, 31}, false, false},  // converter wall
    {4405, kBrown, {-1, -1}, false, true},  // earth: speckles everywhere
    {4406, kBlack, {0, 0}, false, false},   // ball
    {4407, kBlack, {0, 10}, false, false},  // circling monster
    {4408, kBlack, {0, 0}, false, false},   // skeleton
    {4409, kBlack, {0, 0}, true, false},    // round-headed monster
    {4410, kWhite, {0, 31}, true, false},   // elf on white, the life icon
};

const qreal kRatios[] = {1.0, 1.25, 1.5, 2.0};

QImage sprite(int number, qreal ratio) { return ui::drawPicture(QString::number(number), ratio); }

// The device pixel in the middle of a sprite pixel.
QColor colourAt(const QImage &img, QPoint p)
{
    const qreal r = img.devicePixelRatio();
    return img.pixelColor(int((p.x() + 0.5) * r), int((p.y() + 0.5) * r));
}

bool isClassicColour(QRgb c)
{
    static const QSet<ui::TColor> classic = {ui::clBlack,  ui::clMaroon, ui::clGreen,  ui::clOlive,
                                             ui::clNavy,   ui::clPurple, ui::clTeal,   ui::clGray,
                                             ui::clSilver, ui::clRed,    ui::clLime,   ui::clYellow,
                                             ui::clBlue,   ui::clFuchsia, ui::clAqua,  ui::clWhite};
    return classic.contains(ui::fromRgb(c));
}

// The sprite at ratio 1 grown to ratio 2 by repeating each pixel as a 2 x 2 block.
QImage grownAsBlocks(const QImage &plain)
{
    QImage big(plain.width() * 2, plain.height() * 2, plain.format());
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, plain.pixel(x / 2, y / 2));
    return big;
}

// How far the dense sprite, brought back to 32 x 32 by averaging its 2 x 2
// blocks, lies from the plain one: the mean difference per channel.
double distanceFromPlain(const QImage &plain, const QImage &dense)
{
    double sum = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb c = dense.pixel(2 * x + dx, 2 * y + dy);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            const QRgb p = plain.pixel(x, y);
            sum += std::abs(r / 4.0 - qRed(p)) + std::abs(g / 4.0 - qGreen(p)) + std::abs(b / 4.0 - qBlue(p));
        }
    return sum / (3.0 * plain.width() * plain.height());
}

} // namespace

TEST(DiggerSprites, EverySpriteAtEveryRatioIsAnOpaqueSquareOnItsGround)
{
    for (const Sprite &s : kSprites) {
        for (qreal ratio : kRatios) {
            const QImage img = sprite(s.number, ratio);
            const int side = int(std::ceil(32 * ratio));
            EXPECT_EQ(img.size(), QSize(side, side)) << s.number << " at " << ratio;
            EXPECT_DOUBLE_EQ(img.devicePixelRatio(), ratio) << s.number;
            // Opaque, so the board draws it fast.
            EXPECT_EQ(img.format(), QImage::Format_RGB32) << s.number;
            if (s.groundAt.x() >= 0) {
                EXPECT_EQ(colourAt(img, s.groundAt), s.ground) << s.number << " at " << ratio;
            }
        }
        // The registered picture is the one the maker draws.
        EXPECT_EQ(ui::picture(s.number), sprite(s.number, 1.0)) << s.number;
    }
    // The earth is mostly brown at any ratio.
    for (qreal ratio : kRatios) {
        const QImage earth = sprite(4405, ratio);
        int brown = 0;
        for (int y = 0; y < earth.height(); ++y)
            for (int x = 0; x < earth.width(); ++x)
                brown += earth.pixelColor(x, y) == kBrown;
        EXPECT_GT(brown, earth.width() * earth.height() / 2) << ratio;
    }
}

// The elf's legs and shoes show on the black board: his lower four rows
// (the ends of the legs, the shoes with their curled toes) hold plenty of
// bright pixels, not dark red that melts into the black.
TEST(DiggerSprites, TheElfsLegsAndShoesShowOnTheBlackBoard)
{
    for (qreal ratio : {1.0, 2.0}) {
        const QImage img = sprite(4401, ratio);
        int bright = 0;
        for (int y = int(28 * ratio); y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                bright += 0.3 * c.red() + 0.59 * c.green() + 0.11 * c.blue() >= 70;
            }
        EXPECT_GE(bright, 24 * ratio * ratio) << ratio;
    }
}

TEST(DiggerSprites, PixelArtKeepsToTheSixteenColoursAtEveryRatio)
{
    for (const Sprite &s : kSprites) {
        for (qreal ratio : kRatios) {
            const QImage img = sprite(s.number, ratio);
            QSet<QRgb> colours;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    colours.insert(img.pixel(x, y));
            int outside = 0;
            for (QRgb c : colours)
                outside += !isClassicColour(c);
            if (s.pixelArt)
                EXPECT_EQ(outside, 0) << s.number << " at " << ratio;
            else
                EXPECT_GT(outside, 0) << s.number << " is full-colour at " << ratio;
        }
    }
}

TEST(DiggerSprites, TheDenseSpriteIsTheSameDesignDrawnAtTheRatio)
{
    for (const Sprite &s : kSprites) {
        const QImage plain = sprite(s.number, 1.0);
        const QImage dense = sprite(s.number, 2.0);
        const QImage blocks = grownAsBlocks(plain);
        if (s.boxesOnly) {
            // Whole-pixel boxes cover whole blocks of screen pixels.
            EXPECT_EQ(dense.convertToFormat(QImage::Format_RGB32), blocks) << s.number;
        } else {
            // Shapes are drawn anew, with edges between the small sprite's pixels ...
            EXPECT_NE(dense.convertToFormat(QImage::Format_RGB32), blocks) << s.number;
        }
        // ... and shrunk back they give the small sprite again, near enough.
        EXPECT_LT(distanceFromPlain(plain, dense), 6.0) << s.number;
    }
    // Against a different sprite the measure is large: it tells designs apart.
    EXPECT_GT(distanceFromPlain(sprite(4401, 1.0), sprite(4409, 2.0)), 30.0);
    EXPECT_GT(distanceFromPlain(sprite(4406, 1.0), sprite(4403, 2.0)), 30.0);
}
