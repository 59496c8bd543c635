// Undo and redo of a door with moves, written once: the keys, the refusals,
// the cursor that follows a step and the one refresh after it.
#include "testsupport.h"
#include "ui/accessibleparts.h"
#include "ui/boardcursor.h"
#include "ui/frame.h"
#include "ui/movebinding.h"
#include "ui/paintbox.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Rules whose moves are a list of cells: undo gives back the last, redo
// makes it again; a won board takes nothing back.
struct CellRules {
    // Oldest move first; undo takes from the end.
    QList<QPoint> made;
    // The move taken back last stands at the end, so redo makes moves again in the reverse of the
    // order they were undone.
    QList<QPoint> undone;
    bool won = false;

    void move(QPoint cell)
    {
        made.append(cell);
        // A new move starts a new line of play, so what was undone before it can no longer be made
        // again.
        undone.clear();
    }
    std::optional<HistoryPlace> undo()
    {
        // An empty result means that no step was taken. The binding then leaves the board
        // unrefreshed, which the tests check through Door::shown.
        if (won || made.isEmpty())
            return std::nullopt;
        // The cell has left made at this point, so the place to report is read from undone.
        undone.append(made.takeLast());
        return HistoryPlace{undone.last().x(), undone.last().y()};
    }
    std::optional<HistoryPlace> redo()
    {
        if (won || undone.isEmpty())
            return std::nullopt;
        made.append(undone.takeLast());
        return HistoryPlace{made.last().x(), made.last().y()};
    }
};

// A small window with a 4 by 3 board, its cursor and the binding under test. Members are
// initialised in the order they are declared, and that order matters: the box needs the window,
// the cursor needs the box, and the binding needs the window, the rules and the cursor.
struct Door {
    std::unique_ptr<ui::PuzzleWindow> window =
        std::make_unique<ui::PuzzleWindow>(QStringLiteral("Brett"), 120, 100, ui::clWhite);
    ui::PaintBox *box = new ui::PaintBox(window->client(), QRect(0, 0, 100, 80));
    ui::BoardCursor *cursor = new ui::BoardCursor(box, [] { return ui::BoardGeometry{4, 3, QPoint(10, 10), QSize(20, 20)}; });
    CellRules rules;
    int shown = 0;
    // The steps work on this door's own rules, so a test can make moves in rules and see there
    // what a key took back. The refresh callback holds this, so a Door has to stay at its address.
    ui::MoveBinding *moves = new ui::MoveBinding(window.get(), ui::stepsOf(rules), cursor, [this] { ++shown; });

    Door()
    {
        ui::setAccessibleParts(box, QStringLiteral("Brett"), [] { return QList<ui::AccessiblePart>(); });
        testing_support::showAndWait(window.get());
        box->setFocus();
    }
    void key(int k, Qt::KeyboardModifiers m) { QTest::keyClick(box, Qt::Key(k), m); }
};

} // namespace

TEST(MoveBinding, TheUndoKeysStepBackAndForthAndTheCursorFollowsWhereItShows)
{
    Door d;
    d.rules.move({2, 1});
    d.rules.move({4, 3});
    // With the cursor hidden the step is still made and refreshed: {4, 3} goes back and shown
    // becomes 1.
    d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d.rules.made, (QList<QPoint>{{2, 1}}));
    EXPECT_EQ(d.shown, 1);
    EXPECT_FALSE(d.cursor->isShown()) << "a hidden cursor stays hidden";

    d.cursor->show();
    d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(QPoint(d.cursor->column(), d.cursor->row()), QPoint(2, 1));
    // The second undo emptied made. This redo brings back {2, 1}, the cell undone last, so the
    // cursor stays put; the next redo brings {4, 3}. Two undos and two redos make shown 4.
    d.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(QPoint(d.cursor->column(), d.cursor->row()), QPoint(2, 1));
    d.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QPoint(d.cursor->column(), d.cursor->row()), QPoint(4, 3)) << "Ctrl+Shift+Z is Ctrl+Y";
    EXPECT_EQ(d.rules.made, (QList<QPoint>{{2, 1}, {4, 3}}));
    EXPECT_EQ(d.shown, 4);

    d.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(d.shown, 4) << "nothing to make again, nothing shown";
    EXPECT_EQ(d.moves->undoAction()->text(), QStringLiteral("Rückgängig"));
    EXPECT_EQ(d.moves->redoAction()->text(), QStringLiteral("Wiederholen"));
}

