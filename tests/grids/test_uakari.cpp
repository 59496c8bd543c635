// The lamp placement window: its layout and drawing, presses with every
// mouse button, the reset, and the win after the paint that shows the lit
// room, in each of the eight orientations the opening time can give.
#include "grids/uakari.h"

#include "accessible_reading.h"
#include "app/uergebnis.h"
#include "keys.h"
#include "testsupport.h"
#include "ui/boardcursor.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using testing_support::key;

using testing_support::pixelAt;

namespace {

// Tests compare sampled pixels with this value for equality, so a lit cell has to be painted in
// exactly this colour.
constexpr ui::TColor kLit = ui::bgr(255, 255, 176);
const QString kAkariSolved = QStringLiteral("Gratulation! Aufgabe wurde erfolgreich gelöst!");

// The fields stand in the order in which turn() takes them. The parameter list at the end fills
// them by position, so reordering them would silently change which orientation a case expects.
struct AkariOrientation {
    bool transpose;
    bool flipTopBottom;
    bool flipLeftRight;
};

// The level turned into one orientation, as a reset with those tosses shows it.
LampBoard akariBoardIn(const AkariOrientation &o)
{
    LampBoard b;
    // The level is read first because turn() works on the cells already loaded into the board.
    b.readLevel(LampBoard::levelList());
    b.turn(o.transpose, o.flipTopBottom, o.flipLeftRight);
    return b;
}

} // namespace

TEST(LampPicture, IsABulbOnWhite)
{
    const QImage &lamp = ui::picture(QStringLiteral("lamp"));
    ASSERT_EQ(lamp.size(), QSize(38, 37));
    EXPECT_EQ(pixelAt(lamp, 0, 36), ui::clWhite); // the transparent colour
    EXPECT_EQ(pixelAt(lamp, 37, 0), ui::clWhite);
    // Each comparison chain yields a bool that is added as 0 or 1, so the two sums count pixels.
    // The limits are loose on purpose of shape: they ask for a yellow area and some green, not for
    // exact shades.
    int yellow = 0, green = 0;
    for (int y = 0; y < lamp.height(); ++y)
        for (int x = 0; x < lamp.width(); ++x) {
            const QColor q = ui::toQColor(pixelAt(lamp, x, y));
            yellow += q.red() > 200 && q.green() > 150 && q.blue() < 120;
            green += q.green() > q.red() + 50 && q.green() > q.blue() + 50;
        }
    EXPECT_GT(yellow, 200);
    EXPECT_GT(green, 20);
}

class LampWindow : public ::testing::Test {
public:
    // Cells count from 1, the board starts at (43, 27) in the paint box and the pitch is 50. Cell
    // (1, 1) gives (68, 52) and cell (10, 10) gives (518, 502). It is public and static because
    // the parameterised test, whose fixture does not derive from this one, uses it too.
    static QPoint centre(int c, int r) { return {43 + 50 * (c - 1) + 25, 27 + 50 * (r - 1) + 25}; }

protected:
    // A fatal failure in here makes GoogleTest skip the test body, so the tests may use the four
    // widget pointers without checking them again.
    void SetUp() override
    {
        w = std::make_unique<Tfakari>();
        testing_support::showAndWait(w.get());
        QCoreApplication::processEvents();
        pb1 = w->findChild<ui::PaintBox *>(QStringLiteral("pb1"));
        D2 = w->findChild<QPushButton *>(QStringLiteral("D2"));
        M1 = w->findChild<QPlainTextEdit *>(QStringLiteral("M1"));
        I1 = w->findChild<ui::PictureBox *>(QStringLiteral("I1"));
        ASSERT_TRUE(pb1 && D2 && M1 && I1);
    }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(pb1, button, Qt::NoModifier, at);
        // Runs the pending repaint, so that lastImage() read after a press shows its effect. The
        // verdict on a win also comes through here, which is why one test below clicks without
        // this helper.
        QCoreApplication::processEvents();
    }

    // Arrows until the cursor stands on cell (c, r); the first arrow shows it.
    void cursorTo(int c, int r)
    {
        testing_support::arrowsTo(*w->cursor(), {c, r}, [](Qt::Key k) { key(k); });
    }

    QList<QPoint> solutionCells() const
    {
        // Row by row, so the first two entries are the topmost solution lamps in reading order.
        // Lamps of the solution do not light each other, so they can be placed one after another
        // in whatever order the list has.
        QList<QPoint> lamps;
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c)
                if (w->board().kind(c, r) == LampBoard::kSolutionLamp)
                    lamps << QPoint(c, r);
        return lamps;
    }

    // A white cell below the top row, with a white cell below it.
    QPoint firstWhiteWithUnlitNeighbourBelow() const
    {
        // Rows run from 2 to 9. Row 10 has no neighbour below, and row 1 has its upper line under
        // the navy frame, where the layout test could not find the grey it looks for. If no cell
        // fits, the result is (0, 0), which is no cell, as columns and rows start at 1.
        for (int c = 1; c <= 10; ++c)
            for (int r = 2; r < 10; ++r)
                if (w->board().isWhite(c, r) && w->board().isWhite(c, r + 1))
                    return {c, r};
        return {};
    }

    // The clock and the recorder are declared before the window: they exist when SetUp builds it,
    // and since members are destroyed in reverse order they outlast it.
    testing_support::FakeClock clock; // 12:00:00.000 turns and flips the board top to bottom
    testing_support::MessageRecorder messages;
    std::unique_ptr<Tfakari> w;
    // This and the pointers below are children of the window, found by object name. The window
    // owns them, so they are valid only as long as w is.
    ui::PaintBox *pb1 = nullptr;
    QPushButton *D2 = nullptr;
    QPlainTextEdit *M1 = nullptr;
    ui::PictureBox *I1 = nullptr;
};

