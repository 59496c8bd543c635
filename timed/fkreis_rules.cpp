/*
 * Draws pairs of 6 x 6 shade patterns that differ in one circle, and places them in a box for
 * drawing and clicking. start() must come first; countFind() only moves the pair number on, so the
 * next patterns need a newPair() call of their own. The pair number also picks the colour family
 * in shadeColour(). CircleGeometry turns a box size into circle centres and a click back into a
 * cell, which isChanged() can then judge.
 */
#include "timed/fkreis_rules.h"

#include "app/random.h"

#include <algorithm>
#include <cmath>

namespace {
// Halves go to the even neighbour.
int roundHalfEven(double v) { return int(std::nearbyint(v)); }
} // namespace

// ---------------------------------------------------------------- the test

void ColourCircleTest::start()
{
    pair_ = 1;
    newPair();
}

int ColourCircleTest::oneStep(int shade, bool preferDown)
{
    if (preferDown)
        return shade > 0 ? shade - 1 : shade + 1;
    // Shade 4 has no upper neighbour and goes down to 3, as 0 goes up to 1 above, so a shade in
    // 0..4 stays in range and does change.
    return shade > kShadeCount - 2 ? shade - 1 : shade + 1;
}

void ColourCircleTest::newPair()
{
    for (int i = 1; i <= kPatternSize; ++i)
        for (int j = 1; j <= kPatternSize; ++j)
            left_[i][j] = right_[i][j] = RandomInt(kShadeCount);

    if (RandomReal() < 0.5) {
        const int c = RandomInt(kPatternSize) + 1;
        const int r = RandomInt(kPatternSize) + 1;
        const bool preferDown = RandomReal() < 0.5;
        right_[c][r] = oneStep(right_[c][r], preferDown);
        return;
    }
    // Drawn in this order until the shade differs.
    int c = 0, r = 0, w = 0;
    do {
        c = RandomInt(kPatternSize) + 1;
        r = RandomInt(kPatternSize) + 1;
        w = RandomInt(kShadeCount);
    } while (w == right_[c][r]);
    right_[c][r] = w;
}

bool ColourCircleTest::countFind()
{
    ++pair_;
    // The count starts at 1, so the tenth find raises it to 11 and passes.
    return pair_ > kPairsToFind;
}

bool ColourCircleTest::isChanged(int column, int row) const
{
    return inside(column, row) && left_[column][row] != right_[column][row];
}

int ColourCircleTest::shade(Side side, int column, int row) const
{
    if (!inside(column, row))
        return 0;
    return side == Side::Left ? left_[column][row] : right_[column][row];
}

void ColourCircleTest::setShade(Side side, int column, int row, int value)
{
    if (inside(column, row))
        (side == Side::Left ? left_ : right_)[column][row] = value;
}

std::uint32_t ColourCircleTest::shadeColour(int pairNumber, int v)
{
    auto bgr = [](int r, int g, int b) { return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16; };
    switch (((pairNumber % 3) + 3) % 3) {
    case 1: return bgr(95 + 40 * v, 40, 40);  // red
    case 2: return bgr(0, 95 + 40 * v, 0);     // green
    default: return bgr(0, 0, 55 + 50 * v); // blue
    }
}

int ColourCircleTest::remainingSeconds(std::int64_t elapsedMs)
{
    // Each term is cut to whole seconds: 180 stands until a full second has passed, and 179,999 ms
    // still leaves 1. Past the limit the result is negative.
    return int(kTimeLimitMs / 1000 - elapsedMs / 1000);
}

// ---------------------------------------------------------------- geometry

CircleGeometry CircleGeometry::forArea(int width, int height)
{
    CircleGeometry g;
    g.xLeft = width / 4;
    g.xRight = 3 * (width / 4);
    g.yCentre = height / 2;
    const int twice = 2 * ColourCircleTest::kPatternSize;
    // The tighter direction decides: 400 x 300 gives min(140 / 12, 240 / 12) = 11.
    g.S = std::min(((width / 2) - 60) / twice, (2 * (height / 2) - 60) / twice);
    return g;
}

CircleGeometry::Point CircleGeometry::centre(ColourCircleTest::Side side, int column, int row) const
{
    const int x0 = side == ColourCircleTest::Side::Left ? xLeft : xRight;
    return {x0 + (2 * column - 7) * S, yCentre + (2 * row - 7) * S};
}

std::optional<CircleGeometry::Cell> CircleGeometry::rightCellAt(int x, int y) const
{
    if (S <= 0)
        return std::nullopt;
    // The whole value is rounded, the 1 included: on a border half way
    // between two circles the even one of the two takes the click.
    const int column = roundHalfEven(double(x - xRight + 5 * S) / (2 * S) + 1);
    const int row = roundHalfEven(double(y - yCentre + 5 * S) / (2 * S) + 1);
    const int n = ColourCircleTest::kPatternSize;
    // The outer borders differ: 0.5 rounds to 0 and misses, while 6.5 rounds to 6 and still hits.
    if (column < 1 || column > n || row < 1 || row > n)
        return std::nullopt;
    return Cell{column, row};
}
