// The present transport window: what the player sees after the window opens,
// drags with the mouse that drop and merge with every step painted, the
// reset, the level won with the mouse and with the keys by its fourteen
// listed moves, and moves taken back and made again.
#include "app/uergebnis.h"
#include "moving/uvexed.h"
#include "testsupport.h"
#include "ui/boardcursor.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kVexedSolved = QStringLiteral("Gratulation! Alle Geschenke sind bei den \"Kindern\"!");
// At the window's size the board's corner (column 1, row 1) is at (72, 25);
// row 1 is never drawn, so the drawing starts with row 2 at y = 89.
constexpr int kLeft = 72, kTop = 25;

QPoint corner(int column, int row) { return {kLeft + 64 * (column - 1), kTop + 64 * (row - 1)}; }
QPoint centre(int column, int row) { return corner(column, row) + QPoint(32, 32); }

class PresentWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        SolvedDoors.fill(0);
        window = std::make_unique<Tvexed>();
        testing_support::showAndWait(window.get());
        pb1 = window->findChild<ui::PaintBox *>("pb1");
        ASSERT_NE(pb1, nullptr);
        pb1->onPainted = [this] { ++paints; };
    }

    // A drag as the player makes it: press on the present, move one column, release there.
    void slide(int column, int row, int dir)
    {
        QTest::mousePress(pb1, Qt::LeftButton, {}, centre(column, row));
        QTest::mouseMove(pb1, centre(column + dir, row));
        QTest::mouseRelease(pb1, Qt::LeftButton, {}, centre(column + dir, row));
    }
    QImage shot() { return testing_support::grab(pb1); }
    // The board alone, without the keyboard cursor's frame.
    QImage board() { return pb1->render(); }

    // Keys go where the keyboard focus is, as the player's do.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window.get(), k, mods);
    }
    ui::BoardCursor *cursor() { return pb1->findChild<ui::BoardCursor *>(); }
    QPoint cursorAt() { return {cursor()->column(), cursor()->row()}; }
    // Arrows to the cursor cell of board cell (column, row); the first arrow
    // only shows the cursor.
    void walkTo(int column, int row)
    {
        if (!cursor()->isShown())
            key(Qt::Key_Down);
        const QPoint to(column - 1, row - 2);
        for (int guard = 0; cursorAt() != to && guard < 20; ++guard) {
            const QPoint at = cursorAt();
            key(at.x() < to.x()   ? Qt::Key_Right
                : at.x() > to.x() ? Qt::Key_Left
                : at.y() < to.y() ? Qt::Key_Down
                                  : Qt::Key_Up);
        }
        ASSERT_EQ(cursorAt(), to);
    }
    // A slide with the keys: take, carry one cell, and let go if it did not
    // drop on the way (with Space, Enter or Esc in turn).
    void keySlide(int column, int row, int dir)
    {
        walkTo(column, row);
        key(Qt::Key_Space);
        ASSERT_TRUE(window->store().dragging()) << column << "," << row;
        key(dir > 0 ? Qt::Key_Right : Qt::Key_Left);
        if (window->store().dragging()) {
            static const Qt::Key letGo[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape};
            key(letGo[letGoes++ % 3]);
        }
    }
    int letGoes = 0;
    ui::TColor at(const QImage &img, QPoint p) { return testing_support::pixelAt(img, p.x(), p.y()); }

    testing_support::MessageRecorder messages;
    testing_support::NoPauses pauses;
    std::unique_ptr<Tvexed> window;
    ui::PaintBox *pb1 = nullptr;
    int paints = 0;
};

TEST_F(PresentWindow, TheOpenedWindowShowsRowsTwoToEight)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Geschenke-Transportsystem"));
    EXPECT_EQ(pb1->size(), QSize(784, 627));
    const QImage img = shot();
    const QImage tile = ui::picture(QStringLiteral("PRESENT_WALL")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(tile.size(), QSize(64, 64));
    // Nothing above row 2; walls in rows 2 and 8 and in columns 1 and 10.
    EXPECT_EQ(at(img, {300, 10}), ui::clWhite);
    EXPECT_EQ(at(img, centre(5, 1)), ui::clWhite);
    for (auto [c, r] : {std::pair{5, 2}, {1, 4}, {10, 6}, {3, 8}})
        EXPECT_EQ(img.pixel(corner(c, r) + QPoint(10, 12)), tile.pixel(9, 11)) << c << "," << r;
    EXPECT_EQ(at(img, corner(2, 2)), ui::clBlack); // the shared black outline
    // "Gauß" in blue at column 2, row 4; "Leibniz" in red at column 7, row 3; empty white.
    EXPECT_EQ(at(img, corner(2, 4) + QPoint(5, 5)), 16711680u);
    EXPECT_EQ(at(img, corner(7, 3) + QPoint(5, 5)), 255u);
    EXPECT_EQ(at(img, centre(3, 4)), ui::clWhite);
    // The label is written on the present, light on the blue, from 24 pixels down.
    int labelPixels = 0;
    for (int x = 4; x < 60; ++x)
        for (int y = 1; y < 63; ++y) {
            const QColor p = ui::toQColor(at(img, corner(2, 4) + QPoint(x, y)));
            if (p.red() > 128 && p.green() > 128) {
                ++labelPixels;
                EXPECT_GE(y, 24);
                EXPECT_LT(y, 42);
            }
        }
    EXPECT_GT(labelPixels, 15);
    // Nothing below row 8.
    EXPECT_EQ(at(img, {300, kTop + 8 * 64 + 10}), ui::clWhite);
}

