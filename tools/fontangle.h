#pragma once
// Turning the canvas font, as the cipher disk and the punch card do: the
// angle in degrees becomes an escapement in whole tenths of a degree
// (truncated towards zero), counter-clockwise, and the canvas draws its
// following texts turned by it about their top-left corner.
#include "ui/canvas.h"

#include <cmath>

inline int fontEscapement(double degrees) { return int(std::trunc(degrees * 10.0)); }

inline void SetFontAngle(ui::Canvas &c, double degrees) { c.setFontAngle(fontEscapement(degrees) / 10.0); }
