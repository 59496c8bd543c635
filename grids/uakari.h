#pragma once
// Lamp placement (door 2). A 10 x 10 store room of white and black cells: the
// player places lamps on white cells with any mouse button and takes them away
// again. A lamp lights its own cell and every white cell in its row and column
// up to the next black cell or the edge; a lamp can only go on a cell that no
// lamp lights, so lamps never light each other. A number on a black cell says
// how many lamps stand directly above, below, left and right of it. When every
// white cell is lit and every number is met, the room is solved. Each reset
// shows the one level turned or mirrored into one of its eight orientations.
//
// Keys: the board has the focus when the window opens; the arrows move a
// cursor over the cells and Space or Enter presses the cursor's cell as a
// click does. Ctrl+Z takes the last lamp move back, Ctrl+Y or Ctrl+Shift+Z
// makes it again, back to the last reset; the cursor follows.
//
// LampBoard (lampboard.h) holds the rules; paintLampBoard draws a board;
// Tfakari is the window, won at the first paint that shows a solved room.
#include "grids/lampboard.h"
#include "ui/accessibleparts.h"
#include "ui/boardgeometry.h"
#include "ui/window.h"

#include <QImage>
#include <QStringList>

class QPushButton;

namespace ui {
class BoardCursor;
class MoveBinding;
}

// The 10 x 10 cells in a paint area: as large as fit with a margin, centred.
ui::BoardGeometry lampGeometry(int width, int height);

void paintLampBoard(ui::Canvas &c, const LampBoard &board, const QImage &lamp);

// The 100 cells as a screen reader reads them, row by row from the top:
// "Zeile 3, Spalte 5" (both from 1) with what the cell shows: "Lampe",
// "beleuchtet", "schwarz", "schwarz, 2", or nothing for a dark white cell.
QList<ui::AccessiblePart> lampCellParts(const LampBoard &board, int width, int height);

class Tfakari : public ui::PuzzleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 2;
    Tfakari();

    void D2Click(); // "Zurücksetzen"
    void pb1Paint(ui::Canvas &c) const;
    void pb1MouseDown(const ui::Mouse &m);

    const LampBoard &board() const { return board_; }
    ui::BoardCursor *cursor() const { return cursor_; }

    // The story and rules text of the memo M1.
    static const QStringList &infoLines();

protected:
    void formActivate() override;

private:
    void reset();

    LampBoard board_;
    QStringList ListBox1;

    QWidget *P10;
    QPushButton *D2;
    ui::Memo *M1;
    ui::PictureBox *I1;
    ui::PaintBox *pb1;
    ui::BoardCursor *cursor_;
    ui::MoveBinding *moves_;
};
