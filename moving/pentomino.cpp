#include "moving/pentomino.h"

#include "ui/accessibleparts.h"
#include "ui/arrowkeys.h"
#include "ui/boardcursor.h"
#include "ui/movebinding.h"
#include "ui/numbers.h"

#include <QAction>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {
// The measures depend on each other: 544 for the play panel and 92 for the info panel make 636,
// and 932 less the strip of 1 and a bevel of 1 on both sides leaves 929 for the paint box.
constexpr int kClientWidth = 932;
constexpr int kClientHeight = 636;
constexpr int kStripWidth = 1;
constexpr int kPlayHeight = 544; // panel P5 with its bevel around the paint box
constexpr int kInfoHeight = 92;
constexpr int kBoxWidth = 929;
constexpr int kBoxHeight = 542;
// The cell size scales with the paint box's height: 28 pixels per 573.
constexpr int kCellPerHeight = 28;
// A box 542 high gives 542 * 28 / 573 = 26.49, so cells of 26 pixels.
constexpr int kHeightPerCell = 573;
// Each outline cell is looked at 5 pixels right of and below its corner.
constexpr int kProbe = 5;
constexpr int kSolutionTestMs = 500;

// Light grey of the grid and the outline: red, green and blue 224.
constexpr ui::TColor kGridGrey = 14737632;
constexpr ui::TColor kOutlineEdge = ui::clMaroon;
constexpr ui::TColor kPieceEdge = ui::clBlack;

// The usual letter of each piece's shape, for a screen reader.
const char *const kShapeLetters[PentominoPuzzle::kPieces] = {"X", "P", "W", "U", "V", "T",
                                                             "F", "L", "Z", "I", "Y", "N"};

const QString kFont = QStringLiteral("Verdana");
const QString kReset = QStringLiteral("Zurücksetzen");
const QString kSolved = QStringLiteral("Gratulation! Die Lösung ist richtig!");
const QStringList kInfoLines = {
    QStringLiteral("Rudolph ist das Lieblingsrentier der Kinder.  Der graue Umriss von Rudolph soll mit bunten "
                   "Spielsteinen, den Pentominos, "),
    QStringLiteral("lückenlos gefüllt werden."),
    QStringLiteral("Dazu werden die Teile mit der linken Maustaste bewegt. Ein Klick mit der rechten Maustaste dreht "
                   "das Pentomino. "),
    QStringLiteral("Ein rechter Mausklick bei Festhalten der Strg-Taste spiegelt den Baustein."),
};

// The grid cells (columns and rows from 0) that a list of cells spans.
QRect cellBounds(const QList<QPoint> &cells)
{
    // Starts as a null rectangle, which a union ignores, so an empty list gives an empty result.
    // Cells (2,3) and (4,3) give left 2, right 4, width 3: right() is the last cell itself, not
    // the one after it.
    QRect bounds;
    for (const QPoint &c : cells)
        bounds |= QRect(c, QSize(1, 1));
    return bounds;
}

// "Spalte 3" or "Spalte 3 bis 5": a run of columns or rows, counted from 1.
QString run(const char *what, int first, int last)
{
    const QString from = QString::fromLatin1(what) + QLatin1Char(' ') + QString::number(first + 1);
    return first == last ? from : from + QStringLiteral(" bis ") + QString::number(last + 1);
}

