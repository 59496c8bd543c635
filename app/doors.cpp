// Every door's window, by door number. Linked into the calendar's library,
// so each puzzle folder builds without the others. A new door adds its
// include and one line, in door order.
#include "app/doors.h"
#include "grids/ppyram.h"
#include "grids/uakari.h"
#include "grids/ukrypto.h"
#include "grids/umathsudoku.h"
#include "grids/zahlenraten.h"
#include "moving/hanoi.h"
#include "moving/pentomino.h"
#include "moving/sokoban.h"
#include "moving/upuzzle.h"
#include "moving/upuzzle2.h"
#include "moving/uvexed.h"
#include "moving/uvier.h"
#include "riddles/ukuchen.h"
#include "riddles/unewton.h"
#include "riddles/upenta.h"
#include "riddles/uschaltung.h"
#include "riddles/ustereo.h"
#include "riddles/usuzuki.h"
#include "riddles/utresor.h"
#include "riddles/uzeichen.h"
#include "timed/U_fkreis.h"
#include "timed/digger.h"
#include "tools/ualberti.h"
#include "tools/uextern.h"
#include "ui/frame.h"

// Turns a door number into a newly built window by comparing it with the kDoor constant of each
// window class. The calendar is given this function as a pointer and calls it when a door's button
// is clicked; its ShowForm holds the result in a unique_ptr, so the window is destroyed after its
// modal loop. Any other caller must delete the window itself.
QDialog *createDoorWindow(int door)
{
    // Case labels must be distinct constants, so two classes claiming the same door stop the
    // build. The numbers at the line ends are only remarks: changing a class's kDoor moves its
    // window to another door.
    switch (door) {
    case Tvexed::kDoor: return new Tvexed;             // 1
    case Tfakari::kDoor: return new Tfakari;           // 2
    case TForm5::kDoor: return new TForm5;             // 3
    case Tfdigger::kDoor: return new Tfdigger;         // 4
    case TForm1::kDoor: return new TForm1;             // 5
    case Tfhano::kDoor: return new Tfhano;             // 6
    case Tfmathsudoku::kDoor: return new Tfmathsudoku; // 7
    case TForm3::kDoor: return new TForm3;             // 8
    case Tfvier::kDoor: return new Tfvier;             // 9
    case Tfsokoban::kDoor: return new Tfsokoban;       // 10
    case TForm6::kDoor: return new TForm6;             // 11
    case Tpyram::kDoor: return new Tpyram;             // 12
    case Tfkreis::kDoor: return new Tfkreis;           // 13
    case Tpentoform::kDoor: return new Tpentoform;     // 14
    case Tfpuzzle::kDoor: return new Tfpuzzle;         // 15
    case TForm7::kDoor: return new TForm7;             // 16
    case Tfextern::kDoor: return new Tfextern;         // 17
    case TForm8::kDoor: return new TForm8;             // 18
    case Tfzahlenr::kDoor: return new Tfzahlenr;       // 19
    case TForm10::kDoor: return new TForm10;           // 20
    case Tform10k::kDoor: return new Tform10k;         // 21
    case TForm4::kDoor: return new TForm4;             // 22
    case TForm9::kDoor: return new TForm9;             // 23
    case TFormpu::kDoor: return new TFormpu;           // 24
    // The range is not checked, so 0 or 25 also ends here and the caller still gets a window, not
    // null.
    default: return createPlaceholderWindow(door);
    }
}

// Has the same signature as createDoorWindow, so a calendar can be constructed with either.
QDialog *createPlaceholderWindow(int door) { return new ui::PuzzleWindow(door, 400, 200, ui::clWhite); }
