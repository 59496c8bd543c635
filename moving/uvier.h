#pragma once
// Weihnachtsbaumkugel rollen (door 9): a red Christmas-tree ball on a 9 x 9
// board with short walls between some cells. The arrow keys tilt the board;
// the ball rolls that way, one cell at a time and visibly, until a wall or
// the edge stops it. Every tilt counts, also one that cannot move the ball.
// When the ball reaches the yellow-marked cell, the door is won. Enter or
// "Zurücksetzen" puts the ball back and the count to 0; a right click shows
// the two visible menu entries "l" (tilt left) and "x" (reset). Ctrl+Z takes
// back the last tilt with its count, Ctrl+Y (Ctrl+Shift+Z) makes it again.
//
// TiltBoard (uvier_rules.h) holds the rules; paintTiltBoard draws them; Tfvier
// is the window.
#include "moving/uvier_rules.h"
#include "ui/accessibleparts.h"
#include "ui/window.h"

#include <QStringList>

class QAction;
class QLabel;
class QMenu;

namespace ui {
class MoveBinding;
}

// The board's cell size and top-left corner in a paint area.
struct TiltGeometry {
    int cell = 0;
    int left = 0;
    int top = 0;
    static TiltGeometry forArea(int width, int height, int columns, int rows);
};

void paintTiltBoard(ui::Canvas &c, const TiltBoard &board);

class Tfvier : public ui::PuzzleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 9;
    Tfvier();

    void Button2click(); // "Zurücksetzen" and Enter
    void l1Click();      // tilt up
    void r1Click();      // tilt right
    void d1Click();      // tilt down
    void l2Click();      // tilt left
    void pb1Paint(ui::Canvas &c);

    const TiltBoard &board() const { return board_; }

private:
    void FormCreate();
    void tilt(TiltBoard::Direction d);
    // Paints the board and the count at once, also inside a rolling tilt.
    void drawNow();
    // What a screen reader reads: where the ball lies and which ways it may
    // roll, and the board's cells with the ball, the target and the walls.
    QString ballReading() const;
    void heard();
    QList<ui::AccessiblePart> boardParts() const;

    TiltBoard board_;
    QStringList ListBox1;
    ui::MoveBinding *moves_;

    QWidget *P1;
    QWidget *P5;
    QWidget *p7;
    QPushButton *D2;
    QLabel *L7;
    ui::Memo *p4M1;
    ui::PaintBox *pb1;
    QMenu *PM1;
};
