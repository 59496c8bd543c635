// The calendar's door numbers are painted with these ten digits: chubby pink
// cartoon digits with a darker rim and two googly eyes, on white. Each digit is
// a centre line in a unit box, thickened with round ends into a body; the
// pictures have the widths the calendar expects, so two digits side by side
// touch and read as one number.
#include "ui/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <array>

namespace {

constexpr qreal kBodyWidth = 8.6;   // thickness of a digit's stroke
constexpr qreal kRimWidth = 1.5;
constexpr qreal kMargin = kBodyWidth / 2 + kRimWidth; // centre line to picture edge

const QColor kPinkLight(255, 168, 212);
const QColor kPinkDeep(238, 72, 150);
const QColor kShine(255, 222, 238);
const QColor kRim(160, 20, 92);
const QColor kEyeRim(90, 20, 60);

struct DigitShape {
    int width, height;
    QPainterPath (*centreLine)();
    QPointF eyes;     // middle between the two eyes, unit box
    QPointF look;     // where the pupils look, -1..1
    // Where the gloss runs, if not along the whole centre line: a digit whose
    // strokes cross takes the gloss apart at the crossing.
    QPainterPath (*glossLine)() = nullptr;
};

QPainterPath zero()
{
    QPainterPath p;
    p.addEllipse(QRectF(0, 0, 1, 1));
    return p;
}

QPainterPath one()
{
    QPainterPath p;
    p.moveTo(0.0, 0.30);
    p.lineTo(0.58, 0.0);
    p.lineTo(0.58, 1.0);
    p.moveTo(0.0, 1.0);
    p.lineTo(1.0, 1.0);
    return p;
}

QPainterPath two()
{
    QPainterPath p;
    p.moveTo(0.0, 0.27);
    p.cubicTo(0.05, -0.08, 0.98, -0.10, 1.0, 0.28);
    p.cubicTo(1.0, 0.55, 0.35, 0.72, 0.0, 1.0);
    p.lineTo(1.0, 1.0);
    return p;
}

QPainterPath three()
{
    QPainterPath p;
    p.moveTo(0.0, 0.13);
    p.cubicTo(0.30, -0.07, 1.0, -0.06, 0.98, 0.24);
    p.cubicTo(0.96, 0.44, 0.62, 0.47, 0.38, 0.47);
    p.cubicTo(0.75, 0.47, 1.02, 0.56, 1.0, 0.74);
    p.cubicTo(0.98, 1.04, 0.28, 1.08, 0.0, 0.87);
    return p;
}

QPainterPath four()
{
    QPainterPath p;
    p.moveTo(0.72, 1.0);
    p.lineTo(0.72, 0.0);
    p.lineTo(0.0, 0.68);
    p.lineTo(1.0, 0.68);
    return p;
}

// The 4's gloss: down the slope and along the bar to short of the stem, then
// the stem below the bar; the two pieces do not cross.
QPainterPath fourGloss()
{
    QPainterPath p;
    p.moveTo(0.72, 0.0);
    p.lineTo(0.0, 0.68);
    p.lineTo(0.50, 0.68);
    p.moveTo(0.72, 0.88);
    p.lineTo(0.72, 1.0);
    return p;
}

QPainterPath five()
{
    QPainterPath p;
    p.moveTo(1.0, 0.0);
    p.lineTo(0.06, 0.0);
    p.lineTo(0.02, 0.42);
    p.cubicTo(0.30, 0.30, 1.0, 0.32, 1.0, 0.68);
    p.cubicTo(1.0, 1.05, 0.25, 1.08, 0.0, 0.87);
    return p;
}

QPainterPath six()
{
    QPainterPath p;
    p.moveTo(0.92, 0.06);
    p.cubicTo(0.55, -0.08, 0.0, 0.12, 0.0, 0.68);
    p.addEllipse(QRectF(0.0, 0.38, 1.0, 0.62));
    return p;
}

QPainterPath seven()
{
    QPainterPath p;
    p.moveTo(0.0, 0.0);
    p.lineTo(1.0, 0.0);
    p.cubicTo(0.68, 0.35, 0.42, 0.62, 0.34, 1.0);
    return p;
}

QPainterPath eight()
{
    QPainterPath p;
    p.addEllipse(QRectF(0.1, 0.0, 0.8, 0.45));
    p.addEllipse(QRectF(0.0, 0.42, 1.0, 0.58));
    return p;
}

QPainterPath nine()
{
    QPainterPath p;
    p.addEllipse(QRectF(0.0, 0.0, 1.0, 0.60));
    p.moveTo(1.0, 0.32);
    p.cubicTo(1.0, 0.85, 0.6, 1.06, 0.06, 0.94);
    return p;
}

const std::array<DigitShape, 10> &shapes()
{
    static const std::array<DigitShape, 10> s{{
        {32, 44, &zero, {0.5, 0.0}, {0.4, 0.5}},
        {27, 44, &one, {0.58, 0.12}, {-0.5, 0.4}},
        {32, 44, &two, {0.5, 0.0}, {0.6, 0.4}},
        {28, 44, &three, {0.5, 0.0}, {-0.5, 0.5}},
        {33, 44, &four, {0.66, 0.04}, {-0.5, 0.5}, &fourGloss},
        {29, 44, &five, {0.55, 0.0}, {-0.6, 0.4}},
        {28, 43, &six, {0.58, 0.0}, {0.5, 0.5}},
        {29, 44, &seven, {0.5, 0.0}, {-0.5, 0.6}},
        {29, 43, &eight, {0.5, 0.0}, {0.6, 0.5}},
        {31, 43, &nine, {0.5, 0.0}, {-0.4, 0.6}},
    }};
    return s;
}

void drawEye(QPainter &p, QPointF centre, QPointF look)
{
    p.setPen(QPen(kEyeRim, 0.9));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 3.2, 3.9);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPointF pupil = centre + QPointF(look.x() * 1.2, look.y() * 1.5);
    p.drawEllipse(pupil, 1.5, 1.7);
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(pupil + QPointF(-0.6, -0.7), 0.5, 0.5);
}

