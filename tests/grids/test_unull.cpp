// The null door: its rules, and the window played to its win with the mouse
// and with the keyboard alone, with undo on the way.
#include "grids/unull.h"

#include "keys.h"
#include "testsupport.h"
#include "ui/boardcursor.h"
#include "ui/paintbox.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using testing_support::key;

// Checks the null door's board first on its own, then through its window. The board test calls
// press, undo and redo directly and compares their return values with the lit cells. The window
// tests share a fixture that opens a fresh window for each test and records its messages; input
// goes to the paint box, and the result is read from the window's board, cursor, accessible parts
// and closing message.
TEST(NullBoard, PressesSwitchCellsUndoTakesThemBackAndTheLitBoardIsKept)
{
    NullBoard b;
    b.reset();
    EXPECT_FALSE(b.undo().has_value()) << "nothing to take back at the start";
    struct Press {
        QPoint at;
        bool changes;
    };
    // The board is one row of four cells counted from 1, so columns 0 and 5 and row 2 lie just
    // outside.
    for (const Press &p : {Press{{1, 1}, true}, Press{{0, 1}, false}, Press{{5, 1}, false}, Press{{2, 2}, false},
                           Press{{2, 1}, true}})
        EXPECT_EQ(b.press(p.at.x(), p.at.y()), p.changes) << p.at.x() << "," << p.at.y();
    EXPECT_TRUE(b.isLit(2, 1));
    const auto where = b.undo();
    ASSERT_TRUE(where.has_value());
    EXPECT_EQ(QPoint(where->column, where->row), QPoint(2, 1));
    EXPECT_FALSE(b.isLit(2, 1));
    b.press(3, 1);
    EXPECT_FALSE(b.redo().has_value()) << "a new press drops what was taken back";
    // The undo darkened cell 2. With 1 and 3 lit, pressing 2 and then 4 completes the board.
    b.press(2, 1);
    b.press(4, 1);
    EXPECT_TRUE(b.isSolved());
    EXPECT_FALSE(b.undo().has_value()) << "the lit board is kept";
    EXPECT_FALSE(b.press(1, 1));
}

class NullWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<Tfnull>();
        testing_support::showAndWait(window.get());
        pb1 = window->findChild<ui::PaintBox *>(QStringLiteral("pb1"));
        // A fatal failure here makes GoogleTest skip the test body, so pb1 is never null there.
        ASSERT_NE(pb1, nullptr);
    }
    QPoint centre(int column) const
    {
        return nullGeometry(pb1->width(), pb1->height()).centre(column, 1);
    }

    // Declared before the window, so it is destroyed after it.
    testing_support::MessageRecorder messages;
    std::unique_ptr<Tfnull> window;
    ui::PaintBox *pb1 = nullptr;
};

TEST_F(NullWindow, TheMouseLightsEveryCellAndWins)
{
    for (int column = 1; column <= NullBoard::kColumns; ++column) {
        // Runs before each click, the last time with three cells lit.
        EXPECT_TRUE(messages.messages.isEmpty());
        QTest::mouseClick(pb1, Qt::LeftButton, Qt::NoModifier, centre(column));
        EXPECT_TRUE(window->board().isLit(column, 1));
    }
    // Waits, since the message may come after the click has returned.
    QTRY_COMPARE(messages.messages, QStringList{QStringLiteral("Gratulation! Alle Felder sind hell.")});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(NullWindow, TheKeysAloneLightTheCellsTakeOneBackAndWin)
{
    EXPECT_EQ(QApplication::focusWidget(), pb1);
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(pb1);
    ASSERT_NE(board, nullptr);
    key(Qt::Key_Space);
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    EXPECT_TRUE(window->board().isLit(1, 1) && window->board().isLit(2, 1));
    // Moves to column 3, so that undo has to bring the cursor back to 2.
    key(Qt::Key_Right);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(window->board().isLit(2, 1));
    EXPECT_EQ(window->cursor()->column(), 2) << "the cursor goes to the press taken back";
    ASSERT_NE(board->focusChild(), nullptr);
    EXPECT_EQ(board->focusChild()->text(QAccessible::Name), QStringLiteral("Feld 2"));
    EXPECT_EQ(board->focusChild()->text(QAccessible::Value), QStringLiteral("dunkel"));
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(board->focusChild()->text(QAccessible::Value), QStringLiteral("hell"));
    // From column 2 to the dark cell 3; cell 4 is left for the winning press.
    key(Qt::Key_Right);
    key(Qt::Key_Space);
    key(Qt::Key_Right);
    EXPECT_TRUE(messages.messages.isEmpty());
    key(Qt::Key_Space);
    QTRY_COMPARE(messages.messages.size(), 1);
    EXPECT_FALSE(window->isVisible());
}
