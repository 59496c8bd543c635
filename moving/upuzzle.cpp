#include "moving/upuzzle.h"

#include "app/random.h"
#include "app/uergebnis.h"
#include "ui/accessibleparts.h"
#include "ui/boardcursor.h"
#include "ui/movebinding.h"
#include "ui/pictures.h"
#include "ui/platform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace {
constexpr int kClientWidth = 920;
constexpr int kClientHeight = 604;
constexpr int kInfoWidth = 192;
constexpr int kStripWidth = 4;
constexpr int kBoxLeft = 40;
constexpr int kBoxTop = 48;
// Taken from the tile grid, so the paint box and the hidden picture keep the size of the whole
// board.
constexpr int kPictureWidth = TilePuzzle::kColumns * TilePuzzle::kTile;
constexpr int kPictureHeight = TilePuzzle::kRows * TilePuzzle::kTile;
constexpr int kCountFontPixels = 19;

const QString kPicture = QStringLiteral("WEIH"); // the embedded JPEG, weih.jpg
const QString kMoves = QStringLiteral("Züge ");
const QString kCorrect = QStringLiteral("korrekte Teile ");
const QString kSolved = QStringLiteral("Gratulation! Du hast das Bild korrekt zusammengesetzt!");
const QStringList kInfoLines = {
    QStringLiteral("Kurz vor Weihnachten "),   QStringLiteral("kommt nun auch der "),
    QStringLiteral("Weihnachtsmann "),         QStringLiteral("langsam zur Ruhe. "),
    QStringLiteral("Milliarden Geschenke "),   QStringLiteral("sind verteilt."),
    QString(),                                 QStringLiteral("Zum Abschluss möchte er "),
    QStringLiteral("allen ein schönes Fest "), QStringLiteral("wünschen und hat dies "),
    QStringLiteral("in einem Puzzlebild "),    QStringLiteral("versteckt."),
    QStringLiteral("Dieses soll "),            QStringLiteral("zusammengesetzt "),
    QStringLiteral("werden."),                 QString(),
    QStringLiteral("Ein linker Mausklick und "), QStringLiteral("Bewegung der Maus "),
    QStringLiteral("verschiebt ein "),         QStringLiteral("ausgewähltes Teil."),
};

// The squares of the picture, from the box's corner.
constexpr ui::BoardGeometry kSquares =
    ui::BoardGeometry::square(TilePuzzle::kColumns, TilePuzzle::kRows, QPoint(0, 0), TilePuzzle::kTile);

// The square (column, row from 1) of a position number.
QPoint squareCell(int position) { return TilePuzzle::squareOf(position) / TilePuzzle::kTile + QPoint(1, 1); }

QLabel *countLabel(QWidget *parent, int x, int y, const QString &text, const char *name)
{
    QLabel *label = ui::makeLabel(parent, x, y, text);
    label->setObjectName(QString::fromLatin1(name));
    ui::setWidgetFont(label, QStringLiteral("Verdana"), kCountFontPixels, ui::fsBold | ui::fsItalic, ui::clNavy);
    // Measured again because the font was set after the text.
    label->adjustSize();
    return label;
}
} // namespace

// ---------------------------------------------------------------- painting

void paintTiles(ui::Canvas &c, const TilePuzzle &tiles, const QImage &plainPicture)
{
    // The picture drawn for the surface's ratio; the tiles are cut from it in
    // logical pixels.
    const QImage &picture = ui::atRatio(plainPicture, c.image().devicePixelRatio());
    // Logical pixels, as both the target and the source rectangles are given in them.
    const int side = TilePuzzle::kTile;
    for (int col = 1; col <= TilePuzzle::kColumns; ++col)
        for (int row = 1; row <= TilePuzzle::kRows; ++row) {
            // Left out of this pass and drawn after it, so that no later tile can cover the
            // dragged one.
            if (tiles.isDragging() && tiles.grabbed() == QPoint(col, row))
                continue;
            // (col, row) names the piece by its home. Where it is drawn comes from its present
            // position; what is cut out of the picture comes from its home, so piece (2, 1) is
            // always cut one tile width from the left edge.
            const QPoint at = TilePuzzle::squareOf(tiles.position(col, row));
            c.copyRect(QRect(at, QSize(side, side)), picture, QRect((col - 1) * side, (row - 1) * side, side, side));
        }
    if (tiles.isDragging()) {
        const QPoint piece = tiles.grabbed();
        const QPoint at = TilePuzzle::squareOf(tiles.position(piece.x(), piece.y())) + tiles.displacement();
        c.copyRect(QRect(at, QSize(side, side)), picture,
                   QRect((piece.x() - 1) * side, (piece.y() - 1) * side, side, side));
    }
}

