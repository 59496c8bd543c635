// The four-peg tower through its window: what the board shows, the clicks
// and their count, the reset, plays of 25 and 26 moves, with and without
// a reset between the two clicks of a move and a double click at the end,
// the least play with the keys only, and moves taken back and made again.
#include "app/uergebnis.h"
#include "hanoi_search.h"
#include "moving/hanoi.h"
#include "testsupport.h"
#include "ui/boardcursor.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using testing_support::pixelAt;

namespace {

const QString kSolved = QStringLiteral("Gratulation. Du hast dem Wichtel geholfen.");

// The board of the 815 x 388 paint box: pegs 163 apart, base line at 268,
// discs 18 high.
constexpr int kXs = 163;
constexpr int kYb = 268;
constexpr int kDh = 18;
constexpr int kBeside = 244; // between the zones of pegs A and B

constexpr ui::TColor discColour(int d) { return ui::bgr(255 - 28 * d, 255 - 28 * d, 28 * d); }
constexpr int halfWidth(int d) { return 80 - 8 * d; }

class TowerWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        SolvedDoors.fill(0);
        window = std::make_unique<Tfhano>();
        testing_support::showAndWait(window.get());
        pb1 = window->findChild<ui::PaintBox *>("PB1");
        ASSERT_NE(pb1, nullptr);
    }

    QString label(const char *name) const { return window->findChild<QLabel *>(name)->text(); }
    void clickAt(int x) { QTest::mouseClick(pb1, Qt::LeftButton, Qt::NoModifier, QPoint(x, 60)); }
    // 'A'..'D' a peg, '-' beside every peg, 'R' the reset button.
    void play(const std::string &input)
    {
        for (char ch : input) {
            if (ch == 'R')
                QTest::mouseClick(window->findChild<QPushButton *>("Button1"), Qt::LeftButton);
            else
                clickAt(ch == '-' ? kBeside : (ch - 'A' + 1) * kXs);
        }
    }
    // The disc shown at position j of peg i (0 if none): read from its colour
    // near its left end, just inside its outline.
    int discShown(const QImage &img, int peg, int j) const
    {
        const int y = kYb - j * kDh + kDh / 2;
        for (int d = 1; d <= 7; ++d)
            if (pixelAt(img, peg * kXs - halfWidth(d) + 2, y) == discColour(d) &&
                pixelAt(img, peg * kXs - halfWidth(d) - 2, y) != discColour(d))
                return d;
        return 0;
    }
    std::string towerShown(int peg)
    {
        const QImage img = pb1->render();
        std::string s;
        for (int j = 1; j <= 7; ++j)
            if (int d = discShown(img, peg, j))
                s += char('0' + d);
        return s;
    }
    // The chosen peg's frame runs just above its top disc.
    bool frameAbove(int peg, int j)
    {
        const QImage img = pb1->render();
        const int x = peg * kXs - 10; // beside the peg, over the narrowest disc
        const int y = kYb - j * kDh - 1;
        return pixelAt(img, x, y) == ui::clBlack;
    }

    // Keys go where the keyboard focus is, as the player's do.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window.get(), Qt::Key(k), mods);
    }
    ui::BoardCursor *cursor() { return pb1->findChild<ui::BoardCursor *>(); }

    static std::string leastPlay()
    {
        std::string s;
        for (const auto &[from, to] : hanoi_search::leastMovesAToD()) {
            s += char('A' + from - 1);
            s += char('A' + to - 1);
        }
        return s;
    }

    testing_support::MessageRecorder messages;
    std::unique_ptr<Tfhano> window;
    ui::PaintBox *pb1 = nullptr;
};

} // namespace

