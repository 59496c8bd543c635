// The star beside the pentagram riddle: the orange solid star hanging from a
// golden thread, on white.
#include "resources/calendar/star3d.h"
#include "ui/pictures.h"

#include <QPainterPath>
#include <QtMath>

namespace {

QImage drawStern(qreal ratio)
{
    QImage img = ui::pictureBitmap(138, 150, ratio, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(69, 84);
    const qreal radius = 66;

    // A soft shadow on the wall behind, down and to the right.
    for (int i = 4; i >= 1; --i) {
        p.save();
        p.setOpacity(0.06);
        p.translate(5 + i, 4 + i);
        p.setPen(Qt::NoPen);
        QPolygonF star;
        for (int k = 0; k < 10; ++k) {
            const qreal a = qDegreesToRadians(-90.0 + 36.0 * k);
            const qreal r = k % 2 == 0 ? radius : radius * 0.45;
            star << centre + QPointF(r * std::cos(a), r * std::sin(a));
        }
        p.setBrush(QColor(60, 40, 20));
        p.drawPolygon(star);
        p.restore();
    }

    // The thread and its loop.
    p.setPen(QPen(QColor(196, 150, 30), 1.4));
    p.setBrush(Qt::NoBrush);
    const qreal top = centre.y() - radius;
    p.drawLine(QPointF(69, 9), QPointF(69, top + 2));
    p.drawEllipse(QPointF(69, 5.5), 3.5, 3.5);

    pictures::drawStar3D(p, centre, radius);
    return img;
}

const ui::PictureRegistration reg("STERN3D", &drawStern);

} // namespace
