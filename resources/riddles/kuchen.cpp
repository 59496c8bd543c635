// The honey cake of the recipe riddle (door 3): a round, dark honey cake on a
// plate, glazed with honey that runs down its side, its top set with halved
// almonds, and a bee that has found it.
#include "ui/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

constexpr int kWidth = 90;
constexpr int kHeight = 111;
constexpr qreal kCx = 45;
constexpr qreal kTopY = 50;     // centre of the cake's top
constexpr qreal kBottomY = 86;  // centre of the cake's bottom
constexpr qreal kRx = 38;
constexpr qreal kRy = 17;

void drawPlate(QPainter &p)
{
    QRadialGradient china(QPointF(kCx - 10, kBottomY + 4), 50);
    china.setColorAt(0, QColor(246, 248, 252));
    china.setColorAt(1, QColor(196, 206, 222));
    p.setBrush(china);
    p.setPen(QPen(QColor(120, 136, 170), 1));
    p.drawEllipse(QPointF(kCx, kBottomY + 6), 44, 14);
    p.setPen(QPen(QColor(150, 166, 196), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kCx, kBottomY + 5), 36, 10);
}

void drawSide(QPainter &p)
{
    QPainterPath side;
    side.moveTo(kCx - kRx, kTopY);
    side.lineTo(kCx - kRx, kBottomY);
    side.arcTo(QRectF(kCx - kRx, kBottomY - kRy, 2 * kRx, 2 * kRy), 180, 180);
    side.lineTo(kCx + kRx, kTopY);
    side.closeSubpath();
    QLinearGradient crumb(kCx - kRx, 0, kCx + kRx, 0);
    crumb.setColorAt(0.0, QColor(92, 44, 16));
    crumb.setColorAt(0.35, QColor(158, 88, 36));
    crumb.setColorAt(0.55, QColor(146, 78, 30));
    crumb.setColorAt(1.0, QColor(76, 34, 12));
    p.setBrush(crumb);
    p.setPen(QPen(QColor(60, 26, 8), 1));
    p.drawPath(side);
}

// Honey runs down the side in a few drips of different length.
void drawDrips(QPainter &p)
{
    const QColor honey(214, 140, 20);
    QLinearGradient glow(0, kTopY, 0, kBottomY);
    glow.setColorAt(0, honey.lighter(115));
    glow.setColorAt(1, honey.darker(120));
    p.setBrush(glow);
    p.setPen(Qt::NoPen);
    const qreal drips[][2] = {{-30, 12}, {-18, 22}, {-6, 9}, {6, 26}, {19, 14}, {30, 19}};
    for (const auto &d : drips) {
        const qreal x = kCx + d[0];
        const qreal edge = kTopY + kRy * std::sqrt(1 - (d[0] / kRx) * (d[0] / kRx));
        QPainterPath drip;
        drip.moveTo(x - 4, edge - 2);
        drip.lineTo(x - 2.2, edge + d[1] - 2);
        drip.cubicTo(x - 2.2, edge + d[1] + 2, x + 2.2, edge + d[1] + 2, x + 2.2, edge + d[1] - 2);
        drip.lineTo(x + 4, edge - 2);
        drip.closeSubpath();
        p.drawPath(drip);
    }
}

