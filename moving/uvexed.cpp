/*
 * Shows a store room of presents, lets the player shift them by mouse or by a key-driven cursor,
 * and declares the win when the room is cleared. The mouse handlers turn pixels into cells and
 * pass them to store_, which decides what happens; afterwards they refresh the undo binding and
 * test for the win. The window also registers itself as the store's animation, and carried, fell,
 * vanishing and vanished put the steps on the screen. Painting and animation share bitmap_, and
 * boardHeld_ tells whether a paint redraws it from the store or shows it as it stands.
 */
#include "moving/uvexed.h"

#include "ui/boardcursor.h"
#include "ui/movebinding.h"
#include "ui/pictures.h"
#include "ui/platform.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <cmath>

namespace {
constexpr int kClientWidth = 977;
constexpr int kClientHeight = 627;
constexpr int kPanelWidth = 193;
constexpr int kBoardWidth = 640;  // ten columns of 64
constexpr int kBoardHeight = 576; // nine rows of 64
constexpr int kFirstDrawnRow = 2; // row 1 is never drawn
constexpr int kLabelTop = 24;
constexpr int kLabelPoints = 10;
constexpr int kFallPauseMs = 50;
constexpr int kVanishSquares = 32;
constexpr int kBusyPauseSteps = 20000;
// Presents "i".."m" are never in the level; they get a plain grey.
constexpr ui::TColor kUnnamedPresent = ui::clGray;

const QString kFont = QStringLiteral("Verdana");
const QString kWallTile = QStringLiteral("PRESENT_WALL");
const QString kSolved = QStringLiteral("Gratulation! Alle Geschenke sind bei den \"Kindern\"!");

// The table below is indexed by cell - 'a', so its order is the order of the letters. Labels are
// UTF-8 and have to be read with fromUtf8, or the "ß" of the first one would be spoilt.
struct PresentKind {
    ui::TColor fill;
    const char *label;
    ui::TColor labelColour;
};
// Presents "a".."h".
const PresentKind kKinds[] = {
    {16711680, "Gauß", ui::clWhite},      {255, "Leibniz", ui::clWhite},       {16711935, "Newton", ui::clWhite},
    {65535, "Euklid", ui::clBlack},       {32768, "Kepler", ui::clWhite},      {65280, "Euler", ui::clBlack},
    {8388736, "Hilbert", ui::clWhite},    {16752640, "Einstein", ui::clBlack},
};

const QStringList kInfoLines = {
    QStringLiteral("Das neue Geschenke-"),
    QStringLiteral("Transportsystem des "),
    QStringLiteral("Weihnachtsmanns "),
    QStringLiteral("\"teleportiert\" die "),
    QStringLiteral("Geschenke mit der "),
    QStringLiteral("gleichen Adresse, wenn "),
    QStringLiteral("diese unmittelbar neben "),
    QStringLiteral("oder übereinander liegen."),
    QStringLiteral("Leider ist das Lager "),
    QStringLiteral("schlecht eingeräumt. "),
    QStringLiteral("Aufgabe ist es, alle "),
    QStringLiteral("Geschenke zu senden."),
    QString(),
    QStringLiteral("Kein Geschenk darf "),
    QStringLiteral("vergessen werden, sonst "),
    QStringLiteral("ist ein \"Kind\" sehr traurig."),
    QString(),
    QStringLiteral("Die Geschenke werden mit "),
    QStringLiteral("der Maus nach links oder "),
    QStringLiteral("rechts verschoben."),
    QStringLiteral("Nach unten fallen die "),
    QStringLiteral("Päckchen, wenn sich unter "),
    QStringLiteral("ihnen ein leeres Feld "),
    QStringLiteral("befindet."),
};

// Only the upper bound is tested here: 'h' gives 7 and has an entry, 'i' gives 8 and has none.
// Keeping out cells below 'a', which would index before the table, is left to isPresent.
bool isNamed(char cell) { return PresentStore::isPresent(cell) && cell - 'a' < int(std::size(kKinds)); }

// The name on a present, or its upper-case letter if it has none.
QString presentLabel(char cell)
{
    // A present without a name shows its capital: 'i' is 8 places after 'a' and becomes "I".
    return isNamed(cell) ? QString::fromUtf8(kKinds[cell - 'a'].label) : QString(QChar(cell - 'a' + 'A'));
}

// The busy pause after each square of a vanishing present: its length is
// whatever the processor needs. Start and result pass through volatile
// variables, so the compiler can neither work the loop out nor drop it.
volatile double busyStart = 1;
volatile double busySink = 0;
void busyPause()
{
    double x = busyStart;
    // Each sine needs the result of the one before, so the steps have to run in turn. The 32
    // squares of one vanishing present add up to 640,000 of them, during which this thread handles
    // no events.
    for (int i = 0; i < kBusyPauseSteps; ++i)
        x = std::sin(x);
    busySink = x;
}
} // namespace