// Cells (columns and rows from 0) row by row, the runs of columns in each:
// "Zeile 10 Spalte 20 bis 21, Zeile 11 Spalte 20 und 22".
QString cellsByRows(QList<QPoint> cells)
{
    std::sort(cells.begin(), cells.end(),
              [](const QPoint &a, const QPoint &b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    QStringList rows;
    for (qsizetype i = 0; i < cells.size();) {
        const int row = cells[i].y();
        QStringList runs;
        while (i < cells.size() && cells[i].y() == row) {
            const int first = cells[i].x();
            int last = first;
            while (i + 1 < cells.size() && cells[i + 1].y() == row && cells[i + 1].x() == last + 1)
                last = cells[++i].x();
            ++i;
            runs << (first == last ? QString::number(first + 1)
                                   : QStringLiteral("%1 bis %2").arg(first + 1).arg(last + 1));
        }
        rows << QStringLiteral("Zeile %1 Spalte ").arg(row + 1) + runs.join(QStringLiteral(" und "));
    }
    return rows.join(QStringLiteral(", "));
}

PentominoPuzzle::Button buttonOf(const ui::Mouse &m)
{
    if (m.button == Qt::LeftButton)
        return PentominoPuzzle::Button::Left;
    if (m.button == Qt::RightButton)
        return PentominoPuzzle::Button::Right;
    return PentominoPuzzle::Button::Other;
}

// Ctrl is the only key held, and the right button the only button besides
// the left one that holds a piece in a drag.
bool ctrlOnly(const ui::Mouse &m, bool dragging)
{
    // The mask drops other flags, such as the keypad's, which would make the comparison with Ctrl
    // alone fail.
    const Qt::KeyboardModifiers keys =
        m.shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const Qt::MouseButtons others = dragging ? m.buttons & ~Qt::MouseButtons(Qt::LeftButton) : m.buttons;
    return keys == Qt::ControlModifier && others == Qt::RightButton;
}
} // namespace

// ---------------------------------------------------------------- painting

void paintPentomino(ui::Canvas &c, const PentominoPuzzle &puzzle)
{
    // The order of the layers matters: grid, then outline, then pieces. outlineCovered takes
    // outline grey that still shows for an uncovered cell, so nothing of the outline may be drawn
    // after the pieces.
    const int s = puzzle.cellSize();
    const int w = c.width(), h = c.height();
    c.setPenWidth(1);

    c.setPenColor(kGridGrey);
    // Lines start and end one pixel outside the box so that they reach both of its edges.
    for (int j = 0; j * s <= w; ++j) {
        c.moveTo(j * s, -1);
        c.lineTo(j * s, h + 1);
    }
    for (int j = 0; j * s <= h; ++j) {
        c.moveTo(-1, j * s);
        c.lineTo(w + 1, j * s);
    }

    c.setPenColor(kOutlineEdge);
    c.setBrushColor(kGridGrey);
    // The + 1 makes the borders of neighbours overlap: with cells of 26 pixels, column 2 runs from
    // 52 to 79 while column 3 starts at 78.
    for (const QPoint &cell : puzzle.outlineCells(w, h))
        c.rectangle(cell.x() * s, cell.y() * s, (cell.x() + 1) * s + 1, (cell.y() + 1) * s + 1);

    c.setPenColor(kPieceEdge);
    // A piece later in this order covers the earlier ones where they overlap. The colour at a
    // pixel therefore tells which piece lies on top there, and visibleSquare relies on that.
    for (int number : puzzle.drawOrder()) {
        const PentominoPuzzle::Piece &piece = puzzle.piece(number);
        QList<QPoint> points;
        for (const QPoint &v : piece.vertices)
            points << puzzle.vertexPixel(piece, v);
        c.setBrushColor(piece.colour);
        c.polygon(points);
    }
}

// Works on the finished drawing, so paintPentomino must have run on the same canvas first. A cell
// counts as covered when its probe pixel is anything but kGridGrey, hence no piece may have that
// colour. For cell (2,3) at 26 pixels the probe is (57,83), clear of the maroon border. The first
// grey probe ends the search.
bool outlineCovered(const ui::Canvas &c, const PentominoPuzzle &puzzle)
{
    const int s = puzzle.cellSize();
    for (const QPoint &cell : puzzle.outlineCells(c.width(), c.height()))
        if (c.pixel(cell.x() * s + kProbe, cell.y() * s + kProbe) == kGridGrey)
            return false;
    return true;
}

// ---------------------------------------------------------------- window

Tpentoform::Tpentoform()
    : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, ui::clPanel),
      liste1(pentominoPieceList()), ListBox1(pentominoOutlineList())
{
    ui::setWidgetFont(this, kFont, 12);

    ui::makePanel(client(), QRect(0, 0, kStripWidth, kClientHeight), ui::clPanel);
    QWidget *p8 = ui::makePanel(client(), QRect(kStripWidth, 0, kClientWidth - kStripWidth, kClientHeight),
                                ui::clPanel);
    p8->setObjectName(QStringLiteral("P8"));

    auto *p5 = new QFrame(p8);
    p5->setObjectName(QStringLiteral("P5"));
    p5->setGeometry(0, 0, p8->width(), kPlayHeight);
    p5->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p5->setLineWidth(1);
    ui::fillBackground(p5, ui::clWhite);
    pb1_ = new ui::PaintBox(p5, QRect(1, 1, kBoxWidth, kBoxHeight));
    pb1_->setObjectName(QStringLiteral("PB1"));
    pb1_->onPaint = [this](ui::Canvas &c) { PB1Paint(c); };
    pb1_->onMouseDown = [this](const ui::Mouse &m) { PB1MouseDown(m); };
    pb1_->onMouseMove = [this](const ui::Mouse &m) { PB1MouseMove(m); };
    pb1_->onMouseUp = [this](const ui::Mouse &m) { PB1MouseUp(m); };

    QWidget *p4 = ui::makePanel(p8, QRect(0, kPlayHeight, p8->width(), kInfoHeight), ui::clPanel);
    p4->setObjectName(QStringLiteral("P4"));
    QPushButton *button1 = ui::makeButton(p4, QRect(16, 16, 121, 25), kReset);
    button1->setObjectName(QStringLiteral("Button1"));
    connect(button1, &QPushButton::clicked, this, [this] { D1Click(); });
    QLabel *l2 = ui::makeLabel(p4, QRect(152, 16, 764, 56), kInfoLines.join(QLatin1Char('\n')));
    l2->setObjectName(QStringLiteral("L2"));

    // The hidden menu: Enter resets, Esc does nothing.
    addShortcut(enterKeys(), [this] { D1Click(); })->setObjectName(QStringLiteral("M1"));
    addShortcut({QKeySequence(Qt::Key_Escape)}, [] {})->setObjectName(QStringLiteral("M3"));
    // U reads the outline row by row to a screen reader: where it is free
    // and which piece covers it, so that a tiling can be planned by ear.
    addShortcut({QKeySequence(Qt::Key_U)}, [this] { ui::announce(pb1_, outlineByRows()); })
        ->setObjectName(QStringLiteral("xu"));

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kSolutionTestMs);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // The keyboard: the cursor's cells are the grid's cells, counted from 1;
    // its frame is the chosen piece's, and so is the part a screen reader hears.
    cursor_ = new ui::BoardCursor(pb1_, [this] { return grid(); });
    cursor_->setEnterClicks(false);
    cursor_->onKey = [this](QKeyEvent *e) { return pieceKey(e); };
    cursor_->frameRect = [this] {
        return chosen_ ? pieceRect(chosen_) : grid().cellRect(cursor_->column(), cursor_->row());
    };
    cursor_->partIndex = [this](int, int) { return chosen_ - 1; };
    // A step back or forth chooses the piece it moved; the cursor stays.
    const auto step = [this](int number) -> std::optional<HistoryPlace> {
        if (!number)
            return std::nullopt;
        chosen_ = number;
        return HistoryPlace{};
    };
    moves_ = new ui::MoveBinding(this,
                                 {[this, step] { return step(puzzle_.undo(pb1_->width(), pb1_->height())); },
                                  [this, step] { return step(puzzle_.redo(pb1_->width(), pb1_->height())); }},
                                 cursor_, [this] {
                                     pb1_->paintNow();
                                     announce();
                                 });
    moves_->undoAction()->setObjectName(QStringLiteral("Zurueck"));
    moves_->redoAction()->setObjectName(QStringLiteral("Wieder"));
    pb1_->installEventFilter(this);
    ui::setAccessibleParts(
        pb1_, QStringLiteral("Spielfeld"),
        [this] {
            QList<ui::AccessiblePart> parts;
            for (int n = 1; n <= PentominoPuzzle::kPieces; ++n)
                parts.append({pieceName(n), pieceReading(n), pieceRect(n)});
            return parts;
        },
        QAccessible::ListItem);

    FormCreate();
}

