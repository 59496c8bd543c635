// The pictures of the number pyramid, the food decoding and the cryptogram:
// their sizes, white grounds, numbers and what each puzzle relies on.
#include "testsupport.h"
#include "ui/canvas.h"
#include "ui/pictures.h"

#include <QColor>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Picture {
    const char *name;
    int width, height;
};

int inked(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

const Picture kOnWhite[] = {
    {"14040", 40, 40}, {"14041", 40, 40}, {"14042", 40, 40}, {"14043", 40, 40}, {"14044", 40, 40},
    {"14045", 40, 40}, {"14046", 40, 40}, {"14047", 40, 40}, {"14048", 40, 40}, {"14049", 40, 40},
    {"14050", 32, 32}, {"14051", 32, 32}, {"14052", 32, 32}, {"14053", 32, 32}, {"14054", 32, 32},
    {"14055", 32, 32}, {"14056", 32, 32}, {"14057", 32, 32}, {"14058", 32, 32}, {"14059", 32, 32},
    {"zr0", 35, 35},   {"zr1", 35, 35},   {"zr2", 35, 35},   {"zr3", 35, 35},   {"zr4", 35, 35},
    {"zr5", 35, 35},   {"zr6", 33, 31},   {"zr7", 35, 35},   {"zr8", 35, 35},   {"zr9", 35, 35},
    {"zrp", 35, 35},   {"zrm", 35, 35},   {"zrv", 35, 35},   {"zrg", 35, 35},   {"zrd", 35, 35},
};

class GridPicture : public ::testing::TestWithParam<Picture> {};

TEST_P(GridPicture, DrawnOnWhiteAtItsSize)
{
    const QImage &img = ui::picture(QString::fromLatin1(GetParam().name));
    ASSERT_FALSE(img.isNull()) << GetParam().name;
    EXPECT_EQ(img.size(), QSize(GetParam().width, GetParam().height));
    // The corners are ground; the bottom-left one is what the symbols leave out.
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(0, img.height() - 1), qRgb(255, 255, 255));
    // Something is drawn, but not everywhere. The dot for times is the smallest.
    const int area = img.width() * img.height();
    EXPECT_GT(inked(img), area / (GetParam().name == std::string("zrv") ? 16 : 12)) << GetParam().name;
    EXPECT_LT(inked(img), area);
}

INSTANTIATE_TEST_SUITE_P(All, GridPicture, ::testing::ValuesIn(kOnWhite),
                         [](const auto &info) { return std::string("p") + info.param.name; });

// Opposite edges of a tile differ no more than neighbouring rows and columns
// do inside it (in the bitmap's own pixels).
bool repeatsSeamlessly(const QImage &tile)
{
    auto diff = [&tile](QPoint a, QPoint b) {
        const QColor p = tile.pixelColor(a), q = tile.pixelColor(b);
        return std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
    };
    const int n = tile.width(), half = n / 2;
    int seam = 0, inside = 0;
    for (int i = 0; i < n; ++i) {
        seam += diff({n - 1, i}, {0, i}) + diff({i, n - 1}, {i, 0});
        inside += diff({half - 1, i}, {half, i}) + diff({i, half - 1}, {i, half});
    }
    return seam <= inside * 2 + n;
}

// Mean lightness of the pixels that are not white.
double inkLightness(const QImage &img)
{
    double sum = 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                sum += img.pixelColor(x, y).lightness();
                ++n;
            }
    return n ? sum / n : 0;
}

// The columns (or rows) of a picture that hold anything but white.
bool lineIsWhite(const QImage &img, int index, bool column)
{
    const int n = column ? img.height() : img.width();
    for (int i = 0; i < n; ++i)
        if ((column ? img.pixel(index, i) : img.pixel(i, index)) != qRgb(255, 255, 255))
            return false;
    return true;
}

} // namespace

TEST(GridPictures, TheDecodingFindsItsPicturesByNumber)
{
    for (int n = 14040; n <= 14059; ++n) {
        EXPECT_FALSE(ui::picture(n).isNull()) << n;
        EXPECT_EQ(ui::picture(n), ui::picture(QString::number(n)));
    }
}

