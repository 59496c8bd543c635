/*
 * Lets the player move a tower of discs over pegs by mouse, by keyboard cursor or by a peg's
 * letter or number key. One FourPegTower holds the game; painting, the screen reader's parts and
 * the move counter just read it. A mouse press is turned into a peg number, given to the tower and
 * followed by a refresh through the move binding. Peg positions are not stored: painting, hit
 * test, cursor and parts each work them out from the current box size with the same geometry, so
 * they agree on where a peg is.
 */
#include "moving/hanoi.h"

#include "ui/boardcursor.h"
#include "ui/movebinding.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {
constexpr int kClientWidth = 1008;
constexpr int kClientHeight = 388;
constexpr int kInfoWidth = 193;

// Board measures.
constexpr int kPegZone = 80;         // a peg answers to clicks closer than this
constexpr int kBaseFromBottom = 120; // the base line's distance from the bottom
constexpr int kDiscHeight = 18;
constexpr int kRoomAboveDiscs = 160;
constexpr int kPegOverhang = 10;     // the pegs rise above a full tower by this
constexpr int kPlateHeight = 20;
constexpr int kPlateCorner = 20;
constexpr int kLetterOffset = 25;    // the peg letters below the base line
// Must stay larger than kCursorBelowBase, so that the cleared area also covers the letters and the
// lower edge of the cursor's cell.
constexpr int kClearBelowBase = 51;
// The keyboard cursor frames a peg from a little above it down to its letter.
constexpr int kCursorAbovePeg = 6;
constexpr int kCursorBelowBase = 48;

constexpr ui::TColor kPlate = ui::bgr(192, 192, 128);
constexpr ui::TColor kPeg = ui::bgr(128, 192, 192);
constexpr ui::TColor kButtonFace = ui::clPanel;

const QString kFont = QStringLiteral("Verdana");
constexpr int kLetterPoints = 16;
const QString kSolved = QStringLiteral("Gratulation. Du hast dem Wichtel geholfen.");

// Joined with line breaks into one label, where the empty string gives a blank line. The 4 and the
// 25 are plain text, while the label L7 gets its number from leastMoves, so a change to the
// tower's size has to be made here by hand.
const QStringList kStory = {
    QStringLiteral("Ein Wichtel hat bei dem "),
    QStringLiteral("Turm von Hanoi-Spiel "),
    QStringLiteral("4 statt 3 Säulen gebastelt."),
    QString(),
    QStringLiteral("Zur Strafe muss er nun "),
    QStringLiteral("die Scheiben von A nach "),
    QStringLiteral("D mit nur 25 Zügen "),
    QStringLiteral("transportieren."),
};
const QStringList kHowTo = {
    QStringLiteral("Zum Umlegen einer "),
    QStringLiteral("Scheibe Ausgangssäule"),
    QStringLiteral("und Zielsäule anklicken"),
};

// Yellow for the widest disc, turning blue for the narrowest.
ui::TColor discColour(int disc)
{
    // The product must stay within 0 to 255 for the highest disc number, or the colour parts leave
    // their range.
    const int step = FourPegTower::kColourStep * disc;
    return ui::bgr(255 - step, 255 - step, step);
}

QLabel *namedLabel(QWidget *parent, int x, int y, const QString &text, const char *name)
{
    QLabel *label = ui::makeLabel(parent, x, y, text);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

void setLabelText(QLabel *label, const QString &text)
{
    // The labels stand at fixed positions with no layout to resize them; without adjustSize a
    // longer text, such as 10 after 9, could be cut off.
    label->setText(text);
    label->adjustSize();
}

QString pegName(int peg) { return QStringLiteral("Säule ") + QChar(64 + peg); }
} // namespace

// ---------------------------------------------------------------- geometry

TowerGeometry TowerGeometry::forBox(int w, int h)
{
    // The pegs stand at one to four fifths of the width. In the window's box of 815 by 388 this
    // gives xs = 163 and yb = 268; with seven discs the height is min(18, 228 / 7 = 32) = 18, and
    // discs get flatter only when the box is lower than 286.
    TowerGeometry g;
    g.xs = w / 5;
    g.yb = h - kBaseFromBottom;
    g.dh = std::min(kDiscHeight, (h - kRoomAboveDiscs) / FourPegTower::kDiscs);
    return g;
}

int TowerGeometry::pegAt(int x) const
{
    // Both bounds are exclusive. With xs = 163, peg 1 answers to x from 84 to 242 and peg 2 from
    // 247 to 405; 243 to 246 belong to no peg and give 0. If xs were so small that zones
    // overlapped, the lower peg number would win.
    for (int i = 1; i <= FourPegTower::kPegs; ++i)
        if (x > i * xs - kPegZone && x < i * xs + kPegZone)
            return i;
    return 0;
}

