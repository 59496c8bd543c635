/*
 * Keeps the tray as a grid of block numbers and moves blocks in answer to clicks. click picks a
 * rule by the block's shape; the rule looks up the block's lower right cell, tests the cells
 * beside it and leaves the move to shift, which records the old grid before writing the new one.
 * No position is stored apart from the grid, so putting a recorded grid back in undo or redo is
 * enough to bring the blocks back.
 */
#include "moving/upuzzle2_rules.h"

namespace {
// The start grid, rows top to bottom, columns 1..5.
constexpr int kStart[BlockTray::kRows][BlockTray::kColumns] = {
    {2, 3, 4, 6, 7},
    {2, 3, 5, 6, 7},
    {1, 1, 0, 8, 8},
    {1, 1, 0, 9, 9},
};

// Where block 1 has to go: its lower right cell.
constexpr int kGoalColumn = 5;
constexpr int kGoalRow = 4;

// The outer bands of the pictures that choose a side.
constexpr int kLongBand = 40; // of the 160-pixel side of a long block
constexpr int kSmallBand = 20; // of a small block's 80 pixels
} // namespace

void BlockTray::reset()
{
    // Everything becomes wall first; the loops below overwrite only columns 1..5 and rows 1..4,
    // which leaves the outer ring as the border that stops a block.
    for (auto &column : grid_)
        column.fill(kWall);
    // kStart is indexed [row][column] but the grid [column][row], so the indices change places
    // here.
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            grid_[std::size_t(c)][std::size_t(r)] = std::uint8_t(kStart[r - 1][c - 1]);
    history_.clear();
}

int BlockTray::at(int column, int row) const
{
    // The ring covers the probes of a block standing in the tray; this check catches those beyond
    // it, such as column -2 for a block that was not found.
    if (column < 0 || column > kColumns + 1 || row < 0 || row > kRows + 1)
        return kWall;
    return grid_[std::size_t(column)][std::size_t(row)];
}

int BlockTray::widthOf(int block)
{
    return block == 1 || block == 8 || block == 9 ? 2 : 1;
}

int BlockTray::heightOf(int block)
{
    return block == 1 || block == 2 || block == 3 || block == 6 || block == 7 ? 2 : 1;
}

void BlockTray::findLowerRight(int block, int &column, int &row) const
{
    column = 0;
    row = 0;
    // Columns grow in the outer loop and rows in the inner one, so the last hit in a solid
    // rectangle is its lower right cell. An absent block stays at (0, 0), from where the rules
    // find nothing empty to move into.
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r)
            if (at(c, r) == block) {
                column = c;
                row = r;
            }
}

int BlockTray::lowerRightColumn(int block) const
{
    int c, r;
    findLowerRight(block, c, r);
    return c;
}

int BlockTray::lowerRightRow(int block) const
{
    int c, r;
    findLowerRight(block, c, r);
    return r;
}

// The caller must have found the target cells empty; they are not tested here.
BlockTray::Direction BlockTray::shift(int block, int c, int r, Direction d)
{
    const int left = c - widthOf(block) + 1, top = r - heightOf(block) + 1;
    int dc = 0, dr = 0;
    switch (d) {
    case Direction::Left: dc = -1; break;
    case Direction::Right: dc = 1; break;
    case Direction::Up: dr = -1; break;
    case Direction::Down: dr = 1; break;
    case Direction::None: return d;
    }
    history_.record(grid_, {left, top});
    // The cells it leaves become empty, the cells it enters take its number.
    for (int x = left; x <= c; ++x)
        for (int y = top; y <= r; ++y)
            grid_[std::size_t(x)][std::size_t(y)] = kEmpty;
    // Clearing comes before writing because old and new cells overlap: block 1 going right from
    // the start empties columns 1-2, then fills columns 2-3, and column 1 stays free.
    for (int x = left; x <= c; ++x)
        for (int y = top; y <= r; ++y)
            grid_[std::size_t(x + dc)][std::size_t(y + dr)] = std::uint8_t(block);
    return d;
}

