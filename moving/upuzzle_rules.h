#pragma once
// The picture-tile puzzle of door 24 without its window: a picture of
// 640 x 480 pixels cut into 8 x 6 square tiles of 80 pixels, shown shuffled.
// The player drags a tile with the left button and drops it on another
// square, and the two tiles change places; every drop counts as a move, also
// one back onto the tile's own square. A drop outside the picture lands on the
// nearest edge square, columns and rows limited separately.
//
// Piece (c, r), c = 1..8 and r = 1..6, is the picture's square with its
// top-left corner at ((c - 1) * 80, (r - 1) * 80). Position numbers 1..48 run
// row by row from the top left; the placement grid tells for every piece the
// position where it is shown, and a piece is in place at (r - 1) * 8 + c.
//
// The completed picture is announced once per completion: each paint reports
// what it showed, and only a paint that finds all 48 in place after one that
// did not says "newly complete".
//
// Every drop is remembered with the count it made, so it can be taken back
// and made again, back to the deal; once a paint has shown the whole
// picture, nothing is taken back or made again any more.
#include "app/history.h"

#include <QPoint>
#include <array>
#include <optional>

class TilePuzzle {
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 6;
    static constexpr int kTiles = kColumns * kRows;
    static constexpr int kTile = 80;
    static constexpr int kSwaps = 200;

    // A new game: the numbers 1..48 in order, 200 swaps of two entries drawn
    // with the shared generator, dealt to the pieces column by column; no moves.
    void start();
    // Deals a given list of position numbers column by column (piece (c, r)
    // gets entry (c - 1) * 6 + r); no moves, none to take back.
    void deal(const std::array<int, kTiles> &list);

    // The position number where piece (c, r) is shown.
    int position(int column, int row) const { return grid_[std::size_t(column - 1)][std::size_t(row - 1)]; }
    // The piece shown at a position number; (0, 0) if none.
    QPoint pieceAt(int position) const;
    static int homeOf(int column, int row) { return (row - 1) * kColumns + column; }
    // The top-left pixel of a position's square.
    static QPoint squareOf(int position) { return {((position - 1) % kColumns) * kTile, ((position - 1) / kColumns) * kTile}; }
    bool inPlace(int column, int row) const { return position(column, row) == homeOf(column, row); }
    int piecesInPlace() const;
    bool isComplete() const { return piecesInPlace() == kTiles; }
    int moves() const { return moves_; }

    // Mouse: only a left press starts a drag; any release ends it.
    bool press(bool leftButton, int x, int y);
    bool move(int x, int y);
    bool release(int x, int y);
    bool isDragging() const { return dragging_; }
    QPoint grabbed() const { return grabbed_; }
    QPoint displacement() const { return displacement_; }

    // A paint showed the picture as it is now: true when it is complete and
    // the paint before was not. Counts only once the picture is loaded.
    bool notePainted(bool pictureLoaded);

    // Takes back the last drop with its count, or makes the last one taken
    // back again; gives the square (column, row from 1) the dropped tile was
    // taken from. Nothing while a tile is held or once the picture was whole.
    std::optional<HistoryPlace> undo();
    std::optional<HistoryPlace> redo();
    bool canUndo() const { return mayGoBack() && history_.canUndo(); }
    bool canRedo() const { return mayGoBack() && history_.canRedo(); }

private:
    struct State {
        std::array<std::array<int, kRows>, kColumns> grid{};
        int moves = 0;
    };
    bool mayGoBack() const { return !dragging_ && !completed_ && !isComplete(); }
    void restore(const State &s);

    std::array<std::array<int, kRows>, kColumns> grid_{};
    int moves_ = 0;
    bool dragging_ = false;
    QPoint grabbed_;
    QPoint pressPoint_;
    QPoint displacement_;
    bool lastPaintComplete_ = false;
    bool completed_ = false;
    MoveHistory<State> history_;
};