void Tpentoform::FormCreate()
{
    solved_ = false;
    // A size to begin with; formActivate replaces it with one worked out from the box's height.
    puzzle_.setCellSize(PentominoPuzzle::kStartCellSize);
}

void Tpentoform::formActivate()
{
    puzzle_.setCellSize(int(ui::roundEven(double(pb1_->height()) * kCellPerHeight / kHeightPerCell)));
    const ui::BoardGeometry g = grid(); // the cells of the new size
    cursor_->setGrid(g.columns, g.rows);
    D1Click();
    pb1_->setFocus();
}

void Tpentoform::D1Click()
{
    timer1_->start();
    puzzle_.reset(liste1, ListBox1);
    moves_->refresh();
}

// solved_ is renewed with each paint, straight after the drawing it is read from. Code that
// changes the puzzle must therefore repaint, or the timer judges an old board.
void Tpentoform::PB1Paint(ui::Canvas &c)
{
    paintPentomino(c, puzzle_);
    solved_ = outlineCovered(c, puzzle_);
}

void Tpentoform::PB1MouseDown(const ui::Mouse &m)
{
    if (inputLocked())
        return;
    if (puzzle_.press(pb1_->pixel(m.x, m.y), buttonOf(m), ctrlOnly(m, puzzle_.isDragging()), m.x, m.y)) {
        // The keyboard goes on with the piece the mouse took.
        chosen_ = puzzle_.selected();
        moves_->refresh();
    }
}