TEST(GridPictures, EveryFoodAndSymbolIsADifferentPicture)
{
    QSet<QByteArray> seen;
    for (const Picture &p : kOnWhite) {
        const QImage &img = ui::picture(QString::fromLatin1(p.name));
        seen.insert(QByteArray(reinterpret_cast<const char *>(img.constBits()), int(img.sizeInBytes())));
    }
    EXPECT_EQ(seen.size(), int(std::size(kOnWhite)));
}

TEST(GridPictures, DigitDiscsAreYellowWithARedShadowAndABlackDigit)
{
    for (int d = 0; d <= 9; ++d) {
        const QImage &img = ui::picture(14040 + d);
        int yellow = 0, red = 0, black = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                yellow += c.red() > 220 && c.green() > 170 && c.blue() < 120;
                red += c.red() > 180 && c.green() < 60 && c.blue() < 60;
                black += c.lightness() < 40;
            }
        EXPECT_GT(yellow, 400) << d;
        EXPECT_GT(red, 60) << d;
        EXPECT_GT(black, 40) << d;
    }
}

// The two blue symbols of the cryptogram are told apart at a glance: the sun
// is light and mostly air between its rays, the disc dark and solid.
TEST(GridPictures, TheSunAndTheDiscAreToldApartAtAGlance)
{
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage sun = ui::picture(QStringLiteral("zr3"), ratio);
        const QImage disc = ui::picture(QStringLiteral("zr8"), ratio);
        EXPECT_GT(inkLightness(sun) - inkLightness(disc), 50) << ratio;
        EXPECT_LT(inked(sun), inked(disc) * 3 / 4) << ratio;
        // Both blue.
        for (const QImage *img : {&sun, &disc}) {
            const QColor middle = img->pixelColor(img->width() / 2, img->height() / 2);
            EXPECT_GT(middle.blue(), middle.red() + 40) << ratio;
        }
    }
}

// The dot for times is a sign beside the plus and minus, not a speck: at
// least ten pixels across, as wide as two of their bars are thick.
TEST(GridPictures, TheDotForTimesIsBigEnoughToReadAsASign)
{
    const QImage &dot = ui::picture(QStringLiteral("zrv"));
    int across = 0;
    for (int x = 0; x < dot.width(); ++x)
        across += dot.pixel(x, dot.height() / 2) != qRgb(255, 255, 255);
    EXPECT_GE(across, 10);
    EXPECT_LE(across, 14);
}

// The lamp keeps its rays inside the picture: a white pixel at least
// between every ray and the top, left and right edges, at every ratio.
TEST(GridPictures, TheLampsRaysStayInsideThePicture)
{
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QImage &lamp = ui::picture(QStringLiteral("LAMP"), ratio);
        EXPECT_TRUE(lineIsWhite(lamp, 0, false)) << ratio;
        EXPECT_TRUE(lineIsWhite(lamp, 0, true)) << ratio;
        EXPECT_TRUE(lineIsWhite(lamp, lamp.width() - 1, true)) << ratio;
    }
}

// The carrot's leaves stay inside the picture, and the beer's cream foam is
// edged, so it does not run into the white ground.
TEST(GridPictures, CarrotLeavesAndBeerFoamShowWhole)
{
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage &carrot = ui::picture(QStringLiteral("14057"), ratio);
        EXPECT_TRUE(lineIsWhite(carrot, 0, false)) << ratio;
        EXPECT_TRUE(lineIsWhite(carrot, carrot.width() - 1, true)) << ratio;
        const QImage &beer = ui::picture(QStringLiteral("14059"), ratio);
        const QPoint foam(int(12 * ratio), int(9 * ratio));
        const QColor c = beer.pixelColor(foam);
        EXPECT_TRUE(c.red() >= 190 && c.green() >= 190 && c.blue() >= 190) << "the foam is pale cream, " << ratio;
        EXPECT_FALSE(testing_support::reachedThroughPale(beer, foam, 190)) << ratio;
    }
}

TEST(GridPictures, OperatorSignsAreGrey)
{
    for (const char *name : {"zrp", "zrm", "zrv", "zrg", "zrd"}) {
        const QImage &img = ui::picture(QString::fromLatin1(name));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                EXPECT_LE(std::abs(c.red() - c.blue()) + std::abs(c.red() - c.green()), 6) << name;
            }
    }
}

