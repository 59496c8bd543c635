// The pentomino outline through its window: the layout, the start picture,
// picking by the visible colour, a second button during a drag, a piece let
// go outside the box, Enter and Esc, the timer that waits while a piece is in
// hand, and a filling found by the exact-cover search played with drags,
// turns and mirrors to the win message.
#include "app/uergebnis.h"
#include "moving/pentomino.h"
#include "pentomino_cover.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace {

const QString kSolved = QStringLiteral("Gratulation! Die Lösung ist richtig!");
constexpr ui::TColor kGridGrey = 14737632;
constexpr int kCell = 26;

class PentominoWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        SolvedDoors.fill(0);
        window = std::make_unique<Tpentoform>();
        testing_support::showAndWait(window.get());
        box = window->findChild<ui::PaintBox *>("PB1");
        ASSERT_NE(box, nullptr);
    }

    const PentominoPuzzle &puzzle() const { return window->puzzle(); }
    ui::TColor shown(QPoint at) const { return box->pixel(at.x(), at.y()); }

    // The middle of a square of the piece that shows the piece's colour.
    QPoint visibleSquare(int number) const
    {
        for (const QPoint &cell : puzzle().squares(number)) {
            const QPoint at(cell.x() * kCell + kCell / 2, cell.y() * kCell + kCell / 2);
            if (QRect(0, 0, box->width(), box->height()).contains(at) && shown(at) == puzzle().piece(number).colour)
                return at;
        }
        ADD_FAILURE() << "piece " << number << " shows nowhere";
        return {};
    }

    void press(Qt::MouseButton b, QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mousePress(box, b, keys, at);
    }
    void release(Qt::MouseButton b, QPoint at) { QTest::mouseRelease(box, b, Qt::NoModifier, at); }
    void moveTo(QPoint at)
    {
        // QTest's move carries no buttons; the box reads only the position.
        QMouseEvent e(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &e);
    }
    void rightClick(int number, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        const QPoint at = visibleSquare(number);
        press(Qt::RightButton, at, keys);
        release(Qt::RightButton, at);
    }
    // Drags a whole-numbered piece by whole cells, pointing at one of its squares.
    void dragBy(int number, QPoint cells)
    {
        const QPoint from = visibleSquare(number);
        const QPoint to = from + cells * kCell;
        press(Qt::LeftButton, from);
        moveTo((from + to) / 2);
        moveTo(to);
        release(Qt::LeftButton, to);
    }
    void place(const pentomino_cover::Placement &p)
    {
        if (p.mirrored)
            rightClick(p.number, Qt::ControlModifier);
        for (int k = 0; k < p.turns; ++k)
            rightClick(p.number);
        const auto &piece = puzzle().piece(p.number);
        dragBy(p.number, p.position - QPoint(int(piece.posX), int(piece.posY)));
    }
    pentomino_cover::Filling firstFilling() const
    {
        PentominoPuzzle start = puzzle();
        start.reset(pentominoPieceList(), pentominoOutlineList());
        return pentomino_cover::Search(start, box->width(), box->height()).run().front();
    }
    bool waitForMessage(int ms)
    {
        for (int waited = 0; waited < ms && messages.messages.isEmpty(); waited += 20)
            QTest::qWait(20);
        return !messages.messages.isEmpty();
    }

    testing_support::MessageRecorder messages;
    std::unique_ptr<Tpentoform> window;
    ui::PaintBox *box = nullptr;
};

TEST_F(PentominoWindow, LayoutAsBuilt)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Rudolph, das kleine Rentier"));
    EXPECT_EQ(window->client()->size(), QSize(932, 636));
    EXPECT_EQ(box->size(), QSize(929, 542));
    EXPECT_EQ(box->mapTo(window->client(), QPoint(0, 0)), QPoint(2, 1));
    EXPECT_EQ(window->findChild<QWidget *>("P4")->geometry(), QRect(0, 544, 931, 92));
    auto *button = window->findChild<QPushButton *>("Button1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Zurücksetzen"));
    EXPECT_EQ(button->geometry(), QRect(16, 16, 121, 25));
    auto *label = window->findChild<QLabel *>("L2");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pos(), QPoint(152, 16));
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("lückenlos gefüllt werden."));
    EXPECT_EQ(lines[3], QStringLiteral("Ein rechter Mausklick bei Festhalten der Strg-Taste spiegelt den Baustein."));
    EXPECT_EQ(puzzle().cellSize(), 26);
    auto *timer = window->findChild<QTimer *>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
}