// Repaints while a drag goes on but leaves announce() to the release, so a screen reader is not
// told of every step in between.
void Tpentoform::PB1MouseMove(const ui::Mouse &m)
{
    if (!inputLocked() && puzzle_.move(m.x, m.y))
        pb1_->paintNow();
}

void Tpentoform::PB1MouseUp(const ui::Mouse &m)
{
    if (!inputLocked() && puzzle_.release(m.x, m.y, pb1_->width(), pb1_->height())) {
        moves_->refresh();
    }
}

void Tpentoform::Timer1Timer()
{
    // A piece still held may cover the last cells in passing; the win waits until it is let go.
    if (inputLocked() || puzzle_.isDragging() || !solved_)
        return;
    // Stopped before the win is declared, so that no later tick declares it a second time.
    timer1_->stop();
    declareWin(kSolved);
}

// ---------------------------------------------------------------- moves back and again

// ---------------------------------------------------------------- keyboard

QRect Tpentoform::pieceRect(int number) const
{
    const QRect cells = cellBounds(puzzle_.squares(number));
    if (cells.isEmpty())
        return {};
    // Columns 2 to 4 in row 3 at 26 pixels give left 52, top 78, width 79 and height 27.
    const int s = puzzle_.cellSize();
    // The piece's black edge on the far sides belongs to it too.
    return {cells.left() * s, cells.top() * s, cells.width() * s + 1, cells.height() * s + 1};
}

bool Tpentoform::eventFilter(QObject *watched, QEvent *event)
{
    // Coming to the board with Tab chooses the first piece, with Shift+Tab the last.
    if (watched == pb1_ && event->type() == QEvent::FocusIn) {
        // The dialog, when shown, tells its focus widget that it came by a
        // tab before the window is active; the player pressed no key.
        if (!isActiveWindow())
            return true;
        // Focus that comes by a click or from code leaves the choice alone.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason)
            choose(1);
        else if (reason == Qt::BacktabFocusReason)
            choose(PentominoPuzzle::kPieces);
    }
    return ui::PuzzleWindow::eventFilter(watched, event);
}

void Tpentoform::choose(int number)
{
    chosen_ = number;
    explored_.reset();
    cursor_->show();
}

int Tpentoform::pieceOn(const QPoint &cell) const
{
    for (int n = PentominoPuzzle::kPieces; n >= 1; --n)
        if (puzzle_.squares(n).contains(cell))
            return n;
    return 0;
}

QString Tpentoform::cellReading(const QPoint &cell) const
{
    const bool inside = puzzle_.outlineCells(pb1_->width(), pb1_->height()).contains(cell);
    const int piece = pieceOn(cell);
    QString said = QStringLiteral("Zeile %1, Spalte %2: ").arg(cell.y() + 1).arg(cell.x() + 1) +
                   (inside ? QStringLiteral("im Umriss") : QStringLiteral("außerhalb"));
    if (piece)
        said += QStringLiteral(", ") + pieceName(piece);
    else if (inside)
        said += QStringLiteral(", frei");
    return said;
}

void Tpentoform::explore(const QPoint &step)
{
    const ui::BoardGeometry g = grid();
    if (!explored_) {
        // Reading starts where the chosen piece lies, or at the outline.
        const QList<QPoint> squares = puzzle_.squares(std::max(chosen_, 1));
        const QList<QPoint> outline = puzzle_.outlineCells(pb1_->width(), pb1_->height());
        explored_ = chosen_ && !squares.isEmpty() ? squares.first() : outline.value(0);
    } else if (g.contains(explored_->x() + step.x() + 1, explored_->y() + step.y() + 1)) {
        *explored_ += step;
    }
    ui::announce(pb1_, cellReading(*explored_));
}

