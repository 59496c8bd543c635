// The labyrinth's world on small boards: what falls, rolls, crushes, converts
// and explodes in one scan, and how the monsters walk.
#include "digger_boards.h"
#include "timed/digger_world.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace digger;
using digger_boards::boardOf;
using digger_boards::Rows;
using digger_boards::rowsOf;

namespace {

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
    // A motion value stays in the cell its object left: a diamond the
    // converter makes finds it, and with a falling flag left there by an
    // earlier fall it crushes the elf below at once; with none it rests.
    {"ConverterDiamondFindsAStaleFallingFlag", {"mkm", "mfm", "m m", "mxm", "mmm"}, {{2, 3, 1}}, 2,
     {"m m", "mfm", "   ", " t ", "   "}, false},
    {"ConverterDiamondWithoutAFlagRests", {"mkm", "mfm", "m m", "mxm", "mmm"}, {}, 2,
     {"m m", "mfm", "mdm", "mxm", "mmm"}, true},
    {"MonstersDoNotEnterEarthOrDiamonds", {"m.p.m", "mdqdm", "m.d.m", "mmmmm"}, {}, 6,
     {"m.p.m", "mdqdm", "m.d.m", "mmmmm"}, true},
};

INSTANTIATE_TEST_SUITE_P(Labyrinth, OneScan, ::testing::ValuesIn(kScanCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Labyrinth, LeavingACellKeepsItsMotionValue)
{
    World w = boardOf({"mkm", "m m", "m m", "m m", "mmm"});
    for (int i = 0; i < 4; ++i)
        UpdateWorld(w);
    EXPECT_EQ(w.at(2, 4), kBall);
    EXPECT_EQ(w.motionAt(2, 4), 0); // it rests on the floor
    // The cells it fell through still say "falling".
    EXPECT_EQ(w.motionAt(2, 2), 1);
    EXPECT_EQ(w.motionAt(2, 3), 1);
    EXPECT_EQ(w.at(2, 2), kEmpty);
    EXPECT_EQ(w.at(2, 3), kEmpty);
}

TEST(Labyrinth, CirclingMonsterClearsItsOldCellOnlyAfterAMoveRight)
{
    // The monster in the middle of an empty 3 x 3 room, heading one way.
    struct Case {
        int heading;
        int toC, toR;
        int oldCell; // the motion value left in (2, 2)
        int newCell; // the wait code in the new cell after the scan
    };
    const Case cases[] = {
        {1, 3, 2, 0, 5}, // right: cleared; the scan reaches the new cell and counts the wait down
        {0, 3, 2, 0, 5}, // not yet started: right as well
        {2, 2, 1, 2, 2}, // up: the scan reaches row 1 too
        {3, 1, 2, 3, 7}, // left
        {4, 2, 3, 4, 8}, // down
    };
    for (const Case &k : cases) {
        World w = boardOf({"   ", " o ", "   "});
        w.setMotion(2, 2, k.heading);
        UpdateWorld(w);
        EXPECT_EQ(w.at(k.toC, k.toR), kCirclingMonster) << k.heading;
        EXPECT_EQ(w.at(2, 2), kEmpty) << k.heading;
        EXPECT_EQ(w.motionAt(2, 2), k.oldCell) << k.heading;
        EXPECT_EQ(w.motionAt(k.toC, k.toR), k.newCell) << k.heading;
    }
}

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

TEST(Labyrinth, TimeOutTurnsTheElfIntoASkeleton)
{
    World w = boardOf({"mxm", "mmm"});
    TimeOut(w);
    EXPECT_EQ(w.at(2, 1), kDeadElf);
    EXPECT_FALSE(w.Running);
}

} // namespace
