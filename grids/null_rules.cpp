/*
 * Press, undo and redo change the same cells and first ask isSolved, which reads them afresh, so a
 * full board stays fixed until reset.
 */
#include "grids/null_rules.h"

#include <algorithm>

void NullBoard::reset()
{
    lit_ = {};
    history_.clear();
}

bool NullBoard::press(int column, int row)
{
    if (!inside(column, row) || isSolved())
        return false;
    // Recorded before the switch, so the history gets the cells as they were before this press.
    history_.record(lit_, {column, row});
    lit_[std::size_t(index(column, row))] = !lit_[std::size_t(index(column, row))];
    return true;
}

// The inside test must come first: column 5 would give index 4, one past the last cell.
bool NullBoard::isLit(int column, int row) const { return inside(column, row) && lit_[std::size_t(index(column, row))]; }

bool NullBoard::isSolved() const { return std::all_of(lit_.begin(), lit_.end(), [](bool lit) { return lit; }); }

std::optional<HistoryPlace> NullBoard::undo()
{
    if (isSolved())
        return std::nullopt;
    return history_.undoInto(lit_);
}

std::optional<HistoryPlace> NullBoard::redo()
{
    if (isSolved())
        return std::nullopt;
    return history_.redoInto(lit_);
}
