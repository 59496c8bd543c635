/*
 * Draws the lamp board, describes its cells to a screen reader and runs the window that turns
 * presses into moves. Painting, mouse hits, keyboard cursor and accessible parts take their cell
 * positions from lampGeometry, so a change there moves them all together. They read the one
 * LampBoard in board_, so nothing about the lamps is kept a second time in the window. A press
 * goes through pb1MouseDown to the board, and the paint that follows is where the win is noticed.
 */
#include "grids/uakari.h"

#include "app/random.h"
#include "ui/boardcursor.h"
#include "ui/movebinding.h"
#include "ui/pictures.h"
#include "ui/platform.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace {
constexpr int kClientWidth = 780;
constexpr int kClientHeight = 564;
constexpr int kPanelWidth = 193;
// Pale yellow of a lit white cell: red 255, green 255, blue 176.
constexpr ui::TColor kLitCell = 11599871;

const QString kFont = QStringLiteral("Verdana");
const QString kLampPicture = QStringLiteral("LAMP");
const QString kSolved = QStringLiteral("Gratulation! Aufgabe wurde erfolgreich gelöst!");
} // namespace

// ---------------------------------------------------------------- painting

ui::BoardGeometry lampGeometry(int width, int height)
{
    // The tighter direction decides, with at least 60 px kept free in each. The window's paint
    // area of 587 x 564 gives min(50, 52) = 50 px per cell and puts the board's corner at (43,
    // 27); the 5 px lift it slightly above the middle.
    const int cell = std::min((height - 60) / 10, (width - 60) / 10);
    return ui::BoardGeometry::square(LampBoard::kSize, LampBoard::kSize,
                                     QPoint((width - 10 * cell) / 2, (height - 10 * cell) / 2 - 5), cell);
}

void paintLampBoard(ui::Canvas &c, const LampBoard &board, const QImage &lamp)
{
    const ui::BoardGeometry g = lampGeometry(c.width(), c.height());
    const int s = g.cell.width();
    c.setFontName(kFont);
    c.setFontSize(s / 2);
    c.setFontStyle(ui::fsNone);
    c.setFontColor(ui::clWhite);
    c.setPenWidth(1);

    for (int col = 1; col <= LampBoard::kSize; ++col)
        for (int row = 1; row <= LampBoard::kSize; ++row) {
            const int x1 = g.corner(col, row).x(), y1 = g.corner(col, row).y();
            c.setPenColor(ui::clGray);
            if (!board.isWhite(col, row))
                c.setBrushColor(ui::clBlack);
            else
                c.setBrushColor(board.isLit(col, row) ? kLitCell : ui::clWhite);
            // The extra pixel lays each cell's right and bottom outline over its neighbour's left
            // and top one, so the grid lines do not double.
            c.rectangle(x1, y1, x1 + s + 1, y1 + s + 1);

            // A negative value means the cell carries no number. 0 is a real clue and has to be
            // drawn, so the test must include it.
            const int n = board.number(col, row);
            if (n >= 0) {
                const QString text = QString::number(n);
                c.setBrushStyle(ui::BrushStyle::Clear);
                c.textOut(x1 + s / 2 - c.textWidth(text) / 2, y1 + s / 2 - c.textHeight(text) / 2, text);
            }
            // The 20 px are fixed and do not follow the cell size; they centre a picture of 40 px.
            // White counts as transparent, so the yellow of the lit cell shows around the lamp.
            if (board.hasLamp(col, row))
                c.drawTransparent(x1 + s / 2 - 20, y1 + s / 2 - 20, lamp, ui::clWhite);
        }

    c.setPenColor(ui::clNavy);
    c.setPenWidth(3);
    // The frame is drawn last, around the whole board; with a filling brush it would cover the
    // cells.
    c.setBrushStyle(ui::BrushStyle::Clear);
    const QRect all = g.rect();
    c.rectangle(all.left() - 1, all.top() - 1, all.left() + all.width() + 2, all.top() + all.height() + 2);
}

QList<ui::AccessiblePart> lampCellParts(const LampBoard &board, int width, int height)
{
    const ui::BoardGeometry g = lampGeometry(width, height);
    QList<ui::AccessiblePart> parts;
    parts.reserve(LampBoard::kSize * LampBoard::kSize);
    // Rows are the outer loop here, unlike in paintLampBoard, because the cursor counts the parts
    // in this order: part 0 is row 1, column 1 and part 10 is row 2, column 1.
    for (int row = 1; row <= LampBoard::kSize; ++row)
        for (int col = 1; col <= LampBoard::kSize; ++col) {
            QString value;
            if (!board.isWhite(col, row)) {
                const int n = board.number(col, row);
                value = n >= 0 ? QStringLiteral("schwarz, %1").arg(n) : QStringLiteral("schwarz");
            } else if (board.hasLamp(col, row)) {
                // A lamp lights its own cell, so this test has to come before isLit; otherwise a
                // lamp would be read as "beleuchtet".
                value = QStringLiteral("Lampe");
            } else if (board.isLit(col, row)) {
                value = QStringLiteral("beleuchtet");
            }
            // A white cell takes a lamp when pressed, as when clicked.
            parts.append({QStringLiteral("Zeile %1, Spalte %2").arg(row).arg(col), value,
                          g.cellRect(col, row),
                          board.isWhite(col, row)});
        }
    return parts;
}

