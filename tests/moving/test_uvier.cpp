// The tilting-board window: what the player sees at the start, tilts by the
// arrow keys that roll the ball cell by cell, the count, Enter, the right
// click menu, the level won through the keyboard, and tilts taken back.
#include "app/uergebnis.h"
#include "moving/uvier.h"
#include "keys.h"
#include "testsupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using testing_support::key;

namespace {

const QString kVierSolved = QStringLiteral("Gratulation! Du hast die Aufgabe gelöst!");
// At the window's size: cells of 43 pixels, the board's corner at (56, 58).
constexpr int kVierCell = 43, kVierLeft = 56, kVierTop = 58;

// Columns and rows count from 1, so cell (1, 1) begins at the board's corner. The half cell is 43
// / 2 = 21 in whole pixels: cell (6, 4) gives x = 56 + 5 * 43 + 21 = 292 and y = 58 + 3 * 43 + 21
// = 208.
QPoint cellCentre(int column, int row)
{
    return {kVierLeft + (column - 1) * kVierCell + kVierCell / 2, kVierTop + (row - 1) * kVierCell + kVierCell / 2};
}

// Each test gets a new window with the board at its opening, so no test depends on the tilts of
// another.
class TiltWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The solved doors outlive a window. Without the reset, a door solved by an earlier test
        // would let the check after the win pass by itself.
        SolvedDoors.fill(0);
        window = std::make_unique<Tfvier>();
        testing_support::showAndWait(window.get());
        pb1 = window->findChild<ui::PaintBox *>("pb1");
        L7 = window->findChild<QLabel *>("L7");
        // A failed ASSERT here keeps the test's body from running, so the tests use both pointers
        // without asking again.
        ASSERT_TRUE(pb1 && L7);
    }

    // Grabs the picture anew at every call, so the colour is that of the moment and not of an
    // earlier tilt. The point counts from the paint box's corner.
    ui::TColor at(QPoint p) { return testing_support::pixelAt(testing_support::grab(pb1), p.x(), p.y()); }

    testing_support::MessageRecorder messages;
    testing_support::NoPauses pauses;
    // Declared after the recorder and the pauses, so it is destroyed before them and they are
    // there for its whole life.
    std::unique_ptr<Tfvier> window;
    ui::PaintBox *pb1 = nullptr;
    QLabel *L7 = nullptr;
};

TEST_F(TiltWindow, StartShowsBallTargetWallsAndNoMoves)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Weihnachtsbaumkugel rollen"));
    EXPECT_EQ(pb1->size(), QSize(499, 504));
    EXPECT_EQ(L7->text(), QStringLiteral("Züge 0"));
    EXPECT_EQ(at(cellCentre(6, 4)), ui::clRed);    // the ball
    EXPECT_EQ(at(cellCentre(4, 6)), ui::clYellow); // the target
    // The centre lies at (206, 294), so this point is (206, 310), still inside the cell, whose
    // lower edge is at 58 + 6 * 43 = 316.
    EXPECT_EQ(at(cellCentre(4, 6) + QPoint(0, 16)), ui::clRed); // the target's red rim
    EXPECT_EQ(at(cellCentre(5, 5)), ui::clWhite);
    // A wall right of column 3 in row 1; none right of column 1; the grid is silver.
    EXPECT_EQ(at({kVierLeft + 3 * kVierCell, kVierTop + kVierCell / 2}), ui::clBlack);
    // The point (99, 79) lies on the line between columns 1 and 2, halfway down row 1, clear of
    // the crossings where other lines meet.
    EXPECT_EQ(at({kVierLeft + 1 * kVierCell, kVierTop + kVierCell / 2}), ui::clSilver);
    // A wall below row 1 in column 1; the frame all round.
    EXPECT_EQ(at({kVierLeft + kVierCell / 2, kVierTop + kVierCell}), ui::clBlack);
    EXPECT_EQ(at({kVierLeft + 4 * kVierCell, kVierTop}), ui::clBlack);
    // The last grid line is at 56 + 9 * 43 = 443; one pixel further right only the frame's
    // thickness can be black.
    EXPECT_EQ(at({kVierLeft + 9 * kVierCell + 1, kVierTop + 200}), ui::clBlack);
}

TEST_F(TiltWindow, RightRollsTheBallCellByCellToTheEdge)
{
    key(Qt::Key_Right);
    EXPECT_EQ(window->board().ballColumn(), 9);
    // The ball goes from column 6 to 9.
    EXPECT_EQ(pauses.total, 3 * 15); // three cells, each shown and then 15 ms
    EXPECT_EQ(at(cellCentre(9, 4)), ui::clRed);
    EXPECT_EQ(at(cellCentre(6, 4)), ui::clWhite);
    EXPECT_EQ(L7->text(), QStringLiteral("Züge 1"));
}