TEST_F(LampWindow, LayoutAndBoardAt43And27)
{
    EXPECT_EQ(w->client()->size(), QSize(780, 564));
    EXPECT_EQ(pb1->geometry(), QRect(193, 0, 587, 564));
    EXPECT_EQ(D2->geometry(), QRect(40, 28, 113, 25));
    EXPECT_EQ(D2->text(), QStringLiteral("Zurücksetzen"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Geschenkelager"));
    EXPECT_FALSE(I1->isVisible());
    const QStringList memo = M1->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(memo, Tfakari::infoLines());
    EXPECT_EQ(memo.size(), 27);
    EXPECT_EQ(M1->focusPolicy(), Qt::ClickFocus); // Tab passes the story by

    const QImage shot = testing_support::grab(w->client());
    EXPECT_EQ(pixelAt(shot, 5, 300), ui::clPanel);
    // The grab covers the whole client area, so the paint box's left edge, 193, is added. The
    // pixels checked further down come from the paint box's own image and need no such offset.
    EXPECT_EQ(pixelAt(shot, 193 + 10, 300), ui::clWhite);

    const QImage img = pb1->render();
    EXPECT_EQ(pixelAt(img, 43, 27 + 120), ui::clNavy); // frame over the outer cell lines
    // The last cell line lies at 43 + 10 * 50 = 543. Navy one pixel further out shows that the
    // frame is wider than that line.
    EXPECT_EQ(pixelAt(img, 43 + 500 + 1, 27 + 120), ui::clNavy);
    EXPECT_EQ(pixelAt(img, 38, 27 + 120), ui::clWhite);
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) {
            // In cell (1, 1) this is (53, 70). The 38 by 37 lamp picture, drawn from 20 left of
            // and above the centre, ends 16 below it, so a point 18 below misses the bulb and
            // shows the cell's background.
            const QPoint p = centre(c, r) + QPoint(-15, 18); // clear of numbers and lamps
            EXPECT_EQ(pixelAt(img, p.x(), p.y()), w->board().isWhite(c, r) ? ui::clWhite : ui::clBlack);
        }
    // Squares of 51 px at a pitch of 50: neighbours share one grey line.
    const QPoint white = firstWhiteWithUnlitNeighbourBelow();
    // y is the lower line of the cell. For a cell in row 2 it is 127, and y - 50 = 77 is its upper
    // line. The checks go down from the upper line across the white inside to the shared line and
    // one pixel into the next cell, so a second line beside the shared one would be noticed.
    const int x = 43 + 50 * (white.x() - 1) + 20, y = 27 + 50 * white.y();
    EXPECT_EQ(pixelAt(img, x, y - 50), ui::clGray);
    EXPECT_EQ(pixelAt(img, x, y - 49), ui::clWhite);
    EXPECT_EQ(pixelAt(img, x, y - 1), ui::clWhite);
    EXPECT_EQ(pixelAt(img, x, y), ui::clGray);
    EXPECT_EQ(pixelAt(img, x, y + 1), ui::clWhite);
}

TEST_F(LampWindow, NumbersShowInWhiteOnBlack)
{
    const QImage img = pb1->render();
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) {
            // A negative number marks a cell that carries none; 0 is a real number and is checked
            // like the others.
            if (w->board().number(c, r) < 0)
                continue;
            int whitePixels = 0;
            for (int y = -10; y <= 10; ++y)
                for (int x = -10; x <= 10; ++x)
                    whitePixels += pixelAt(img, centre(c, r).x() + x, centre(c, r).y() + y) == ui::clWhite;
            // The window looked at is 21 by 21 pixels, 441 in total. More than 15 white ones means
            // a digit is there, without tying the test to a font.
            EXPECT_GT(whitePixels, 15) << c << "," << r;
        }
}

