/*
 * Holds the room as two character maps of one size: store_ says what stands in a cell, floor_
 * which cells are targets. load fills both from text and finds the elf; from then on step changes
 * store_ and the elf's cell, while floor_ stays as loaded. step hands the old layout to history_
 * before it changes anything, and undo and redo bring back whole layouts through restore. Once a
 * step has put the last box right, ordered_ shuts undo and redo until the next load.
 */
#include "moving/sokoban_rules.h"

const QStringList &StoreRoom::levelList()
{
    // load starts reading after the header, so the "203" before it is never taken for a row. Level
    // 51 has 15 rows with 15 boxes and 15 places.
    static const QStringList lines = {
        QStringLiteral("203"),
        QStringLiteral("[51"),
        QStringLiteral("         MMMM"),
        QStringLiteral("     MMMMM  M"),
        QStringLiteral("    MM     XM"),
        QStringLiteral("   MM X  MM MMM"),
        QStringLiteral("   MsX X M X  M"),
        QStringLiteral("   MMMM MM   XM"),
        QStringLiteral("    M----MX X M"),
        QStringLiteral("    M----M   XM"),
        QStringLiteral("    M----  XX MM"),
        QStringLiteral("    M--- M X   M"),
        QStringLiteral("    MMMMMMX X  M"),
        QStringLiteral("         M   MMM"),
        QStringLiteral("         MX MM"),
        QStringLiteral("         M  M"),
        QStringLiteral("         MMMM"),
        QStringLiteral("[#"),
    };
    return lines;
}

bool StoreRoom::load(const QStringList &levelList, int number)
{
    history_.clear();
    ordered_ = false;
    for (auto &row : store_)
        row.fill(kWall);
    // The whole entry must match, so number 5 does not find "[51".
    const qsizetype header = levelList.indexOf(QStringLiteral("[%1").arg(number));
    if (header < 0)
        return false;

    int rows = 0;
    for (qsizetype i = header + 1; i < levelList.size() && rows < kLevelRows; ++i) {
        const QString &line = levelList[i];
        if (line.startsWith(QLatin1Char('[')))
            break;
        ++rows;
        for (int column = 1; column <= kLevelColumns; ++column) {
            char cell = column <= line.size() ? char(line[column - 1].toLatin1()) : kFloor;
            char under = cell;
            if (cell == kBoxOnPlace) {
                cell = kBox;
                under = kPlace;
            } else if (cell == kElfOnPlace) {
                cell = kElf;
                under = kPlace;
            }
            // A "*" is split here: a box in store_, a place in floor_. Other cells go into both
            // maps as read, which is why isPlace compares with kPlace alone.
            store(column, rows) = cell;
            floor(column, rows) = under;
        }
    }

    // Short levels sit in the vertical middle; the rows around them are floor.
    const int shift = (kLevelRows - rows) / 2;
    // Copied from the last row up because source and target overlap: 10 rows give a shift of 3,
    // and row 10 must reach 13 before row 7 lands on 10.
    for (int row = rows; row >= 1; --row)
        for (int column = 1; column <= kLevelColumns; ++column) {
            store(column, row + shift) = store(column, row);
            floor(column, row + shift) = floor(column, row);
        }
    for (int row = 1; row <= kLevelRows; ++row) {
        if (row > shift && row <= shift + rows)
            continue;
        for (int column = 1; column <= kLevelColumns; ++column)
            store(column, row) = floor(column, row) = kFloor;
    }

    // The elf stands where the room shows him; with two, the last in reading order.
    elfColumn_ = elfRow_ = 0;
    for (int row = 1; row <= kLevelRows; ++row)
        for (int column = 1; column <= kLevelColumns; ++column)
            if (at(column, row) == kElf) {
                elfColumn_ = column;
                elfRow_ = row;
            }
    return true;
}

char StoreRoom::at(int column, int row) const
{
    return inGrid(column, row) ? store_[std::size_t(row)][std::size_t(column)] : kWall;
}

bool StoreRoom::isPlace(int column, int row) const
{
    return inGrid(column, row) && floor_[std::size_t(row)][std::size_t(column)] == kPlace;
}

bool StoreRoom::step(int dc, int dr)
{
    // Column and row 0 together mean that load found no elf.
    if (elfColumn_ == 0 && elfRow_ == 0)
        return false;
    const int ac = elfColumn_ + dc, ar = elfRow_ + dr;
    const int bc = ac + dc, br = ar + dr;
    const bool walks = isFree(at(ac, ar));
    if (!walks && !(at(ac, ar) == kBox && isFree(at(bc, br))))
        return false;
    // Recorded only once the step is known to be possible, so running into a wall adds nothing to
    // take back.
    history_.record(layout(), {elfColumn_, elfRow_});
    const bool wasInOrder = isSolved();
    if (!walks)
        store(bc, br) = kBox;
    store(ac, ar) = kElf;
    clear(elfColumn_, elfRow_);
    elfColumn_ = ac;
    elfRow_ = ar;
    // Set by the step that turns an unfinished room into a finished one; a room already in order
    // when loaded does not set it.
    ordered_ = ordered_ || (!wasInOrder && isSolved());
    return true;
}

void StoreRoom::restore(const Layout &l)
{
    store_ = l.store;
    elfColumn_ = l.elfColumn;
    elfRow_ = l.elfRow;
}

bool StoreRoom::undo()
{
    if (ordered_)
        return false;
    return history_.undoWith(layout(), [this](const auto &state) { restore(state); }).has_value();
}

bool StoreRoom::redo()
{
    // The finishing step can't be waiting here, since undo refuses after it; so redo has no need
    // to set ordered_.
    if (ordered_)
        return false;
    return history_.redoWith(layout(), [this](const auto &state) { restore(state); }).has_value();
}

bool StoreRoom::isSolved() const
{
    // A room without places counts as solved, and spare boxes off the places don't matter.
    for (int row = 1; row <= kLevelRows; ++row)
        for (int column = 1; column <= kLevelColumns; ++column)
            if (isPlace(column, row) && at(column, row) != kBox)
                return false;
    return true;
}

int StoreRoom::boxCount() const
{
    int n = 0;
    for (int row = 1; row <= kLevelRows; ++row)
        for (int column = 1; column <= kLevelColumns; ++column)
            n += at(column, row) == kBox ? 1 : 0;
    return n;
}

int StoreRoom::placeCount() const
{
    int n = 0;
    for (int row = 1; row <= kLevelRows; ++row)
        for (int column = 1; column <= kLevelColumns; ++column)
            n += isPlace(column, row) ? 1 : 0;
    return n;
}
