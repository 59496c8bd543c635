// What every door with moves shares, played through the door factory as the
// calendar opens the doors: nothing to take back at the opening, Ctrl+Z and
// both redo keys (Ctrl+Y, Ctrl+Shift+Z), a new move dropping what was taken
// back, and nothing taken back once the door is won. A door has moves when
// its window has a move binding; the move made is the first of a few key
// sequences that the binding can take back, so no door needs a line here.
#include "app/doors.h"
#include "app/uergebnis.h"
#include "keys.h"
#include "testsupport.h"
#include "ui/frame.h"
#include "ui/movebinding.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    char text = 0; // a character typed rather than a key
};
using Keys = QList<Key>;

// Key sequences that make a move in one door or another: a click on a cell
// (lamp, punch card), a tilt or a step, a digit typed into a cell, a piece
// turned; then, from each cell the cursor walks to, a take and a drop one
// cell on (pegs, presents, tiles) and a block slid.
QList<Keys> candidateMoves()
{
    QList<Keys> all = {
        {{Qt::Key_Space}},
        {{Qt::Key_Right}},
        {{Qt::Key_Down}},
        {{Qt::Key_Right}, {0, Qt::NoModifier, '5'}, {Qt::Key_Return}},
        {{Qt::Key_R}, {Qt::Key_R}},
    };
    const QList<Keys> tails = {
        {{Qt::Key_Space}, {Qt::Key_Right}, {Qt::Key_Space}},
        {{Qt::Key_Space}, {Qt::Key_Left}, {Qt::Key_Space}},
        {{Qt::Key_Right, Qt::ShiftModifier}},
        {{Qt::Key_Left, Qt::ShiftModifier}},
        {{Qt::Key_Down, Qt::ShiftModifier}},
        {{Qt::Key_Up, Qt::ShiftModifier}},
    };
    for (int down = 0; down < 4; ++down)
        for (int right = 0; right < 8; ++right)
            for (const Keys &tail : tails) {
                Keys keys{{Qt::Key_Right}}; // the first arrow shows the cursor
                for (int k = 0; k < right; ++k)
                    keys.append({Qt::Key_Right});
                for (int k = 0; k < down; ++k)
                    keys.append({Qt::Key_Down});
                all.append(keys + tail);
            }
    return all;
}

class DoorWithMoves : public ::testing::TestWithParam<int> {
protected:
    void open()
    {
        window.reset(createDoorWindow(GetParam()));
        testing_support::showAndWait(window.get());
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
        moves = window->findChild<ui::MoveBinding *>();
    }
    void press(const Keys &keys)
    {
        for (const Key &k : keys) {
            if (k.text) {
                QWidget *to = QApplication::focusWidget();
                QTest::keyClick(to ? to : window.get(), k.text);
            } else {
                testing_support::key(k.key, k.modifiers, window.get());
            }
        }
        QCoreApplication::processEvents();
    }
    // The steps the binding can take back now, each taken back and made
    // again; -1 when not every step taken back could be made again (a
    // choice dropped, not a move).
    int stepsBack()
    {
        int n = 0;
        while (n < 100 && moves->undo())
            ++n;
        for (int k = 0; k < n; ++k)
            if (!moves->redo())
                return -1;
        return n;
    }
    // Opens the door anew for each candidate until one makes a move.
    std::optional<Keys> findMove()
    {
        for (const Keys &keys : candidateMoves()) {
            open();
            press(keys);
            if (stepsBack() > 0)
                return keys;
        }
        return std::nullopt;
    }

    testing_support::MessageRecorder messages;
    testing_support::NoPauses pauses;
    std::unique_ptr<QDialog> window;
    ui::MoveBinding *moves = nullptr;
};

} // namespace

TEST_P(DoorWithMoves, TheUndoKeysTakeBackWhatTheDoorsMovesDidAndNothingMore)
{
    open();
    if (!moves)
        GTEST_SKIP() << "door " << GetParam() << " has no moves to take back";
    EXPECT_FALSE(moves->undo()) << "nothing to take back at the opening";
    EXPECT_FALSE(moves->redo()) << "nothing to make again at the opening";

    const std::optional<Keys> move = findMove();
    ASSERT_TRUE(move.has_value()) << "no key sequence made a move in door " << GetParam();
    const int n = stepsBack();
    for (int k = 0; k < n; ++k)
        press({{Qt::Key_Z, Qt::ControlModifier}});
    EXPECT_FALSE(moves->undo()) << "Ctrl+Z took every step back";
    for (int k = 0; k < n; ++k)
        press({{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}});
    EXPECT_FALSE(moves->redo()) << "Ctrl+Shift+Z made every step again";
    EXPECT_EQ(stepsBack(), n);
    for (int k = 0; k < n; ++k)
        press({{Qt::Key_Z, Qt::ControlModifier}});
    for (int k = 0; k < n; ++k)
        press({{Qt::Key_Y, Qt::ControlModifier}});
    EXPECT_FALSE(moves->redo()) << "Ctrl+Y made every step again";
    EXPECT_EQ(stepsBack(), n);

    // A new move after a step back drops what was taken back. The same keys
    // may not make one from where the step back left the cursor: the
    // candidates are tried in turn, each on the door opened anew, after the
    // move and its step back.
    bool dropped = false;
    for (const Keys &keys : candidateMoves()) {
        open();
        press(*move);
        ASSERT_TRUE(moves->undo());
        press(keys);
        if (moves->redo()) {
            // The step taken back is still there: these keys made no move.
            ASSERT_TRUE(moves->undo());
            EXPECT_LE(stepsBack(), n - 1) << "a move kept the step taken back";
            continue;
        }
        if (stepsBack() > 0) { // not a reset that cleared everything
            dropped = true;
            break;
        }
    }
    EXPECT_TRUE(dropped) << "no new move after a step back dropped it";
}

TEST_P(DoorWithMoves, NothingIsTakenBackOnceTheDoorIsWon)
{
    open();
    if (!moves)
        GTEST_SKIP() << "door " << GetParam() << " has no moves to take back";
    ASSERT_TRUE(findMove().has_value());
    auto *frame = qobject_cast<ui::PuzzleWindow *>(window.get());
    ASSERT_NE(frame, nullptr);
    const QPointer<QDialog> alive(window.get());
    frame->declareWin(QStringLiteral("Gewonnen"));
    ASSERT_TRUE(alive);
    EXPECT_FALSE(moves->undo());
    EXPECT_FALSE(moves->redo());
    SolvedDoors = {};
}

INSTANTIATE_TEST_SUITE_P(Doors, DoorWithMoves, ::testing::Range(1, 25),
                         [](const auto &info) { return "Door" + std::to_string(info.param); });

// Undo keys come from the move binding alone: a window with an undo entry of
// its own would take moves back the binding does not know of.
TEST(DoorsWithMoves, EveryUndoEntryIsTheMoveBindings)
{
    int withMoves = 0;
    for (int door = 1; door <= 24; ++door) {
        std::unique_ptr<QDialog> window(createDoorWindow(door));
        testing_support::showAndWait(window.get());
        const auto *moves = window->findChild<ui::MoveBinding *>();
        withMoves += moves != nullptr;
        for (const QAction *a : window->findChildren<QAction *>())
            if (a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)))
                EXPECT_TRUE(moves && a == moves->undoAction()) << "door " << door;
    }
    EXPECT_GT(withMoves, 0);
}
