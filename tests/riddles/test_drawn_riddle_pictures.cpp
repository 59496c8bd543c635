// The riddle pictures drawn by code: sizes, white grounds, and what the riddles
// rely on (the pentagram's lines where they are counted, a chest that stays
// whole when its white ground is made transparent).
#include "resources/riddles/pentagram.h"
#include "ui/pictures.h"

#include <QColor>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct DrawnPicture {
    const char *name;
    int width, height;
};

const DrawnPicture kPictures[] = {
    {"KUCHEN", 90, 111}, {"PENTAGRAMM", 158, 150}, {"STERN3D", 138, 150}, {"TRUHE", 208, 190}, {"SCHALTUNG", 354, 264},
};

class DrawnRiddlePicture : public ::testing::TestWithParam<DrawnPicture> {};

TEST_P(DrawnRiddlePicture, OpaqueOnWhiteAtItsSize)
{
    const QImage &img = ui::picture(QString::fromLatin1(GetParam().name));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(GetParam().width, GetParam().height));
    EXPECT_EQ(img.format(), QImage::Format_RGB32);
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(0, img.height() - 1), qRgb(255, 255, 255));
    // Something is drawn: at least a tenth of the picture is not white.
    int inked = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            inked += img.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, img.width() * img.height() / 10);
}

INSTANTIATE_TEST_SUITE_P(All, DrawnRiddlePicture, ::testing::ValuesIn(kPictures),
                         [](const auto &info) { return std::string(info.param.name); });

bool isBlue(QRgb c) { return qBlue(c) > 150 && qRed(c) < 120 && qGreen(c) < 150; }

// A thin smoothed line is fully blue in at least one pixel next to any point on it.
bool blueNear(const QImage &img, QPointF at)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (isBlue(img.pixel(int(at.x()) + dx, int(at.y()) + dy)))
                return true;
    return false;
}
bool isYellow(QRgb c) { return qRed(c) > 220 && qGreen(c) > 170 && qBlue(c) < 160; }

TEST(PentagramPicture, ShowsTheCountedLinesAndNoOthers)
{
    const QImage &img = ui::picture(QStringLiteral("PENTAGRAMM"));
    const QList<QLineF> lines = pictures::pentagramSegments();
    // Each line is drawn in blue along its whole length.
    for (const QLineF &line : lines)
        for (qreal t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            const QPointF at = line.pointAt(t);
            EXPECT_TRUE(blueNear(img, at)) << "line at " << at.x() << "," << at.y();
        }
    // The star is filled yellow between its lines: take each tip's triangle.
    const QPolygonF outline = pictures::pentagramOutline();
    for (int i = 0; i < 10; i += 2) {
        const QPointF tip = outline[i], left = outline[(i + 9) % 10], right = outline[i + 1];
        const QPointF inside = tip * 0.5 + left * 0.25 + right * 0.25;
        const QPointF offLine = inside + (left - inside) * 0.3; // beside the line through the tip
        EXPECT_TRUE(isYellow(img.pixel(offLine.toPoint()))) << "tip " << i / 2;
        // Halfway between two neighbouring tips, where an outer pentagon would
        // run, there is only white.
        const QPointF between = (tip + outline[(i + 2) % 10]) / 2;
        EXPECT_EQ(img.pixel(between.toPoint()), qRgb(255, 255, 255)) << "between tips " << i / 2;
    }
}

// The chest is shown transparent by its bottom-left colour, white: every white
// pixel must belong to the ground around the chest, none may sit inside it.
TEST(TreasureChestPicture, HasNoWhiteInsideTheChest)
{
    const QImage &img = ui::picture(QStringLiteral("TRUHE"));
    const QRgb ground = img.pixel(0, img.height() - 1);
    ASSERT_EQ(ground, qRgb(255, 255, 255));
    const int w = img.width(), h = img.height();
    std::vector<char> reached(std::size_t(w * h), 0);
    std::vector<QPoint> todo;
    for (int x = 0; x < w; ++x)
        todo.insert(todo.end(), {QPoint(x, 0), QPoint(x, h - 1)});
    for (int y = 0; y < h; ++y)
        todo.insert(todo.end(), {QPoint(0, y), QPoint(w - 1, y)});
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
            continue;
        char &seen = reached[std::size_t(p.y() * w + p.x())];
        if (seen || img.pixel(p) != ground)
            continue;
        seen = 1;
        todo.insert(todo.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    int holes = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            holes += img.pixel(x, y) == ground && !reached[std::size_t(y * w + x)];
    EXPECT_EQ(holes, 0);
    // And the middle of the chest is solid.
    EXPECT_NE(img.pixel(w / 2, h / 2), ground);
}

} // namespace
