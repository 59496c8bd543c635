// The treasure chest of the safe riddle (door 23): an open wooden chest with
// gold bands, heaped with gold coins and jewels, a string of pearls hanging
// over its edge and coins spilled in front. The riddle window shows it
// transparent by the colour of its bottom-left pixel, so the ground is pure
// white and nothing inside the chest is.
#include "ui/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 208;
constexpr int kHeight = 190;

// The chest: front face, the right side going back, and the back edge where
// the lid hangs.
constexpr qreal kLeft = 24, kRight = 172, kRim = 104, kFloor = 170;
// Negative because y grows downwards: the back edge sits 12 above the rim, at y 92, and runs from
// x 44 to x 192.
constexpr qreal kDepthX = 20, kDepthY = -12; // from front edge to back edge

const QColor kGoldDark(166, 112, 8);
const QColor kGold(240, 188, 40);
const QColor kGoldLight(255, 236, 150);
// The blue of 214 keeps the sparkles off pure white, which would be taken for the transparent
// ground.
const QColor kGlint(255, 255, 214);

// A small linear congruential generator with a fixed seed, so a new Scatter always yields the same
// sequence and the heap looks alike on each redraw and at any ratio. The unsigned 32-bit state
// wraps on overflow, which is the modulus the recurrence relies on.
class Scatter {
public:
    qreal next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        // The low bits of such a generator repeat in short cycles, so eight are dropped; the
        // remaining 24 divided by 2^24 give a value from 0 up to but not including 1.
        return (state_ >> 8) / qreal(1u << 24);
    }
    qreal between(qreal lo, qreal hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_ = 1234567u;
};

// The height of the gold's surface at x, where smaller is higher: a parabola peaking at x 104 with
// a ripple of up to 2.5 either way. At x 184 the parabola gives 58 + 0.0058 * 6400, about 95,
// still above the rim at 104. drawHeap uses it for both the outline and the coins, so the two stay
// in step.
qreal heapTop(qreal x) { return 58 + 0.0058 * (x - 104) * (x - 104) + 2.5 * std::sin(x / 6.5); }

// Both ends share the same y, so the shading runs purely sideways and the value passed for y does
// not matter.
QLinearGradient woodAcross(qreal x1, qreal x2, qreal y)
{
    QLinearGradient g(x1, y, x2, y);
    g.setColorAt(0.0, QColor(124, 66, 26));
    g.setColorAt(0.5, QColor(164, 96, 42));
    g.setColorAt(1.0, QColor(112, 58, 22));
    return g;
}

void drawShadow(QPainter &p)
{
    QRadialGradient shade(QPointF(104, 176), 96);
    shade.setColorAt(0.0, QColor(176, 170, 160));
    shade.setColorAt(0.8, QColor(226, 222, 214));
    shade.setColorAt(1.0, QColor(244, 242, 238));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.save();
    p.translate(104, 175);
    p.scale(1.0, 0.11);
    // Flattened by 0.11, the circle is about 10 high either way and covers roughly x 10 to 198 and
    // y 165 to 185. The bottom-left pixel must stay outside it, as that pixel sets the transparent
    // colour.
    p.drawEllipse(QPointF(0, 0), 94, 94);
    p.restore();
}

