// The switching circuit of the computer riddle (door 18), in the usual logic
// symbols: boxes marked "&", "≥1" and "1", an inverting circle at a negated
// output. Two push switches on the left feed the lines "oben" (a) and "unten"
// (b); the upper lamp shows NOT (a AND b), the lower lamp a XOR b, built as
// (NOT a AND b) OR (a AND NOT b).
#include "ui/fonts.h"
#include "ui/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <initializer_list>

namespace {

constexpr int kWidth = 354;
constexpr int kHeight = 264;

const QColor kInk(0, 0, 0);
const QColor kLabel(0, 0, 128);
const QColor kLampGlass(255, 236, 110);
const QColor kGateFill(255, 255, 232);

// Lines of the circuit.
constexpr int kLineA = 40;   // upper switch
constexpr int kLineB = 224;  // lower switch
constexpr int kBusA = 70;
constexpr int kBusB = 84;

void wire(QPainter &p, std::initializer_list<QPoint> points)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QPoint *prev = nullptr;
    for (const QPoint &pt : points) {
        if (prev)
            p.drawLine(*prev, pt);
        prev = &pt;
    }
    p.restore();
}

void junction(QPainter &p, QPoint at)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(at) + QPointF(0.5, 0.5), 3.5, 3.5);
}

// A gate box with its symbol at the top; a negated output gets a circle on
// the right edge's middle. Returns the point where the output wire starts.
QPoint gate(QPainter &p, const QRect &box, const QString &symbol, bool negated)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(kGateFill);
    p.drawRect(box);
    p.restore();
    p.setPen(kInk);
    p.setFont(ui::fontPx(QStringLiteral("Verdana"), 14, ui::fsBold));
    p.drawText(QRect(box.left(), box.top() + 2, box.width(), 18), Qt::AlignHCenter | Qt::AlignTop, symbol);
    const int y = box.top() + box.height() / 2;
    if (!negated)
        return QPoint(box.right() + 1, y);
    p.setPen(QPen(kInk, 1.8));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(box.right() + 5.5, y + 0.5), 4, 4);
    return QPoint(box.right() + 10, y);
}

// A push switch (normally open) between the supply terminal "+" and a line.
// Returns where its line starts.
QPoint pushSwitch(QPainter &p, int y, const QString &name, bool labelAbove)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10.5, y + 0.5), 3.5, 3.5);
    p.setFont(ui::fontPx(QStringLiteral("Verdana"), 12, ui::fsBold));
    p.drawText(QRect(4, y - 22, 14, 14), Qt::AlignCenter, QStringLiteral("+"));
    wire(p, {QPoint(14, y), QPoint(24, y)});
    wire(p, {QPoint(46, y), QPoint(50, y)});
    // The open contact and its lever.
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, y + 0.5), QPointF(45, y - 9.5));
    p.drawLine(QPointF(46.5, y - 4), QPointF(46.5, y + 1));
    // The push button over it.
    p.setPen(QPen(kInk, 1.2, Qt::DashLine));
    p.drawLine(QPointF(34.5, y - 5), QPointF(34.5, y - 16));
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(28, y - 17), QPointF(41, y - 17));
    p.drawLine(QPointF(28, y - 17), QPointF(28, y - 13));
    p.setPen(kLabel);
    p.setFont(ui::fontPx(QStringLiteral("Verdana"), 12, ui::fsBold));
    p.drawText(QRect(4, labelAbove ? y - 40 : y + 6, 60, 16), Qt::AlignLeft | Qt::AlignVCenter, name);
    return QPoint(50, y);
}

// A lamp (circle with a cross) fed from the left, its other side to ground.
void lamp(QPainter &p, int y, const QString &name)
{
    const QPointF centre(310.5, y + 0.5);
    p.setPen(QPen(kInk, 2));
    p.setBrush(kLampGlass);
    p.drawEllipse(centre, 11, 11);
    p.drawLine(centre + QPointF(-7.8, -7.8), centre + QPointF(7.8, 7.8));
    p.drawLine(centre + QPointF(-7.8, 7.8), centre + QPointF(7.8, -7.8));
    wire(p, {QPoint(322, y), QPoint(336, y), QPoint(336, y + 16)});
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kInk, 2));
    p.drawLine(327, y + 16, 345, y + 16);
    p.drawLine(330, y + 20, 342, y + 20);
    p.drawLine(333, y + 24, 339, y + 24);
    p.restore();
    p.setPen(kLabel);
    p.setFont(ui::fontPx(QStringLiteral("Verdana"), 12, ui::fsBold));
    p.drawText(QRect(282, y - 32, 60, 16), Qt::AlignHCenter | Qt::AlignVCenter, name);
}

QImage drawSchaltung(qreal ratio)
{
    QImage img = ui::pictureBitmap(kWidth, kHeight, ratio, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QPoint a = pushSwitch(p, kLineA, QStringLiteral("oben"), true);
    const QPoint b = pushSwitch(p, kLineB, QStringLiteral("unten"), false);

    // The two lines run down and up the buses to every gate that reads them.
    wire(p, {a, QPoint(120, kLineA)});
    wire(p, {QPoint(kBusA, kLineA), QPoint(kBusA, 172)});
    wire(p, {b, QPoint(kBusB, kLineB), QPoint(kBusB, 56), QPoint(120, 56)});

    // Upper lamp: NOT (a AND b).
    const QPoint and1 = gate(p, QRect(120, 30, 30, 36), QStringLiteral("&"), false);
    wire(p, {and1, QPoint(180, and1.y())});
    const QPoint not1 = gate(p, QRect(180, 36, 24, 24), QStringLiteral("1"), true);
    wire(p, {not1, QPoint(299, not1.y())});
    lamp(p, not1.y(), QStringLiteral("oben"));

    // NOT a AND b.
    wire(p, {QPoint(kBusA, 108), QPoint(110, 108)});
    const QPoint notA = gate(p, QRect(110, 96, 24, 24), QStringLiteral("1"), true);
    wire(p, {notA, QPoint(170, 108)});
    wire(p, {QPoint(kBusB, 124), QPoint(170, 124)});
    const QPoint and2 = gate(p, QRect(170, 98, 30, 36), QStringLiteral("&"), false);

    // a AND NOT b.
    wire(p, {QPoint(kBusA, 172), QPoint(170, 172)});
    wire(p, {QPoint(kBusB, 188), QPoint(110, 188)});
    const QPoint notB = gate(p, QRect(110, 176, 24, 24), QStringLiteral("1"), true);
    wire(p, {notB, QPoint(170, 188)});
    const QPoint and3 = gate(p, QRect(170, 162, 30, 36), QStringLiteral("&"), false);

    // Lower lamp: either of the two.
    wire(p, {and2, QPoint(222, and2.y()), QPoint(222, 140), QPoint(240, 140)});
    wire(p, {and3, QPoint(222, and3.y()), QPoint(222, 156), QPoint(240, 156)});
    const QPoint or1 = gate(p, QRect(240, 130, 30, 36), QStringLiteral("≥1"), false);
    wire(p, {or1, QPoint(299, or1.y())});
    lamp(p, or1.y(), QStringLiteral("unten"));

    for (QPoint j : {QPoint(kBusA, kLineA), QPoint(kBusA, 108), QPoint(kBusB, 124), QPoint(kBusB, 188)})
        junction(p, j);
    return img;
}

const ui::PictureRegistration reg("SCHALTUNG", &drawSchaltung);

} // namespace
