#pragma once
// The tower of Hanoi with four pegs (door 6). An elf built the game with
// four pegs instead of three and has to carry seven discs from peg A to peg
// D in no more than 25 moves. A move is two clicks on the board: the peg to
// take from, then the peg to put on (the rules and their counting are in
// FourPegTower). The info panel shows the least move count and the moves
// counted so far. The win is decided at the end of each drawing: a painted
// tower on D with at most 25 moves locks the input, marks the door, shows
// the verdict and closes the window; more moves rule the win out until
// "Zurücksetzen".
//
// The tower stands on peg A from the moment the window is made, so a paint
// before the activation already shows the start; the activation resets it
// and shows the least move count. The frame marks the chosen peg's top disc;
// a choice whose peg a reset has emptied has no disc to frame and shows none.
// A screen reader reads the board peg by peg: its discs from the bottom up,
// whether it is chosen, and its click zone.
//
// The keys A, B, C, D (and 1 to 4) click the middle of that peg's zone, as
// the mouse does. The board also has a keyboard cursor over the four pegs:
// Left and Right move it, Space or Enter click its peg; a letter brings the
// cursor to its peg. Ctrl+Z takes back the last move with its count (a
// waiting choice first), Ctrl+Y (Ctrl+Shift+Z) makes it again.
#include "moving/hanoi_rules.h"
#include "ui/accessibleparts.h"
#include "ui/window.h"

class QLabel;
namespace ui {
class BoardCursor;
class MoveBinding;
}

// The board's measures for a paint box of width w and height h, used by the
// drawing and by the click alike.
struct TowerGeometry {
    int xs = 0; // peg spacing: peg i stands at x = i * xs
    int yb = 0; // base line
    int dh = 0; // disc height
    static TowerGeometry forBox(int w, int h);
    // The peg 1..4 whose zone holds x, or 0.
    int pegAt(int x) const;
    // The zone of peg 1..4 over the whole height h; its middle is the peg.
    QRect zone(int peg, int h) const;
};

// The drawing steps of the board; changes nothing.
void paintTower(ui::Canvas &c, const FourPegTower &tower);

class Tfhano : public ui::PuzzleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 6;
    Tfhano();

    void D1Click(); // "Zurücksetzen"
    void PB1Paint(ui::Canvas &c) const;
    void PB1MouseDown(const ui::Mouse &m);

    const FourPegTower &tower() const { return tower_; }

    // Ctrl+Z and Ctrl+Y.
    // A peg's key: the cursor goes to that peg and clicks it.
    void pegKey(int peg);

protected:
    void formActivate() override;

private:
    void showTower();
    void showCount();
    // The pegs as a screen reader reads them: name, discs, where to click.
    QList<ui::AccessiblePart> pegParts() const;

    FourPegTower tower_;
    QLabel *l7_;
    QLabel *p2L5_;
    ui::PaintBox *pb1_;
    ui::BoardCursor *cursor_;
    ui::MoveBinding *moves_;
};