TEST(GridPictures, TheWoodTileIsPaleGrainThatRepeatsSeamlessly)
{
    const QImage &wood = ui::picture(QStringLiteral("HOLZ"));
    ASSERT_EQ(wood.size(), QSize(96, 96));
    // At most 256 colours, light and brownish.
    QSet<QRgb> colours;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const QColor c = wood.pixelColor(x, y);
            colours.insert(c.rgb());
            EXPECT_GT(c.lightness(), 120);
            EXPECT_GT(c.red(), c.blue());
        }
    EXPECT_LE(colours.size(), 256);
    EXPECT_GT(colours.size(), 8);
    EXPECT_TRUE(repeatsSeamlessly(wood));
    // The grain runs along the tile: from pixel to pixel it changes far less
    // along a row than down a column.
    double along = 0, across = 0;
    for (int y = 0; y + 1 < 96; ++y)
        for (int x = 0; x + 1 < 96; ++x) {
            const int here = wood.pixelColor(x, y).lightness();
            along += std::abs(wood.pixelColor(x + 1, y).lightness() - here);
            across += std::abs(wood.pixelColor(x, y + 1).lightness() - here);
        }
    EXPECT_LT(along * 2, across);
}

// The grain lines wave each their own way: where one line bends up, another
// bends down or not at all, so the bends do not stack into columns that show
// the tile's repeat. Every grain line is followed across the tile from the
// dark rows of its first column (to the darkest of the three rows ahead in
// each next column), and the lines' ups and downs are compared pairwise.
TEST(GridPictures, TheWoodsGrainLinesWaveEachTheirOwnWay)
{
    const QImage &wood = ui::picture(QStringLiteral("HOLZ"));
    auto lightness = [&wood](int x, int y) { return wood.pixelColor(x, (y % 96 + 96) % 96).lightness(); };
    std::vector<std::vector<int>> lines;
    for (int y0 = 0; y0 < 96; ++y0) {
        if (lightness(0, y0) > lightness(0, y0 - 1) || lightness(0, y0) > lightness(0, y0 + 1))
            continue;
        std::vector<int> line{y0};
        for (int x = 1; x < 96; ++x) {
            int y = line.back();
            for (int d : {-1, 1})
                if (lightness(x, line.back() + d) < lightness(x, y))
                    y = line.back() + d;
            line.push_back(y);
        }
        lines.push_back(line);
    }
    ASSERT_GE(lines.size(), 6u);
    // The correlation of two lines' heights across the tile.
    auto correlation = [](const std::vector<int> &a, const std::vector<int> &b) {
        double ma = 0, mb = 0;
        for (std::size_t x = 0; x < a.size(); ++x) {
            ma += a[x];
            mb += b[x];
        }
        ma /= double(a.size());
        mb /= double(b.size());
        double ab = 0, aa = 0, bb = 0;
        for (std::size_t x = 0; x < a.size(); ++x) {
            ab += (a[x] - ma) * (b[x] - mb);
            aa += (a[x] - ma) * (a[x] - ma);
            bb += (b[x] - mb) * (b[x] - mb);
        }
        return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 1.0;
    };
    double sum = 0;
    int pairs = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j, ++pairs)
            sum += correlation(lines[i], lines[j]);
    EXPECT_LT(sum / pairs, 0.4);
}

// (Copies: a reference to one picture may not outlive the making of another.)
// On a denser screen every picture is drawn anew at the ratio: the same
// drawing in as many logical pixels, its ground white where it was white.
TEST(GridPictures, EveryPictureIsDrawnAnewAtADenserRatio)
{
    for (const Picture &p : kOnWhite)
        for (const qreal ratio : {1.25, 1.5, 2.0}) {
            const QString name = QString::fromLatin1(p.name);
            const QImage plain = ui::picture(name);
            const QImage dense = ui::picture(name, ratio);
            ASSERT_DOUBLE_EQ(dense.devicePixelRatio(), ratio) << p.name;
            EXPECT_EQ(dense.size(), QSize(int(std::ceil(p.width * ratio)), int(std::ceil(p.height * ratio)))) << p.name;
            EXPECT_EQ(dense.pixel(0, 0), qRgb(255, 255, 255)) << p.name;
            EXPECT_EQ(dense.pixel(0, dense.height() - 1), qRgb(255, 255, 255)) << p.name;
            // The drawing covers the same share of the picture (the rims of
            // smoothed shapes take a little more or less).
            const double plainShare = double(inked(plain)) / (plain.width() * plain.height());
            const double denseShare = double(inked(dense)) / (dense.width() * dense.height());
            EXPECT_NEAR(denseShare, plainShare, 0.12 * plainShare + 0.01) << p.name << " at " << ratio;
        }
}