TEST_F(TowerWindow, StartShowsSevenDiscsOnAAndTheLeastCount)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Turm von Hanoi"));
    EXPECT_EQ(window->client()->size(), QSize(1008, 388));
    EXPECT_EQ(pb1->geometry(), QRect(193, 0, 815, 388));
    EXPECT_EQ(label("L7"), QStringLiteral("25"));
    EXPECT_EQ(label("p2L5"), QStringLiteral("0"));
    EXPECT_EQ(label("L2"), QStringLiteral("Gesamtzüge"));
    EXPECT_EQ(label("L5"), QStringLiteral("Züge"));
    EXPECT_TRUE(label("Label1").startsWith(QStringLiteral("Ein Wichtel hat bei dem \nTurm von Hanoi-Spiel \n")));
    EXPECT_TRUE(label("L11").endsWith(QStringLiteral("und Zielsäule anklicken")));
    EXPECT_EQ(window->findChild<QPushButton *>("Button1")->text(), QStringLiteral("Zurücksetzen"));

    EXPECT_EQ(towerShown(1), "1234567");
    for (int peg = 2; peg <= 4; ++peg)
        EXPECT_EQ(towerShown(peg), "") << peg;

    const QImage img = pb1->render();
    // The widest disc spans 91..235 with its black outline; the narrowest 139..187.
    EXPECT_EQ(pixelAt(img, 91, kYb - kDh / 2), ui::clBlack);
    EXPECT_EQ(pixelAt(img, 235, kYb - kDh / 2), ui::clBlack);
    EXPECT_EQ(pixelAt(img, 236, kYb - kDh / 2), ui::clWhite);
    EXPECT_EQ(pixelAt(img, 139, kYb - 7 * kDh + 5), ui::clBlack);
    // Pegs rise 10 pixels above a full tower; the base plate runs below them.
    EXPECT_EQ(pixelAt(img, 2 * kXs, kYb - 7 * kDh - 5), ui::bgr(128, 192, 192));
    EXPECT_EQ(pixelAt(img, 2 * kXs, kYb - 7 * kDh - 11), ui::clWhite);
    EXPECT_EQ(pixelAt(img, 400, kYb + 10), ui::bgr(192, 192, 128));
    // A letter under each peg.
    for (int peg = 1; peg <= 4; ++peg) {
        int black = 0;
        for (int y = kYb + 25; y < kYb + 50; ++y)
            for (int x = peg * kXs - 7; x < peg * kXs + 13; ++x)
                black += pixelAt(img, x, y) == ui::clBlack;
        EXPECT_GT(black, 20) << peg;
    }
    EXPECT_FALSE(frameAbove(1, 7));
}

namespace {
struct WindowClickCase {
    const char *name;
    std::string input;
    const char *count;
    std::string a, b;
    int framedPeg; // 0: no frame
};
} // namespace

