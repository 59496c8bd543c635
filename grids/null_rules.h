#pragma once
// The rules of the null door, without any window: the least a door with moves
// has. A row of four cells, each dark or lit; a press on a cell switches it.
// The board is solved when every cell is lit. Undo takes presses back one by
// one to the last reset and redo makes them again; a solved board keeps its
// cells. Copy this file to start the rules of a new door.
#include "app/history.h"

#include <array>
#include <optional>

class NullBoard {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 1;

    // Every cell dark, nothing to take back.
    void reset();
    // A press on cell (column, row) or anything outside: false when nothing changed.
    bool press(int column, int row);
    bool isLit(int column, int row) const;
    bool isSolved() const;

    // The cell of the press taken back or made again, or nothing when there
    // is none or the board is solved.
    std::optional<HistoryPlace> undo();
    std::optional<HistoryPlace> redo();

private:
    using Cells = std::array<bool, kColumns * kRows>;
    static bool inside(int column, int row) { return column >= 1 && column <= kColumns && row >= 1 && row <= kRows; }
    static int index(int column, int row) { return (row - 1) * kColumns + (column - 1); }

    Cells lit_{};
    MoveHistory<Cells> history_;
};
