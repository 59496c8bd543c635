#pragma once
// Geschenke-Transportsystem (door 1): Santa's store room is packed with
// presents, each labelled with a mathematician's name. The player drags a
// present left or right along its row with the mouse; presents fall when the
// cell below them is empty, and two or more equal presents in a line through
// the present that just landed vanish (they are sent on to the children).
// When no present is left, the door is won. "Zurücksetzen" restores the room.
//
// Falling and vanishing are animated inside the mouse handlers: every step is
// painted at once, then the handler pauses (50 ms per fallen row, a busy loop
// per square of a vanishing present), so input waits until they end.
//
// The keyboard plays as the mouse does. The arrows move a cursor over the
// store room (the eight by five cells inside the walls); Space or Enter takes
// the present under it, as a press of the mouse; while it is held, Left and
// Right carry it one cell, as a drag to that cell, and Space, Enter or Esc
// lets it go, as the release. The cursor goes with the present, down to
// where it comes to rest. Ctrl+Z takes back the last drag that changed the
// room, with all that fell and vanished after it; Ctrl+Y (Ctrl+Shift+Z)
// makes it again.
//
// PresentStore (uvexed_rules.h) holds the rules; paintPresentStore draws them;
// Tvexed is the window.
#include "moving/uvexed_rules.h"
#include "ui/accessibleparts.h"
#include "ui/window.h"

#include <QImage>
#include <QStringList>

class QKeyEvent;
namespace ui {
class BoardCursor;
class MoveBinding;
}

// Where the board sits in the paint surface: shared by drawing and hit test.
struct PresentGeometry {
    static constexpr int kCell = 64;
    int left = 0; // the corner of column 1, row 1
    int top = 0;
    static PresentGeometry forArea(int width, int height);
    QPoint corner(int column, int row) const { return {left + kCell * (column - 1), top + kCell * (row - 1)}; }
    QRect cellRect(int column, int row) const { return {corner(column, row), QSize(kCell, kCell)}; }
    // The cell under a pointer; the 63 pixels left of and above the board
    // still count as column 1 and row 1.
    int columnAt(int x) const { return (x - left) / kCell + 1; }
    int rowAt(int y) const { return (y - top) / kCell + 1; }
};

void paintPresentStore(ui::Canvas &c, const PresentStore &store, const QImage &wallTile);

class Tvexed : public ui::PuzzleWindow, private PresentStore::Animation {
    Q_OBJECT
public:
    static constexpr int kDoor = 1;
    Tvexed();

    void D2Click(); // "Zurücksetzen"
    void pb1Paint(ui::Canvas &c);
    void pb1MouseDown(const ui::Mouse &m);
    void pb1MouseMove(const ui::Mouse &m);
    void pb1MouseUp(const ui::Mouse &m);
    // The gravity pass after every carried column and every release.
    void nachrutschen();

    const PresentStore &store() const { return store_; }

    // Ctrl+Z and Ctrl+Y.

    // The keyboard cursor's cells are the store room's: column 1, row 1 is
    // the cell at column 2, row 3 of the board.
    static constexpr int kCursorColumns = 8;
    static constexpr int kCursorRows = 5;
    static constexpr int kCursorFirstColumn = 2;
    static constexpr int kCursorFirstRow = 3;

protected:
    void formActivate() override;

private:
    // Puts the cursor on a cell of the board (if it lies in the store room).
    void cursorTo(int column, int row, bool show);
    QList<ui::AccessiblePart> roomParts() const;

    // What the store shows of its work.
    void carried() override;
    void fell() override;
    void vanishing(int column, int row) override;
    void vanished() override;

    void drawBoardNow();
    void winTest();
    bool ignoresInput() const { return inputLocked() || winning_; }

    PresentStore store_;
    QStringList ListBox1;
    QImage bitmap_;          // the off-screen picture, also what the surface shows
    bool boardHeld_ = false; // a vanishing square is drawn on the surface: keep it
    bool winning_ = false;

    QWidget *P2;
    QPushButton *b_zurueck;
    ui::Memo *Me1;
    ui::PictureBox *Image1;
    ui::PaintBox *pb1;
    ui::BoardCursor *cursor_;
    ui::MoveBinding *moves_;
};