TEST_F(LampWindow, AnyButtonPlacesAndRemovesALamp)
{
    const QPoint cell = firstWhiteWithUnlitNeighbourBelow();
    // Each round places and then removes the lamp with the same button, so the next button starts
    // from an empty board again.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        press(centre(cell.x(), cell.y()), button);
        ASSERT_TRUE(w->board().hasLamp(cell.x(), cell.y()));
        const QImage lit = pb1->lastImage();
        const QPoint below = centre(cell.x(), cell.y() + 1) + QPoint(-15, 18);
        EXPECT_EQ(pixelAt(lit, below.x(), below.y()), kLit);
        // The lamp picture sits at the cell's centre less 20.
        const QPoint at = centre(cell.x(), cell.y()) - QPoint(20, 20);
        bool yellow = false;
        for (int y = 0; y < 37 && !yellow; ++y)
            for (int x = 0; x < 38 && !yellow; ++x) {
                const QColor q = ui::toQColor(pixelAt(lit, at.x() + x, at.y() + y));
                // The lit background cannot pass for the bulb: no component of kLit is below 176,
                // while a bulb pixel needs blue under 100.
                yellow = q.red() > 200 && q.green() > 150 && q.blue() < 100;
            }
        EXPECT_TRUE(yellow);

        press(centre(cell.x(), cell.y()), button);
        EXPECT_FALSE(w->board().hasLamp(cell.x(), cell.y()));
        EXPECT_EQ(pixelAt(pb1->lastImage(), below.x(), below.y()), ui::clWhite);
    }
}

