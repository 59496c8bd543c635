/*
 * Shows a board on which a ball rolls until something stops it, and turns keys, a button and a
 * menu into tilts or a restart. The arrow entries end in tilt, which gives board_ a callback that
 * repaints, pauses and tells whether the roll may go on. Painting passes through drawNow to
 * pb1Paint, which draws the board and also sets the count in L7, so L7 is repainted after pb1.
 * Once the ball rests, heard brings the count, the ball's place and the cells up to date for
 * screen readers.
 */
#include "moving/uvier.h"

#include "ui/accessibleparts.h"
#include "ui/movebinding.h"
#include "ui/platform.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

namespace {
constexpr int kClientWidth = 700;
constexpr int kClientHeight = 504;
// The paint box gets what the panel leaves: 700 - 201 = 499 pixels in width, at the full height of
// 504.
constexpr int kPanelWidth = 201;
constexpr int kMargin = 60;     // room round the board in the paint box
constexpr int kRollPauseMs = 15; // between two cells of a rolling ball
constexpr int kWallWidth = 4;
constexpr int kTargetInset = 6;  // the target's ellipse inside its cell ...
constexpr int kTargetOutset = 5; // ... and short of the cell's far edges
// Larger than the target's insets, so a yellow rim stays visible round a ball on the target: in a
// cell of 48 pixels the target spans 6 to 43 and the ball 10 to 39.
constexpr int kBallInset = 10;
constexpr int kBallOutset = 9;

const QString kFont = QStringLiteral("Verdana");
const QString kMovesText = QStringLiteral("Züge %1");
const QString kSolved = QStringLiteral("Gratulation! Du hast die Aufgabe gelöst!");

// Serves both as the text of the memo and as the story told when the window opens, so an edit here
// changes both.
const QStringList kInfoLines = {
    QStringLiteral("Die rote "),
    QStringLiteral("Weihnachtsbaum-Kugel "),
    QStringLiteral("soll zu dem gelb "),
    QStringLiteral("markierten Platz gerollt "),
    QStringLiteral("werden. "),
    QString(),
    QStringLiteral("Das Spielbrett kann nach "),
    QStringLiteral("links, rechts, oben und "),
    QStringLiteral("unten gekippt werden."),
    QStringLiteral("Die Kugel rollt in die "),
    QStringLiteral("angegebene Richtung, bis "),
    QStringLiteral("sie auf ein Hindernis trifft."),
    QString(),
    QStringLiteral("Das \"Kippen\" erfolgt mit "),
    QStringLiteral("den vier Pfeiltasten links, "),
    QStringLiteral("rechts, hoch oder runter."),
};
} // namespace

// ---------------------------------------------------------------- painting

TiltGeometry TiltGeometry::forArea(int width, int height, int columns, int rows)
{
    TiltGeometry g;
    // The tighter direction decides, which keeps cells square and the board inside the area. For 8
    // by 8 cells in 499 by 504 pixels, the height allows 444 / 9 = 49 and the width 439 / 9 = 48;
    // the cell becomes 48, left 57 and top 60.
    g.cell = std::min((height - kMargin) / (rows + 1), (width - kMargin) / (columns + 1));
    g.left = (width - columns * g.cell) / 2;
    g.top = (height - rows * g.cell) / 2;
    return g;
}

