#pragma once
// The door table: every door's number, the caption of its button in the
// calendar and the caption of its window. A door's window takes its caption
// from here, so each caption is written once.
#include <QString>
#include <array>

struct DoorInfo {
    int door;
    QString buttonCaption;
    QString windowCaption;
};

const std::array<DoorInfo, 24> &doorTable();
// The entry of door 1..24; an empty entry (door 0) for any other number.
const DoorInfo &doorInfo(int door);