// The lid stands open behind the chest and shows its red lining.
void drawLid(QPainter &p)
{
    const qreal hingeY = kRim + kDepthY;
    const qreal l = kLeft + kDepthX, r = kRight + kDepthX;
    QPainterPath outer;
    outer.moveTo(l - 2, hingeY);
    outer.lineTo(l + 4, 34);
    // The control points at y 6 only pull the curve: its crown lies at (34 + 3 * 6 + 3 * 6 + 34) /
    // 8 = 13. The lining's crown comes out at 23.5 the same way, which leaves a wooden rim
    // showing.
    outer.cubicTo(l + 30, 6, r - 18, 6, r + 8, 34);
    outer.lineTo(r + 2, hingeY);
    outer.closeSubpath();
    p.setBrush(woodAcross(l, r, 0));
    p.setPen(QPen(QColor(70, 34, 10), 1.2));
    p.drawPath(outer);

    QPainterPath lining;
    lining.moveTo(l + 8, hingeY);
    lining.lineTo(l + 12, 40);
    lining.cubicTo(l + 34, 18, r - 24, 18, r, 40);
    lining.lineTo(r - 6, hingeY);
    lining.closeSubpath();
    QLinearGradient velvet(0, 20, 0, hingeY);
    velvet.setColorAt(0, QColor(110, 14, 30));
    velvet.setColorAt(1, QColor(176, 30, 50));
    p.setBrush(velvet);
    p.setPen(QPen(kGoldDark, 2));
    p.drawPath(lining);

    // Gold bands over the lid's rim.
    p.setPen(QPen(kGold, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(l + 14, hingeY), QPointF(l + 18, 24));
    p.drawLine(QPointF(r - 12, hingeY), QPointF(r - 8, 26));
}

// Coins are built from brace lists here, so the order of the fields matters. r is half the width
// of a coin lying flat, but half the height of one standing on edge.
struct Coin {
    QPointF at;
    qreal r;
    bool onEdge;
};

void drawCoin(QPainter &p, const Coin &c)
{
    p.setPen(QPen(QColor(120, 76, 0), 0.8));
    if (c.onEdge) {
        // The gradient spans 3 either side of the centre, enough for the largest heap coin, whose
        // half width is 7.5 * 0.38 = 2.85.
        QLinearGradient g(c.at.x() - 3, 0, c.at.x() + 3, 0);
        g.setColorAt(0, kGoldDark);
        g.setColorAt(0.5, kGoldLight);
        g.setColorAt(1, kGoldDark);
        p.setBrush(g);
        p.drawEllipse(c.at, c.r * 0.38, c.r);
        return;
    }
    QRadialGradient g(c.at + QPointF(-c.r * 0.4, -c.r * 0.3), c.r * 1.6);
    g.setColorAt(0, kGoldLight);
    g.setColorAt(0.5, kGold);
    g.setColorAt(1, kGoldDark);
    p.setBrush(g);
    p.drawEllipse(c.at, c.r, c.r * 0.55);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 136, 10), 0.7));
    p.drawEllipse(c.at, c.r * 0.62, c.r * 0.32);
}

void drawGem(QPainter &p, QPointF at, qreal size, const QColor &colour)
{
    QPolygonF cut;
    // Corners at multiples of 60 degrees put a point at the left and right and a flat edge at the
    // top and bottom.
    for (int i = 0; i < 6; ++i) {
        const qreal a = qDegreesToRadians(60.0 * i);
        cut << at + QPointF(size * std::cos(a), size * 0.8 * std::sin(a));
    }
    QLinearGradient g(at - QPointF(size, size), at + QPointF(size, size));
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(200));
    p.setBrush(g);
    p.setPen(QPen(colour.darker(260), 0.9));
    p.drawPolygon(cut);
    // The table facet.
    p.setBrush(colour.lighter(135));
    p.drawPolygon(QPolygonF({at + QPointF(-size * 0.45, -size * 0.2), at + QPointF(size * 0.45, -size * 0.2),
                             at + QPointF(size * 0.25, size * 0.3), at + QPointF(-size * 0.25, size * 0.3)}));
}

