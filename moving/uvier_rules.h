#pragma once
// The tilting board of door 9, without any window.
//
// A ball lies on a board of columns x rows cells (9 x 9 in the level) with
// short walls between some cells; the board's edge is a wall all round. A
// tilt sends the ball in one direction until a wall or the edge stops it;
// every tilt counts, also one that cannot move the ball. The ball wants to
// rest on the target cell.
//
// Walls are kept as two grids of flags: a side wall runs along the right of
// its cell (column 0 stands for the left edge), a bottom wall along the
// bottom of its cell (row 0 for the top edge).
//
// The level list: "columns,rows"; "ball column,ball row:target column,target
// row"; then one line per row with the digits of the columns that have a wall
// on their right, then one line per column with the digits of the rows that
// have a wall below them. An empty line means no walls.
//
// Undo takes back one tilt with its count: the ball goes back to where the
// tilt started and the count falls by one; redo makes the tilt again. A new
// tilt forgets what was taken back; a reset forgets it all; once the ball
// rests on the target there is nothing to take back.
#include "app/history.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class TiltBoard {
public:
    enum class Direction { Up, Right, Down, Left };

    // The window's level list: the level, a 20-tilt solution, the end marker.
    static const QStringList &levelList();

    // Reads the level and sets the move count to 0.
    void reset(const QStringList &levelList);

    // Counts a tilt and rolls the ball one cell at a time; after every cell
    // `rolled` runs and may stop the roll by returning false. Returns the
    // number of cells rolled.
    int tilt(Direction d, const std::function<bool()> &rolled = {});
    // Takes back the last tilt, or makes the last one taken back again; the
    // place is the ball's cell before that tilt.
    std::optional<HistoryPlace> undo();
    std::optional<HistoryPlace> redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // Whether one cell of movement in that direction is open from (column, row).
    bool isOpen(int column, int row, Direction d) const;

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int ballColumn() const { return ballColumn_; }
    int ballRow() const { return ballRow_; }
    int targetColumn() const { return targetColumn_; }
    int targetRow() const { return targetRow_; }
    int moves() const { return moves_; }
    bool isSolved() const { return ballColumn_ == targetColumn_ && ballRow_ == targetRow_; }

    // A wall on the right of (column, row), column 0..columns.
    bool sideWall(int column, int row) const;
    // A wall below (column, row), row 0..rows.
    bool bottomWall(int column, int row) const;

private:
    std::vector<std::vector<bool>> side_;   // [column][row]
    std::vector<std::vector<bool>> bottom_; // [column][row]
    int columns_ = 0;
    int rows_ = 0;
    int ballColumn_ = 0;
    int ballRow_ = 0;
    int targetColumn_ = 0;
    int targetRow_ = 0;
    int moves_ = 0;

    // What a tilt changes: the ball and the count.
    struct Roll {
        int column = 0;
        int row = 0;
        int moves = 0;
    };
    Roll roll() const { return {ballColumn_, ballRow_, moves_}; }
    void restore(const Roll &r);
    MoveHistory<Roll> history_;
};
