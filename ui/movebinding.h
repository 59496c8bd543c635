#pragma once
// Undo and redo for a door with moves, written once.
//
// A door hands over its rules (anything whose undo() and redo() say where the
// move happened, or only whether there was one), its keyboard cursor and how
// it shows its board. The binding takes the undo keys (Ctrl+Z; Ctrl+Y and
// Ctrl+Shift+Z), refuses them while the window's input is locked or the door
// says it waits, takes the step, moves a shown cursor to the move's cell and
// refreshes. refresh() is the one place where what a player sees and hears
// after a move happens: the door's drawing, then the screen reader's parts
// and the cell under the cursor; a door calls it after its own moves too.
// The rules keep their own win guard: nothing is taken back once won.
#include "app/history.h"

#include <QObject>
#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace ui {

class BoardCursor;
class PuzzleWindow;

using MoveStep = std::function<std::optional<HistoryPlace>()>;

struct MoveSteps {
    MoveStep undo;
    MoveStep redo;
};

// A step's answer as a place: a rules' place as it is, a "there was a move"
// as a place nowhere in particular.
inline std::optional<HistoryPlace> stepPlace(std::optional<HistoryPlace> where) { return where; }
inline std::optional<HistoryPlace> stepPlace(bool moved)
{
    return moved ? std::optional<HistoryPlace>(HistoryPlace{}) : std::nullopt;
}

// The steps of rules with undo() and redo().
template <class Rules>
MoveSteps stepsOf(Rules &rules)
{
    return {[&rules] { return stepPlace(rules.undo()); }, [&rules] { return stepPlace(rules.redo()); }};
}

class MoveBinding : public QObject {
    Q_OBJECT
public:
    // `show` draws the board anew. The screen reader's parts are those of
    // the cursor's board, or of setBoard's for a door without a cursor.
    MoveBinding(PuzzleWindow *window, MoveSteps steps, BoardCursor *cursor, std::function<void()> show);

    void setBoard(QWidget *board) { board_ = board; }

    // The door's own wait beyond the won window (a verdict on its way).
    std::function<bool()> locked;
    // What a step changes beside the board (an editor that closes), before
    // the cursor moves and the board is shown.
    std::function<void()> onStep;
    // Where a shown cursor goes after a step, when not to the move's cell.
    std::function<void(const HistoryPlace &)> placeCursor;

    QAction *undoAction() const { return undoAction_; }
    QAction *redoAction() const { return redoAction_; }

    // A step back or forth, as the keys take it: false when refused or
    // when there was nothing to take.
    bool undo() { return step(steps_.undo); }
    bool redo() { return step(steps_.redo); }
    bool isLocked() const;

    // After any move: the board drawn, its parts and the cursor's cell told.
    void refresh();

private:
    bool step(const MoveStep &take);

    PuzzleWindow *window_;
    MoveSteps steps_;
    BoardCursor *cursor_;
    QWidget *board_ = nullptr;
    std::function<void()> show_;
    QAction *undoAction_ = nullptr;
    QAction *redoAction_ = nullptr;
};

} // namespace ui