BlockTray::Direction BlockTray::moveBigBlock()
{
    int c, r;
    findLowerRight(1, c, r);
    // At the start the lower right cell is (2, 4) and column 3 is free, so the first click goes
    // right; a second one finds block 8 in column 4 and goes back left.
    if (empty(c + 1, r - 1) && empty(c + 1, r))
        return shift(1, c, r, Direction::Right);
    if (empty(c - 2, r - 1) && empty(c - 2, r))
        return shift(1, c, r, Direction::Left);
    if (empty(c - 1, r - 2) && empty(c, r - 2))
        return shift(1, c, r, Direction::Up);
    if (empty(c - 1, r + 1) && empty(c, r + 1))
        return shift(1, c, r, Direction::Down);
    return Direction::None;
}

BlockTray::Direction BlockTray::moveWideBlock(int block, int x)
{
    int c, r;
    findLowerRight(block, c, r);
    // x above 120 tries right and x below 40 tries left; if that side is blocked, the click falls
    // through to down and then up, like one in the middle.
    if (x > 2 * kCellPixels - kLongBand && empty(c + 1, r))
        return shift(block, c, r, Direction::Right);
    if (x < kLongBand && empty(c - 2, r))
        return shift(block, c, r, Direction::Left);
    if (empty(c - 1, r + 1) && empty(c, r + 1))
        return shift(block, c, r, Direction::Down);
    if (empty(c - 1, r - 1) && empty(c, r - 1))
        return shift(block, c, r, Direction::Up);
    return Direction::None;
}

BlockTray::Direction BlockTray::moveTallBlock(int block, int y)
{
    int c, r;
    findLowerRight(block, c, r);
    if (y > 2 * kCellPixels - kLongBand && empty(c, r + 1))
        return shift(block, c, r, Direction::Down);
    if (y < kLongBand && empty(c, r - 2))
        return shift(block, c, r, Direction::Up);
    if (empty(c + 1, r - 1) && empty(c + 1, r))
        return shift(block, c, r, Direction::Right);
    if (empty(c - 1, r - 1) && empty(c - 1, r))
        return shift(block, c, r, Direction::Left);
    return Direction::None;
}

BlockTray::Direction BlockTray::moveSmallBlock(int block, int x, int y)
{
    int c, r;
    findLowerRight(block, c, r);
    // One way only, chosen by the band; a blocked way moves nothing.
    Direction d = Direction::None;
    int tc = c, tr = r;
    // The sides are asked first, so a click at (5, 5) means left, not up. Pixels 20 and 60 still
    // belong to the centre.
    if (x < kSmallBand) {
        d = Direction::Left;
        --tc;
    } else if (x > kCellPixels - kSmallBand) {
        d = Direction::Right;
        ++tc;
    } else if (y < kSmallBand) {
        d = Direction::Up;
        --tr;
    } else if (y > kCellPixels - kSmallBand) {
        d = Direction::Down;
        ++tr;
    }
    if (d == Direction::None || !empty(tc, tr))
        return Direction::None;
    return shift(block, c, r, d);
}

BlockTray::Direction BlockTray::click(int block, int x, int y)
{
    switch (block) {
    case 1: return moveBigBlock();
    case 8:
    case 9: return moveWideBlock(block, x);
    case 4:
    case 5: return moveSmallBlock(block, x, y);
    case 2:
    case 3:
    case 6:
    case 7: return moveTallBlock(block, y);
    default: return Direction::None;
    }
}

BlockTray::Direction BlockTray::wayOfClick(int block, int x, int y) const
{
    // A trial on the grid alone: the slides made so far are not copied.
    BlockTray trial;
    // shift records into the trial's own history, which goes away with the trial, so neither this
    // grid nor this undo list changes.
    trial.grid_ = grid_;
    return trial.click(block, x, y);
}

bool BlockTray::isSolved() const
{
    int c, r;
    findLowerRight(1, c, r);
    // The lower right cell settles it, since block 1 is always 2 x 2.
    return c == kGoalColumn && r == kGoalRow;
}

std::optional<HistoryPlace> BlockTray::undo()
{
    if (isSolved())
        return std::nullopt;
    return history_.undoInto(grid_);
}

std::optional<HistoryPlace> BlockTray::redo()
{
    if (isSolved())
        return std::nullopt;
    return history_.redoInto(grid_);
}