TEST_F(PresentWindow, ADragIntoAnEmptyCellAboveAnEmptyCellDropsBeforeTheRelease)
{
    // "Gauß" at (2,4) to column 3: empty down to row 7.
    QTest::mousePress(pb1, Qt::LeftButton, {}, centre(2, 4));
    const int before = paints;
    QTest::mouseMove(pb1, centre(3, 4));
    EXPECT_EQ(window->store().at(3, 7), 'a');
    EXPECT_EQ(pauses.total, 3 * 50);      // three rows, 50 ms each
    EXPECT_GE(paints - before, 1 + 3);    // carried, then every row painted at once
    EXPECT_EQ(at(shot(), corner(3, 7) + QPoint(5, 5)), 16711680u);
    QTest::mouseRelease(pb1, Qt::LeftButton, {}, centre(3, 4));
    EXPECT_EQ(window->store().at(3, 7), 'a');
}

TEST_F(PresentWindow, AVanishingPresentPaintsEverySquare)
{
    slide(2, 4, 1);
    slide(3, 7, 1);
    // "55l" clears three presents; each plays 32 squares, each painted.
    const int before = paints;
    slide(5, 5, -1);
    EXPECT_EQ(window->store().presentCount(), 17);
    EXPECT_GE(paints - before, 3 * 32);
    EXPECT_EQ(at(shot(), centre(5, 4)), ui::clWhite);
}

TEST_F(PresentWindow, DraggingOverAPresentOrAWallMovesNothing)
{
    const QImage start = shot();
    slide(6, 5, 1);  // "c" against "a"
    slide(2, 5, -1); // "e" against the wall
    EXPECT_EQ(shot(), start);
}

TEST_F(PresentWindow, ZuruecksetzenRestoresTheStart)
{
    const QImage start = shot();
    slide(2, 4, 1);
    slide(3, 7, 1);
    ASSERT_NE(shot(), start);
    QTest::mouseClick(window->findChild<QPushButton *>("b_zurueck"), Qt::LeftButton);
    EXPECT_EQ(shot(), start);
}

TEST_F(PresentWindow, TheFourteenMovesOfTheListWinWithTheMouse)
{
    const QString moves = PresentStore::levelList()[10];
    for (int i = 0; i < 14; ++i) {
        ASSERT_TRUE(messages.messages.isEmpty()) << "won before move " << i + 1;
        slide(moves[3 * i].digitValue(), moves[3 * i + 1].digitValue(), moves[3 * i + 2] == 'r' ? 1 : -1);
    }
    EXPECT_TRUE(testing_support::announcedOnce(messages, kVexedSolved));
    EXPECT_TRUE(IsDoorSolved(1));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PresentWindow, AWinInsideADragEndsTheDrag)
{
    const QString moves = PresentStore::levelList()[10];
    for (int i = 0; i < 13; ++i)
        slide(moves[3 * i].digitValue(), moves[3 * i + 1].digitValue(), moves[3 * i + 2] == 'r' ? 1 : -1);
    ASSERT_EQ(window->store().presentCount(), 2);
    // The last "h" carried right with the button still down: the drop test
    // lands it next to the other and the win comes inside the move.
    QTest::mousePress(pb1, Qt::LeftButton, {}, centre(7, 7));
    QTest::mouseMove(pb1, centre(8, 6));
    EXPECT_TRUE(testing_support::announcedOnce(messages, kVexedSolved));
    QTest::mouseRelease(pb1, Qt::LeftButton, {}, centre(8, 6));
    EXPECT_EQ(messages.messages.size(), 1);
}

