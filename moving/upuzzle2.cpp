/*
 * Shows a tray of numbered sliding blocks, each a picture control of its own, while tray_ holds
 * the positions and decides which way a press slides a block. A mouse press goes through the
 * block's handler to a move method of tray_, and follow then carries the answer to the control,
 * the cursor and the move binding. Shift with an arrow and a screen reader's action on a cell are
 * turned into clicks at a point on the tray. Undo, redo and reset change tray_ alone and show
 * through the binding's refresh, which runs placeBlocks. So tray_ always changes first and the
 * controls after it.
 */
#include "moving/upuzzle2.h"

#include "ui/accessibleparts.h"
#include "ui/arrowkeys.h"
#include "ui/boardcursor.h"
#include "ui/movebinding.h"
#include "ui/pictures.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <functional>

namespace {
constexpr int kClientWidth = 688;
constexpr int kClientHeight = 409;
constexpr int kInfoWidth = 185;
constexpr QSize kTraySize(416, 336);
// The tray's inner margin: cell (1, 1) has its corner at (8, 8).
constexpr int kTrayMargin = 8;
constexpr int kCell = BlockTray::kCellPixels;
// Where block 1's control stands when the puzzle is solved.
constexpr QPoint kGoal(kTrayMargin + 3 * kCell, kTrayMargin + 2 * kCell);

const QString kFont = QStringLiteral("Verdana");
const QString kSolved = QStringLiteral("Gratulation! Das Puzzle wurde gelöst!");
const QString kReset = QStringLiteral("Zurücksetzen");

// The block numbers: Verdana 32 points bold, maroon, on the picture.
constexpr int kNumberPoints = 32;
constexpr ui::TColor kNumberColour = ui::clMaroon;

struct BlockLook {
    const char *control;
    int picture;
    QPoint number;    // top-left corner of the digit on the picture
    const char *kind; // what a screen reader calls the block, before its number
};
// The block number is the index, so entry 0 is a filler. Blocks of one shape share a picture, 4
// and 5 for instance, which is why the digit is not part of it and LabelBlock has to write it on.
const BlockLook kLooks[BlockTray::kBlocks + 1] = {
    {"", 0, {}, ""},
    {"s1", 7007, {58, 48}, "Großes Quadrat"},
    {"s2", 7009, {22, 48}, "Hohes Rechteck"},
    {"s3", 7009, {22, 48}, "Hohes Rechteck"},
    {"S4", 7010, {22, 11}, "Kleines Quadrat"},
    {"s5", 7010, {22, 11}, "Kleines Quadrat"},
    {"s6", 7009, {22, 48}, "Hohes Rechteck"},
    {"s7", 7009, {22, 48}, "Hohes Rechteck"},
    {"s8", 7008, {58, 11}, "Breites Rechteck"},
    {"s9", 7008, {58, 11}, "Breites Rechteck"},
};

const QStringList kInfoLines = {
    QStringLiteral("In diesem Jahr gibt es"),
    QStringLiteral("ein schwieriges Puzzle"),
    QStringLiteral("vom Weihnachtsmann."),
    QString(),
    QStringLiteral("Ziel dieses "),
    QStringLiteral("Schiebepuzzles ist es,"),
    QStringLiteral("das Quadrat mit der "),
    QStringLiteral("Nummer 1 an die Stelle "),
    QStringLiteral("der Rechtecke 8 und "),
    QStringLiteral("9 zu verschieben. "),
    QString(),
    QStringLiteral("Ein Feld wird durch "),
    QStringLiteral("Mausklick bewegt. Klick "),
    QStringLiteral("im linken Bereich "),
    QStringLiteral("bewegt nach links, im "),
    QStringLiteral("oberen nach oben, "),
    QStringLiteral("usw..."),
    QString(),
    QStringLiteral("Nach Sam Loyd ist das "),
    QStringLiteral("Puzzle in 59 Schritten "),
    QStringLiteral("lösbar!"),
};

// The control's corner on the tray for a block's top-left cell.
constexpr ui::BoardGeometry kTrayCells =
    ui::BoardGeometry::square(BlockTray::kColumns, BlockTray::kRows, QPoint(kTrayMargin, kTrayMargin), kCell);
QPoint cellCorner(int column, int row) { return kTrayCells.corner(column, row); }

QRect cellRect(int column, int row) { return kTrayCells.cellRect(column, row); }

// "Spalte 3" or "Spalte 1 bis 2": the cells a block covers one way.
QString span(const char *what, int first, int count)
{
    const QString from = QString::fromUtf8(what) + QLatin1Char(' ') + QString::number(first);
    // The last cell is first + count - 1: first 3 and count 2 read "3 bis 4", while a count of 1
    // leaves the bare number.
    return count == 1 ? from : from + QStringLiteral(" bis ") + QString::number(first + count - 1);
}

// The ways a block slides, as a screen reader names them.
struct Way {
    BlockTray::Direction direction;
    const char *name;
};
// slideWays walks this table, so its order is the order in which a reading names the directions.
// None has no entry, and wayName gives an empty string for it.
constexpr Way kWays[] = {{BlockTray::Direction::Left, "links"},
                         {BlockTray::Direction::Right, "rechts"},
                         {BlockTray::Direction::Up, "oben"},
                         {BlockTray::Direction::Down, "unten"}};

QString wayName(BlockTray::Direction d)
{
    for (const Way &w : kWays)
        if (w.direction == d)
            return QString::fromUtf8(w.name);
    return {};
}

// The step is counted in cells, not pixels, with rows growing downwards, so Down is (0, 1). None
// gives (0, 0).
QPoint stepOf(BlockTray::Direction d)
{
    switch (d) {
    case BlockTray::Direction::Left: return {-1, 0};
    case BlockTray::Direction::Right: return {1, 0};
    case BlockTray::Direction::Up: return {0, -1};
    case BlockTray::Direction::Down: return {0, 1};
    case BlockTray::Direction::None: break;
    }
    return {};
}

} // namespace

