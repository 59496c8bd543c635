/*
 * Shows a board of lit and dark cells that the player changes by pressing them until the board
 * counts as solved. Painting, hit testing, the cursor and the screen reader's cells all take their
 * layout from nullGeometry, so they agree on where a cell lies. A press goes to the board first,
 * and the views are refreshed only if it reports a change.
 */
#include "grids/unull.h"

#include "ui/boardcursor.h"
#include "ui/movebinding.h"

#include <algorithm>

namespace {
constexpr int kClientWidth = 400;
constexpr int kClientHeight = 200;
const QString kSolved = QStringLiteral("Gratulation! Alle Felder sind hell.");
} // namespace

ui::BoardGeometry nullGeometry(int width, int height)
{
    // The smaller quotient keeps the cells square and leaves at least 20 pixels on each side; the
    // division rounds down, and what is left over widens the margins. An area under 40 pixels in
    // either direction leaves no positive cell size.
    const int cell = std::min((width - 40) / NullBoard::kColumns, (height - 40) / NullBoard::kRows);
    return ui::BoardGeometry::square(
        NullBoard::kColumns, NullBoard::kRows,
        QPoint((width - NullBoard::kColumns * cell) / 2, (height - NullBoard::kRows * cell) / 2), cell);
}

void paintNullBoard(ui::Canvas &c, const NullBoard &board)
{
    const ui::BoardGeometry g = nullGeometry(c.width(), c.height());
    c.setPenColor(ui::clGray);
    c.setPenWidth(1);
    for (int row = 1; row <= g.rows; ++row)
        for (int column = 1; column <= g.columns; ++column) {
            const QRect r = g.cellRect(column, row);
            c.setBrushColor(board.isLit(column, row) ? ui::clYellow : ui::clNavy);
            // Right and bottom reach one pixel past the cell, so neighbouring borders overlap: a
            // cell at 20, 30 wide, passes 51 while the next starts at 50.
            c.rectangle(r.left(), r.top(), r.left() + r.width() + 1, r.top() + r.height() + 1);
        }
}

QList<ui::AccessiblePart> nullCellParts(const NullBoard &board, int width, int height)
{
    const ui::BoardGeometry g = nullGeometry(width, height);
    QList<ui::AccessiblePart> parts;
    for (int row = 1; row <= g.rows; ++row)
        for (int column = 1; column <= g.columns; ++column)
            parts.append({QStringLiteral("Feld %1").arg(column),
                          board.isLit(column, row) ? QStringLiteral("hell") : QStringLiteral("dunkel"),
                          g.cellRect(column, row), true});
    return parts;
}

Tfnull::Tfnull() : ui::PuzzleWindow(QStringLiteral("Leere Tür"), kClientWidth, kClientHeight, ui::clWhite)
{
    pb1 = new ui::PaintBox(client(), QRect(0, 0, kClientWidth, kClientHeight));
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->onPaint = [this](ui::Canvas &c) { pb1Paint(c); };
    pb1->onMouseDown = [this](const ui::Mouse &m) { pb1MouseDown(m); };
    winAfterPaint(pb1, [this] { return board_.isSolved(); }, kSolved);
    ui::setAccessibleParts(pb1, QStringLiteral("Spielfeld"),
                           [this] { return nullCellParts(board_, pb1->width(), pb1->height()); });

    cursor_ = new ui::BoardCursor(pb1, [this] { return nullGeometry(pb1->width(), pb1->height()); });
    // Comes last because it takes the cursor, which in turn needs pb1.
    moves_ = new ui::MoveBinding(this, ui::stepsOf(board_), cursor_, [this] { pb1->paintNow(); });
}

void Tfnull::formActivate()
{
    board_.reset();
    moves_->refresh();
    pb1->setFocus(Qt::OtherFocusReason);
}

void Tfnull::pb1Paint(ui::Canvas &c) const { paintNullBoard(c, board_); }

void Tfnull::pb1MouseDown(const ui::Mouse &m)
{
    if (inputLocked())
        return;
    const ui::BoardGeometry g = nullGeometry(pb1->width(), pb1->height());
    // There is no contains test here, so a click beside the cells reaches press too, and its
    // result alone decides whether to refresh.
    if (board_.press(g.columnAt(m.x), g.rowAt(m.y)))
        moves_->refresh();
}
