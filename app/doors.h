#pragma once
// The door factory: a new instance of a door's window. It links every puzzle,
// so it lives in the calendar's library, not in the puzzles' own.
#include "app/doortable.h"

class QDialog;

// A new window of door 1..24, with no owner. A door whose puzzle is not
// built yet gets an empty window with its caption.
QDialog *createDoorWindow(int door);
// The empty window a door shows until its puzzle exists.
QDialog *createPlaceholderWindow(int door);