TEST_F(PresentWindow, TheFourteenMovesOfTheListWinWithTheKeys)
{
    ASSERT_EQ(QApplication::focusWidget(), pb1) << "the board has the keys from the start";
    const QString moves = PresentStore::levelList()[10];
    for (int i = 0; i < 14; ++i) {
        ASSERT_TRUE(messages.messages.isEmpty()) << "won before move " << i + 1;
        keySlide(moves[3 * i].digitValue(), moves[3 * i + 1].digitValue(), moves[3 * i + 2] == 'r' ? 1 : -1);
    }
    EXPECT_EQ(letGoes, 9) << "nine carries end above a present and need a key to let go";
    EXPECT_TRUE(testing_support::announcedOnce(messages, kVexedSolved));
    EXPECT_TRUE(IsDoorSolved(1));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PresentWindow, KeysTakeCarryAndLetGoAsTheMouseDoes)
{
    // The cursor shows with the first arrow at the room's top-left cell.
    key(Qt::Key_Right);
    EXPECT_TRUE(cursor()->isShown());
    EXPECT_EQ(cursorAt(), QPoint(1, 1));
    const QImage shown = shot();
    const QPoint c = corner(2, 3);
    EXPECT_EQ(at(shown, c + QPoint(-1, 20)), ui::clBlack) << "the frame round the cell";
    EXPECT_EQ(at(shown, c + QPoint(1, 20)), ui::clWhite);
    EXPECT_EQ(at(shown, centre(2, 3)), ui::clWhite);

    // Space on an empty cell takes nothing: it is a click.
    key(Qt::Key_Space);
    EXPECT_FALSE(window->store().dragging());

    // "Euklid" at (7,4) carried right onto (8,4), above a present: it stays
    // held, and the cursor with it; Up and Down leave it alone.
    walkTo(7, 4);
    key(Qt::Key_Space);
    ASSERT_TRUE(window->store().dragging());
    key(Qt::Key_Right);
    EXPECT_EQ(window->store().at(8, 4), 'd');
    EXPECT_EQ(cursorAt(), QPoint(7, 2));
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    EXPECT_EQ(cursorAt(), QPoint(7, 2));
    EXPECT_TRUE(window->store().dragging());
    // Right again: (9,4) is empty above an empty cell, so it drops there and
    // falls to row 6; the drag is over and the cursor has gone down with it.
    key(Qt::Key_Right);
    EXPECT_FALSE(window->store().dragging());
    EXPECT_EQ(window->store().at(9, 6), 'd');
    EXPECT_EQ(cursorAt(), QPoint(8, 4));
    EXPECT_FALSE(cursor()->isPressed());

    // Carried into another present: nothing moves and the cursor stays on it.
    walkTo(6, 5);
    key(Qt::Key_Space);
    QTest::mouseMove(pb1, centre(4, 5)); // a passing pointer, no button held
    EXPECT_TRUE(window->store().dragging()) << "a held present goes with the keys only";
    key(Qt::Key_Right);
    EXPECT_EQ(window->store().at(6, 5), 'c');
    EXPECT_EQ(cursorAt(), QPoint(5, 3));
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->store().dragging());
    EXPECT_EQ(window->store().at(6, 5), 'c');
    EXPECT_TRUE(window->isVisible()) << "Esc does not close the window";

    // A mouse press hides the cursor.
    QTest::mouseClick(pb1, Qt::LeftButton, {}, centre(3, 3));
    EXPECT_FALSE(cursor()->isShown());
}

TEST_F(PresentWindow, UndoAndRedoShowTheRoomBeforeAndAfterAndMoveTheCursor)
{
    const QImage start = board();
    keySlide(2, 4, 1); // "Gauß" falls to (3,7)
    const QImage one = board();
    keySlide(3, 7, 1); // and is carried on to (4,7)
    const QImage two = board();
    ASSERT_NE(one, start);
    ASSERT_NE(two, one);

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board(), one);
    EXPECT_EQ(cursorAt(), QPoint(2, 5)) << "where the undone move took its present";
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board(), start);
    EXPECT_EQ(at(shot(), corner(2, 4) + QPoint(5, 5)), 16711680u) << "Gauß is back";
    EXPECT_EQ(cursorAt(), QPoint(1, 2));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board(), start) << "nothing before the opening";

    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(board(), one);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(board(), two);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(PresentWindow, UndoWaitsWhileAPresentIsHeld)
{
    slide(2, 4, 1);
    const QImage one = board();
    QTest::mousePress(pb1, Qt::LeftButton, {}, centre(3, 7));
    QTest::mouseMove(pb1, centre(4, 7));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->store().at(4, 7), 'a') << "the held present stays in hand";
    QTest::mouseRelease(pb1, Qt::LeftButton, {}, centre(4, 7));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board(), one);
}

} // namespace