QRect TowerGeometry::zone(int peg, int h) const
{
    // The same pixels that pegAt accepts: with xs = 163, peg 1 starts at 84 and is 159 wide, so
    // its last column is 242. Change both together.
    return QRect(peg * xs - kPegZone + 1, 0, 2 * kPegZone - 1, h);
}

// ---------------------------------------------------------------- painting

void paintTower(ui::Canvas &c, const FourPegTower &tower)
{
    const int w = c.width();
    const TowerGeometry g = TowerGeometry::forBox(w, c.height());
    const int xs = g.xs, yb = g.yb, dh = g.dh;
    c.setFont(kFont, kLetterPoints);
    c.setPenWidth(1);

    // The picture is cleared.
    c.setPenColor(ui::clWhite);
    c.setBrushColor(ui::clWhite);
    c.rectangle(-1, -1, w + 1, yb + kClearBelowBase);

    // The base plate and the pegs.
    c.setPenColor(ui::clBlack);
    c.setBrushColor(kPlate);
    c.roundRect(xs / 4, yb, w - xs / 4, yb + kPlateHeight, kPlateCorner, kPlateCorner);
    c.setBrushColor(kPeg);
    // Pegs are drawn after the plate and before the discs, so that the discs cover them. The
    // height allows for a full tower whatever the peg holds now.
    for (int i = 1; i <= FourPegTower::kPegs; ++i)
        c.rectangle(i * xs - 4, yb - FourPegTower::kDiscs * dh - kPegOverhang, i * xs + 5, yb + 1);

    // The letters under the pegs.
    c.setBrushStyle(ui::BrushStyle::Clear);
    for (int i = 1; i <= FourPegTower::kPegs; ++i)
        c.textOut(i * xs - 7, yb + kLetterOffset, QString(QChar(64 + i)));

    // The discs, bottom first.
    for (int i = 1; i <= FourPegTower::kPegs; ++i)
        for (int j = 1; j <= tower.discCount(i); ++j) {
            // Position j counts from the bottom: with dh = 18 the first disc goes from yb - 18 to
            // yb - 1 and the second from yb - 36 to yb - 19.
            const int d = tower.discAt(i, j), h = FourPegTower::halfWidth(d);
            c.setBrushColor(discColour(d));
            c.rectangle(i * xs - h, yb - j * dh, i * xs + h + 1, yb - (j - 1) * dh - 1);
        }

    // A frame round the chosen peg's top disc. A choice whose peg a reset
    // has emptied has no disc to frame.
    const int s = tower.sourcePeg(), top = s ? tower.discCount(s) : 0;
    // The test on top must come before topDisc is asked, as an empty peg has none.
    if (tower.isChoosing() && top > 0) {
        const int h = FourPegTower::halfWidth(tower.topDisc(s));
        c.setBrushStyle(ui::BrushStyle::Clear);
        c.setPenWidth(2);
        c.rectangle(s * xs - h - 1, yb - top * dh - 1, s * xs + h + 3, yb - (top - 1) * dh);
        c.setPenWidth(1);
    }
}

// ---------------------------------------------------------------- window

