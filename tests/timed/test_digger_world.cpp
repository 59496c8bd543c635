// The labyrinth's rules on small boards: what falls, rolls, crushes, converts
// and explodes in one scan, how the monsters walk, and the elf's step.
#include "timed/digger_world.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace digger;

namespace {

using Rows = std::vector<std::string>;

// A board whose field is wall except for the rows given, which fill the
// field from its top-left corner (column 1, row 1).
World boardOf(const Rows &rows)
{
    World w;
    w.clear();
    for (int c = 1; c <= kFieldCols; ++c)
        for (int r = 1; r <= kFieldRows; ++r)
            w.put(c, r, kWall);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            w.put(int(c) + 1, int(r) + 1, rows[r][c]);
    w.Running = true;
    return w;
}

// The same part of the field as text.
Rows rowsOf(const World &w, const Rows &shape)
{
    Rows out;
    for (std::size_t r = 0; r < shape.size(); ++r) {
        std::string line;
        for (std::size_t c = 0; c < shape[r].size(); ++c) {
            const char code = w.at(int(c) + 1, int(r) + 1);
            line += code == kMargin ? '#' : code;
        }
        out.push_back(line);
    }
    return out;
}

struct Motion {
    int c, r, value;
};

struct ScanCase {
    const char *name;
    Rows before;
    std::vector<Motion> motion; // set before the first tick
    int ticks;
    Rows after;
    bool running; // Running after the ticks
};

void PrintTo(const ScanCase &k, std::ostream *os) { *os << k.name; }

class OneScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(OneScan, MovesTheBoardAsTheRulesSay)
{
    const ScanCase &k = GetParam();
    World w = boardOf(k.before);
    for (const Motion &m : k.motion)
        w.setMotion(m.c, m.r, m.value);
    for (int i = 0; i < k.ticks; ++i)
        UpdateWorld(w);
    EXPECT_EQ(rowsOf(w, k.after), k.after);
    EXPECT_EQ(w.Running, k.running);
}

const ScanCase kScanCases[] = {
    {"BallFallsOneCellPerTick", {"mkm", "m m", "m m", "mmm"}, {}, 1, {"m m", "mkm", "m m", "mmm"}, true},
    {"DiamondFallsToTheFloor", {"mdm", "m m", "m m", "mmm"}, {}, 5, {"m m", "m m", "mdm", "mmm"}, true},
    {"RollsLeftBeforeRight", {"m k m", "m k m", "mmmmm"}, {}, 1, {"m   m", "mkk m", "mmmmm"}, true},
    {"RollsRightWhenTheLeftIsEarth", {"m.k m", "m k m", "mmmmm"}, {}, 1, {"m.  m", "m kkm", "mmmmm"}, true},
    {"RollsRightWhenBelowLeftIsFilled", {"m k m", "m.d m", "mmmmm"}, {}, 1, {"m   m", "m.dkm", "mmmmm"}, true},
    {"NoRollOffEarth", {"m k m", "m . m", "mmmmm"}, {}, 3, {"m k m", "m . m", "mmmmm"}, true},
    {"NoRollOffTheElf", {"m k m", "m x m", "mmmmm"}, {}, 3, {"m k m", "m x m", "mmmmm"}, true},
    {"RestingBallSparesTheElf", {"mkm", "mxm", "mmm"}, {}, 3, {"mkm", "mxm", "mmm"}, true},
    // The crush blast clears the 3 x 3 block around the elf, walls included.
    {"FallingBallCrushesTheElf", {"mmkmm", "mmxmm", "mmmmm", "mmmmm"}, {{3, 1, 1}}, 1,
     {"m   m", "m t m", "m   m", "mmmmm"}, false},
    {"BallFallingFromAboveCrushes", {"mmkmm", "mm mm", "m.x.m", "mdmdm", "mmmmm"}, {}, 2,
     {"mm mm", "m   m", "m t m", "m   m", "mmmmm"}, false},
    {"ConverterTurnsABallIntoADiamondBelow", {"mkm", "mfm", "m m", "mmm"}, {}, 1, {"m m", "mfm", "mdm", "mmm"}, true},
    {"ConverterKeepsTheBallOverAFilledCell", {"mkm", "mfm", "m.m", "mmm"}, {}, 3, {"mkm", "mfm", "m.m", "mmm"},
     true},
    {"DiamondsLieOnTheConverter", {"mdm", "mfm", "m m", "mmm"}, {}, 3, {"mdm", "mfm", "m m", "mmm"}, true},
    {"FallingBallDropsThroughTheConverter", {"mkm", "m m", "mfm", "m m", "m m", "mmm"}, {}, 4,
     {"m m", "m m", "mfm", "m m", "mdm", "mmm"}, true},
    // A monster boxed in by walls, under a falling diamond: all nine cells go,
    // the diamond, the walls and the exit too.
    {"FallingDiamondBlowsUpAMonster", {"mmdmm", "mmpmm", "mmamm", "mmmmm"}, {{3, 1, 1}}, 1,
     {"m   m", "m   m", "m   m", "mmmmm"}, true},
    {"ExplosionKillsAnElfInTheBlock", {"mmdmm", "mxpmm", "mmmmm", "mmmmm"}, {{3, 1, 1}}, 1,
     {"m   m", "mt  m", "m   m", "mmmmm"}, false},
    {"RestingDiamondOnAMonsterStays", {"mmdmm", "mmpmm", "mmmmm"}, {}, 2, {"mmdmm", "mmpmm", "mmmmm"}, true},
    {"VerticalMonsterKillsAndVanishes", {"mqm", "mxm", "mmm"}, {}, 1, {"m m", "mtm", "mmm"}, false},
    {"HorizontalMonsterKillsAndVanishes", {"mpxm", "mmmm"}, {}, 1, {"m tm", "mmmm"}, false},
    {"CirclingMonsterKillsAndVanishes", {"moxm", "mmmm"}, {}, 1, {"m tm", "mmmm"}, false},
    {"MonstersDoNotEnterEarthOrDiamonds", {"m.p.m", "mdqdm", "m.d.m", "mmmmm"}, {}, 6,
     {"m.p.m", "mdqdm", "m.d.m", "mmmmm"}, true},
};

INSTANTIATE_TEST_SUITE_P(Labyrinth, OneScan, ::testing::ValuesIn(kScanCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Labyrinth, BallRestingOnEarthFallsWhenUndermined)
{
    World w = boardOf({"mkm", "m.m", "m m", "mmm"});
    UpdateWorld(w);
    EXPECT_EQ(w.at(2, 1), kBall);
    EXPECT_EQ(w.motionAt(2, 1), 0);
    w.put(2, 2, kEmpty); // the elf dug the earth away and went on
    UpdateWorld(w);
    EXPECT_EQ(w.at(2, 2), kBall);
    EXPECT_EQ(w.motionAt(2, 2), 1);
    UpdateWorld(w);
    EXPECT_EQ(w.at(2, 3), kBall);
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

// Where a monster stands after each tick.
std::vector<std::pair<int, int>> walk(World w, char monster, int ticks)
{
    std::vector<std::pair<int, int>> out;
    for (int t = 0; t < ticks; ++t) {
        UpdateWorld(w);
        for (int c = 1; c <= kFieldCols; ++c)
            for (int r = 1; r <= kFieldRows; ++r)
                if (w.at(c, r) == monster)
                    out.emplace_back(c, r);
    }
    return out;
}

TEST(Labyrinth, VerticalMonsterClimbsEveryTickAndSinksEverySecond)
{
    // A shaft of four cells under the top margin, the monster at the top.
    World shaft = boardOf({"m m", "m m", "m m", "m m"});
    shaft.put(2, 1, kVerticalMonster);
    const std::vector<std::pair<int, int>> expected = {{2, 2}, {2, 2}, {2, 3}, {2, 3}, {2, 4}, {2, 4},
                                                       {2, 4}, {2, 3}, {2, 2}, {2, 1}, {2, 1}, {2, 2}};
    EXPECT_EQ(walk(shaft, kVerticalMonster, 12), expected);
}

TEST(Labyrinth, HorizontalMonsterRunsRightEveryTickAndLeftEverySecond)
{
    World corridor = boardOf({"p   m"});
    const std::vector<std::pair<int, int>> expected = {{2, 1}, {3, 1}, {4, 1}, {4, 1}, {3, 1}, {3, 1},
                                                       {2, 1}, {2, 1}, {1, 1}, {1, 1}, {1, 1}, {2, 1}};
    EXPECT_EQ(walk(corridor, kHorizontalMonster, 12), expected);
}

TEST(Labyrinth, CirclingMonsterTurnsCounterClockwise)
{
    // In a room of 2 x 2: right, then up, left, down, each after a turn; up
    // takes one tick, the other ways two.
    World room = boardOf({"  m", "o m", "mmm"});
    const std::vector<std::pair<int, int>> expected = {{2, 2}, {2, 2}, {2, 2}, {2, 1}, {2, 1}, {1, 1},
                                                       {1, 1}, {1, 1}, {1, 2}, {1, 2}, {1, 2}, {2, 2}};
    EXPECT_EQ(walk(room, kCirclingMonster, 12), expected);
}

TEST(Labyrinth, CirclingMonsterClimbsOneCellPerTick)
{
    World shaft = boardOf({"m m", "m m", "m m", "mom"});
    const std::vector<std::pair<int, int>> expected = {{2, 4}, {2, 3}, {2, 2}, {2, 1}, {2, 1}, {2, 1}, {2, 2}};
    EXPECT_EQ(walk(shaft, kCirclingMonster, 7), expected);
}

TEST(Labyrinth, ElfOnTheOpenExitIsSafeFromMonsters)
{
    for (const char *row : {"mpxm", "moxm"}) {
        World w = boardOf({row, "mmmm"});
        w.Running = false;
        w.ExitReached = true;
        for (int t = 0; t < 6; ++t)
            UpdateWorld(w);
        EXPECT_EQ(w.at(3, 1), kElf) << row;
        EXPECT_EQ(w.at(2, 1), row[1]) << row;
    }
}

TEST(Labyrinth, ExplosionAtTheEdgeClearsTheMarginAndWritesNothingOutside)
{
    World w = boardOf({});
    const World before = w;
    Explode(w, kFieldCols, kFieldRows); // the bottom-right corner of the field
    for (int c = 0; c < kBoardCols; ++c) {
        for (int r = 0; r < kBoardRows; ++r) {
            const bool inBlock = c >= kFieldCols - 1 && r >= kFieldRows;
            EXPECT_EQ(w.at(c, r), inBlock ? kEmpty : before.at(c, r)) << c << "," << r;
        }
    }
    // Left edge: the margin column becomes empty, and the scan never moves
    // anything that stands in the margin.
    World left = boardOf({"d", "p"});
    left.setMotion(1, 1, 1);
    UpdateWorld(left);
    EXPECT_EQ(left.at(0, 1), kEmpty);
    EXPECT_EQ(left.at(0, 3), kEmpty);
    left.put(0, 1, kBall);
    UpdateWorld(left);
    EXPECT_EQ(left.at(0, 1), kBall);
    EXPECT_EQ(left.at(0, 2), kEmpty);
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

TEST(Labyrinth, TimeOutTurnsTheElfIntoASkeleton)
{
    World w = boardOf({"mxm", "mmm"});
    TimeOut(w);
    EXPECT_EQ(w.at(2, 1), kDeadElf);
    EXPECT_FALSE(w.Running);
}

} // namespace