// ---------------------------------------------------------------- window

TFormpu::TFormpu() : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, ui::clWhite)
{
    ui::setWidgetFont(this, QStringLiteral("Verdana"), 13);

    QWidget *puzzle = ui::makePanel(client(), QRect(0, 0, kClientWidth, kClientHeight), ui::clWhite);
    puzzle->setObjectName(QStringLiteral("f_puzzle"));
    QWidget *panel1 = ui::makeInfoPanel(puzzle, QRect(0, 0, kInfoWidth, kClientHeight));
    panel1->setObjectName(QStringLiteral("Panel1"));
    ui::Memo *memo1 = ui::makeInfoMemo(panel1, QRect(12, 32, 168, 313), kInfoLines);
    memo1->setObjectName(QStringLiteral("Memo1"));
    memo1->setAccessibleName(QStringLiteral("Aufgabe"));
    memo1->setReadOnly(true);
    ui::makePanel(puzzle, QRect(kInfoWidth, 0, kStripWidth, kClientHeight), ui::clWhite)
        ->setObjectName(QStringLiteral("Panel17"));
    QWidget *panel4 = ui::makePanel(puzzle, QRect(kInfoWidth + kStripWidth, 0, kClientWidth - kInfoWidth - kStripWidth,
                                                  kClientHeight),
                                    ui::clWhite);
    panel4->setObjectName(QStringLiteral("Panel4"));

    const QRect box(kBoxLeft, kBoxTop, kPictureWidth, kPictureHeight);
    ipu0_ = new ui::PictureBox(panel4, box, QImage(), false, false);
    ipu0_->setObjectName(QStringLiteral("ipu0"));
    ipu0_->hide();
    paintBox1_ = new ui::PaintBox(panel4, box);
    paintBox1_->setObjectName(QStringLiteral("PaintBox1"));
    // Its parts and name come before anything asks a screen reader about it.
    ui::setAccessibleParts(paintBox1_, QStringLiteral("Puzzlebild"), [this] {
        QList<ui::AccessiblePart> parts;
        for (int row = 1; row <= TilePuzzle::kRows; ++row)
            for (int column = 1; column <= TilePuzzle::kColumns; ++column) {
                const QPoint piece = tiles_.pieceAt(TilePuzzle::homeOf(column, row));
                QString shows = QStringLiteral("Teil aus Zeile %1, Spalte %2").arg(piece.y()).arg(piece.x());
                if (piece == QPoint(column, row))
                    shows += QStringLiteral(", richtig");
                if (tiles_.isDragging() && tiles_.grabbed() == piece)
                    shows += QStringLiteral(", aufgenommen");
                // A tile carried by keys: the square under the cursor says
                // which tile is held over it, and would change places with it.
                else if (tiles_.isDragging() && cursor_ && cursor_->isShown() && cursor_->column() == column &&
                         cursor_->row() == row)
                    shows += QStringLiteral("; gehalten: Teil aus Zeile %1, Spalte %2")
                                 .arg(tiles_.grabbed().y())
                                 .arg(tiles_.grabbed().x());
                parts.append({QStringLiteral("Zeile %1, Spalte %2").arg(row).arg(column), shows,
                              kSquares.cellRect(column, row)});
            }
        return parts;
    });
    paintBox1_->onPaint = [this](ui::Canvas &c) { puzzledarstellen(c); };
    paintBox1_->onPainted = [this] { showCounts(); };
    paintBox1_->afterPaint = [this] { announceCompletion(); };
    paintBox1_->onMouseDown = [this](const ui::Mouse &m) { PaintBox1MouseDown(m); };
    paintBox1_->onMouseMove = [this](const ui::Mouse &m) { PaintBox1MouseMove(m); };
    paintBox1_->onMouseUp = [this](const ui::Mouse &m) { PaintBox1MouseUp(m); };

    l10_ = countLabel(panel4, 72, 552, QStringLiteral("Züge 0"), "L10");
    l2_ = countLabel(panel4, 408, 552, QStringLiteral("Zeit"), "L2");

    // Keyboard play: a cursor over the squares; a taken tile goes with it.
    cursor_ = new ui::BoardCursor(paintBox1_, [] { return kSquares; });
    // Space or Enter takes the tile (a press, as the mouse's), the next one
    // drops it (the release): a click in two keys.
    ui::BoardCursor::Carry carry;
    carry.holding = [this] { return tiles_.isDragging(); };
    cursor_->setCarry(std::move(carry));
    // A drop made again: the cursor goes to the tile taken from there, where it lies now.
    const auto redo = [this]() -> std::optional<HistoryPlace> {
        const TilePuzzle before = tiles_;
        const auto where = tiles_.redo();
        if (!where)
            return where;
        const QPoint piece = before.pieceAt(TilePuzzle::homeOf(where->column, where->row));
        const QPoint now = squareCell(tiles_.position(piece.x(), piece.y()));
        return HistoryPlace{now.x(), now.y()};
    };
    // Every change shows through the binding's refresh, by mouse, keys or
    // undo: the picture with its counts, then the squares and the one under
    // the cursor for a screen reader.
    moves_ = new ui::MoveBinding(this, {[this] { return tiles_.undo(); }, redo}, cursor_,
                                 [this] { paintBox1_->paintNow(); });
    moves_->locked = [this] { return awaitingVerdict_; };

    // The hidden menu's only entry: Esc, which does nothing.
    addShortcut({QKeySequence(Qt::Key_Escape)}, [] {})->setObjectName(QStringLiteral("M33"));
}

