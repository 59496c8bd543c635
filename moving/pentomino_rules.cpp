/*
 * Keeps the pieces as polygons with a place in cell units and derives everything else from them:
 * pixels, filled grid cells and coverage of the outline. A reset parses the two text lists and
 * must come before play, since the pieces start without vertices. A press picks a piece by colour
 * and stores the grab offset, moves turn that offset into a fractional place, and the release
 * rounds it and pulls the piece into reach. History steps hold whole layouts, captured before the
 * change, so taking one back restores places, shapes and draw order together.
 */
#include "moving/pentomino_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
// The nearest integer, halves to the even neighbour (the default rounding
// mode of the floating-point unit, which the program never changes).
int near(double v) { return int(std::nearbyint(v)); }

// Reads one item and steps past it. A missing or non-numeric item counts as 0, so a list that ends
// early yields zeros instead of an access out of range.
int intLine(const QStringList &list, int &line)
{
    const int value = line < list.size() ? list[line].trimmed().toInt() : 0;
    ++line;
    return value;
}

// Even-odd rule for a point strictly inside a cell, so it never lies on an edge.
bool insidePolygon(const QList<QPoint> &poly, double px, double py)
{
    bool inside = false;
    // The index j trails i and starts at the last vertex, which closes the polygon.
    for (qsizetype i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const double xi = poly[i].x(), yi = poly[i].y(), xj = poly[j].x(), yj = poly[j].y();
        // The first test holds only when the edge's ends lie on different sides of py, so the
        // division never meets yi == yj and horizontal edges are skipped.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

// Each record on one line here; the list holds one entry per blank-separated item.
const char *const kPieceRecords[] = {
    "12",
    "[Teil1 1 132 132 0 12 0 0 1 0 1 1 2 1 2 0 3 0 3 -1 2 -1 2 -2 1 -2 1 -1 0 -1 3 2",
    "[Teil2 2 0 0 255 6 0 0 0 3 2 3 2 1 1 1 1 0 6 3",
    "[Teil3 3 0 0 132 10 0 0 0 2 1 2 1 1 2 1 2 0 3 0 3 -1 1 -1 1 0 9 3",
    "[Teil4 4 255 255 0 8 0 0 0 2 1 2 1 1 2 1 2 2 3 2 3 0 3 6",
    "[Teil5 5 198 198 198 6 0 0 0 3 1 3 1 1 3 1 3 0 6 7",
    "[Teil6 6 255 0 0 8 0 0 0 2 -1 2 -1 3 2 3 2 2 1 2 1 0 9 6",
    "[Teil7 7 132 0 0 10 0 0 0 1 -1 1 -1 2 0 2 0 3 2 3 2 2 1 2 1 0 5 10",
    "[Teil8 8 132 0 132 6 0 0 0 4 1 4 1 1 2 1 2 0 2 10",
    "[Teil9 9 255 0 255 8 0 0 0 2 -1 2 -1 3 1 3 1 1 2 1 2 0 9 10",
    "[Teil10 10 0 190 255 4 0 0 0 5 1 5 1 0 1 16",
    "[Teil11 11 0 255 0 8 0 0 0 4 1 4 1 3 2 3 2 2 1 2 1 0 4 15",
    "[Teil12 12 0 132 132 8 0 0 0 2 1 2 1 4 2 4 2 1 1 1 1 0 7 15",
};
} // namespace

// After the leading count, a record reads: header, number, red, green, blue, vertex count, the x y
// pairs, then the place. "[Teil2" thus has number 2, colour 0 0 255, six vertices from (0, 0) to
// (1, 0), and place (6, 3).
const QStringList &pentominoPieceList()
{
    static const QStringList list = [] {
        QStringList lines;
        for (const char *record : kPieceRecords)
            lines += QString::fromLatin1(record).split(QLatin1Char(' '));
        return lines;
    }();
    return list;
}

// The entry "[" ends the outline for readOutline; leading dots matter because they set a cell's
// column.
const QStringList &pentominoOutlineList()
{
    static const QStringList list = {
        QStringLiteral("...#.#.#"),   QStringLiteral("...#####"),   QStringLiteral(".......##"),
        QStringLiteral("........###"), QStringLiteral("........###"), QStringLiteral("........##"),
        QStringLiteral(".......###"), QStringLiteral("##########"), QStringLiteral("#.########"),
        QStringLiteral("#.#######"),  QStringLiteral("..##...##"),  QStringLiteral("..##...##"),
        QStringLiteral("..#.....#"),  QStringLiteral("..#.....#"),  QStringLiteral("["),
    };
    return list;
}

// ---------------------------------------------------------------- reading

void PentominoPuzzle::reset(const QStringList &pieceList, const QStringList &outlineList)
{
    for (std::size_t i = 0; i < drawOrder_.size(); ++i)
        drawOrder_[i] = int(i) + 1;
    readPieces(pieceList);
    readOutline(outlineList);
    history_.clear();
    // A piece still in hand is let go into the new layout: that is its move.
    dragStart_ = layout();
}

void PentominoPuzzle::readPieces(const QStringList &list)
{
    int line = 0;
    // The cap keeps at(k) within the fixed array; pieces beyond a smaller count keep what they
    // held.
    const int count = std::min(intLine(list, line), kPieces);
    for (int k = 1; k <= count; ++k) {
        Piece &p = at(k);
        ++line; // the header "[TeilN"
        p.number = intLine(list, line);
        const int red = intLine(list, line);
        const int green = intLine(list, line);
        const int blue = intLine(list, line);
        p.colour = std::uint32_t(red + 256 * green + 65536 * blue);
        const int n = std::clamp(intLine(list, line), 0, kMaxVertices);
        p.vertices.clear();
        long sumX = 0, sumY = 0;
        for (int v = 0; v < n; ++v) {
            const int x = intLine(list, line);
            const int y = intLine(list, line);
            p.vertices << QPoint(x, y);
            sumX += x;
            sumY += y;
        }
        p.posX = intLine(list, line);
        p.posY = intLine(list, line);
        if (n > 0) {
            // For "[Teil2" the sums are 6 and 8 over six vertices, so the shift is (1, 1) and (0,
            // 3) becomes (-1, 2). Halves go to even: the means 0.5 and 2.5 of "[Teil10" give (0,
            // 2). The place is not adjusted, so it refers to the shifted origin.
            const QPoint shift(near(double(sumX) / n), near(double(sumY) / n));
            for (QPoint &v : p.vertices)
                v -= shift;
        }
    }
}

void PentominoPuzzle::readOutline(const QStringList &list)
{
    rows_.clear();
    longestRow_ = 0;
    for (const QString &line : list) {
        if (line.startsWith(QLatin1Char('[')) || rows_.size() >= kMaxRows)
            break;
        rows_ << line.left(kMaxRowLength);
        longestRow_ = std::max(longestRow_, int(line.size()));
    }
}

// ---------------------------------------------------------------- geometry

QPoint PentominoPuzzle::outlineOrigin(int boxWidth, int boxHeight) const
{
    const double s = cellSize_;
    // Centres the outline in what remains right of the first 12 columns. A box of 840 by 560 with
    // 28-pixel cells is 30 by 20 cells, giving the centre (21, 10); an outline 11 wide and 14 high
    // then starts at (16, 3).
    const int cx = near((boxWidth / s - 12) * 0.5 + 12);
    const int cy = near(boxHeight * 0.5 / s);
    return {cx - longestRow_ / 2, cy - int(rows_.size()) / 2};
}

QList<QPoint> PentominoPuzzle::outlineCells(int boxWidth, int boxHeight) const
{
    const QPoint origin = outlineOrigin(boxWidth, boxHeight);
    QList<QPoint> cells;
    for (int i = 0; i < rows_.size(); ++i)
        for (int k = 0; k < rows_[i].size(); ++k)
            if (rows_[i][k] == QLatin1Char('#'))
                cells << origin + QPoint(k, i);
    return cells;
}

QPoint PentominoPuzzle::vertexPixel(const Piece &p, QPoint vertex) const
{
    const int s = cellSize_;
    // The place is rounded once after scaling, so during a drag all vertices shift by the same
    // whole pixels and the shape stays undistorted.
    return {s * (vertex.x() + 1) + near(s * p.posX), near(s * p.posY) - s * vertex.y()};
}

QList<QPoint> PentominoPuzzle::squares(int number) const
{
    const Piece &p = piece(number);
    // Without vertices the limits below would keep their extreme start values, and top - 1 would
    // overflow.
    if (p.vertices.isEmpty())
        return {};
    int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
    int bottom = left, top = right;
    for (const QPoint &v : p.vertices) {
        left = std::min(left, v.x());
        right = std::max(right, v.x());
        bottom = std::min(bottom, v.y());
        top = std::max(top, v.y());
    }
    QList<QPoint> cells;
    const int px = near(p.posX), py = near(p.posY);
    // Each unit square is tested at its centre and named by its lower-left vertex. "[Teil2" at (6,
    // 3) has the square (-1, 1), which fills column -1 + 1 + 6 = 6 and row 3 - 1 - 1 = 1.
    for (int y = top - 1; y >= bottom; --y)
        for (int x = left; x < right; ++x)
            if (insidePolygon(p.vertices, x + 0.5, y + 0.5))
                cells << QPoint(x + 1 + px, py - y - 1);
    return cells;
}

bool PentominoPuzzle::coversOutline(int boxWidth, int boxHeight) const
{
    QList<QPoint> covered;
    for (int k = 1; k <= kPieces; ++k)
        covered += squares(k);
    const QList<QPoint> cells = outlineCells(boxWidth, boxHeight);
    // Overlaps merely repeat a cell in the list and do no harm; an outline without cells counts as
    // covered.
    return std::all_of(cells.begin(), cells.end(), [&](const QPoint &c) { return covered.contains(c); });
}

// ---------------------------------------------------------------- pieces

int PentominoPuzzle::pieceOfColour(std::uint32_t colour) const
{
    for (int k = 1; k <= kPieces; ++k)
        if (piece(k).colour == colour)
            return k;
    return 0;
}

void PentominoPuzzle::raise(int number)
{
    // The rotation moves the piece to the end, drawn last, and keeps the others in order: raising
    // 2 in 1, 2, 3, 4 gives 1, 3, 4, 2.
    auto it = std::find(drawOrder_.begin(), drawOrder_.end(), number);
    if (it != drawOrder_.end())
        std::rotate(it, it + 1, drawOrder_.end());
}

void PentominoPuzzle::turn(int number)
{
    for (QPoint &v : at(number).vertices)
        v = QPoint(v.y(), -v.x());
}

void PentominoPuzzle::mirror(int number)
{
    // This reverses the direction in which the vertices run, which the even-odd test does not
    // depend on.
    for (QPoint &v : at(number).vertices)
        v.setX(-v.x());
}

void PentominoPuzzle::placeAt(int number, int column, int row)
{
    at(number).posX = column;
    at(number).posY = row;
}

// ---------------------------------------------------------------- mouse

bool PentominoPuzzle::press(std::uint32_t colourUnderPointer, Button button, bool ctrlOnly, int x, int y)
{
    if (dragging_) {
        // The dragged piece stays the one in hand, whatever lies under the
        // pointer now; a turn in hand is part of the drag's move.
        if (button != Button::Right || selected_ == 0)
            return false;
        ctrlOnly ? mirror(selected_) : turn(selected_);
        return true;
    }
    // Taken before raise, so that undoing the move also restores the draw order.
    const Layout before = layout();
    selected_ = pieceOfColour(colourUnderPointer);
    if (selected_ != 0) {
        const Piece &p = piece(selected_);
        // The offset keeps the grabbed point under the pointer. With 28-pixel cells and posX 6, a
        // press at x = 180 stores 12; moving to 222 gives (222 - 12) / 28 = 7.5, and the release
        // rounds that to 8.
        grabX_ = x - cellSize_ * p.posX;
        grabY_ = y - cellSize_ * p.posY;
        raise(selected_);
    }
    if (button == Button::Left) {
        // Set even when nothing was picked, so a drag from the background blocks new picks until
        // its release.
        dragging_ = true;
        dragStart_ = before;
    } else if (button == Button::Right && selected_ != 0) {
        history_.record(before, {selected_, 0});
        ctrlOnly ? mirror(selected_) : turn(selected_);
    }
    return selected_ != 0;
}

bool PentominoPuzzle::move(int x, int y)
{
    if (!dragging_ || selected_ == 0)
        return false;
    Piece &p = at(selected_);
    p.posX = (x - grabX_) / cellSize_;
    p.posY = (y - grabY_) / cellSize_;
    return true;
}

bool PentominoPuzzle::release(int x, int y, int boxWidth, int boxHeight)
{
    if (!dragging_)
        return false;
    dragging_ = false;
    if (selected_ == 0)
        return false;
    Piece &p = at(selected_);
    p.posX = near((x - grabX_) / cellSize_);
    p.posY = near((y - grabY_) / cellSize_);
    // Must follow the rounding and precede the comparison, so that the history judges the final
    // place.
    bringWithinReach(selected_, boxWidth, boxHeight);
    // Only the pieces are compared, not the draw order, so a click that merely raises a piece is
    // no move.
    if (!(pieces_ == dragStart_.pieces))
        history_.record(dragStart_, {selected_, 0});
    return true;
}

// ---------------------------------------------------------------- moves back and again

bool PentominoPuzzle::historyLocked(int boxWidth, int boxHeight) const
{
    return dragging_ || coversOutline(boxWidth, boxHeight);
}

int PentominoPuzzle::undo(int boxWidth, int boxHeight)
{
    if (historyLocked(boxWidth, boxHeight))
        return 0;
    // The step's column carries the piece number, which is what the caller gets back.
    const auto where = history_.undoWith(layout(), [this](const auto &state) {
        pieces_ = state.pieces;
        drawOrder_ = state.drawOrder;
    });
    return where ? where->column : 0;
}

int PentominoPuzzle::redo(int boxWidth, int boxHeight)
{
    if (historyLocked(boxWidth, boxHeight))
        return 0;
    const auto where = history_.redoWith(layout(), [this](const auto &state) {
        pieces_ = state.pieces;
        drawOrder_ = state.drawOrder;
    });
    return where ? where->column : 0;
}

void PentominoPuzzle::bringWithinReach(int number, int boxWidth, int boxHeight)
{
    // Columns and rows whose cells lie wholly inside the box.
    const int lastColumn = boxWidth / cellSize_ - 1;
    const int lastRow = boxHeight / cellSize_ - 1;
    // In a box smaller than one cell the upper limit would be negative, which std::clamp does not
    // allow.
    if (lastColumn < 0 || lastRow < 0)
        return;
    QPoint best;
    int bestDistance = std::numeric_limits<int>::max();
    for (const QPoint &cell : squares(number)) {
        const QPoint shift(std::clamp(cell.x(), 0, lastColumn) - cell.x(), std::clamp(cell.y(), 0, lastRow) - cell.y());
        const int distance = std::abs(shift.x()) + std::abs(shift.y());
        // The strict comparison keeps the first of equally near squares.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = shift;
        }
    }
    // Distance 0 means a square is already inside, and the untouched maximum means the piece has
    // no squares; neither moves it.
    if (bestDistance > 0 && bestDistance != std::numeric_limits<int>::max()) {
        at(number).posX += best.x();
        at(number).posY += best.y();
    }
}
