// Every door's window, by door number. Linked into the program and the
// calendar's tests only, so each puzzle folder builds without the others.
#include "app/doors.h"
#include "grids/uakari.h"
#include "grids/umathsudoku.h"
#include "riddles/ukuchen.h"
#include "riddles/unewton.h"
#include "riddles/upenta.h"
#include "riddles/uschaltung.h"
#include "riddles/ustereo.h"
#include "riddles/usuzuki.h"
#include "riddles/utresor.h"
#include "riddles/uzeichen.h"
#include "timed/digger.h"

#include <QDialog>

QDialog *createDoorWindow(int door)
{
    switch (door) {
    case 2: return new Tfakari;
    case 7: return new Tfmathsudoku;
    case 3: return new TForm5;
    case 5: return new TForm1;
    case 11: return new TForm6;
    case 16: return new TForm7;
    case 18: return new TForm8;
    case 20: return new TForm10;
    case 22: return new TForm4;
    case 23: return new TForm9;
    case 4: return new Tfdigger;
    // case 2: return new Tfakari;  (each puzzle adds its line when it exists)
    default:
        return createPlaceholderWindow(door);
    }
}
