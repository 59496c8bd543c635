// Lamp placement: the rules driven directly, the window through clicks.
#include "grids/uakari.h"

#include "app/random.h"
#include "app/uergebnis.h"
#include "testsupport.h"
#include "ui/pictures.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using testing_support::pixelAt;

namespace {

// Fill of a white cell that a lamp lights. None of its components is below 176, which the search
// for the bulb's yellow relies on.
constexpr ui::TColor kLit = ui::bgr(255, 255, 176);
const QString kSolved = QStringLiteral("Gratulation! Aufgabe wurde erfolgreich gelöst!");

// One way to turn the board: the transpose comes first, then the two flips. The order matters, as
// flipping the rows before transposing would end up as a flip of the columns.
struct Orientation {
    bool transpose;
    bool flipTopBottom;
    bool flipLeftRight;
};

const Orientation kAllOrientations[8] = {
    {false, false, false}, {false, false, true}, {false, true, false}, {false, true, true},
    {true, false, false},  {true, false, true},  {true, true, false},  {true, true, true},
};

// Where a cell of the level text lands on the turned board.
QPoint turned(QPoint level, const Orientation &o)
{
    // Cells count from 1 to 10, so a flip is 11 minus the coordinate. With transpose and
    // top-bottom set, (2, 7) becomes (7, 2) and then (7, 9).
    QPoint p = level;
    if (o.transpose)
        p = QPoint(p.y(), p.x());
    if (o.flipTopBottom)
        p.setY(11 - p.y());
    if (o.flipLeftRight)
        p.setX(11 - p.x());
    return p;
}

// The level's own letter at column c, row r (both 1..10), before turning.
QChar levelChar(int c, int r) { return Tfakari::levelLines()[c][r - 1]; }

LampBoard boardIn(const Orientation &o)
{
    LampBoard b;
    b.readLevel(Tfakari::levelLines());
    b.turn(o.transpose, o.flipTopBottom, o.flipLeftRight);
    return b;
}

// Looks at light alone and ignores the numbers, so a board can pass this without being solved.
bool allWhiteLit(const LampBoard &b)
{
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (b.isWhite(c, r) && !b.isLit(c, r))
                return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------- rules

TEST(LampBoardRules, LevelLinesAreColumnsFromTheTop)
{
    const LampBoard b = boardIn({false, false, false});
    EXPECT_EQ(b.kind(1, 1), LampBoard::kWhite);         // "x"
    EXPECT_EQ(b.kind(1, 6), LampBoard::kSolutionLamp);  // column 1 "xxxxxoxxxx"
    // The kind of a cell lettered 0 is 1, whereas number gives the 0 itself; -1 from number means
    // that the cell carries none.
    EXPECT_EQ(b.kind(2, 1), 1);                         // "0"
    EXPECT_EQ(b.number(2, 1), 0);
    EXPECT_EQ(b.number(2, 6), 2);
    EXPECT_EQ(b.kind(2, 9), LampBoard::kBlack);         // "s"
    EXPECT_EQ(b.number(2, 9), -1);
    EXPECT_EQ(b.number(9, 5), 4);
    EXPECT_TRUE(b.isWhite(1, 6));
    EXPECT_FALSE(b.isWhite(2, 1));
}

TEST(LampBoardRules, UnknownLettersAreBlackCells)
{
    LampBoard b;
    QStringList lines = Tfakari::levelLines();
    // Row 2 gets a 5, row 3 a question mark, row 4 a capital S, and row 10 no letter at all, as
    // the text has only nine. Each has to read as plain black, so a short line must not be read
    // past its end.
    lines[1] = QStringLiteral("x5?Sxxxxx"); // one character short, too
    b.readLevel(lines);
    EXPECT_EQ(b.kind(1, 2), LampBoard::kBlack);
    EXPECT_EQ(b.kind(1, 3), LampBoard::kBlack);
    EXPECT_EQ(b.kind(1, 4), LampBoard::kBlack);
    EXPECT_EQ(b.kind(1, 10), LampBoard::kBlack);
}

TEST(LampBoardRules, EveryOrientationMovesEveryCell)
{
    for (const Orientation &o : kAllOrientations) {
        const LampBoard plain = boardIn({false, false, false});
        const LampBoard b = boardIn(o);
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r) {
                const QPoint to = turned(QPoint(c, r), o);
                EXPECT_EQ(b.kind(to.x(), to.y()), plain.kind(c, r));
            }
    }
}

TEST(LampBoardRules, ResetTossesTransposeThenTopBottomThenLeftRight)
{
    // The draws below 0.5 of the first three draws after each seed.
    struct Case {
        std::uint32_t seed;
        Orientation expected;
    };
    // Seed 2 advances to 269551627, about 0.06 of 2^32, so the board is transposed. The next draw
    // is about 0.69, so top and bottom stay as they are.
    const Case cases[] = {
        {2, {true, false, false}},  {7, {true, false, true}},  {16, {false, true, true}},
        {17, {false, true, false}}, {4, {true, true, true}},   {18, {false, false, true}},
    };
    for (const Case &k : cases) {
        SetSeed(k.seed);
        LampBoard b;
        b.reset(Tfakari::levelLines());
        const LampBoard expected = boardIn(k.expected);
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                ASSERT_EQ(b.kind(c, r), expected.kind(c, r)) << "seed " << k.seed;
        // Exactly three draws.
        const std::uint32_t after = RandomState();
        // Replays three draws from the same seed and compares the generator's state, so a toss
        // left out or added by reset shows even where the board comes out right.
        SetSeed(k.seed);
        for (int i = 0; i < 3; ++i)
            RandomReal();
        EXPECT_EQ(after, RandomState());
    }
}

TEST(LampBoardRules, ALampLightsItsSegmentsUpToBlackCells)
{
    LampBoard b = boardIn({false, false, false});
    // Column 4 reads "ox1o3xoso3": a lamp in row 6 lights rows 6 and 7 of it,
    // and row 6 between the numbered cells of columns 2 and 5.
    ASSERT_TRUE(b.press(4, 6));
    EXPECT_TRUE(b.hasLamp(4, 6));
    EXPECT_TRUE(b.isLit(4, 6));
    EXPECT_TRUE(b.isLit(4, 7));
    EXPECT_FALSE(b.isLit(4, 9)); // behind "s" in row 8
    EXPECT_FALSE(b.isLit(4, 4));
    EXPECT_TRUE(b.isLit(3, 6));
    EXPECT_FALSE(b.isLit(1, 6)); // behind "2" of column 2
    EXPECT_FALSE(b.isLit(6, 6));
    // A press on a lit cell does nothing; pressing the lamp again removes it.
    EXPECT_FALSE(b.press(4, 7));
    EXPECT_FALSE(b.hasLamp(4, 7));
    ASSERT_TRUE(b.press(4, 6));
    EXPECT_FALSE(b.hasLamp(4, 6));
    EXPECT_FALSE(b.isLit(4, 7));
}

TEST(LampBoardRules, ASegmentStaysLitWhileAnotherLampLightsIt)
{
    LampBoard b = boardIn({false, false, false});
    // Row 1: columns 1, 3..6 white, 2 and 7 numbered; column 1 "xxxxxoxxxx".
    ASSERT_TRUE(b.press(3, 1));
    // Column 3 "xxxxoxsxxo": rows 1..6 are one segment, so (3, 3) is lit.
    EXPECT_FALSE(b.press(3, 3));
    EXPECT_FALSE(b.hasLamp(3, 3));
    // (6, 2) is still dark, since the first lamp shines along column 3 and row 1 only, so this
    // press is taken.
    ASSERT_TRUE(b.press(6, 2));    // column 6 "xxoxsosoxx" rows 1..4, row 2 across
    EXPECT_TRUE(b.isLit(4, 2));
    ASSERT_TRUE(b.press(3, 1));   // remove the first lamp
    // Switching off everything the removed lamp lit would darken this cell as well; the light has
    // to follow from the lamps that remain.
    EXPECT_TRUE(b.isLit(3, 2));   // still lit from (6, 2) along row 2
    EXPECT_FALSE(b.isLit(3, 1));
}

TEST(LampBoardRules, BlackCellsAndOutsideTakeNoLamp)
{
    LampBoard b = boardIn({false, false, false});
    // A numbered cell, a plain black one, a point just outside each of the four sides and one
    // beyond the corner. Such coordinates have to be turned down before they serve as indexes.
    for (QPoint p : {QPoint(2, 1), QPoint(2, 9), QPoint(0, 3), QPoint(11, 3), QPoint(3, 0), QPoint(3, 11),
                     QPoint(-1, -1)}) {
        EXPECT_FALSE(b.press(p.x(), p.y()));
    }
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            EXPECT_FALSE(b.hasLamp(c, r));
}

TEST(LampBoardRules, TheMarkedCellsSolveEveryOrientation)
{
    for (const Orientation &o : kAllOrientations) {
        LampBoard b = boardIn(o);
        int lamps = 0;
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                if (b.kind(c, r) == LampBoard::kSolutionLamp) {
                    EXPECT_FALSE(b.isSolved());
                    // Each press succeeds because no marked lamp lights another marked cell; a
                    // press on a lit cell would return false.
                    EXPECT_TRUE(b.press(c, r));
                    ++lamps;
                }
        EXPECT_EQ(lamps, 22);
        EXPECT_TRUE(b.isSolved());
        // Taking any lamp away spoils it again.
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                if (b.hasLamp(c, r)) {
                    // The first press takes the lamp out, which leaves its cell dark, so the
                    // second can put it back and the loop goes on with a solved board.
                    b.press(c, r);
                    EXPECT_FALSE(b.isSolved());
                    b.press(c, r);
                }
    }
}

TEST(LampBoardRules, AllLitButAWrongNumberIsNotSolved)
{
    // The solution with the lamp of column 2, row 7 moved down to row 8 lights
    // every white cell but leaves the "2" above it with one lamp.
    for (const Orientation &o : kAllOrientations) {
        LampBoard b = boardIn(o);
        const QPoint moved = turned(QPoint(2, 7), o), target = turned(QPoint(2, 8), o);
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                if (b.kind(c, r) == LampBoard::kSolutionLamp && QPoint(c, r) != moved) {
                    ASSERT_TRUE(b.press(c, r));
                }
        ASSERT_TRUE(b.press(target.x(), target.y()));
        // With every white cell lit, only the count round the 2 can reject the board, so this
        // shows that isSolved looks at numbers as well as light.
        EXPECT_TRUE(allWhiteLit(b));
        const QPoint two = turned(QPoint(2, 6), o);
        EXPECT_EQ(b.number(two.x(), two.y()), 2);
        EXPECT_EQ(b.lampsAround(two.x(), two.y()), 1);
        EXPECT_FALSE(b.isSolved());
    }
    // Guards what the test assumes about the level text: row 7 of column 2 is a marked cell and
    // row 8 an unmarked white one.
    EXPECT_EQ(levelChar(2, 7), QLatin1Char('o'));
    EXPECT_EQ(levelChar(2, 8), QLatin1Char('x'));
}

TEST(LampBoardRules, LampPictureIsABulbOnWhite)
{
    const QImage &lamp = ui::picture(QStringLiteral("lamp"));
    ASSERT_EQ(lamp.size(), QSize(38, 37));
    EXPECT_EQ(pixelAt(lamp, 0, 36), ui::clWhite); // the transparent colour
    EXPECT_EQ(pixelAt(lamp, 37, 0), ui::clWhite);
    int yellow = 0, green = 0;
    for (int y = 0; y < lamp.height(); ++y)
        for (int x = 0; x < lamp.width(); ++x) {
            const QColor q = ui::toQColor(pixelAt(lamp, x, y));
            // Each comparison adds 1 or 0. Yellow needs strong red and green with little blue;
            // green has to lead both others by more than 50, which keeps out a yellow with equal
            // red and green.
            yellow += q.red() > 200 && q.green() > 150 && q.blue() < 120;
            green += q.green() > q.red() + 50 && q.green() > q.blue() + 50;
        }
    EXPECT_GT(yellow, 200);
    EXPECT_GT(green, 20);
}

// ---------------------------------------------------------------- window

class LampWindow : public ::testing::Test {
public:
    // Middle of a cell in the pixels of pb1: the squares start at (43, 27) and repeat every 50.
    // Cell (4, 6) gives (43 + 150 + 25, 27 + 250 + 25) = (218, 302).
    static QPoint centre(int c, int r) { return {43 + 50 * (c - 1) + 25, 27 + 50 * (r - 1) + 25}; }

protected:
    void SetUp() override
    {
        w = std::make_unique<Tfakari>();
        testing_support::showAndWait(w.get());
        QCoreApplication::processEvents();
    }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(w->pb1(), button, Qt::NoModifier, at);
        // Lets the repaint and whatever else the press has queued run, so callers can look at the
        // new state at once.
        QCoreApplication::processEvents();
    }

