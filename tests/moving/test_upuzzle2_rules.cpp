// Loyd's sliding blocks: the move rules driven directly, the grid's
// invariants over every reachable position, a shortest solution, and slides
// taken back and made again.
#include "moving/upuzzle2_rules.h"
#include "upuzzle2_search.h"

#include <QPoint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using Dir = BlockTray::Direction;
using Rows = std::vector<std::string>;

namespace {

// The tray as text, rows top to bottom; '.' for an empty cell.
Rows rowsOf(const BlockTray &t)
{
    Rows rows;
    for (int r = 1; r <= BlockTray::kRows; ++r) {
        std::string line;
        for (int c = 1; c <= BlockTray::kColumns; ++c)
            line += t.at(c, r) == 0 ? '.' : char('0' + t.at(c, r));
        rows.push_back(line);
    }
    return rows;
}

// Read as a picture: block 1 fills columns 1 and 2 of rows 3 and 4, and the two dots in column 3
// are the free cells that let blocks 1, 5, 8 and 9 move.
const Rows kStart = {"23467", "23567", "11.88", "11.99"};

struct Press {
    int block, x, y;
};

// A reachable position with these rows (a null tray when none is).
const BlockTray *trayWithRows(const Rows &rows)
{
    // The search runs once, at the first call, and its trays live until the program ends, so the
    // pointers handed out stay valid from case to case.
    static const std::vector<BlockTray> all = upuzzle2_search::reachableTrays();
    for (const BlockTray &t : all)
        if (rowsOf(t) == rows)
            return &t;
    return nullptr;
}

// Each block covers exactly its rectangle, the ring is wall, two cells are empty.
::testing::AssertionResult wellFormed(const BlockTray &t)
{
    int empty = 0;
    for (int c = 0; c <= BlockTray::kColumns + 1; ++c)
        for (int r = 0; r <= BlockTray::kRows + 1; ++r) {
            const bool ring = c == 0 || r == 0 || c > BlockTray::kColumns || r > BlockTray::kRows;
            // Catches both a gap in the ring and a wall value inside the tray.
            if (ring != (t.at(c, r) == BlockTray::kWall))
                return ::testing::AssertionFailure() << "wall at " << c << "," << r;
            empty += t.at(c, r) == 0;
        }
    // The blocks cover 18 of the 20 cells: 4 for the big one, 2 for each of the six long ones and
    // 1 for each of the two small ones.
    if (empty != 2)
        return ::testing::AssertionFailure() << empty << " empty cells";
    for (int b = 1; b <= BlockTray::kBlocks; ++b) {
        int cells = 0;
        for (int c = 1; c <= BlockTray::kColumns; ++c)
            for (int r = 1; r <= BlockTray::kRows; ++r)
                if (t.at(c, r) == b) {
                    ++cells;
                    // Distance from the corner the tray itself names. Block 7 starts with its
                    // corner at (5, 1), so its cell (5, 2) gives 0 and 1, within a width of 1 and
                    // a height of 2.
                    const int dc = c - t.leftColumn(b), dr = r - t.topRow(b);
                    if (dc < 0 || dr < 0 || dc >= BlockTray::widthOf(b) || dr >= BlockTray::heightOf(b))
                        return ::testing::AssertionFailure() << "block " << b << " torn apart";
                }
        if (cells != BlockTray::widthOf(b) * BlockTray::heightOf(b))
            return ::testing::AssertionFailure() << "block " << b << " covers " << cells << " cells";
    }
    return ::testing::AssertionSuccess();
}

struct MoveCase {
    const char *name;
    Rows before;
    Press press;
    Dir moved;
    Rows after;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const MoveCase &k, std::ostream *os) { *os << k.name; }

class BlockMoves : public ::testing::TestWithParam<MoveCase> {};

} // namespace

TEST(BlockTrayRules, StartsAsTheTableSays)
{
    const BlockTray t;
    EXPECT_EQ(rowsOf(t), kStart);
    EXPECT_TRUE(wellFormed(t));
    EXPECT_FALSE(t.isSolved());
    EXPECT_EQ(t.leftColumn(1), 1);
    EXPECT_EQ(t.topRow(1), 3);
    EXPECT_EQ(t.leftColumn(9), 4);
    EXPECT_EQ(t.topRow(9), 4);
}

