#pragma once
// The colour-circle test of door 13 without its window: two patterns of 6 x 6
// circles that agree except in one circle of the right pattern, the pair
// counter whose colour family (red, green, blue in turn) the circles take, and
// the geometry that both the drawing and the hit test use.
//
// A new pair gives every cell a random shade 0..4, the same on both sides, and
// then changes one cell on the right: by exactly one shade, or freely to any
// other shade, on the toss of a coin. Finding the changed circle ten times
// within three minutes passes the test; running out of time starts it over.
#include <array>
#include <cstdint>
#include <optional>

class ColourCircleTest {
public:
    static constexpr int kPatternSize = 6;
    static constexpr int kShadeCount = 5;
    static constexpr int kPairsToFind = 10;
    static constexpr std::int64_t kTimeLimitMs = 180'000;

    enum class Side { Left, Right };

    // Pair 1, a fresh pair.
    void start();
    // Both patterns alike, then one circle of the right pattern changed.
    void newPair();
    // The one-step change of a shade: down unless it is 0 (or up unless it
    // is 4 when the coin says up).
    static int oneStep(int shade, bool preferDown);

    int pairNumber() const { return pair_; }
    // Counts a found circle; true when that was the last one needed.
    bool countFind();
    bool isChanged(int column, int row) const;
    int shade(Side side, int column, int row) const;
    // For tests: sets one cell of one pattern.
    void setShade(Side side, int column, int row, int value);

    // The colour of shade v (0..4) for a pair number, as a blue-green-red value.
    static std::uint32_t shadeColour(int pairNumber, int v);

    // Whole seconds left after the elapsed time, and whether the time is up.
    static int remainingSeconds(std::int64_t elapsedMs);
    static bool timeIsUp(std::int64_t elapsedMs) { return elapsedMs >= kTimeLimitMs; }

private:
    using Grid = std::array<std::array<int, kPatternSize + 1>, kPatternSize + 1>;
    static bool inside(int column, int row)
    {
        return column >= 1 && column <= kPatternSize && row >= 1 && row <= kPatternSize;
    }
    Grid left_{};
    Grid right_{};
    int pair_ = 0;
};

// Where the circles stand in a paint box of a given size.
struct CircleGeometry {
    int xLeft = 0;  // centre of the left pattern
    int xRight = 0; // centre of the right pattern
    int yCentre = 0;
    int S = 0; // half the distance between circle centres, and the radius
    struct Point {
        int x;
        int y;
    };
    struct Cell {
        int column;
        int row;
    };

    static CircleGeometry forArea(int width, int height);
    Point centre(ColourCircleTest::Side side, int column, int row) const;
    // The right-pattern cell whose square the point lies in, if any.
    std::optional<Cell> rightCellAt(int x, int y) const;
};
