// The labyrinth's runs without a window: the elf's step, the level, the
// lives and their refill, the run's 200 seconds, the order of one tick, the
// given-up last run and the exit that opens after the paint.
#include "digger_boards.h"
#include "timed/digger_run.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace digger;
using digger_boards::boardOf;
using digger_boards::Rows;
using digger_boards::rowsOf;

namespace {

// A run of the built-in level going on, started at time 0.
GameState runningGame()
{
    GameState g;
    openGame(g);
    startRun(g, 0);
    return g;
}

TEST(Labyrinth, TheBuiltInLevel)
{
    GameState g;
    g.world.clear();
    LoadLevel(g);
    EXPECT_EQ(g.world.count(kDiamond), 14);
    EXPECT_EQ(g.world.count(kBall), 9);
    EXPECT_EQ(g.world.count(kConverterWall), 5);
    EXPECT_EQ(g.world.at(14, 5), kCirclingMonster);
    EXPECT_EQ(g.world.at(3, 10), kVerticalMonster);
    // Row 13 of the level holds it in column 13, beside a wall in column 12.
    EXPECT_EQ(g.world.at(13, 13), kHorizontalMonster);
    EXPECT_EQ(g.world.at(12, 13), kWall);
    EXPECT_EQ(g.world.at(2, 13), kExit);
    EXPECT_EQ(g.world.at(2, 2), kElf);
    EXPECT_EQ(g.ElfCol, 2);
    EXPECT_EQ(g.ElfRow, 2);
    EXPECT_EQ(g.DiamondsRequired, 16);
    for (int c = 0; c < kBoardCols; ++c) {
        EXPECT_EQ(g.world.at(c, 0), kMargin);
        EXPECT_EQ(g.world.at(c, 15), kMargin);
    }
}

struct StepCase {
    const char *name;
    Rows before; // the elf in row 2
    int dx, dy;
    bool exitOpen;
    StepResult result;
    Rows after;
};

void PrintTo(const StepCase &k, std::ostream *os) { *os << k.name; }

class ElfStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(ElfStep, DigsCollectsPushesOrStops)
{
    const StepCase &k = GetParam();
    GameState g;
    g.world = boardOf(k.before);
    for (int c = 1; c <= kFieldCols; ++c)
        if (g.world.at(c, 2) == kElf)
            g.ElfCol = c;
    g.ElfRow = 2;
    g.ExitOpen = k.exitOpen;
    const int startCol = g.ElfCol;
    EXPECT_EQ(stepElf(g, k.dx, k.dy), k.result);
    EXPECT_EQ(rowsOf(g.world, k.after), k.after);
    const bool moved = k.result == StepResult::Moved || k.result == StepResult::Collected ||
                       k.result == StepResult::Pushed || k.result == StepResult::ReachedExit;
    EXPECT_EQ(g.ElfCol, moved ? startCol + k.dx : startCol);
    EXPECT_EQ(g.ElfRow, moved ? 2 + k.dy : 2);
    EXPECT_EQ(g.DiamondsCollected, k.result == StepResult::Collected ? 1 : 0);
    EXPECT_EQ(g.DiamondTotal, g.DiamondsCollected);
    EXPECT_EQ(g.world.Running, k.result != StepResult::ReachedExit);
    EXPECT_EQ(g.world.ExitReached, k.result == StepResult::ReachedExit);
}

const StepCase kStepCases[] = {
    {"DigsEarth", {"mmmmm", "mx.mm", "mmmmm"}, 1, 0, false, StepResult::Moved, {"mmmmm", "m xmm", "mmmmm"}},
    {"WalksIntoEmpty", {"mmmmm", "m xmm", "mmmmm"}, -1, 0, false, StepResult::Moved, {"mmmmm", "mx mm", "mmmmm"}},
    {"CollectsADiamond", {"mmdmm", "mmxmm", "mmmmm"}, 0, -1, false, StepResult::Collected,
     {"mmxmm", "mm mm", "mmmmm"}},
    {"StopsAtAWall", {"mmmmm", "mxmmm", "mmmmm"}, 1, 0, false, StepResult::Blocked, {"mmmmm", "mxmmm", "mmmmm"}},
    {"StopsAtTheConverter", {"mmmmm", "mxfmm", "mmmmm"}, 1, 0, false, StepResult::Blocked,
     {"mmmmm", "mxfmm", "mmmmm"}},
    {"StopsAtAMonster", {"mmmmm", "mxqmm", "mmmmm"}, 1, 0, false, StepResult::Blocked,
     {"mmmmm", "mxqmm", "mmmmm"}},
    {"StopsAtTheClosedExit", {"mmmmm", "mxamm", "mmmmm"}, 1, 0, false, StepResult::Blocked,
     {"mmmmm", "mxamm", "mmmmm"}},
    {"StopsAtTheMargin", {"mmmmm", "xmmmm", "mmmmm"}, -1, 0, false, StepResult::Blocked,
     {"mmmmm", "xmmmm", "mmmmm"}},
    {"PushesABallIntoEmpty", {"mmmmmm", "mxk mm", "mmmmmm"}, 1, 0, false, StepResult::Pushed,
     {"mmmmmm", "m xkmm", "mmmmmm"}},
    {"PushesLeftToo", {"mmmmmm", "m kxmm", "mmmmmm"}, -1, 0, false, StepResult::Pushed,
     {"mmmmmm", "mkx mm", "mmmmmm"}},
    {"NoPushIntoEarth", {"mmmmmm", "mxk.mm", "mmmmmm"}, 1, 0, false, StepResult::Blocked,
     {"mmmmmm", "mxk.mm", "mmmmmm"}},
    {"NoPushIntoABall", {"mmmmmm", "mxkk m", "mmmmmm"}, 1, 0, false, StepResult::Blocked,
     {"mmmmmm", "mxkk m", "mmmmmm"}},
    {"NoPushUpward", {"mmkmm", "mmxmm", "mmmmm"}, 0, -1, false, StepResult::Blocked, {"mmkmm", "mmxmm", "mmmmm"}},
    {"NoPushDownward", {"mmmmm", "mmxmm", "mmkmm", "mm mm"}, 0, 1, false, StepResult::Blocked,
     {"mmmmm", "mmxmm", "mmkmm", "mm mm"}},
    {"EntersTheOpenExit", {"mmmmm", "mxamm", "mmmmm"}, 1, 0, true, StepResult::ReachedExit,
     {"mmmmm", "m xmm", "mmmmm"}},
};

INSTANTIATE_TEST_SUITE_P(Labyrinth, ElfStep, ::testing::ValuesIn(kStepCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Labyrinth, NoStepOnceTheRunHasEnded)
{
    GameState g;
    g.world = boardOf({"mmmmm", "mx.mm", "mmmmm"});
    g.ElfCol = 2;
    g.ElfRow = 2;
    g.world.Running = false;
    EXPECT_EQ(stepElf(g, 1, 0), StepResult::Ignored);
    EXPECT_EQ(g.world.at(2, 2), kElf);
    EXPECT_EQ(g.world.at(3, 2), kEarth);
}

TEST(Labyrinth, RestingBallThenFallingOntoTheElf)
{
    // The elf stands under a resting ball, then steps down: the ball follows
    // and crushes him on the tick after it fell.
    World w = boardOf({"mkm", "mxm", "m.m", "m.m", "mmm"});
    GameState g;
    g.world = w;
    g.ElfCol = 2;
    g.ElfRow = 2;
    UpdateWorld(g.world);
    EXPECT_TRUE(g.world.Running);
    EXPECT_EQ(stepElf(g, 0, 1), StepResult::Moved);
    UpdateWorld(g.world);
    EXPECT_EQ(g.world.at(2, 2), kBall);
    EXPECT_TRUE(g.world.Running);
    UpdateWorld(g.world);
    EXPECT_EQ(g.world.at(2, 3), kDeadElf);
    EXPECT_FALSE(g.world.Running);
}

TEST(Labyrinth, APushedBallFindsTheFallingFlagAnEarlierBallLeft)
{
    // The elf pushes a ball into the cell above the horizontal monster's
    // corridor once the monster stands under it. If another ball fell through
    // that cell before, the pushed ball counts as falling and blows the monster
    // up, the elf beside it too; otherwise it rests on the monster.
    for (const bool earlierBall : {true, false}) {
        GameState g;
        g.world = boardOf({earlierBall ? "mmmkmmm" : "mmmmmmm", "mxk mmm", "mmm  pm", "mmm mmm", "mmmmmmm"});
        g.ElfCol = 2;
        g.ElfRow = 2;
        for (int t = 0; t < 4; ++t)
            UpdateWorld(g.world);
        ASSERT_EQ(g.world.at(4, 3), kHorizontalMonster) << earlierBall;
        EXPECT_EQ(g.world.motionAt(4, 2), earlierBall ? 1 : 0);
        ASSERT_EQ(stepElf(g, 1, 0), StepResult::Pushed);
        ASSERT_EQ(g.world.at(4, 2), kBall);
        UpdateWorld(g.world);
        if (earlierBall) {
            EXPECT_EQ(g.world.at(3, 2), kDeadElf);
            EXPECT_EQ(g.world.at(4, 2), kEmpty);
            EXPECT_EQ(g.world.at(4, 3), kEmpty);
            EXPECT_FALSE(g.world.Running);
        } else {
            EXPECT_EQ(g.world.at(3, 2), kElf);
            EXPECT_EQ(g.world.at(4, 2), kBall);
            EXPECT_EQ(g.world.motionAt(4, 2), 0);
            EXPECT_TRUE(g.world.Running);
        }
    }
}

// ---------------------------------------------------------------- runs and lives

TEST(LabyrinthRun, OpeningGivesFiveRunsAndKeepsWhereTheLastEnded)
{
    for (const bool exitReached : {false, true}) {
        GameState g;
        g.Lives = 0;
        g.DiamondTotal = 7;
        g.AnimPhase = 12;
        g.KeyRepeat = true;
        g.world.ExitReached = exitReached;
        openGame(g);
        EXPECT_EQ(g.Lives, 5);
        EXPECT_EQ(g.DiamondTotal, 0);
        EXPECT_EQ(g.AnimPhase, 0);
        EXPECT_FALSE(g.KeyRepeat);
        EXPECT_EQ(g.world.ExitReached, exitReached);
    }
}

TEST(LabyrinthRun, AStartUsesALifeUnlessTheRunBeforeEndedOnTheExit)
{
    struct Case {
        int lives;
        bool exitReached;
        int livesAfter;
        bool refilled; // the phase and the diamond total start again
    };
    const Case cases[] = {
        {5, false, 4, false}, // the first run of an opening
        {1, false, 0, false}, // the last run begins
        {0, false, 4, true},  // after the last run: five again, one used
        {3, true, 3, false},  // after a win: no life used
        {5, true, 5, false},  // the first run after an opening that was won
        {0, true, 5, true},
    };
    for (const Case &k : cases) {
        GameState g;
        g.Lives = k.lives;
        g.world.ExitReached = k.exitReached;
        g.DiamondTotal = 3;
        g.AnimPhase = 9;
        startRun(g, 0);
        EXPECT_EQ(g.Lives, k.livesAfter) << k.lives << " " << k.exitReached;
        EXPECT_EQ(g.DiamondTotal, k.refilled ? 0 : 3) << k.lives << " " << k.exitReached;
        EXPECT_EQ(g.AnimPhase, k.refilled ? 0 : 9) << k.lives << " " << k.exitReached;
        EXPECT_FALSE(g.world.ExitReached);
    }
}

TEST(LabyrinthRun, AStartReloadsTheLevelAndTheTwoHundredSeconds)
{
    GameState g = runningGame();
    // A run played for a while: the elf dug, collected, the world moved.
    stepElf(g, 1, 0);
    stepElf(g, 1, 0);
    for (int i = 0; i < 40; ++i)
        tick(g, 55 * i);
    g.ExitOpen = true;
    g.world.put(0, 5, kEmpty); // an explosion reached the margin
    startRun(g, 50000);

    GameState fresh;
    fresh.world.clear();
    LoadLevel(fresh);
    EXPECT_EQ(g.world.board, fresh.world.board);
    EXPECT_EQ(g.world.motion, fresh.world.motion);
    EXPECT_EQ(g.world.at(0, 5), kMargin);
    EXPECT_EQ(g.ElfCol, 2);
    EXPECT_EQ(g.ElfRow, 2);
    EXPECT_EQ(g.DiamondsCollected, 0);
    EXPECT_EQ(g.DiamondTotal, 1); // counted until the lives are refilled
    EXPECT_EQ(g.Deadline, 250000);
    EXPECT_FALSE(g.ExitOpen);
    EXPECT_TRUE(g.world.Running);
    EXPECT_EQ(g.Lives, 3);
}

TEST(LabyrinthRun, ARestartGivesUpTheLastRunOnlyWithADiamondSinceTheRefill)
{
    struct Case {
        int lives;
        int diamondTotal;
        bool givesUp;
    };
    const Case cases[] = {{0, 1, true}, {0, 16, true}, {0, 0, false}, {1, 5, false}, {4, 0, false}};
    for (const Case &k : cases) {
        GameState g = runningGame();
        g.Lives = k.lives;
        g.DiamondTotal = k.diamondTotal;
        EXPECT_EQ(restartGivesUpLastRun(g), k.givesUp) << k.lives << " " << k.diamondTotal;
    }
    // The given-up run stands still; the elf cannot step in it any more.
    GameState g = runningGame();
    giveUpLastRun(g);
    EXPECT_FALSE(g.world.Running);
    EXPECT_EQ(stepElf(g, 1, 0), StepResult::Ignored);
    // Losing the game forgets the diamonds counted since the refill.
    g.DiamondTotal = 4;
    loseGame(g);
    EXPECT_EQ(g.DiamondTotal, 0);
}

TEST(LabyrinthRun, TheRunTimesOutWhenItsDeadlineHasCome)
{
    struct Case {
        qint64 now;
        bool running;
    };
    const Case cases[] = {{0, true}, {199999, true}, {200000, false}, {260000, false}};
    for (const Case &k : cases) {
        GameState g = runningGame();
        tick(g, k.now);
        EXPECT_EQ(g.world.Running, k.running) << k.now;
        EXPECT_EQ(g.world.at(2, 2), k.running ? kElf : kDeadElf) << k.now;
    }
    // The check runs on every tick, also after the run has ended: whatever
    // elf stands on the field then becomes a skeleton.
    GameState g = runningGame();
    tick(g, 200000);
    g.world.put(3, 2, kElf);
    tick(g, 200055);
    EXPECT_EQ(g.world.at(3, 2), kDeadElf);
}

TEST(LabyrinthRun, ATickMovesTheWorldAndTurnsThePhase)
{
    GameState g = runningGame();
    // The circling monster of column 14 starts heading right into the wall,
    // turns up and climbs: it has left row 5 after two ticks.
    const int phases[] = {3, 6, 9, 12, 15, 18, 21, 24, 0, 3};
    for (int i = 0; i < 10; ++i) {
        tick(g, 55 * i);
        EXPECT_EQ(g.AnimPhase, phases[i]) << i;
    }
    EXPECT_NE(g.world.at(14, 5), kCirclingMonster);
    EXPECT_TRUE(g.world.Running);
}

TEST(LabyrinthRun, TheGameIsLostWhenARunEndsOffTheExitWithNoLifeLeft)
{
    struct Case {
        bool running;
        bool exitReached;
        int lives;
        bool lost;
    };
    const Case cases[] = {
        {false, false, 0, true},  {true, false, 0, false}, {false, true, 0, false},
        {false, false, 1, false}, {false, false, 4, false},
    };
    for (const Case &k : cases) {
        GameState g;
        g.world.Running = k.running;
        g.world.ExitReached = k.exitReached;
        g.Lives = k.lives;
        EXPECT_EQ(lastRunLost(g), k.lost) << k.running << k.exitReached << k.lives;
    }
}

TEST(LabyrinthRun, TheExitOpensAfterThePaintThatShowsSixteenDiamonds)
{
    struct Case {
        int collected;
        bool open;
    };
    // At least, not exactly: a 17th collected before the paint opens it too.
    const Case cases[] = {{0, false}, {15, false}, {16, true}, {17, true}};
    for (const Case &k : cases) {
        GameState g = runningGame();
        g.DiamondsCollected = k.collected;
        EXPECT_FALSE(g.ExitOpen);
        openExitIfEarned(g);
        EXPECT_EQ(g.ExitOpen, k.open) << k.collected;
    }
    // Once open it stays open for the run.
    GameState g = runningGame();
    g.DiamondsCollected = 16;
    openExitIfEarned(g);
    g.DiamondsCollected = 0;
    openExitIfEarned(g);
    EXPECT_TRUE(g.ExitOpen);
}

TEST(LabyrinthRun, AWinningStepEndsTheRunOnTheExit)
{
    GameState g = runningGame();
    g.world.put(2, 2, kEmpty);
    g.world.put(2, 12, kElf);
    g.ElfRow = 12;
    g.DiamondsCollected = 16;
    EXPECT_EQ(stepElf(g, 0, 1), StepResult::Blocked); // not open before the paint
    openExitIfEarned(g);
    EXPECT_EQ(stepElf(g, 0, 1), StepResult::ReachedExit);
    EXPECT_FALSE(g.world.Running);
    EXPECT_TRUE(g.world.ExitReached);
    EXPECT_FALSE(lastRunLost(g));
    // The next run, also in the next opening, uses no life.
    openGame(g);
    startRun(g, 1000);
    EXPECT_EQ(g.Lives, 5);
}

TEST(LabyrinthTime, ShownAsMinutesAndTwoDigitSeconds)
{
    struct Case {
        qint64 ms;
        const char *text;
    };
    for (const Case &c : {Case{200000, "3:20"}, {199999, "3:19"}, {61000, "1:01"}, {60999, "1:00"}, {9999, "0:09"},
                          {0, "0:00"}, {-40, "0:00"}})
        EXPECT_EQ(remainingTimeText(c.ms), c.text) << c.ms;
}

} // namespace