// The order matters towards the end: loydein labels the blocks and refreshes through moves_, so
// the block controls, the cursor and the binding must all exist before it runs.
Tfpuzzle::Tfpuzzle() : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, ui::clWhite)
{
    ui::setWidgetFont(this, QStringLiteral("MS Sans Serif"), 11);
    QWidget *p5 = ui::makePanel(client(), QRect(0, 0, kClientWidth, kClientHeight), ui::clWhite);
    p5->setObjectName(QStringLiteral("P5"));

    QWidget *loyd = ui::makeInfoPanel(p5, QRect(0, 0, kInfoWidth, kClientHeight));
    loyd->setObjectName(QStringLiteral("loyd"));
    ui::setWidgetFont(loyd, kFont, 12);
    QPushButton *d10 = ui::makeButton(loyd, QRect(24, 26, 129, 25), kReset);
    d10->setObjectName(QStringLiteral("D10"));
    connect(d10, &QPushButton::clicked, this, [this] { loydein(); });
    ui::Memo *m8 = ui::makeInfoMemo(loyd, QRect(8, 71, 161, 402), kInfoLines);
    m8->setObjectName(QStringLiteral("M8"));
    m8->setAccessibleName(QStringLiteral("Aufgabe"));
    m8->setReadOnly(true);

    p7_ = ui::makePanel(p5, QRect(kInfoWidth, 0, kClientWidth - kInfoWidth, kClientHeight), ui::clWhite);
    p7_->setObjectName(QStringLiteral("P7"));
    p7_->installEventFilter(this);
    p8_ = ui::makePanel(p7_, QRect(QPoint(0, 0), kTraySize), ui::clSilver);
    p8_->setObjectName(QStringLiteral("P8"));
    // The first centring is done by hand, as the tray has only now been made; later ones come from
    // P7's resize events.
    P7Resize();

    using Handler = void (Tfpuzzle::*)(const ui::Mouse &);
    // Indexed by block number like kLooks, with nothing at 0. Each handler stands for one block,
    // because the press itself carries only a position.
    const Handler handlers[BlockTray::kBlocks + 1] = {
        nullptr,
        &Tfpuzzle::s1MouseDown,
        &Tfpuzzle::s2MouseDown,
        &Tfpuzzle::s3MouseDown,
        &Tfpuzzle::S4MouseDown,
        &Tfpuzzle::s5MouseDown,
        &Tfpuzzle::s6MouseDown,
        &Tfpuzzle::s7MouseDown,
        &Tfpuzzle::s8MouseDown,
        &Tfpuzzle::s9MouseDown,
    };
    for (int b = 1; b <= BlockTray::kBlocks; ++b) {
        // The corner (0, 0) and the picture without a digit are only a start: loydein labels and
        // places every block before the constructor ends.
        auto *block = new ui::PictureBox(p8_, 0, 0, ui::picture(kLooks[b].picture));
        block->setObjectName(QString::fromLatin1(kLooks[b].control));
        block->setAccessibleName(QString::fromUtf8(kLooks[b].kind) + QLatin1Char(' ') + QString::number(b));
        // The handler is captured by value, since the table it comes from is gone when the
        // constructor returns.
        block->onMouseDown = [this, h = handlers[b]](const ui::Mouse &m) { (this->*h)(m); };
        // Lets eventFilter see the block's paint events, where a label drawn for another screen
        // density is replaced.
        block->installEventFilter(this);
        blocks_[std::size_t(b)] = block;
    }

    // The keyboard's cursor over the cells, drawn above the blocks.
    cursor_ = new ui::BoardCursor(p8_, [] { return kTrayCells; });
    cursor_->onKey = [this](QKeyEvent *e) { return key(e); };
    ui::setAccessibleParts(p8_, QStringLiteral("Spielfeld"), [this] {
        QList<ui::AccessiblePart> parts;
        // Worked out once for the whole reading: every empty cell looks at the ways of all blocks,
        // and each way may take nine probes of the rules.
        SlideWays ways;
        for (int b = 1; b <= BlockTray::kBlocks; ++b)
            ways[std::size_t(b)] = slideWays(b);
        for (int row = 1; row <= BlockTray::kRows; ++row)
            for (int column = 1; column <= BlockTray::kColumns; ++column) {
                parts.append({QStringLiteral("Zeile %1, Spalte %2").arg(row).arg(column),
                              cellReading(column, row, ways), cellRect(column, row), false,
                              [this, column, row] { clickCell(column, row); }});
            }
        return parts;
    });
    // A slide made again: the cursor goes to the block that slid, where it stands now.
    const auto redo = [this]() -> std::optional<HistoryPlace> {
        // The redo itself does not say which block slid, so the tray is copied first and the block
        // whose corner differs afterwards is the one.
        const BlockTray before = tray_;
        if (!tray_.redo())
            return std::nullopt;
        for (int b = 1; b <= BlockTray::kBlocks; ++b)
            if (before.leftColumn(b) != tray_.leftColumn(b) || before.topRow(b) != tray_.topRow(b))
                return HistoryPlace{tray_.leftColumn(b), tray_.topRow(b)};
        return HistoryPlace{};
    };
    // Undo and redo touch only tray_; placeBlocks, handed over as the refresh, is what brings the
    // controls back in line with it.
    moves_ = new ui::MoveBinding(this, {[this] { return tray_.undo(); }, redo}, cursor_, [this] { placeBlocks(); });
    loydein();
}