    // A white cell below the top row, with a white cell below it.
    QPoint firstWhiteWithUnlitNeighbourBelow() const
    {
        // Rows 2 to 9 only: the row below has to exist, and the grey line above the cell has to
        // lie clear of the navy frame. Lamps are not looked at, so this suits an empty board. With
        // no such cell the result is (0, 0), which is off the board.
        for (int c = 1; c <= 10; ++c)
            for (int r = 2; r < 10; ++r)
                if (w->board().isWhite(c, r) && w->board().isWhite(c, r + 1))
                    return {c, r};
        return {};
    }

    testing_support::FakeClock clock; // 12:00:00.000 turns and flips the board top to bottom
    testing_support::MessageRecorder messages;
    // Declared last and so destroyed first, while the fake clock and the recorder are still in
    // place.
    std::unique_ptr<Tfakari> w;
};

TEST_F(LampWindow, LayoutAndBoardAt43And27)
{
    EXPECT_EQ(w->client()->size(), QSize(780, 564));
    EXPECT_EQ(w->pb1()->geometry(), QRect(193, 0, 587, 564));
    EXPECT_EQ(w->D2()->geometry(), QRect(40, 28, 113, 25));
    EXPECT_EQ(w->D2()->text(), QStringLiteral("Zurücksetzen"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Geschenkelager"));
    EXPECT_FALSE(w->I1()->isVisible());
    const QStringList memo = w->M1()->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(memo, Tfakari::infoLines());
    EXPECT_EQ(memo.size(), 27);

    const QImage shot = testing_support::grab(w->client());
    EXPECT_EQ(pixelAt(shot, 5, 300), ui::clPanel);
    EXPECT_EQ(pixelAt(shot, 193 + 10, 300), ui::clWhite);

    const QImage img = w->pb1()->render();
    EXPECT_EQ(pixelAt(img, 43, 27 + 120), ui::clNavy); // frame over the outer cell lines
    EXPECT_EQ(pixelAt(img, 43 + 500 + 1, 27 + 120), ui::clNavy);
    EXPECT_EQ(pixelAt(img, 38, 27 + 120), ui::clWhite);
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) {
            // The lamp picture is 37 high and starts 20 above the centre, so it ends 16 below it.
            // A point 18 below shows the bare fill even when the cell holds a lamp.
            const QPoint p = centre(c, r) + QPoint(-15, 18); // clear of numbers and lamps
            EXPECT_EQ(pixelAt(img, p.x(), p.y()), w->board().isWhite(c, r) ? ui::clWhite : ui::clBlack);
        }
    // Squares of 51 px at a pitch of 50: neighbours share one grey line.
    const QPoint white = firstWhiteWithUnlitNeighbourBelow();
    // y is the grey line under the cell. For a cell in row 2 that is 127, the line above it is 77,
    // and the fill between them is white.
    const int x = 43 + 50 * (white.x() - 1) + 20, y = 27 + 50 * white.y();
    EXPECT_EQ(pixelAt(img, x, y - 50), ui::clGray);
    EXPECT_EQ(pixelAt(img, x, y - 49), ui::clWhite);
    EXPECT_EQ(pixelAt(img, x, y - 1), ui::clWhite);
    EXPECT_EQ(pixelAt(img, x, y), ui::clGray);
    EXPECT_EQ(pixelAt(img, x, y + 1), ui::clWhite);
}

TEST_F(LampWindow, NumbersShowInWhiteOnBlack)
{
    const QImage img = w->pb1()->render();
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) {
            if (w->board().number(c, r) < 0)
                continue;
            int whitePixels = 0;
            for (int y = -10; y <= 10; ++y)
                for (int x = -10; x <= 10; ++x)
                    whitePixels += pixelAt(img, centre(c, r).x() + x, centre(c, r).y() + y) == ui::clWhite;
            EXPECT_GT(whitePixels, 15) << c << "," << r;
        }
}

