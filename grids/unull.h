#pragma once
// The null door: a door module that does nothing but exist, on no door of the
// calendar. It has what every door has, in the least code: a window on the
// frame, a board of four cells painted from one board geometry, the mouse and
// the keyboard (a cursor over the cells; Space or Enter presses one), undo and
// redo through the move binding, a screen reader's parts and a win.
//
// Start a new door by copying it: grids/unull.h/.cpp and grids/null_rules.h/.cpp
// under the new door's names, tests/grids/test_unull.cpp beside them, and a
// help file (<module>_help.cpp) once it has a door number; README "Adding a
// door" lists the rest.
//
// NullBoard (null_rules.h) holds the rules; Tfnull is the window, won at the
// first paint that shows every cell lit.
#include "grids/null_rules.h"
#include "ui/accessibleparts.h"
#include "ui/boardgeometry.h"
#include "ui/window.h"

namespace ui {
class BoardCursor;
class MoveBinding;
} // namespace ui

// The cells in a paint area: square, as large as fit, centred.
ui::BoardGeometry nullGeometry(int width, int height);

void paintNullBoard(ui::Canvas &c, const NullBoard &board);

// The cells as a screen reader reads them: "Feld 2" with "hell" or "dunkel".
QList<ui::AccessiblePart> nullCellParts(const NullBoard &board, int width, int height);

class Tfnull : public ui::PuzzleWindow {
    Q_OBJECT
public:
    // On no calendar door: the register ignores door 0.
    static constexpr int kDoor = 0;
    Tfnull();

    void pb1Paint(ui::Canvas &c) const;
    void pb1MouseDown(const ui::Mouse &m);

    const NullBoard &board() const { return board_; }
    ui::BoardCursor *cursor() const { return cursor_; }

protected:
    void formActivate() override;

private:
    NullBoard board_;
    ui::PaintBox *pb1;
    ui::BoardCursor *cursor_;
    ui::MoveBinding *moves_;
};