bool Tpentoform::pieceKey(QKeyEvent *e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const int key = e->key();
    // Once the door is won, the board takes no more keys; Tab still leaves it.
    if (inputLocked())
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && mods == Qt::ShiftModifier)) {
        if (chosen_ == 1) {
            // Before the first piece: on to the control before the board.
            chosen_ = 0;
            cursor_->hide();
            return false;
        }
        choose(chosen_ == 0 ? PentominoPuzzle::kPieces : chosen_ - 1);
        return true;
    }
    if (key == Qt::Key_Tab && mods == Qt::NoModifier) {
        if (chosen_ == PentominoPuzzle::kPieces) {
            chosen_ = 0;
            cursor_->hide();
            return false;
        }
        choose(chosen_ + 1);
        return true;
    }
    if (mods & ~Qt::ShiftModifier)
        return false;
    const QPoint step = ui::arrowStep(key);
    // Shift with an arrow reads the board cell by cell to a screen reader,
    // from the chosen piece on; nothing moves and nothing is drawn.
    if (mods == Qt::ShiftModifier && !step.isNull()) {
        explore(step);
        return true;
    }
    if (step.isNull() && key != Qt::Key_R && key != Qt::Key_M && key != Qt::Key_Space)
        return false;
    if (mods != Qt::NoModifier && key != Qt::Key_R && key != Qt::Key_M)
        return false;
    // The first key only shows which piece it would act on.
    if (chosen_ == 0 || !cursor_->isShown()) {
        choose(std::max(chosen_, 1));
        return true;
    }
    if (key == Qt::Key_R)
        rightPress(Qt::NoModifier);
    else if (key == Qt::Key_M)
        rightPress(Qt::ControlModifier);
    else if (key == Qt::Key_Space)
        clickPiece();
    else
        movePiece(step.x(), step.y());
    return true;
}

ui::BoardGeometry Tpentoform::grid() const
{
    const int s = puzzle_.cellSize();
    return ui::BoardGeometry::square(pb1_->width() / s, pb1_->height() / s, QPoint(0, 0), s);
}

bool Tpentoform::visibleSquare(int dc, int dr, QPoint &cell) const
{
    const ui::BoardGeometry g = grid();
    auto onBoard = [&](int c, int r) { return g.contains(c, r); };
    for (const QPoint &square : puzzle_.squares(chosen_)) {
        const int c = square.x() + 1, r = square.y() + 1;
        if (!onBoard(c, r) || !onBoard(c + dc, r + dr))
            continue;
        const QPoint at = cursor_->centre(c, r);
        if (pb1_->pixel(at.x(), at.y()) == puzzle_.piece(chosen_).colour) {
            cell = {c, r};
            return true;
        }
    }
    return false;
}

// A drag by one cell, pressed on a square of the piece that shows.
void Tpentoform::movePiece(int dc, int dr)
{
    QPoint cell;
    if (!visibleSquare(dc, dr, cell))
        return tellStuck();
    cursor_->moveTo(cell.x(), cell.y());
    cursor_->press();
    cursor_->dragTo(cell.x() + dc, cell.y() + dr);
    cursor_->release();
    cursor_->update();
}

// The right button on a square of the piece that shows: it turns, or with
// Ctrl it mirrors.
void Tpentoform::rightPress(Qt::KeyboardModifiers modifiers)
{
    QPoint cell;
    if (!visibleSquare(0, 0, cell))
        return tellStuck();
    cursor_->moveTo(cell.x(), cell.y());
    cursor_->press(Qt::RightButton, modifiers);
    cursor_->release();
    cursor_->update();
}

void Tpentoform::clickPiece()
{
    QPoint cell;
    if (!visibleSquare(0, 0, cell))
        return tellStuck();
    cursor_->moveTo(cell.x(), cell.y());
    cursor_->click();
    cursor_->update();
}

QString Tpentoform::pieceName(int number)
{
    return QStringLiteral("Teil %1 (%2)").arg(number).arg(QLatin1String(kShapeLetters[number - 1]));
}