TEST_F(LampWindow, AnyButtonPlacesAndRemovesALamp)
{
    const QPoint cell = firstWhiteWithUnlitNeighbourBelow();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        press(centre(cell.x(), cell.y()), button);
        ASSERT_TRUE(w->board().hasLamp(cell.x(), cell.y()));
        // Reads the picture left by the press's own repaint instead of rendering a new one, so a
        // press that changed the board without repainting would fail here.
        const QImage lit = w->pb1()->lastImage();
        const QPoint below = centre(cell.x(), cell.y() + 1) + QPoint(-15, 18);
        EXPECT_EQ(pixelAt(lit, below.x(), below.y()), kLit);
        // The lamp picture sits at the cell's centre less 20.
        const QPoint at = centre(cell.x(), cell.y()) - QPoint(20, 20);
        bool yellow = false;
        for (int y = 0; y < 37 && !yellow; ++y)
            for (int x = 0; x < 38 && !yellow; ++x) {
                const QColor q = ui::toQColor(pixelAt(lit, at.x() + x, at.y() + y));
                // The fill of the lit cell cannot pass, having no component below 176, so a hit
                // comes from the bulb.
                yellow = q.red() > 200 && q.green() > 150 && q.blue() < 100;
            }
        EXPECT_TRUE(yellow);

        press(centre(cell.x(), cell.y()), button);
        EXPECT_FALSE(w->board().hasLamp(cell.x(), cell.y()));
        EXPECT_EQ(pixelAt(w->pb1()->lastImage(), below.x(), below.y()), ui::clWhite);
    }
}

