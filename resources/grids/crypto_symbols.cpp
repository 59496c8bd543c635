// The pictures of the cryptogram: ten coloured symbols that stand for the
// letters (a cyan ring, a green cross, a purple star, a light-blue rayed sun,
// a smiling face, a green arrow pointing up, a pink heart, a brown crescent
// moon, a deep navy disc and a yellow triangle), each told from the others at
// a glance by its shape and its shade, drawn on white, which is left out when
// they are shown; and five grey operator signs (plus, minus, a dot for
// times, equals, a colon for division), drawn opaque on white. All are
// 35 x 35 but the heart, which is 33 x 31.
#include "ui/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {
constexpr int kSize = 35;
constexpr double kPi = 3.14159265358979;

// A white bitmap of w x h logical pixels at the ratio; drawn on in logical pixels.
QImage blank(qreal ratio, int w = kSize, int h = kSize) { return ui::pictureBitmap(w, h, ratio, Qt::white); }

// The smoothed rims fade into white; their palest pixels become white, so a
// symbol keeps a clean outline where white is left out. The test looks at
// colours only, so it runs over every pixel of the bitmap, whatever its ratio.
QImage cleanRim(QImage img)
{
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qRed(line[x]) >= 235 && qGreen(line[x]) >= 235 && qBlue(line[x]) >= 235)
                line[x] = qRgb(255, 255, 255);
    }
    return img;
}

QRadialGradient shaded(QPointF light, double radius, const QColor &bright, const QColor &base, const QColor &deep)
{
    QRadialGradient g(light, radius);
    g.setColorAt(0.0, bright);
    g.setColorAt(0.55, base);
    g.setColorAt(1.0, deep);
    return g;
}

