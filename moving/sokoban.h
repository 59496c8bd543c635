#pragma once
// Kisten verschieben (door 10): the elf Leopold walks through Santa's store
// room with the arrow keys and pushes the boxes, one at a time, onto the
// marked places; a box moves only when the cell behind it is free. Ctrl+Z and
// Backspace take back his last step, a push included, and Ctrl+Y (or
// Ctrl+Shift+Z) makes it again. When every place holds a box, the door is
// won. One fixed level (51) is played; "Zurücksetzen" puts
// everything back.
//
// StoreRoom (sokoban_rules.h) holds the rules; paintStoreRoom draws the room
// with the four pictures; Tfsokoban is the window, whose win test runs after
// every drawing.
#include "moving/sokoban_rules.h"
#include "ui/accessibleparts.h"
#include "ui/window.h"

#include <QStringList>

class QAction;

namespace ui {
class MoveBinding;
}

// What the drawing needs besides the room: wall, box and the elf on white
// and on grey (combined with the floor by AND).
struct StoreRoomPictures {
    QImage wall;
    QImage box;
    QImage elf;
    QImage elfOnPlace;
};

void paintStoreRoom(ui::Canvas &c, const StoreRoom &room, const StoreRoomPictures &pictures);
// What a screen reader hears of the room: where Leopold stands with what lies
// on his four sides, and the boxes and free places one by one.
QString storeRoomAround(const StoreRoom &room);
QList<ui::AccessiblePart> storeRoomParts(const StoreRoom &room);

class Tfsokoban : public ui::PuzzleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 10;
    static constexpr int kLevel = 51;
    Tfsokoban();
    ~Tfsokoban() override;

    void D1C(); // "Zurücksetzen"
    void x1Click(); // left
    void x4Click(); // right
    void x5Click(); // up
    void x2Click(); // down
    void x6Click(); // one step back (Ctrl+Z, Backspace)
    void x7Click(); // the step again (Ctrl+Y, Ctrl+Shift+Z)
    void P1P(ui::Canvas &c);
    // The win test after every drawing.
    bool test() const;

    const StoreRoom &room() const { return room_; }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void FormCreate();
    void FormDestroy();
    void move(int dc, int dr);
    void reset();
    // Shows the room as it is now, on the screen and to a screen reader.
    void shown();

    StoreRoom room_;
    int levelNumber_ = 0;
    int lastLevelNumber_ = 0;
    QStringList levelListCopy_;
    StoreRoomPictures pictures_;

    QWidget *P1;
    QWidget *P2;
    QWidget *P3;
    QPushButton *D1;
    ui::Memo *Me1;
    ui::PaintBox *PB1;
    ui::MoveBinding *moves_;
};
