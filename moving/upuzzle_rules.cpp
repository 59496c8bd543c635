/*
 * Runs a game of swapping picture tiles by dragging, with the grid telling for a piece where it is
 * shown, not the reverse. press() looks up the piece at the clicked square, move() tracks the
 * pointer and release() swaps two position numbers after recording the state. Paints report back
 * through notePainted(), which closes the history once the whole picture was shown.
 */
#include "moving/upuzzle_rules.h"

#include "app/random.h"

#include <algorithm>
#include <numeric>

void TilePuzzle::start()
{
    std::array<int, kTiles> list{};
    std::iota(list.begin(), list.end(), 1);
    // Swapping keeps the list a permutation of 1..48 whatever is drawn; equal draws change
    // nothing.
    for (int k = 0; k < kSwaps; ++k) {
        const int i = RandomInt(kTiles) + 1;
        const int j = RandomInt(kTiles) + 1;
        std::swap(list[std::size_t(i - 1)], list[std::size_t(j - 1)]);
    }
    deal(list);
}

void TilePuzzle::deal(const std::array<int, kTiles> &list)
{
    // The list must hold each position once, or pieceAt() could miss a square. Piece (2, 1) takes
    // list[6].
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r)
            grid_[std::size_t(c - 1)][std::size_t(r - 1)] = list[std::size_t((c - 1) * kRows + r - 1)];
    moves_ = 0;
    completed_ = false;
    history_.clear();
}

QPoint TilePuzzle::pieceAt(int position) const
{
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r)
            if (this->position(c, r) == position)
                return {c, r};
    return {};
}

int TilePuzzle::piecesInPlace() const
{
    int count = 0;
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r)
            count += inPlace(c, r) ? 1 : 0;
    return count;
}

bool TilePuzzle::press(bool leftButton, int x, int y)
{
    if (!leftButton || dragging_)
        return false;
    // Pixel (170, 90) lies in column 3 of the second row: 2 + 1 + 1 * 8 = 11.
    grabbed_ = pieceAt(x / kTile + 1 + (y / kTile) * kColumns);
    if (grabbed_.isNull())
        return false;
    pressPoint_ = {x, y};
    displacement_ = {};
    dragging_ = true;
    return true;
}

bool TilePuzzle::move(int x, int y)
{
    if (!dragging_)
        return false;
    // Measured from the press, not from the last move, so skipped mouse events lose nothing.
    displacement_ = QPoint(x, y) - pressPoint_;
    return true;
}

bool TilePuzzle::release(int x, int y)
{
    if (!dragging_)
        return false;
    dragging_ = false;
    // A drop at (700, -20) gives column 7 and row 0, hence position 8.
    const int column = std::max(std::min(x / kTile, kColumns - 1), 0);
    const int row = std::max(std::min(y / kTile, kRows - 1), 0);
    const int target = column + kColumns * row + 1;
    const QPoint there = pieceAt(target);
    const QPoint from = squareOf(position(grabbed_.x(), grabbed_.y())) / kTile + QPoint(1, 1);
    // Recorded before the swap and the count, so that undoing brings back both; a drop on the own
    // square is recorded too.
    history_.record({grid_, moves_}, {from.x(), from.y()});
    if (there != grabbed_) {
        int &mine = grid_[std::size_t(grabbed_.x() - 1)][std::size_t(grabbed_.y() - 1)];
        int &theirs = grid_[std::size_t(there.x() - 1)][std::size_t(there.y() - 1)];
        std::swap(mine, theirs);
    }
    ++moves_;
    return true;
}

bool TilePuzzle::notePainted(bool pictureLoaded)
{
    const bool complete = isComplete();
    // Repaints of a finished picture stay quiet, because the paint before was complete as well.
    const bool newly = complete && pictureLoaded && !lastPaintComplete_;
    lastPaintComplete_ = complete;
    completed_ = completed_ || newly;
    return newly;
}

void TilePuzzle::restore(const State &s)
{
    grid_ = s.grid;
    moves_ = s.moves;
}

std::optional<HistoryPlace> TilePuzzle::undo()
{
    if (!mayGoBack())
        return std::nullopt;
    return history_.undoWith({grid_, moves_}, [this](const auto &state) { restore(state); });
}

std::optional<HistoryPlace> TilePuzzle::redo()
{
    if (!mayGoBack())
        return std::nullopt;
    return history_.redoWith({grid_, moves_}, [this](const auto &state) { restore(state); });
}
