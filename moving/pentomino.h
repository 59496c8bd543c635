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
// PentominoPuzzle (moving/pentomino_rules.h) holds the rules; paintPentomino
// draws them; Tpentoform is the window. The mouse picks a piece by the colour
// of the pixel it shows under the pointer, so the topmost piece is picked and
// a click on a black edge, a grid line or the outline picks nothing.
#include "moving/pentomino_rules.h"
#include "ui/window.h"

#include <QStringList>

class QTimer;

// Draws grid, outline and pieces (in their draw order) into the paint box's bitmap.
void paintPentomino(ui::Canvas &c, const PentominoPuzzle &puzzle);
// True when every outline cell shows, 5 pixels right of and below its
// top-left corner, a colour other than the outline's grey.
bool outlineCovered(const ui::Canvas &c, const PentominoPuzzle &puzzle);

class Tpentoform : public ui::PuzzleWindow {
    Q_OBJECT
public:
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

protected:
    void formActivate() override;

private:
    void FormCreate();

    PentominoPuzzle puzzle_;
    QStringList liste1;
    QStringList ListBox1;
    bool solved_ = false;

    ui::PaintBox *pb1_;
    QTimer *timer1_;
};