QString Tpentoform::pieceReading(int number) const
{
    const QList<QPoint> outline = puzzle_.outlineCells(pb1_->width(), pb1_->height());
    const QList<QPoint> squares = puzzle_.squares(number);
    QList<QPoint> outside;
    for (const QPoint &c : squares)
        if (!outline.contains(c))
            outside << c;
    const QRect cells = cellBounds(squares);
    QString reading = run("Spalte", cells.left(), cells.right()) + QStringLiteral(", ") +
                      run("Zeile", cells.top(), cells.bottom()) +
                      QStringLiteral(", %1 von 5 Feldern im Umriss").arg(squares.size() - outside.size());
    // Its shape, square by square, and the squares that stick out of a
    // piece partly inside.
    reading += QStringLiteral("; Felder: ") + cellsByRows(squares);
    if (!outside.isEmpty() && outside.size() < squares.size())
        reading += QStringLiteral("; außerhalb: ") + cellsByRows(outside);
    // Pieces that share squares with it: the outline needs every square.
    for (int other = 1; other <= PentominoPuzzle::kPieces; ++other) {
        if (other == number)
            continue;
        QList<QPoint> shared;
        for (const QPoint &c : puzzle_.squares(other))
            if (squares.contains(c))
                shared << c;
        if (!shared.isEmpty())
            reading += QStringLiteral("; überlappt %1 in %2").arg(pieceName(other), cellsByRows(shared));
    }
    return reading;
}

void Tpentoform::tellStuck()
{
    // The key did nothing: the piece shows nowhere, or a step would leave the board.
    QPoint cell;
    ui::announce(pb1_, pieceName(chosen_) + (visibleSquare(0, 0, cell) ? QStringLiteral(" stößt an den Rand.")
                                                                       : QStringLiteral(" ist ganz verdeckt.")));
}

QString outlineReading(const QRect &bounds, int covered, int cells)
{
    // One field "ist" covered, any other count "sind".
    return QStringLiteral("Der Umriss liegt in Spalte %1 bis %2, Zeile %3 bis %4; %5 von %6 Feldern %7 bedeckt.")
        .arg(bounds.left() + 1)
        .arg(bounds.right() + 1)
        .arg(bounds.top() + 1)
        .arg(bounds.bottom() + 1)
        .arg(covered)
        .arg(cells)
        .arg(covered == 1 ? QStringLiteral("ist") : QStringLiteral("sind"));
}

QString Tpentoform::outlineByRows() const
{
    const QList<QPoint> outline = puzzle_.outlineCells(pb1_->width(), pb1_->height());
    const auto coveredBy = [this](const QPoint &cell) { return pieceOn(cell); };
    const QRect bounds = cellBounds(outline);
    QStringList rows;
    for (int row = bounds.top(); row <= bounds.bottom(); ++row) {
        QStringList runs;
        int column = bounds.left();
        while (column <= bounds.right()) {
            if (!outline.contains(QPoint(column, row))) {
                ++column;
                continue;
            }
            // A run of outline cells with the same cover: free, or one piece.
            const int piece = coveredBy(QPoint(column, row));
            int end = column;
            while (end + 1 <= bounds.right() && outline.contains(QPoint(end + 1, row)) &&
                   coveredBy(QPoint(end + 1, row)) == piece)
                ++end;
            const QString where = end == column ? QStringLiteral("Spalte %1").arg(column + 1)
                                                : QStringLiteral("Spalte %1 bis %2").arg(column + 1).arg(end + 1);
            runs << where + (piece ? QLatin1Char(' ') + pieceName(piece) : QStringLiteral(" frei"));
            column = end + 1;
        }
        if (!runs.isEmpty())
            rows << QStringLiteral("Zeile %1: ").arg(row + 1) + runs.join(QStringLiteral(", "));
    }
    return QStringLiteral("Der Umriss, Zeile für Zeile. ") + rows.join(QStringLiteral(". ")) + QLatin1Char('.');
}

void Tpentoform::announce()
{
    const QList<QPoint> outline = puzzle_.outlineCells(pb1_->width(), pb1_->height());
    QList<QPoint> covered;
    for (int n = 1; n <= PentominoPuzzle::kPieces; ++n)
        covered += puzzle_.squares(n);
    const int count = int(std::count_if(outline.begin(), outline.end(),
                                        [&](const QPoint &c) { return covered.contains(c); }));
    pb1_->setAccessibleDescription(outlineReading(cellBounds(outline), count, int(outline.size())));
}
