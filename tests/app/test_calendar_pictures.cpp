// The calendar's own pictures: the ten door-number digits, the garland and the
// program icon, at the sizes the calendar lays out with.
#include "resources/calendar/mainicon.h"
#include "ui/pictures.h"

#include <gtest/gtest.h>
#include <cstdlib>

namespace {

struct PictureSize {
    const char *name;
    int width, height;
};

const PictureSize kSizes[] = {
    {"Z0", 32, 44}, {"Z1", 27, 44}, {"Z2", 32, 44}, {"Z3", 28, 44}, {"Z4", 33, 44},
    {"Z5", 29, 44}, {"Z6", 28, 43}, {"Z7", 29, 44}, {"Z8", 29, 43}, {"Z9", 31, 43},
    {"GARLAND", 416, 96}, {"MAINICON", 64, 64},
};

class CalendarPictureSize : public ::testing::TestWithParam<PictureSize> {};

TEST_P(CalendarPictureSize, HasItsExactSize)
{
    const QImage &img = ui::picture(QString::fromLatin1(GetParam().name));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), GetParam().width);
    EXPECT_EQ(img.height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(All, CalendarPictureSize, ::testing::ValuesIn(kSizes),
                         [](const auto &info) { return std::string(info.param.name); });

// The calendar asks for "z0".."z9"; each is an opaque pink digit on white.
TEST(CalendarPictures, DigitsAreOpaquePinkOnWhite)
{
    for (char d = '0'; d <= '9'; ++d) {
        SCOPED_TRACE(d);
        const QImage &img = ui::picture(QStringLiteral("z") + QChar(d));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        const int w = img.width(), h = img.height();
        for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            EXPECT_EQ(img.pixel(corner), qRgb(255, 255, 255));
        int pink = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 190 && c.blue() > 120 && c.blue() < c.red())
                    ++pink;
            }
        EXPECT_GT(pink, w * h / 6); // a body, not a thin line
    }
}

// The gloss on a digit runs along its strokes without crossing itself: at
// the 4's joint, where its stem crosses its bar, no pale shine shows (a
// cross of shine there reads as a seam).
TEST(CalendarPictures, TheFoursGlossDoesNotCrossAtItsJoint)
{
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage &four = ui::picture(QStringLiteral("z4"), ratio);
        // The joint's middle in the picture's 33 x 44 pixels, shifted up and
        // left as the gloss is; a square of 5 logical pixels round it.
        const QPointF joint(19.3, 25.9);
        int shine = 0;
        for (double dy = -2; dy <= 2; dy += 0.5)
            for (double dx = -2; dx <= 2; dx += 0.5) {
                const QColor c = four.pixelColor(int((joint.x() + dx) * ratio), int((joint.y() + dy) * ratio));
                shine += c.red() > 245 && c.green() > 200 && c.blue() > 220;
            }
        EXPECT_EQ(shine, 0) << ratio;
        // The gloss is there elsewhere: along the slope.
        int slopeShine = 0;
        for (int y = 0; y < four.height(); ++y)
            for (int x = 0; x < four.width(); ++x) {
                const QColor c = four.pixelColor(x, y);
                slopeShine += y > 12 * ratio && y < 22 * ratio && c.red() > 245 && c.green() > 200 && c.blue() > 220;
            }
        EXPECT_GT(slopeShine, 5 * ratio) << ratio;
    }
}

TEST(CalendarPictures, GarlandIsTransparentAroundItsBranches)
{
    const QImage &img = ui::picture(QStringLiteral("GARLAND"));
    ASSERT_TRUE(img.hasAlphaChannel());
    EXPECT_EQ(qAlpha(img.pixel(0, img.height() - 1)), 0);
    EXPECT_EQ(qAlpha(img.pixel(img.width() / 4, img.height() - 1)), 0);
    // The middle of each swag is solid fir.
    EXPECT_EQ(qAlpha(img.pixel(112, 46)), 255);
    EXPECT_EQ(qAlpha(img.pixel(304, 46)), 255);
}

// The desktop icon file is the program icon, pixel for pixel.
TEST(CalendarPictures, DesktopIconFileMatchesTheIcon)
{
    const QString file = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../dist/knobelfenster.png");
    const QImage onDisk(file);
    ASSERT_FALSE(onDisk.isNull()) << file.toStdString();
    const QImage icon = ui::picture(QStringLiteral("MAINICON")).convertToFormat(QImage::Format_ARGB32);
    const QImage file32 = onDisk.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(file32.size(), icon.size());
    // Every pixel the same; a processor with other vector units may round a
    // smoothed edge by a level or two, which no change of the drawing would.
    int differing = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb a = icon.pixel(x, y), b = file32.pixel(x, y);
            differing += std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                         std::abs(qBlue(a) - qBlue(b)) > 2 || std::abs(qAlpha(a) - qAlpha(b)) > 2;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(32, 34)), 255);
}

// The desktop icon at the sizes a menu and a panel show: it keeps off the
// edges, its pixels are whole (no smoothed edge: every pixel fully opaque or
// clear), and it shows the red header, the cream page and the red 24 on it.
TEST(CalendarPictures, SmallDesktopIconsAreCrispCalendarSheets)
{
    for (const int size : {16, 24, 32}) {
        SCOPED_TRACE(size);
        QImage img(size, size, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            pictures::drawProgramIcon(p, size);
        }
        int opaque = 0, page = 0, red = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb c = img.pixel(x, y);
                EXPECT_TRUE(qAlpha(c) == 0 || qAlpha(c) == 255) << x << "," << y;
                if (x == 0 || y == 0 || x == size - 1 || y == size - 1)
                    EXPECT_EQ(qAlpha(c), 0) << "edge pixel " << x << "," << y;
                opaque += qAlpha(c) == 255;
                page += qAlpha(c) == 255 && qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 220;
                red += qAlpha(c) == 255 && qRed(c) > 150 && qGreen(c) < 60 && qBlue(c) < 60;
            }
        EXPECT_GT(opaque, size * size * 3 / 5); // a sheet, not a thin sign
        EXPECT_GT(page, size * size / 6);
        EXPECT_GT(red, size * size / 6);
        // The upper third is the header, the middle of the page is the digits'.
        const QRgb header = img.pixel(size / 2 - size / 5, size / 4);
        EXPECT_GT(qRed(header), 150);
        EXPECT_LT(qGreen(header), 60);
    }
}

// The symbolic icon: one colour on a 16 px square, the outline's four sides,
// header, rings and digits.
TEST(CalendarPictures, SymbolicIconIsOneColourOnSixteenPixels)
{
    const QString svg = pictures::programIconSymbolicSvg();
    EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 16 16\"")));
    EXPECT_EQ(svg.count(QStringLiteral("fill=\"#")), 1);
    EXPECT_GT(svg.count(QStringLiteral("<rect ")), 20);
}

} // namespace