TEST(BlockTrayRules, AtTheStartOnlyBlocks1_5_8_9CanMove)
{
    // Every band of every block, on a fresh tray each time.
    for (const upuzzle2_search::Click &c : upuzzle2_search::clickChoices()) {
        BlockTray t;
        const Dir d = t.click(c.block, c.x, c.y);
        // Block 5 lies above the free cells and needs its bottom band, y over 60. Blocks 8 and 9
        // lie to their right and need their left quarter, x under 40. Block 1 goes right from any
        // spot.
        Dir expected = Dir::None;
        if (c.block == 1)
            expected = Dir::Right;
        else if (c.block == 5 && c.y > 60)
            expected = Dir::Down;
        else if ((c.block == 8 || c.block == 9) && c.x < 40)
            expected = Dir::Left;
        EXPECT_EQ(d, expected) << "block " << c.block << " at " << c.x << "," << c.y;
        if (d == Dir::None) {
            EXPECT_EQ(rowsOf(t), kStart) << "block " << c.block;
        }
    }
}

const Rows kOneRight = {"23467", "23567", ".1188", ".1199"};
// Block 5 now sits between the two free cells, one above and one below, so the band alone decides
// which way it goes.
const Rows kFiveDown = {"23467", "23.67", "11588", "11.99"};

// For a wide block 39 is still the left quarter, 40 the middle and 121 the right quarter. On a
// small block (20, 60) is still the centre and y = 61 the bottom band. In a corner the side bands
// come first, and a shut side ends the matter: block 4 pressed at (0, 79) stays put although the
// cell below is free. The big block tries right, left, up and down in that order.
const MoveCase kMoveCases[] = {
    {"big block: right, wherever clicked", kStart, {1, 5, 5}, Dir::Right, kOneRight},
    {"big block: back left", kOneRight, {1, 150, 150}, Dir::Left, kStart},
    {"big block: up when right and left are shut",
     {"34567", "3..67", "21188", "21199"}, {1, 80, 80}, Dir::Up, {"34567", "31167", "21188", "2..99"}},
    {"big block: down as the last choice",
     {"34567", "31167", "21188", "2..99"}, {1, 80, 80}, Dir::Down, {"34567", "3..67", "21188", "21199"}},
    {"wide block: left from its left quarter", kStart, {8, 39, 40}, Dir::Left, {"23467", "23567", "1188.", "11.99"}},
    {"wide block: right from its right quarter", {"23467", "23567", "1188.", "11.99"}, {8, 121, 40}, Dir::Right,
     kStart},
    {"wide block: 40 is the middle, neither below nor above free", kStart, {8, 40, 40}, Dir::None, kStart},
    {"wide block: the middle goes down when both cells below are free",
     {"23546", "23886", "11..7", "11997"}, {8, 80, 40}, Dir::Down, {"23546", "23..6", "11887", "11997"}},
    {"wide block: an outer quarter that is shut goes down too",
     {"23546", "23886", "11..7", "11997"}, {8, 150, 40}, Dir::Down, {"23546", "23..6", "11887", "11997"}},
    {"wide block: the middle goes up when only above is free",
     {"23546", "23..6", "11887", "11997"}, {8, 80, 40}, Dir::Up, {"23546", "23886", "11..7", "11997"}},
    {"tall block: down from its bottom quarter", kOneRight, {2, 40, 159}, Dir::Down,
     {".3467", "23567", "21188", ".1199"}},
    {"tall block: up from its top quarter", {".3467", "23567", "21188", ".1199"}, {2, 40, 0}, Dir::Up, kOneRight},
    {"tall block: the top quarter under a wall goes right",
     {"236.7", "236.7", "11488", "11599"}, {6, 40, 10}, Dir::Right, {"23.67", "23.67", "11488", "11599"}},
    {"tall block: the middle goes left when right is shut",
     {"23.67", "23.67", "11488", "11599"}, {6, 40, 80}, Dir::Left, {"236.7", "236.7", "11488", "11599"}},
    {"small block: up from its top band", kFiveDown, {5, 40, 0}, Dir::Up, kStart},
    {"small block: the centre square does nothing", kFiveDown, {5, 20, 60}, Dir::None, kFiveDown},
    {"small block: top band under a wall, the cell below free", kFiveDown, {4, 40, 19}, Dir::None, kFiveDown},
    {"small block: bottom band goes down", kFiveDown, {4, 40, 61}, Dir::Down, {"23.67", "23467", "11588", "11.99"}},
    {"small block: the left band comes before the bottom band", kFiveDown, {4, 0, 79}, Dir::None, kFiveDown},
    {"small block: the right band before the top band, no second try", kFiveDown, {5, 79, 0}, Dir::None, kFiveDown},
};
INSTANTIATE_TEST_SUITE_P(Table, BlockMoves, ::testing::ValuesIn(kMoveCases));