void Tfpuzzle::formActivate() { p8_->setFocus(); }

void Tfpuzzle::P7Resize()
{
    // At the window's own size P7 is 503 by 409, so the tray of 416 by 336 lands at (43, 36),
    // halves being cut off.
    p8_->move((p7_->width() - p8_->width()) / 2, (p7_->height() - p8_->height()) / 2);
}

// The events are only watched here; whether one is swallowed is left to the base class.
bool Tfpuzzle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == p7_ && event->type() == QEvent::Resize)
        P7Resize();
    // A window moved to a screen of another density labels its blocks anew
    // before they show there.
    if (event->type() == QEvent::Paint)
        for (int b = 1; b <= BlockTray::kBlocks; ++b)
            if (watched == blocks_[std::size_t(b)] && !labelledForScreen(b))
                LabelBlock(b);
    return ui::PuzzleWindow::eventFilter(watched, event);
}

void Tfpuzzle::loydein()
{
    // While input is locked a reset is dropped, not kept for later.
    if (inputLocked())
        return;
    tray_.reset();
    for (int b = 1; b <= BlockTray::kBlocks; ++b)
        LabelBlock(b);
    moves_->refresh();
}

// Sets every control outright from tray_, whatever its position was, so it can run after any
// change and running it twice does no harm.
void Tfpuzzle::placeBlocks()
{
    for (int b = 1; b <= BlockTray::kBlocks; ++b) {
        blocks_[std::size_t(b)]->move(cellCorner(tray_.leftColumn(b), tray_.topRow(b)));
        describePlace(b);
    }
}

void Tfpuzzle::LabelBlock(int block)
{
    // The number is written on the tile as drawn for the control's screen,
    // so on a denser screen both stay sharp.
    ui::PictureBox *control = blocks_[std::size_t(block)];
    // The copy gives this block pixels of its own; the digit must not end up in a picture that
    // other blocks use too.
    QImage picture = ui::atRatio(ui::picture(kLooks[block].picture), control->devicePixelRatioF()).copy();
    {
        // The inner scope ends the canvas, so the drawing is finished before setImage gets the
        // picture.
        ui::Canvas c(picture);
        c.setFont(kFont, kNumberPoints, ui::fsBold, kNumberColour);
        c.setBrushStyle(ui::BrushStyle::Clear);
        c.textOut(kLooks[block].number.x(), kLooks[block].number.y(), QString::number(block));
    }
    control->setImage(picture);
}