TEST_F(TiltWindow, ATiltAgainstAWallCountsButDrawsNothing)
{
    // The start cell has a wall on its left, so the ball cannot leave it.
    key(Qt::Key_Left);
    EXPECT_EQ(window->board().moves(), 1);
    EXPECT_EQ(window->board().ballColumn(), 6);
    EXPECT_EQ(pauses.total, 0);
    EXPECT_EQ(L7->text(), QStringLiteral("Züge 0")); // the count of the last drawing
    key(Qt::Key_Up);
    // The label is written along with a drawing. Up moves the ball, so the label jumps from 0 to 2
    // and catches up with the tilt against the wall.
    EXPECT_EQ(L7->text(), QStringLiteral("Züge 2"));
}

TEST_F(TiltWindow, EnterAndTheButtonReset)
{
    key(Qt::Key_Right);
    // Cell (9, 4) has a wall below, so this tilt is only counted: the reset starts from a count of
    // 2 while the label still says 1.
    key(Qt::Key_Down);
    ASSERT_NE(window->board().ballColumn(), 6);
    key(Qt::Key_Return);
    EXPECT_EQ(window->board().ballColumn(), 6);
    EXPECT_EQ(window->board().ballRow(), 4);
    EXPECT_EQ(L7->text(), QStringLiteral("Züge 0"));
    EXPECT_EQ(at(cellCentre(6, 4)), ui::clRed);

    // Moves the ball off row 4 again, or the button would have nothing to put back.
    key(Qt::Key_Up);
    QTest::mouseClick(window->findChild<QPushButton *>("D2"), Qt::LeftButton);
    EXPECT_EQ(window->board().ballRow(), 4);
    EXPECT_EQ(L7->text(), QStringLiteral("Züge 0"));
}

TEST_F(TiltWindow, TheArrowsAndEnterTiltAndResetAlsoFromTheText)
{
    auto *memo = window->findChild<ui::Memo *>("p4M1");
    ASSERT_NE(memo, nullptr);
    memo->setFocus();
    // The key goes straight to the memo, which has cursor keys and Enter of its own; the window
    // has to get them first.
    QTest::keyClick(memo, Qt::Key_Right);
    EXPECT_EQ(window->board().ballColumn(), 9);
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(window->board().ballColumn(), 6);
    EXPECT_EQ(window->board().moves(), 0);
    // An Enter taken as text would make it 16.
    EXPECT_EQ(memo->toPlainText().count(QLatin1Char('\n')), 15); // no line added
}

TEST_F(TiltWindow, ARightClickShowsTheEntriesLAndX)
{
    QContextMenuEvent click(QContextMenuEvent::Mouse, cellCentre(2, 2), pb1->mapToGlobal(cellCentre(2, 2)));
    QApplication::sendEvent(pb1, &click);
    // The menu has to open without waiting for a choice: one that blocked would hold the test
    // inside sendEvent.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList shown;
    for (QAction *a : menu->actions())
        if (a->isVisible())
            shown << a->text();
    // Each with its key named in German.
    EXPECT_EQ(shown, (QStringList{"l\tLinks", "x\tEingabe"}));
    // "l" tilts left, as the left arrow does.
    menu->actions().first()->trigger();
    // Triggering an action from code does not close its menu.
    menu->close();
    // From the opening a tilt to the left meets the wall, so only the count can show that the
    // entry worked.
    EXPECT_EQ(window->board().moves(), 1);
}

