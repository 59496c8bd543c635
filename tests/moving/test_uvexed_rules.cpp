// The present store's rules without a window: the level's own solution, the
// merge along one row and one column, falling during a drag and after it,
// and taking drags back.
#include "moving/uvexed_rules.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// Rows 1..8 of a board, each 10 characters for columns 1..10.
PresentStore storeOf(const Rows &rows)
{
    PresentStore s;
    s.reset({});
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            s.put(int(c) + 1, int(r) + 1, rows[r][c]);
    return s;
}

Rows rowsOf(const PresentStore &s)
{
    Rows out;
    for (int r = 1; r <= PresentStore::kLastRow; ++r) {
        std::string line;
        for (int c = 1; c <= PresentStore::kLastColumn; ++c)
            line += s.at(c, r);
        out.push_back(line);
    }
    return out;
}

// Records what the store shows, one letter per step: c carried, f fell,
// v vanishing (with its cell), V the board after a merge.
struct Recorder : PresentStore::Animation {
    std::string steps;
    void carried() override { steps += 'c'; }
    void fell() override { steps += 'f'; }
    void vanishing(int column, int row) override
    {
        steps += 'v' + std::to_string(column) + std::to_string(row);
    }
    void vanished() override { steps += 'V'; }
};

// A drag of the present at (column, row) to the neighbouring column and a
// release there, as a player makes it.
void slide(PresentStore &s, int column, int row, int dir)
{
    s.press(column, row);
    s.move(column + dir, row);
    s.release(column + dir, row);
}

const Rows kVexedStart = {
    "xxxxxxxxxx", "xxxxxxxxxx", "x     b  x", "xa  c d  x",
    "xe  dcab x", "xg  cdbf x", "xe  ghfbhx", "xxxxxxxxxx",
};

TEST(PresentStore, ResetReadsLevel57WithTwentyPresents)
{
    PresentStore s;
    s.clearToZero();
    EXPECT_EQ(s.at(1, 1), '\0');
    s.reset(PresentStore::levelList());
    EXPECT_EQ(rowsOf(s), kVexedStart);
    EXPECT_EQ(s.presentCount(), 20);
    // The border stays blank.
    EXPECT_EQ(s.at(0, 4), ' ');
    EXPECT_EQ(s.at(11, 4), ' ');
    EXPECT_EQ(s.at(5, 0), ' ');
    EXPECT_EQ(s.at(5, 9), ' ');
}

TEST(PresentStore, TheLevelListsFourteenMovesClearTheStore)
{
    PresentStore s;
    s.reset(PresentStore::levelList());
    const QString moves = PresentStore::levelList()[10];
    ASSERT_EQ(moves.size(), 42);
    const int kLeftAfter[14] = {20, 20, 17, 17, 17, 12, 12, 12, 10, 6, 4, 2, 2, 0};
    for (int i = 0; i < 14; ++i) {
        const int column = moves[3 * i].digitValue();
        const int row = moves[3 * i + 1].digitValue();
        const int dir = moves[3 * i + 2] == QLatin1Char('r') ? 1 : -1;
        ASSERT_FALSE(s.isCleared()) << "after move " << i;
        if (i == 13) {
            // Only the two "h" in row 7 are left, and the last move joins them.
            EXPECT_EQ(s.presentCount(), 2);
            EXPECT_EQ(s.at(7, 7), 'h');
            EXPECT_EQ(s.at(9, 7), 'h');
        }
        ASSERT_TRUE(PresentStore::isPresent(s.at(column, row))) << "move " << i;
        slide(s, column, row, dir);
        EXPECT_EQ(s.presentCount(), kLeftAfter[i]) << "after move " << i + 1;
        if (i == 2) {
            // "55l": the "d" drops into column 4; the "c" above its old cell
            // falls into it and takes the "c" beside and the "c" below with
            // it: an L whose corner is the landing cell.
            EXPECT_EQ(s.at(4, 6), 'd');
            for (auto [c, r] : {std::pair{5, 4}, {5, 5}, {6, 5}, {5, 6}})
                EXPECT_EQ(s.at(c, r), ' ') << c << "," << r;
        }
    }
    EXPECT_TRUE(s.isCleared());
    EXPECT_FALSE(s.dragging());
}

struct MergeCase {
    const char *name;
    Rows before;
    int column, row, dir; // the slide
    Rows after;
};

void PrintTo(const MergeCase &k, std::ostream *os) { *os << k.name; }

class Merge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(Merge, AfterSlide)
{
    const MergeCase &k = GetParam();
    PresentStore s = storeOf(k.before);
    slide(s, k.column, k.row, k.dir);
    EXPECT_EQ(rowsOf(s), k.after);
}

const Rows kWalls = {"xxxxxxxxxx", "xxxxxxxxxx"};