Tfhano::Tfhano() : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, kButtonFace)
{
    ui::setWidgetFont(this, QStringLiteral("MS Sans Serif"), 11);
    QWidget *p1 = ui::makePanel(client(), QRect(0, 0, kClientWidth, kClientHeight), ui::clWhite);
    p1->setObjectName(QStringLiteral("p1"));
    ui::setWidgetFont(p1, kFont, 12);

    QWidget *panel1 = ui::makeInfoPanel(p1, QRect(0, 0, kInfoWidth, kClientHeight));
    panel1->setObjectName(QStringLiteral("Panel1"));
    ui::setWidgetFont(panel1, kFont, 12);
    QWidget *panel2 = ui::makePanel(panel1, QRect(0, 0, kInfoWidth, kClientHeight), ui::clPanel);
    panel2->setObjectName(QStringLiteral("Panel2"));

    namedLabel(panel2, 16, 16, kStory.join(QLatin1Char('\n')), "Label1");
    namedLabel(panel2, 16, 152, QStringLiteral("Gesamtzüge"), "L2");
    l7_ = namedLabel(panel2, 104, 152, QStringLiteral("..."), "L7");
    namedLabel(panel2, 16, 174, QStringLiteral("Züge"), "L5");
    p2L5_ = namedLabel(panel2, 104, 174, QStringLiteral("0"), "p2L5");
    QPushButton *button1 = ui::makeButton(panel2, QRect(32, 208, 121, 25), QStringLiteral("Zurücksetzen"));
    button1->setObjectName(QStringLiteral("Button1"));
    connect(button1, &QPushButton::clicked, this, [this] { D1Click(); });
    namedLabel(panel2, 14, 252, kHowTo.join(QLatin1Char('\n')), "L11");

    pb1_ = new ui::PaintBox(p1, QRect(kInfoWidth, 0, kClientWidth - kInfoWidth, kClientHeight));
    pb1_->setObjectName(QStringLiteral("PB1"));
    ui::setAccessibleParts(pb1_, QStringLiteral("Türme"), [this] { return pegParts(); }, QAccessible::ListItem);
    pb1_->setAccessibleDescription(QStringLiteral("Scheibe 1 ist die breiteste, Scheibe 7 die schmalste"));
    pb1_->onPaint = [this](ui::Canvas &c) { PB1Paint(c); };
    pb1_->onMouseDown = [this](const ui::Mouse &m) { PB1MouseDown(m); };
    winAfterPaint(pb1_, [this] { return tower_.isSolved(); }, kSolved);

    // The cursor's cells are the pegs' zones, framed round the peg and its letter.
    cursor_ = new ui::BoardCursor(pb1_, FourPegTower::kPegs, 1, [this](int peg, int) {
        // Worked out at each call, so the cell follows the box's present size. The row is ignored
        // because the board has just one.
        const TowerGeometry g = TowerGeometry::forBox(pb1_->width(), pb1_->height());
        const QRect zone = g.zone(peg, pb1_->height());
        const int top = g.yb - FourPegTower::kDiscs * g.dh - kPegOverhang - kCursorAbovePeg;
        return QRect(zone.left(), top, zone.width(), g.yb + kCursorBelowBase - top);
    });
    // The letter keys: window-wide, like the pegs' names under the board.
    for (int peg = 1; peg <= FourPegTower::kPegs; ++peg) {
        // Peg 1 gets A and 1, peg 2 gets B and 2. The lambda copies peg, since the loop variable
        // is gone by the time a key is pressed.
        QAction *key = addShortcut({QKeySequence(Qt::Key_A + peg - 1), QKeySequence(Qt::Key_1 + peg - 1)},
                                   [this, peg] { pegKey(peg); });
        key->setObjectName(QStringLiteral("peg") + QChar(64 + peg));
    }
    // Made last because it needs the finished cursor. Count and board are brought up to date
    // together in this callback; the handlers reach it through showTower instead of doing either
    // themselves.
    moves_ = new ui::MoveBinding(this, ui::stepsOf(tower_), cursor_, [this] {
        showCount();
        pb1_->paintNow();
    });
}

void Tfhano::formActivate()
{
    D1Click();
    pb1_->setFocus();
}

void Tfhano::D1Click()
{
    if (inputLocked())
        return;
    tower_.reset();
    setLabelText(l7_, QString::number(FourPegTower::leastMoves(FourPegTower::kDiscs)));
    showTower();
}

void Tfhano::showTower() { moves_->refresh(); }

void Tfhano::PB1Paint(ui::Canvas &c) const { paintTower(c, tower_); }

void Tfhano::PB1MouseDown(const ui::Mouse &m)
{
    if (inputLocked())
        return;
    // A press between the zones passes 0 on to the tower, so click has to accept 0 as well as the
    // peg numbers.
    tower_.click(TowerGeometry::forBox(pb1_->width(), pb1_->height()).pegAt(m.x));
    showTower();
}

void Tfhano::pegKey(int peg)
{
    if (inputLocked())
        return;
    pb1_->setFocus(Qt::ShortcutFocusReason);
    // The cursor must stand on the peg before click, which presses the cell under it.
    cursor_->moveTo(peg, 1);
    cursor_->click();
}

QList<ui::AccessiblePart> Tfhano::pegParts() const
{
    // Each peg's click zone, with its discs from the bottom up.
    const TowerGeometry g = TowerGeometry::forBox(pb1_->width(), pb1_->height());
    QList<ui::AccessiblePart> parts;
    for (int peg = 1; peg <= FourPegTower::kPegs; ++peg) {
        QStringList discs;
        for (int j = 1; j <= tower_.discCount(peg); ++j)
            discs << QString::number(tower_.discAt(peg, j));
        QString value;
        if (!discs.isEmpty())
            value = QStringLiteral("Scheiben von unten: ") + discs.join(QStringLiteral(", "));
        // Tested apart from the disc list, since a chosen peg can be empty after a reset; its
        // value is then the single word without the semicolon.
        if (tower_.isChoosing() && tower_.sourcePeg() == peg)
            value += value.isEmpty() ? QStringLiteral("gewählt") : QStringLiteral("; gewählt");
        parts.append({pegName(peg), value, g.zone(peg, pb1_->height()), true}); // pressed, a peg is chosen as when clicked
    }
    return parts;
}

void Tfhano::showCount()
{
    setLabelText(p2L5_, QString::number(tower_.moveCount()));
    // Reads the number back from the label, so it must come after the label is set.
    ui::announceStatus(p2L5_, QStringLiteral("Züge ") + p2L5_->text());
}
