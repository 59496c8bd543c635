#include "grids/uakari.h"

#include "app/random.h"
#include "ui/numbers.h"
#include "ui/pictures.h"
#include "ui/platform.h"

#include <QFrame>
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

int kindOf(QChar ch)
{
    if (ch == QLatin1Char('x'))
        return LampBoard::kWhite;
    if (ch == QLatin1Char('o'))
        return LampBoard::kSolutionLamp;
    if (ch >= QLatin1Char('0') && ch <= QLatin1Char('4'))
        return ch.digitValue() + 1;
    return LampBoard::kBlack; // "s" and anything else
}
} // namespace

// ---------------------------------------------------------------- rules

void LampBoard::readLevel(const QStringList &levelLines)
{
    kind_ = Grid{};
    lamp_ = Grid{};
    light_ = Grid{};
    for (int column = 1; column <= kSize && column < levelLines.size(); ++column) {
        const QString &line = levelLines[column];
        for (int row = 1; row <= kSize && row <= line.size(); ++row)
            kind_[idx(column)][idx(row)] = kindOf(line[row - 1]);
    }
}

void LampBoard::turn(bool transpose, bool flipTopBottom, bool flipLeftRight)
{
    const Grid before = kind_;
    for (int c = 1; c <= kSize; ++c)
        for (int r = 1; r <= kSize; ++r) {
            int tc = c, tr = r;
            if (transpose)
                std::swap(tc, tr);
            if (flipTopBottom)
                tr = kSize + 1 - tr;
            if (flipLeftRight)
                tc = kSize + 1 - tc;
            kind_[idx(tc)][idx(tr)] = before[idx(c)][idx(r)];
        }
}

void LampBoard::reset(const QStringList &levelLines)
{
    readLevel(levelLines);
    // Three tosses, in this order.
    const bool transpose = RandomReal() < 0.5;
    const bool flipTopBottom = RandomReal() < 0.5;
    const bool flipLeftRight = RandomReal() < 0.5;
    turn(transpose, flipTopBottom, flipLeftRight);
}

int LampBoard::number(int column, int row) const
{
    const int k = kind(column, row);
    return k >= 1 && k <= 5 ? k - 1 : -1;
}

bool LampBoard::press(int column, int row)
{
    if (!inside(column, row) || !isWhite(column, row))
        return false;
    int &lamp = lamp_[idx(column)][idx(row)];
    if (lamp)
        lamp = 0;
    else if (!isLit(column, row))
        lamp = 1;
    else
        return false;
    recomputeLight();
    return true;
}

void LampBoard::recomputeLight()
{
    light_ = Grid{};
    static constexpr int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int c = 1; c <= kSize; ++c)
        for (int r = 1; r <= kSize; ++r) {
            if (!hasLamp(c, r))
                continue;
            ++light_[idx(c)][idx(r)];
            for (const auto &step : steps)
                for (int x = c + step[0], y = r + step[1]; inside(x, y) && isWhite(x, y); x += step[0], y += step[1])
                    ++light_[idx(x)][idx(y)];
        }
}

int LampBoard::lampsAround(int column, int row) const
{
    // The border around the board holds no lamps.
    return lamp_[idx(column - 1)][idx(row)] + lamp_[idx(column + 1)][idx(row)] + lamp_[idx(column)][idx(row - 1)] +
           lamp_[idx(column)][idx(row + 1)];
}

bool LampBoard::isSolved() const
{
    for (int c = 1; c <= kSize; ++c)
        for (int r = 1; r <= kSize; ++r) {
            if (isWhite(c, r) && !isLit(c, r))
                return false;
            const int n = number(c, r);
            if (n >= 0 && lampsAround(c, r) != n)
                return false;
        }
    return true;
}

// ---------------------------------------------------------------- painting

LampGeometry LampGeometry::forArea(int width, int height)
{
    LampGeometry g;
    g.cell = std::min((height - 60) / 10, (width - 60) / 10);
    g.left = (width - 10 * g.cell) / 2;
    g.top = (height - 10 * g.cell) / 2 - 5;
    return g;
}