QImage drawDigit(int digit, qreal ratio)
{
    const DigitShape &s = shapes()[std::size_t(digit)];
    QImage img = ui::pictureBitmap(s.width, s.height, ratio, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF box(kMargin, kMargin, s.width - 2 * kMargin, s.height - 2 * kMargin);
    QTransform toBox;
    toBox.translate(box.left(), box.top());
    toBox.scale(box.width(), box.height());

    QPainterPathStroker stroker;
    stroker.setWidth(kBodyWidth);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath body = stroker.createStroke(toBox.map(s.centreLine())).simplified();

    QLinearGradient fill(0, 0, s.width * 0.4, s.height);
    fill.setColorAt(0.0, kPinkLight);
    fill.setColorAt(1.0, kPinkDeep);
    p.setPen(QPen(kRim, kRimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(body);

    // A glossy streak along the upper left of the stroke.
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(kShine, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(toBox.map(s.glossLine ? s.glossLine() : s.centreLine()).translated(-1.9, -1.9));
    p.restore();

    const QPointF middle = toBox.map(s.eyes);
    drawEye(p, middle + QPointF(-3.3, 0), s.look);
    drawEye(p, middle + QPointF(3.3, 0), s.look);
    return img;
}

template <int D>
QImage digitPicture(qreal ratio)
{
    return drawDigit(D, ratio);
}

const ui::PictureRegistration z0("Z0", &digitPicture<0>);
const ui::PictureRegistration z1("Z1", &digitPicture<1>);
const ui::PictureRegistration z2("Z2", &digitPicture<2>);
const ui::PictureRegistration z3("Z3", &digitPicture<3>);
const ui::PictureRegistration z4("Z4", &digitPicture<4>);
const ui::PictureRegistration z5("Z5", &digitPicture<5>);
const ui::PictureRegistration z6("Z6", &digitPicture<6>);
const ui::PictureRegistration z7("Z7", &digitPicture<7>);
const ui::PictureRegistration z8("Z8", &digitPicture<8>);
const ui::PictureRegistration z9("Z9", &digitPicture<9>);

} // namespace
