// What must hold for each door while the monkey plays it: no box, disc,
// tile, block or piece appears or disappears, counters never go below zero.
// A snapshot is a line of "name=value" pairs; the checks compare two of them.
#include "monkey.h"

#include "moving/hanoi.h"
#include "moving/pentomino.h"
#include "moving/sokoban.h"
#include "moving/upuzzle.h"
#include "moving/upuzzle2.h"
#include "moving/uvier.h"
#include "timed/U_fkreis.h"
#include "ui/paintbox.h"

#include <QMap>
#include <QSet>
#include <algorithm>

namespace monkey {

namespace {

using Values = QMap<QString, int>;

// QMap keeps its keys sorted, so equal values give the same line whatever order they were set in:
// moves 3 and discs 8 become "discs=8 moves=3". A name must hold neither a space nor "=", because
// read() splits on both.
QString write(const Values &v)
{
    QStringList parts;
    for (auto it = v.begin(); it != v.end(); ++it)
        parts << it.key() + QLatin1Char('=') + QString::number(it.value());
    return parts.join(QLatin1Char(' '));
}

// Undoes write(). An empty line gives an empty map, and a value that is not a number becomes 0.
Values read(const QString &line)
{
    Values v;
    for (const QString &part : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        v[part.section(QLatin1Char('='), 0, 0)] = part.section(QLatin1Char('='), 1).toInt();
    return v;
}

// Names whose value must never change, and names that must never be negative.
DoorChecks checks(std::function<Values(QDialog *)> take, QStringList fixed, QStringList notNegative)
{
    // Both functions hold copies of the arguments, so the result may outlive this call. They share
    // nothing but the text line.
    DoorChecks c;
    c.snapshot = [take](QDialog *w) { return write(take(w)); };
    c.compare = [fixed, notNegative](const QString &before, const QString &after) -> QString {
        const Values b = read(before), a = read(after);
        // A name that the snapshot lacks reads as 0 on both sides, so the names given here must be
        // spelled exactly as the snapshot function writes them.
        for (const QString &name : fixed)
            if (b.value(name) != a.value(name))
                return QStringLiteral("%1 went from %2 to %3").arg(name).arg(b.value(name)).arg(a.value(name));
        for (const QString &name : notNegative)
            if (a.value(name) < 0)
                return QStringLiteral("%1 is %2").arg(name).arg(a.value(name));
        return QString();
    };
    return c;
}

// Gives null when the window is of another class. The callers use the result at once, so
// checksFor() must pair each door with the snapshot function for its own window.
template <class Window> const Window *as(QDialog *w) { return qobject_cast<const Window *>(w); }

// Discs are counted over all four pegs, so a move from one peg to another leaves the sum alone. A
// peg read as 1, 3, 2 has one misplaced disc, since 2 < 3.
Values tower(QDialog *w)
{
    const FourPegTower &t = as<Tfhano>(w)->tower();
    Values v;
    int discs = 0, misplaced = 0;
    for (int peg = 1; peg <= 4; ++peg) {
        discs += t.discCount(peg);
        for (int k = 2; k <= t.discCount(peg); ++k)
            misplaced += t.discAt(peg, k) < t.discAt(peg, k - 1) ? 1 : 0; // disc 1 is the widest
    }
    v[QStringLiteral("discs")] = discs;
    v[QStringLiteral("widerOnNarrower")] = misplaced;
    v[QStringLiteral("moves")] = t.moveCount();
    return v;
}

// A block covering several cells enters the set once. The empty cells are counted too, because a
// block that lost or gained a cell would leave the number of blocks unchanged.
Values blocks(QDialog *w)
{
    const BlockTray &t = as<Tfpuzzle>(w)->tray();
    Values v;
    QSet<int> seen;
    int empty = 0;
    for (int c = 1; c <= BlockTray::kColumns; ++c)
        for (int r = 1; r <= BlockTray::kRows; ++r) {
            const int b = t.at(c, r);
            if (b == BlockTray::kEmpty)
                ++empty;
            else
                seen.insert(b);
        }
    v[QStringLiteral("blocks")] = int(seen.size());
    v[QStringLiteral("emptyCells")] = empty;
    return v;
}

Values boxes(QDialog *w)
{
    const StoreRoom &room = as<Tfsokoban>(w)->room();
    Values v;
    v[QStringLiteral("boxes")] = room.boxCount();
    v[QStringLiteral("places")] = room.placeCount();
    return v;
}

// Columns and rows run from 1 up to and including the board's size. The answer is stored as 1 or 0
// so that it fits the map and can be held fixed.
Values ball(QDialog *w)
{
    const TiltBoard &b = as<Tfvier>(w)->board();
    Values v;
    v[QStringLiteral("moves")] = b.moves();
    const bool inside = b.ballColumn() >= 1 && b.ballColumn() <= b.columns() && b.ballRow() >= 1 &&
                        b.ballRow() <= b.rows();
    v[QStringLiteral("ballOnBoard")] = inside ? 1 : 0;
    return v;
}

Values pentominoes(QDialog *w)
{
    // The paint box is found by its object name and used without a check, so the window must keep
    // a box called PB1.
    const PentominoPuzzle &p = as<Tpentoform>(w)->puzzle();
    const ui::PaintBox *box = w->findChild<ui::PaintBox *>(QStringLiteral("PB1"));
    Values v;
    int fiveSquares = 0, reachable = 0;
    for (int k = 1; k <= PentominoPuzzle::kPieces; ++k) {
        const QList<QPoint> squares = p.squares(k);
        fiveSquares += squares.size() == 5 ? 1 : 0;
        // Whole cells only: a box 410 wide with cells of 20 has 20 columns, 0 to 19. One square
        // inside is enough for the piece to count as reachable.
        const int columns = box->width() / p.cellSize(), rows = box->height() / p.cellSize();
        const bool inside = std::any_of(squares.begin(), squares.end(), [&](const QPoint &s) {
            return s.x() >= 0 && s.x() < columns && s.y() >= 0 && s.y() < rows;
        });
        // A piece being dragged may be anywhere; one let go lies within reach.
        reachable += inside || (p.isDragging() && p.selected() == k) ? 1 : 0;
    }
    v[QStringLiteral("piecesOfFiveSquares")] = fiveSquares;
    v[QStringLiteral("piecesWithinReach")] = reachable;
    return v;
}

// Two tiles sharing a position would make the set smaller, so its size shows a lost or doubled
// tile without knowing the right order.
Values tiles(QDialog *w)
{
    const TilePuzzle &t = as<TFormpu>(w)->tiles();
    Values v;
    QSet<int> positions;
    for (int c = 1; c <= TilePuzzle::kColumns; ++c)
        for (int r = 1; r <= TilePuzzle::kRows; ++r)
            positions.insert(t.position(c, r));
    v[QStringLiteral("differentPositions")] = int(positions.size());
    v[QStringLiteral("moves")] = t.moves();
    v[QStringLiteral("inPlace")] = t.piecesInPlace();
    return v;
}

// The pair number may change freely during play, so it is only kept from going below zero.
Values circles(QDialog *w)
{
    Values v;
    v[QStringLiteral("pair")] = as<Tfkreis>(w)->test().pairNumber();
    return v;
}

} // namespace

// In each call the first list holds the names that must keep their value from one snapshot to the
// next, the second those that may change but not fall below zero.
DoorChecks checksFor(int door)
{
    switch (door) {
    case Tfhano::kDoor:
        return checks(tower, {QStringLiteral("discs"), QStringLiteral("widerOnNarrower")}, {QStringLiteral("moves")});
    case Tfsokoban::kDoor:
        return checks(boxes, {QStringLiteral("boxes"), QStringLiteral("places")}, {});
    case Tfvier::kDoor:
        return checks(ball, {QStringLiteral("ballOnBoard")}, {QStringLiteral("moves")});
    case Tfkreis::kDoor:
        return checks(circles, {}, {QStringLiteral("pair")});
    case Tpentoform::kDoor:
        return checks(pentominoes, {QStringLiteral("piecesOfFiveSquares"), QStringLiteral("piecesWithinReach")}, {});
    case Tfpuzzle::kDoor:
        return checks(blocks, {QStringLiteral("blocks"), QStringLiteral("emptyCells")}, {});
    case TFormpu::kDoor:
        return checks(tiles, {QStringLiteral("differentPositions")},
                      {QStringLiteral("moves"), QStringLiteral("inPlace")});
    // Both functions stay unset for other doors. The monkey tests them before calling, so such
    // doors are played without a comparison of snapshots.
    default: return {};
    }
}

} // namespace monkey