// ---------------------------------------------------------------- painting

PresentGeometry PresentGeometry::forArea(int width, int height)
{
    // Centres the board by whole-number division: the paint box of 784 x 627 pixels gives a left
    // margin of 72 and a top margin of 25. Painting, mouse, cursor and screen reader all start
    // from this, so a click meets the cell that is drawn there.
    return {(width - kBoardWidth) / 2, (height - kBoardHeight) / 2};
}

// Draws the whole room from the store, cell by cell: first the filling, then the frame, then the
// label. The margins come from the canvas size, so the canvas must be as large as the paint box
// that the mouse handlers measure.
void paintPresentStore(ui::Canvas &c, const PresentStore &store, const QImage &wallTile)
{
    const PresentGeometry g = PresentGeometry::forArea(c.width(), c.height());
    c.setFont(kFont, kLabelPoints);
    c.setPenColor(ui::clBlack);
    c.setPenWidth(1);
    for (int row = kFirstDrawnRow; row <= PresentStore::kLastRow; ++row)
        for (int column = 1; column <= PresentStore::kLastColumn; ++column) {
            const QPoint corner = g.corner(column, row);
            const int l = corner.x(), t = corner.y();
            const char cell = store.at(column, row);
            const bool present = PresentStore::isPresent(cell);
            const int kind = cell - 'a';
            const bool named = isNamed(cell);
            if (cell == PresentStore::kWall) {
                // The tile is drawn before the frame and starts one pixel inside it. The clear
                // brush then lets the rectangle below add its outline without painting over the
                // tile.
                c.draw(l + 1, t + 1, wallTile);
                c.setBrushStyle(ui::BrushStyle::Clear);
            } else if (present) {
                c.setBrushColor(named ? kKinds[kind].fill : kUnnamedPresent);
            } else if (cell == PresentStore::kEmpty) {
                c.setBrushColor(ui::clWhite);
            }
            // The rectangle ends one pixel past the 64-pixel cell, so neighbouring frames overlap
            // instead of standing side by side as double lines.
            c.rectangle(l, t, l + PresentGeometry::kCell + 1, t + PresentGeometry::kCell + 1);
            if (!present)
                continue;
            const QString label = presentLabel(cell);
            c.setFontColor(named ? kKinds[kind].labelColour : ui::clWhite);
            // Centres the name by its measured width: a label 40 pixels wide starts 12 pixels into
            // the cell. The font must therefore be set before this loop.
            c.textOut(l + PresentGeometry::kCell / 2 - c.textWidth(label) / 2, t + kLabelTop, label);
        }
}

// ---------------------------------------------------------------- window

