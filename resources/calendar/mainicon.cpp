// The program icon: the orange solid star on a transparent ground.
#include "resources/calendar/star3d.h"
#include "ui/pictures.h"

namespace {

QImage drawMainIcon(qreal ratio)
{
    QImage img = ui::pictureBitmap(64, 64, ratio, Qt::transparent, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    pictures::drawStar3D(p, QPointF(32, 34.5), 32);
    return img;
}

const ui::PictureRegistration reg("MAINICON", &drawMainIcon);

} // namespace
