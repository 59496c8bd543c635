// The program icon: the orange solid star on a transparent ground.
#include "resources/calendar/mainicon.h"
#include "resources/calendar/star3d.h"
#include "ui/pictures.h"

namespace pictures {

void drawProgramIcon(QPainter &p, qreal size)
{
    // At 64 px: tips 32 px from the centre, which sits 2.5 px below the
    // middle, so the star's lower tips and upper tip keep the same margin.
    drawStar3D(p, QPointF(size / 2, size * 34.5 / 64), size / 2);
}

} // namespace pictures

namespace {

QImage drawMainIcon(qreal ratio)
{
    QImage img = ui::pictureBitmap(64, 64, ratio, Qt::transparent, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    pictures::drawProgramIcon(p, 64);
    return img;
}

const ui::PictureRegistration reg("MAINICON", &drawMainIcon);

} // namespace
