// The lamp of the store room: a yellow light bulb in a green screw socket,
// with short yellow rays around the glass, on white (white is left out when
// the lamp is drawn on the board). Hard edges, so no pale fringe of white
// shows on a lit cell.
#include "ui/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {
constexpr int kWidth = 38;
constexpr int kHeight = 37;

const QColor kRay(255, 204, 0);
const QColor kRayEdge(214, 150, 0);
const QColor kGlassLight(255, 255, 214);
const QColor kGlass(255, 228, 40);
const QColor kGlassDeep(240, 184, 0);
const QColor kGlassEdge(150, 104, 0);
const QColor kFilament(210, 90, 0);
const QColor kSocket(40, 160, 50);
const QColor kSocketLight(120, 210, 110);
const QColor kSocketDark(10, 90, 25);
const QColor kContact(60, 60, 60);

// The glass's radius and the rays' span from the centre; the rays end with
// their round caps inside the picture, a pixel short of its edges.
constexpr double kGlassRadius = 8.5;
constexpr double kRayFrom = 11.5;
constexpr double kRayTo = 14.5;

void drawRays(QPainter &p, QPointF centre)
{
    // Nine rays, fanned round the glass above and beside it; the socket
    // takes the space below.
    const double angles[] = {-180, -150, -120, -90, -60, -30, 0, 30, 150};
    for (double a : angles) {
        const double rad = a * M_PI / 180.0;
        const QPointF dir(std::cos(rad), std::sin(rad));
        const QPointF from = centre + dir * kRayFrom;
        const QPointF to = centre + dir * kRayTo;
        p.setPen(QPen(kRayEdge, 3.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        p.setPen(QPen(kRay, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
    }
}

QPainterPath bulbShape(QPointF centre)
{
    // A round glass narrowing into a neck that sits on the socket.
    QPainterPath path;
    const double r = kGlassRadius;
    path.moveTo(centre.x() - 4, centre.y() + 10);
    path.cubicTo(centre.x() - 4, centre.y() + 6.5, centre.x() - r, centre.y() + 5.0, centre.x() - r, centre.y());
    path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 180, -180);
    path.cubicTo(centre.x() + r, centre.y() + 5.0, centre.x() + 4, centre.y() + 6.5, centre.x() + 4,
                 centre.y() + 10);
    path.closeSubpath();
    return path;
}

void drawBulb(QPainter &p, QPointF centre)
{
    QRadialGradient glow(centre + QPointF(-2.5, -2.5), 10.5);
    glow.setColorAt(0.0, kGlassLight);
    glow.setColorAt(0.45, kGlass);
    glow.setColorAt(1.0, kGlassDeep);
    p.setBrush(glow);
    p.setPen(QPen(kGlassEdge, 1.0));
    p.drawPath(bulbShape(centre));

    // The glowing filament on its two wires.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kFilament, 1.0));
    QPainterPath wire;
    wire.moveTo(centre.x() - 2, centre.y() + 9.5);
    wire.lineTo(centre.x() - 3, centre.y() + 1);
    wire.lineTo(centre.x() - 1.5, centre.y() - 1);
    wire.lineTo(centre.x(), centre.y() + 1);
    wire.lineTo(centre.x() + 1.5, centre.y() - 1);
    wire.lineTo(centre.x() + 3, centre.y() + 1);
    wire.lineTo(centre.x() + 2, centre.y() + 9.5);
    p.drawPath(wire);

    // A highlight on the glass.
    p.setPen(QPen(QColor(255, 255, 190), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(centre.x() - 5.5, centre.y() - 5.5, 8, 8), 100 * 16, 70 * 16);
}

void drawSocket(QPainter &p, int centreX, int top)
{
    // The screw base: three green threads, then the dark contact; 11 pixels high.
    const int w = 11;
    const int left = centreX - w / 2;
    for (int i = 0; i < 3; ++i) {
        const QRect thread(left, top + i * 3, w, 3);
        p.fillRect(thread, kSocket);
        p.fillRect(QRect(left + 1, top + i * 3, w - 4, 1), kSocketLight);
        p.fillRect(QRect(left, top + i * 3 + 2, w, 1), kSocketDark);
    }
    p.fillRect(QRect(left, top, 1, 9), kSocketDark);
    p.fillRect(QRect(left + w - 1, top, 1, 9), kSocketDark);
    p.fillRect(QRect(left + 2, top + 9, w - 4, 1), kSocketDark);
    p.fillRect(QRect(centreX - 2, top + 10, 4, 1), kContact);
}

QImage drawLamp(qreal ratio)
{
    QImage img = ui::pictureBitmap(kWidth, kHeight, ratio, Qt::white);
    QPainter p(&img);
    const QPointF centre(19, 16.5);
    drawRays(p, centre);
    p.setRenderHint(QPainter::Antialiasing, true);
    drawBulb(p, centre);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawSocket(p, 19, 26);
    p.end();
    // The smoothed rim of the glass fades into white; its palest pixels
    // become white, so that the lamp keeps a clean outline on a lit cell.
    // Every pixel of the bitmap, at whatever ratio it was drawn.
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qRed(line[x]) >= 240 && qGreen(line[x]) >= 240 && qBlue(line[x]) >= 240)
                line[x] = qRgb(255, 255, 255);
    }
    return img;
}

const ui::PictureRegistration lampRegistration("LAMP", &drawLamp);
} // namespace
