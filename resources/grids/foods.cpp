// The ten foods and drinks of the digit decoding, 32 x 32 each on white:
// hamburger, cherries, ice-cream cone, half-peeled banana, hot dog,
// sandwich, a piece of cheese, carrot, a wine bottle with two glasses and a
// beer mug. Each is a short drawing with a dark outline, so it reads at its
// small size.
#include "ui/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kSize = 32;
constexpr int kFirstNumber = 14050;

const QColor kOutline(60, 35, 15);

// White, at the ratio; drawn on with smoothing, in logical pixels.
QImage canvas(qreal ratio) { return ui::pictureBitmap(kSize, kSize, ratio, Qt::white); }

void smooth(QPainter &p) { p.setRenderHint(QPainter::Antialiasing, true); }

QPen outline(double width = 1.0) { return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

QImage drawHamburger(qreal ratio)
{
    QImage img = canvas(ratio);
    QPainter p(&img);
    smooth(p);
    p.setPen(outline());
    // Bottom bun.
    p.setBrush(QColor(222, 150, 70));
    p.drawRoundedRect(QRectF(4.5, 22.5, 23, 5), 2.5, 2.5);
    // Patty.
    p.setBrush(QColor(110, 55, 25));
    p.drawRoundedRect(QRectF(3.5, 18.5, 25, 5), 2.5, 2.5);
    // Cheese corners and tomato.
    p.setBrush(QColor(255, 200, 0));
    p.drawPolygon(QPolygonF({QPointF(3.5, 17.5), QPointF(28.5, 17.5), QPointF(26, 21), QPointF(6, 21)}));
    // Lettuce: a wavy green band.
    QPainterPath leaf;
    leaf.moveTo(3, 16.5);
    for (int i = 0; i <= 6; ++i)
        leaf.quadTo(QPointF(5 + i * 4.2, i % 2 ? 14 : 19.5), QPointF(7 + i * 4.2, 16.5));
    leaf.lineTo(29, 15);
    leaf.lineTo(3, 15);
    leaf.closeSubpath();
    p.setBrush(QColor(70, 180, 40));
    p.setPen(QPen(QColor(30, 110, 20), 0.8));
    p.drawPath(leaf);
    // Top bun: a dome with sesame seeds.
    QLinearGradient bun(0, 4, 0, 16);
    bun.setColorAt(0, QColor(246, 190, 100));
    bun.setColorAt(1, QColor(205, 130, 50));
    p.setBrush(bun);
    p.setPen(outline());
    QPainterPath dome;
    dome.moveTo(3.5, 15.5);
    dome.cubicTo(3.5, 3, 28.5, 3, 28.5, 15.5);
    dome.closeSubpath();
    p.drawPath(dome);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 245, 215));
    for (QPointF s : {QPointF(10, 8), QPointF(16, 6.5), QPointF(22, 8.5), QPointF(13, 11), QPointF(19, 11.5),
                      QPointF(8, 12)})
        p.drawEllipse(s, 1.2, 0.8);
    return img;
}