bool Tfpuzzle::labelledForScreen(int block) const
{
    const ui::PictureBox *control = blocks_[std::size_t(block)];
    // Compared in whole hundredths, so rounding noise does not count as another screen: 1.25 and
    // 1.2501 both give 125.
    return qRound(control->image().devicePixelRatio() * 100) == qRound(control->devicePixelRatioF() * 100);
}

// Expects tray_ to have made the move already and the control to stand where it was before. With
// None, the answer to a press that moves nothing, it returns before touching the control, the
// cursor or the binding.
void Tfpuzzle::follow(int block, BlockTray::Direction d)
{
    QPoint step;
    switch (d) {
    case BlockTray::Direction::Left: step = {-kCell, 0}; break;
    case BlockTray::Direction::Right: step = {kCell, 0}; break;
    case BlockTray::Direction::Up: step = {0, -kCell}; break;
    case BlockTray::Direction::Down: step = {0, kCell}; break;
    case BlockTray::Direction::None: return;
    }
    ui::PictureBox *control = blocks_[std::size_t(block)];
    control->move(control->pos() + step);
    // A cursor on the block stays on it: it moves with the block.
    const QPoint cells = step / kCell;
    // tray_ is already in its new state, so the cursor was on the block exactly if the block now
    // covers the cell one step further. Take a one-cell block sliding from column 2 to 3: a cursor
    // in column 2 finds it at 3 and goes along, a cursor in column 1 finds column 2 vacated and
    // stays.
    if (cursor_->isShown() && tray_.at(cursor_->column() + cells.x(), cursor_->row() + cells.y()) == block)
        cursor_->moveTo(cursor_->column() + cells.x(), cursor_->row() + cells.y());
    // Comes after the cursor has moved, so the refresh finds it on its final cell.
    moves_->refresh();
}

QString Tfpuzzle::place(int block) const
{
    return span("Spalte", tray_.leftColumn(block), BlockTray::widthOf(block)) + QStringLiteral(", ") +
           span("Zeile", tray_.topRow(block), BlockTray::heightOf(block));
}

void Tfpuzzle::describePlace(int block) { blocks_[std::size_t(block)]->setAccessibleDescription(place(block)); }

void Tfpuzzle::s1MouseDown(const ui::Mouse &)
{
    if (inputLocked())
        return;
    // The spot of the press is not passed on: for this block tray_ picks the direction itself.
    follow(1, tray_.moveBigBlock());
    // Tests the control's position, so it has to come after follow. kGoal is the corner of column
    // 4, row 3. Undo and redo do not pass here and so never declare a win.
    if (blocks_[1]->pos() == kGoal)
        declareWin(kSolved);
}

void Tfpuzzle::MoveTallBlock(int block, int y)
{
    // The lock is asked before tray_ is, here and in the two methods below, because the call in
    // the argument already changes the tray. Only the height of the press counts for a tall block,
    // only its x for a wide one, and both for a small one.
    if (!inputLocked())
        follow(block, tray_.moveTallBlock(block, y));
}

void Tfpuzzle::MoveSmallBlock(int block, int x, int y)
{
    if (!inputLocked())
        follow(block, tray_.moveSmallBlock(block, x, y));
}

void Tfpuzzle::MoveWideBlock(int block, int x)
{
    if (!inputLocked())
        follow(block, tray_.moveWideBlock(block, x));
}

// ---------------------------------------------------------------- keys

void Tfpuzzle::clickCell(int column, int row)
{
    // The centre of the cell, not of the block, is clicked, so the cell chosen decides where the
    // block is hit: the upper cell of a block two cells high is hit at a quarter of its height.
    if (!inputLocked())
        cursor_->clickAt(cellRect(column, row).center());
}

// Finds a point, measured from the block's own corner, where a click would slide it in direction
// d. It only asks the rules and moves nothing; no value means that none of the probed points gives
// that direction.
std::optional<QPoint> Tfpuzzle::slideSpot(int block, BlockTray::Direction d) const
{
    // The spots of the picture that the rules tell apart: the middle, and
    // the bands along each side.
    const int w = BlockTray::widthOf(block) * kCell, h = BlockTray::heightOf(block) * kCell;
    // Three values each way make nine points, the middle first. A width of 160 gives x = 80, 20
    // and 140.
    for (int x : {w / 2, w / 8, w - w / 8})
        for (int y : {h / 2, h / 8, h - h / 8})
            if (tray_.wayOfClick(block, x, y) == d)
                return QPoint(x, y);
    return std::nullopt;
}

