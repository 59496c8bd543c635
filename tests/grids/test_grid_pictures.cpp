// The pictures of the number pyramid, the food decoding and the cryptogram:
// their sizes, white grounds, numbers and what each puzzle relies on.
#include "ui/pictures.h"

#include <QColor>
#include <QSet>
#include <gtest/gtest.h>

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
    // Something is drawn, but not everywhere. The dot for times is small.
    const int area = img.width() * img.height();
    EXPECT_GT(inked(img), area / (GetParam().name == std::string("zrv") ? 40 : 12)) << GetParam().name;
    EXPECT_LT(inked(img), area);
}

INSTANTIATE_TEST_SUITE_P(All, GridPicture, ::testing::ValuesIn(kOnWhite),
                         [](const auto &info) { return std::string("p") + info.param.name; });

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
    // Opposite edges differ no more than neighbouring rows and columns do inside.
    auto diff = [&wood](QPoint a, QPoint b) {
        const QColor p = wood.pixelColor(a), q = wood.pixelColor(b);
        return std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
    };
    int seam = 0, inside = 0;
    for (int i = 0; i < 96; ++i) {
        seam += diff({95, i}, {0, i}) + diff({i, 95}, {i, 0});
        inside += diff({47, i}, {48, i}) + diff({i, 47}, {i, 48});
    }
    EXPECT_LE(seam, inside * 2 + 96);
}
