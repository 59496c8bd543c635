/*
 * Plays the present room on a plain grid of characters: a press picks the held cell, moves carry
 * it sideways, and a release or a drop over a gap lets it fall and merge. Both endings go through
 * finishRelease, which settles the rest with nachrutschen and then records the move. mergeAt runs
 * for the released present once it rests, and for other presents after each row they fall.
 * heldColumn_ and heldRow_ link these steps: while set they freeze a row and a column, and at 0,0
 * they hold nothing back.
 */
#include "moving/uvexed_rules.h"

namespace {
// Within a pass, marks run right or down through a whole run, but left or up by only one cell. A
// run of ten started at its right end needs nine passes, so ten cover the widest row.
constexpr int kMergePasses = 10;
// One sweep drops a present as far as it can go, but the one stacked on it was tested earlier and
// waits for the next sweep. Three stacked presents over a gap thus need three sweeps.
constexpr int kGravitySweeps = 8;
} // namespace

const QStringList &PresentStore::levelList()
{
    static const QStringList lines = {
        QStringLiteral("280"),
        QStringLiteral("[57"),
        QStringLiteral("xxxxxxxxxx"),
        QStringLiteral("xxxxxxxxxx"),
        QStringLiteral("x     b  x"),
        QStringLiteral("xa  c d  x"),
        QStringLiteral("xe  dcab x"),
        QStringLiteral("xg  cdbf x"),
        QStringLiteral("xe  ghfbhx"),
        QStringLiteral("xxxxxxxxxx"),
        QStringLiteral("24r37r55l73l74l64l76l66l56l86l26r37r67r77r"),
        QStringLiteral("[#"),
    };
    return lines;
}

void PresentStore::clearToZero()
{
    for (auto &column : grid_)
        column.fill('\0');
}

void PresentStore::reset(const QStringList &levelList)
{
    history_.clear();
    for (auto &column : grid_)
        column.fill(kEmpty);
    const qsizetype header = levelList.indexOf(QStringLiteral("[%1").arg(kLevel));
    if (header < 0)
        return;
    for (int row = 1; row <= kLastRow && header + row < levelList.size(); ++row) {
        const QString &line = levelList[header + row];
        for (int column = 1; column <= kLastColumn && column <= line.size(); ++column)
            cell(column, row) = char(line[column - 1].toLatin1());
    }
}

char PresentStore::at(int column, int row) const
{
    // Outside the array reads as wall, so neighbour tests at the edges need no range check of
    // their own.
    return inGrid(column, row) ? grid_[std::size_t(column)][std::size_t(row)] : kWall;
}

void PresentStore::put(int column, int row, char value)
{
    if (inGrid(column, row))
        cell(column, row) = value;
}

bool PresentStore::isCleared() const { return presentCount() == 0; }

int PresentStore::presentCount() const
{
    int n = 0;
    for (int column = 1; column <= kLastColumn; ++column)
        for (int row = 1; row <= kLastRow; ++row)
            n += isPresent(at(column, row)) ? 1 : 0;
    return n;
}

void PresentStore::press(int column, int row)
{
    // A second button pressed during a drag leaves the held present alone.
    if (dragging_)
        return;
    heldColumn_ = column;
    heldRow_ = row;
    if (onBoard(column, row) && isPresent(at(column, row))) {
        dragging_ = true;
        dragStart_ = grid_;
        dragFrom_ = {column, row};
    }
}

bool PresentStore::carryTo(int t)
{
    // t must differ from heldColumn_, as both callers check: otherwise the loop would test nothing
    // and the second assignment would blank the present. The cells up to and including t must be
    // empty; from column 5 to 3 it tests 4 and 3.
    const int step = t > heldColumn_ ? 1 : -1;
    for (int c = heldColumn_ + step; c != t + step; c += step)
        if (!isEmptyCell(c, heldRow_))
            return false;
    cell(t, heldRow_) = at(heldColumn_, heldRow_);
    cell(heldColumn_, heldRow_) = kEmpty;
    heldColumn_ = t;
    return true;
}

PresentStore::MoveResult PresentStore::move(int column, int row)
{
    if (!dragging_ || !onBoard(column, row) || column == heldColumn_)
        return MoveResult::Ignored;
    // The drop test looks at the pointer's row, wherever the held present is.
    if (isEmptyCell(column, row) && isEmptyCell(column, row + 1)) {
        // In the level, the d at (5,5) pulled over column 4 is let go here, since (4,5) and (4,6)
        // are empty; it comes to rest at (4,7).
        finishRelease(column, row);
        return MoveResult::Dropped;
    }
    if (!carryTo(column))
        return MoveResult::Ignored;
    if (animation_)
        animation_->carried();
    nachrutschen();
    return MoveResult::Carried;
}

