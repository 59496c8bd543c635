#pragma once
// Everything a puzzle window is built from: the frame (ui/frame.h), paint
// boxes and picture controls (ui/paintbox.h) and the control factories
// (ui/controls.h).
#include "ui/canvas.h"
#include "ui/color.h"
#include "ui/controls.h"
#include "ui/frame.h"
#include "ui/paintbox.h"
