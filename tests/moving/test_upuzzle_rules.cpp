// The picture-tile rules without a window: the shuffle, the drops and their
// count, drops outside the picture, the once-per-completion verdict, and
// drops taken back and made again.
#include "app/random.h"
#include "moving/upuzzle_rules.h"

#include <gtest/gtest.h>
#include <numeric>
#include <ostream>
#include <set>
#include <vector>

namespace {

// The list 1..48 with the given positions swapped, dealt column by column.
TilePuzzle solvedBut(std::initializer_list<std::pair<int, int>> swaps = {})
{
    std::array<int, TilePuzzle::kTiles> list{};
    // Column by column: piece (c, r) is entry (c - 1) * 6 + r and belongs at (r - 1) * 8 + c.
    for (int c = 1; c <= TilePuzzle::kColumns; ++c)
        for (int r = 1; r <= TilePuzzle::kRows; ++r)
            list[std::size_t((c - 1) * TilePuzzle::kRows + r - 1)] = TilePuzzle::homeOf(c, r);
    TilePuzzle p;
    p.deal(list);
    for (auto [a, b] : swaps) {
        const QPoint from = TilePuzzle::squareOf(a) + QPoint(40, 40);
        const QPoint to = TilePuzzle::squareOf(b) + QPoint(40, 40);
        p.press(true, from.x(), from.y());
        p.release(to.x(), to.y());
    }
    return p;
}

// Drags the tile shown at one position and lets go at a pixel.
void dragFromTo(TilePuzzle &p, int fromPosition, QPoint to)
{
    const QPoint from = TilePuzzle::squareOf(fromPosition) + QPoint(17, 61);
    ASSERT_TRUE(p.press(true, from.x(), from.y()));
    p.move(to.x(), to.y());
    p.release(to.x(), to.y());
}

TEST(TileRules, ShuffleIsAPermutationDrawnFromTheSharedGenerator)
{
    SetSeed(12345);
    TilePuzzle p;
    p.start();
    std::set<int> seen;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 6; ++r)
            seen.insert(p.position(c, r));
    EXPECT_EQ(seen.size(), 48u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 48);
    EXPECT_EQ(p.moves(), 0);
    EXPECT_LT(p.piecesInPlace(), 48);

    // 200 swaps, two draws each: the same seed deals the same game.
    TilePuzzle again;
    SetSeed(12345);
    again.start();
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 6; ++r)
            EXPECT_EQ(again.position(c, r), p.position(c, r));
    SetSeed(12345);
    for (int k = 0; k < 400; ++k)
        RandomInt(48);
    const std::uint32_t after = RandomState();
    SetSeed(12345);
    TilePuzzle third;
    third.start();
    EXPECT_EQ(RandomState(), after);
}

TEST(TileRules, PiecesAndPositionsMeetRowByRow)
{
    EXPECT_EQ(TilePuzzle::homeOf(1, 1), 1);
    EXPECT_EQ(TilePuzzle::homeOf(8, 1), 8);
    EXPECT_EQ(TilePuzzle::homeOf(1, 2), 9);
    EXPECT_EQ(TilePuzzle::homeOf(8, 6), 48);
    EXPECT_EQ(TilePuzzle::squareOf(1), QPoint(0, 0));
    EXPECT_EQ(TilePuzzle::squareOf(10), QPoint(80, 80));
    EXPECT_EQ(TilePuzzle::squareOf(48), QPoint(560, 400));
    const TilePuzzle p = solvedBut();
    EXPECT_TRUE(p.isComplete());
    EXPECT_EQ(p.pieceAt(10), QPoint(2, 2));
}

TEST(TileRules, DropSwapsTwoTilesAndEveryDropCounts)
{
    TilePuzzle p = solvedBut();
    dragFromTo(p, 1, {250, 90}); // onto position 12
    EXPECT_EQ(p.pieceAt(12), QPoint(1, 1));
    EXPECT_EQ(p.pieceAt(1), QPoint(4, 2));
    EXPECT_EQ(p.piecesInPlace(), 46);
    EXPECT_EQ(p.moves(), 1);

    // Back on its own square: nothing changes but the count.
    dragFromTo(p, 12, {300, 150});
    EXPECT_EQ(p.pieceAt(12), QPoint(1, 1));
    EXPECT_EQ(p.moves(), 2);

    dragFromTo(p, 12, {5, 5});
    EXPECT_TRUE(p.isComplete());
    EXPECT_EQ(p.moves(), 3);
}

