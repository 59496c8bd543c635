#pragma once
// The mathematics sudoku of door 7, without any window.
//
// A 9 x 9 sudoku whose givens are the answers of quiz questions; each
// question names its cell by row letter A..I and column digit 1..9. A cell of
// the working grid is empty, holds one placed digit, or a list of candidates.
// An entry keeps only the digits 1..9 of what was typed. The check looks for a
// placed digit repeated in a row, a column or a box; a full board without a
// repeat is solved, whatever the givens say. The hint fills every cell that
// is not a placed digit with the digits its row, column and box still allow.
//
// The givens come from a base grid that a fixed, reproducible sequence of
// row, column, band and stack swaps and a renaming of the digits moves onto
// the cells the questions name; the sequence is that of the shared random
// generator after it is set to 2. They only decide which cells show in navy.
//
// A move is an entry that changes a cell (a digit, candidates or nothing) or
// a hint that changes the board. Undo takes moves back one by one to the last
// reset and redo makes them again; once an entry has solved the board, the
// moves stay as they are.
#include "app/history.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

// Texts indexed [column][row], column 0..8 from the left, row 0..8 from the top.
using SudokuGrid = std::array<std::array<QString, 9>, 9>;

class MathSudoku {
public:
    enum class Verdict { Open, Repeat, Solved };

    // The window's level list LB1 and the quiz text of its memo.
    static const QStringList &levelList();
    static const QStringList &quizLines();

    // The working grid: per cell empty, one placed digit, or a candidate list.
    SudokuGrid p1Feld;
    // The givens, after the shuffle: only decides which cells show in navy.
    SudokuGrid p1sg2;

    // Reads the level, shuffles it from seed 2 and fills every working cell
    // with all nine candidates.
    void reset(const QStringList &levelLines);
    // Lines 2..10 of the level list are the base rows; blank and ";" lines are skipped.
    void readLevel(const QStringList &levelLines);

    // What an entry keeps: only the characters "1".."9".
    static QString cleanEntry(const QString &text);
    // Stores an entry in cell (column, row), both 0..8: a move when the
    // cell's text changes (returns true then).
    bool store(int column, int row, const QString &text);
    // Repeated placed digits in a row, column or box, or a full board without one.
    Verdict check() const;
    // An accepted entry: stores it and checks the board. A solved board is won.
    Verdict enter(int column, int row, const QString &text);
    bool isWon() const { return won_; }
    // Fills every cell that is not a placed digit with the digits that no row,
    // column or box neighbour holds, visiting column by column from the top.
    // One move when it changes anything.
    void hint();

    // Takes the last move back, or makes the last move taken back again:
    // where that move happened (column and row 1..9 of an entry's cell, 0 for
    // a hint), or nothing when there is none or the board is won.
    std::optional<HistoryPlace> undo();
    std::optional<HistoryPlace> redo();
    bool canUndo() const { return !won_ && history_.canUndo(); }
    bool canRedo() const { return !won_ && history_.canRedo(); }

    bool isGiven(int column, int row) const { return !p1sg2[std::size_t(column)][std::size_t(row)].isEmpty(); }
    const QString &cell(int column, int row) const { return p1Feld[std::size_t(column)][std::size_t(row)]; }

private:
    void shuffleGivens();
    void swapRows(int a, int b);
    void swapColumns(int a, int b);
    bool placedIn(int column, int row, QChar digit) const;

    // The working grid before each move.
    MoveHistory<SudokuGrid> history_;
    bool won_ = false;
};