TEST_F(LampWindow, LitCellsBlackCellsAndMarginsChangeNothing)
{
    const QPoint cell = firstWhiteWithUnlitNeighbourBelow();
    press(centre(cell.x(), cell.y()));
    // Taken with one lamp on the board. Comparing whole pictures at the end catches a lamp placed,
    // removed or lit anywhere by one of the presses that follow.
    const QImage before = pb1->render();

    press(centre(cell.x(), cell.y() + 1)); // lit by the lamp
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (!w->board().isWhite(c, r)) {
                press(centre(c, r));
                // Leaves the inner loop only, so the topmost black cell of each column that has
                // one gets a press.
                break;
            }
    // The points lie on all four sides of the board, some of them close to it. (40, 100) and (100,
    // 26) matter most: (40 - 43) / 50 is 0 in C++ because integer division rounds towards zero, so
    // a column or row worked out by division alone would take such a press for the first one.
    for (QPoint at : {QPoint(10, 100), QPoint(40, 100), QPoint(100, 10), QPoint(100, 26), QPoint(560, 100),
                      QPoint(100, 540), QPoint(3, 3)})
        press(at);
    EXPECT_EQ(pb1->render(), before);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(LampWindow, ResetClearsTheLamps)
{
    const QPoint cell = firstWhiteWithUnlitNeighbourBelow();
    press(centre(cell.x(), cell.y()));
    QTest::mouseClick(D2, Qt::LeftButton);
    // The whole board is searched, not just the pressed cell, because a reset may turn the level
    // and the old position then says nothing. The light is checked as well as the lamps, since it
    // could stay behind on its own.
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
    // The lamp would be lost if coming back to the window set up the level again as opening it
    // does.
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
    // Stops one short of the end, so that the winning lamp is left for the two clicks below.
    for (qsizetype i = 0; i + 1 < lamps.size(); ++i)
        press(centre(lamps[i].x(), lamps[i].y()));
    // The last lamp and, quicker than the verdict, a second press on it.
    const QPoint last = centre(lamps.last().x(), lamps.last().y());
    // Clicked directly, not through press(), which would let the paint and the verdict run between
    // the two clicks. Here both clicks reach the board before any pending event is handled.
    QTest::mouseClick(pb1, Qt::LeftButton, Qt::NoModifier, last);
    QTest::mouseClick(pb1, Qt::LeftButton, Qt::NoModifier, last);
    QCoreApplication::processEvents();
    EXPECT_TRUE(testing_support::announcedOnce(messages, kAkariSolved));
    // A second press on a lamp normally takes it away; on a solved board it has to be ignored, or
    // the verdict would find the board incomplete.
    EXPECT_TRUE(w->board().hasLamp(lamps.last().x(), lamps.last().y()));
    EXPECT_FALSE(w->isVisible());
}

// ---------------------------------------------------------------- keyboard

// From the opening to the verdict with keys alone: the board has the focus,
// the arrows carry the cursor, Space and Enter place the lamps.
TEST_F(LampWindow, TheKeyboardAlonePlacesEveryLampAndWins)
{
    // Door state is global and outlives a single test, so it is cleared before play and the check
    // at the end reports this win, not an earlier one.
    SolvedDoors[1] = 0;
    // No click has been made yet, so the paint box must have received the focus by opening the
    // window.
    EXPECT_EQ(QApplication::focusWidget(), pb1);
    const QList<QPoint> lamps = solutionCells();
    ASSERT_EQ(lamps.size(), 22);
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(pb1);
    ASSERT_NE(board, nullptr);
    for (qsizetype i = 0; i < lamps.size(); ++i) {
        const QPoint at = lamps[i];
        cursorTo(at.x(), at.y());
        // A screen reader hears the cell the cursor stands on.
        QAccessibleInterface *focused = board->focusChild();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Zeile %1, Spalte %2").arg(at.y()).arg(at.x()));
        // Moving the cursor must not place anything by itself.
        EXPECT_FALSE(w->board().hasLamp(at.x(), at.y()));
        // Even indices use Space and odd ones Enter. With 22 lamps that is 11 each, and the
        // winning lamp, index 21, is placed with Enter.
        key(i % 2 ? Qt::Key_Return : Qt::Key_Space);
        // The last lamp is left out because the win can follow its key at once, and then the
        // message list is no longer empty.
        if (i + 1 < lamps.size()) {
            EXPECT_TRUE(w->board().hasLamp(at.x(), at.y())) << at.x() << "," << at.y();
            // The changed cell is handed out anew, so that it is read at once.
            ASSERT_NE(board->focusChild(), nullptr);
            EXPECT_EQ(board->focusChild()->text(QAccessible::Value), QStringLiteral("Lampe"));
            ASSERT_TRUE(messages.messages.isEmpty());
        }
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(testing_support::announcedOnce(messages, kAkariSolved));
    EXPECT_TRUE(IsDoorSolved(2));
    EXPECT_FALSE(w->isVisible());
}

// Ctrl+Z takes the lamp moves back one by one, the picture with them, and the
// cursor goes to the cell of each; Ctrl+Y and Ctrl+Shift+Z make them again.
TEST_F(LampWindow, UndoAndRedoKeysTakeLampsBackAndForth)
{
    const QList<QPoint> lamps = solutionCells();
    const QPoint a = lamps[0], b = lamps[1];
    // Taken before the first arrow shows the cursor, yet compared later with the cursor visible.
    // Likewise withA is taken with the cursor on a and compared with it on b. The steps can pass
    // only if render() leaves the cursor out of the picture.
    const QImage start = pb1->render();
    cursorTo(a.x(), a.y());
    key(Qt::Key_Space);
    const QImage withA = pb1->render();
    cursorTo(b.x(), b.y());
    key(Qt::Key_Space);
    const QImage withAB = pb1->render();
    // Moves the cursor away from both lamps, so that finding it on b after the first undo proves
    // that the undo carried it there.
    cursorTo(10, 10);
    // If two of the pictures were equal, the steps below could pass without undo or redo doing
    // anything.
    ASSERT_NE(withA, start);
    ASSERT_NE(withAB, withA);

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Refers to one of the local images above, so a Step must not outlive them.
        const QImage &picture;
        QPoint cursor;
    };
    // Steps count from 0 in failure messages. Steps 0 and 1 take back b and then a, 3 and 4 make a
    // and then b again. Steps 2 and 5 run past either end of the history and must leave picture
    // and cursor as they were.
    const Step steps[] = {
        {Qt::Key_Z, Qt::ControlModifier, withA, b},
        {Qt::Key_Z, Qt::ControlModifier, start, a},
        {Qt::Key_Z, Qt::ControlModifier, start, a}, // nothing before the opening
        {Qt::Key_Y, Qt::ControlModifier, withA, a},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, withAB, b},
        {Qt::Key_Y, Qt::ControlModifier, withAB, b}, // nothing more to make again
    };
    int n = 0;
    for (const Step &s : steps) {
        key(s.key, s.modifiers);
        EXPECT_EQ(pb1->render(), s.picture) << "step " << n;
        EXPECT_EQ(QPoint(w->cursor()->column(), w->cursor()->row()), s.cursor) << "step " << n;
        ++n;
    }
    EXPECT_TRUE(w->board().hasLamp(a.x(), a.y()));
    EXPECT_TRUE(w->board().hasLamp(b.x(), b.y()));
}

