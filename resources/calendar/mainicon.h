#pragma once
// The program icon: the orange solid star on a transparent ground. The window
// icon (MAINICON, 64 px) and the desktop icons of every size are drawn by it.
#include <QPainter>

namespace pictures {

// Draws the icon into the square (0, 0, size, size) of the painter.
void drawProgramIcon(QPainter &p, qreal size);

} // namespace pictures
