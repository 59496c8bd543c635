#pragma once
// The figure of the star riddle (door 16), in picture pixels: a pentagram whose
// five lines are drawn whole, plus the five lines from each tip through the
// centre to the opposite inner corner. These ten segments and nothing else form
// the triangles the player counts.
#include <QLineF>
#include <QList>
#include <QPolygonF>

namespace pictures {

// The five lines of the star first, then the five through the centre.
QList<QLineF> pentagramSegments();

// The star's outline, tips and inner corners in turn, for its yellow fill.
QPolygonF pentagramOutline();

} // namespace pictures
