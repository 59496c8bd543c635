#pragma once
// The pentomino outline of door 14 without its window: twelve pentominoes,
// each a polygon in cell units (y pointing up) with a colour and a place on a
// square grid, the grey outline of a reindeer made of 60 cells, the order in
// which the pieces lie on each other, and what the mouse does to them.
//
// Both the pieces and the outline are read from level lists. After reading a
// piece its vertices are shifted so that the origin, about which the piece
// turns and mirrors, lies at the rounded mean of its vertices. A piece at
// (posX, posY) has its vertex (x, y) at the pixel
// (S * (x + 1) + Near(S * posX), Near(S * posY) - S * y) for the cell size S,
// so the unit square whose lower-left vertex is (x, y) fills the grid cell in
// column x + 1 + posX, row posY - y - 1.
//
// The mouse picks a piece by the colour of the pixel under it (the window
// reads that pixel) and raises it to the top. The left button drags it; the
// right button turns it a quarter turn clockwise on the screen, or mirrors it
// left to right when Ctrl is the only key and the right button the only other
// button held. During a drag no press picks anew: a right press turns or
// mirrors the dragged piece, any other press does nothing, and the release of
// any button ends the drag and snaps the piece to the nearest grid place
// (halves to the even neighbour). A piece let go with none of its squares
// wholly inside the paint box is moved back by whole cells, just far enough
// that one square is, so it can always be picked again. A drag begun on the
// background moves nothing.
//
// A move is a piece let go after a drag that changed it, or a piece turned or
// mirrored; each can be taken back and made again, back to the last reset.
// A new move forgets what was taken back. Nothing is taken back or made again
// while a piece is in hand, nor once the outline is covered.
#include "app/history.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class PentominoPuzzle {
public:
    static constexpr int kPieces = 12;
    static constexpr int kMaxVertices = 41;
    static constexpr int kMaxRows = 25;
    static constexpr int kMaxRowLength = 30;
    static constexpr int kStartCellSize = 28;

    struct Piece {
        int number = 0;
        std::uint32_t colour = 0; // red + 256 green + 65536 blue
        QList<QPoint> vertices;   // cell units, y up, about the piece's origin
        double posX = 0;
        double posY = 0;
        bool operator==(const Piece &) const = default;
    };

    enum class Button { Left, Right, Other };

    // Reads both lists afresh and lays the pieces in their draw order 1..12.
    // The drag, the selection and the grab offset stay as they are; the moves
    // before it are forgotten.
    void reset(const QStringList &pieceList, const QStringList &outlineList);

    int cellSize() const { return cellSize_; }
    void setCellSize(int pixels) { cellSize_ = pixels; }

    const Piece &piece(int number) const { return pieces_[std::size_t(number - 1)]; }
    const std::array<int, kPieces> &drawOrder() const { return drawOrder_; }
    const QStringList &outlineRows() const { return rows_; }
    int longestRowLength() const { return longestRow_; }

    // The grid column and row of the outline's first cell in a paint box of
    // that size.
    QPoint outlineOrigin(int boxWidth, int boxHeight) const;
    // The grid cells (column, row) of every "#", row by row.
    QList<QPoint> outlineCells(int boxWidth, int boxHeight) const;

    // The pixel of a vertex of a piece at its present place.
    QPoint vertexPixel(const Piece &p, QPoint vertex) const;
    // The grid cells the piece's squares fill at a whole-numbered place.
    QList<QPoint> squares(int number) const;
    // True when the pieces' squares cover every cell of the outline.
    bool coversOutline(int boxWidth, int boxHeight) const;

    // The piece of that colour, 0 when no piece has it.
    int pieceOfColour(std::uint32_t colour) const;
    void raise(int number);
    void turn(int number);   // a quarter turn clockwise on the screen: (x, y) -> (y, -x)
    void mirror(int number); // left to right: x -> -x
    void placeAt(int number, int column, int row);

    // A press at pixel (x, y) on the given colour. ctrlOnly: Ctrl is the only
    // key held and no button besides the pressed right one (and a dragging
    // left one). True when the picture changed.
    bool press(std::uint32_t colourUnderPointer, Button button, bool ctrlOnly, int x, int y);
    bool move(int x, int y);
    // Ends a drag at (x, y); the box size keeps the piece within reach.
    bool release(int x, int y, int boxWidth, int boxHeight);

    bool isDragging() const { return dragging_; }
    int selected() const { return selected_; }

    // Takes back the last move, or makes the last one taken back again: the
    // number of the piece it moved, 0 when nothing changed (no move, a piece
    // in hand, or the outline covered in a box of that size).
    int undo(int boxWidth, int boxHeight);
    int redo(int boxWidth, int boxHeight);
    int movesToUndo() const { return history_.undoCount(); }
    bool canRedo() const { return history_.canRedo(); }

private:
    Piece &at(int number) { return pieces_[std::size_t(number - 1)]; }
    void readPieces(const QStringList &list);
    void readOutline(const QStringList &list);
    void bringWithinReach(int number, int boxWidth, int boxHeight);

    // What a move changes: the pieces and the order they lie in.
    struct Layout {
        std::array<Piece, kPieces> pieces;
        std::array<int, kPieces> drawOrder;
    };
    Layout layout() const { return {pieces_, drawOrder_}; }
    bool historyLocked(int boxWidth, int boxHeight) const;

    std::array<Piece, kPieces> pieces_{};
    std::array<int, kPieces> drawOrder_{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QStringList rows_;
    int longestRow_ = 0;
    int cellSize_ = kStartCellSize;
    bool dragging_ = false;
    int selected_ = 0;
    double grabX_ = 0;
    double grabY_ = 0;
    Layout dragStart_{}; // the layout when the piece in hand was picked
    // Each step's place is the piece it moved: its number as the column.
    MoveHistory<Layout> history_;
};

// The window's two level lists: the twelve pieces and the reindeer outline.
const QStringList &pentominoPieceList();
const QStringList &pentominoOutlineList();
