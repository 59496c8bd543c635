#include "moving/sokoban_rules.h"

const QStringList &StoreRoom::levelList()
{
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
    for (auto &row : store_)
        row.fill(kWall);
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
            store(column, rows) = cell;
            floor(column, rows) = under;
        }
    }

    // Short levels sit in the vertical middle; the rows around them are floor.
    const int shift = (kLevelRows - rows) / 2;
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
    if (elfColumn_ == 0 && elfRow_ == 0)
        return false;
    const int ac = elfColumn_ + dc, ar = elfRow_ + dr;
    const int bc = ac + dc, br = ar + dr;
    bool pushed = false;
    if (isFree(at(ac, ar))) {
        store(ac, ar) = kElf;
    } else if (at(ac, ar) == kBox && isFree(at(bc, br))) {
        store(bc, br) = kBox;
        store(ac, ar) = kElf;
        pushed = true;
    } else {
        return false;
    }
    clear(elfColumn_, elfRow_);
    elfColumn_ = ac;
    elfRow_ = ar;
    history_.push_back({static_cast<signed char>(dc), static_cast<signed char>(dr), pushed});
    return true;
}

bool StoreRoom::undo()
{
    if (history_.empty())
        return false;
    const Step last = history_.back();
    history_.pop_back();
    const int c = elfColumn_, r = elfRow_;
    if (last.pushed) {
        clear(c + last.dc, r + last.dr);
        store(c, r) = kBox;
    } else {
        clear(c, r);
    }
    elfColumn_ = c - last.dc;
    elfRow_ = r - last.dr;
    store(elfColumn_, elfRow_) = kElf;
    return true;
}

bool StoreRoom::isSolved() const
{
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