TEST_F(TowerWindow, ClicksMoveCountAndFrame)
{
    const WindowClickCase cases[] = {
        {"a first click frames the top disc", "A", "1", "1234567", "", 1},
        {"the second click moves it", "AB", "1", "123456", "7", 0},
        {"a wider disc onto a narrower counts, moves nothing", "ABAB", "2", "123456", "7", 0},
        {"the same peg twice withdraws", "ABBB", "1", "123456", "7", 0},
        {"an empty peg first counts, frames nothing", "C", "1", "1234567", "", 0},
        {"beside every peg at the start: ignored", "-", "0", "1234567", "", 0},
        {"beside every peg as the first target: ignored", "A-", "1", "1234567", "", 1},
        {"a reset keeps the choice", "AR", "0", "1234567", "", 1},
        {"and charges it when used", "ARB", "1", "123456", "7", 0},
        {"a reset that empties the chosen peg", "ABBRA", "0", "1234567", "", 0},
    };
    for (const WindowClickCase &k : cases) {
        // A fresh window for each case: the chosen pegs outlive a reset.
        window = std::make_unique<Tfhano>();
        testing_support::showAndWait(window.get());
        pb1 = window->findChild<ui::PaintBox *>("PB1");
        play(k.input);
        EXPECT_EQ(label("p2L5"), QString::fromLatin1(k.count)) << k.name;
        EXPECT_EQ(towerShown(1), k.a) << k.name;
        EXPECT_EQ(towerShown(2), k.b) << k.name;
        for (int peg = 1; peg <= 2; ++peg)
            EXPECT_EQ(frameAbove(peg, int(peg == 1 ? k.a.size() : k.b.size())), peg == k.framedPeg)
                << k.name << " peg " << peg;
    }
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(TowerWindow, TheLeastPlayWinsAndClosesEvenIfItsLastClickIsADoubleClick)
{
    const std::string least = leastPlay();
    ASSERT_EQ(least.size(), 50u);
    play(least.substr(0, least.size() - 1));
    EXPECT_EQ(label("p2L5"), QStringLiteral("25"));
    EXPECT_TRUE(messages.messages.isEmpty());

    // The last click arrives as press, release, double click, release.
    const QPoint at((least.back() - 'A' + 1) * kXs, 60);
    QTest::mousePress(pb1, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(pb1, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, pb1->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(pb1, &dbl);
    QTest::mouseRelease(pb1, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(window->tower().moveCount(), 25);
    EXPECT_EQ(window->tower().discCount(4), 7);

    QTRY_VERIFY(!messages.messages.isEmpty());
    EXPECT_TRUE(testing_support::announcedOnce(messages, kSolved));
    EXPECT_TRUE(IsDoorSolved(6));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(label("p2L5"), QStringLiteral("25"));
}

TEST_F(TowerWindow, A26MovePlayDoesNotWinUntilAReset)
{
    play("C" + leastPlay());
    QCoreApplication::processEvents();
    EXPECT_EQ(label("p2L5"), QStringLiteral("26"));
    EXPECT_EQ(towerShown(4), "1234567");
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_FALSE(IsDoorSolved(6));
    EXPECT_TRUE(window->isVisible());

    play("R");
    EXPECT_EQ(label("p2L5"), QStringLiteral("0"));
    EXPECT_EQ(towerShown(1), "1234567");
    play(leastPlay());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.messages.isEmpty(); }));
    EXPECT_TRUE(testing_support::announcedOnce(messages, kSolved));
    EXPECT_TRUE(IsDoorSolved(6));
}

TEST_F(TowerWindow, AFirstMoveAcrossAResetCountsOnce)
{
    // The first move's two clicks with "Zurücksetzen" between them, then the
    // rest of the least play: 25, a win.
    const std::string least = leastPlay();
    play(least.substr(0, 1) + "R" + least.substr(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.messages.isEmpty(); }));
    EXPECT_TRUE(testing_support::announcedOnce(messages, kSolved));
    EXPECT_EQ(window->tower().moveCount(), 25);
}

