#include "tools/ualberti.h"

#include "tools/fontangle.h"
#include "ui/accessibleparts.h"
#include "ui/arrowkeys.h"
#include "ui/boardcursor.h"
#include "ui/platform.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr int kClientWidth = 720;
constexpr int kClientHeight = 389;
constexpr double kPi = std::numbers::pi;

constexpr ui::TColor kOuterRing = ui::bgr(200, 255, 255);
constexpr ui::TColor kInnerRing = ui::bgr(255, 255, 200);
constexpr ui::TColor kHub = ui::bgr(255, 200, 255);
constexpr int kHubRadius = 20;
constexpr int kOuterLetterPoints = 18;
constexpr int kInnerLetterPoints = 15;

const QString kFont = QStringLiteral("Verdana");
const QString kWisdom = QStringLiteral("Weisheit gefunden!");
const QString kNoWisdom = QStringLiteral("Das ist keine Weisheit!");

QStringList label1Lines()
{
    return {
        QStringLiteral("Eine antike Verschlüsselungsscheibe, aus der Zeit "),
        QStringLiteral("noch vor dem Weihnachtsmann, wurde bei"),
        QStringLiteral("Ausgrabungen entdeckt."),
        QStringLiteral("Auf einem Holzbrett war undeutlich"),
        QString(),
        CipherDisk::cipherLine(),
        QString(),
        QStringLiteral("eingekratzt."),
        QStringLiteral("Nun rätseln die Archäologen, welche Weisheit "),
        QStringLiteral("unsere Vorfahren übermitteln wollten."),
    };
}

double degrees(double radians) { return radians * 180.0 / kPi; }

// How far a ring stands from its start, for a screen reader: "um 3 Plätze
// im Uhrzeigersinn gedreht".
QString turnText(int places)
{
    if (places == 0)
        return QStringLiteral("nicht gedreht");
    return QStringLiteral("um %1 %2 im Uhrzeigersinn gedreht")
        .arg(places)
        .arg(places == 1 ? QStringLiteral("Platz") : QStringLiteral("Plätze"));
}

// Where a screen reader finds a place of the disk: a square about the middle
// of its sector where the two rings meet, small enough that the squares of
// neighbouring places do not overlap.
QRect placeRect(const DiskGeometry &g, int place)
{
    constexpr int kHalf = 9;
    const double middle = (place + 0.5) * 2 * kPi / CipherDisk::kSymbols;
    const auto p = g.at(middle, g.R2);
    return QRect(p.x - kHalf, p.y - kHalf, 2 * kHalf + 1, 2 * kHalf + 1);
}

// A filled circle of radius r about the centre.
void circle(ui::Canvas &c, const DiskGeometry &g, int r)
{
    c.ellipse(g.cx - r, g.cy - r, g.cx + r + 1, g.cy + r + 1);
}

// One ring: a dividing line at the start of each place, then its symbol,
// turned so that its top points away from the centre.
void drawRing(ui::Canvas &c, const DiskGeometry &g, const QString &symbols, double ringAngle, double innerRadius,
              double outerRadius, double letterShift, double letterRadius)
{
    for (int i = 0; i < CipherDisk::kSymbols; ++i) {
        const double t = ringAngle + i * 2 * kPi / CipherDisk::kSymbols;
        const auto from = g.at(t, innerRadius), to = g.at(t, outerRadius);
        c.moveTo(from.x, from.y);
        c.lineTo(to.x, to.y);
        const double tl = t + letterShift;
        SetFontAngle(c, 360 - degrees(tl));
        const auto p = g.at(tl, letterRadius);
        c.textOut(p.x, p.y, symbols.mid(i, 1));
    }
}
} // namespace

// ---------------------------------------------------------------- painting

void paintCipherDisk(ui::Canvas &c, const CipherDisk &disk)
{
    const DiskGeometry g = DiskGeometry::forArea(c.width(), c.height());
    c.setFontName(kFont);
    c.setFontStyle(ui::fsBold);

    c.setPenWidth(1);
    c.setPenColor(ui::clBlue);
    c.setBrushColor(kOuterRing);
    circle(c, g, g.R1);
    c.setBrushColor(kInnerRing);
    circle(c, g, g.R2);
    c.setBrushColor(ui::clWhite);
    circle(c, g, g.R3);

    c.setPenColor(ui::clMaroon);
    c.setBrushColor(kHub);
    c.ellipse(g.cx - kHubRadius, g.cy - kHubRadius, g.cx + kHubRadius + 1, g.cy + kHubRadius + 1);

    c.setBrushStyle(ui::BrushStyle::Clear);
    c.setFontSize(kOuterLetterPoints);
    drawRing(c, g, CipherDisk::outerAlphabet(), disk.OuterAngle, g.R2, g.R1, kPi / 48, g.R2 + g.d);
    c.setFontSize(kInnerLetterPoints);
    drawRing(c, g, CipherDisk::innerAlphabet(), disk.InnerAngle, g.R2, g.R3, kPi / 96, g.R2 - g.d / 5.0);
}

