#include "moving/pentomino.h"

#include "ui/numbers.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int kClientWidth = 932;
constexpr int kClientHeight = 636;
constexpr int kStripWidth = 1;
constexpr int kPlayHeight = 544; // panel P5 with its bevel around the paint box
constexpr int kInfoHeight = 92;
constexpr int kBoxWidth = 929;
constexpr int kBoxHeight = 542;
// The cell size scales with the paint box's height: 28 pixels per 573.
constexpr int kCellPerHeight = 28;
constexpr int kHeightPerCell = 573;
// Each outline cell is looked at 5 pixels right of and below its corner.
constexpr int kProbe = 5;
constexpr int kSolutionTestMs = 500;

// Light grey of the grid and the outline: red, green and blue 224.
constexpr ui::TColor kGridGrey = 14737632;
constexpr ui::TColor kOutlineEdge = ui::clMaroon;
constexpr ui::TColor kPieceEdge = ui::clBlack;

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
    const Qt::KeyboardModifiers keys =
        m.shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const Qt::MouseButtons others = dragging ? m.buttons & ~Qt::MouseButtons(Qt::LeftButton) : m.buttons;
    return keys == Qt::ControlModifier && others == Qt::RightButton;
}
} // namespace

// ---------------------------------------------------------------- painting

void paintPentomino(ui::Canvas &c, const PentominoPuzzle &puzzle)
{
    const int s = puzzle.cellSize();
    const int w = c.width(), h = c.height();
    c.setPenWidth(1);

    c.setPenColor(kGridGrey);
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
    for (const QPoint &cell : puzzle.outlineCells(w, h))
        c.rectangle(cell.x() * s, cell.y() * s, (cell.x() + 1) * s + 1, (cell.y() + 1) * s + 1);

    c.setPenColor(kPieceEdge);
    for (int number : puzzle.drawOrder()) {
        const PentominoPuzzle::Piece &piece = puzzle.piece(number);
        QList<QPoint> points;
        for (const QPoint &v : piece.vertices)
            points << puzzle.vertexPixel(piece, v);
        c.setBrushColor(piece.colour);
        c.polygon(points);
    }
}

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
    pb1_->setAccessibleName(QStringLiteral("Spielfeld"));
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

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kSolutionTestMs);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });

    FormCreate();
}

void Tpentoform::FormCreate()
{
    solved_ = false;
    puzzle_.setCellSize(PentominoPuzzle::kStartCellSize);
}

void Tpentoform::formActivate()
{
    puzzle_.setCellSize(int(ui::roundEven(double(pb1_->height()) * kCellPerHeight / kHeightPerCell)));
    D1Click();
}

void Tpentoform::D1Click()
{
    timer1_->start();
    puzzle_.reset(liste1, ListBox1);
    pb1_->paintNow();
}

void Tpentoform::PB1Paint(ui::Canvas &c)
{
    paintPentomino(c, puzzle_);
    solved_ = outlineCovered(c, puzzle_);
}

void Tpentoform::PB1MouseDown(const ui::Mouse &m)
{
    if (inputLocked())
        return;
    if (puzzle_.press(pb1_->pixel(m.x, m.y), buttonOf(m), ctrlOnly(m, puzzle_.isDragging()), m.x, m.y))
        pb1_->paintNow();
}

void Tpentoform::PB1MouseMove(const ui::Mouse &m)
{
    if (!inputLocked() && puzzle_.move(m.x, m.y))
        pb1_->paintNow();
}

void Tpentoform::PB1MouseUp(const ui::Mouse &m)
{
    if (!inputLocked() && puzzle_.release(m.x, m.y, pb1_->width(), pb1_->height()))
        pb1_->paintNow();
}

void Tpentoform::Timer1Timer()
{
    if (inputLocked() || puzzle_.isDragging() || !solved_)
        return;
    timer1_->stop();
    declareWin(kSolved);
}
