#pragma once
// The lamp placement board of door 2, without any window.
//
// A 10 x 10 store room of white and black cells. A lamp goes on a white cell
// that no lamp lights and comes off again with the next press on it. A lamp
// lights its own cell and every white cell in its row and column up to the
// next black cell or the edge, so lamps never light each other. A number on a
// black cell says how many lamps stand directly above, below, left and right
// of it. The room is solved when every white cell is lit and every number is
// met. Each reset shows the one level turned or mirrored into one of its
// eight orientations, chosen by three tosses of the shared generator.
//
// The level list: line 1 "[", lines 2..11 the board columns 1..10, each read
// from the top: "x" white, "o" white where the solution has a lamp, "0".."4"
// a numbered black cell, "s" (or anything else) a plain black cell.
//
// A move is a lamp placed or taken away. Undo takes moves back one by one to
// the last reset and redo makes them again; a solved room keeps its lamps.
#include "app/history.h"

#include <QStringList>
#include <array>
#include <cstddef>

class LampBoard {
public:
    static constexpr int kSize = 10;
    // Cell kinds: 0 black, 1..5 black with the number kind - 1, 9 white,
    // 10 white where the level's solution has a lamp (played exactly like 9).
    static constexpr int kBlack = 0;
    static constexpr int kWhite = 9;
    static constexpr int kSolutionLamp = 10;

    // The window's level list: the one level between two "[" lines.
    static const QStringList &levelList();

    // Reads lines 2..11 of the level list: line k + 1 is board column k, top to bottom.
    void readLevel(const QStringList &levelLines);
    // Turns the board: transpose first, then flip top to bottom, then left to right.
    void turn(bool transpose, bool flipTopBottom, bool flipLeftRight);
    // Reads the level and turns it by three coin tosses of the shared generator.
    void reset(const QStringList &levelLines);

    // A press on cell (column, row), both 1..10 or anything outside: takes a
    // lamp away, or places one on an unlit white cell. False when nothing changed.
    bool press(int column, int row);
    bool isSolved() const;

    // Takes the last move back, or makes the last move taken back again: the
    // cell where that move happened, or nothing when there is none or the
    // room is solved.
    std::optional<HistoryPlace> undo();
    std::optional<HistoryPlace> redo();
    bool canUndo() const { return !isSolved() && history_.canUndo(); }
    bool canRedo() const { return !isSolved() && history_.canRedo(); }

    int kind(int column, int row) const { return kind_[idx(column)][idx(row)]; }
    bool isWhite(int column, int row) const { return kind(column, row) >= kWhite; }
    bool hasLamp(int column, int row) const { return lamp_[idx(column)][idx(row)] != 0; }
    bool isLit(int column, int row) const { return light_[idx(column)][idx(row)] > 0; }
    // The number on a black cell, or -1.
    int number(int column, int row) const;
    int lampsAround(int column, int row) const;

private:
    using Grid = std::array<std::array<int, kSize + 2>, kSize + 2>;
    static std::size_t idx(int i) { return std::size_t(i); }
    static bool inside(int column, int row) { return column >= 1 && column <= kSize && row >= 1 && row <= kSize; }
    void recomputeLight();

    // Indexed [column][row], 1..10; the border row and column stay black.
    Grid kind_{};
    Grid lamp_{};
    Grid light_{};
    // The lamps before each move.
    MoveHistory<Grid> history_;
};