TEST(MoveBinding, ALockedWindowAndADoorThatWaitsTakeNothingBack)
{
    testing_support::MessageRecorder messages;
    Door d;
    d.rules.move({1, 1});
    bool waiting = true;
    // The binding asks this at each attempt, and the lambda reads waiting by reference, so
    // changing the variable is enough to open the door again.
    d.moves->locked = [&] { return waiting; };
    d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(d.moves->undo());
    EXPECT_EQ(d.rules.made.size(), 1);
    waiting = false;
    d.window->declareWin(QStringLiteral("Gewonnen"));
    testing_support::showAndWait(d.window.get());
    d.box->setFocus();
    // locked now answers false and rules.won was never set, so the refusal comes from the won
    // window itself.
    d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(d.moves->undo());
    EXPECT_EQ(d.rules.made.size(), 1);
    EXPECT_EQ(d.shown, 0);
}

TEST(MoveBinding, AStepBesideTheBoardComesBeforeTheRefreshAndTheCursorMayGoElsewhere)
{
    Door d;
    d.rules.move({3, 2});
    QStringList order;
    d.moves->onStep = [&] { order << QStringLiteral("step"); };
    // Takes the place of the usual following: undoing {3, 2} sends the cursor one column further,
    // to {4, 2}.
    d.moves->placeCursor = [&](const HistoryPlace &where) {
        order << QStringLiteral("cursor");
        d.cursor->follow(where.column + 1, where.row);
    };
    d.cursor->show();
    // A refresh without any step counts too, so shown is 1 before the undo and 2 after it.
    d.moves->refresh();
    EXPECT_EQ(d.shown, 1);
    EXPECT_TRUE(d.moves->undo());
    order << QString::number(d.shown);
    EXPECT_EQ(order, (QStringList{QStringLiteral("step"), QStringLiteral("cursor"), QStringLiteral("2")}));
    EXPECT_EQ(QPoint(d.cursor->column(), d.cursor->row()), QPoint(4, 2));
}

TEST(MoveBinding, RulesThatOnlySayWhetherThereWasAMoveLeaveTheCursorWhereItIs)
{
    EXPECT_FALSE(ui::stepPlace(false).has_value());
    ASSERT_TRUE(ui::stepPlace(true).has_value());
    // Columns count from 1, so column 0 names no cell. That is how a step can be reported as made
    // without giving the cursor anywhere to go.
    EXPECT_EQ(ui::stepPlace(true)->column, 0);
    Door d;
    d.cursor->moveTo(3, 3);
    bool any = true;
    // A second binding on the same window, driven by direct calls rather than keys. It refers to
    // any by reference and is declared after it, so it is gone before the variable is.
    ui::MoveBinding yesNo(d.window.get(), {[&] { return ui::stepPlace(any); }, [] { return ui::stepPlace(false); }},
                          d.cursor, [] {});
    EXPECT_TRUE(yesNo.undo());
    EXPECT_EQ(QPoint(d.cursor->column(), d.cursor->row()), QPoint(3, 3));
    any = false;
    EXPECT_FALSE(yesNo.undo());
}

TEST(MoveHistory, TheWindowsUndoKeysDoNothingOnceTheDoorIsWon)
{
    testing_support::MessageRecorder messages;
    ui::PuzzleWindow window(QStringLiteral("Brett"), 100, 100);
    int undos = 0, redos = 0;
    // The window's own keys without a MoveBinding: Ctrl+Y and Ctrl+Shift+Z both call the second
    // function, hence one undo and two redos from three keys.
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