Rows board(const Rows &middle)
{
    Rows rows = kWalls;
    rows.insert(rows.end(), middle.begin(), middle.end());
    while (rows.size() < 7)
        rows.insert(rows.begin() + 2, "x        x");
    rows.push_back("xxxxxxxxxx");
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    PresentStore, Merge,
    ::testing::Values(
        MergeCase{"NextToAnEqualInItsRow", board({"x  a ab  x"}), 6, 7, -1, board({"x     b  x"})},
        MergeCase{"OnTopOfAnEqual", board({"x a      x", "x ca     x"}), 3, 6, 1, board({"x c      x"})},
        MergeCase{"ThreeInARowThroughTheLandingCell", board({"x aa ab  x"}), 6, 7, -1, board({"x     b  x"})},
        MergeCase{"AnLWithItsCornerOnTheLandingCell", board({"x   a a  x", "x   bab  x"}), 7, 6, -1,
                  board({"x   b b  x"})},
        MergeCase{"DiagonalStays", board({"x  a     x", "x  c a   x"}), 6, 7, -1, board({"x  a     x", "x  ca    x"})},
        // The "a" above the run touches it only from another row: it stays,
        // and falls into the gap.
        MergeCase{"JoinedFromAnotherRowStays", board({"x   a    x", "x  ba a  x"}), 7, 7, -1,
                  board({"x  ba    x"})},
        MergeCase{"OverAnOccupiedCellNothingMoves", board({"x   ab   x"}), 5, 7, 1, board({"x   ab   x"})},
        MergeCase{"IntoAWallNothingMoves", board({"xa      bx"}), 2, 7, -1, board({"xa      bx"})},
        // A press and release without a move still merges, and lets the rest fall.
        MergeCase{"PressAndReleaseInPlaceStillMerges", board({"x    b   x", "x a      x", "x a      x"}), 3, 7, 0,
                  board({"x    b   x"})}),
    [](const ::testing::TestParamInfo<MergeCase> &info) { return std::string(info.param.name); });

TEST(PresentStore, DragIntoAnEmptyCellAboveAnEmptyCellDropsAtOnce)
{
    PresentStore s = storeOf(board({"x ab     x", "x cd     x", "x ef     x"}));
    Recorder rec;
    s.setAnimation(&rec);
    s.press(4, 5);
    EXPECT_TRUE(s.dragging());
    EXPECT_EQ(s.move(5, 5), PresentStore::MoveResult::Dropped);
    EXPECT_FALSE(s.dragging());
    // Carried one column, then two rows of falling, before any release.
    EXPECT_EQ(rec.steps, "cff");
    EXPECT_EQ(s.at(5, 7), 'b');
    EXPECT_FALSE(s.release(5, 7));
}

TEST(PresentStore, TheDropTestLooksAtThePointersRow)
{
    // The pointer wanders up into an empty cell above an empty cell: the
    // drag ends there as a release, and the path in the held row is blocked.
    PresentStore s = storeOf(board({"x bc     x", "x ad     x"}));
    s.press(3, 6);
    EXPECT_EQ(s.move(4, 4), PresentStore::MoveResult::Dropped);
    EXPECT_FALSE(s.dragging());
    EXPECT_EQ(s.at(3, 6), 'b');
    EXPECT_EQ(s.heldColumn(), 0);
}

TEST(PresentStore, AFallingPresentVanishesWithAnEqualItPasses)
{
    // The "a" in column 3 would fall to row 7, but at row 5 it passes the
    // "a" in column 4 and both vanish there.
    PresentStore s = storeOf(board({"x a      x", "x        x", "x  a     x", "x  b     x", "x  c     x"}));
    Recorder rec;
    s.setAnimation(&rec);
    s.nachrutschen();
    EXPECT_EQ(rec.steps, "ffv35v45V");
    EXPECT_EQ(rowsOf(s), board({"x  b     x", "x  c     x"}));
}

TEST(PresentStore, TheHeldRowAndColumnStandStill)
{
    PresentStore s = storeOf(board({"x  a     x", "x  b  e  x", "x  cd    x"}));
    s.press(4, 6);
    EXPECT_EQ(s.move(5, 6), PresentStore::MoveResult::Carried);
    // The "a" falls into the gap the "b" left; the "e" in the held row
    // floats until the release.
    EXPECT_EQ(rowsOf(s), board({"x        x", "x  ab e  x", "x  cd    x"}));
    // A second button on a wall leaves the held present alone.
    s.press(1, 6);
    EXPECT_EQ(s.heldColumn(), 5);
    EXPECT_TRUE(s.release(5, 6));
    EXPECT_EQ(rowsOf(s), board({"x  ab    x", "x  cd e  x"}));
}

TEST(PresentStore, APressOffTheBoardOrOnAWallStartsNoDrag)
{
    PresentStore s;
    s.reset(PresentStore::levelList());
    for (auto [c, r] : {std::pair{1, 4}, {3, 4}, {0, 4}, {11, 5}, {5, 9}, {-3, -1}}) {
        s.press(c, r);
        EXPECT_FALSE(s.dragging()) << c << "," << r;
        EXPECT_EQ(s.move(c + 1, r), PresentStore::MoveResult::Ignored);
        EXPECT_FALSE(s.release(c + 1, r));
    }
    EXPECT_EQ(rowsOf(s), kVexedStart);
}

