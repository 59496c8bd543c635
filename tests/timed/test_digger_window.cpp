// The labyrinth window: runs and lives, the tick and the key poll, what the
// player sees, and a play-through of the built-in level. The timers are
// stopped and their handlers called directly, with a fake clock.
#include "app/uergebnis.h"
#include "testsupport.h"
#include "timed/digger.h"
#include "ui/canvas.h"
#include "ui/pictures.h"

#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace digger;

namespace {

const QString kWon = QStringLiteral("Gratulation! Der Wichtel erreichte das Ziel!");
const QString kLost = QStringLiteral("Der Wichtel hat den Ausgang nicht erreicht!");
constexpr int kBitmapTop = 30; // bitmap row shown as the paint box's top row

class DiggerWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh program: no run has ended on the exit yet.
        game().world.ExitReached = false;
        ui::Keyboard::instance().forgetAll();
        window = openWindow();
    }

    std::unique_ptr<Tfdigger> openWindow()
    {
        auto w = std::make_unique<Tfdigger>();
        for (const char *timer : {"Timer1", "Timer2"})
            w->findChild<QTimer *>(QString::fromLatin1(timer))->stop();
        testing_support::showAndWait(w.get());
        return w;
    }

    // The window's controls, by name.
    template <typename T> T *control(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    ui::PaintBox *PB1() const { return control<ui::PaintBox>("PB1"); }
    QAction *Zurcksetzen1() const { return control<QAction>("Zurcksetzen1"); }
    QTimer *Timer1() const { return control<QTimer>("Timer1"); }
    QTimer *Timer2() const { return control<QTimer>("Timer2"); }

    // The paint box as the player sees it.
    QImage shot() { return PB1()->render(); }

    // Time passes; the tick runs as its timer would.
    void tickAt(qint64 ms)
    {
        clock.monotonic = ms;
        window->Timer1Timer();
    }

    void timeOut()
    {
        clock.monotonic = game().Deadline;
        window->Timer1Timer();
    }

    // A run that ended on the exit: the elf stands above the open exit.
    void winNow()
    {
        GameState &g = game();
        g.world.put(g.ElfCol, g.ElfRow, kEmpty);
        g.world.put(2, 12, kElf);
        g.ElfCol = 2;
        g.ElfRow = 12;
        g.DiamondsCollected = g.DiamondsRequired;
        shot(); // the paint after the 16th diamond opens the exit
        window->test(0, 1);
    }

    static int iconsShown(const QImage &img)
    {
        // The life icons stand in one row; each shows the elf's red jacket.
        int n = 0;
        for (int k = 1; k <= 5; ++k)
            n += testing_support::pixelAt(img, 40 + 32 * k + 12, 540 - kBitmapTop + 22) == ui::clRed;
        return n;
    }

    testing_support::FakeClock clock;
    testing_support::MessageRecorder messages;
    std::unique_ptr<Tfdigger> window;
};

// True when the text, drawn as the window draws its lines, shows at (x, y)
// of the off-screen bitmap.
bool textShownAt(const QImage &img, int x, int y, const QString &text, int points)
{
    QImage ref = ui::makeBitmap(500, 40);
    int w = 0, h = 0;
    {
        ui::Canvas c(ref);
        c.setBrushColor(ui::clWhite);
        c.setFont(QStringLiteral("Verdana"), points, ui::fsBold | ui::fsItalic, ui::clNavy);
        c.textOut(0, 0, text);
        w = c.textWidth(text);
        h = c.textHeight(text);
    }
    int navy = 0;
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            if (img.pixel(x + dx, y - kBitmapTop + dy) != ref.pixel(dx, dy))
                return false;
            navy += ui::fromRgb(ref.pixel(dx, dy)) == ui::clNavy;
        }
    }
    return navy > 0;
}

