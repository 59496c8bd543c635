#pragma once
// The program icon: a sheet of an advent calendar, the red header with its
// two binding rings over a cream page that shows the 24. The window icon
// (MAINICON, 64 px), the desktop icons of every size and the symbolic icon
// are drawn by it.
#include <QPainter>
#include <QString>

namespace pictures {

// Draws the icon into the square (0, 0, size, size) of the painter. At 16, 24
// and 32 pixels it is laid out on whole pixels, so that every edge is crisp;
// from 48 pixels on it is drawn smoothly, with a snowflake in the header.
void drawProgramIcon(QPainter &p, qreal size);

// The symbolic icon, 16 x 16, in one colour that the desktop recolours: the
// 16 px icon's outline, header, rings and digits.
QString programIconSymbolicSvg();

} // namespace pictures
