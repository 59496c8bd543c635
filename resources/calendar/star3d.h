#pragma once
// A five-pointed star drawn as a solid: every arm has a ridge from its tip to
// the raised centre, so its two faces catch the light from the upper left
// differently. The program icon and the star of the pentagram riddle share it.
#include <QColor>
#include <QPainter>
#include <QPointF>

namespace pictures {

// Draws the star with its upper tip pointing up, centred on `centre`, with the
// tips `radius` away from it, in shades of `base`.
void drawStar3D(QPainter &p, QPointF centre, qreal radius, const QColor &base = QColor(255, 140, 0));

} // namespace pictures