Tvexed::Tvexed() : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, ui::clWhite), ListBox1(PresentStore::levelList())
{
    ui::setWidgetFont(this, QStringLiteral("MS Sans Serif"), 11);

    P2 = ui::makeInfoPanel(client(), QRect(0, 0, kPanelWidth, kClientHeight));
    P2->setObjectName(QStringLiteral("P2"));
    ui::setWidgetFont(P2, kFont, 12);
    b_zurueck = ui::makeButton(P2, QRect(28, 32, 137, 25), QStringLiteral("Zurücksetzen"));
    b_zurueck->setObjectName(QStringLiteral("b_zurueck"));
    connect(b_zurueck, &QPushButton::clicked, this, [this] { D2Click(); });
    Me1 = ui::makeInfoMemo(P2, QRect(8, 80, 177, 377), kInfoLines);
    Me1->setObjectName(QStringLiteral("Me1"));
    Me1->setAccessibleName(QStringLiteral("Aufgabe"));

    // This box stays hidden and only holds the wall tile, which pb1Paint takes from it for each
    // redraw.
    Image1 = new ui::PictureBox(client(), 0, 0, ui::picture(kWallTile));
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->hide();

    // The paint box takes what the panel leaves of the client area, 977 - 193 = 784 pixels in
    // width.
    pb1 = new ui::PaintBox(client(), QRect(kPanelWidth, 0, kClientWidth - kPanelWidth, kClientHeight));
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->setAccessibleName(QStringLiteral("Lager"));
    pb1->onPaint = [this](ui::Canvas &c) { pb1Paint(c); };
    pb1->onMouseDown = [this](const ui::Mouse &m) { pb1MouseDown(m); };
    pb1->onMouseMove = [this](const ui::Mouse &m) { pb1MouseMove(m); };
    pb1->onMouseUp = [this](const ui::Mouse &m) { pb1MouseUp(m); };
    ui::setAccessibleParts(pb1, QStringLiteral("Lager"), [this] { return roomParts(); });

    // The geometry is worked out whenever the cursor asks, so it goes by the present size of the
    // paint box rather than the size at creation.
    cursor_ = new ui::BoardCursor(pb1, [this] {
        const PresentGeometry g = PresentGeometry::forArea(pb1->width(), pb1->height());
        return ui::BoardGeometry::square(kCursorColumns, kCursorRows, g.corner(kCursorFirstColumn, kCursorFirstRow),
                                         PresentGeometry::kCell);
    });
    // Space or Enter takes the present under the cursor and lets it go
    // again; a held present goes only sideways, and Esc lets it go too.
    // Where it comes to rest, the cursor follows.
    ui::BoardCursor::Carry carry;
    carry.vertical = false;
    carry.escapeLetsGo = true;
    // A present held by the mouse is the mouse's.
    carry.mayTake = [this] { return !ignoresInput() && !store_.dragging(); };
    carry.holding = [this] { return store_.dragging(); };
    // The store counts from its own first column and the cursor from 1, hence the shift. The row
    // can be the cursor's own because a carried present moves only sideways.
    carry.heldCell = [this] { return QPoint(store_.heldColumn() - kCursorFirstColumn + 1, cursor_->row()); };
    // The present may have fallen after it was let go, so the cursor goes to the landing cell the
    // store reports, not to the cell of release.
    carry.ended = [this] {
        if (!ignoresInput())
            cursorTo(store_.landedColumn(), store_.landedRow(), true);
    };
    cursor_->setCarry(std::move(carry));
    // Created after the cursor because it is given the cursor to work with; the last argument
    // redraws the board.
    moves_ = new ui::MoveBinding(this, ui::stepsOf(store_), cursor_, [this] { drawBoardNow(); });
    // Undo and redo stay locked once the win is being declared, also while winTest lets waiting
    // events through.
    moves_->locked = [this] { return winning_; };
    moves_->placeCursor = [this](const HistoryPlace &where) { cursorTo(where.column, where.row, false); };

    // Comes last, since the animation methods draw on pb1, which has to exist by then.
    store_.setAnimation(this);
}

void Tvexed::formActivate()
{
    // Activation empties the store and then takes the same path as the reset button; the focus
    // goes to the board so that the arrow keys reach the cursor without a click.
    store_.clearToZero();
    D2Click();
    pb1->setFocus();
}

void Tvexed::D2Click()
{
    if (ignoresInput())
        return;
    // A present held by the keys is let go first, as the mouse's would be.
    cursor_->endCarry();
    // Asked a second time because letting go of a present can itself set off a fall, a vanishing
    // or the win, and the room must not be reset in the middle of that.
    if (ignoresInput())
        return;
    store_.reset(ListBox1);
    moves_->refresh();
}

void Tvexed::pb1Paint(ui::Canvas &c)
{
    // While a present vanishes, its squares are drawn on the surface itself:
    // a paint then shows the surface as it is.
    const qreal ratio = pb1->devicePixelRatioF();
    // The second condition covers a vanishing that begins before the first paint: without a bitmap
    // there is nothing to show, so one is drawn from the store even then.
    if (!boardHeld_ || bitmap_.isNull()) {
        // The bitmap is kept between paints and made anew only when the box size or the screen's
        // pixel ratio no longer fits. A box of 784 x 627 at ratio 2 needs 1568 x 1254 real pixels.
        // A bitmap that still fits is wiped to white instead.
        if (bitmap_.isNull() || bitmap_.devicePixelRatio() != ratio || bitmap_.size() != pb1->size() * ratio)
            bitmap_ = ui::makeBitmap(pb1->width(), pb1->height(), ratio);
        else
            bitmap_.fill(Qt::white);
        ui::Canvas off(bitmap_);
        paintPresentStore(off, store_, Image1->image());
    }
    c.draw(0, 0, bitmap_);
}

void Tvexed::pb1MouseDown(const ui::Mouse &m)
{
    if (ignoresInput())
        return;
    // Measured afresh for each event, from the same box size as the bitmap, so the cell found is
    // the cell seen.
    const PresentGeometry g = PresentGeometry::forArea(pb1->width(), pb1->height());
    store_.press(g.columnAt(m.x), g.rowAt(m.y));
    moves_->refresh();
}

void Tvexed::pb1MouseMove(const ui::Mouse &m)
{
    if (ignoresInput() || !store_.dragging())
        return;
    // A present held by the keys goes with the keys, not with a passing pointer.
    if (cursor_->isPressed() && m.buttons == Qt::NoButton)
        return;
    const PresentGeometry g = PresentGeometry::forArea(pb1->width(), pb1->height());
    // A drop into an empty cell above an empty cell ends the drag as a release.
    const PresentStore::MoveResult result = store_.move(g.columnAt(m.x), g.rowAt(m.y));
    if (result != PresentStore::MoveResult::Ignored)
        moves_->refresh();
    // The drag is already over at this point, so the win is tested here and not left to the
    // button's release.
    if (result == PresentStore::MoveResult::Dropped)
        winTest();
}