void paintTiltBoard(ui::Canvas &c, const TiltBoard &board)
{
    const int cols = board.columns(), rows = board.rows();
    const TiltGeometry g = TiltGeometry::forArea(c.width(), c.height(), cols, rows);
    const int s = g.cell, ox = g.left, oy = g.top;

    // The grid.
    c.setBrushColor(ui::clWhite);
    c.setPenColor(ui::clSilver);
    c.setPenWidth(1);
    for (int col = 1; col <= cols; ++col)
        for (int row = 1; row <= rows; ++row)
            c.rectangle(ox + (col - 1) * s, oy + (row - 1) * s, ox + col * s + 1, oy + row * s + 1);

    // Side walls, the frame, bottom walls.
    c.setPenColor(ui::clBlack);
    c.setPenWidth(kWallWidth);
    for (int col = 1; col <= cols; ++col)
        for (int row = 1; row <= rows; ++row)
            if (board.sideWall(col, row)) {
                // A side wall lies on the right edge of its cell and a bottom wall on the lower
                // edge, so the wall between columns 2 and 3 belongs to column 2.
                c.moveTo(ox + col * s, oy + (row - 1) * s);
                c.lineTo(ox + col * s, oy + row * s);
            }
    // The frame is a rectangle over the whole board: with the white brush still set it would paint
    // over the grid and the side walls drawn before it.
    c.setBrushStyle(ui::BrushStyle::Clear);
    c.rectangle(ox, oy, ox + cols * s + 2, oy + rows * s + 2);
    for (int col = 1; col <= cols; ++col)
        for (int row = 1; row <= rows; ++row)
            if (board.bottomWall(col, row)) {
                c.moveTo(ox + (col - 1) * s, oy + row * s);
                c.lineTo(ox + col * s, oy + row * s);
            }

    // The target, then the ball.
    const int tc = board.targetColumn(), tr = board.targetRow();
    c.setPenColor(ui::clRed);
    c.setPenWidth(2);
    c.setBrushColor(ui::clYellow);
    c.ellipse(ox + (tc - 1) * s + kTargetInset, oy + (tr - 1) * s + kTargetInset, ox + tc * s - kTargetOutset,
              oy + tr * s - kTargetOutset);
    // The ball comes after the target so that it lies on top when both share a cell.
    const int bc = board.ballColumn(), br = board.ballRow();
    c.setPenWidth(1);
    c.setBrushColor(ui::clRed);
    c.ellipse(ox + (bc - 1) * s + kBallInset, oy + (br - 1) * s + kBallInset, ox + bc * s - kBallOutset,
              oy + br * s - kBallOutset);
}

// ---------------------------------------------------------------- window