QImage drawRing(qreal ratio)
{
    QImage img = blank(ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ring;
    ring.addEllipse(QPointF(17.5, 17.5), 15, 15);
    ring.addEllipse(QPointF(17.5, 17.5), 8.5, 8.5);
    p.setBrush(shaded(QPointF(12, 11), 20, QColor(190, 255, 255), QColor(0, 215, 230), QColor(0, 140, 160)));
    p.setPen(QPen(QColor(0, 100, 120), 1.2));
    p.drawPath(ring);
    return cleanRim(img);
}

QImage drawCross(qreal ratio)
{
    QImage img = blank(ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath upright, across;
    upright.addRoundedRect(QRectF(12.5, 3, 10, 29), 2, 2);
    across.addRoundedRect(QRectF(3, 12.5, 29, 10), 2, 2);
    const QPainterPath cross = upright.united(across);
    QLinearGradient g(3, 3, 32, 32);
    g.setColorAt(0, QColor(120, 230, 110));
    g.setColorAt(1, QColor(0, 130, 20));
    p.setBrush(g);
    p.setPen(QPen(QColor(0, 80, 10), 1.2));
    p.drawPath(cross);
    return cleanRim(img);
}

QPolygonF starPoints(QPointF c, double outer, double inner, int points, double turn)
{
    QPolygonF star;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = turn + i * kPi / points;
        const double r = i % 2 ? inner : outer;
        star << c + QPointF(r * std::sin(a), -r * std::cos(a));
    }
    return star;
}

QImage drawStar(qreal ratio)
{
    QImage img = blank(ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(shaded(QPointF(13, 12), 20, QColor(230, 160, 255), QColor(160, 40, 200), QColor(90, 10, 120)));
    p.setPen(QPen(QColor(70, 0, 90), 1.1));
    p.drawPolygon(starPoints(QPointF(17.5, 18.5), 16, 6.8, 5, 0));
    return cleanRim(img);
}

QImage drawSun(qreal ratio)
{
    QImage img = blank(ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(17.5, 17.5);
    // A small light-blue face and eight long pointed rays standing apart from
    // it and from each other, so the sun never reads as the dark blue disc.
    p.setPen(QPen(QColor(20, 90, 190), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(90, 175, 255));
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        const QPointF dir(std::sin(a), -std::cos(a)), side(std::cos(a), std::sin(a));
        p.drawPolygon(QPolygonF({c + dir * 10.0 + side * 2.8, c + dir * 16.5, c + dir * 10.0 - side * 2.8}));
    }
    p.setBrush(shaded(QPointF(15, 15), 9, QColor(215, 238, 255), QColor(110, 185, 255), QColor(40, 120, 230)));
    p.drawEllipse(c, 7.5, 7.5);
    return cleanRim(img);
}

QImage drawFace(qreal ratio)
{
    QImage img = blank(ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(shaded(QPointF(13, 12), 20, QColor(255, 250, 170), QColor(255, 215, 0), QColor(220, 150, 0)));
    p.setPen(QPen(QColor(150, 90, 0), 1.2));
    p.drawEllipse(QPointF(17.5, 17.5), 15.5, 15.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 20));
    p.drawEllipse(QPointF(12, 13), 2.2, 3.2);
    p.drawEllipse(QPointF(23, 13), 2.2, 3.2);
    p.setPen(QPen(QColor(40, 30, 20), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(9, 10, 17, 15), 200 * 16, 140 * 16);
    return cleanRim(img);
}

QImage drawArrow(qreal ratio)
{
    QImage img = blank(ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF arrow({QPointF(17.5, 2), QPointF(32, 17), QPointF(23, 17), QPointF(23, 32.5), QPointF(12, 32.5),
                           QPointF(12, 17), QPointF(3, 17)});
    QLinearGradient g(3, 0, 32, 0);
    g.setColorAt(0, QColor(110, 230, 90));
    g.setColorAt(1, QColor(0, 140, 30));
    p.setBrush(g);
    p.setPen(QPen(QColor(0, 80, 10), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(arrow);
    return cleanRim(img);
}

QImage drawHeart(qreal ratio)
{
    QImage img = blank(ratio, 33, 31);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath heart;
    heart.moveTo(16.5, 29.5);
    heart.cubicTo(8, 22, 1.5, 17, 1.5, 9.5);
    heart.cubicTo(1.5, 4, 5.5, 1.5, 9.5, 1.5);
    heart.cubicTo(13, 1.5, 15.5, 4, 16.5, 7);
    heart.cubicTo(17.5, 4, 20, 1.5, 23.5, 1.5);
    heart.cubicTo(27.5, 1.5, 31.5, 4, 31.5, 9.5);
    heart.cubicTo(31.5, 17, 25, 22, 16.5, 29.5);
    p.setBrush(shaded(QPointF(10, 8), 22, QColor(255, 200, 225), QColor(255, 90, 170), QColor(200, 30, 110)));
    p.setPen(QPen(QColor(150, 20, 80), 1.2));
    p.drawPath(heart);
    return cleanRim(img);
}

QImage drawMoon(qreal ratio)
{
    QImage img = blank(ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(QPointF(17.5, 17.5), 15, 15);
    QPainterPath bite;
    bite.addEllipse(QPointF(24.5, 13.5), 12.5, 12.5);
    p.setBrush(shaded(QPointF(9, 16), 20, QColor(220, 160, 100), QColor(160, 95, 40), QColor(100, 55, 20)));
    p.setPen(QPen(QColor(80, 40, 10), 1.2));
    p.drawPath(disc.subtracted(bite));
    return cleanRim(img);
}

QImage drawDisc(qreal ratio)
{
    QImage img = blank(ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A full, deep navy ball with a small gloss: heavy and plain beside the
    // light rayed sun.
    p.setBrush(shaded(QPointF(12, 11), 22, QColor(110, 120, 230), QColor(20, 25, 160), QColor(5, 5, 80)));
    p.setPen(QPen(QColor(0, 0, 60), 1.2));
    p.drawEllipse(QPointF(17.5, 17.5), 15, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 210, 255));
    p.drawEllipse(QPointF(11.5, 11), 3.2, 2.2);
    return cleanRim(img);
}

QImage drawTriangle(qreal ratio)
{
    QImage img = blank(ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 3, 0, 32);
    g.setColorAt(0, QColor(255, 250, 140));
    g.setColorAt(1, QColor(240, 200, 0));
    p.setBrush(g);
    p.setPen(QPen(QColor(160, 120, 0), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(QPolygonF({QPointF(17.5, 3), QPointF(32.5, 31), QPointF(2.5, 31)}));
    return cleanRim(img);
}

// ---------------------------------------------------------------- operators

const QColor kSign(128, 128, 128);
const QColor kSignEdge(90, 90, 90);

// Grey bars and dots with a darker edge, opaque on white.
void bar(QPainter &p, const QRectF &r)
{
    p.setBrush(kSign);
    p.setPen(QPen(kSignEdge, 1.0));
    p.drawRoundedRect(r, 1.5, 1.5);
}

void dot(QPainter &p, QPointF c, double r)
{
    p.setBrush(kSign);
    p.setPen(QPen(kSignEdge, 1.0));
    p.drawEllipse(c, r, r);
}

template <typename Draw>
QImage sign(qreal ratio, Draw draw)
{
    QImage img = blank(ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return img;
}

QImage drawPlus(qreal ratio)
{
    return sign(ratio, [](QPainter &p) {
        QPainterPath upright, across;
        upright.addRoundedRect(QRectF(15, 6.5, 5, 22), 1.5, 1.5);
        across.addRoundedRect(QRectF(6.5, 15, 22, 5), 1.5, 1.5);
        p.setBrush(kSign);
        p.setPen(QPen(kSignEdge, 1.0));
        p.drawPath(upright.united(across));
    });
}

QImage drawMinus(qreal ratio)
{
    return sign(ratio, [](QPainter &p) { bar(p, QRectF(6.5, 15, 22, 5)); });
}

// The dot for times is as heavy as the bars of the other signs are long:
// a disc 11 pixels across, so it reads as a sign, not a speck.
QImage drawTimes(qreal ratio)
{
    return sign(ratio, [](QPainter &p) { dot(p, QPointF(17.5, 17.5), 5.5); });
}

QImage drawEquals(qreal ratio)
{
    return sign(ratio, [](QPainter &p) {
        bar(p, QRectF(6.5, 11, 22, 5));
        bar(p, QRectF(6.5, 19, 22, 5));
    });
}

QImage drawColon(qreal ratio)
{
    return sign(ratio, [](QPainter &p) {
        dot(p, QPointF(17.5, 10.5), 3.5);
        dot(p, QPointF(17.5, 24.5), 3.5);
    });
}

const ui::PictureRegistration r0("ZR0", &drawRing);
const ui::PictureRegistration r1("ZR1", &drawCross);
const ui::PictureRegistration r2("ZR2", &drawStar);
const ui::PictureRegistration r3("ZR3", &drawSun);
const ui::PictureRegistration r4("ZR4", &drawFace);
const ui::PictureRegistration r5("ZR5", &drawArrow);
const ui::PictureRegistration r6("ZR6", &drawHeart);
const ui::PictureRegistration r7("ZR7", &drawMoon);
const ui::PictureRegistration r8("ZR8", &drawDisc);
const ui::PictureRegistration r9("ZR9", &drawTriangle);
const ui::PictureRegistration rp("ZRP", &drawPlus);
const ui::PictureRegistration rm("ZRM", &drawMinus);
const ui::PictureRegistration rv("ZRV", &drawTimes);
const ui::PictureRegistration rg("ZRG", &drawEquals);
const ui::PictureRegistration rd("ZRD", &drawColon);
} // namespace
