// The pentagram of the star riddle: a yellow star with its lines and the lines
// through its centre in blue, on white.
#include "resources/riddles/pentagram.h"
#include "ui/pictures.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace pictures {

namespace {
constexpr int kWidth = 158;
constexpr int kHeight = 150;
const QPointF kCentre(79.5, 82.5); // on a pixel centre, so the upright line is crisp
constexpr qreal kRadius = 77;
// Inner corners of a regular pentagram lie at cos 72° / cos 36° of the tips' radius.
const qreal kInnerRadius = kRadius * std::cos(qDegreesToRadians(72.0)) / std::cos(qDegreesToRadians(36.0));

QPointF tip(int i)
{
    const qreal a = qDegreesToRadians(-90.0 + 72.0 * i);
    return kCentre + kRadius * QPointF(std::cos(a), std::sin(a));
}

// The inner corner between tip i and tip i + 1.
QPointF innerCorner(int i)
{
    const qreal a = qDegreesToRadians(-54.0 + 72.0 * i);
    return kCentre + kInnerRadius * QPointF(std::cos(a), std::sin(a));
}
} // namespace

QList<QLineF> pentagramSegments()
{
    QList<QLineF> segments;
    for (int i = 0; i < 5; ++i)
        segments << QLineF(tip(i), tip((i + 2) % 5));
    // The inner corner opposite tip i lies between tips i + 2 and i + 3.
    for (int i = 0; i < 5; ++i)
        segments << QLineF(tip(i), innerCorner((i + 2) % 5));
    return segments;
}

QPolygonF pentagramOutline()
{
    QPolygonF outline;
    for (int i = 0; i < 5; ++i)
        outline << tip(i) << innerCorner(i);
    return outline;
}

namespace {
QImage drawPentagram(qreal ratio)
{
    QImage img = ui::pictureBitmap(kWidth, kHeight, ratio, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QRadialGradient yellow(kCentre, kRadius);
    yellow.setColorAt(0.0, QColor(255, 248, 150));
    yellow.setColorAt(0.6, QColor(255, 230, 40));
    yellow.setColorAt(1.0, QColor(246, 196, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(yellow);
    p.drawPolygon(pentagramOutline());

    p.setPen(QPen(QColor(0, 40, 200), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF &line : pentagramSegments())
        p.drawLine(line);
    return img;
}

const ui::PictureRegistration reg("PENTAGRAMM", &drawPentagram);
} // namespace

} // namespace pictures