QImage drawCherries(qreal ratio)
{
    QImage img = canvas(ratio);
    QPainter p(&img);
    smooth(p);
    // Stems from one point, with a leaf.
    p.setPen(QPen(QColor(60, 120, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath stems;
    stems.moveTo(18, 4);
    stems.quadTo(11, 8, 10, 19);
    stems.moveTo(18, 4);
    stems.quadTo(21, 10, 22, 20);
    p.drawPath(stems);
    QPainterPath leaf;
    leaf.moveTo(18, 4);
    leaf.quadTo(23, 0, 29, 3);
    leaf.quadTo(24, 8, 18, 4);
    p.setBrush(QColor(80, 170, 40));
    p.setPen(QPen(QColor(40, 100, 20), 0.8));
    p.drawPath(leaf);
    // Two red cherries with a shine.
    for (QPointF c : {QPointF(9.5, 22.5), QPointF(22.5, 23)}) {
        QRadialGradient red(c + QPointF(-2, -2), 7);
        red.setColorAt(0, QColor(255, 80, 80));
        red.setColorAt(0.6, QColor(215, 0, 20));
        red.setColorAt(1, QColor(140, 0, 10));
        p.setBrush(red);
        p.setPen(QPen(QColor(100, 0, 0), 0.8));
        p.drawEllipse(c, 6.5, 6.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 200));
        p.drawEllipse(c + QPointF(-2.5, -2.5), 1.4, 1.1);
    }
    return img;
}

QImage drawIceCream(qreal ratio)
{
    QImage img = canvas(ratio);
    QPainter p(&img);
    smooth(p);
    // The waffle cone.
    QPolygonF cone({QPointF(8.5, 14), QPointF(23.5, 14), QPointF(16, 31)});
    p.setBrush(QColor(222, 164, 84));
    p.setPen(outline());
    p.drawPolygon(cone);
    p.save();
    QPainterPath clip;
    clip.addPolygon(cone);
    p.setClipPath(clip);
    p.setPen(QPen(QColor(160, 100, 40), 0.8));
    for (int i = -3; i < 6; ++i) {
        p.drawLine(QPointF(6 + i * 4, 14), QPointF(18 + i * 4, 31));
        p.drawLine(QPointF(26 - i * 4, 14), QPointF(14 - i * 4, 31));
    }
    p.restore();
    // Two scoops: strawberry under vanilla-chocolate.
    p.setPen(outline(0.9));
    p.setBrush(QColor(255, 150, 180));
    p.drawEllipse(QPointF(16, 13), 8.5, 5.5);
    QRadialGradient choc(QPointF(14, 6), 8);
    choc.setColorAt(0, QColor(170, 110, 70));
    choc.setColorAt(1, QColor(110, 60, 30));
    p.setBrush(choc);
    p.drawEllipse(QPointF(16, 7.5), 6.5, 5.5);
    // A cherry on top.
    p.setBrush(QColor(220, 0, 20));
    p.drawEllipse(QPointF(17, 2.5), 2, 2);
    return img;
}

QImage drawBanana(qreal ratio)
{
    QImage img = canvas(ratio);
    QPainter p(&img);
    smooth(p);
    // The peeled fruit standing up out of the peel.
    QPainterPath fruit;
    fruit.moveTo(12, 17);
    fruit.cubicTo(11, 9, 12.5, 3.5, 16.5, 2);
    fruit.cubicTo(20.5, 3.5, 21.5, 9, 20.5, 17);
    fruit.closeSubpath();
    p.setBrush(QColor(255, 246, 200));
    p.setPen(QPen(QColor(170, 140, 70), 0.9));
    p.drawPath(fruit);
    // The lower half still in its yellow peel, curved.
    QLinearGradient yellow(8, 0, 24, 0);
    yellow.setColorAt(0, QColor(230, 190, 0));
    yellow.setColorAt(0.5, QColor(255, 230, 40));
    yellow.setColorAt(1, QColor(220, 170, 0));
    QPainterPath body;
    body.moveTo(11.5, 16);
    body.lineTo(20.5, 16);
    body.cubicTo(21.5, 22, 20, 27, 17.5, 30);
    body.lineTo(15, 30.5);
    body.cubicTo(12, 27, 11, 22, 11.5, 16);
    p.setBrush(yellow);
    p.setPen(outline(0.9));
    p.drawPath(body);
    // Three peel flaps hanging down, the middle one in front.
    auto flap = [&p, &yellow](QPointF top1, QPointF c1, QPointF tip, QPointF c2, QPointF top2) {
        QPainterPath f;
        f.moveTo(top1);
        f.quadTo(c1, tip);
        f.quadTo(c2, top2);
        f.closeSubpath();
        p.setBrush(yellow);
        p.drawPath(f);
    };
    flap(QPointF(12, 15.5), QPointF(5, 14), QPointF(3.5, 24.5), QPointF(9, 18.5), QPointF(15, 17.5));
    flap(QPointF(20, 15.5), QPointF(27, 14), QPointF(28.5, 24), QPointF(23, 18.5), QPointF(17, 17.5));
    flap(QPointF(13.5, 16.5), QPointF(13, 21), QPointF(16.5, 25.5), QPointF(19.5, 21), QPointF(18.5, 16.5));
    // The dark stalk end below.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 20));
    p.drawRect(QRectF(15, 29.5, 2.5, 2));
    return img;
}

QImage drawHotDog(qreal ratio)
{
    QImage img = canvas(ratio);
    QPainter p(&img);
    smooth(p);
    p.translate(16, 16);
    p.rotate(-25);
    // Back of the bun, the sausage, the front of the bun.
    p.setPen(outline(0.9));
    p.setBrush(QColor(230, 165, 80));
    p.drawRoundedRect(QRectF(-13, -6, 26, 8), 4, 4);
    QLinearGradient red(0, -4, 0, 4);
    red.setColorAt(0, QColor(230, 90, 60));
    red.setColorAt(1, QColor(160, 40, 20));
    p.setBrush(red);
    p.drawRoundedRect(QRectF(-15.5, -3.5, 31, 6), 3, 3);
    p.setBrush(QColor(240, 180, 95));
    p.drawRoundedRect(QRectF(-13, 0, 26, 7.5), 4, 4);
    // A mustard zigzag on the sausage.
    p.setPen(QPen(QColor(255, 215, 0), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF zig;
    for (int i = 0; i <= 8; ++i)
        zig << QPointF(-11 + i * 2.75, i % 2 ? -2.5 : 0);
    p.drawPolyline(zig);
    return img;
}

QImage drawSandwich(qreal ratio)
{
    QImage img = canvas(ratio);
    QPainter p(&img);
    smooth(p);
    const QColor crust(196, 126, 56);
    const QColor crumb(252, 236, 196);
    // The bottom slice, seen from the side.
    p.setPen(QPen(crust, 1.2));
    p.setBrush(crumb);
    p.drawRoundedRect(QRectF(3.5, 24.5, 25, 4.5), 1.5, 1.5);
    // Ham, cheese with a corner hanging over, tomato and a wavy leaf of lettuce.
    p.setPen(QPen(QColor(200, 80, 100), 0.8));
    p.setBrush(QColor(245, 150, 165));
    p.drawRoundedRect(QRectF(2.5, 21.5, 27, 3.5), 1.5, 1.5);
    p.setPen(QPen(QColor(200, 150, 0), 0.8));
    p.setBrush(QColor(255, 210, 40));
    p.drawPolygon(QPolygonF({QPointF(3, 19), QPointF(29, 19), QPointF(30.5, 24.5), QPointF(26, 21.5), QPointF(3, 21.5)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 40, 30));
    for (double x : {5.0, 12.5, 20.0})
        p.drawRoundedRect(QRectF(x, 17, 7, 2.5), 1.2, 1.2);
    QPainterPath lettuce;
    lettuce.moveTo(2, 16);
    for (int i = 0; i < 7; ++i)
        lettuce.quadTo(QPointF(4 + i * 4, i % 2 ? 13.5 : 18.5), QPointF(6 + i * 4, 16));
    lettuce.lineTo(30, 14);
    lettuce.lineTo(2, 14);
    lettuce.closeSubpath();
    p.setPen(QPen(QColor(30, 110, 20), 0.8));
    p.setBrush(QColor(80, 185, 45));
    p.drawPath(lettuce);
    // The top slice: a square of bread with its puffed top and brown crust.
    QPainterPath top;
    top.moveTo(4, 15);
    top.lineTo(4, 8);
    top.cubicTo(1.5, 7, 2, 2.5, 7, 2.5);
    top.lineTo(25, 2.5);
    top.cubicTo(30, 2.5, 30.5, 7, 28, 8);
    top.lineTo(28, 15);
    top.closeSubpath();
    p.setPen(QPen(crust, 1.6));
    p.setBrush(crumb);
    p.drawPath(top);
    // A few holes in the crumb.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 205, 150));
    for (QPointF h : {QPointF(10, 7), QPointF(18, 9), QPointF(23, 6), QPointF(13, 11.5)})
        p.drawEllipse(h, 1.1, 0.8);
    return img;
}

QImage drawCheese(qreal ratio)
{
    QImage img = canvas(ratio);
    QPainter p(&img);
    smooth(p);
    // A wedge: top face, front face, side face, with holes.
    p.setPen(outline(0.9));
    QPolygonF top({QPointF(2.5, 14), QPointF(22, 5), QPointF(29.5, 11)});
    QPolygonF front({QPointF(2.5, 14), QPointF(29.5, 11), QPointF(29.5, 26), QPointF(2.5, 27)});
    p.setBrush(QColor(255, 236, 120));
    p.drawPolygon(top);
    p.setBrush(QColor(255, 205, 30));
    p.drawPolygon(front);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 160, 0));
    for (const QRectF &hole : {QRectF(6, 17, 5, 4), QRectF(15, 20, 4, 4), QRectF(21, 14, 5, 5),
                               QRectF(11, 23.5, 3, 2.5), QRectF(25, 21.5, 3, 3)})
        p.drawEllipse(hole);
    p.setBrush(QColor(235, 200, 70));
    p.drawEllipse(QRectF(14, 8.5, 4, 2));
    p.drawEllipse(QRectF(21, 8, 3, 1.5));
    return img;
}

QImage drawCarrot(qreal ratio)
{
    QImage img = canvas(ratio);
    QPainter p(&img);
    smooth(p);
    // Leaves at the top right, fanned up and to the right, all inside the
    // picture with a pixel to spare.
    p.setPen(QPen(QColor(30, 110, 20), 0.8));
    p.setBrush(QColor(70, 170, 40));
    for (double a : {-80.0, -45.0, -10.0}) {
        p.save();
        p.translate(22.5, 9.5);
        p.rotate(a);
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.quadTo(2.4, -3.2, 7.2, -2.4);
        leaf.quadTo(3.2, 0.8, 0, 0);
        p.drawPath(leaf);
        p.restore();
    }
    // The orange root, pointing to the lower left.
    QPainterPath root;
    root.moveTo(19, 7);
    root.cubicTo(23, 8, 26, 11, 25, 14);
    root.lineTo(4, 29);
    root.closeSubpath();
    QLinearGradient orange(14, 10, 20, 18);
    orange.setColorAt(0, QColor(255, 160, 40));
    orange.setColorAt(1, QColor(220, 100, 0));
    p.setBrush(orange);
    p.setPen(QPen(QColor(150, 60, 0), 0.9));
    p.drawPath(root);
    // The rings of the root.
    p.setPen(QPen(QColor(170, 70, 0), 0.9));
    for (double t : {0.25, 0.45, 0.65})
        p.drawLine(QPointF(19 - 14 * t + 1, 8 + 20 * t + 2), QPointF(19 - 14 * t + 4.5 * (1 - t), 8 + 20 * t - 1));
    return img;
}

QImage drawWine(qreal ratio)
{
    QImage img = canvas(ratio);
    QPainter p(&img);
    smooth(p);
    // The dark green bottle in the middle, behind the glasses.
    QPainterPath bottle;
    bottle.moveTo(14.5, 1.5);
    bottle.lineTo(17.5, 1.5);
    bottle.lineTo(17.5, 9);
    bottle.cubicTo(21, 11, 21, 12, 21, 15);
    bottle.lineTo(21, 30.5);
    bottle.lineTo(11, 30.5);
    bottle.lineTo(11, 15);
    bottle.cubicTo(11, 12, 11, 11, 14.5, 9);
    bottle.closeSubpath();
    QLinearGradient green(11, 0, 21, 0);
    green.setColorAt(0, QColor(30, 100, 40));
    green.setColorAt(0.3, QColor(70, 160, 80));
    green.setColorAt(1, QColor(10, 60, 20));
    p.setBrush(green);
    p.setPen(QPen(QColor(10, 40, 10), 0.9));
    p.drawPath(bottle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 20, 40));
    p.drawRect(QRectF(14.5, 1.5, 3, 3)); // the capsule
    p.setBrush(QColor(250, 240, 210));
    p.drawRect(QRectF(12, 18, 8, 6)); // the label
    // Two glasses of red wine, in front left and right.
    auto glass = [&p](double cx) {
        QPainterPath bowl;
        bowl.moveTo(cx - 4.5, 15);
        bowl.lineTo(cx + 4.5, 15);
        bowl.cubicTo(cx + 4.5, 21, cx + 2, 23, cx, 23);
        bowl.cubicTo(cx - 2, 23, cx - 4.5, 21, cx - 4.5, 15);
        p.setBrush(QColor(235, 245, 250));
        p.setPen(QPen(QColor(90, 110, 130), 0.9));
        p.drawPath(bowl);
        QPainterPath wine;
        wine.moveTo(cx - 4.3, 18);
        wine.lineTo(cx + 4.3, 18);
        wine.cubicTo(cx + 4, 21.5, cx + 2, 22.6, cx, 22.6);
        wine.cubicTo(cx - 2, 22.6, cx - 4, 21.5, cx - 4.3, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 0, 40));
        p.drawPath(wine);
        p.setPen(QPen(QColor(90, 110, 130), 1.1));
        p.drawLine(QPointF(cx, 23), QPointF(cx, 29));
        p.drawLine(QPointF(cx - 3.5, 29.5), QPointF(cx + 3.5, 29.5));
    };
    glass(6);
    glass(26);
    return img;
}

QImage drawBeer(qreal ratio)
{
    QImage img = canvas(ratio);
    QPainter p(&img);
    smooth(p);
    // The handle on the right.
    p.setPen(QPen(QColor(120, 130, 140), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(19, 12, 9, 12), 4, 4);
    // The glass of golden beer.
    QLinearGradient gold(4, 0, 22, 0);
    gold.setColorAt(0, QColor(230, 150, 0));
    gold.setColorAt(0.35, QColor(255, 205, 40));
    gold.setColorAt(1, QColor(200, 120, 0));
    p.setBrush(gold);
    p.setPen(QPen(QColor(110, 80, 20), 1.0));
    p.drawRoundedRect(QRectF(4.5, 8.5, 17, 21), 2, 2);
    // Bubbles and the ribs of the glass.
    p.setPen(QPen(QColor(255, 240, 170), 0.8));
    p.drawLine(QPointF(9, 12), QPointF(9, 27));
    p.drawLine(QPointF(13, 12), QPointF(13, 27));
    p.drawLine(QPointF(17, 12), QPointF(17, 27));
    // The head of foam running over the rim: cream, shaded towards the beer
    // and outlined as dark as the glass, so it stands out from the white.
    p.setPen(QPen(QColor(110, 80, 20), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient cream(0, 2, 0, 13);
    cream.setColorAt(0, QColor(255, 252, 240));
    cream.setColorAt(1, QColor(238, 222, 182));
    p.setBrush(cream);
    QPainterPath foam;
    foam.moveTo(4, 11);
    foam.cubicTo(1.5, 6, 6, 2.5, 9.5, 4.5);
    foam.cubicTo(11, 1, 17, 1.5, 17.5, 4.5);
    foam.cubicTo(22, 3, 24.5, 7, 22, 11);
    foam.cubicTo(20, 13, 18, 10.5, 16, 12);
    foam.cubicTo(13, 14, 11, 11, 8, 12.5);
    foam.cubicTo(6, 13.5, 4.5, 12.5, 4, 11);
    p.drawPath(foam);
    p.setPen(QPen(QColor(214, 190, 140), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8.5, 8), 1.2, 1.2);
    p.drawEllipse(QPointF(14, 6), 1.4, 1.4);
    p.drawEllipse(QPointF(19.5, 8.5), 1.1, 1.1);
    return img;
}

const ui::PictureRegistration r0("14050", &drawHamburger, kFirstNumber + 0);
const ui::PictureRegistration r1("14051", &drawCherries, kFirstNumber + 1);
const ui::PictureRegistration r2("14052", &drawIceCream, kFirstNumber + 2);
const ui::PictureRegistration r3("14053", &drawBanana, kFirstNumber + 3);
const ui::PictureRegistration r4("14054", &drawHotDog, kFirstNumber + 4);
const ui::PictureRegistration r5("14055", &drawSandwich, kFirstNumber + 5);
const ui::PictureRegistration r6("14056", &drawCheese, kFirstNumber + 6);
const ui::PictureRegistration r7("14057", &drawCarrot, kFirstNumber + 7);
const ui::PictureRegistration r8("14058", &drawWine, kFirstNumber + 8);
const ui::PictureRegistration r9("14059", &drawBeer, kFirstNumber + 9);
} // namespace