// ---------------------------------------------------------------- window

TForm3::TForm3() : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, ui::clWhite)
{
    ui::setWidgetFont(this, kFont, 13);

    pb11_ = new ui::PaintBox(client(), QRect(0, 8, 369, 377));
    pb11_->setObjectName(QStringLiteral("pb11"));
    pb11_->setMouseTracking(true); // the hand over the rings also without a button held
    pb11_->onPaint = [this](ui::Canvas &c) { pb11Paint(c); };
    pb11_->onMouseDown = [this](const ui::Mouse &m) { pb11MouseDown(m); };
    pb11_->onMouseMove = [this](const ui::Mouse &m) { pb11MouseMove(m); };
    pb11_->onMouseUp = [this](const ui::Mouse &m) { pb11MouseUp(m); };
    // A screen reader reads how the rings stand and, place by place, which
    // capital stands over which small letter. The parts are cells: a ring
    // turned twice is handed out anew each time, and Orca takes a list item
    // it stood on for dead once it is replaced, and then reads the whole
    // window again before the ring; a replaced cell it lets go quietly.
    ui::setAccessibleParts(pb11_, QStringLiteral("Verschlüsselungsscheibe"), [this] { return diskParts(); },
                           QAccessible::Cell);
    diskTurned();
    // The keys drag the rings through the mouse handlers: the drag runs
    // between the grab points of two neighbouring sectors of a ring.
    keys_ = new ui::BoardCursor(pb11_, CipherDisk::kSymbols, 2, [this](int sector, int ring) {
        return grabRect(sector, ring);
    });
    keys_->setEnterClicks(false); // Enter presses "Kontrolle"
    keys_->onKey = [this](QKeyEvent *e) { return diskKey(e); };
    // A screen reader hears the ring a key has turned.
    ui::setAccessibleFocusPart(pb11_, [this] {
        return keyRing_ == CipherDisk::OuterRing ? CipherDisk::kSymbols
               : keyRing_ == CipherDisk::InnerRing ? CipherDisk::kSymbols + 1
                                                  : -1;
    });

    QLabel *label1 = ui::makeLabel(client(), QRect(376, 24, 333, 160), label1Lines().join(QLatin1Char('\n')));
    label1->setObjectName(QStringLiteral("Label1"));
    QLabel *label2 = ui::makeLabel(client(), 376, 224, QStringLiteral("Weisheit"));
    label2->setObjectName(QStringLiteral("Label2"));

    Memo1_ = ui::makeMemo(client(), QRect(376, 248, 313, 65), {}, false);
    Memo1_->setObjectName(QStringLiteral("Memo1"));
    Memo1_->setAccessibleName(label2->text());
    label2->setBuddy(Memo1_);
    // A long saying wraps inside the field, as one line of text.
    Memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1_->setTabChangesFocus(true);

    QPushButton *button1 = ui::makeButton(client(), QRect(608, 328, 75, 25), QStringLiteral("Kontrolle"));
    button1->setObjectName(QStringLiteral("Button1"));
    connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    setDefaultButton(button1);
    QPushButton *button2 = ui::makeButton(client(), QRect(384, 328, 113, 25), QStringLiteral("Zurücksetzen"));
    button2->setObjectName(QStringLiteral("Button2"));
    connect(button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    // What the eye reads off the disk, spoken on request: the line as the
    // rings decipher it now, and the disk place by place.
    addShortcut({QKeySequence(Qt::Key_F2)}, [this] { ui::announce(pb11_, lineReading()); })
        ->setObjectName(QStringLiteral("xline"));
    addShortcut({QKeySequence(Qt::Key_F3)}, [this] { ui::announce(pb11_, placesReading()); })
        ->setObjectName(QStringLiteral("xplaces"));
}

void TForm3::formActivate()
{
    disk_.reset();
    diskTurned();
    pb11_->setFocus();
}

void TForm3::pb11Paint(ui::Canvas &c) const { pb11paintwmf(c); }

double TForm3::mouseAngle(const ui::Mouse &m) const
{
    return CipherDisk::mouseAngle(m.x, m.y, pb11_->width(), pb11_->height());
}

CipherDisk::Ring TForm3::ringAt(int x, int y) const
{
    if (!pb11_->rect().contains(x, y))
        return CipherDisk::NoRing;
    // On a denser screen the point covers a block of screen pixels, of which a
    // line or a letter may cover a part: a ring is taken only where the whole
    // block shows its colour, as the one pixel must at a ratio of 1.
    const QImage &shown = pb11_->lastImage();
    if (shown.isNull())
        return CipherDisk::NoRing;
    const qreal ratio = shown.devicePixelRatio();
    const int left = int(std::floor(x * ratio)), top = int(std::floor(y * ratio));
    const int right = std::min(shown.width(), std::max(left + 1, int(std::ceil((x + 1) * ratio))));
    const int bottom = std::min(shown.height(), std::max(top + 1, int(std::ceil((y + 1) * ratio))));
    const QRgb colourShown = shown.pixel(left, top);
    for (int py = top; py < bottom; ++py)
        for (int px = left; px < right; ++px)
            if (shown.pixel(px, py) != colourShown)
                return CipherDisk::NoRing;
    const ui::TColor colour = ui::fromRgb(colourShown);
    if (colour == kOuterRing)
        return CipherDisk::OuterRing;
    if (colour == kInnerRing)
        return CipherDisk::InnerRing;
    return CipherDisk::NoRing;
}

void TForm3::pb11MouseDown(const ui::Mouse &m)
{
    if (inputLocked())
        return;
    if (!keys_->isPressed())
        keyRing_ = CipherDisk::NoRing; // a mouse player
    // Only the coloured background of a ring takes hold of it, not its
    // letters or lines.
    disk_.grab(ringAt(m.x, m.y), mouseAngle(m));
}

void TForm3::pb11MouseMove(const ui::Mouse &m)
{
    if (inputLocked())
        return;
    pb11_->setCursor(ringAt(m.x, m.y) != CipherDisk::NoRing ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (disk_.dragTo(mouseAngle(m))) {
        pb11_->paintNow();
        diskTurned();
    }
}

void TForm3::pb11MouseUp(const ui::Mouse &m)
{
    if (inputLocked())
        return;
    if (disk_.release(mouseAngle(m))) {
        pb11_->paintNow();
        diskTurned();
    }
}

void TForm3::Button1Click()
{
    if (inputLocked())
        return;
    if (CipherDisk::isWisdom(Memo1_->toPlainText()))
        declareWin(kWisdom);
    else
        ui::showMessage(kNoWisdom);
}

void TForm3::Button2Click()
{
    if (inputLocked())
        return;
    disk_.reset();
    pb11_->paintNow();
    diskTurned();
}

void TForm3::turnOnePlace(CipherDisk::Ring ring)
{
    if (inputLocked())
        return;
    // A grab at 12 o'clock let go one place further on.
    constexpr double kPlace = 2 * kPi / CipherDisk::kSymbols;
    disk_.grab(ring, 0.0);
    disk_.dragTo(kPlace);
    if (disk_.release(kPlace)) {
        pb11_->paintNow();
        diskTurned();
    }
}

QRect TForm3::grabRect(int sector, int ring) const
{
    const DiskGeometry g = DiskGeometry::forArea(pb11_->width(), pb11_->height());
    // Outside the outer letters (their tops point outwards at R2 + d), and
    // inside the inner ones (theirs stand at R2 - d / 5, a letter high).
    const double radius = ring == CipherDisk::OuterRing ? (g.R2 + g.d + g.R1) / 2.0 : (g.R3 + g.R2 - g.d) / 2.0;
    const auto p = g.at((sector - 0.5) * 2 * kPi / CipherDisk::kSymbols, radius);
    return QRect(p.x - 2, p.y - 2, 5, 5);
}

bool TForm3::diskKey(QKeyEvent *e)
{
    // A character typed on the disk is the saying's start: it goes to the
    // memo, and the typing goes on there. Space stays the disk's.
    const QString text = e->text();
    const bool typed = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isPrint() && !c.isSpace();
    });
    if (typed && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        Memo1_->setFocus(Qt::OtherFocusReason);
        QKeyEvent copy(e->type(), e->key(), e->modifiers(), text, e->isAutoRepeat(), ushort(e->count()));
        QCoreApplication::sendEvent(Memo1_, &copy);
        return true;
    }
    if (e->modifiers() & ~Qt::KeypadModifier)
        return false;
    // Right and left turn the inner ring, up and down the outer one.
    const QPoint step = ui::arrowStep(e->key());
    if (step.x() != 0) {
        dragOnePlace(CipherDisk::InnerRing, step.x());
        return true;
    }
    if (step.y() != 0) {
        dragOnePlace(CipherDisk::OuterRing, -step.y());
        return true;
    }
    return e->key() == Qt::Key_Space; // the disk has nothing to click
}

