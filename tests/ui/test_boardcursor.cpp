// Keyboard play on a board: the cursor, its keys, its frame and what a screen
// reader hears.
#include "app/history.h"
#include "testsupport.h"
#include "ui/accessibleparts.h"
#include "ui/boardcursor.h"
#include "ui/frame.h"
#include "ui/paintbox.h"

#include <QAccessible>
#include <QAction>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using testing_support::grab;
using testing_support::pixelAt;

namespace {

// A 4 x 3 board of 20-pixel cells at (10, 10) on a green box that records
// the clicks it gets.
struct Board {
    std::unique_ptr<ui::PuzzleWindow> window =
        std::make_unique<ui::PuzzleWindow>(QStringLiteral("Brett"), 120, 100, ui::clWhite);
    ui::PaintBox *box = new ui::PaintBox(window->client(), QRect(0, 0, 100, 80));
    ui::BoardCursor *cursor;
    QList<QPoint> presses;
    QList<QPoint> releases;
    QList<QPoint> moves;

    static QRect cell(int column, int row) { return QRect(10 + 20 * (column - 1), 10 + 20 * (row - 1), 20, 20); }

    Board()
    {
        box->onPaint = [](ui::Canvas &c) {
            c.setBrushColor(ui::clGreen);
            c.fillRect(0, 0, c.width(), c.height());
        };
        box->onMouseDown = [this](const ui::Mouse &m) { presses.append({m.x, m.y}); };
        box->onMouseMove = [this](const ui::Mouse &m) {
            if (m.buttons & Qt::LeftButton)
                moves.append({m.x, m.y});
        };
        box->onMouseUp = [this](const ui::Mouse &m) { releases.append({m.x, m.y}); };
        cursor = new ui::BoardCursor(box, 4, 3, &Board::cell);
        ui::setAccessibleParts(box, QStringLiteral("Brett"), [] {
            QList<ui::AccessiblePart> parts;
            for (int row = 1; row <= 3; ++row)
                for (int column = 1; column <= 4; ++column)
                    parts.append({QStringLiteral("Zeile %1, Spalte %2").arg(row).arg(column), QStringLiteral("leer"),
                                  cell(column, row)});
            return parts;
        });
        testing_support::showAndWait(window.get());
        box->setFocus();
    }
};

} // namespace

TEST(BoardCursor, ArrowsShowThenMoveTheCursorAndStopAtTheEdges)
{
    Board b;
    EXPECT_TRUE(b.box->hasFocus());
    EXPECT_FALSE(b.cursor->isShown());
    QTest::keyClick(b.box, Qt::Key_Down);
    EXPECT_TRUE(b.cursor->isShown());
    EXPECT_EQ(QPoint(b.cursor->column(), b.cursor->row()), QPoint(1, 1)) << "the first arrow only shows it";
    struct Step {
        Qt::Key key;
        QPoint at;
    };
    for (const Step &s : {Step{Qt::Key_Left, {1, 1}}, Step{Qt::Key_Up, {1, 1}}, Step{Qt::Key_Right, {2, 1}},
                          Step{Qt::Key_Down, {2, 2}}, Step{Qt::Key_Down, {2, 3}}, Step{Qt::Key_Down, {2, 3}},
                          Step{Qt::Key_Right, {3, 3}}, Step{Qt::Key_Right, {4, 3}}, Step{Qt::Key_Right, {4, 3}}}) {
        QTest::keyClick(b.box, s.key);
        EXPECT_EQ(QPoint(b.cursor->column(), b.cursor->row()), s.at) << int(s.key);
    }
    EXPECT_TRUE(b.presses.isEmpty()) << "moving clicks nothing";
}

TEST(BoardCursor, SpaceAndEnterClickTheMiddleOfTheCellAsTheMouseDoes)
{
    Board b;
    QTest::keyClick(b.box, Qt::Key_Space);
    QTest::keyClick(b.box, Qt::Key_Right);
    QTest::keyClick(b.box, Qt::Key_Down);
    QTest::keyClick(b.box, Qt::Key_Return);
    const QList<QPoint> expected{Board::cell(1, 1).center(), Board::cell(2, 2).center()};
    EXPECT_EQ(b.presses, expected);
    EXPECT_EQ(b.releases, expected);
    EXPECT_TRUE(b.cursor->isShown()) << "a key's click keeps the cursor";

    b.cursor->setEnterClicks(false);
    QTest::keyClick(b.box, Qt::Key_Return);
    EXPECT_EQ(b.presses.size(), 2) << "Enter left to the window";
}

TEST(BoardCursor, AKeyDragCarriesTheButtonFromCellToCell)
{
    Board b;
    b.cursor->show();
    b.cursor->press();
    b.cursor->dragTo(2, 1);
    b.cursor->dragTo(3, 1);
    b.cursor->release();
    EXPECT_EQ(b.presses, QList<QPoint>{Board::cell(1, 1).center()});
    EXPECT_EQ(b.moves, (QList<QPoint>{Board::cell(2, 1).center(), Board::cell(3, 1).center()}));
    EXPECT_EQ(b.releases, QList<QPoint>{Board::cell(3, 1).center()});
    EXPECT_EQ(b.cursor->column(), 3);
}