TEST(TileRules, DropOutsideThePictureLandsOnTheNearestEdgeSquare)
{
    struct Case {
        const char *what;
        QPoint release;
        int target;
    };
    const Case cases[] = {
        {"left of row 3", {-35, 170}, 17},
        {"far left, above", {-500, -500}, 1},
        {"above column 6", {455, -3}, 6},
        {"right of row 4", {700, 300}, 32},
        {"below column 2", {100, 481}, 42},
        {"below right corner", {1200, 900}, 48},
        {"just inside the right edge", {639, 479}, 48},
        {"left of the picture, row 6", {-1, 479}, 41},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TilePuzzle p = solvedBut();
        dragFromTo(p, 20, c.release);
        EXPECT_EQ(p.pieceAt(c.target), QPoint(4, 3));
        EXPECT_EQ(p.moves(), 1);
        EXPECT_FALSE(p.isDragging());
    }
}

TEST(TileRules, OnlyTheLeftButtonStartsADragAndAnyReleaseEndsIt)
{
    TilePuzzle p = solvedBut();
    EXPECT_FALSE(p.press(false, 100, 100));
    EXPECT_FALSE(p.isDragging());
    EXPECT_FALSE(p.release(300, 300));
    EXPECT_EQ(p.moves(), 0);

    EXPECT_TRUE(p.press(true, 100, 100));
    EXPECT_EQ(p.grabbed(), QPoint(2, 2));
    EXPECT_EQ(p.displacement(), QPoint(0, 0));
    EXPECT_TRUE(p.move(130, 75));
    EXPECT_EQ(p.displacement(), QPoint(30, -25));
    EXPECT_TRUE(p.release(300, 300)); // whichever button it was
    EXPECT_FALSE(p.isDragging());
    EXPECT_EQ(p.moves(), 1);
    EXPECT_FALSE(p.move(10, 10));
}

TEST(TileRules, CompletionIsNewOnlyOncePerCompletion)
{
    TilePuzzle p = solvedBut({{3, 40}});
    EXPECT_EQ(p.piecesInPlace(), 46);
    EXPECT_FALSE(p.notePainted(true));

    dragFromTo(p, 40, TilePuzzle::squareOf(3) + QPoint(1, 1));
    EXPECT_TRUE(p.isComplete());
    EXPECT_TRUE(p.notePainted(true));
    EXPECT_FALSE(p.notePainted(true)); // a repaint of the finished picture
    EXPECT_FALSE(p.notePainted(true));

    // Broken and completed again: a new completion.
    dragFromTo(p, 7, TilePuzzle::squareOf(8) + QPoint(1, 1));
    EXPECT_FALSE(p.notePainted(true));
    dragFromTo(p, 7, TilePuzzle::squareOf(8) + QPoint(1, 1));
    EXPECT_TRUE(p.notePainted(true));

    // While the picture is still loading, a complete picture is not news, and
    // stays old once loaded.
    TilePuzzle q = solvedBut();
    EXPECT_FALSE(q.notePainted(false));
    EXPECT_FALSE(q.notePainted(true));
}

// A shuffled deal with no moves yet.
TilePuzzle shuffled()
{
    SetSeed(4711);
    TilePuzzle p;
    p.start();
    return p;
}

std::array<int, TilePuzzle::kTiles> placementOf(const TilePuzzle &p)
{
    std::array<int, TilePuzzle::kTiles> at{};
    for (int position = 1; position <= TilePuzzle::kTiles; ++position) {
        const QPoint piece = p.pieceAt(position);
        at[std::size_t(position - 1)] = TilePuzzle::homeOf(piece.x(), piece.y());
    }
    return at;
}

struct Drop {
    int from;    // position number of the tile taken
    QPoint to;   // where it is let go, in the picture's pixels
};

struct TilesUndoCase {
    const char *name;
    std::vector<Drop> drops;
};

void PrintTo(const TilesUndoCase &k, std::ostream *os) { *os << k.name; }

class TileUndo : public ::testing::TestWithParam<TilesUndoCase> {};

const TilesUndoCase kTilesUndoCases[] = {
    {"two swaps", {{1, {250, 90}}, {30, {5, 400}}}},
    {"a drop back on its own square counts and is taken back too", {{12, {300, 150}}, {12, {5, 5}}}},
    {"drops outside the picture, and the same tile twice",
     {{20, {-35, 170}}, {17, {700, 300}}, {32, {1200, 900}}, {48, {639, 479}}}},
};
INSTANTIATE_TEST_SUITE_P(Table, TileUndo, ::testing::ValuesIn(kTilesUndoCases));