// Opening at 12:00:00 and a few milliseconds: the clock seeds the three tosses.
struct OpeningTime {
    // The link between this number and the orientation is the seeding and the order in which the
    // tosses are drawn. If either changes, the values at the bottom have to be found anew.
    int millisecond;
    AkariOrientation orientation;
};

class LampWindowOpened : public ::testing::TestWithParam<OpeningTime> {
protected:
    void SetUp() override
    {
        // Set before the window is built, as the tosses are made from the time at opening.
        clock.utc = QTime(12, 0, 0, GetParam().millisecond);
        w = std::make_unique<Tfakari>();
        testing_support::showAndWait(w.get());
        QCoreApplication::processEvents();
        pb1 = w->findChild<ui::PaintBox *>(QStringLiteral("pb1"));
        ASSERT_NE(pb1, nullptr);
    }

    testing_support::FakeClock clock;
    testing_support::MessageRecorder messages;
    std::unique_ptr<Tfakari> w;
    ui::PaintBox *pb1 = nullptr;
};

TEST_P(LampWindowOpened, TheLastLampWinsOnceAfterTheLitBoardIsShown)
{
    const LampBoard expected = akariBoardIn(GetParam().orientation);
    QList<QPoint> lamps;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) {
            // Comparing every cell shows that the window really opened in the expected
            // orientation. A wrong toss stops the test here, before any lamp is placed.
            ASSERT_EQ(w->board().kind(c, r), expected.kind(c, r));
            if (w->board().kind(c, r) == LampBoard::kSolutionLamp)
                lamps << QPoint(c, r);
        }
    ASSERT_EQ(lamps.size(), 22);

    // Both start as false, so the checks at the end also fail if the message never opens and the
    // callback never runs.
    bool shownLit = false, openWhileAsked = false;
    messages.whileOpen = [&](const QString &) {
        openWhileAsked = w->isVisible();
        // Set to true first and then joined with each white cell's result, so a single cell
        // without light turns it false for good. Cells holding a lamp count too, as the sample
        // point lies beside the bulb.
        shownLit = true;
        const QImage &shown = pb1->lastImage();
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                if (w->board().isWhite(c, r)) {
                    const QPoint p = LampWindow::centre(c, r) + QPoint(-15, 18);
                    shownLit = shownLit && pixelAt(shown, p.x(), p.y()) == kLit;
                }
        pb1->update(); // a repaint while the box is open asks nothing again
        QCoreApplication::processEvents();
    };

    for (qsizetype i = 0; i < lamps.size(); ++i) {
        QTest::mouseClick(pb1, Qt::LeftButton, Qt::NoModifier, LampWindow::centre(lamps[i].x(), lamps[i].y()));
        QCoreApplication::processEvents();
        if (i + 1 < lamps.size()) {
            ASSERT_TRUE(messages.messages.isEmpty());
        }
    }
    // Gives a verdict that waits behind the last paint another turn of the event loop before the
    // result is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(testing_support::announcedOnce(messages, kAkariSolved));
    EXPECT_TRUE(shownLit);
    EXPECT_TRUE(openWhileAsked);
    EXPECT_TRUE(IsDoorSolved(2));
    EXPECT_FALSE(w->isVisible());
}

// The three flags have 2 * 2 * 2 = 8 combinations, and each appears once. The case for 0 ms
// matches the time at which the other fixture opens its window.
INSTANTIATE_TEST_SUITE_P(EightOrientations, LampWindowOpened,
                         ::testing::Values(OpeningTime{9, {false, false, false}}, OpeningTime{4, {false, false, true}},
                                           OpeningTime{6, {false, true, false}}, OpeningTime{7, {false, true, true}},
                                           OpeningTime{3, {true, false, false}}, OpeningTime{22, {true, false, true}},
                                           OpeningTime{0, {true, true, false}}, OpeningTime{1, {true, true, true}}));

