#pragma once
// Loyd's sliding blocks without a window. A tray of 5 columns by 4 rows holds
// nine numbered blocks of four sizes and two empty cells:
//
//     row 1:  2 3 4 6 7        block 1 is 2 x 2, blocks 8 and 9 are 2 x 1,
//     row 2:  2 3 5 6 7        blocks 2, 3, 6 and 7 are 1 x 2, blocks 4 and 5
//     row 3:  1 1 . 8 8        are 1 x 1 (columns x rows).
//     row 4:  1 1 . 9 9
//
// A click on a block moves it by at most one cell, and where on the block the
// player clicks chooses the way: the big square tries right, left, up, down
// and takes the first free way; the wide blocks go sideways from their outer
// quarters, otherwise down before up; the tall blocks go down or up from
// their outer quarters, otherwise right before left; the small squares go
// the one way of the edge band clicked (left and right bands before top and
// bottom), or nowhere from their centre. The tray is solved when block 1
// stands on columns 4-5, rows 3-4, where blocks 8 and 9 start.
//
// The grid has a ring of walls around the tray: columns 0..6, rows 0..5,
// indexed [column][row]; tray cells hold 0 (empty) or a block number.
//
// Every slide is remembered, so it can be taken back and made again, back to
// the start or the last reset; nothing is taken back once block 1 is home.
#include "app/history.h"

#include <array>
#include <cstdint>
#include <optional>

class BlockTray {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 4;
    static constexpr int kBlocks = 9;
    static constexpr int kEmpty = 0;
    static constexpr int kWall = 255;
    // A block's picture has 80 pixels per cell; a click within 40 pixels of
    // a long block's end, or 20 of a small block's edge, chooses that side.
    static constexpr int kCellPixels = 80;

    enum class Direction { None, Left, Right, Up, Down };

    BlockTray() { reset(); }

    using Grid = std::array<std::array<std::uint8_t, kRows + 2>, kColumns + 2>;

    // The start position: walls round the tray, the blocks as above; no
    // slides to take back.
    void reset();

    // Moves for a click at (x, y) within the block's picture; any block.
    Direction click(int block, int x, int y);
    // The four move rules, by the shape of the block.
    Direction moveBigBlock();
    Direction moveWideBlock(int block, int x);
    Direction moveTallBlock(int block, int y);
    Direction moveSmallBlock(int block, int x, int y);

    // The way a click at (x, y) within the block's picture would move it,
    // without moving it.
    Direction wayOfClick(int block, int x, int y) const;

    // Block 1 stands on columns 4-5, rows 3-4.
    bool isSolved() const;

    // The grid, walls included: column 0..6, row 0..5; outside reads as wall.
    int at(int column, int row) const;
    // Width and height of a block in cells.
    static int widthOf(int block);
    static int heightOf(int block);
    // The block's top-left cell (column, row), found from the grid.
    int leftColumn(int block) const { return lowerRightColumn(block) - widthOf(block) + 1; }
    int topRow(int block) const { return lowerRightRow(block) - heightOf(block) + 1; }

    const Grid &grid() const { return grid_; }

    // Takes back the last slide, or makes the last one taken back again;
    // gives the cell where the block's top-left corner stood before that
    // slide. Nothing once the tray is solved.
    std::optional<HistoryPlace> undo();
    std::optional<HistoryPlace> redo();
    bool canUndo() const { return !isSolved() && history_.canUndo(); }
    bool canRedo() const { return !isSolved() && history_.canRedo(); }
    // Forgets the slides made so far (a search that copies trays keeps none).
    void clearHistory() { history_.clear(); }

private:
    // Scans columns 1..5 and in each rows 1..4; the last cell with the block.
    void findLowerRight(int block, int &column, int &row) const;
    int lowerRightColumn(int block) const;
    int lowerRightRow(int block) const;
    bool empty(int column, int row) const { return at(column, row) == kEmpty; }
    // Shifts the block with lower right cell (c, r) one cell that way.
    Direction shift(int block, int c, int r, Direction d);

    Grid grid_{};
    MoveHistory<Grid> history_;
};