TEST_P(TileUndo, UndoGoesBackToTheDealWithItsCountAndRedoForwardAgain)
{
    const TilesUndoCase &k = GetParam();
    TilePuzzle p = shuffled();
    std::vector<std::array<int, TilePuzzle::kTiles>> seen{placementOf(p)};
    for (const Drop &d : k.drops) {
        dragFromTo(p, d.from, d.to);
        seen.push_back(placementOf(p));
    }
    ASSERT_EQ(p.moves(), int(k.drops.size()));
    const auto after = placementOf(p);

    for (std::size_t i = k.drops.size(); i-- > 0;) {
        const auto where = p.undo();
        ASSERT_TRUE(where.has_value()) << "undo " << i;
        // The square the tile was taken from.
        EXPECT_EQ(TilePuzzle::homeOf(where->column, where->row), k.drops[i].from) << "undo " << i;
        EXPECT_EQ(placementOf(p), seen[i]) << "undo " << i;
        EXPECT_EQ(p.moves(), int(i)) << "undo " << i;
    }
    EXPECT_FALSE(p.undo().has_value()) << "nothing before the deal";
    EXPECT_EQ(p.moves(), 0);

    for (std::size_t i = 0; i < k.drops.size(); ++i) {
        const auto where = p.redo();
        ASSERT_TRUE(where.has_value()) << "redo " << i;
        EXPECT_EQ(TilePuzzle::homeOf(where->column, where->row), k.drops[i].from) << "redo " << i;
        EXPECT_EQ(placementOf(p), seen[i + 1]) << "redo " << i;
        EXPECT_EQ(p.moves(), int(i + 1)) << "redo " << i;
    }
    EXPECT_FALSE(p.redo().has_value());
    EXPECT_EQ(placementOf(p), after);
}

TEST(TileRules, ADropAfterAnUndoDropsWhatWasUndoneAndAHeldTileWaits)
{
    TilePuzzle p = shuffled();
    const auto dealt = placementOf(p);
    dragFromTo(p, 1, {250, 90});
    const auto once = placementOf(p);
    dragFromTo(p, 2, {250, 250});
    ASSERT_TRUE(p.undo());
    ASSERT_TRUE(p.canRedo());
    dragFromTo(p, 40, {5, 5});
    EXPECT_FALSE(p.canRedo());
    EXPECT_FALSE(p.redo().has_value());
    EXPECT_EQ(p.moves(), 2);

    // While a tile is held, neither undo nor redo acts.
    ASSERT_TRUE(p.press(true, 100, 100));
    const auto held = placementOf(p);
    EXPECT_FALSE(p.undo().has_value());
    EXPECT_EQ(placementOf(p), held);
    EXPECT_TRUE(p.isDragging());
    p.release(100, 100);
    EXPECT_EQ(p.moves(), 3);

    ASSERT_TRUE(p.undo()); // the drop back home
    ASSERT_TRUE(p.undo()); // 40 onto 1
    EXPECT_EQ(placementOf(p), once);
    ASSERT_TRUE(p.undo());
    EXPECT_EQ(placementOf(p), dealt);
    EXPECT_EQ(p.moves(), 0);
}

TEST(TileRules, NothingIsTakenBackOnceThePictureWasWhole)
{
    // Two drops, the second completes the picture, and a paint shows it.
    std::array<int, TilePuzzle::kTiles> list{};
    for (int c = 1; c <= TilePuzzle::kColumns; ++c)
        for (int r = 1; r <= TilePuzzle::kRows; ++r)
            list[std::size_t((c - 1) * TilePuzzle::kRows + r - 1)] = TilePuzzle::homeOf(c, r);
    std::swap(list[0], list[6]); // pieces (1, 1) and (2, 1) swapped
    TilePuzzle p;
    p.deal(list);
    ASSERT_EQ(p.piecesInPlace(), 46);
    dragFromTo(p, 20, TilePuzzle::squareOf(20) + QPoint(3, 3));
    dragFromTo(p, 1, TilePuzzle::squareOf(2) + QPoint(3, 3));
    ASSERT_TRUE(p.isComplete());
    EXPECT_FALSE(p.canUndo()) << "whole, even before a paint showed it";
    ASSERT_TRUE(p.notePainted(true));
    EXPECT_FALSE(p.undo().has_value());
    EXPECT_TRUE(p.isComplete());
    EXPECT_EQ(p.moves(), 2);

    // Broken again by hand, the picture still keeps its past.
    dragFromTo(p, 5, TilePuzzle::squareOf(6) + QPoint(3, 3));
    EXPECT_FALSE(p.notePainted(true));
    EXPECT_FALSE(p.undo().has_value());
    EXPECT_FALSE(p.redo().has_value());
    EXPECT_EQ(p.moves(), 3);

    // A new deal starts a new history.
    p.deal(list);
    dragFromTo(p, 20, TilePuzzle::squareOf(21) + QPoint(3, 3));
    EXPECT_TRUE(p.undo().has_value());
    EXPECT_EQ(p.moves(), 0);
}

} // namespace