TEST_P(BlockMoves, MovesOneCellAsTheBandSays)
{
    const MoveCase &k = GetParam();
    const BlockTray *before = trayWithRows(k.before);
    ASSERT_NE(before, nullptr) << "no reachable position has these rows";
    BlockTray t = *before;
    // Asked first, the way is told without a slide.
    EXPECT_EQ(t.wayOfClick(k.press.block, k.press.x, k.press.y), k.moved);
    EXPECT_EQ(rowsOf(t), k.before);
    // Shows two things: asking the way leaves nothing to take back, and the search's tray comes
    // without a history of its own.
    EXPECT_FALSE(t.canUndo());
    EXPECT_EQ(t.click(k.press.block, k.press.x, k.press.y), k.moved);
    EXPECT_EQ(rowsOf(t), k.after);
    EXPECT_TRUE(wellFormed(t));
}

TEST(BlockTrayRules, EveryReachablePositionKeepsTwoEmptyCellsAndWholeBlocks)
{
    const std::vector<BlockTray> all = upuzzle2_search::reachableTrays();
    // A search that gave up early would let the loop below pass with little or nothing examined.
    EXPECT_GT(all.size(), 1000u);
    for (const BlockTray &t : all)
        ASSERT_TRUE(wellFormed(t));
}

TEST(BlockTrayRules, ShortestSolutionTakes79ClicksAndIsSolvedOnlyAtItsEnd)
{
    const std::vector<upuzzle2_search::Click> path = upuzzle2_search::shortestSolution();
    ASSERT_EQ(path.size(), 79u);
    BlockTray t;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Looked at before each click, that is after 0 to 78 of them, so a win that came sooner
        // would show.
        EXPECT_FALSE(t.isSolved()) << "after " << i << " clicks";
        ASSERT_NE(t.click(path[i].block, path[i].x, path[i].y), Dir::None) << "click " << i;
    }
    EXPECT_TRUE(t.isSolved());
    EXPECT_EQ(t.leftColumn(1), 4);
    EXPECT_EQ(t.topRow(1), 3);
}

TEST(BlockTrayRules, ResetBringsBackTheStart)
{
    BlockTray t;
    t.click(5, 40, 79);
    t.click(9, 0, 40);
    // The results of the clicks above are not looked at, so this proves that both blocks moved: 5
    // down to row 3, then 9 left into the free cell of row 4.
    ASSERT_EQ(rowsOf(t), (Rows{"23467", "23.67", "11588", "1199."}));
    t.reset();
    EXPECT_EQ(rowsOf(t), kStart);
}

namespace {

// Both undo() and redo() report the cell a block had before the slide, so one list serves both
// directions.
struct LoydUndoCase {
    const char *name;
    std::vector<Press> presses; // each slides a block
    Rows after;
    std::vector<QPoint> from;   // each slid block's top-left cell before its slide
};

void PrintTo(const LoydUndoCase &k, std::ostream *os) { *os << k.name; }

class BlockUndo : public ::testing::TestWithParam<LoydUndoCase> {};

// The first case ends with the rows it began with, yet holds two slides to take back. In the last
// one block 8 has to go left first, since it shuts the way down for block 7.
const LoydUndoCase kLoydUndoCases[] = {
    {"block 1 right and back: the same rows, two slides",
     {{1, 80, 80}, {1, 80, 80}},
     kStart,
     {{1, 3}, {2, 3}}},
    {"small blocks down, then a wide block left",
     {{5, 40, 70}, {4, 40, 70}, {9, 20, 40}},
     {"23.67", "23467", "11588", "1199."},
     {{3, 2}, {3, 1}, {4, 4}}},
    {"both wide blocks left, then a tall block down",
     {{8, 20, 40}, {9, 20, 40}, {7, 40, 150}},
     {"2346.", "23567", "11887", "1199."},
     {{4, 3}, {4, 4}, {5, 1}}},
};
INSTANTIATE_TEST_SUITE_P(Table, BlockUndo, ::testing::ValuesIn(kLoydUndoCases));

} // namespace