TEST(BoardCursor, TheFrameShowsOnlyForTheKeyboardAndGoesWithAMousePress)
{
    Board b;
    const QRect c = Board::cell(2, 1);
    const QImage before = grab(b.window.get());
    EXPECT_EQ(pixelAt(before, c.left() - 1, c.top() + 5), ui::clGreen) << "no cursor for a mouse player";
    EXPECT_EQ(pixelAt(before, 0, 40), ui::clGreen) << "nor a focus frame";

    QTest::keyClick(b.box, Qt::Key_Right);
    QTest::keyClick(b.box, Qt::Key_Right);
    const QImage shown = grab(b.window.get());
    EXPECT_EQ(pixelAt(shown, c.left() - 1, c.top() + 5), ui::clBlack);
    EXPECT_EQ(pixelAt(shown, c.left(), c.top() + 5), ui::clBlack);
    EXPECT_EQ(pixelAt(shown, c.left() + 1, c.top() + 5), ui::clWhite) << "the white line inside";
    EXPECT_EQ(pixelAt(shown, c.right() + 1, c.top() + 5), ui::clBlack);
    EXPECT_EQ(pixelAt(shown, c.left() + 5, c.bottom() + 1), ui::clBlack);
    EXPECT_EQ(pixelAt(shown, c.center().x(), c.center().y()), ui::clGreen) << "the cell itself shows";
    EXPECT_NE(pixelAt(shown, 0, 40), ui::clGreen) << "the focus frame along the board's edge";
    EXPECT_EQ(pixelAt(shown, 2, 40), ui::clGreen) << "an outline only";

    QTest::mouseClick(b.box, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_FALSE(b.cursor->isShown());
    const QImage after = grab(b.window.get());
    EXPECT_EQ(pixelAt(after, c.left() - 1, c.top() + 5), ui::clGreen);
    EXPECT_EQ(pixelAt(after, 0, 40), ui::clGreen) << "no focus frame for the mouse";
}

TEST(BoardCursor, TheBoardsOwnKeysComeFirst)
{
    Board b;
    QList<int> own;
    b.cursor->onKey = [&](QKeyEvent *e) {
        if (e->key() != Qt::Key_Right && e->key() != Qt::Key_R)
            return false;
        own.append(e->key());
        return true;
    };
    QTest::keyClick(b.box, Qt::Key_Right);
    QTest::keyClick(b.box, Qt::Key_R);
    QTest::keyClick(b.box, Qt::Key_Down);
    EXPECT_EQ(own, (QList<int>{Qt::Key_Right, Qt::Key_R}));
    EXPECT_EQ(QPoint(b.cursor->column(), b.cursor->row()), QPoint(1, 1));
    EXPECT_TRUE(b.cursor->isShown());
}

TEST(BoardCursor, TheCursorsCellIsTheFocusedAccessiblePart)
{
    Board b;
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(b.box);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->focusChild(), nullptr) << "no cursor yet";
    QTest::keyClick(b.box, Qt::Key_Right);
    QTest::keyClick(b.box, Qt::Key_Right);
    QTest::keyClick(b.box, Qt::Key_Down);
    QAccessibleInterface *focused = board->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Zeile 2, Spalte 2"));
    EXPECT_TRUE(focused->state().focused);
    EXPECT_FALSE(board->child(0)->state().focused);
    EXPECT_TRUE(board->child(0)->state().focusable);
}

TEST(BoardCursor, TheOverlayIsNoAccessibleChildOfTheBoard)
{
    // A board without parts lists its own child widgets: the cursor's
    // overlay is not one of them.
    ui::PuzzleWindow window(QStringLiteral("Brett"), 120, 100, ui::clWhite);
    auto *box = new ui::PaintBox(window.client(), QRect(0, 0, 100, 80));
    new ui::BoardCursor(box, 4, 3, &Board::cell);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->childCount(), 0);
}

TEST(MoveHistory, UndoesToTheStartRedoesToTheEndAndANewMoveDropsTheRedo)
{
    MoveHistory<int> history;
    int state = 0;
    for (int move = 1; move <= 3; ++move) {
        history.record(state, {move, 1});
        state = move * 10;
    }
    QList<int> back;
    while (auto step = history.undo(state)) {
        state = step->state;
        back.append(step->where.column);
    }
    EXPECT_EQ(state, 0);
    EXPECT_EQ(back, (QList<int>{3, 2, 1})) << "each undo names where its move happened";
    while (auto step = history.redo(state))
        state = step->state;
    EXPECT_EQ(state, 30);

    state = history.undo(state)->state;
    EXPECT_TRUE(history.canRedo());
    history.record(state, {9, 9});
    state = 99;
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undo(state)->state, 20);
    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.undo(state).has_value());
}

TEST(MoveHistory, TheWindowsUndoKeysDoNothingOnceTheDoorIsWon)
{
    testing_support::MessageRecorder messages;
    ui::PuzzleWindow window(QStringLiteral("Brett"), 100, 100);
    int undos = 0, redos = 0;
    window.addUndoKeys([&] { ++undos; }, [&] { ++redos; });
    testing_support::showAndWait(&window);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(undos, 1);
    EXPECT_EQ(redos, 2);
    window.declareWin(QStringLiteral("Gewonnen"));
    testing_support::showAndWait(&window);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undos, 1);
}