void drawHeap(QPainter &p)
{
    // The dark inside of the chest, seen through the opening.
    p.setBrush(QColor(52, 24, 8));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(kLeft, kRim), QPointF(kLeft + kDepthX, kRim + kDepthY - 1),
                             QPointF(kRight + kDepthX, kRim + kDepthY - 1), QPointF(kRight, kRim)}));
    // The bulk of the gold, then loose coins over it, back to front.
    QPainterPath heap;
    // The outline starts and ends below the rim, at y 108; drawFront later covers this lower edge,
    // so it has to be painted after the heap.
    heap.moveTo(kLeft + 2, kRim + 4);
    for (qreal x = kLeft + 2; x <= kRight + kDepthX - 2; x += 2)
        heap.lineTo(x, heapTop(x));
    heap.lineTo(kRight + kDepthX - 2, kRim + 4);
    heap.closeSubpath();
    QLinearGradient bulk(0, 56, 0, kRim);
    bulk.setColorAt(0, kGold);
    bulk.setColorAt(1, kGoldDark);
    p.setBrush(bulk);
    p.setPen(QPen(QColor(140, 92, 0), 1));
    p.drawPath(heap);

    Scatter rnd;
    std::vector<Coin> coins;
    for (int i = 0; i < 150; ++i) {
        const qreal x = rnd.between(kLeft + 8, kRight + kDepthX - 8);
        // x is drawn first because it sets the range for y: near the middle coins may lie from
        // about y 60 down to 106, near the right end only from about 98.
        const qreal y = rnd.between(heapTop(x) + 3, kRim + 2);
        // A brace list is evaluated from left to right, so the radius always takes its number
        // before the edge test. Adding, dropping or reordering a draw shifts all the coins that
        // follow. About 12 of the 150 stand on edge.
        coins.push_back({QPointF(x, y), rnd.between(5, 7.5), rnd.next() < 0.08});
    }
    // Coins lower in the picture count as nearer and must overlap those above them.
    std::sort(coins.begin(), coins.end(), [](const Coin &a, const Coin &b) { return a.at.y() < b.at.y(); });
    for (const Coin &c : coins)
        drawCoin(p, c);

    // Painted after the coins so that none of them buries a jewel.
    drawGem(p, QPointF(72, 80), 7, QColor(200, 10, 40));
    drawGem(p, QPointF(128, 74), 6.5, QColor(20, 150, 60));
    drawGem(p, QPointF(104, 92), 6, QColor(30, 70, 210));
    drawGem(p, QPointF(158, 90), 5.5, QColor(150, 40, 180));
}

void drawFront(QPainter &p)
{
    // The right side, going back.
    QPolygonF side({QPointF(kRight, kRim), QPointF(kRight + kDepthX, kRim + kDepthY),
                    QPointF(kRight + kDepthX, kFloor + kDepthY), QPointF(kRight, kFloor)});
    QLinearGradient shadowSide(kRight, 0, kRight + kDepthX, 0);
    shadowSide.setColorAt(0, QColor(96, 48, 16));
    shadowSide.setColorAt(1, QColor(72, 34, 10));
    p.setBrush(shadowSide);
    p.setPen(QPen(QColor(60, 28, 8), 1.2));
    p.drawPolygon(side);

    // The front, three planks.
    const QRectF front(kLeft, kRim, kRight - kLeft, kFloor - kRim);
    p.setBrush(woodAcross(kLeft, kRight, 0));
    p.drawRect(front);
    p.setPen(QPen(QColor(86, 42, 14), 1));
    // The front is 66 high, so seams at 22 and 44 make three equal planks.
    for (qreal y : {kRim + 22.0, kRim + 44.0})
        p.drawLine(QPointF(kLeft, y), QPointF(kRight, y));
    p.setPen(QPen(QColor(120, 66, 28), 0.8));
    for (qreal y : {kRim + 14.0, kRim + 33.0, kRim + 55.0})
        p.drawLine(QPointF(kLeft + 50, y), QPointF(kLeft + 92, y + 1));

    // Gold fittings: the rim band, two uprights, corner bands on the side.
    QLinearGradient band(0, kRim, 0, kRim + 8);
    band.setColorAt(0, kGoldLight);
    band.setColorAt(1, kGoldDark);
    p.setPen(QPen(QColor(120, 76, 0), 0.8));
    p.setBrush(band);
    p.drawRect(QRectF(kLeft - 1, kRim - 1, kRight - kLeft + 2, 8));
    // Still filled with the rim band's brush. Its near edge runs from y 103 to 111 like the front
    // band, so the two meet at the corner.
    p.drawPolygon(QPolygonF({QPointF(kRight, kRim - 1), QPointF(kRight + kDepthX, kRim + kDepthY - 1),
                             QPointF(kRight + kDepthX, kRim + kDepthY + 6), QPointF(kRight, kRim + 7)}));
    for (qreal x : {kLeft + 12.0, kRight - 22.0}) {
        QLinearGradient upright(x, 0, x + 10, 0);
        upright.setColorAt(0, kGoldDark);
        upright.setColorAt(0.4, kGoldLight);
        upright.setColorAt(1, kGoldDark);
        p.setBrush(upright);
        // Starts where the rim band ends, at y 111, and is 59 high, so it ends exactly at the
        // floor, 170.
        p.drawRect(QRectF(x, kRim + 7, 10, kFloor - kRim - 7));
        p.setBrush(QColor(120, 76, 0));
        for (qreal y : {kRim + 16.0, kRim + 38.0, kRim + 58.0})
            p.drawEllipse(QPointF(x + 5, y), 1.4, 1.4);
    }

    // The lock.
    const QRectF lock(88, kRim + 5, 24, 28);
    QLinearGradient plate(lock.topLeft(), lock.bottomRight());
    plate.setColorAt(0, kGoldLight);
    plate.setColorAt(1, kGoldDark);
    p.setBrush(plate);
    p.setPen(QPen(QColor(110, 70, 0), 1));
    p.drawRoundedRect(lock, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 6));
    // The round hole reaches 3 below its centre and the slot begins 1 below it, so both merge into
    // one keyhole.
    p.drawEllipse(QPointF(lock.center().x(), lock.top() + 11), 3, 3);
    p.drawPolygon(QPolygonF({QPointF(lock.center().x() - 1.8, lock.top() + 12),
                             QPointF(lock.center().x() + 1.8, lock.top() + 12),
                             QPointF(lock.center().x() + 2.6, lock.top() + 21),
                             QPointF(lock.center().x() - 2.6, lock.top() + 21)}));
}