// ---------------------------------------------------------------- screen reader

TEST_F(LampWindow, AScreenReaderReadsTheCellsRowByRow)
{
    using namespace accessible_reading;
    EXPECT_EQ(nameOf(pb1), QStringLiteral("Geschenkelager"));
    EXPECT_EQ(nameOf(M1), QStringLiteral("Aufgabe"));
    QList<ReadPart> parts = partsOf(pb1);
    ASSERT_EQ(parts.size(), 100);
    int numbered = 0, black = 0, empty = 0;
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c) {
            // The list runs along the rows and starts at 0, while cells start at 1: column 3 in
            // row 2 is 10 * 1 + 2 = 12.
            const ReadPart &p = parts[10 * (r - 1) + (c - 1)];
            EXPECT_EQ(p.name, QStringLiteral("Zeile %1, Spalte %2").arg(r).arg(c));
            // The reported squares are 50 pixels wide, though the painted ones are 51 and share a
            // line. That way each line belongs to one cell and neighbouring rectangles do not
            // overlap.
            EXPECT_EQ(p.rect, QRect(43 + 50 * (c - 1), 27 + 50 * (r - 1), 50, 50));
            EXPECT_EQ(partAt(pb1, centre(c, r)), p.name);
            const int n = w->board().number(c, r);
            // Numbered cells are black as well, so they are sorted out first; otherwise they would
            // be counted among the plain black ones.
            if (n >= 0) {
                ++numbered;
                EXPECT_EQ(p.value, QStringLiteral("schwarz, %1").arg(n));
            } else if (!w->board().isWhite(c, r)) {
                ++black;
                EXPECT_EQ(p.value, QStringLiteral("schwarz"));
            } else {
                ++empty;
                EXPECT_EQ(p.value, QString());
            }
        }
    // The level's ten numbered and ten plain black cells, 80 white ones.
    EXPECT_EQ(numbered, 10);
    EXPECT_EQ(black, 10);
    EXPECT_EQ(empty, 80);

    // A lamp, the cell it lights below it, and both dark again once it is taken away.
    const QPoint cell = firstWhiteWithUnlitNeighbourBelow();
    const int lampIndex = 10 * (cell.y() - 1) + (cell.x() - 1);
    // Ten entries on is the same column one row down. The cell is at most in row 9, so the index
    // stays at 99 or below.
    const int belowIndex = lampIndex + 10;
    press(centre(cell.x(), cell.y()));
    // The list holds the values from the moment it was read, so it is fetched again after each
    // press.
    parts = partsOf(pb1);
    EXPECT_EQ(parts[lampIndex].value, QStringLiteral("Lampe"));
    EXPECT_EQ(parts[belowIndex].value, QStringLiteral("beleuchtet"));
    press(centre(cell.x(), cell.y()));
    parts = partsOf(pb1);
    EXPECT_EQ(parts[lampIndex].value, QString());
    EXPECT_EQ(parts[belowIndex].value, QString());
}

// Space on a cell a lamp lights does nothing, but it is heard: the cell is
// read again with "Unverändert". A press that places a lamp says nothing
// beside the cell's new reading.
TEST_F(LampWindow, SpaceOnALitCellIsHeardAsUnchanged)
{
    QStringList heard;
    // The handler collects announcements in the local list. The previous one is kept so that it
    // can be put back at the end.
    const ui::AnnouncementHandler previous =
        ui::setAnnouncementHandler([&heard](QWidget *, const QString &text) { heard << text; });
    const QPoint cell = firstWhiteWithUnlitNeighbourBelow();
    cursorTo(cell.x(), cell.y());
    key(Qt::Key_Space);
    ASSERT_TRUE(w->board().hasLamp(cell.x(), cell.y()));
    EXPECT_TRUE(heard.isEmpty()) << heard.join('|').toStdString();
    cursorTo(cell.x(), cell.y() + 1);
    key(Qt::Key_Space);
    EXPECT_FALSE(w->board().hasLamp(cell.x(), cell.y() + 1));
    // Exactly one entry: neither placing the lamp nor moving the cursor down added an announcement
    // of its own.
    EXPECT_EQ(heard, QStringList{QStringLiteral("Unverändert")});
    ui::setAnnouncementHandler(previous);
}
