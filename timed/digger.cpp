#include "timed/digger.h"

#include "ui/accessibleparts.h"
#include "ui/arrowkeys.h"
#include "ui/pictures.h"
#include "ui/platform.h"

#include <QAction>
#include <QMenuBar>
#include <QTimer>

using digger::game;

namespace {

const QString kReset = QStringLiteral("Zurücksetzen");
const QString kRestart = QStringLiteral("Neustart");
const QString kWon = QStringLiteral("Gratulation! Der Wichtel erreichte das Ziel!");
const QString kLost = QStringLiteral("Der Wichtel hat den Ausgang nicht erreicht!");
const QString kDiamondsText = QStringLiteral("Diamanten ");
const QString kCollectedText = QStringLiteral("gesammelte Diamanten ");
const QString kTimeText = QStringLiteral("Zeit ");
const QString kRuleLine1 = QStringLiteral("Der Wichtel muss 16 Diamanten sammeln und zum Ausgang gelangen!");
const QString kRuleLine2 = QStringLiteral("Aber Vorsicht vor den Monstern!");
const QString kTextFont = QStringLiteral("Verdana");

constexpr ui::TColor kFormColor = ui::clPanel; // 15790320
constexpr int kClientWidth = 789;
constexpr int kClientHeight = 592;
constexpr int kTickMs = 55;
constexpr int kPollMs = 100;

// The off-screen picture is this much higher than the paint box and is shown
// this far up, so its row 30 is the paint box's top row.
constexpr int kBitmapExtraHeight = 40;
constexpr int kBitmapShownAt = -30;

constexpr int kCellSize = 32;
constexpr int kBoardWidth = 704; // the board with its frame, to centre it
constexpr int kFirstSprite = 4400;
constexpr int kLifeIcon = 10; // index of the elf on white

// The arrow keys in the order the poll checks them, with their steps.
// The arrows in the order they are read: left before right before up before down.
constexpr int kArrowKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};

// Sprite index (resource number - 4400) of a cell code, or -1 for nothing.
int spriteIndex(char code)
{
    switch (code) {
    case digger::kExit: return 0;
    case digger::kElf: return 1;
    case digger::kWall: return 2;
    case digger::kDiamond: return 3;
    case digger::kConverterWall: return 4;
    case digger::kEarth: return 5;
    case digger::kBall: return 6;
    case digger::kCirclingMonster: return 7;
    case digger::kDeadElf: return 8;
    case digger::kHorizontalMonster:
    case digger::kVerticalMonster: return 9;
    default: return -1;
    }
}

} // namespace

Tfdigger::Tfdigger() : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, kFormColor)
{
    ui::setWidgetFont(this, QStringLiteral("MS Sans Serif"), 11);

    QMenuBar *MM1 = menuBar();
    MM1->setObjectName(QStringLiteral("MM1"));
    Zurcksetzen1 = MM1->addAction(kReset);
    Zurcksetzen1->setObjectName(QStringLiteral("Zurcksetzen1"));
    connect(Zurcksetzen1, &QAction::triggered, this, [this] { stufeein(); });
    // The hidden entry "x" / "enter": Enter restarts the run as well.
    x4 = addShortcut(enterKeys(), [this] { stufeein(); });
    x4->setObjectName(QStringLiteral("x4"));
    // S says what the picture shows around the labyrinth.
    QAction *status = addShortcut({QKeySequence(Qt::Key_S)}, [this] {
        const digger::GameState &g = game();
        QString said = QStringLiteral("Leben %1, gesammelte Diamanten %2 von %3")
                           .arg(g.Lives)
                           .arg(g.DiamondsCollected)
                           .arg(g.DiamondsRequired);
        if (g.world.Running)
            said += QStringLiteral(", ") + kTimeText +
                    digger::remainingTimeText(g.Deadline - ui::clock().monotonicMs());
        ui::announce(PB1, said);
    });
    status->setObjectName(QStringLiteral("xs"));
    ui::tellStory(this, {QStringLiteral("Diese Tür wird mit den Augen gespielt: ein Labyrinth in Echtzeit. "
                                        "Die Taste S sagt Leben, Diamanten und Zeit an.")});

    P2 = ui::makePanel(client(), QRect(0, 0, kClientWidth, kClientHeight), ui::clWhite);
    P2->setObjectName(QStringLiteral("P2"));
    PB1 = new ui::PaintBox(P2, QRect(0, 0, kClientWidth, kClientHeight));
    PB1->setObjectName(QStringLiteral("PB1"));
    PB1->onPaint = [this](ui::Canvas &c) { PB1Paint(c); };
    PB1->setAccessibleName(QStringLiteral("Labyrinth"));
    PB1->setAccessibleDescription(kRuleLine1 + QLatin1Char(' ') + kRuleLine2);

    // A coarse timer would fire every 52 ms and the game would run fast.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(kTickMs);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setTimerType(Qt::PreciseTimer);
    Timer2->setInterval(kPollMs);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    Timer1->start();
    Timer2->start();

    FormCreate();
}

Tfdigger::~Tfdigger() { FormDestroy(); }

void Tfdigger::FormDestroy()
{
    shown_.fill(QImage());
    shownRatio_ = 0;
}