TEST_F(LampWindow, LitCellsBlackCellsAndMarginsChangeNothing)
{
    const QPoint cell = firstWhiteWithUnlitNeighbourBelow();
    press(centre(cell.x(), cell.y()));
    const QImage before = w->pb1()->render();

    press(centre(cell.x(), cell.y() + 1)); // lit by the lamp
    // The break leaves only the inner loop, so the topmost black cell of each column that has one
    // gets a press.
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (!w->board().isWhite(c, r)) {
                press(centre(c, r));
                break;
            }
    // The board's lines run from 43 to 543 across and from 27 to 527 down, so these points lie
    // outside, the closest one pixel above the top row.
    for (QPoint at : {QPoint(10, 100), QPoint(40, 100), QPoint(100, 10), QPoint(100, 26), QPoint(560, 100),
                      QPoint(100, 540), QPoint(3, 3)})
        press(at);
    EXPECT_EQ(w->pb1()->render(), before);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(LampWindow, ResetClearsTheLamps)
{
    const QPoint cell = firstWhiteWithUnlitNeighbourBelow();
    press(centre(cell.x(), cell.y()));
    QTest::mouseClick(w->D2(), Qt::LeftButton);
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) {
            EXPECT_FALSE(w->board().hasLamp(c, r));
            EXPECT_FALSE(w->board().isLit(c, r));
        }
}

