#pragma once
// Pentomino outline (door 14): Rudolph the reindeer stands as a grey outline
// of 60 cells on a square grid, and the twelve pentominoes lie in colour to
// its left. The player drags the pieces with the left mouse button, turns one
// a quarter turn with a right click and mirrors it with a right click while
// holding Ctrl; let go, a piece snaps to the grid. Every half second the
// window looks whether the last drawing showed every outline cell covered;
// if so, and no piece is in hand, the door is solved. Pieces may overlap and
// lie anywhere: only the coverage of the outline counts, and the twelve
// pieces have exactly as many squares as the outline has cells.
//
// On the keyboard, Tab and Shift+Tab choose the next or the previous piece
// (after the twelfth, or before the first, they leave the board), the arrow
// keys move the chosen piece by one cell as a drag by the mouse would, R
// turns it and M mirrors it as the right button and Ctrl with the right
// button do, and Space clicks it (which raises it). A frame shows the chosen
// piece. Ctrl+Z takes back the last move (a piece let go, turned or mirrored)
// and Ctrl+Y or Ctrl+Shift+Z makes it again, back to the last reset; once the
// outline is covered, nothing is taken back.
//
// PentominoPuzzle (moving/pentomino_rules.h) holds the rules; paintPentomino
// draws them; Tpentoform is the window. The mouse picks a piece by the colour
// of the pixel it shows under the pointer, so the topmost piece is picked and
// a click on a black edge, a grid line or the outline picks nothing.
#include "moving/pentomino_rules.h"
#include "ui/boardgeometry.h"
#include "ui/window.h"

#include <QStringList>
#include <optional>

class QKeyEvent;
class QTimer;

namespace ui {
class BoardCursor;
class MoveBinding;
}

// Draws grid, outline and pieces (in their draw order) into the paint box's bitmap.
void paintPentomino(ui::Canvas &c, const PentominoPuzzle &puzzle);
// What a screen reader reads of the board: where the outline lies (cells
// from 1) and how many of its cells are covered.
QString outlineReading(const QRect &bounds, int covered, int cells);
// True when every outline cell shows, 5 pixels right of and below its
// top-left corner, a colour other than the outline's grey.
bool outlineCovered(const ui::Canvas &c, const PentominoPuzzle &puzzle);

class Tpentoform : public ui::PuzzleWindow {
    Q_OBJECT
public:
    // The outline row by row, with what covers it, as a screen reader hears it on U.
    QString outlineByRows() const;
    static constexpr int kDoor = 14;
    Tpentoform();

    void D1Click(); // "Zurücksetzen", also Enter
    void PB1Paint(ui::Canvas &c);
    void PB1MouseDown(const ui::Mouse &m);
    void PB1MouseMove(const ui::Mouse &m);
    void PB1MouseUp(const ui::Mouse &m);
    void Timer1Timer();

    const PentominoPuzzle &puzzle() const { return puzzle_; }
    // What the last drawing showed.
    bool solved() const { return solved_; }
    // The piece the keyboard acts on (0: none yet) and the frame around it.
    int chosenPiece() const { return chosen_; }
    const ui::BoardCursor *cursor() const { return cursor_; }
    // The grid place of a piece's squares, in pixels of the paint box.
    QRect pieceRect(int number) const;
    // What a screen reader calls a piece: "Teil 2 (P)".
    static QString pieceName(int number);
    // What it hears of a piece: where it lies, how many of its squares are
    // inside the outline, its squares row by row (its shape), the squares
    // that stick out, and the pieces it overlaps where.
    QString pieceReading(int number) const;
    // What it hears of one cell of the board (0-based): inside the outline
    // or outside, and free or under which piece.
    QString cellReading(const QPoint &cell) const;

protected:
    void formActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    bool pieceKey(QKeyEvent *e);
    void choose(int number);
    // A square of the chosen piece that shows its colour, as a cursor cell
    // (columns and rows from 1), from which a move by (dc, dr) stays on the
    // board; false when there is none.
    // The grid's whole cells in the box, counted from 1.
    ui::BoardGeometry grid() const;
    bool visibleSquare(int dc, int dr, QPoint &cell) const;
    void movePiece(int dc, int dr);
    void rightPress(Qt::KeyboardModifiers modifiers);
    void clickPiece();
    // Tells a screen reader why a key did nothing to the chosen piece.
    void tellStuck();
    // Shift with an arrow: the next cell that way is read, nothing moves.
    void explore(const QPoint &step);
    // The topmost piece on a cell (0-based), or 0.
    int pieceOn(const QPoint &cell) const;
    // The board's description for a screen reader: where the outline lies
    // and how much of it is covered (the move binding's refresh tells it).
    void announce();

    PentominoPuzzle puzzle_;
    QStringList liste1;
    QStringList ListBox1;
    bool solved_ = false;

    ui::PaintBox *pb1_;
    QTimer *timer1_;
    ui::BoardCursor *cursor_;
    ui::MoveBinding *moves_;
    int chosen_ = 0;
    // The cell read last by Shift and an arrow (0-based); none after a
    // piece was chosen, when reading starts at its first square.
    std::optional<QPoint> explored_;
};