Tfvier::Tfvier() : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, ui::clPanel), ListBox1(TiltBoard::levelList())
{
    ui::setWidgetFont(this, QStringLiteral("MS Sans Serif"), 11);
    const QRect whole(0, 0, kClientWidth, kClientHeight);
    P1 = ui::makePanel(client(), whole, ui::clWhite);
    P1->setObjectName(QStringLiteral("P1"));
    P5 = ui::makePanel(P1, whole, ui::clWhite);
    P5->setObjectName(QStringLiteral("P5"));
    ui::setWidgetFont(P5, kFont, 13);

    p7 = ui::makeInfoPanel(P5, QRect(0, 0, kPanelWidth, kClientHeight));
    p7->setObjectName(QStringLiteral("p7"));
    D2 = ui::makeButton(p7, QRect(36, 24, 129, 25), QStringLiteral("Zurücksetzen"));
    D2->setObjectName(QStringLiteral("D2"));
    connect(D2, &QPushButton::clicked, this, [this] { Button2click(); });
    // Wide enough for any count, so the label never has to grow during a paint.
    L7 = ui::makeLabel(p7, QRect(64, 64, kPanelWidth - 64, 17), kMovesText.arg(0));
    L7->setObjectName(QStringLiteral("L7"));
    ui::setWidgetFont(L7, kFont, 13, ui::fsNone, ui::clNavy);
    p4M1 = ui::makeInfoMemo(p7, QRect(10, 96, 180, 257), kInfoLines);
    p4M1->setObjectName(QStringLiteral("p4M1"));
    p4M1->setAccessibleName(QStringLiteral("Aufgabe"));
    // The arrows are the tilt keys of the entries below, so they have to keep working for the
    // window while the memo has the focus.
    keepKeysFromWidget(p4M1, {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter});

    pb1 = new ui::PaintBox(P5, QRect(kPanelWidth, 0, kClientWidth - kPanelWidth, kClientHeight));
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->setAccessibleName(QStringLiteral("Spielbrett"));
    pb1->onPaint = [this](ui::Canvas &c) { pb1Paint(c); };
    ui::setAccessibleParts(pb1, QStringLiteral("Spielbrett"), [this] { return boardParts(); });
    // The win is tied to the painting of pb1, so a change to board_ has to be followed by a
    // repaint before it can count as solved.
    winAfterPaint(pb1, [this] { return board_.isSolved(); }, kSolved);

    // The context menu: three hidden entries and two visible ones, "l" and "x".
    PM1 = new QMenu(this);
    PM1->setObjectName(QStringLiteral("PM1"));
    // A visible entry names its key in German beside its text.
    struct Entry {
        const char *name, *text, *keyName;
        QList<QKeySequence> keys;
        void (Tfvier::*handler)();
    };
    // The object names do not follow the directions: l1 tilts up and l2 tilts left. An entry
    // without a keyName still gets its shortcut but is left out of the menu.
    const Entry entries[] = {
        {"l1", "u", nullptr, {QKeySequence(Qt::Key_Up)}, &Tfvier::l1Click},
        {"r1", "r", nullptr, {QKeySequence(Qt::Key_Right)}, &Tfvier::r1Click},
        {"d1", "d", nullptr, {QKeySequence(Qt::Key_Down)}, &Tfvier::d1Click},
        {"l2", "l", "Links", {QKeySequence(Qt::Key_Left)}, &Tfvier::l2Click},
        {"x1", "x", "Eingabe", enterKeys(), &Tfvier::Button2click},
    };
    for (const Entry &e : entries) {
        // The handler is copied into the lambda because entries is local to the constructor; a
        // reference to e would dangle by the time a key is pressed.
        QAction *a = addShortcut(e.keys, [this, h = e.handler] { (this->*h)(); });
        a->setObjectName(QLatin1String(e.name));
        a->setText(QLatin1String(e.text));
        // A hidden entry keeps its key; only the visible ones are in the menu.
        if (e.keyName) {
            // Qt shows the text after a tab in the shortcut column of a menu. Its own key name is
            // switched off in the next line so that the German one stands there.
            a->setText(a->text() + QLatin1Char('\t') + QLatin1String(e.keyName));
            a->setShortcutVisibleInContextMenu(false);
            PM1->addAction(a);
        }
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The request gives its position in the window's coordinates, while popup wants screen
    // coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PM1->popup(mapToGlobal(at)); });
    // A step back or forth is heard as a tilt is.
    moves_ = new ui::MoveBinding(this, ui::stepsOf(board_), nullptr, [this] {
        drawNow();
        heard();
    });

    // Has to stay last: it resets the board, paints pb1 and writes to L7, so the widgets must
    // exist by then.
    FormCreate();
}

void Tfvier::FormCreate()
{
    // The reset comes before the story, because ballReading needs a loaded board to tell where the
    // ball and the target are.
    Button2click();
    // The task and where the ball starts are read when the window opens.
    ui::tellStory(this, kInfoLines + QStringList{ballReading()});
}

void Tfvier::Button2click()
{
    // The button, the menu entry and the start of the window all come through here, so this one
    // test covers them.
    if (inputLocked())
        return;
    board_.reset(ListBox1);
    drawNow();
    heard();
}

void Tfvier::l1Click() { tilt(TiltBoard::Direction::Up); }
void Tfvier::r1Click() { tilt(TiltBoard::Direction::Right); }
void Tfvier::d1Click() { tilt(TiltBoard::Direction::Down); }
void Tfvier::l2Click() { tilt(TiltBoard::Direction::Left); }

void Tfvier::tilt(TiltBoard::Direction d)
{
    if (inputLocked())
        return;
    // Each cell shows at once; the roll ends where the win was shown.
    board_.tilt(d, [this] {
        // Runs inside board_.tilt, with the ball already on its new cell. The paint may show the
        // win and lock the input, so the lock is asked afterwards and not before. A roll of four
        // cells takes at least 4 * 15 = 60 ms.
        drawNow();
        ui::pause(kRollPauseMs);
        return !inputLocked();
    });
    // Reached even when the ball could not move, so a blocked tilt is answered too.
    heard();
}

void Tfvier::drawNow()
{
    // This order matters: painting pb1 puts the new count into L7, and repaint then shows it at
    // once. During a roll an ordinary update would wait until control is back in the event loop.
    pb1->paintNow();
    L7->repaint();
}

void Tfvier::heard()
{
    // Where the ball came to rest is heard after every tilt, with the count.
    ui::announceStatus(L7, kMovesText.arg(board_.moves()));
    // The description and the parts are both derived from board_, so they are renewed together;
    // otherwise a screen reader could be given the ball's former cell.
    pb1->setAccessibleDescription(ballReading());
    ui::accessiblePartsChanged(pb1);
}

QString Tfvier::ballReading() const
{
    const auto sides = [this](int column, int row) {
        const std::pair<TiltBoard::Direction, const char *> ways[] = {{TiltBoard::Direction::Left, "links"},
                                                                       {TiltBoard::Direction::Right, "rechts"},
                                                                       {TiltBoard::Direction::Up, "oben"},
                                                                       {TiltBoard::Direction::Down, "unten"}};
        // Collects the open sides in the fixed order of ways. A cell closed on the left and above
        // gives "rechts, unten", and one closed all round gives "nirgends".
        QStringList open;
        for (const auto &[d, name] : ways)
            if (board_.isOpen(column, row, d))
                open << QLatin1String(name);
        return open.isEmpty() ? QStringLiteral("nirgends") : open.join(QStringLiteral(", "));
    };
    // On the target the free sides and the distance to go no longer matter, so the short sentence
    // replaces the whole reading.
    if (board_.isSolved())
        return QStringLiteral("Die Kugel liegt auf dem Ziel.");
    return QStringLiteral("Die Kugel liegt in Zeile %1, Spalte %2, frei nach %3. Das Ziel liegt in Zeile %4, Spalte %5.")
        .arg(board_.ballRow())
        .arg(board_.ballColumn())
        .arg(sides(board_.ballColumn(), board_.ballRow()))
        .arg(board_.targetRow())
        .arg(board_.targetColumn());
}

QList<ui::AccessiblePart> Tfvier::boardParts() const
{
    // Uses the same geometry as paintTiltBoard, so that the reported rectangles lie on the drawn
    // cells. A change to the layout belongs in forArea, not here.
    const TiltGeometry g = TiltGeometry::forArea(pb1->width(), pb1->height(), board_.columns(), board_.rows());
    const std::pair<TiltBoard::Direction, const char *> ways[] = {{TiltBoard::Direction::Left, "links"},
                                                                   {TiltBoard::Direction::Right, "rechts"},
                                                                   {TiltBoard::Direction::Up, "oben"},
                                                                   {TiltBoard::Direction::Down, "unten"}};
    QList<ui::AccessiblePart> parts;
    for (int row = 1; row <= board_.rows(); ++row)
        for (int column = 1; column <= board_.columns(); ++column) {
            // Ball, target and walls are joined into one text: a ball on the target with walls on
            // the left and below reads "Kugel; Ziel; Wand links, unten". A cell with none of these
            // is still listed, with its place as the name.
            QStringList said;
            if (column == board_.ballColumn() && row == board_.ballRow())
                said << QStringLiteral("Kugel");
            if (column == board_.targetColumn() && row == board_.targetRow())
                said << QStringLiteral("Ziel");
            QStringList walls;
            for (const auto &[d, name] : ways)
                if (!board_.isOpen(column, row, d))
                    walls << QLatin1String(name);
            if (!walls.isEmpty())
                said << QStringLiteral("Wand ") + walls.join(QStringLiteral(", "));
            parts.append({QStringLiteral("Zeile %1, Spalte %2").arg(row).arg(column), said.join(QStringLiteral("; ")),
                          QRect(g.left + g.cell * (column - 1), g.top + g.cell * (row - 1), g.cell, g.cell)});
        }
    return parts;
}

void Tfvier::pb1Paint(ui::Canvas &c)
{
    paintTiltBoard(c, board_);
    // Setting the count here keeps it in step with the board on every repaint, whether a tilt, a
    // restart or an undo caused it.
    L7->setText(kMovesText.arg(board_.moves()));
}

