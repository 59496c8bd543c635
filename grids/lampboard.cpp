/*
 * Keeps the lamp puzzle on three parallel grids: what each cell is, where lamps stand and how many
 * lamps reach each cell. A reset reads the level into the first grid, empties the other two and
 * then turns the board. Presses, undo and redo change the lamps only, so the light counts are
 * rebuilt after each of them. The solved test draws on all three grids and blocks undo and redo.
 */
#include "grids/lampboard.h"

#include "app/random.h"

#include <utility>

namespace {
int kindOf(QChar ch)
{
    if (ch == QLatin1Char('x'))
        return LampBoard::kWhite;
    if (ch == QLatin1Char('o'))
        return LampBoard::kSolutionLamp;
    // Shifted by one because 0 already means plain black: "2" becomes kind 3, which number() turns
    // back into 2.
    if (ch >= QLatin1Char('0') && ch <= QLatin1Char('4'))
        return ch.digitValue() + 1;
    return LampBoard::kBlack; // "s" and anything else
}
} // namespace

const QStringList &LampBoard::levelList()
{
    static const QStringList lines = {
        QStringLiteral("["),          QStringLiteral("xxxxxoxxxx"), QStringLiteral("0xoxx2oxsx"),
        QStringLiteral("xxxxoxsxxo"), QStringLiteral("ox1o3xoso3"), QStringLiteral("xoxso2xxxo"),
        QStringLiteral("xxoxsosoxx"), QStringLiteral("1x2oxsosxx"), QStringLiteral("oxxsoxxxxx"),
        QStringLiteral("x0xo4oxxxs"), QStringLiteral("xxxxoxxxxx"), QStringLiteral("["),
    };
    return lines;
}

void LampBoard::readLevel(const QStringList &levelLines)
{
    history_.clear();
    kind_ = Grid{};
    lamp_ = Grid{};
    light_ = Grid{};
    // Index 0 is the "[" line, so index and board column agree. Missing lines or characters leave
    // their cells black.
    for (int column = 1; column <= kSize && column < levelLines.size(); ++column) {
        const QString &line = levelLines[column];
        for (int row = 1; row <= kSize && row <= line.size(); ++row)
            kind_[idx(column)][idx(row)] = kindOf(line[row - 1]);
    }
}

void LampBoard::turn(bool transpose, bool flipTopBottom, bool flipLeftRight)
{
    // Targets overwrite cells not yet read, hence the copy. Lamps and light are not turned along,
    // so no lamp may stand yet. With all three flags set, (2, 3) moves to (3, 2), then (3, 9),
    // then (8, 9).
    const Grid before = kind_;
    for (int c = 1; c <= kSize; ++c)
        for (int r = 1; r <= kSize; ++r) {
            int tc = c, tr = r;
            if (transpose)
                std::swap(tc, tr);
            if (flipTopBottom)
                tr = kSize + 1 - tr;
            if (flipLeftRight)
                tc = kSize + 1 - tc;
            kind_[idx(tc)][idx(tr)] = before[idx(c)][idx(r)];
        }
}

void LampBoard::reset(const QStringList &levelLines)
{
    readLevel(levelLines);
    // Three tosses, in this order.
    const bool transpose = RandomReal() < 0.5;
    const bool flipTopBottom = RandomReal() < 0.5;
    const bool flipLeftRight = RandomReal() < 0.5;
    // The tosses are made beforehand because C++ does not fix the order in which arguments are
    // evaluated.
    turn(transpose, flipTopBottom, flipLeftRight);
}

int LampBoard::number(int column, int row) const
{
    const int k = kind(column, row);
    return k >= 1 && k <= 5 ? k - 1 : -1;
}

bool LampBoard::press(int column, int row)
{
    if (!inside(column, row) || !isWhite(column, row))
        return false;
    int &lamp = lamp_[idx(column)][idx(row)];
    // Placing needs a dark cell; a standing lamp lights its own cell and must still come off.
    if (!lamp && isLit(column, row))
        return false;
    history_.record(lamp_, {column, row});
    lamp = lamp ? 0 : 1;
    recomputeLight();
    return true;
}

std::optional<HistoryPlace> LampBoard::undo()
{
    if (isSolved())
        return std::nullopt;
    const auto where = history_.undoInto(lamp_);
    recomputeLight();
    return where;
}

std::optional<HistoryPlace> LampBoard::redo()
{
    if (isSolved())
        return std::nullopt;
    const auto where = history_.redoInto(lamp_);
    recomputeLight();
    return where;
}

void LampBoard::recomputeLight()
{
    light_ = Grid{};
    static constexpr int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int c = 1; c <= kSize; ++c)
        for (int r = 1; r <= kSize; ++r) {
            if (!hasLamp(c, r))
                continue;
            // A count of lamps, not a flag: where the beams of two lamps cross, the cell holds 2.
            ++light_[idx(c)][idx(r)];
            for (const auto &step : steps)
                for (int x = c + step[0], y = r + step[1]; inside(x, y) && isWhite(x, y); x += step[0], y += step[1])
                    ++light_[idx(x)][idx(y)];
        }
}

// Needs a cell in 1..10; its neighbours then stay within indices 0..11 of the grid.
int LampBoard::lampsAround(int column, int row) const
{
    // The border around the board holds no lamps.
    return lamp_[idx(column - 1)][idx(row)] + lamp_[idx(column + 1)][idx(row)] + lamp_[idx(column)][idx(row - 1)] +
           lamp_[idx(column)][idx(row + 1)];
}

bool LampBoard::isSolved() const
{
    for (int c = 1; c <= kSize; ++c)
        for (int r = 1; r <= kSize; ++r) {
            if (isWhite(c, r) && !isLit(c, r))
                return false;
            const int n = number(c, r);
            if (n >= 0 && lampsAround(c, r) != n)
                return false;
        }
    return true;
}
