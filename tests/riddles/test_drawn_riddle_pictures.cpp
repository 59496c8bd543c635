// The riddle pictures drawn by code: sizes, white grounds, and what the riddles
// rely on (the pentagram's lines where they are counted, a chest that stays
// whole when its white ground is made transparent), at every pixel ratio a
// screen may have.
#include "riddletest.h"

#include "resources/riddles/pentagram.h"
#include "ui/pictures.h"

#include <QColor>
#include <QtMath>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct DrawnPicture {
    const char *name;
    int width, height;
};

const DrawnPicture kPictures[] = {
    {"KUCHEN", 90, 111}, {"PENTAGRAMM", 158, 150}, {"STERN3D", 138, 150}, {"TRUHE", 208, 190}, {"SCHALTUNG", 354, 264},
};

void PrintTo(const DrawnPicture &p, std::ostream *os) { *os << p.name; }

const qreal kRatios[] = {1.0, 1.25, 1.5, 2.0};
const qreal kDenseRatios[] = {1.25, 1.5, 2.0};

std::string ratioName(qreal ratio) { return std::to_string(qRound(ratio * 100)); }

class DrawnRiddlePicture : public ::testing::TestWithParam<std::tuple<DrawnPicture, qreal>> {};

TEST_P(DrawnRiddlePicture, OpaqueOnWhiteAtItsSize)
{
    const auto [pic, ratio] = GetParam();
    const QImage &img = ui::picture(QString::fromLatin1(pic.name), ratio);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(int(std::ceil(pic.width * ratio)), int(std::ceil(pic.height * ratio))));
    EXPECT_DOUBLE_EQ(img.devicePixelRatio(), ratio);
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

// A denser picture shows the same drawing at the same places: brought down
// to the small picture's size it differs from it only in the smoothing of
// its edges, never by a shape out of place.
class DenseRiddlePicture : public ::testing::TestWithParam<std::tuple<DrawnPicture, qreal>> {};

TEST_P(DenseRiddlePicture, ShowsTheSameDrawingAsTheSmallOne)
{
    const auto [pic, ratio] = GetParam();
    const riddle_test::Likeness l = riddle_test::likeness(ui::picture(QString::fromLatin1(pic.name)),
                                                           ui::picture(QString::fromLatin1(pic.name), ratio));
    EXPECT_LT(l.meanDifference, 8.0);
    EXPECT_LT(l.farOff, 0.005);
}

