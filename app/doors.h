#pragma once
// The door table: which button opens which window. The calendar reads the
// captions; createDoorWindow (in doors.cpp, which links every puzzle) makes
// a new instance of a door's window.
#include <QString>
#include <array>

class QDialog;

struct DoorInfo {
    int door;
    QString buttonCaption;
    QString windowCaption;
};

const std::array<DoorInfo, 24> &doorTable();

// A new window of door 1..24, with no owner. A door whose puzzle is not
// built yet gets an empty window with its caption.
QDialog *createDoorWindow(int door);
// The empty window a door shows until its puzzle exists.
QDialog *createPlaceholderWindow(int door);
