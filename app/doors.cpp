// Every door's window, by door number. Linked into the program and the
// calendar's tests only, so each puzzle folder builds without the others.
#include "app/doors.h"
#include "grids/uakari.h"
#include "grids/umathsudoku.h"

#include <QDialog>

QDialog *createDoorWindow(int door)
{
    switch (door) {
    case 2: return new Tfakari;
    case 7: return new Tfmathsudoku;
    // case 2: return new Tfakari;  (each puzzle adds its line when it exists)
    default:
        return createPlaceholderWindow(door);
    }
}