void paintLampBoard(ui::Canvas &c, const LampBoard &board, const QImage &lamp)
{
    const LampGeometry g = LampGeometry::forArea(c.width(), c.height());
    const int s = g.cell;
    c.setFontName(kFont);
    c.setFontSize(s / 2);
    c.setFontStyle(ui::fsNone);
    c.setFontColor(ui::clWhite);
    c.setPenWidth(1);

    for (int col = 1; col <= LampBoard::kSize; ++col)
        for (int row = 1; row <= LampBoard::kSize; ++row) {
            const int x1 = g.left + (col - 1) * s, y1 = g.top + (row - 1) * s;
            c.setPenColor(ui::clGray);
            if (!board.isWhite(col, row))
                c.setBrushColor(ui::clBlack);
            else
                c.setBrushColor(board.isLit(col, row) ? kLitCell : ui::clWhite);
            c.rectangle(x1, y1, x1 + s + 1, y1 + s + 1);

            const int n = board.number(col, row);
            if (n >= 0) {
                const QString text = QString::number(n);
                c.setBrushStyle(ui::BrushStyle::Clear);
                c.textOut(x1 + s / 2 - c.textWidth(text) / 2, y1 + s / 2 - c.textHeight(text) / 2, text);
            }
            if (board.hasLamp(col, row))
                c.drawTransparent(x1 + s / 2 - 20, y1 + s / 2 - 20, lamp, ui::clWhite);
        }

    c.setPenColor(ui::clNavy);
    c.setPenWidth(3);
    c.setBrushStyle(ui::BrushStyle::Clear);
    c.rectangle(g.left - 1, g.top - 1, g.left + 10 * s + 2, g.top + 10 * s + 2);
}

// ---------------------------------------------------------------- window

const QStringList &Tfakari::levelLines()
{
    static const QStringList lines = {
        QStringLiteral("["),          QStringLiteral("xxxxxoxxxx"), QStringLiteral("0xoxx2oxsx"),
        QStringLiteral("xxxxoxsxxo"), QStringLiteral("ox1o3xoso3"), QStringLiteral("xoxso2xxxo"),
        QStringLiteral("xxoxsosoxx"), QStringLiteral("1x2oxsosxx"), QStringLiteral("oxxsoxxxxx"),
        QStringLiteral("x0xo4oxxxs"), QStringLiteral("xxxxoxxxxx"), QStringLiteral("["),
    };
    return lines;
}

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
      ListBox1(levelLines())
{
    ui::setWidgetFont(this, QStringLiteral("MS Sans Serif"), 11);

    p10_ = ui::makePanel(client(), QRect(0, 0, kPanelWidth, kClientHeight), ui::clPanel);
    ui::setWidgetFont(p10_, kFont, 13);
    d2_ = ui::makeButton(p10_, QRect(40, 28, 113, 25), QStringLiteral("Zurücksetzen"));
    connect(d2_, &QPushButton::clicked, this, [this] { D2Click(); });

    m1_ = ui::makeMemo(p10_, QRect(8, 72, 177, 385), infoLines(), false);
    m1_->setFrameStyle(QFrame::NoFrame);
    m1_->setFocusPolicy(Qt::ClickFocus);
    ui::setWidgetFont(m1_, kFont, 12);
    QPalette grey = m1_->palette();
    grey.setColor(QPalette::Base, ui::toQColor(ui::clPanel));
    m1_->setPalette(grey);

    i1_ = new ui::PictureBox(p10_, 8, 8, ui::picture(kLampPicture), true);
    i1_->hide();

    pb1_ = new ui::PaintBox(client(), QRect(kPanelWidth, 0, kClientWidth - kPanelWidth, kClientHeight));
    pb1_->onPaint = [this](ui::Canvas &c) { pb1Paint(c); };
    winAfterPaint(pb1_, [this] { return board_.isSolved(); }, kSolved);
    pb1_->onMouseDown = [this](const ui::Mouse &m) { pb1MouseDown(m); };
}

void Tfakari::formActivate()
{
    SeedFromClock();
    reset();
}

void Tfakari::reset()
{
    board_.reset(ListBox1);
    pb1_->paintNow();
}

void Tfakari::D2Click() { reset(); }

void Tfakari::pb1Paint(ui::Canvas &c) const { paintLampBoard(c, board_, ui::picture(kLampPicture)); }

void Tfakari::pb1MouseDown(const ui::Mouse &m)
{
    // A solved board has been painted and its verdict is on its way; a press
    // that comes quicker than the verdict must not take the win away.
    if (inputLocked())
        return;
    const LampGeometry g = LampGeometry::forArea(pb1_->width(), pb1_->height());
    board_.press(ui::floorDiv(m.x - g.left, g.cell) + 1, ui::floorDiv(m.y - g.top, g.cell) + 1);
    pb1_->paintNow();
}