TEST_F(PentominoWindow, StartPictureShowsOutlineGridAndPieces)
{
    // The outline's first row "...#.#.#" starts at grid column 19, row 3.
    struct Case {
        const char *what;
        QPoint at;
        ui::TColor colour;
    };
    const Case cases[] = {
        {"outline cell, column 22 row 3", {22 * kCell + 5, 3 * kCell + 5}, kGridGrey},
        {"its maroon corner", {22 * kCell, 3 * kCell}, ui::clMaroon},
        {"a gap of the outline's first row", {23 * kCell + 5, 3 * kCell + 5}, ui::clWhite},
        {"a grid line", {30 * kCell, 5 * kCell + 9}, kGridGrey},
        {"background", {30 * kCell + 9, 5 * kCell + 9}, ui::clWhite},
        {"the X piece's right arm, column 4 row 2", {4 * kCell + 13, 2 * kCell + 13}, 33924},
        {"no edge between two squares of one piece", {4 * kCell, 2 * kCell + 13}, 33924},
        {"the X piece's black edge", {5 * kCell, 2 * kCell + 13}, ui::clBlack},
        {"the I piece, column 2 row 17", {2 * kCell + 13, 17 * kCell + 13}, 16760320},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shown(c.at), c.colour);
    }
    EXPECT_FALSE(window->solved());
}

TEST_F(PentominoWindow, PressPicksTheTopmostPieceAndRaisesIt)
{
    // Lay the P piece (2) over the U piece (4), then pick at the overlap.
    dragBy(2, QPoint(-3, 3));
    ASSERT_EQ(puzzle().drawOrder().back(), 2);
    QPoint overlap;
    for (const QPoint &c : puzzle().squares(2))
        if (puzzle().squares(4).contains(c))
            overlap = QPoint(c.x() * kCell + 13, c.y() * kCell + 13);
    ASSERT_FALSE(overlap.isNull()) << "the pieces do not overlap";
    EXPECT_EQ(shown(overlap), puzzle().piece(2).colour);

    // U is picked where it shows, and comes on top.
    const QPoint uSquare = visibleSquare(4);
    press(Qt::MiddleButton, uSquare);
    release(Qt::MiddleButton, uSquare);
    EXPECT_EQ(puzzle().selected(), 4);
    EXPECT_EQ(puzzle().drawOrder().back(), 4);
    EXPECT_EQ(shown(overlap), puzzle().piece(4).colour);
}

TEST_F(PentominoWindow, RightClickOnNothingChangesNothing)
{
    const PentominoPuzzle before = puzzle();
    for (QPoint at : {QPoint(30 * kCell + 9, 5 * kCell + 9), QPoint(5 * kCell, 2 * kCell + 13), QPoint(26, 300)}) {
        press(Qt::RightButton, at);
        release(Qt::RightButton, at);
    }
    for (int n = 1; n <= PentominoPuzzle::kPieces; ++n)
        EXPECT_EQ(puzzle().piece(n).vertices, before.piece(n).vertices);
    EXPECT_EQ(puzzle().drawOrder(), before.drawOrder());
}