void drawPearls(QPainter &p)
{
    // A string of pearls hangs over the front edge.
    for (int i = 0; i <= 16; ++i) {
        const qreal t = i / 16.0;
        // Half a sine wave: both ends sit at y 102, just above the rim band, and the middle pearl
        // hangs at 128. Neighbours are at most about 5.6 apart while a pearl with its outline is 6
        // wide, so the string has no gaps; fewer pearls or a deeper sag would open some.
        const QPointF at(46 + 36 * t, kRim - 2 + 26 * std::sin(t * M_PI));
        QRadialGradient pearl(at + QPointF(-1, -1), 3.6);
        pearl.setColorAt(0, QColor(250, 250, 244));
        pearl.setColorAt(1, QColor(196, 190, 184));
        p.setBrush(pearl);
        p.setPen(QPen(QColor(150, 140, 136), 0.6));
        p.drawEllipse(at, 2.7, 2.7);
    }
}

void drawGlint(QPainter &p, QPointF at, qreal size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kGlint);
    QPolygonF star;
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(45.0 * i);
        // Even corners reach out to the full size and odd ones stay near the centre, which makes
        // four thin rays, upright and level.
        const qreal r = i % 2 == 0 ? size : size * 0.22;
        star << at + QPointF(r * std::cos(a), r * std::sin(a));
    }
    p.drawPolygon(star);
}

// Painted strictly from back to front, since each step covers part of the one before: the heap
// hides the lid's foot, the front hides the heap's lower edge, and the pearls and spilled coins
// lie over the front.
QImage drawTruhe(qreal ratio)
{
    QImage img = ui::pictureBitmap(kWidth, kHeight, ratio, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawShadow(p);
    drawLid(p);
    drawHeap(p);
    drawFront(p);
    drawPearls(p);
    // Coins spilled on the ground.
    for (const Coin &c : {Coin{{30, 176}, 6.5, false}, Coin{{48, 182}, 6, false}, Coin{{150, 180}, 6.5, false},
                          Coin{{166, 176}, 6, false}, Coin{{190, 178}, 5.5, true}})
        drawCoin(p, c);
    drawGlint(p, QPointF(96, 64), 6);
    drawGlint(p, QPointF(60, 88), 4.5);
    drawGlint(p, QPointF(148, 72), 5);
    drawGlint(p, QPointF(34, 172), 4);
    return img;
}

// Must stay below the colour constants: objects in one source file are initialised in order, so
// the colours are ready before the picture is registered.
const ui::PictureRegistration reg("TRUHE", &drawTruhe);

} // namespace