void TFormpu::formActivate()
{
    // Seeding comes before ListBox1Click, which starts the shuffled game.
    SeedFromClock();
    paintBox1_->move(paintBox1_->x(), kBoxTop);
    ipu0_->move(ipu0_->x(), kBoxTop);
    // Until ListBox1Click clears this, a paint reports false to notePainted, so a board shown
    // before the shuffle is not offered as a completion.
    loading_ = true;
    ListBox1Click();
    paintBox1_->setFocus();
}

void TFormpu::ListBox1Click()
{
    LoadPicture();
    loading_ = false;
    tiles_.start();
    moves_->refresh();
}

void TFormpu::LoadPicture()
{
    // The picture lookup decodes the JPEG once; on a dense screen the tiles
    // are cut from the scene drawn at twice the resolution.
    ipu0_->setImage(ui::picture(kPicture));
}

void TFormpu::puzzledarstellen(ui::Canvas &c) const { paintTiles(c, tiles_, ipu0_->image()); }

void TFormpu::showCounts()
{
    l10_->setText(kMoves + QString::number(tiles_.moves()));
    l10_->adjustSize();
    l2_->setText(kCorrect + QString::number(tiles_.piecesInPlace()));
    l2_->adjustSize();
    ui::announceStatus(l2_, l2_->text());
    if (tiles_.notePainted(!loading_)) {
        verdictDue_ = true;
        awaitingVerdict_ = true;
    }
}

void TFormpu::announceCompletion()
{
    if (!verdictDue_)
        return;
    // No longer due once its box opens: the box takes the activation, and
    // the repaints under it must not open a second one.
    verdictDue_ = false;
    MarkDoorSolved(kDoor);
    const QPointer<TFormpu> self(this);
    ui::showMessage(kSolved);
    if (!self)
        return;
    awaitingVerdict_ = false;
    // The finished picture shows as a mouse player sees it, without the frame.
    cursor_->hide();
}

void TFormpu::PaintBox1MouseDown(const ui::Mouse &m)
{
    // Nothing shows yet: the tile lifts with the first move.
    if (!awaitingVerdict_)
        tiles_.press(m.button == Qt::LeftButton, m.x, m.y);
}

void TFormpu::PaintBox1MouseMove(const ui::Mouse &m)
{
    // A tile held by the keys goes with the keys, not with a passing pointer.
    if (cursor_->isPressed() && m.buttons == Qt::NoButton)
        return;
    if (!awaitingVerdict_ && tiles_.move(m.x, m.y))
        moves_->refresh();
}

void TFormpu::PaintBox1MouseUp(const ui::Mouse &m)
{
    if (!awaitingVerdict_ && tiles_.release(m.x, m.y))
        moves_->refresh();
}
