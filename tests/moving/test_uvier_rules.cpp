// The tilting board without a window: the level, tilts that count without
// moving, the level's twenty tilts, that no shorter way exists, and tilts
// taken back.
#include "moving/uvier_rules.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <queue>
#include <utility>

namespace {

using D = TiltBoard::Direction;

// "l" has no case of its own: every letter but u, r and d means Left, and play relies on that too.
D directionOf(QChar letter)
{
    switch (letter.unicode()) {
    case 'u': return D::Up;
    case 'r': return D::Right;
    case 'd': return D::Down;
    default: return D::Left;
    }
}

TiltBoard level()
{
    TiltBoard b;
    b.reset(TiltBoard::levelList());
    return b;
}

TEST(TiltBoard, TheLevelReadsBallTargetAndWalls)
{
    const TiltBoard b = level();
    EXPECT_EQ(b.columns(), 9);
    EXPECT_EQ(b.rows(), 9);
    EXPECT_EQ(std::pair(b.ballColumn(), b.ballRow()), std::pair(6, 4));
    EXPECT_EQ(std::pair(b.targetColumn(), b.targetRow()), std::pair(4, 6));
    EXPECT_EQ(b.moves(), 0);
    // Row 1: right of columns 3 and 7; column 9: below rows 1, 4 and 6.
    for (int c = 0; c <= 9; ++c)
        EXPECT_EQ(b.sideWall(c, 1), c == 3 || c == 7) << c;
    // Both loops run from 0 to 9, so they also show that the outer edge is not reported as a wall.
    for (int r = 0; r <= 9; ++r)
        EXPECT_EQ(b.bottomWall(9, r), r == 1 || r == 4 || r == 6) << r;
    int sides = 0, bottoms = 0;
    for (int c = 0; c <= 9; ++c)
        for (int r = 0; r <= 9; ++r) {
            sides += b.sideWall(c, r);
            bottoms += b.bottomWall(c, r);
        }
    EXPECT_EQ(sides, 15);
    EXPECT_EQ(bottoms, 19);
}

// column and row are where the ball comes to rest; cells is how far it rolled, which tilt returns
// and which is also the number of its callbacks.
struct TiltCase {
    const char *name;
    D direction;
    int column, row, cells;
};

class FirstTilt : public ::testing::TestWithParam<TiltCase> {};

TEST_P(FirstTilt, FromTheStart)
{
    const TiltCase &k = GetParam();
    TiltBoard b = level();
    int shown = 0;
    // tilt calls back once per cell rolled; the comma raises the count and then yields true, which
    // lets the ball roll on.
    EXPECT_EQ(b.tilt(k.direction, [&] { return ++shown, true; }), k.cells);
    EXPECT_EQ(shown, k.cells);
    EXPECT_EQ(std::pair(b.ballColumn(), b.ballRow()), std::pair(k.column, k.row));
    EXPECT_EQ(b.moves(), 1); // a tilt counts, also when the ball cannot move
}

// From (6, 4), Right runs over columns 7, 8 and 9 to the edge, Up runs over rows 3 and 2 to a
// wall, and Left and Down do not move.
INSTANTIATE_TEST_SUITE_P(TiltBoard, FirstTilt,
                         ::testing::Values(TiltCase{"RightToTheEdge", D::Right, 9, 4, 3},
                                           TiltCase{"LeftAgainstAWall", D::Left, 6, 4, 0},
                                           TiltCase{"UpToTheWallBelowRow1", D::Up, 6, 2, 2},
                                           TiltCase{"DownToTheWallBelowRow4", D::Down, 6, 4, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TiltBoard, TheTwentyTiltsOfTheListReachTheTargetWithTheLast)
{
    TiltBoard b = level();
    const QString tilts = TiltBoard::levelList()[20];
    ASSERT_EQ(tilts.size(), 20);
    for (int i = 0; i < tilts.size(); ++i) {
        b.tilt(directionOf(tilts[i]), [&] {
            EXPECT_TRUE(!b.isSolved() || i == 19) << "the ball passes the target in tilt " << i + 1;
            return true;
        });
    }
    EXPECT_TRUE(b.isSolved());
    EXPECT_EQ(b.moves(), 20);
}

TEST(TiltBoard, NoFewerTiltsReachTheTarget)
{
    // Breadth-first over the ball's resting cells; the ball wins as soon as
    // it passes over the target.
    const TiltBoard start = level();
    // A resting cell is entered once, with the count that first reached it, so the search ends
    // after at most 81 cells.
    std::map<std::pair<int, int>, int> seen{{{start.ballColumn(), start.ballRow()}, 0}};
    std::queue<TiltBoard> open;
    open.push(start);
    int least = -1;
    while (!open.empty() && least < 0) {
        const TiltBoard b = open.front();
        open.pop();
        for (D d : {D::Up, D::Right, D::Down, D::Left}) {
            TiltBoard next = b;
            bool won = false;
            // Returning false stops the ball on the target; without it the ball could roll on and
            // leave the target again within the same tilt.
            next.tilt(d, [&] { return !(won = next.isSolved()); });
            if (won) {
                // The queue hands out boards in the order of their counts, so the first win found
                // has the fewest tilts.
                least = next.moves();
                break;
            }
            // A blocked tilt ends on a cell already seen and is dropped here, though its copy
            // counted a move.
            if (seen.emplace(std::pair(next.ballColumn(), next.ballRow()), next.moves()).second)
                open.push(next);
        }
    }
    EXPECT_EQ(least, 20);
}

TEST(TiltBoard, ResetRestoresTheStartAndTheCount)
{
    TiltBoard b = level();
    b.tilt(D::Right);
    b.tilt(D::Down);
    ASSERT_EQ(b.moves(), 2);
    b.reset(TiltBoard::levelList());
    EXPECT_EQ(std::pair(b.ballColumn(), b.ballRow()), std::pair(6, 4));
    EXPECT_EQ(b.moves(), 0);
}

TEST(TiltBoard, EmptyLinesMeanNoWallsAndTheEdgeStopsTheBall)
{
    TiltBoard b;
    // The lines are the size, the ball and target, then the side walls row by row and the bottom
    // walls column by column: 2 + 2 + 3 = 7. On the 9 by 9 level that makes 20 lines, so the tilts
    // sit at index 20.
    b.reset({QStringLiteral("3,2"), QStringLiteral("1,1:3,2"), QString(), QStringLiteral("1"), QString(),
             QStringLiteral("1"), QString()});
    EXPECT_EQ(b.tilt(D::Right), 2);
    EXPECT_EQ(b.tilt(D::Down), 1);
    EXPECT_TRUE(b.isSolved());
    // Row 2 has a wall right of column 1; column 2 one below row 1.
    EXPECT_EQ(b.tilt(D::Left), 1);
    // Left has taken the ball one cell off the target (3, 2): the board itself still tilts after a
    // win.
    EXPECT_EQ(std::pair(b.ballColumn(), b.ballRow()), std::pair(2, 2));
    EXPECT_EQ(b.tilt(D::Up), 0);
    EXPECT_EQ(b.moves(), 4);
}

// Plays tilts "u", "r", "d", "l", undo "U", redo "Y", reset "R" and "*" for
// the level's twenty tilts.
void play(TiltBoard &b, const std::string &input)
{
    for (char ch : input) {
        if (ch == 'U')
            b.undo();
        else if (ch == 'Y')
            b.redo();
        else if (ch == 'R')
            b.reset(TiltBoard::levelList());
        else if (ch == '*')
            play(b, TiltBoard::levelList()[20].toStdString());
        else
            b.tilt(directionOf(QChar(ch)));
    }
}

struct VierUndoCase {
    const char *name;
    std::string input;
    std::string same; // tilts without undo that leave the same ball and count
    bool canRedo;
};

void PrintTo(const VierUndoCase &k, std::ostream *os) { *os << k.name; }

class TiltUndo : public ::testing::TestWithParam<VierUndoCase> {};

TEST_P(TiltUndo, LeavesTheBallAndCountOfThePlainPlay)
{
    const VierUndoCase &k = GetParam();
    // Both boards start alike; one plays the undos and redos, the other the plain tilts they
    // should amount to.
    TiltBoard b = level(), plain = level();
    play(b, k.input);
    play(plain, k.same);
    EXPECT_EQ(std::pair(b.ballColumn(), b.ballRow()), std::pair(plain.ballColumn(), plain.ballRow()));
    EXPECT_EQ(b.moves(), plain.moves());
    EXPECT_EQ(b.canRedo(), k.canRedo);
}

// In "urdUUlY" the two undos leave u, l is then the second tilt and Y finds nothing to redo, so
// ball and count match "ul". "urdlUUUUU" has one undo too many, which changes nothing.
INSTANTIATE_TEST_SUITE_P(
    TiltBoard, TiltUndo,
    ::testing::Values(VierUndoCase{"ATiltWithItsCount", "rdU", "r", true},
                      VierUndoCase{"ATiltThatMovedNothingStillCounted", "lU", "", true},
                      VierUndoCase{"AllBackToTheStart", "urdlUUUUU", "", true},
                      VierUndoCase{"RedoToTheSameBallAndCount", "urdlUUUUYYYYY", "urdl", false},
                      VierUndoCase{"ANewTiltDropsTheRedo", "urdUUlY", "ul", false},
                      VierUndoCase{"AResetForgets", "urRU", "", false},
                      VierUndoCase{"NothingAfterTheWin", "*UU", "*", false}),
    [](const ::testing::TestParamInfo<VierUndoCase> &info) { return std::string(info.param.name); });

TEST(TiltBoard, UndoNamesTheBallsCellBeforeTheTilt)
{
    TiltBoard b = level();
    b.tilt(D::Right);
    const auto where = b.undo();
    ASSERT_TRUE(where.has_value());
    EXPECT_EQ(std::pair(where->column, where->row), std::pair(6, 4));
}

} // namespace