TEST_F(TiltWindow, TheTwentyTiltsOfTheListWinThroughTheKeyboard)
{
    const QString tilts = TiltBoard::levelList()[20];
    for (QChar t : tilts) {
        // No message may come while tilts are still to be made.
        ASSERT_TRUE(messages.messages.isEmpty());
        key(t == 'u' ? Qt::Key_Up : t == 'r' ? Qt::Key_Right : t == 'd' ? Qt::Key_Down : Qt::Key_Left);
    }
    EXPECT_TRUE(window->board().isSolved());
    EXPECT_EQ(L7->text(), QStringLiteral("Züge 20"));
    // The winning board has been shown: a key before the verdict changes nothing.
    key(Qt::Key_Up);
    EXPECT_TRUE(window->board().isSolved());
    // The verdict waits in the event loop; until it runs, the window stays open with the solved
    // board.
    QApplication::processEvents();
    EXPECT_TRUE(testing_support::announcedOnce(messages, kVierSolved));
    EXPECT_TRUE(IsDoorSolved(9));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(TiltWindow, UndoAndRedoShowTheBallAndTheCountAtOnce)
{
    key(Qt::Key_Right); // to (9,4)
    key(Qt::Key_Up);    // to (9,2)
    key(Qt::Key_Left);  // a wall: counted, the ball stays
    ASSERT_EQ(std::pair(window->board().ballColumn(), window->board().ballRow()), std::pair(9, 2));
    ASSERT_EQ(L7->text(), QStringLiteral("Züge 2")) << "the wall's tilt draws nothing";
    key(Qt::Key_Down);  // back to (9,4)
    ASSERT_EQ(L7->text(), QStringLiteral("Züge 4"));
    const QImage four = testing_support::grab(pb1);
    // At 15 ms a cell this is 105: three cells right, two up, none at the wall and two down.
    const int rolled = pauses.total;

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(L7->text(), QStringLiteral("Züge 3")) << "shown at once";
    EXPECT_EQ(at(cellCentre(9, 2)), ui::clRed);
    EXPECT_EQ(at(cellCentre(9, 4)), ui::clWhite);
    // The first of these two takes back the tilt against the wall, where the ball stays at (9, 2)
    // and the count falls to 2; the second brings it to (9, 4) with count 1.
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(L7->text(), QStringLiteral("Züge 1"));
    EXPECT_EQ(at(cellCentre(9, 4)), ui::clRed);
    EXPECT_EQ(at(cellCentre(9, 2)), ui::clWhite);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(L7->text(), QStringLiteral("Züge 0"));
    EXPECT_EQ(at(cellCentre(6, 4)), ui::clRed);
    EXPECT_EQ(at(cellCentre(9, 4)), ui::clWhite);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(L7->text(), QStringLiteral("Züge 0")) << "nothing before the opening";

    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(L7->text(), QStringLiteral("Züge 1"));
    EXPECT_EQ(at(cellCentre(9, 4)), ui::clRed);
    // Counts 2 and 3: the tilt against the wall is a step of its own in redo as well.
    key(Qt::Key_Y, Qt::ControlModifier);
    key(Qt::Key_Y, Qt::ControlModifier);
    // Ctrl+Shift+Z does the same as Ctrl+Y, here for the fourth tilt.
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(L7->text(), QStringLiteral("Züge 4"));
    // Compares the whole picture, so a ball left behind in any cell would show.
    EXPECT_EQ(testing_support::grab(pb1), four);
    EXPECT_EQ(pauses.total, rolled) << "undo and redo put the ball down, they do not roll it";
}

TEST_F(TiltWindow, NoUndoAfterTheWin)
{
    for (QChar t : TiltBoard::levelList()[20])
        key(t == 'u' ? Qt::Key_Up : t == 'r' ? Qt::Key_Right : t == 'd' ? Qt::Key_Down : Qt::Key_Left);
    // Events have not been processed since the last tilt, so the undo meets a solved board whose
    // verdict is still to come.
    ASSERT_TRUE(window->board().isSolved());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window->board().isSolved());
    EXPECT_EQ(L7->text(), QStringLiteral("Züge 20"));
}

} // namespace

// A screen reader reads the board cell by cell (the ball, the target, the
// walls) and the board's description says where the ball lies after a tilt.
TEST_F(TiltWindow, TheBoardIsReadCellByCellAndTheBallAfterEveryTilt)
{
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(pb1);
    ASSERT_NE(board, nullptr);
    // Nine rows of nine cells.
    ASSERT_EQ(board->childCount(), 81);
    struct Case {
        int column, row;
        const char *value;
    };
    for (const Case &c : {Case{6, 4, "Kugel; Wand links, unten"}, Case{4, 6, "Ziel; Wand rechts, oben"}, Case{1, 1, "Wand links, oben, unten"},
                          Case{5, 5, ""}}) {
        // The children run row by row from 0: the ball's cell (6, 4) is child 3 * 9 + 5 = 32, the
        // target's (4, 6) is child 5 * 9 + 3 = 48.
        QAccessibleInterface *cell = board->child((c.row - 1) * 9 + c.column - 1);
        EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("Zeile %1, Spalte %2").arg(c.row).arg(c.column));
        EXPECT_EQ(cell->text(QAccessible::Value), QString::fromUtf8(c.value)) << c.column << "," << c.row;
        // The cell's rectangle is in screen coordinates and has to lie over the drawn cell.
        EXPECT_EQ(cell->rect().center(), pb1->mapToGlobal(cellCentre(c.column, c.row)));
    }
    EXPECT_TRUE(pb1->accessibleDescription().startsWith(QStringLiteral("Die Kugel liegt in Zeile 4, Spalte 6,")));
    key(Qt::Key_Right);
    // The free directions are those without a wall: this cell has walls on the right and below,
    // which leaves left and up.
    EXPECT_EQ(pb1->accessibleDescription(),
              QStringLiteral("Die Kugel liegt in Zeile 4, Spalte 9, frei nach links, oben. Das Ziel liegt in Zeile 6, "
                             "Spalte 4."));
    EXPECT_EQ(board->child(3 * 9 + 8)->text(QAccessible::Value), QStringLiteral("Kugel; Wand rechts, unten"));
}