TEST_F(LampWindow, ReturningToTheWindowKeepsTheLamps)
{
    const QPoint cell = firstWhiteWithUnlitNeighbourBelow();
    press(centre(cell.x(), cell.y()));
    testing_support::leaveAndReturn(w.get());
    EXPECT_TRUE(w->board().hasLamp(cell.x(), cell.y()));
}

TEST_F(LampWindow, APressBeforeTheVerdictCannotTakeTheWinAway)
{
    QList<QPoint> lamps;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (w->board().kind(c, r) == LampBoard::kSolutionLamp)
                lamps << QPoint(c, r);
    ASSERT_EQ(lamps.size(), 22);
    // Places all but the last lamp and lets events run after each, which leaves the board one
    // press short of solved.
    for (qsizetype i = 0; i + 1 < lamps.size(); ++i)
        press(centre(lamps[i].x(), lamps[i].y()));
    // The last lamp and, quicker than the verdict, a second press on it.
    const QPoint last = centre(lamps.last().x(), lamps.last().y());
    // These clicks bypass press(), which would run the event loop in between and let the verdict
    // through. The second click would normally remove the lamp, yet the solved board has to keep
    // it.
    QTest::mouseClick(w->pb1(), Qt::LeftButton, Qt::NoModifier, last);
    QTest::mouseClick(w->pb1(), Qt::LeftButton, Qt::NoModifier, last);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.messages, QStringList{kSolved});
    EXPECT_TRUE(w->board().hasLamp(lamps.last().x(), lamps.last().y()));
    EXPECT_FALSE(w->isVisible());
}

