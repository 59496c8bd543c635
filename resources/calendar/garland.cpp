// The garland over the calendar's doors: a fir garland hung at three points so
// it sags in two swags, red bows where it hangs, golden stars along it and
// coloured baubles dangling below, on a transparent ground.
#include "ui/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdint>

namespace {

constexpr int kWidth = 416;
// The lowest bauble just fits: at x 80 the swag is at 42.4, and 2 down to the string, 34 of
// string, 2 of cap and a ball 15 across end at 95.4.
constexpr int kHeight = 96;
constexpr qreal kHangY = 14;  // height of the three hanging points
constexpr qreal kSag = 32;    // how far each swag sags between them
// Must rise from left to right; swagY takes each neighbouring pair as the ends of one swag.
constexpr qreal kHangX[] = {16, 208, 400};

// Needles are scattered the same way every run.
class Scatter {
public:
    qreal next() // 0..1
    {
        // The unsigned product wraps at 32 bits, which the generator relies on. The upper 24 bits
        // are used, as the low bits of such a generator repeat quickly; divided by 2^24 they stay
        // below 1.
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / qreal(1u << 24);
    }
    qreal between(qreal lo, qreal hi) { return lo + (hi - lo) * next(); }

private:
    // Every new Scatter starts here, so the needles also fall in the same places at any picture
    // ratio. One more or one fewer draw shifts all the needles after it.
    std::uint32_t state_ = 20241224u;
};

// The garland's middle line: y for x, a parabola in each swag.
qreal swagY(qreal x)
{
    // The middle point belongs to the right swag, but both parabolas give kHangY there, so the
    // line has no jump.
    const int i = x < kHangX[1] ? 0 : 1;
    const qreal half = (kHangX[i + 1] - kHangX[i]) / 2;
    // t runs from -1 to 1 across a swag: at x 112 it is 0 and y is 14 + 32 = 46, at x 16 it is -1
    // and y is 14. Beyond the outer points the parabola simply goes on upwards.
    const qreal t = (x - kHangX[i] - half) / half;
    return kHangY + kSag * (1 - t * t);
}

// The rise over one pixel around x, positive where the branch goes down. At the middle point the
// two sides cancel out and the slope is 0.
qreal swagSlope(qreal x) { return (swagY(x + 0.5) - swagY(x - 0.5)); }

// The twig goes first, so that the needles cover it.
void drawBranches(QPainter &p)
{
    Scatter rnd;
    const QColor twig(92, 64, 36);
    p.setPen(QPen(twig, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath line;
    line.moveTo(kHangX[0], swagY(kHangX[0]));
    for (int x = int(kHangX[0]) + 1; x <= kHangX[2]; ++x)
        line.lineTo(x, swagY(x));
    p.drawPath(line);

    // Three layers of needles, dark and long underneath, light and short on top.
    const QColor shades[3][2] = {{QColor(18, 70, 32), QColor(26, 88, 40)},
                                 {QColor(34, 110, 48), QColor(44, 128, 56)},
                                 {QColor(72, 156, 74), QColor(104, 178, 92)}};
    const qreal lengths[3] = {12, 9.5, 6.5};
    for (int layer = 0; layer < 3; ++layer) {
        // Starts and ends 4 px beyond the outer points, so the tips are not cut off square. The
        // step grows from 0.55 to 1.05 px, which makes roughly 710, 490 and 370 needles from the
        // bottom layer to the top one.
        for (qreal x = kHangX[0] - 4; x < kHangX[2] + 4; x += 0.55 + 0.25 * layer) {
            const qreal y = swagY(x) + rnd.between(-2.5, 2.5);
            const qreal along = std::atan(swagSlope(x));
            // Needles point outwards on both sides and a little along the branch.
            const qreal side = rnd.next() < 0.5 ? -1 : 1;
            // Measured from the branch's own direction, so the needles turn with the swag; above
            // 90 degrees a needle leans slightly backwards.
            const qreal angle = along + side * qDegreesToRadians(rnd.between(35, 100));
            const qreal len = lengths[layer] * rnd.between(0.7, 1.15);
            const QColor c = rnd.next() < 0.5 ? shades[layer][0] : shades[layer][1];
            p.setPen(QPen(c, 1.3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, y), QPointF(x + len * std::cos(angle), y + len * std::sin(angle)));
        }
    }
}

void drawBauble(QPainter &p, qreal x, qreal hangY, qreal stringLength, qreal radius, const QColor &colour)
{
    // The 2 px between string and ball are the room for the cap.
    const QPointF centre(x, hangY + stringLength + radius + 2);
    p.setPen(QPen(QColor(190, 150, 40), 1));
    p.drawLine(QPointF(x, hangY), QPointF(x, centre.y() - radius - 2));
    // The metal cap.
    p.setPen(Qt::NoPen);
    QLinearGradient cap(x - 3, 0, x + 3, 0);
    cap.setColorAt(0, QColor(150, 120, 40));
    cap.setColorAt(0.5, QColor(246, 220, 120));
    cap.setColorAt(1, QColor(150, 120, 40));
    p.setBrush(cap);
    // Reaches half a pixel over the string's end and 1 px into the ball, which is painted
    // afterwards and hides that edge, so no gap shows.
    p.drawRect(QRectF(x - 2.5, centre.y() - radius - 2.5, 5, 3.5));
    // The glass ball, lit from the upper left.
    QRadialGradient glass(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.35);
    // The light's centre lies off the ball's, so the lower right rim is farther away than the
    // gradient's radius and takes the full dark colour.
    glass.setColorAt(0.0, colour.lighter(190));
    glass.setColorAt(0.35, colour);
    glass.setColorAt(1.0, colour.darker(230));
    p.setBrush(glass);
    p.setPen(QPen(colour.darker(260), 0.8));
    p.drawEllipse(centre, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(centre + QPointF(-radius * 0.38, -radius * 0.42), radius * 0.22, radius * 0.16);
}

void drawStar(QPainter &p, QPointF centre, qreal radius, qreal turn)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, outer and inner in turn. As y grows downwards, -90 points
        // the first tip up and a positive turn goes clockwise.
        const qreal a = qDegreesToRadians(-90.0 + turn + 36.0 * i);
        const qreal r = i % 2 == 0 ? radius : radius * 0.45;
        star << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    QRadialGradient gold(centre + QPointF(-radius * 0.3, -radius * 0.3), radius * 1.2);
    gold.setColorAt(0.0, QColor(255, 248, 180));
    gold.setColorAt(0.45, QColor(250, 204, 40));
    gold.setColorAt(1.0, QColor(200, 140, 10));
    p.setBrush(gold);
    p.setPen(QPen(QColor(150, 96, 0), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(star);
}

void drawBow(QPainter &p, QPointF knot)
{
    const QColor red(204, 24, 32);
    QLinearGradient satin(knot.x(), knot.y() - 8, knot.x(), knot.y() + 8);
    satin.setColorAt(0, red.lighter(140));
    satin.setColorAt(1, red.darker(150));
    p.setBrush(satin);
    p.setPen(QPen(red.darker(220), 0.9));
    // side mirrors the x offsets, so one set of numbers draws both halves of the bow.
    for (int side : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(knot);
        loop.cubicTo(knot + QPointF(side * 6, -12), knot + QPointF(side * 15, -6), knot + QPointF(side * 10, 1));
        loop.cubicTo(knot + QPointF(side * 7, 4), knot + QPointF(side * 3, 2), knot);
        p.drawPath(loop);
        QPainterPath tail;
        tail.moveTo(knot);
        tail.lineTo(knot + QPointF(side * 4, 14));
        tail.lineTo(knot + QPointF(side * 6.5, 12.5));
        tail.lineTo(knot + QPointF(side * 8, 15.5));
        tail.lineTo(knot + QPointF(side * 2, 1));
        tail.closeSubpath();
        p.drawPath(tail);
    }
    // Last, to cover the point where loops and tails meet.
    p.drawEllipse(knot, 3, 3);
}

QImage drawGarland(qreal ratio)
{
    QImage img = ui::pictureBitmap(kWidth, kHeight, ratio, Qt::transparent, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Baubles hang behind the branches, from points along the swags.
    struct Bauble {
        qreal x, string, radius;
        QColor colour;
    };
    // Five to a swag, keeping clear of the hanging points, where the bows sit. The string length
    // counts from 2 px below the middle line.
    const Bauble baubles[] = {
        {46, 8, 7, QColor(200, 20, 30)},    {80, 34, 7.5, QColor(210, 160, 20)},
        {112, 10, 8.5, QColor(30, 70, 200)}, {148, 20, 7, QColor(150, 30, 170)},
        {180, 6, 7, QColor(20, 140, 150)},  {236, 9, 7, QColor(210, 160, 20)},
        {270, 32, 8, QColor(30, 70, 200)}, {304, 10, 8.5, QColor(200, 20, 30)},
        {338, 18, 7, QColor(20, 140, 150)}, {372, 7, 7, QColor(150, 30, 170)},
    };
    for (const Bauble &b : baubles)
        drawBauble(p, b.x, swagY(b.x) + 2, b.string, b.radius, b.colour);

    drawBranches(p);

    const qreal starX[] = {36, 84, 132, 182, 232, 282, 330, 380};
    // Stars lie in turn 2 px above and 3 px below the middle line, and numbers 1, 4 and 7 are
    // larger. The turns go from 0 to 63 degrees; a star looks the same again after 72, so no two
    // stand alike.
    for (int i = 0; i < 8; ++i)
        drawStar(p, QPointF(starX[i], swagY(starX[i]) + (i % 2 ? 3 : -2)), i % 3 == 1 ? 7.5 : 6, i * 9.0);

    // Bows come last, over the needles at the hanging points.
    for (qreal x : kHangX)
        drawBow(p, QPointF(x, kHangY - 2));
    return img;
}

const ui::PictureRegistration reg("GARLAND", &drawGarland);

} // namespace