TEST(PresentStore, ResetAfterSomeMovesRestoresTheStart)
{
    PresentStore s;
    s.reset(PresentStore::levelList());
    slide(s, 2, 4, 1);
    slide(s, 3, 7, 1);
    ASSERT_NE(rowsOf(s), kVexedStart);
    s.reset(PresentStore::levelList());
    EXPECT_EQ(rowsOf(s), kVexedStart);
}

// Plays a script of words: "24r" slides the present at column 2, row 4 one
// column right ("l" left, "." press and release in place), "U" is undo, "Y"
// redo, "R" a reset, "*" the level's fourteen moves.
void run(PresentStore &s, const std::string &script)
{
    std::istringstream words(script);
    for (std::string w; words >> w;) {
        if (w == "U")
            s.undo();
        else if (w == "Y")
            s.redo();
        else if (w == "R")
            s.reset(PresentStore::levelList());
        else if (w == "*")
            run(s, "24r 37r 55l 73l 74l 64l 76l 66l 56l 86l 26r 37r 67r 77r");
        else
            slide(s, w[0] - '0', w[1] - '0', w[2] == 'r' ? 1 : w[2] == 'l' ? -1 : 0);
    }
}

struct VexedUndoCase {
    const char *name;
    std::string script;
    std::string same; // a script without undo that leaves the same room
    bool canRedo;
};

void PrintTo(const VexedUndoCase &k, std::ostream *os) { *os << k.name; }

class PresentUndo : public ::testing::TestWithParam<VexedUndoCase> {};

TEST_P(PresentUndo, LeavesTheRoomOfThePlainPlay)
{
    const VexedUndoCase &k = GetParam();
    PresentStore s, plain;
    s.reset(PresentStore::levelList());
    plain.reset(PresentStore::levelList());
    run(s, k.script);
    run(plain, k.same);
    EXPECT_EQ(rowsOf(s), rowsOf(plain));
    EXPECT_EQ(s.canRedo(), k.canRedo);
    EXPECT_FALSE(s.dragging());
}

INSTANTIATE_TEST_SUITE_P(
    PresentStore, PresentUndo,
    ::testing::Values(
        VexedUndoCase{"OneDragTakenBack", "24r U", "", true},
        // "55l" drops a present, and three others vanish after it: one move.
        VexedUndoCase{"ADragWithAllThatFellAndVanished", "24r 37r 55l U", "24r 37r", true},
        VexedUndoCase{"AllBackToTheStart", "24r 37r 55l 73l U U U U U", "", true},
        VexedUndoCase{"RedoToTheSameRoom", "24r 37r 55l 73l U U U U Y Y Y Y", "24r 37r 55l 73l", false},
        VexedUndoCase{"HalfWayBackAndForth", "24r 37r 55l U U Y", "24r 37r", true},
        VexedUndoCase{"ANewMoveDropsTheRedo", "24r 37r U 26r Y", "24r 26r", false},
        // A press and release that changed nothing is no move.
        VexedUndoCase{"ADragThatChangedNothingIsNoMove", "24r 37. U", "", true},
        VexedUndoCase{"ADragIntoAWallIsNoMove", "24r 25l U", "", true},
        VexedUndoCase{"NothingAfterTheWin", "* U U", "*", false},
        VexedUndoCase{"AResetForgets", "24r R", "", false}),
    [](const ::testing::TestParamInfo<VexedUndoCase> &info) { return std::string(info.param.name); });

TEST(PresentStore, UndoNamesThePressedCellAndWaitsForAHeldPresent)
{
    PresentStore s;
    s.reset(PresentStore::levelList());
    slide(s, 2, 4, 1);
    s.press(3, 7);
    EXPECT_FALSE(s.undo().has_value()) << "a present in hand";
    s.release(3, 7);
    const auto where = s.undo();
    ASSERT_TRUE(where.has_value());
    EXPECT_EQ(std::pair(where->column, where->row), std::pair(2, 4));
    EXPECT_EQ(rowsOf(s), kVexedStart);
    s.press(2, 5);
    EXPECT_FALSE(s.redo().has_value()) << "a present in hand";
    s.release(2, 5);
    EXPECT_TRUE(s.redo().has_value());
    EXPECT_EQ(s.at(3, 7), 'a');
}

TEST(PresentStore, AReleaseTellsWhereThePresentCameToRest)
{
    PresentStore s;
    s.reset(PresentStore::levelList());
    slide(s, 2, 4, 1); // falls from row 4 to row 7 in column 3
    EXPECT_EQ(std::pair(s.landedColumn(), s.landedRow()), std::pair(3, 7));
}

} // namespace
