#pragma once
// The store room of the box-pushing puzzle (door 10), without any window.
//
// 18 rows by 25 columns of one-byte cells, indexed [row][column], row 1 at
// the top; the level sits in rows 1..16 and columns 1..23, everything outside
// stays wall. "M" wall, blank floor, "-" free target place, "X" box, "s" the
// elf. A second map remembers where the target places are ("-"), so a place
// shows again when a box or the elf leaves it.
//
// The elf steps into a free cell, or pushes one box into the free cell behind
// it; a wall, or a box with a wall or a box behind it, stops him. The room is
// in order when every target place holds a box.
//
// Every step is remembered until the next load, so the elf can take his
// steps back one by one, a box he pushed coming back with him, and make them
// again; a new step forgets what was taken back. The step that puts the room
// in order is never taken back.
//
// Levels are read from a level list: a header "[n", up to 16 rows, then the
// next header or the end marker "[#". "*" is a box on a place and ":" the
// elf on a place. Short levels are moved to the vertical middle.
#include "app/history.h"

#include <QStringList>
#include <array>

class StoreRoom {
public:
    static constexpr int kRows = 18;    // 0..17, the level in 1..16
    static constexpr int kColumns = 25; // 0..24, the level in 1..23
    static constexpr int kLevelRows = 16;
    static constexpr int kLevelColumns = 23;
    static constexpr char kWall = 'M';
    static constexpr char kFloor = ' ';
    static constexpr char kPlace = '-';
    static constexpr char kBox = 'X';
    static constexpr char kElf = 's';
    static constexpr char kBoxOnPlace = '*';
    static constexpr char kElfOnPlace = ':';

    // The level list of the window: the last level number, level 51, the end marker.
    static const QStringList &levelList();

    // Walls everywhere, then the level "[number]" from the list. False when
    // the list has no such level (the room stays all wall). Forgets every step.
    bool load(const QStringList &levelList, int number);

    // One step of the elf by (dc, dr); false when a wall or a blocked box
    // stops him (nothing changes then).
    bool step(int dc, int dr);
    bool left() { return step(-1, 0); }
    bool right() { return step(1, 0); }
    bool up() { return step(0, -1); }
    bool down() { return step(0, 1); }

    // Takes back the last step: the elf goes back to the cell he came from
    // and a box he pushed with that step comes back into the cell he stood
    // on. False at the start of the level or once a step has put the room
    // in order (nothing changes then).
    bool undo();
    // Makes the step last taken back again; false when there is none.
    bool redo();
    // How many steps undo can take back, and whether redo has one.
    int stepsTaken() const { return history_.undoCount(); }
    bool canRedo() const { return history_.canRedo(); }

    // Every target place holds a box.
    bool isSolved() const;

    char at(int column, int row) const;
    bool isPlace(int column, int row) const; // the floor map holds "-"
    int elfColumn() const { return elfColumn_; }
    int elfRow() const { return elfRow_; }
    int boxCount() const;
    int placeCount() const;

private:
    using Grid = std::array<std::array<char, kColumns>, kRows>;
    static bool inGrid(int column, int row) { return column >= 0 && column < kColumns && row >= 0 && row < kRows; }
    static bool isFree(char cell) { return cell == kFloor || cell == kPlace; }
    char &store(int column, int row) { return store_[std::size_t(row)][std::size_t(column)]; }
    char &floor(int column, int row) { return floor_[std::size_t(row)][std::size_t(column)]; }

    void clear(int column, int row) { store(column, row) = isPlace(column, row) ? kPlace : kFloor; }

    // What a step changes: the store map and where the elf stands (the
    // places under them never move).
    struct Layout {
        Grid store;
        int elfColumn;
        int elfRow;
    };
    Layout layout() const { return {store_, elfColumn_, elfRow_}; }
    void restore(const Layout &l);

    Grid store_{};
    Grid floor_{};
    int elfColumn_ = 0;
    int elfRow_ = 0;
    MoveHistory<Layout> history_;
    bool ordered_ = false; // a step has put the room in order
};