std::string pictureAtRatio(const ::testing::TestParamInfo<std::tuple<DrawnPicture, qreal>> &info)
{
    return std::string(std::get<0>(info.param).name) + "_at_" + ratioName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(All, DrawnRiddlePicture,
                         ::testing::Combine(::testing::ValuesIn(kPictures), ::testing::ValuesIn(kRatios)), pictureAtRatio);
INSTANTIATE_TEST_SUITE_P(All, DenseRiddlePicture,
                         ::testing::Combine(::testing::ValuesIn(kPictures), ::testing::ValuesIn(kDenseRatios)),
                         pictureAtRatio);

bool isBlue(QRgb c) { return qBlue(c) > 150 && qRed(c) < 120 && qGreen(c) < 150; }

// A thin smoothed line is fully blue in at least one pixel next to any point
// on it (a point in picture pixels, looked for in the image's own pixels).
bool blueNear(const QImage &img, QPointF at)
{
    const qreal r = img.devicePixelRatio();
    const int reach = qCeil(r);
    const QPoint centre = (at * r).toPoint();
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (isBlue(img.pixel(centre + QPoint(dx, dy))))
                return true;
    return false;
}
bool isYellow(QRgb c) { return qRed(c) > 220 && qGreen(c) > 170 && qBlue(c) < 160; }

class PentagramPicture : public ::testing::TestWithParam<qreal> {};

TEST_P(PentagramPicture, ShowsTheCountedLinesAndNoOthers)
{
    const QImage &img = ui::picture(QStringLiteral("PENTAGRAMM"), GetParam());
    const qreal r = img.devicePixelRatio();
    auto at = [&](QPointF p) { return img.pixel((p * r).toPoint()); };
    const QList<QLineF> lines = pictures::pentagramSegments();
    // Each line is drawn in blue along its whole length.
    for (const QLineF &line : lines)
        for (qreal t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            const QPointF p = line.pointAt(t);
            EXPECT_TRUE(blueNear(img, p)) << "line at " << p.x() << "," << p.y();
        }
    // The star is filled yellow between its lines: take each tip's triangle.
    const QPolygonF outline = pictures::pentagramOutline();
    for (int i = 0; i < 10; i += 2) {
        const QPointF tip = outline[i], left = outline[(i + 9) % 10], right = outline[i + 1];
        const QPointF inside = tip * 0.5 + left * 0.25 + right * 0.25;
        const QPointF offLine = inside + (left - inside) * 0.3; // beside the line through the tip
        EXPECT_TRUE(isYellow(at(offLine))) << "tip " << i / 2;
        // Halfway between two neighbouring tips, where an outer pentagon would
        // run, there is only white.
        const QPointF between = (tip + outline[(i + 2) % 10]) / 2;
        EXPECT_EQ(at(between), qRgb(255, 255, 255)) << "between tips " << i / 2;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, PentagramPicture, ::testing::ValuesIn(kRatios),
                         [](const auto &info) { return "at_" + ratioName(info.param); });

// The chest is shown transparent by its bottom-left colour, white: every white
// pixel must belong to the ground around the chest, none may sit inside it.
class TreasureChestPicture : public ::testing::TestWithParam<qreal> {};

TEST_P(TreasureChestPicture, HasNoWhiteInsideTheChest)
{
    const QImage &img = ui::picture(QStringLiteral("TRUHE"), GetParam());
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

INSTANTIATE_TEST_SUITE_P(Ratios, TreasureChestPicture, ::testing::ValuesIn(kRatios),
                         [](const auto &info) { return "at_" + ratioName(info.param); });

// The bee's flight path over the honey cake is a trail of short dashes that
// read at the picture's size: above the cake and left of the bee, every
// patch of the trail's grey holds a few pixels, none is a stray pixel.
class CakeTrail : public ::testing::TestWithParam<qreal> {};

TEST_P(CakeTrail, TheBeesTrailIsDashesNotStrayPixels)
{
    const QImage &img = ui::picture(QStringLiteral("KUCHEN"), GetParam());
    const qreal r = img.devicePixelRatio();
    const QRect area(QPoint(int(20 * r), 0), QPoint(int(60 * r) - 1, int(30 * r) - 1));
    auto trail = [&img](QPoint p) {
        const QColor c = img.pixelColor(p);
        return c.rgb() != qRgb(255, 255, 255) && std::abs(c.red() - c.blue()) < 40 && c.lightness() < 235;
    };
    std::vector<char> seen(std::size_t(img.width() * img.height()), 0);
    int patches = 0, dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[std::size_t(y * img.width() + x)] || !trail({x, y}))
                continue;
            // One patch: the trail's pixels touching this one, corners too.
            int size = 0;
            std::vector<QPoint> todo{{x, y}};
            seen[std::size_t(y * img.width() + x)] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                ++size;
                dark += img.pixelColor(p).lightness() < 170;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (!area.contains(q) || seen[std::size_t(q.y() * img.width() + q.x())] || !trail(q))
                            continue;
                        seen[std::size_t(q.y() * img.width() + q.x())] = 1;
                        todo.push_back(q);
                    }
            }
            ++patches;
            EXPECT_GE(size, 3 * r * r) << "a patch of " << size << " at " << x << "," << y;
        }
    EXPECT_GE(patches, 6);
    EXPECT_GE(dark, 30 * r * r);
}

INSTANTIATE_TEST_SUITE_P(Ratios, CakeTrail, ::testing::ValuesIn(kRatios),
                         [](const auto &info) { return "at_" + ratioName(info.param); });

} // namespace
