// Taking moves back and making them again, for any puzzle's rules.
#include "app/history.h"

#include <QList>
#include <gtest/gtest.h>

TEST(MoveHistory, UndoesToTheStartRedoesToTheEndAndANewMoveDropsTheRedo)
{
    MoveHistory<int> history;
    int state = 0;
    for (int move = 1; move <= 3; ++move) {
        // The state before the move is recorded, so the three entries hold 0, 10 and 20, never 30.
        history.record(state, {move, 1});
        state = move * 10;
    }
    QList<int> back;
    // Undo is handed the current state because redo must bring it back: 30 goes in here and 20
    // comes out.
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
    // Recorded at 20, after one undo, so undoing from 99 gives 20.
    history.record(state, {9, 9});
    state = 99;
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undo(state)->state, 20);
    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.undo(state).has_value());
}
