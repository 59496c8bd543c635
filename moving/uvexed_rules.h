#pragma once
// The store room of the present transport (door 1), without any window.
//
// Twelve columns by ten rows of one-byte cells, indexed [column][row], row 1
// at the top: "x" is a wall, a blank is empty, "a".."m" is a present. The
// level fills columns 1..10 and rows 1..8; the border stays blank.
//
// A present is held with a press, carried left or right along its row as the
// pointer crosses columns (never through another present or a wall), and let
// go with a release; then it falls, merges and everything above settles. A
// merge looks along the row and the column through one cell only: the
// unbroken runs of the same letter there vanish together when they hold more
// than that one cell. While a present is held, its whole row and column stand
// still, and the held present itself never vanishes.
//
// The store only changes the cells. Every visible step (a carried present, a
// row of falling, a vanishing cell) is reported to an Animation, which the
// window answers by painting at once and pausing.
//
// A move, for undo and redo, is one drag that changed the room: the present
// carried, everything that fell and vanished during the drag and after its
// release. Undo puts the room back as it was at the press; it waits while a
// present is held and ends with the win, when the room is empty.
#include "app/history.h"

#include <QStringList>
#include <array>
#include <optional>

class PresentStore {
public:
    static constexpr int kColumns = 12; // 0..11, the level in 1..10
    static constexpr int kRows = 10;    // 0..9, the level in 1..8
    static constexpr int kLastColumn = 10;
    static constexpr int kLastRow = 8;
    static constexpr int kLevel = 57;
    static constexpr char kWall = 'x';
    static constexpr char kEmpty = ' ';

    // What the window shows of the store's work, in the order it happens.
    class Animation {
    public:
        virtual ~Animation() = default;
        // A held present was carried to another column.
        virtual void carried() {}
        // A present moved down one row: pause, then show the board.
        virtual void fell() {}
        // The present at (column, row) has just become empty and vanishes.
        virtual void vanishing(int /*column*/, int /*row*/) {}
        // The last marked present of a merge has vanished: show the board.
        virtual void vanished() {}
    };

    // What a pointer move during a drag did.
    enum class MoveResult { Ignored, Carried, Dropped };

    void setAnimation(Animation *animation) { animation_ = animation; }

    // The level list: a count, the level "[57", its eight rows, a solution
    // in moves of three characters (column, row, "r" or "l"), the end marker.
    static const QStringList &levelList();

    // Every cell becomes a zero byte (the window's state before its first reset).
    void clearToZero();
    // Blanks every cell and reads the eight rows after the line "[57".
    void reset(const QStringList &levelList);

    char at(int column, int row) const;
    static bool isPresent(char cell) { return cell >= 'a' && cell <= 'm'; }
    static bool onBoard(int column, int row)
    {
        return column >= 1 && column <= kLastColumn && row >= 1 && row <= kLastRow;
    }
    // No present is left in the level's area.
    bool isCleared() const;
    int presentCount() const;

    // A press on the cell (any cell, even outside): it becomes the held
    // present; a present on the board starts a drag.
    void press(int column, int row);
    // The pointer is over cell (column, row) while the button is down.
    MoveResult move(int column, int row);
    // The button is let go over cell (column, row). False when no drag ran.
    bool release(int column, int row);

    // Gravity: eight sweeps down every column, skipping the held row and
    // column; each present that falls is merged after every row.
    void nachrutschen();
    // The merge at (column, row), never marking the excluded cell.
    void mergeAt(int column, int row, int excludedColumn, int excludedRow);

    bool dragging() const { return dragging_; }
    int heldColumn() const { return heldColumn_; }
    int heldRow() const { return heldRow_; }
    // Where the present of the last release came to rest, before it merged.
    int landedColumn() const { return landedColumn_; }
    int landedRow() const { return landedRow_; }

    // Takes back the last move, or makes the last one taken back again; the
    // place is where that move's present was taken. Nothing while a present
    // is held or once the room is empty.
    std::optional<HistoryPlace> undo();
    std::optional<HistoryPlace> redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }

    // Only for tests that build a board by hand.
    void put(int column, int row, char cell);

private:
    using Grid = std::array<std::array<char, kRows>, kColumns>;
    static bool inGrid(int column, int row) { return column >= 0 && column < kColumns && row >= 0 && row < kRows; }
    char &cell(int column, int row) { return grid_[std::size_t(column)][std::size_t(row)]; }
    bool isEmptyCell(int column, int row) const { return at(column, row) == kEmpty; }
    // Carries the held present along its row to column t when the way is free.
    bool carryTo(int t);
    void finishRelease(int column, int row);

    Grid grid_{};
    Grid marks_{};
    int heldColumn_ = 0;
    int heldRow_ = 0;
    bool dragging_ = false;
    int landedColumn_ = 0;
    int landedRow_ = 0;
    Grid dragStart_{}; // the room at the press of the running drag
    HistoryPlace dragFrom_;
    MoveHistory<Grid> history_;
    Animation *animation_ = nullptr;
};