// ---------------------------------------------------------------- window

const QStringList &Tfakari::infoLines()
{
    static const QStringList lines = {
        QStringLiteral("Auch der Weihnachtsmann "),
        QStringLiteral("muss Energie sparen. "),
        QStringLiteral("Deshalb möchte er sein "),
        QStringLiteral("Geschenkelager effektiv "),
        QStringLiteral("ausleuchten."),
        QString(),
        QStringLiteral("In die Gänge sind Lampen "),
        QStringLiteral("derart zu platzieren (linker "),
        QStringLiteral("Mausklick), dass alle "),
        QStringLiteral("weißen Felder beleuchtet "),
        QStringLiteral("sind und keine Lampe eine "),
        QStringLiteral("andere beleuchtet."),
        QString(),
        QStringLiteral("Ein Feld ist beleuchtet, "),
        QStringLiteral("wenn es sich in der "),
        QStringLiteral("gleichen Zeile oder Spalte "),
        QStringLiteral("wie die Lampe befindet "),
        QStringLiteral("und kein schwarzes Feld "),
        QStringLiteral("dazwischen ist."),
        QString(),
        QStringLiteral("Die Zahlen in schwarzen "),
        QStringLiteral("Feldern geben an, wie "),
        QStringLiteral("viele Lampen in senkrecht "),
        QStringLiteral("benachbarten hellen "),
        QStringLiteral("Feldern platziert werden "),
        QStringLiteral("müssen."),
        QStringLiteral(" "),
    };
    return lines;
}

Tfakari::Tfakari()
    : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, ui::clWhite),
      ListBox1(LampBoard::levelList())
{
    ui::setWidgetFont(this, QStringLiteral("MS Sans Serif"), 11);

    P10 = ui::makeInfoPanel(client(), QRect(0, 0, kPanelWidth, kClientHeight));
    P10->setObjectName(QStringLiteral("P10"));
    D2 = ui::makeButton(P10, QRect(40, 28, 113, 25), QStringLiteral("Zurücksetzen"));
    D2->setObjectName(QStringLiteral("D2"));
    connect(D2, &QPushButton::clicked, this, [this] { D2Click(); });

    M1 = ui::makeInfoMemo(P10, QRect(8, 72, 177, 385), infoLines());
    M1->setObjectName(QStringLiteral("M1"));

    I1 = new ui::PictureBox(P10, 8, 8, ui::picture(kLampPicture), true);
    I1->setObjectName(QStringLiteral("I1"));
    I1->hide();

    pb1 = new ui::PaintBox(client(), QRect(kPanelWidth, 0, kClientWidth - kPanelWidth, kClientHeight));
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->onPaint = [this](ui::Canvas &c) { pb1Paint(c); };
    winAfterPaint(pb1, [this] { return board_.isSolved(); }, kSolved);
    pb1->onMouseDown = [this](const ui::Mouse &m) { pb1MouseDown(m); };
    ui::setAccessibleParts(pb1, QStringLiteral("Geschenkelager"),
                           [this] { return lampCellParts(board_, pb1->width(), pb1->height()); });

    // The keyboard: a cursor over the cells, whose Space and Enter press the
    // cell as the mouse does; the parts are the cells row by row, as the
    // cursor counts them.
    cursor_ = new ui::BoardCursor(pb1, [this] { return lampGeometry(pb1->width(), pb1->height()); });
    // Takes cursor_, so the cursor must exist first. The callback is how a move made through
    // moves_ reaches the screen.
    moves_ = new ui::MoveBinding(this, ui::stepsOf(board_), cursor_, [this] { pb1->paintNow(); });
}

void Tfakari::formActivate()
{
    // The constructor only stores the level list. The level first enters board_ in the reset
    // below, which picks an orientation, so the seeding comes before it.
    SeedFromClock();
    reset();
    pb1->setFocus(Qt::OtherFocusReason);
}

void Tfakari::reset()
{
    board_.reset(ListBox1);
    moves_->refresh();
}

void Tfakari::D2Click() { reset(); }

void Tfakari::pb1Paint(ui::Canvas &c) const { paintLampBoard(c, board_, ui::picture(kLampPicture)); }

void Tfakari::pb1MouseDown(const ui::Mouse &m)
{
    // A solved board has been painted and its verdict is on its way; a press
    // that comes quicker than the verdict must not take the win away.
    if (inputLocked())
        return;
    // Worked out from the same size as the painting, so a press hits the cell that is seen. With
    // 50 px cells starting at x = 43, a press at x = 153 falls in column 3, which covers 143 to
    // 192.
    const ui::BoardGeometry g = lampGeometry(pb1->width(), pb1->height());
    const bool changed = board_.press(g.columnAt(m.x), g.rowAt(m.y));
    if (changed)
        moves_->refresh();
    else
        pb1->paintNow();
}
