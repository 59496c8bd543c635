#pragma once
// The help box that F1 opens: in every door how it is played, its keys,
// whether it has undo and that Ctrl+W closes it; on the calendar what it is,
// how its doors open by keys, the version and the licence. The box is the
// plain message box (showMessage), so a screen reader reads it as it reads
// every message.
//
// Each door's own text lives beside its module (<folder>/<module>_help.cpp)
// and registers itself here by door number; the sentences every door shares
// (undo, F1, Ctrl+W) are written once, below, when the box is put together.
#include <QString>

namespace ui {

enum class HelpUndo {
    None,   // nothing to take back
    Moves,  // Ctrl+Z takes back a move (addUndoKeys)
    Fields, // the fields' and selectors' own undo
};

struct DoorHelp {
    int door = 0;     // 1..24, or 0 for the calendar
    QString play;     // how the door is played (the calendar: what it is)
    QString keys;     // its keys
    HelpUndo undo = HelpUndo::None;
    QString undoWhat; // what one step of undo is (Moves), or a word on the fields' or on none
    QString about;    // the calendar only: the version and the licence
};

// Registers a door's help; a static object of this type in each help file.
class HelpRegistration {
public:
    explicit HelpRegistration(DoorHelp help);
};

// The registered help of door 0..24, or nullptr.
const DoorHelp *doorHelp(int door);
// The help box's whole text for door 1..24 or the calendar (0); empty when
// the door has none.
QString helpText(int door);
// Shows the help box of the door (nothing when it has none).
void showHelp(int door);

} // namespace ui