TEST_P(BlockUndo, UndoGoesBackToTheStartAndRedoForwardAgain)
{
    const LoydUndoCase &k = GetParam();
    BlockTray t;
    // Holds one entry more than there are presses: seen[i] is the position before slide i and
    // seen[i + 1] the one after it.
    std::vector<Rows> seen{rowsOf(t)};
    for (const Press &p : k.presses) {
        ASSERT_NE(t.click(p.block, p.x, p.y), Dir::None);
        seen.push_back(rowsOf(t));
    }
    ASSERT_EQ(rowsOf(t), k.after);

    // Counts from the last slide down to 0; testing before the decrement ends the loop before the
    // unsigned index can wrap round. With three presses i takes 2, 1, 0.
    for (std::size_t i = k.presses.size(); i-- > 0;) {
        const auto where = t.undo();
        ASSERT_TRUE(where.has_value()) << "undo " << i;
        EXPECT_EQ(QPoint(where->column, where->row), k.from[i]) << "undo " << i;
        EXPECT_EQ(rowsOf(t), seen[i]) << "undo " << i;
    }
    EXPECT_EQ(rowsOf(t), kStart);
    EXPECT_FALSE(t.undo().has_value()) << "nothing before the start";
    EXPECT_EQ(rowsOf(t), kStart);

    for (std::size_t i = 0; i < k.presses.size(); ++i) {
        const auto where = t.redo();
        ASSERT_TRUE(where.has_value()) << "redo " << i;
        // Redo names the cell the block leaves, not the one it reaches: block 9's slide made again
        // gives (4, 4), although the block then stands at (3, 4).
        EXPECT_EQ(QPoint(where->column, where->row), k.from[i]) << "redo " << i;
        EXPECT_EQ(rowsOf(t), seen[i + 1]) << "redo " << i;
    }
    EXPECT_FALSE(t.redo().has_value());
    EXPECT_EQ(rowsOf(t), k.after);
    EXPECT_TRUE(wellFormed(t));
}

TEST(BlockTrayRules, ASlideAfterAnUndoDropsWhatWasUndone)
{
    BlockTray t;
    t.click(5, 40, 70); // 5 down
    t.click(4, 40, 70); // 4 down
    ASSERT_TRUE(t.undo());
    ASSERT_TRUE(t.canRedo());
    // Block 4's slide is still waiting to be made again here. A new slide starts another line of
    // play, so the waiting one has to go.
    ASSERT_NE(t.click(9, 20, 40), Dir::None); // 9 left instead
    EXPECT_FALSE(t.canRedo());
    EXPECT_FALSE(t.redo().has_value());
    EXPECT_EQ(rowsOf(t), (Rows{"23467", "23.67", "11588", "1199."}));
    // Two slides to take back: block 9, then block 5.
    ASSERT_TRUE(t.undo());
    EXPECT_EQ(rowsOf(t), kFiveDown);
    ASSERT_TRUE(t.undo());
    EXPECT_EQ(rowsOf(t), kStart);
    EXPECT_FALSE(t.undo().has_value());
}

TEST(BlockTrayRules, NothingIsTakenBackOnceSolvedNorAfterAReset)
{
    BlockTray t;
    for (const upuzzle2_search::Click &c : upuzzle2_search::shortestSolution())
        ASSERT_NE(t.click(c.block, c.x, c.y), Dir::None);
    ASSERT_TRUE(t.isSolved());
    const Rows solved = rowsOf(t);
    // All 79 slides were made on this tray, yet solving it closes the history in both directions.
    EXPECT_FALSE(t.canUndo());
    EXPECT_FALSE(t.undo().has_value());
    EXPECT_FALSE(t.redo().has_value());
    EXPECT_EQ(rowsOf(t), solved);

    t.reset();
    EXPECT_FALSE(t.undo().has_value());
    EXPECT_EQ(rowsOf(t), kStart);
}