void TForm3::dragOnePlace(CipherDisk::Ring ring, int direction)
{
    if (inputLocked() || disk_.DragRing != CipherDisk::NoRing)
        return; // the mouse holds a ring
    // The ring rests on a place, so every sector of it looks alike: the drag
    // runs from the middle of the bottom sector to its neighbour's.
    constexpr int kFrom = CipherDisk::kSymbols / 2;
    const int row = ring == CipherDisk::OuterRing ? 1 : 2;
    keys_->dragTo(kFrom, row);
    keys_->press();
    keys_->dragTo(kFrom + direction, row);
    keys_->release();
    keyRing_ = ring;
    ui::accessibleFocusChanged(pb11_);
}

int TForm3::relativeTurn() const
{
    const int places = CipherDisk::place(disk_.OuterAngle) - CipherDisk::place(disk_.InnerAngle);
    return (places + CipherDisk::kSymbols) % CipherDisk::kSymbols;
}

QList<ui::AccessiblePart> TForm3::diskParts() const
{
    const DiskGeometry g = DiskGeometry::forArea(pb11_->width(), pb11_->height());
    auto circleRect = [&g](int r) { return QRect(g.cx - r, g.cy - r, 2 * r + 1, 2 * r + 1); };
    const int outer = CipherDisk::place(disk_.OuterAngle);
    const int inner = CipherDisk::place(disk_.InnerAngle);
    QList<ui::AccessiblePart> parts;
    // The places on the screen, clockwise from the top, each with the two
    // symbols that stand in it now; then the rings, which cover them all
    // (a point of the disk names its place first).
    for (int k = 0; k < CipherDisk::kSymbols; ++k)
        parts.append({QStringLiteral("Platz %1").arg(k + 1), placeReading(k), placeRect(g, k)});
    // Pressed, a ring turns one place clockwise, as far as a drag by the
    // mouse would take it.
    parts.append({QStringLiteral("Äußerer Ring"), turnText(outer), circleRect(g.R1), false,
                  [self = const_cast<TForm3 *>(this)] { self->turnOnePlace(CipherDisk::OuterRing); }});
    parts.append({QStringLiteral("Innerer Ring"), turnText(inner), circleRect(g.R2), false,
                  [self = const_cast<TForm3 *>(this)] { self->turnOnePlace(CipherDisk::InnerRing); }});
    return parts;
}

