// The present transport window: what the player sees after the window opens,
// drags with the mouse that drop and merge with every step painted, the
// reset, and the level won with the mouse by its fourteen listed moves.
#include "app/uergebnis.h"
#include "moving/uvexed.h"
#include "testsupport.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kSolved = QStringLiteral("Gratulation! Alle Geschenke sind bei den \"Kindern\"!");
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
    EXPECT_EQ(messages.messages, QStringList{kSolved});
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
    EXPECT_EQ(messages.messages, QStringList{kSolved});
    QTest::mouseRelease(pb1, Qt::LeftButton, {}, centre(8, 6));
    EXPECT_EQ(messages.messages.size(), 1);
}

} // namespace
