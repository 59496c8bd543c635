// The pentomino outline through its window: the layout, the start picture,
// picking by the visible colour, a second button during a drag, a piece let
// go outside the box, Enter and Esc, the timer that waits while a piece is in
// hand, a filling found by the exact-cover search played with drags, turns
// and mirrors to the win message, the keyboard (Tab through the pieces, the
// arrows, R and M, the frame), the same filling played with keys alone, and
// moves taken back and made again.
#include "app/uergebnis.h"
#include "moving/pentomino.h"
#include "pentomino_cover.h"
#include "keys.h"
#include "testsupport.h"
#include "ui/accessibleparts.h"
#include "ui/boardcursor.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

using testing_support::key;

namespace {

const QString kPentominoSolved = QStringLiteral("Gratulation! Die Lösung ist richtig!");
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
    // Tab or Shift+Tab until the piece is the chosen one.
    void chooseByKeys(int number)
    {
        while (window->chosenPiece() != number) {
            const int before = window->chosenPiece();
            if (before != 0 && number > before)
                key(Qt::Key_Tab);
            else
                key(Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_NE(window->chosenPiece(), before);
        }
    }
    QPoint posOf(int number) const { return {int(puzzle().piece(number).posX), int(puzzle().piece(number).posY)}; }
    // The chosen piece moved by whole cells with the arrows.
    void arrowsBy(QPoint cells)
    {
        for (int i = 0; i < std::abs(cells.x()); ++i)
            key(cells.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
        for (int i = 0; i < std::abs(cells.y()); ++i)
            key(cells.y() > 0 ? Qt::Key_Down : Qt::Key_Up);
    }
    void placeByKeys(const pentomino_cover::Placement &p)
    {
        chooseByKeys(p.number);
        if (p.mirrored)
            key(Qt::Key_M);
        for (int k = 0; k < p.turns; ++k)
            key(Qt::Key_R);
        arrowsBy(p.position - posOf(p.number));
        ASSERT_EQ(posOf(p.number), p.position) << "piece " << p.number;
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
    EXPECT_TRUE(testing_support::announcedOnce(messages, kPentominoSolved));
    EXPECT_TRUE(IsDoorSolved(Tpentoform::kDoor));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->findChild<QTimer *>("Timer1")->isActive());
}

// ---------------------------------------------------------------- keyboard

TEST_F(PentominoWindow, TabChoosesThePiecesInTurnAndLeavesTheBoardAtTheEnds)
{
    auto *button = window->findChild<QPushButton *>("Button1");
    EXPECT_TRUE(box->hasFocus()) << "the board has the keyboard when the window opens";
    EXPECT_EQ(window->chosenPiece(), 0);
    EXPECT_FALSE(window->cursor()->isShown());
    for (int n = 1; n <= PentominoPuzzle::kPieces; ++n) {
        key(Qt::Key_Tab);
        EXPECT_EQ(window->chosenPiece(), n);
        EXPECT_TRUE(window->cursor()->isShown());
        EXPECT_TRUE(box->hasFocus());
    }
    key(Qt::Key_Tab); // after the twelfth: on to the button
    EXPECT_TRUE(button->hasFocus());
    EXPECT_EQ(window->chosenPiece(), 0);
    EXPECT_FALSE(window->cursor()->isShown());
    key(Qt::Key_Tab); // back to the board: the first piece
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(window->chosenPiece(), 1);
    key(Qt::Key_Tab, Qt::ShiftModifier); // before the first: back to the button
    EXPECT_TRUE(button->hasFocus());
    EXPECT_EQ(window->chosenPiece(), 0);
    key(Qt::Key_Tab, Qt::ShiftModifier); // back to the board: the last piece
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(window->chosenPiece(), 12);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(window->chosenPiece(), 11);
    // Nothing moved on the way.
    PentominoPuzzle start = puzzle();
    start.reset(pentominoPieceList(), pentominoOutlineList());
    for (int n = 1; n <= PentominoPuzzle::kPieces; ++n)
        EXPECT_EQ(posOf(n), QPoint(int(start.piece(n).posX), int(start.piece(n).posY))) << n;
}

TEST_F(PentominoWindow, TheFrameShowsTheChosenPieceAndGoesWithTheMouse)
{
    // The X piece (1) covers columns 2 to 4, rows 1 to 3 of the grid.
    const QRect x(2 * kCell, 1 * kCell, 3 * kCell + 1, 3 * kCell + 1);
    EXPECT_EQ(window->pieceRect(1), x);
    const QImage before = testing_support::grab(box);
    EXPECT_EQ(testing_support::pixelAt(before, x.left() - 1, x.top() + 40), ui::clWhite);
    for (QPoint edge : {QPoint(0, 200), QPoint(400, 0), QPoint(box->width() - 1, 300), QPoint(500, box->height() - 1)})
        EXPECT_EQ(testing_support::pixelAt(before, edge.x(), edge.y()), shown(edge)) << "no focus frame at the opening";
    key(Qt::Key_Tab);
    QImage img = testing_support::grab(box);
    // Two black pixels just outside the piece's edge, then a white one over it.
    EXPECT_EQ(testing_support::pixelAt(img, x.left() - 1, x.top() + 40), ui::clBlack);
    EXPECT_EQ(testing_support::pixelAt(img, x.left(), x.top() + 40), ui::clBlack);
    EXPECT_EQ(testing_support::pixelAt(img, x.left() + 1, x.top() + 40), ui::clWhite);
    EXPECT_EQ(testing_support::pixelAt(img, x.left() + 2, x.top() + 40), ui::TColor(33924)); // the piece's colour
    // The next piece takes the frame with it.
    key(Qt::Key_Tab);
    img = testing_support::grab(box);
    EXPECT_EQ(testing_support::pixelAt(img, x.left() - 1, x.top() + 40), ui::clWhite);
    const QRect p = window->pieceRect(2);
    EXPECT_EQ(testing_support::pixelAt(img, p.left() - 1, p.center().y()), ui::clBlack);
    // The first mouse press takes the frame away; the picture is the mouse player's again.
    rightClick(5);
    EXPECT_FALSE(window->cursor()->isShown());
    EXPECT_EQ(window->chosenPiece(), 5);
    img = testing_support::grab(box);
    EXPECT_NE(testing_support::pixelAt(img, p.left() - 1, p.center().y()), ui::clBlack);
    // The next key shows the frame on the piece the mouse took, and does nothing else.
    const QPoint fivePos = posOf(5);
    key(Qt::Key_Right);
    EXPECT_TRUE(window->cursor()->isShown());
    EXPECT_EQ(posOf(5), fivePos);
    img = testing_support::grab(box);
    const QRect five = window->pieceRect(5);
    EXPECT_EQ(testing_support::pixelAt(img, five.left() - 1, five.top() + 13), ui::clBlack);
}

TEST_F(PentominoWindow, ArrowsMoveRTurnsAndMMirrorsTheChosenPiece)
{
    key(Qt::Key_Down); // the first key only chooses the first piece and shows it
    EXPECT_EQ(window->chosenPiece(), 1);
    EXPECT_EQ(posOf(1), QPoint(3, 2));
    chooseByKeys(8);
    const QPoint start = posOf(8);
    struct Step {
        Qt::Key key;
        QPoint by;
    };
    for (const Step &st : {Step{Qt::Key_Right, {1, 0}}, Step{Qt::Key_Right, {2, 0}}, Step{Qt::Key_Up, {2, -1}},
                           Step{Qt::Key_Down, {2, 0}}, Step{Qt::Key_Left, {1, 0}}}) {
        key(st.key);
        EXPECT_EQ(posOf(8), start + st.by) << int(st.key);
        EXPECT_FALSE(puzzle().isDragging());
    }
    EXPECT_EQ(puzzle().drawOrder().back(), 8); // a moved piece lies on top, as after a drag
    // The piece shows where it went.
    const QPoint square = puzzle().squares(8).first();
    EXPECT_EQ(shown(QPoint(square.x() * kCell + 13, square.y() * kCell + 13)), puzzle().piece(8).colour);

    PentominoPuzzle expected = puzzle();
    expected.turn(8);
    key(Qt::Key_R);
    EXPECT_EQ(puzzle().piece(8).vertices, expected.piece(8).vertices);
    expected.mirror(8);
    key(Qt::Key_M);
    EXPECT_EQ(puzzle().piece(8).vertices, expected.piece(8).vertices);
    EXPECT_EQ(posOf(8), start + QPoint(1, 0));
    // Four turns, or two mirrors, bring it back.
    for (int k = 0; k < 4; ++k)
        key(Qt::Key_R);
    key(Qt::Key_M);
    key(Qt::Key_M);
    EXPECT_EQ(puzzle().piece(8).vertices, expected.piece(8).vertices);

    // A piece at the board's left edge goes no further left than a drag
    // within the board takes it: the upright I piece stops in grid column 0.
    chooseByKeys(10);
    ASSERT_EQ(puzzle().squares(10).first().x(), 2);
    QStringList heard;
    const ui::AnnouncementHandler previous =
        ui::setAnnouncementHandler([&heard](QWidget *, const QString &text) { heard << text; });
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_TRUE(heard.isEmpty()) << heard.join(QLatin1Char('|')).toStdString();
    // Further left the key does nothing, and a screen reader hears why.
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    ui::setAnnouncementHandler(previous);
    for (const QPoint &sq : puzzle().squares(10))
        EXPECT_EQ(sq.x(), 0);
    EXPECT_EQ(heard.join(QLatin1Char('|')),
              QStringLiteral("Teil 10 (I) stößt an den Rand.|Teil 10 (I) stößt an den Rand."));
}

// Shift with an arrow reads the board to a screen reader cell by cell, from
// the chosen piece's first square on: inside the outline or outside, free or
// under which piece. Nothing moves and nothing is drawn anew.
TEST_F(PentominoWindow, ShiftArrowsReadTheBoardCellByCell)
{
    chooseByKeys(1);
    const PentominoPuzzle before = puzzle();
    const QImage picture = box->grab().toImage();
    const QPoint first = puzzle().squares(1).first();
    const QRect outline = [&] {
        QRect r;
        for (const QPoint &c : puzzle().outlineCells(box->width(), box->height()))
            r |= QRect(c, QSize(1, 1));
        return r;
    }();
    QStringList heard;
    const ui::AnnouncementHandler previous =
        ui::setAnnouncementHandler([&heard](QWidget *, const QString &text) { heard << text; });
    key(Qt::Key_Right, Qt::ShiftModifier); // the first press reads where reading starts
    key(Qt::Key_Up, Qt::ShiftModifier);
    // Along the outline's top row from its left edge, whatever lies between.
    const int rightward = outline.left() - first.x(), downward = outline.top() - (first.y() - 1);
    for (int k = 0; k < downward; ++k)
        key(Qt::Key_Down, Qt::ShiftModifier);
    for (int k = 0; k < rightward + outline.width(); ++k)
        key(Qt::Key_Right, Qt::ShiftModifier);
    ui::setAnnouncementHandler(previous);
    ASSERT_EQ(heard.size(), 2 + downward + rightward + outline.width());
    EXPECT_EQ(heard[0], QStringLiteral("Zeile %1, Spalte %2: außerhalb, Teil 1 (X)").arg(first.y() + 1).arg(first.x() + 1));
    EXPECT_EQ(heard[1], QStringLiteral("Zeile %1, Spalte %2: außerhalb").arg(first.y()).arg(first.x() + 1));
    // The outline's top row as read, against the outline's cells.
    const QList<QPoint> cells = puzzle().outlineCells(box->width(), box->height());
    int inside = 0;
    for (int x = outline.left(); x <= outline.right(); ++x) {
        const QString said = heard[1 + downward + (x - first.x())];
        const QPoint cell(x, outline.top());
        EXPECT_TRUE(said.startsWith(QStringLiteral("Zeile %1, Spalte %2: ").arg(cell.y() + 1).arg(x + 1)))
            << said.toStdString();
        EXPECT_EQ(said.endsWith(QStringLiteral(": im Umriss, frei")), cells.contains(cell)) << said.toStdString();
        inside += cells.contains(cell);
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(puzzle().piece(1).vertices, before.piece(1).vertices);
    EXPECT_EQ(box->grab().toImage(), picture);
}

TEST_F(PentominoWindow, EnterStillResetsAndEscDoesNothingFromTheBoard)
{
    key(Qt::Key_Tab);
    key(Qt::Key_Right);
    key(Qt::Key_R);
    ASSERT_EQ(posOf(1), QPoint(4, 2));
    key(Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(posOf(1), QPoint(4, 2));
    key(Qt::Key_Return);
    EXPECT_EQ(posOf(1), QPoint(3, 2));
    EXPECT_EQ(puzzle().movesToUndo(), 0);
    EXPECT_TRUE(box->hasFocus());
}

// From the opening to the win message with keys alone: Tab to each piece, M
// and R to turn it as the filling needs, the arrows to carry it to its place.
TEST_F(PentominoWindow, FillingPlayedWithKeysAloneWins)
{
    const pentomino_cover::Filling filling = firstFilling();
    for (std::size_t i = 0; i + 1 < filling.size(); ++i)
        placeByKeys(filling[i]);
    EXPECT_FALSE(window->solved());
    placeByKeys(filling.back());
    EXPECT_TRUE(window->solved());
    // The covered outline is not taken back.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(puzzle().coversOutline(box->width(), box->height()));
    ASSERT_TRUE(waitForMessage(700));
    EXPECT_TRUE(testing_support::announcedOnce(messages, kPentominoSolved));
    EXPECT_TRUE(IsDoorSolved(Tpentoform::kDoor));
    EXPECT_FALSE(window->isVisible());
}

// ---------------------------------------------------------------- moves back and again

TEST_F(PentominoWindow, CtrlZTakesMovesBackAndCtrlYMakesThemAgain)
{
    const QImage start = testing_support::grab(box);
    dragBy(2, QPoint(3, 2));
    const QImage afterDrop = testing_support::grab(box);
    rightClick(11);
    const QImage afterTurn = testing_support::grab(box);
    rightClick(6, Qt::ControlModifier);
    const QImage afterMirror = testing_support::grab(box);
    ASSERT_NE(afterDrop, start);
    ASSERT_NE(afterTurn, afterDrop);
    ASSERT_NE(afterMirror, afterTurn);

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(testing_support::grab(box), afterTurn);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(testing_support::grab(box), afterDrop);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(testing_support::grab(box), start);
    EXPECT_EQ(shown(QPoint(6 * kCell + 13, 3 * kCell + 13)), puzzle().piece(2).colour); // P back at (6, 3)
    key(Qt::Key_Z, Qt::ControlModifier); // no further than the opening
    EXPECT_EQ(testing_support::grab(box), start);

    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(testing_support::grab(box), afterDrop);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(testing_support::grab(box), afterTurn);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(testing_support::grab(box), afterMirror);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(testing_support::grab(box), afterMirror);

    // With the keyboard: a move back chooses the piece it moved.
    chooseByKeys(1);
    key(Qt::Key_Right);
    ASSERT_EQ(posOf(1), QPoint(4, 2));
    chooseByKeys(3);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(posOf(1), QPoint(3, 2));
    EXPECT_EQ(window->chosenPiece(), 1);
    // A new move after a move back: Ctrl+Y has nothing to bring back.
    chooseByKeys(3);
    key(Qt::Key_Down);
    const QImage afterNew = testing_support::grab(box);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(testing_support::grab(box), afterNew);
    EXPECT_EQ(posOf(1), QPoint(3, 2));
}

} // namespace
