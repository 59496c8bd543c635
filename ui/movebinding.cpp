/*
 * Runs undo and redo from the window's keys or from direct calls through one path: check the
 * locks, take the step, let onStep react, place the cursor, then refresh. A refused or empty step
 * stops before anything is redrawn.
 */
#include "ui/movebinding.h"

#include "ui/accessibleparts.h"
#include "ui/boardcursor.h"
#include "ui/frame.h"

#include <QPointer>
#include <tuple>

namespace ui {

MoveBinding::MoveBinding(PuzzleWindow *window, MoveSteps steps, BoardCursor *cursor, std::function<void()> show)
    : QObject(window), window_(window), steps_(std::move(steps)), cursor_(cursor),
      board_(cursor ? cursor->board() : nullptr), show_(std::move(show))
{
    std::tie(undoAction_, redoAction_) = window->addUndoKeys([this] { undo(); }, [this] { redo(); });
}

bool MoveBinding::isLocked() const { return window_->inputLocked() || (locked && locked()); }

bool MoveBinding::step(const MoveStep &take)
{
    if (isLocked() || !take)
        return false;
    const auto where = take();
    if (!where)
        return false;
    // onStep may destroy this binding; the step was still taken, so the answer stays true, but no
    // member may be touched.
    const QPointer<MoveBinding> self(this);
    if (onStep)
        onStep();
    if (!self)
        return true;
    if (cursor_) {
        // placeCursor replaces the default entirely; without it, a column below 1 leaves the
        // cursor where it stands.
        if (placeCursor)
            placeCursor(*where);
        else if (where->column >= 1)
            cursor_->follow(where->column, where->row);
    }
    refresh();
    return true;
}

void MoveBinding::refresh()
{
    if (show_)
        show_();
    if (board_)
        accessiblePartsChanged(board_);
    if (cursor_)
        cursor_->update();
}

} // namespace ui