// Opening at 12:00:00 and a few milliseconds: the clock seeds the three tosses.
struct OpeningTime {
    // 12:00:00 is 43,200,000 ms into the day, and this is added to give the seed. At 0 the first
    // draw is about 0.38, below 0.5, so the board is transposed.
    int millisecond;
    Orientation orientation;
};

class LampWindowOpened : public ::testing::TestWithParam<OpeningTime> {
protected:
    void SetUp() override
    {
        clock.utc = QTime(12, 0, 0, GetParam().millisecond);
        w = std::make_unique<Tfakari>();
        testing_support::showAndWait(w.get());
        QCoreApplication::processEvents();
    }

    testing_support::FakeClock clock;
    testing_support::MessageRecorder messages;
    std::unique_ptr<Tfakari> w;
};

TEST_P(LampWindowOpened, TheLastLampWinsOnceAfterTheLitBoardIsShown)
{
    // Built without the generator, so a match on every cell shows that the clock led to the
    // orientation named in the parameter.
    const LampBoard expected = boardIn(GetParam().orientation);
    QList<QPoint> lamps;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) {
            ASSERT_EQ(w->board().kind(c, r), expected.kind(c, r));
            if (w->board().kind(c, r) == LampBoard::kSolutionLamp)
                lamps << QPoint(c, r);
        }
    ASSERT_EQ(lamps.size(), 22);

    bool shownLit = false, openWhileAsked = false;
    messages.whileOpen = [&](const QString &) {
        openWhileAsked = w->isVisible();
        // Becomes true only once a message appears, so it stays false if none comes; one white
        // cell without the lit colour turns it false again.
        shownLit = true;
        // Read while the message is open: the last lamp's light has to be on the screen before the
        // verdict, so the verdict must wait for the repaint.
        const QImage &shown = w->pb1()->lastImage();
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                if (w->board().isWhite(c, r)) {
                    const QPoint p = LampWindow::centre(c, r) + QPoint(-15, 18);
                    shownLit = shownLit && pixelAt(shown, p.x(), p.y()) == kLit;
                }
        w->pb1()->update(); // a repaint while the box is open asks nothing again
        QCoreApplication::processEvents();
    };

    for (qsizetype i = 0; i < lamps.size(); ++i) {
        QTest::mouseClick(w->pb1(), Qt::LeftButton, Qt::NoModifier, LampWindow::centre(lamps[i].x(), lamps[i].y()));
        QCoreApplication::processEvents();
        if (i + 1 < lamps.size()) {
            ASSERT_TRUE(messages.messages.isEmpty());
        }
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.messages, QStringList{kSolved});
    EXPECT_TRUE(shownLit);
    EXPECT_TRUE(openWhileAsked);
    EXPECT_TRUE(IsDoorSolved(2));
    EXPECT_FALSE(w->isVisible());
}

// Each orientation occurs once. The milliseconds follow from the first three draws after seeding,
// so a change to the generator or to the seeding calls for new ones.
INSTANTIATE_TEST_SUITE_P(EightOrientations, LampWindowOpened,
                         ::testing::Values(OpeningTime{9, {false, false, false}}, OpeningTime{4, {false, false, true}},
                                           OpeningTime{6, {false, true, false}}, OpeningTime{7, {false, true, true}},
                                           OpeningTime{3, {true, false, false}}, OpeningTime{22, {true, false, true}},
                                           OpeningTime{0, {true, true, false}}, OpeningTime{1, {true, true, true}}));