void Tfdigger::FormCreate()
{
    fitSpritesTo(devicePixelRatioF());
    digger::openGame(game());
    // Arrow presses made before the window opened (moving about the
    // calendar) are not steps of the elf.
    for (const int key : kArrowKeys)
        ui::Keyboard::instance().wasPressed(key);
    stufeein();
}

void Tfdigger::stufeein()
{
    digger::GameState &g = game();
    Zurcksetzen1->setText(kReset);
    if (digger::restartGivesUpLastRun(g)) {
        // The last run is given up: it stands still under the message, so
        // the elf cannot play on in it and its end is reported only once.
        Timer1->stop();
        digger::giveUpLastRun(g);
        schluss();
    }
    digger::startRun(g, ui::clock().monotonicMs());
    // The tick runs again, also after the last run's end had stopped it.
    if (!Timer1->isActive())
        Timer1->start();
    PB1->update();
}

void Tfdigger::LoadLevel() { digger::LoadLevel(game()); }

void Tfdigger::test(int dx, int dy)
{
    if (inputLocked())
        return;
    if (digger::stepElf(game(), dx, dy) != digger::StepResult::ReachedExit)
        return;
    declareWin(kWon);
}

void Tfdigger::schluss()
{
    ui::showMessage(kLost);
    Zurcksetzen1->setText(kRestart);
    digger::loseGame(game());
}

void Tfdigger::Timer1Timer()
{
    digger::GameState &g = game();
    digger::tick(g, ui::clock().monotonicMs());
    PB1->paintNow();
    if (digger::lastRunLost(g)) {
        Timer1->stop();
        schluss();
    }
}

void Tfdigger::Timer2Timer()
{
    digger::GameState &g = game();
    ui::Keyboard &keyboard = ui::Keyboard::instance();
    for (const int key : kArrowKeys) {
        // Every reading of a key also consumes its press, as the first reading
        // after a tap must count it once and only once.
        const bool pressed = keyboard.wasPressed(key);
        const bool down = keyboard.isDown(key);
        if (down || (pressed && !g.KeyRepeat)) {
            g.KeyRepeat = true;
            const QPoint step = ui::arrowStep(key);
            test(step.x(), step.y());
            return;
        }
    }
    g.KeyRepeat = false;
}

void Tfdigger::PB1Paint(ui::Canvas &target)
{
    digger::GameState &g = game();
    const int width = target.width();
    const int height = target.height() + kBitmapExtraHeight;
    const qreal dpr = target.image().devicePixelRatio();
    ui::prepareBitmap(bitmap_, width, height, dpr);
    fitSpritesTo(dpr);
    {
        ui::Canvas c(bitmap_);
        const int left = (width - kBoardWidth) / 2;
        c.setBrushColor(ui::clBlack);
        c.rectangle(left + 29, 80, left + 674, 532);
        for (int col = 1; col <= digger::kFieldCols; ++col)
            for (int row = 1; row <= digger::kFieldRows; ++row)
                DrawCell(c, left + kCellSize * col, 50 + kCellSize * row, g.world.at(col, row));
        for (int k = 1; k <= g.Lives; ++k)
            c.draw(40 + kCellSize * k, 540, shown_[kLifeIcon]);

        c.setBrushColor(ui::clWhite);
        c.setFont(kTextFont, 12, ui::fsBold | ui::fsItalic, ui::clNavy);
        c.textOut(70, 50, kDiamondsText + QString::number(g.DiamondsRequired));
        c.textOut(480, 50, kCollectedText + QString::number(g.DiamondsCollected));
        if (g.world.Running)
            c.textOut(340, 50, kTimeText + digger::remainingTimeText(g.Deadline - ui::clock().monotonicMs()));
        c.setFontSize(9);
        c.textOut(240, 560, kRuleLine1);
        c.textOut(240, 580, kRuleLine2);
    }
    target.draw(0, kBitmapShownAt, bitmap_);
    digger::openExitIfEarned(g);
}

void Tfdigger::fitSpritesTo(qreal ratio)
{
    if (ratio == shownRatio_)
        return;
    shownRatio_ = ratio;
    for (std::size_t i = 0; i < shown_.size(); ++i)
        shown_[i] = ui::picture(QString::number(kFirstSprite + int(i)), ratio);
}

void Tfdigger::DrawCell(ui::Canvas &c, int x, int y, char code) const
{
    const int sprite = spriteIndex(code);
    if (sprite < 0)
        return;
    c.draw(x, y, shown_[std::size_t(sprite)]);
    const digger::GameState &g = game();
    const int p = g.AnimPhase;
    if (code == digger::kDiamond) {
        // Two black bars climb through the diamond: its glitter.
        c.setBrushColor(ui::clBlack);
        for (int q : {p, (p + 16) % 27})
            c.rectangle(x, y + 27 - q, x + kCellSize, y + 32 - q);
    } else if (code == digger::kExit && g.ExitOpen) {
        // The open exit pulses; the wide pen stays for the rest of the paint.
        const int cx = x + 16, cy = y + 16, h = p / 2;
        c.setPenWidth(3);
        c.moveTo(cx - h, cy - h);
        c.lineTo(cx + h, cy - h);
        c.lineTo(cx + h, cy + h);
        c.lineTo(cx - h, cy + h);
        c.lineTo(cx - h, cy - h);
    }
}
