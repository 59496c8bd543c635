// The star riddle's answer is 100: the figure as drawn must hold exactly 100
// triangles for a player who counts every triangle whose three sides run along
// drawn lines.
#include "resources/riddles/pentagram.h"

#include <QRectF>
#include <gtest/gtest.h>
#include <cmath>
#include <set>
#include <vector>

namespace {

constexpr double kSame = 1e-6;

// Counts triangles in a drawing of segments: the corners are the segments'
// ends and crossings; three corners make a triangle when each pair lies on one
// drawn segment and the three are not on one line.
int countTriangles(const QList<QLineF> &segments)
{
    std::vector<QPointF> points;
    auto pointIndex = [&](QPointF p) {
        for (std::size_t i = 0; i < points.size(); ++i)
            if (QLineF(points[i], p).length() < kSame)
                return int(i);
        points.push_back(p);
        return int(points.size() - 1);
    };
    std::vector<std::set<int>> onSegment(std::size_t(segments.size()));
    for (qsizetype i = 0; i < segments.size(); ++i) {
        onSegment[std::size_t(i)].insert(pointIndex(segments[i].p1()));
        onSegment[std::size_t(i)].insert(pointIndex(segments[i].p2()));
    }
    for (qsizetype i = 0; i < segments.size(); ++i)
        for (qsizetype j = i + 1; j < segments.size(); ++j) {
            QPointF at;
            if (segments[i].intersects(segments[j], &at) != QLineF::BoundedIntersection)
                continue;
            const int k = pointIndex(at);
            onSegment[std::size_t(i)].insert(k);
            onSegment[std::size_t(j)].insert(k);
        }
    auto joined = [&](int a, int b) {
        for (const auto &s : onSegment)
            if (s.count(a) && s.count(b))
                return true;
        return false;
    };
    int triangles = 0;
    const int n = int(points.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c) {
                if (!joined(a, b) || !joined(b, c) || !joined(a, c))
                    continue;
                const QPointF u = points[std::size_t(b)] - points[std::size_t(a)];
                const QPointF v = points[std::size_t(c)] - points[std::size_t(a)];
                if (std::abs(u.x() * v.y() - u.y() * v.x()) > kSame)
                    ++triangles;
            }
    return triangles;
}

TEST(PentagramTriangles, TheDrawnFigureHoldsOneHundred)
{
    const QList<QLineF> segments = pictures::pentagramSegments();
    ASSERT_EQ(segments.size(), 10);
    EXPECT_EQ(countTriangles(segments), 100);
}

// The counting itself, on figures whose triangles are easy to see.
TEST(PentagramTriangles, CountsKnownFigures)
{
    struct Case {
        const char *figure;
        QList<QLineF> segments;
        int triangles;
    };
    const QPointF a(0, 0), b(10, 0), c(0, 10), d(10, 10);
    const std::vector<Case> cases = {
        {"one triangle", {QLineF(a, b), QLineF(b, c), QLineF(c, a)}, 1},
        {"open corner", {QLineF(a, b), QLineF(b, c)}, 0},
        {"square with both diagonals", {QLineF(a, b), QLineF(b, d), QLineF(d, c), QLineF(c, a), QLineF(a, d), QLineF(b, c)}, 8},
        {"three lines through one point", {QLineF(a, d), QLineF(b, c), QLineF(QPointF(5, 0), QPointF(5, 10))}, 0},
    };
    for (const Case &k : cases)
        EXPECT_EQ(countTriangles(k.segments), k.triangles) << k.figure;
}

// Every line lies inside the picture and the star's ten corners are the
// segments' ends.
TEST(PentagramTriangles, FigureFitsThePicture)
{
    const QRectF picture(0, 0, 158, 150);
    for (const QLineF &line : pictures::pentagramSegments()) {
        EXPECT_TRUE(picture.contains(line.p1()));
        EXPECT_TRUE(picture.contains(line.p2()));
    }
    EXPECT_EQ(pictures::pentagramOutline().size(), 10);
}

} // namespace
