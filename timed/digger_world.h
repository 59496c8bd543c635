#pragma once
// The labyrinth of door 4 without its window: the board, the motion grid, the
// run flags, the built-in level and the world update that runs once per game
// tick. Nothing here touches a widget, so any board can be set up and played
// through in a test. The runs, the lives and the elf's step are digger_run's.
//
// The board has 22 columns (0..21) by 16 rows (0..15), indexed [column][row];
// the playing field is columns 1..20, rows 1..14, and the rest is a margin
// that holds 0 at the start of a run. 0 is no object: nothing moves into it
// and it stops everything like a wall. Positions outside the board count as
// solid and are never written.
//
// Per tick the world is scanned once, rows from the bottom (14) to the top
// (1), columns from left to right, so what falls lands in a row already
// visited and what climbs or walks right lands in a cell still to come.
// Balls and diamonds fall, roll off other balls and diamonds (left before
// right), crush the elf when they land on him falling and blow up a monster
// they land on falling; a ball above the converter wall drops through it and
// comes out as a diamond. Three monsters walk on their own: the vertical one
// climbs fast and sinks slowly, the horizontal one runs right fast and left
// slowly, the circling one turns counter-clockwise whenever it is blocked.
// A motion value belongs to the cell, not to the object: leaving a cell does
// not clear it, so a ball pushed there or a diamond made there by the
// converter finds what the cell last held.
#include <array>
#include <cstdint>
#include <string_view>

namespace digger {

inline constexpr int kBoardCols = 22;
inline constexpr int kBoardRows = 16;
inline constexpr int kFieldCols = 20;
inline constexpr int kFieldRows = 14;

// Cell codes.
inline constexpr char kMargin = '\0';
inline constexpr char kWall = 'm';
inline constexpr char kEarth = '.';
inline constexpr char kEmpty = ' ';
inline constexpr char kElf = 'x';
inline constexpr char kDeadElf = 't';
inline constexpr char kDiamond = 'd';
inline constexpr char kBall = 'k';
inline constexpr char kConverterWall = 'f';
inline constexpr char kExit = 'a';
inline constexpr char kCirclingMonster = 'o';
inline constexpr char kHorizontalMonster = 'p';
inline constexpr char kVerticalMonster = 'q';

struct World {
    // The labyrinth board and the motion grid, [column][row].
    std::array<std::array<char, kBoardRows>, kBoardCols> board{};
    std::array<std::array<std::int8_t, kBoardRows>, kBoardCols> motion{};
    bool Running = false;
    bool ExitReached = false;

    static bool inside(int c, int r) { return c >= 0 && c < kBoardCols && r >= 0 && r < kBoardRows; }
    // Outside the board reads as the margin value: solid.
    char at(int c, int r) const { return inside(c, r) ? board[std::size_t(c)][std::size_t(r)] : kMargin; }
    // Writes outside the board are dropped.
    void put(int c, int r, char code)
    {
        if (inside(c, r))
            board[std::size_t(c)][std::size_t(r)] = code;
    }
    int motionAt(int c, int r) const { return inside(c, r) ? motion[std::size_t(c)][std::size_t(r)] : 0; }
    void setMotion(int c, int r, int value)
    {
        if (inside(c, r))
            motion[std::size_t(c)][std::size_t(r)] = std::int8_t(value);
    }
    // Every byte of the board and of the motion grid becomes 0.
    void clear();
    // Counts the cells of the field that hold the code.
    int count(char code) const;
};

// The one built-in level: 14 rows of 20 cell codes, row 1 first.
const std::array<std::string_view, kFieldRows> &builtInLevel();

// Every elf of the field becomes a dead elf and the run ends.
void TimeOut(World &w);

// One tick of the world: one scan of the field.
void UpdateWorld(World &w);

// A falling object at (c, r) has landed on a monster: the 3 x 3 block around
// the monster becomes empty, an elf in it dies.
void Explode(World &w, int c, int r);

} // namespace digger
