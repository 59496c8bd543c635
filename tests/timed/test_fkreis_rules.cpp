// The colour-circle test without a window: shades, pairs, the count of finds,
// the clock's arithmetic and the geometry shared by drawing and hit test.
#include "app/random.h"
#include "timed/fkreis_rules.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <set>

namespace {

using Side = ColourCircleTest::Side;

constexpr std::uint32_t bgr(int r, int g, int b) { return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16; }

TEST(FkreisRules, OneStepChangeStaysInsideTheShades)
{
    struct Case {
        int shade;
        bool preferDown;
        int expected;
    };
    const Case cases[] = {
        {0, true, 1}, {0, false, 1}, {4, true, 3}, {4, false, 3},
        {2, true, 1}, {2, false, 3}, {3, false, 4}, {1, true, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColourCircleTest::oneStep(c.shade, c.preferDown), c.expected)
            << "shade " << c.shade << (c.preferDown ? " down" : " up");
}

TEST(FkreisRules, ShadesFollowThePairsColourFamily)
{
    struct Case {
        int pair;
        int shade;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {1, 0, bgr(95, 40, 40)}, {1, 4, bgr(255, 40, 40)}, {2, 0, bgr(0, 95, 0)},  {5, 3, bgr(0, 215, 0)},
        {3, 0, bgr(0, 0, 55)},   {9, 4, bgr(0, 0, 255)},   {10, 2, bgr(175, 40, 40)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColourCircleTest::shadeColour(c.pair, c.shade), c.colour) << "pair " << c.pair << " shade " << c.shade;
}

// Every new pair differs in exactly one circle of the right pattern; one-step
// changes and free changes of up to four shades both occur.
TEST(FkreisRules, ANewPairDiffersInExactlyOneCircle)
{
    std::set<int> distances;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        SetSeed(seed * 7919u);
        ColourCircleTest test;
        test.start();
        int changed = 0;
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) {
                const int l = test.shade(Side::Left, i, j), r = test.shade(Side::Right, i, j);
                ASSERT_GE(l, 0);
                ASSERT_LE(l, 4);
                ASSERT_GE(r, 0);
                ASSERT_LE(r, 4);
                if (l != r) {
                    ++changed;
                    EXPECT_TRUE(test.isChanged(i, j));
                    distances.insert(std::abs(l - r));
                } else {
                    EXPECT_FALSE(test.isChanged(i, j));
                }
            }
        ASSERT_EQ(changed, 1) << "seed " << seed;
    }
    EXPECT_EQ(distances, (std::set<int>{1, 2, 3, 4}));
}

TEST(FkreisRules, TheTenthFindPassesTheTest)
{
    SetSeed(5);
    ColourCircleTest test;
    EXPECT_EQ(test.pairNumber(), 0);
    test.start();
    EXPECT_EQ(test.pairNumber(), 1);
    for (int found = 1; found <= 9; ++found) {
        EXPECT_FALSE(test.countFind()) << "find " << found;
        EXPECT_EQ(test.pairNumber(), found + 1);
    }
    EXPECT_TRUE(test.countFind());
    test.start();
    EXPECT_EQ(test.pairNumber(), 1);
}

TEST(FkreisRules, TheClockCountsWholeSecondsDownFrom180)
{
    struct Case {
        std::int64_t elapsedMs;
        int remaining;
        bool up;
    };
    const Case cases[] = {
        {0, 180, false},      {999, 180, false},    {1000, 179, false}, {179'999, 1, false},
        {180'000, 0, true},   {180'400, 0, true},   {181'000, -1, true},
        // An hour and a bit: the minutes of the clock start from 0 again,
        // the whole elapsed time does not.
        {3'601'000, -3421, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ColourCircleTest::remainingSeconds(c.elapsedMs), c.remaining) << c.elapsedMs;
        EXPECT_EQ(ColourCircleTest::timeIsUp(c.elapsedMs), c.up) << c.elapsedMs;
    }
}

TEST(FkreisRules, GeometryAtTheWindowsSize)
{
    const CircleGeometry g = CircleGeometry::forArea(784, 410);
    EXPECT_EQ(g.xLeft, 196);
    EXPECT_EQ(g.xRight, 588);
    EXPECT_EQ(g.yCentre, 205);
    EXPECT_EQ(g.S, 27);
    const auto left11 = g.centre(Side::Left, 1, 1);
    EXPECT_EQ(left11.x, 196 - 5 * 27);
    EXPECT_EQ(left11.y, 205 - 5 * 27);
    const auto right66 = g.centre(Side::Right, 6, 6);
    EXPECT_EQ(right66.x, 588 + 5 * 27);
    EXPECT_EQ(right66.y, 205 + 5 * 27);
}

// Each circle of the right pattern answers to the 2S square around its
// centre; on a border exactly half way the even neighbour of the rounding wins.
TEST(FkreisRules, HitTestOfTheRightPattern)
{
    const CircleGeometry g = CircleGeometry::forArea(784, 410);
    const int S = g.S, x = g.xRight, y = g.yCentre;
    struct Case {
        int px, py;
        int column, row; // 0: no circle
    };
    const Case cases[] = {
        {x - 5 * S, y - 5 * S, 1, 1},
        {x + 5 * S, y + 5 * S, 6, 6},
        {x - S, y + S, 3, 4},
        {x - 4 * S, y + S, 1, 4},     // 0.5 -> 0: column 1
        {x - 2 * S, y + S, 3, 4},     // 1.5 -> 2: column 3
        {x - 6 * S, y + S, 1, 4},     // -0.5 -> 0: still column 1
        {x - S, y, 3, 3},             // between rows 3 and 4: 2.5 -> 2, row 3
        {x - S, y + 2 * S, 3, 5},     // between rows 4 and 5: 3.5 -> 4, row 5
        {x - 7 * S, y + S, 0, 0},     // -1: outside
        {x + 6 * S + 1, y + S, 0, 0}, // beyond column 6
        {x, y - 7 * S, 0, 0},
        {g.xLeft, y + S, 0, 0},       // the left pattern never answers
    };
    for (const Case &c : cases) {
        const auto cell = g.rightCellAt(c.px, c.py);
        if (c.column == 0) {
            EXPECT_FALSE(cell.has_value()) << c.px << "," << c.py;
        } else {
            ASSERT_TRUE(cell.has_value()) << c.px << "," << c.py;
            EXPECT_EQ(cell->column, c.column) << c.px << "," << c.py;
            EXPECT_EQ(cell->row, c.row) << c.px << "," << c.py;
        }
    }
}

} // namespace