QList<BlockTray::Direction> Tfpuzzle::slideWays(int block) const
{
    QList<BlockTray::Direction> ways;
    for (const Way &w : kWays)
        if (slideSpot(block, w.direction))
            ways << w.direction;
    return ways;
}

QString Tfpuzzle::cellReading(int column, int row, const SlideWays &ways) const
{
    // Any answer outside 1..kBlocks is read as an empty cell. The ways passed in must belong to
    // the present state of tray_, or the reading names slides that are no longer possible.
    const int b = tray_.at(column, row);
    if (b >= 1 && b <= BlockTray::kBlocks)
        return blockReading(b, ways[std::size_t(b)]);
    // An empty cell tells the blocks that can slide onto it.
    QStringList onto;
    for (int block = 1; block <= BlockTray::kBlocks; ++block)
        for (const BlockTray::Direction d : ways[std::size_t(block)]) {
            const QPoint step = stepOf(d);
            const int left = tray_.leftColumn(block), top = tray_.topRow(block);
            // The block's rectangle, counted in cells, is shifted by one step and tested against
            // the empty cell. A one-cell block at column 2, row 3 that can go right is named at
            // column 3, row 3; a block two columns wide that can go down is named at both cells
            // below it.
            if (QRect(left, top, BlockTray::widthOf(block), BlockTray::heightOf(block))
                    .translated(step)
                    .contains(column, row))
                onto << QStringLiteral("Block %1 nach %2").arg(block).arg(wayName(d));
        }
    return onto.isEmpty() ? QStringLiteral("leer")
                          : QStringLiteral("leer; hierher schiebbar: ") + onto.join(QStringLiteral(", "));
}

QString Tfpuzzle::blockReading(int block, const QList<BlockTray::Direction> &slides) const
{
    QString kind = QString::fromUtf8(kLooks[block].kind);
    // The kind now stands inside a sentence, so "Großes Quadrat" becomes "großes Quadrat". This
    // needs a text that is not empty, hence a block number from 1 up, never the filler entry.
    kind[0] = kind[0].toLower();
    QStringList ways;
    for (const BlockTray::Direction d : slides)
        ways << wayName(d);
    return QStringLiteral("Block %1, %2, ").arg(block).arg(kind) + place(block) +
           (ways.isEmpty() ? QStringLiteral(", nicht verschiebbar")
                           : QStringLiteral(", verschiebbar nach ") + ways.join(QStringLiteral(", ")));
}

void Tfpuzzle::slideUnderCursor(BlockTray::Direction d)
{
    const int b = tray_.at(cursor_->column(), cursor_->row());
    // Checked before anything is announced, so a locked window also stays silent.
    if (inputLocked())
        return;
    if (b < 1 || b > BlockTray::kBlocks) {
        ui::announce(p8_, QStringLiteral("Hier ist kein Block."));
        return;
    }
    if (const std::optional<QPoint> spot = slideSpot(b, d)) {
        // slideSpot counts from the block's corner and the cursor's click from the tray's, so the
        // control's position is added: a block at (8, 8) with the spot (20, 20) is clicked at (28,
        // 28).
        cursor_->clickAt(blocks_[std::size_t(b)]->pos() + *spot);
        return;
    }
    // Nothing slides: the player hears why the key did nothing.
    ui::announce(p8_, QStringLiteral("Block %1 kann nicht nach %2.").arg(b).arg(wayName(d)));
}

bool Tfpuzzle::key(QKeyEvent *e)
{
    // Qt marks arrows from the number pad, and on macOS all arrow keys, with the keypad modifier.
    // Without masking it the exact comparison with Shift would fail for them. Shift together with
    // Ctrl or Alt is still not taken.
    const Qt::KeyboardModifiers modifiers = e->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ShiftModifier) {
        const QPoint step = ui::arrowStep(e->key());
        if (step.isNull())
            return false;
        // The last branch can stand for Down without a test, because a null step has already
        // returned.
        const BlockTray::Direction d = step.x() < 0   ? BlockTray::Direction::Left
                                       : step.x() > 0 ? BlockTray::Direction::Right
                                       : step.y() < 0 ? BlockTray::Direction::Up
                                                      : BlockTray::Direction::Down;
        // A hidden cursor only shows where it stands.
        if (!cursor_->isShown())
            cursor_->show();
        else
            slideUnderCursor(d);
        // The key counts as used even when no block could slide; false is kept for keys that mean
        // nothing here, plain arrows among them.
        return true;
    }
    return false;
}
