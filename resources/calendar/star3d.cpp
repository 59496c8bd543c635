// The solid star: ten triangular faces between the tips, the inner corners and
// the raised centre, each shaded by how squarely it faces the light.
#include "resources/calendar/star3d.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QVector3D>
#include <QtMath>
#include <algorithm>

namespace pictures {

namespace {
constexpr qreal kInnerRatio = 0.45;   // a little plumper than the pentagram's 0.38
constexpr qreal kCentreHeight = 0.5;  // height of the centre over the tips, in radii

QColor shade(const QColor &base, qreal light)
{
    // light 0 -> deep burnt tone, 1 -> the base, above -> towards pale gold.
    const QColor dark(base.red() * 0.72, base.green() * 0.3, base.blue() * 0.1);
    const QColor bright(255, 214, 96);
    auto mix = [](const QColor &a, const QColor &b, qreal t) {
        t = std::clamp(t, 0.0, 1.0);
        return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                                a.blueF() + (b.blueF() - a.blueF()) * t);
    };
    return light < 0.65 ? mix(dark, base, light / 0.65) : mix(base, bright, (light - 0.65) / 0.35);
}
} // namespace

void drawStar3D(QPainter &p, QPointF centre, qreal radius, const QColor &base)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPointF outer[5], inner[5];
    for (int i = 0; i < 5; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + 72.0 * i);
        const qreal b = a + qDegreesToRadians(36.0);
        outer[i] = centre + radius * QPointF(std::cos(a), std::sin(a));
        inner[i] = centre + kInnerRatio * radius * QPointF(std::cos(b), std::sin(b));
    }
    // Light from the upper left and the front; screen y runs down.
    const QVector3D light = QVector3D(-0.55f, -0.75f, 0.9f).normalized();
    const QVector3D top(float(centre.x()), float(centre.y()), float(kCentreHeight * radius));
    auto face = [&](QPointF a, QPointF b) {
        const QVector3D va(float(a.x()), float(a.y()), 0.f), vb(float(b.x()), float(b.y()), 0.f);
        QVector3D n = QVector3D::crossProduct(va - top, vb - top).normalized();
        if (n.z() < 0)
            n = -n;
        const qreal lit = 1.4 * std::max(0.f, QVector3D::dotProduct(n, light)) - 0.3;
        // Each face is a touch brighter towards the centre, where it stands highest.
        const QPointF mid = (a + b) / 2;
        QLinearGradient g(mid, centre);
        g.setColorAt(0.0, shade(base, lit - 0.08));
        g.setColorAt(1.0, shade(base, lit + 0.08));
        p.setBrush(g);
        p.setPen(QPen(p.brush(), 0.6)); // closes the hairline seams between faces
        p.drawPolygon(QPolygonF({centre, a, b}));
    };
    // An opaque underlay, so no seam between two faces lets the ground through.
    QPolygonF rim;
    for (int i = 0; i < 5; ++i)
        rim << outer[i] << inner[i];
    p.setPen(Qt::NoPen);
    p.setBrush(shade(base, 0.5));
    p.drawPolygon(rim);
    for (int i = 0; i < 5; ++i) {
        face(outer[i], inner[i]);
        face(inner[(i + 4) % 5], outer[i]);
    }
    // Rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(base, 0.05), std::max(1.0, radius / 34), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(rim);
    p.restore();
}

} // namespace pictures