void Tvexed::pb1MouseUp(const ui::Mouse &m)
{
    if (ignoresInput())
        return;
    const PresentGeometry g = PresentGeometry::forArea(pb1->width(), pb1->height());
    // False means the release had nothing to let go, so there is no change to show and no win to
    // test.
    if (!store_.release(g.columnAt(m.x), g.rowAt(m.y)))
        return;
    moves_->refresh();
    winTest();
}

// ---------------------------------------------------------------- keys

void Tvexed::cursorTo(int column, int row, bool show)
{
    // Turns a store cell into a cursor cell counted from 1. A cell outside the cursor's range,
    // which is smaller than what the store can name, leaves the cursor where it is.
    const int c = column - kCursorFirstColumn + 1, r = row - kCursorFirstRow + 1;
    if (c < 1 || c > kCursorColumns || r < 1 || r > kCursorRows)
        return;
    if (show)
        cursor_->moveTo(c, r);
    else
        cursor_->follow(c, r);
}

// Builds the spoken list row by row on each request. Rows and columns are named as the cursor
// counts them, while the content and the rectangle are looked up with the store's own numbers,
// hence the two pairs of indices.
QList<ui::AccessiblePart> Tvexed::roomParts() const
{
    const PresentGeometry g = PresentGeometry::forArea(pb1->width(), pb1->height());
    QList<ui::AccessiblePart> parts;
    for (int row = 1; row <= kCursorRows; ++row)
        for (int column = 1; column <= kCursorColumns; ++column) {
            const int c = column + kCursorFirstColumn - 1, r = row + kCursorFirstRow - 1;
            const char cell = store_.at(c, r);
            QString value = PresentStore::isPresent(cell) ? presentLabel(cell)
                            : cell == PresentStore::kWall ? QStringLiteral("Wand")
                                                          : QStringLiteral("leer");
            // Without this addition a listener could not tell a present being carried from one at
            // rest.
            if (store_.dragging() && c == store_.heldColumn() && r == store_.heldRow())
                value += QStringLiteral(", gehalten");
            parts.append({QStringLiteral("Zeile %1, Spalte %2").arg(row).arg(column), value, g.cellRect(c, r)});
        }
    return parts;
}

void Tvexed::nachrutschen() { store_.nachrutschen(); }

void Tvexed::carried() { drawBoardNow(); }

void Tvexed::fell()
{
    // The pause comes before the drawing, so the previous picture stays visible for 50 ms before
    // the present appears lower down.
    ui::pause(kFallPauseMs);
    drawBoardNow();
}

void Tvexed::vanishing(int column, int row)
{
    // Set before the early return, so that vanished finds the same state whether or not the
    // squares were drawn. From here on pb1Paint leaves bitmap_ alone; otherwise each paint would
    // redraw the room and wipe the squares.
    boardHeld_ = true;
    if (bitmap_.isNull() || !pb1->isVisible())
        return;
    const PresentGeometry g = PresentGeometry::forArea(pb1->width(), pb1->height());
    const QPoint centre = g.corner(column, row) + QPoint(PresentGeometry::kCell / 2, PresentGeometry::kCell / 2);
    // The white square grows from the middle of the cell by one pixel on each side per step. At k
    // = 32 it runs from the cell's corner to the corner plus 65, exactly the rectangle that
    // paintPresentStore draws for a cell.
    for (int k = 1; k <= kVanishSquares; ++k) {
        {
            // The inner block ends this canvas before paintNow, because pb1Paint then reads the
            // same bitmap and the drawing on it has to be finished.
            ui::Canvas surface(bitmap_);
            surface.setBrushColor(ui::clWhite);
            surface.rectangle(centre.x() - k, centre.y() - k, centre.x() + k + 1, centre.y() + k + 1);
        }
        pb1->paintNow();
        busyPause();
    }
}

void Tvexed::vanished()
{
    // Must be cleared before the redraw; while it is set, the paint would show the bitmap with its
    // squares and not the store.
    boardHeld_ = false;
    drawBoardNow();
}

void Tvexed::drawBoardNow() { pb1->paintNow(); }

void Tvexed::winTest()
{
    if (!store_.isCleared())
        return;
    // Input that waited for the animations is let through and ignored.
    winning_ = true;
    // Handling events can close and destroy the window. The guarded pointer turns null in that
    // case, and declareWin is not called on an object that is gone.
    const QPointer<Tvexed> self(this);
    QCoreApplication::processEvents();
    if (self)
        declareWin(kSolved);
}