bool PresentStore::release(int column, int row)
{
    if (!dragging_)
        return false;
    finishRelease(column, row);
    return true;
}

void PresentStore::finishRelease(int column, int row)
{
    if (onBoard(column, row) && column != heldColumn_ && carryTo(column) && animation_)
        animation_->carried();
    dragging_ = false;
    while (heldRow_ + 1 <= kLastRow && isEmptyCell(heldColumn_, heldRow_ + 1)) {
        cell(heldColumn_, heldRow_ + 1) = at(heldColumn_, heldRow_);
        cell(heldColumn_, heldRow_) = kEmpty;
        ++heldRow_;
        if (animation_)
            animation_->fell();
    }
    landedColumn_ = heldColumn_;
    landedRow_ = heldRow_;
    mergeAt(heldColumn_, heldRow_, 0, 0);
    heldColumn_ = 0;
    heldRow_ = 0;
    // The hold is cleared first, or gravity would skip a row and a column. After the d from (5,5)
    // has gone, the c at (5,4) falls to (5,5) and vanishes with those at (6,5) and (5,6).
    nachrutschen();
    // A drag that changed nothing is no move.
    if (grid_ != dragStart_)
        history_.record(dragStart_, dragFrom_);
}

std::optional<HistoryPlace> PresentStore::undo()
{
    if (dragging_ || isCleared())
        return std::nullopt;
    return history_.undoInto(grid_);
}

std::optional<HistoryPlace> PresentStore::redo()
{
    if (dragging_ || isCleared())
        return std::nullopt;
    return history_.redoInto(grid_);
}

void PresentStore::mergeAt(int column, int row, int excludedColumn, int excludedRow)
{
    if (!onBoard(column, row))
        return;
    const char k = at(column, row);
    if (!isPresent(k))
        return;
    for (auto &c : marks_)
        c.fill(0);
    // The excluded cell is the held present: another one falling from the row above can land
    // beside it. 0,0 lies outside the swept cells and excludes nothing.
    auto joins = [&](int c, int r) { return at(c, r) == k && !(c == excludedColumn && r == excludedRow); };
    auto mark = [&](int c, int r) -> char & { return marks_[std::size_t(c)][std::size_t(r)]; };
    mark(column, row) = 1;
    // Each pass sweeps the row left to right and the column top to bottom,
    // marking from each pair's left (upper) cell to the right (lower) one and back.
    for (int pass = 0; pass < kMergePasses; ++pass) {
        for (int c = 1; c < kLastColumn; ++c) {
            if (mark(c, row) && joins(c + 1, row))
                mark(c + 1, row) = 1;
            if (mark(c + 1, row) && joins(c, row))
                mark(c, row) = 1;
        }
        for (int r = 1; r < kLastRow; ++r) {
            if (mark(column, r) && joins(column, r + 1))
                mark(column, r + 1) = 1;
            if (mark(column, r + 1) && joins(column, r))
                mark(column, r) = 1;
        }
    }
    int marked = 0;
    for (int c = 1; c <= kLastColumn; ++c)
        for (int r = 1; r <= kLastRow; ++r)
            marked += mark(c, r);
    if (marked <= 1)
        return;
    for (int c = 1; c <= kLastColumn; ++c)
        for (int r = 1; r <= kLastRow; ++r)
            if (mark(c, r)) {
                cell(c, r) = kEmpty;
                if (animation_)
                    animation_->vanishing(c, r);
            }
    if (animation_)
        animation_->vanished();
}

void PresentStore::nachrutschen()
{
    for (int sweep = 0; sweep < kGravitySweeps; ++sweep)
        for (int c = 1; c <= kLastColumn; ++c)
            for (int r = 1; r < kLastRow; ++r) {
                if (c == heldColumn_ || r == heldRow_)
                    continue;
                if (!isPresent(at(c, r)) || !isEmptyCell(c, r + 1))
                    continue;
                cell(c, r + 1) = at(c, r);
                cell(c, r) = kEmpty;
                if (animation_)
                    animation_->fell();
                // Merging after every row lets a present vanish with an equal one it passes on its
                // way down, whereas a released present merges only where it rests.
                mergeAt(c, r + 1, heldColumn_, heldRow_);
            }
}
