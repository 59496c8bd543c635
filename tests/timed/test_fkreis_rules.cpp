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
// centre. The whole value (x - xR + 5S) / 2S + 1 is rounded, halves to the
// even neighbour: on the one-pixel lines half way between two circles
// (x = 426, 480, ..., 750 and y = 43, 97, ..., 367) the even one takes the
// click, and the lines before the first circle and after the last belong to
// none.
TEST(FkreisRules, HitTestOfTheRightPattern)
{
    const CircleGeometry g = CircleGeometry::forArea(784, 410);
    ASSERT_EQ(g.xRight, 588);
    ASSERT_EQ(g.yCentre, 205);
    ASSERT_EQ(g.S, 27);
    struct Case {
        int px, py;
        int column, row; // 0: no circle
    };
    const Case cases[] = {
        // circle centres
        {453, 70, 1, 1},
        {723, 340, 6, 6},
        {561, 232, 3, 4},
        // the half-way columns on row 4 (y = 232): 0.5, 1.5, ..., 6.5
        {426, 232, 0, 0},
        {480, 232, 2, 4},
        {534, 232, 2, 4},
        {588, 232, 4, 4},
        {642, 232, 4, 4},
        {696, 232, 6, 4},
        {750, 232, 6, 4},
        // the half-way rows in column 3 (x = 561)
        {561, 43, 0, 0},
        {561, 97, 3, 2},
        {561, 151, 3, 2},
        {561, 205, 3, 4},
        {561, 259, 3, 4},
        {561, 313, 3, 6},
        {561, 367, 3, 6},
        // the middle of the pattern lies on both half-way lines
        {588, 205, 4, 4},
        // one pixel off a half-way line rounds plainly
        {427, 232, 1, 4},
        {479, 232, 1, 4},
        {535, 232, 3, 4},
        {749, 232, 6, 4},
        {751, 232, 0, 0},
        {561, 44, 3, 1},
        {561, 368, 0, 0},
        // far outside, and the left pattern, which never answers
        {399, 232, 0, 0},
        {588, 16, 0, 0},
        {g.xLeft, 232, 0, 0},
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