TEST_F(TowerWindow, AFirstMoveAcrossAResetAndOneWastedClickIs26)
{
    const std::string least = leastPlay();
    // After the first move of the least play, peg C or D is still empty.
    const char spare = least[1] == 'C' ? 'D' : 'C';
    play(least.substr(0, 1) + "R" + least.substr(1, 1) + spare + least.substr(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(label("p2L5"), QStringLiteral("26"));
    EXPECT_EQ(window->tower().discCount(4), 7);
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_FALSE(IsDoorSolved(6));
}

TEST_F(TowerWindow, TheLeastPlayWinsWithTheKeysOnly)
{
    ASSERT_EQ(QApplication::focusWidget(), pb1) << "the board has the keys from the start";
    const auto moves = hanoi_search::leastMovesAToD();
    // The moves by letters, by digits and by the cursor in turn.
    for (std::size_t i = 0; i < moves.size(); ++i) {
        ASSERT_TRUE(messages.messages.isEmpty()) << "won before move " << i + 1;
        for (int peg : {moves[i].first, moves[i].second}) {
            switch (i % 3) {
            case 0: key(Qt::Key_A + peg - 1); break;
            case 1: key(Qt::Key_1 + peg - 1); break;
            default:
                for (int guard = 0; cursor()->column() != peg && guard < 4; ++guard)
                    key(cursor()->column() < peg ? Qt::Key_Right : Qt::Key_Left);
                ASSERT_EQ(cursor()->column(), peg);
                key(peg == moves[i].first ? Qt::Key_Space : Qt::Key_Return);
            }
        }
        EXPECT_EQ(label("p2L5"), QString::number(i + 1));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.messages.isEmpty(); }));
    EXPECT_TRUE(testing_support::announcedOnce(messages, kSolved));
    EXPECT_TRUE(IsDoorSolved(6));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(TowerWindow, APegsKeyClicksItAndShowsTheCursorThere)
{
    const QImage before = pb1->render();
    key(Qt::Key_C);
    EXPECT_EQ(label("p2L5"), QStringLiteral("1")) << "an empty peg, counted as a click";
    key(Qt::Key_A);
    EXPECT_TRUE(frameAbove(1, 7));
    key(Qt::Key_4);
    EXPECT_EQ(towerShown(4), "7");
    EXPECT_EQ(label("p2L5"), QStringLiteral("2"));
    EXPECT_TRUE(cursor()->isShown());
    EXPECT_EQ(cursor()->column(), 4);
    // The cursor's frame lies over the board, not in its picture.
    const QImage shot = testing_support::grab(pb1);
    EXPECT_EQ(pixelAt(shot, 4 * kXs - 80, 150), ui::clBlack);
    EXPECT_EQ(pixelAt(pb1->render(), 4 * kXs - 80, 150), ui::clWhite);
    EXPECT_EQ(pixelAt(before, 4 * kXs - 80, 150), ui::clWhite);
    // The mouse takes over: the cursor goes.
    clickAt(kXs);
    EXPECT_FALSE(cursor()->isShown());
}

TEST_F(TowerWindow, UndoAndRedoShowTheTowerAndTheCountAtOnce)
{
    key(Qt::Key_A);
    key(Qt::Key_B); // 7 onto B
    key(Qt::Key_A);
    key(Qt::Key_C); // 6 onto C
    key(Qt::Key_C);
    key(Qt::Key_B); // 6 onto 7: refused, counted
    ASSERT_EQ(label("p2L5"), QStringLiteral("3"));

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(label("p2L5"), QStringLiteral("2")) << "the refused move goes back with its count";
    EXPECT_EQ(cursor()->column(), 3) << "the cursor goes to the peg the move took from";
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(label("p2L5"), QStringLiteral("1"));
    EXPECT_EQ(towerShown(1), "123456");
    EXPECT_EQ(towerShown(2), "7");
    EXPECT_EQ(towerShown(3), "");
    EXPECT_EQ(cursor()->column(), 1);

    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(label("p2L5"), QStringLiteral("2"));
    EXPECT_EQ(towerShown(1), "12345");
    EXPECT_EQ(towerShown(3), "6");

    // A waiting choice goes back first, frame and count.
    key(Qt::Key_A);
    ASSERT_TRUE(frameAbove(1, 5));
    EXPECT_EQ(label("p2L5"), QStringLiteral("3"));
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // redo drops it and makes "CB" again
    EXPECT_FALSE(frameAbove(1, 5));
    EXPECT_EQ(label("p2L5"), QStringLiteral("3"));
    EXPECT_EQ(towerShown(3), "6");
    key(Qt::Key_A);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(frameAbove(1, 5));
    EXPECT_EQ(label("p2L5"), QStringLiteral("3"));
}

TEST(TowerGeometryTest, MeasuresAndPegZones)
{
    const TowerGeometry g = TowerGeometry::forBox(815, 388);
    EXPECT_EQ(g.xs, 163);
    EXPECT_EQ(g.yb, 268);
    EXPECT_EQ(g.dh, 18);
    // A low box makes the discs thinner.
    EXPECT_EQ(TowerGeometry::forBox(815, 250).dh, 12);

    // A peg answers strictly inside 80 pixels of its x.
    const int zones[][2] = {{83, 0},  {84, 1},  {163, 1}, {242, 1}, {243, 0}, {246, 0}, {247, 2},
                            {405, 2}, {406, 0}, {489, 3}, {652, 4}, {731, 4}, {732, 0}, {-5, 0}};
    for (const auto &[x, peg] : zones)
        EXPECT_EQ(g.pegAt(x), peg) << "x " << x;
}