TEST_F(PentominoWindow, TurnsAndMirrorsFromTheMouse)
{
    const auto start = puzzle().piece(8).vertices;
    for (int k = 0; k < 4; ++k) {
        rightClick(8);
        if (k < 3) {
            EXPECT_NE(puzzle().piece(8).vertices, start);
        }
    }
    EXPECT_EQ(puzzle().piece(8).vertices, start);

    PentominoPuzzle mirrored = puzzle();
    mirrored.mirror(8);
    rightClick(8, Qt::ControlModifier);
    EXPECT_EQ(puzzle().piece(8).vertices, mirrored.piece(8).vertices);
    rightClick(8, Qt::ControlModifier);
    EXPECT_EQ(puzzle().piece(8).vertices, start);

    // Ctrl with another key turns instead.
    PentominoPuzzle turned = puzzle();
    turned.turn(8);
    rightClick(8, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(puzzle().piece(8).vertices, turned.piece(8).vertices);
}

TEST_F(PentominoWindow, SecondButtonDuringADragActsOnTheDraggedPiece)
{
    // Hold the X piece, carry it onto the P piece and press the right button
    // with the pointer off the middle of a cell: X turns (it looks the same,
    // so look at its vertices), P stays, and X is still the piece in hand.
    const QPoint from = visibleSquare(1);
    const QPoint over = visibleSquare(2);
    PentominoPuzzle expected = puzzle();
    expected.turn(1);
    press(Qt::LeftButton, from);
    moveTo(over + QPoint(5, 3));
    ASSERT_NE(puzzle().piece(1).posX, std::trunc(puzzle().piece(1).posX));
    press(Qt::RightButton, over + QPoint(5, 3));
    EXPECT_EQ(puzzle().selected(), 1);
    EXPECT_EQ(puzzle().piece(1).vertices, expected.piece(1).vertices);
    EXPECT_EQ(puzzle().piece(2).vertices, expected.piece(2).vertices);

    // Its release ends the drag and snaps the piece to whole cells.
    release(Qt::RightButton, over + QPoint(5, 3));
    EXPECT_FALSE(puzzle().isDragging());
    EXPECT_EQ(puzzle().piece(1).posX, std::trunc(puzzle().piece(1).posX));
    EXPECT_EQ(puzzle().piece(1).posY, std::trunc(puzzle().piece(1).posY));
    const QPointF snapped(puzzle().piece(1).posX, puzzle().piece(1).posY);
    moveTo(over + QPoint(100, 100));
    release(Qt::LeftButton, over + QPoint(100, 100));
    EXPECT_EQ(QPointF(puzzle().piece(1).posX, puzzle().piece(1).posY), snapped);

    // With Ctrl the second press mirrors; a middle press does nothing.
    const QPoint again = visibleSquare(8);
    PentominoPuzzle mirrored = puzzle();
    mirrored.mirror(8);
    press(Qt::LeftButton, again);
    moveTo(again + QPoint(7, 0));
    press(Qt::RightButton, again + QPoint(7, 0), Qt::ControlModifier);
    release(Qt::RightButton, again + QPoint(7, 0));
    EXPECT_EQ(puzzle().piece(8).vertices, mirrored.piece(8).vertices);
    release(Qt::LeftButton, again + QPoint(7, 0));

    const auto before = puzzle().piece(8).vertices;
    const QPoint third = visibleSquare(8);
    press(Qt::LeftButton, third);
    press(Qt::MiddleButton, visibleSquare(3));
    EXPECT_EQ(puzzle().selected(), 8);
    EXPECT_EQ(puzzle().piece(8).vertices, before);
    release(Qt::MiddleButton, third);
    release(Qt::LeftButton, third);
}

TEST_F(PentominoWindow, PieceLetGoOutsideTheBoxCanBePickedAgain)
{
    const QPoint from = visibleSquare(12);
    press(Qt::LeftButton, from);
    moveTo(QPoint(1400, 900));
    release(Qt::LeftButton, QPoint(1400, 900));
    const QPoint back = visibleSquare(12);
    EXPECT_EQ(shown(back), puzzle().piece(12).colour);
    rightClick(12);
    EXPECT_EQ(puzzle().selected(), 12);
}

TEST_F(PentominoWindow, EnterResetsAndEscDoesNothing)
{
    dragBy(5, QPoint(2, 1));
    rightClick(7);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QPointF(puzzle().piece(5).posX, puzzle().piece(5).posY), QPointF(8, 8));

    QTest::keyClick(window.get(), Qt::Key_Return);
    PentominoPuzzle start = puzzle();
    start.reset(pentominoPieceList(), pentominoOutlineList());
    for (int n = 1; n <= PentominoPuzzle::kPieces; ++n) {
        EXPECT_EQ(puzzle().piece(n).vertices, start.piece(n).vertices);
        EXPECT_EQ(QPointF(puzzle().piece(n).posX, puzzle().piece(n).posY),
                  QPointF(start.piece(n).posX, start.piece(n).posY));
    }
    EXPECT_EQ(shown(QPoint(6 * kCell + 13, 7 * kCell + 13)), puzzle().piece(5).colour);
}

TEST_F(PentominoWindow, FillingPlayedThroughTheMouseWinsOnlyAfterTheLastRelease)
{
    const pentomino_cover::Filling filling = firstFilling();
    for (std::size_t i = 0; i + 1 < filling.size(); ++i)
        place(filling[i]);
    EXPECT_FALSE(window->solved());

    // The last piece: turned and mirrored, then carried onto its place but
    // still held. The picture shows the outline covered, and yet the timer
    // waits.
    const pentomino_cover::Placement &last = filling.back();
    if (last.mirrored)
        rightClick(last.number, Qt::ControlModifier);
    for (int k = 0; k < last.turns; ++k)
        rightClick(last.number);
    const QPoint from = visibleSquare(last.number);
    const auto &piece = puzzle().piece(last.number);
    const QPoint to = from + (last.position - QPoint(int(piece.posX), int(piece.posY))) * kCell;
    press(Qt::LeftButton, from);
    moveTo(to);
    EXPECT_TRUE(window->solved());
    window->Timer1Timer();
    EXPECT_FALSE(waitForMessage(700));
    EXPECT_FALSE(IsDoorSolved(Tpentoform::kDoor));

    release(Qt::LeftButton, to);
    EXPECT_TRUE(puzzle().coversOutline(box->width(), box->height()));
    ASSERT_TRUE(waitForMessage(700));
    EXPECT_EQ(messages.messages, QStringList{kSolved});
    EXPECT_TRUE(IsDoorSolved(Tpentoform::kDoor));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->findChild<QTimer *>("Timer1")->isActive());
}

} // namespace