QString TForm3::placeReading(int place) const
{
    const int outer = CipherDisk::place(disk_.OuterAngle), inner = CipherDisk::place(disk_.InnerAngle);
    const QChar capital = CipherDisk::outerAlphabet()[(place - outer + CipherDisk::kSymbols) % CipherDisk::kSymbols];
    const QChar small = CipherDisk::innerAlphabet()[(place - inner + CipherDisk::kSymbols) % CipherDisk::kSymbols];
    return QStringLiteral("%1 über %2").arg(capital, small);
}

QString TForm3::lineReading() const
{
    // One symbol a word, so that a speech synthesizer spells the line.
    QStringList letters;
    for (QChar small : disk_.decipher(CipherDisk::cipherLine()))
        letters << QString(small);
    return QStringLiteral("So liest die Scheibe die Zeile jetzt: %1.").arg(letters.join(QLatin1Char(' ')));
}

QString TForm3::placesReading() const
{
    QStringList places;
    for (int k = 0; k < CipherDisk::kSymbols; ++k)
        places << placeReading(k);
    return QStringLiteral("Die Scheibe von oben im Uhrzeigersinn: %1.").arg(places.join(QStringLiteral(", ")));
}

void TForm3::diskTurned()
{
    const int outer = CipherDisk::place(disk_.OuterAngle), inner = CipherDisk::place(disk_.InnerAngle);
    if (outer == toldOuter_ && inner == toldInner_)
        return;
    toldOuter_ = outer;
    toldInner_ = inner;
    pb11_->setAccessibleDescription(
        QStringLiteral("Der äußere Ring ist gegen den inneren %1.").arg(turnText(relativeTurn())));
    ui::accessiblePartsChanged(pb11_);
}