TEST(GridPictures, TheLampIsDrawnAnewAtADenserRatio)
{
    const QImage plain = ui::picture(QStringLiteral("LAMP"));
    ASSERT_EQ(plain.size(), QSize(38, 37));
    const QImage dense = ui::picture(QStringLiteral("LAMP"), 2.0);
    ASSERT_EQ(dense.size(), QSize(76, 74));
    EXPECT_DOUBLE_EQ(dense.devicePixelRatio(), 2.0);
    // The rim is cleaned at the new ratio too: no pale near-white pixels.
    int pale = 0;
    for (int y = 0; y < dense.height(); ++y)
        for (int x = 0; x < dense.width(); ++x) {
            const QColor c = dense.pixelColor(x, y);
            pale += c.rgb() != qRgb(255, 255, 255) && c.red() >= 240 && c.green() >= 240 && c.blue() >= 240;
        }
    EXPECT_EQ(pale, 0);
    const double plainShare = double(inked(plain)) / (plain.width() * plain.height());
    const double denseShare = double(inked(dense)) / (dense.width() * dense.height());
    EXPECT_NEAR(denseShare, plainShare, 0.1 * plainShare);
}

// The wood is one grain, sampled once per pixel: at a ratio of 2 every other
// pixel is a pixel of the plain tile and those between lie on the grain
// between them; at every ratio the tile is 96 logical pixels and seamless.
TEST(GridPictures, TheWoodTileIsTheSameGrainAtADenserRatio)
{
    const QImage plain = ui::picture(QStringLiteral("HOLZ"));
    const QImage dense = ui::picture(QStringLiteral("HOLZ"), 2.0);
    ASSERT_EQ(dense.size(), QSize(192, 192));
    int same = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            same += dense.pixel(2 * x, 2 * y) == plain.pixel(x, y);
    EXPECT_EQ(same, 96 * 96);
    // Not doubled pixels: most pixels between differ from the one before.
    int doubled = 0;
    for (int y = 0; y < 192; y += 2)
        for (int x = 0; x < 192; x += 2)
            doubled += dense.pixel(x + 1, y + 1) == dense.pixel(x, y);
    EXPECT_LT(doubled, 96 * 96 / 2);
    for (const qreal ratio : {1.25, 1.5, 2.0}) {
        const QImage tile = ui::picture(QStringLiteral("HOLZ"), ratio);
        EXPECT_EQ(tile.width(), qRound(96 * ratio)) << ratio;
        EXPECT_TRUE(repeatsSeamlessly(tile)) << ratio;
    }
}

// The pyramid's board tiles the wood as a brush; on a surface of ratio 2 the
// tile drawn for that ratio lies at its logical size from the top-left corner.
TEST(GridPictures, TheWoodBrushTilesAtItsLogicalSizeOnADenseSurface)
{
    const QImage plain = ui::picture(QStringLiteral("HOLZ"));
    const QImage dense = ui::picture(QStringLiteral("HOLZ"), 2.0);
    QImage surface = ui::makeBitmap(250, 150, 2.0);
    {
        ui::Canvas c(surface);
        c.setPenStyle(ui::PenStyle::Clear);
        c.setBrushBitmap(plain);
        c.fillRect(0, 0, c.width(), c.height());
    }
    ASSERT_EQ(surface.size(), QSize(500, 300));
    int same = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            same += surface.pixel(x, y) == dense.pixel(x % dense.width(), y % dense.height());
    EXPECT_EQ(same, surface.width() * surface.height());
}