void drawTop(QPainter &p)
{
    QRadialGradient glaze(QPointF(kCx - 12, kTopY - 7), 44);
    glaze.setColorAt(0.0, QColor(246, 186, 70));
    glaze.setColorAt(0.45, QColor(206, 122, 26));
    glaze.setColorAt(1.0, QColor(150, 74, 14));
    p.setBrush(glaze);
    p.setPen(QPen(QColor(110, 52, 10), 1));
    p.drawEllipse(QPointF(kCx, kTopY), kRx, kRy);
    // A shine on the glaze.
    p.setPen(QPen(QColor(255, 226, 150), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(kCx - kRx + 6, kTopY - kRy + 3, 2 * kRx - 12, 2 * kRy - 6), 110 * 16, 50 * 16);
}

// A halved almond lying flat on the top, its point towards `angle`.
void drawAlmond(QPainter &p, QPointF at, qreal angle, qreal length)
{
    p.save();
    p.translate(at);
    p.scale(1.0, kRy / kRx); // lie flat, seen at the top's slant
    p.rotate(angle);
    QPainterPath almond;
    almond.moveTo(length / 2, 0);
    almond.cubicTo(length * 0.1, -length * 0.34, -length * 0.5, -length * 0.3, -length / 2, 0);
    almond.cubicTo(-length * 0.5, length * 0.3, length * 0.1, length * 0.34, length / 2, 0);
    QLinearGradient flesh(-length / 2, -length / 3, length / 2, length / 3);
    flesh.setColorAt(0, QColor(252, 238, 204));
    flesh.setColorAt(1, QColor(226, 196, 146));
    p.setBrush(flesh);
    p.setPen(QPen(QColor(124, 72, 30), 1.2));
    p.drawPath(almond);
    p.setPen(QPen(QColor(214, 178, 120), 0.8));
    p.drawLine(QPointF(-length * 0.3, 0), QPointF(length * 0.3, 0));
    p.restore();
}

void drawAlmonds(QPainter &p)
{
    // A ring of eight, pointing outwards, and a star of five in the middle.
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(22.5 + 45.0 * i);
        drawAlmond(p, QPointF(kCx + 26 * std::cos(a), kTopY + 26 * kRy / kRx * std::sin(a)), 22.5 + 45.0 * i, 14);
    }
    for (int i = 0; i < 5; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + 72.0 * i);
        drawAlmond(p, QPointF(kCx + 8.5 * std::cos(a), kTopY + 8.5 * kRy / kRx * std::sin(a)), -90.0 + 72.0 * i, 12);
    }
}

void drawBee(QPainter &p, QPointF at)
{
    // Its path through the air: short round dashes, bold enough to read as a
    // trail rather than stray pixels.
    QPen trail(QColor(96, 86, 76), 1.3, Qt::CustomDashLine, Qt::RoundCap);
    trail.setDashPattern({1.6, 2.4});
    p.setPen(trail);
    p.setBrush(Qt::NoBrush);
    QPainterPath flight;
    flight.moveTo(at + QPointF(-8, 2));
    flight.cubicTo(at + QPointF(-22, 14), at + QPointF(-34, 0), at + QPointF(-26, -6));
    flight.cubicTo(at + QPointF(-20, -10), at + QPointF(-30, 18), at + QPointF(-46, 14));
    p.drawPath(flight);
    // Wings.
    p.setPen(QPen(QColor(110, 140, 170), 0.8));
    p.setBrush(QColor(214, 232, 248));
    p.drawEllipse(at + QPointF(-2, -6), 3.5, 5);
    p.drawEllipse(at + QPointF(3, -5), 3, 4.5);
    // Striped body.
    p.save();
    p.translate(at);
    p.rotate(-12);
    p.setPen(QPen(QColor(40, 30, 10), 0.8));
    p.setBrush(QColor(250, 196, 20));
    p.drawEllipse(QPointF(0, 0), 7, 4.5);
    p.setPen(QPen(QColor(40, 30, 10), 1.6));
    p.drawLine(QPointF(-2, -4), QPointF(-2, 4));
    p.drawLine(QPointF(2, -4.2), QPointF(2, 4.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 10));
    p.drawEllipse(QPointF(7, 0), 2.6, 2.6);
    p.restore();
}

QImage drawKuchen(qreal ratio)
{
    QImage img = ui::pictureBitmap(kWidth, kHeight, ratio, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawPlate(p);
    drawSide(p);
    drawDrips(p);
    drawTop(p);
    drawAlmonds(p);
    drawBee(p, QPointF(72, 14));
    return img;
}

const ui::PictureRegistration reg("KUCHEN", &drawKuchen);

} // namespace