bool cellShows(const QImage &img, int col, int row, int sprite)
{
    const QImage &s = ui::picture(sprite);
    const int x = 42 + 32 * col, y = 50 + 32 * row - kBitmapTop;
    for (int dy = 0; dy < 32; ++dy)
        for (int dx = 0; dx < 32; ++dx)
            if (img.pixel(x + dx, y + dy) != s.pixel(dx, dy))
                return false;
    return true;
}

TEST_F(DiggerWindow, OpeningStartsTheFirstRun)
{
    EXPECT_EQ(window->windowTitle(), "Wichtel im Labyrinth");
    EXPECT_EQ(window->client()->size(), QSize(789, 592));
    EXPECT_EQ(PB1()->size(), QSize(789, 592));
    // The client area lies below the menu bar.
    EXPECT_EQ(window->height(), 592 + control<QMenuBar>("MM1")->height());
    EXPECT_EQ(Zurcksetzen1()->text(), "Zurücksetzen");
    EXPECT_EQ(Timer1()->interval(), 55);
    EXPECT_EQ(Timer1()->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(Timer2()->interval(), 100);

    const QImage img = shot();
    EXPECT_EQ(iconsShown(img), 4);
    EXPECT_TRUE(textShownAt(img, 70, 50, "Diamanten 16", 12));
    EXPECT_TRUE(textShownAt(img, 480, 50, "gesammelte Diamanten 0", 12));
    EXPECT_TRUE(textShownAt(img, 340, 50, "Zeit 3:20", 12));
    EXPECT_TRUE(textShownAt(img, 240, 560, "Der Wichtel muss 16 Diamanten sammeln und zum Ausgang gelangen!", 9));
    EXPECT_TRUE(textShownAt(img, 240, 580, "Aber Vorsicht vor den Monstern!", 9));
    clock.monotonic = 1;
    EXPECT_TRUE(textShownAt(shot(), 340, 50, "Zeit 3:19", 12));

    // The board: black from (71, 80) to (715, 531) of the bitmap, the cells
    // from (74, 82) on, the elf at column 2, row 2.
    using testing_support::pixelAt;
    EXPECT_EQ(pixelAt(img, 71, 80 - kBitmapTop), ui::clBlack);
    EXPECT_EQ(pixelAt(img, 70, 80 - kBitmapTop), ui::clWhite);
    EXPECT_EQ(pixelAt(img, 71, 79 - kBitmapTop), ui::clWhite);
    EXPECT_EQ(pixelAt(img, 715, 531 - kBitmapTop), ui::clBlack);
    EXPECT_EQ(pixelAt(img, 716, 531 - kBitmapTop), ui::clWhite);
    EXPECT_EQ(pixelAt(img, 715, 532 - kBitmapTop), ui::clWhite);
    EXPECT_TRUE(cellShows(img, 2, 2, 4401));
    EXPECT_TRUE(cellShows(img, 1, 1, 4402));
    EXPECT_TRUE(cellShows(img, 14, 5, 4407));
    EXPECT_TRUE(cellShows(img, 13, 13, 4409));
    EXPECT_TRUE(cellShows(img, 12, 9, 4404));
    EXPECT_TRUE(cellShows(img, 2, 13, 4400)); // the exit, closed: no square
}

TEST_F(DiggerWindow, RestartReloadsTheLevelAndTakesALife)
{
    window->test(1, 0);
    window->test(1, 0);
    EXPECT_EQ(game().DiamondsCollected, 1);
    clock.monotonic = 50000;
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(game().Lives, 3);
    EXPECT_EQ(iconsShown(shot()), 3);
    EXPECT_EQ(game().world.at(2, 2), kElf);
    EXPECT_EQ(game().world.at(4, 2), kDiamond);
    EXPECT_EQ(game().DiamondsCollected, 0);
    EXPECT_EQ(game().Deadline, 250000);
    Zurcksetzen1()->trigger();
    EXPECT_EQ(iconsShown(shot()), 2);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(DiggerWindow, TimeOutLeavesTheSkeletonAndStopsTheElf)
{
    // The run's time is measured on the monotonic clock: midnight or a change
    // of the wall clock neither ends nor stretches it.
    clock.local = QTime(23, 59, 59, 990);
    clock.utc = QTime(23, 59, 59, 990);
    tickAt(100);
    clock.local = QTime(0, 0, 0, 45);
    clock.utc = QTime(0, 0, 0, 45);
    tickAt(199999);
    EXPECT_TRUE(game().world.Running);
    timeOut();
    EXPECT_FALSE(game().world.Running);
    const QImage img = shot();
    EXPECT_TRUE(cellShows(img, 2, 2, 4408));
    // No time text any more: white where "Zeit" stood.
    for (int dx = 0; dx < 40; ++dx)
        EXPECT_EQ(testing_support::pixelAt(img, 340 + dx, 50 - kBitmapTop + 8), ui::clWhite) << dx;
    window->test(1, 0);
    EXPECT_EQ(game().world.at(2, 2), kDeadElf);
    EXPECT_EQ(game().world.at(3, 2), kEmpty);
    // The world goes on moving, the tick keeps running.
    auto monsterRow = [] {
        for (int r = 1; r <= kFieldRows; ++r)
            if (game().world.at(14, r) == kCirclingMonster)
                return r;
        return 0;
    };
    const int before = monsterRow();
    for (int i = 1; i <= 2; ++i)
        tickAt(game().Deadline + 55 * i);
    EXPECT_NE(monsterRow(), before);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(DiggerWindow, FifthLossShowsTheMessageOnceAndOffersARestart)
{
    for (int run = 1; run <= 4; ++run) {
        timeOut();
        EXPECT_TRUE(messages.messages.isEmpty()) << run;
        Zurcksetzen1()->trigger();
    }
    EXPECT_EQ(game().Lives, 0);
    EXPECT_EQ(iconsShown(shot()), 0);
    timeOut();
    EXPECT_TRUE(testing_support::announcedOnce(messages, kLost));
    EXPECT_FALSE(Timer1()->isActive());
    EXPECT_EQ(Zurcksetzen1()->text(), "Neustart");

    Zurcksetzen1()->trigger();
    EXPECT_TRUE(testing_support::announcedOnce(messages, kLost));
    EXPECT_EQ(Zurcksetzen1()->text(), "Zurücksetzen");
    EXPECT_TRUE(Timer1()->isActive());
    EXPECT_EQ(iconsShown(shot()), 4);
    EXPECT_TRUE(game().world.Running);
}

TEST_F(DiggerWindow, ReopeningAfterTheLastLossStartsAfresh)
{
    // The lives are module state, but a new opening refills them.
    for (int run = 1; run <= 4; ++run)
        Zurcksetzen1()->trigger();
    timeOut();
    EXPECT_TRUE(testing_support::announcedOnce(messages, kLost));
    window = openWindow();
    EXPECT_EQ(iconsShown(shot()), 4);
    EXPECT_EQ(Zurcksetzen1()->text(), "Zurücksetzen");
    EXPECT_TRUE(game().world.Running);
    EXPECT_EQ(game().DiamondTotal, 0);
}

TEST_F(DiggerWindow, RestartDuringTheLastRunReportsItWhenADiamondWasCollected)
{
    for (int run = 1; run <= 4; ++run)
        Zurcksetzen1()->trigger();
    EXPECT_EQ(game().Lives, 0);
    window->test(1, 0);
    window->test(1, 0);
    EXPECT_EQ(game().DiamondTotal, 1);
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_TRUE(testing_support::announcedOnce(messages, kLost));
    EXPECT_EQ(game().Lives, 4);
    EXPECT_EQ(game().DiamondTotal, 0);
    EXPECT_TRUE(game().world.Running);
    // The caption keeps "Neustart" during the new run.
    EXPECT_EQ(Zurcksetzen1()->text(), "Neustart");
}

TEST_F(DiggerWindow, GivingUpTheLastRunFreezesItUnderTheMessage)
{
    for (int run = 1; run <= 4; ++run)
        Zurcksetzen1()->trigger();
    window->test(1, 0);
    window->test(1, 0);
    // While the message of the restart is open, the old run neither ticks
    // (so it cannot end and be reported a second time) nor lets the elf on.
    int opened = 0;
    messages.whileOpen = [&](const QString &) {
        if (++opened > 1)
            return;
        EXPECT_FALSE(Timer1()->isActive());
        clock.monotonic = game().Deadline;
        window->test(1, 0);
        EXPECT_EQ(game().world.at(4, 2), kElf);
        EXPECT_EQ(game().world.at(5, 2), kDiamond);
    };
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_TRUE(testing_support::announcedOnce(messages, kLost));
    EXPECT_TRUE(Timer1()->isActive());
    EXPECT_TRUE(game().world.Running);
    EXPECT_EQ(game().Lives, 4);
    EXPECT_EQ(game().world.at(2, 2), kElf);
    EXPECT_EQ(game().Deadline, clock.monotonic + 200000);
}

TEST_F(DiggerWindow, WinningMarksTheDoorClosesAndCarriesIntoTheNextOpening)
{
    game().Lives = 0; // even on the last life only the congratulation shows
    messages.whileOpen = [&](const QString &) {
        for (int i = 0; i < 3; ++i)
            tickAt(1000 + 55 * i);
    };
    winNow();
    EXPECT_TRUE(testing_support::announcedOnce(messages, kWon));
    EXPECT_TRUE(IsDoorSolved(4));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(game().world.ExitReached);
    EXPECT_EQ(game().world.at(2, 13), kElf);

    messages.whileOpen = nullptr;
    window = openWindow();
    EXPECT_EQ(game().Lives, 5);
    EXPECT_EQ(iconsShown(shot()), 5);
    EXPECT_FALSE(game().world.ExitReached);
    Zurcksetzen1()->trigger();
    EXPECT_EQ(iconsShown(shot()), 4);
}

TEST_F(DiggerWindow, ExitLetsTheElfInOnlyWhenOpen)
{
    GameState &g = game();
    g.world.put(2, 2, kEmpty);
    g.world.put(2, 12, kElf);
    g.ElfCol = 2;
    g.ElfRow = 12;
    g.DiamondsCollected = 15;
    shot();
    window->test(0, 1);
    EXPECT_EQ(g.ElfRow, 12);
    EXPECT_TRUE(window->isVisible());
    g.DiamondsCollected = 16;
    window->test(0, 1);
    EXPECT_EQ(g.ElfRow, 12); // opens at the next paint, not before
    tickAt(55);
    window->test(0, 1);
    EXPECT_EQ(g.ElfRow, 13);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DiggerWindow, DiamondsGlitterAndTheOpenExitPulses)
{
    // What the last tick painted on the screen, at a point of the paint box
    // (the middle of its block of screen pixels on a denser screen).
    auto shownAt = [this](int x, int y) {
        const QImage &img = PB1()->lastImage();
        const qreal r = img.devicePixelRatio();
        return ui::fromRgb(img.pixel(int((x + 0.5) * r), int((y + 0.5) * r)));
    };
    // After one tick the phase is 3: bars on rows y+24..y+28 and y+8..y+12
    // of the diamond at column 4, row 2 (y = 114).
    tickAt(55);
    const int x = 42 + 32 * 4 + 16, y = 114 - kBitmapTop;
    for (int row : {24, 28, 8, 12})
        EXPECT_EQ(shownAt(x, y + row), ui::clBlack) << row;
    EXPECT_NE(shownAt(x, y + 16), ui::clBlack);
    EXPECT_NE(shownAt(x, y + 23), ui::clBlack);

    // The exit at column 2, row 13; its square has half width p div 2.
    const int cx = 42 + 64 + 16, cy = 50 + 32 * 13 + 16 - kBitmapTop;
    game().DiamondsCollected = 16;
    do
        tickAt(110);
    while (game().AnimPhase != 12);
    // h = 6
    EXPECT_TRUE(game().ExitOpen);
    EXPECT_EQ(shownAt(cx + 6, cy), ui::clBlack);
    EXPECT_EQ(shownAt(cx, cy - 6), ui::clBlack);
    EXPECT_NE(shownAt(cx + 9, cy), ui::clBlack);
    tickAt(165); // phase 15: h = 7
    EXPECT_EQ(shownAt(cx + 7, cy), ui::clBlack);
}

// On a screen of twice the density every cell shows its sprite as drawn for
// that density, pixel for pixel, and nothing is grown from the small sprites;
// back at ratio 1 the small ones are drawn again.
TEST_F(DiggerWindow, CellsShowTheSpritesDrawnForTheScreensRatio)
{
    QStringList grown;
    ui::setGrowthWatcher([&](const QImage &img, qreal) { grown << ui::pictureName(img); });
    const QImage dense = PB1()->render(2.0);
    ui::setGrowthWatcher(nullptr);
    EXPECT_TRUE(grown.isEmpty()) << grown.join(QStringLiteral(", ")).toStdString();
    ASSERT_EQ(dense.size(), QSize(789 * 2, 592 * 2));

    auto cellShowsDense = [&dense](int col, int row, int sprite) {
        const QImage &s = ui::picture(QString::number(sprite), 2.0);
        const int x = 2 * (42 + 32 * col), y = 2 * (50 + 32 * row - kBitmapTop);
        for (int dy = 0; dy < 64; ++dy)
            for (int dx = 0; dx < 64; ++dx)
                if (dense.pixel(x + dx, y + dy) != s.pixel(dx, dy))
                    return false;
        return true;
    };
    struct Case {
        int col, row, sprite;
    };
    const Case cases[] = {
        {2, 2, 4401}, {1, 1, 4402}, {14, 5, 4407}, {13, 13, 4409}, {12, 9, 4404}, {2, 13, 4400}, {3, 4, 4405},
        {2, 5, 4406},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(cellShowsDense(c.col, c.row, c.sprite)) << c.sprite;
    // The first life icon, the elf on white, below the board.
    const QImage &icon = ui::picture(QStringLiteral("4410"), 2.0);
    int same = 0;
    for (int dy = 0; dy < 64; ++dy)
        for (int dx = 0; dx < 64; ++dx)
            same += dense.pixel(2 * 72 + dx, 2 * (540 - kBitmapTop) + dy) == icon.pixel(dx, dy);
    EXPECT_EQ(same, 64 * 64);

    // The same window painted for an ordinary screen again.
    const QImage plain = shot();
    EXPECT_TRUE(cellShows(plain, 2, 2, 4401));
    EXPECT_TRUE(cellShows(plain, 12, 9, 4404));
}

TEST_F(DiggerWindow, TheBoardIsNamedForAScreenReader)
{
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(PB1());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("Labyrinth"));
    EXPECT_EQ(board->text(QAccessible::Description),
              QStringLiteral("Der Wichtel muss 16 Diamanten sammeln und zum Ausgang gelangen! Aber Vorsicht vor den "
                             "Monstern!"));
}

TEST_F(DiggerWindow, ArrowKeysArePolledInOrderLeftRightUpDown)
{
    GameState &g = game();
    QTest::keyPress(window.get(), Qt::Key_Right);
    window->Timer2Timer();
    EXPECT_EQ(g.ElfCol, 3);
    window->Timer2Timer(); // held: one step per poll
    EXPECT_EQ(g.ElfCol, 4);
    QTest::keyRelease(window.get(), Qt::Key_Right);
    window->Timer2Timer();
    EXPECT_EQ(g.ElfCol, 4);
    EXPECT_FALSE(g.KeyRepeat);
    window->Timer2Timer();
    EXPECT_EQ(g.ElfCol, 4);

    // A tap between two polls still gives one step, and only one.
    QTest::keyClick(window.get(), Qt::Key_Right);
    window->Timer2Timer();
    EXPECT_EQ(g.ElfCol, 5);
    window->Timer2Timer();
    window->Timer2Timer();
    EXPECT_EQ(g.ElfCol, 5);

    // Two keys at once: Left comes first.
    QTest::keyPress(window.get(), Qt::Key_Right);
    QTest::keyPress(window.get(), Qt::Key_Left);
    window->Timer2Timer();
    EXPECT_EQ(g.ElfCol, 4);
    QTest::keyRelease(window.get(), Qt::Key_Left);
    window->Timer2Timer();
    EXPECT_EQ(g.ElfCol, 5);
    QTest::keyRelease(window.get(), Qt::Key_Right);
}

TEST_F(DiggerWindow, ArrowPressesFromBeforeTheOpeningAreNoSteps)
{
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Right);
    window = openWindow();
    window->Timer2Timer();
    EXPECT_EQ(game().ElfCol, 2);
    EXPECT_EQ(game().ElfRow, 2);
    // A key still held when the window opens does move the elf.
    QTest::keyPress(window.get(), Qt::Key_Right);
    window = openWindow();
    window->Timer2Timer();
    EXPECT_EQ(game().ElfCol, 3);
    QTest::keyRelease(window.get(), Qt::Key_Right);
}

// The built-in level played at the timers' own pace: a tick every 55 ms, a
// poll every 100 ms taking the next step of the script ('.' is no key).
TEST_F(DiggerWindow, ScriptedPlayThroughWinsTheBuiltInLevel)
{
    const std::string script =
        // Along the top row: four diamonds; the ball goes down the shaft and
        // blows up the circling monster with the walls around it.
        ".RRRRRRRRRRR....."
        // Down into the right chamber, dig column 16 down to the converter,
        // fetch the diamond in column 19, push the ball that fell beside the
        // shaft into column 16: it drops through the converter.
        "DDRRRDDDDRRRUUUUUDLLLLLDR"
        // Down column 16 into the cave and collect the made diamond.
        "RDDDRDDLDD"
        // Dig up under the ball of column 12 and step aside: it drops through
        // the converter too.
        "ULLLLULUURUUL"
        "DDDDDRD"
        // Along row 9 to the nine diamonds, take them from the top right
        // without standing under anything that rolls, then wait beside the
        // vertical monster's shaft until it has gone up and cross to the exit.
        "ULUULLLLDDR..LDLLL..RRRLLLD.....LL";
    GameState &g = game();
    std::size_t next = 0;
    bool ranOut = false;
    for (qint64 t = 5; window->isVisible() && t <= 20000; t += 5) {
        if (t % 55 == 0) {
            tickAt(t);
            ranOut = ranOut || !g.world.Running;
        }
        if (t % 100 == 0 && next < script.size()) {
            clock.monotonic = t;
            switch (script[next++]) {
            case 'L': window->test(-1, 0); break;
            case 'R': window->test(1, 0); break;
            case 'U': window->test(0, -1); break;
            case 'D': window->test(0, 1); break;
            default: break;
            }
        }
    }
    EXPECT_FALSE(ranOut);
    EXPECT_TRUE(testing_support::announcedOnce(messages, kWon));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(IsDoorSolved(4));
    EXPECT_EQ(g.DiamondsCollected, 16);
    // The level holds 14 and none is left: two came out of the converter.
    EXPECT_EQ(g.world.count(kDiamond), 0);
    EXPECT_EQ(g.world.at(2, 13), kElf);
    EXPECT_LT(clock.monotonic, 11000);
}

} // namespace
