// Lamp placement rules, without a window: reading and turning the level,
// placing and taking away lamps, the light they cast and the verdict.
#include "grids/lampboard.h"

#include "app/random.h"

#include <QPoint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Orientation {
    bool transpose;
    bool flipTopBottom;
    bool flipLeftRight;
};

const Orientation kAllOrientations[8] = {
    {false, false, false}, {false, false, true}, {false, true, false}, {false, true, true},
    {true, false, false},  {true, false, true},  {true, true, false},  {true, true, true},
};

// Where a cell of the level text lands on the turned board.
QPoint turned(QPoint level, const Orientation &o)
{
    QPoint p = level;
    if (o.transpose)
        p = QPoint(p.y(), p.x());
    if (o.flipTopBottom)
        p.setY(11 - p.y());
    if (o.flipLeftRight)
        p.setX(11 - p.x());
    return p;
}

// The level's own letter at column c, row r (both 1..10), before turning.
QChar levelChar(int c, int r) { return LampBoard::levelList()[c][r - 1]; }

LampBoard boardIn(const Orientation &o)
{
    LampBoard b;
    b.readLevel(LampBoard::levelList());
    b.turn(o.transpose, o.flipTopBottom, o.flipLeftRight);
    return b;
}

bool allWhiteLit(const LampBoard &b)
{
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (b.isWhite(c, r) && !b.isLit(c, r))
                return false;
    return true;
}

} // namespace

TEST(LampBoardRules, LevelLinesAreColumnsFromTheTop)
{
    const LampBoard b = boardIn({false, false, false});
    EXPECT_EQ(b.kind(1, 1), LampBoard::kWhite);         // "x"
    EXPECT_EQ(b.kind(1, 6), LampBoard::kSolutionLamp);  // column 1 "xxxxxoxxxx"
    EXPECT_EQ(b.kind(2, 1), 1);                         // "0"
    EXPECT_EQ(b.number(2, 1), 0);
    EXPECT_EQ(b.number(2, 6), 2);
    EXPECT_EQ(b.kind(2, 9), LampBoard::kBlack);         // "s"
    EXPECT_EQ(b.number(2, 9), -1);
    EXPECT_EQ(b.number(9, 5), 4);
    EXPECT_TRUE(b.isWhite(1, 6));
    EXPECT_FALSE(b.isWhite(2, 1));
}

TEST(LampBoardRules, UnknownLettersAreBlackCells)
{
    LampBoard b;
    QStringList lines = LampBoard::levelList();
    lines[1] = QStringLiteral("x5?Sxxxxx"); // one character short, too
    b.readLevel(lines);
    EXPECT_EQ(b.kind(1, 2), LampBoard::kBlack);
    EXPECT_EQ(b.kind(1, 3), LampBoard::kBlack);
    EXPECT_EQ(b.kind(1, 4), LampBoard::kBlack);
    EXPECT_EQ(b.kind(1, 10), LampBoard::kBlack);
}

TEST(LampBoardRules, EveryOrientationMovesEveryCell)
{
    for (const Orientation &o : kAllOrientations) {
        const LampBoard plain = boardIn({false, false, false});
        const LampBoard b = boardIn(o);
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r) {
                const QPoint to = turned(QPoint(c, r), o);
                EXPECT_EQ(b.kind(to.x(), to.y()), plain.kind(c, r));
            }
    }
}

TEST(LampBoardRules, ResetTossesTransposeThenTopBottomThenLeftRight)
{
    // The draws below 0.5 of the first three draws after each seed.
    struct Case {
        std::uint32_t seed;
        Orientation expected;
    };
    const Case cases[] = {
        {2, {true, false, false}},  {7, {true, false, true}},  {16, {false, true, true}},
        {17, {false, true, false}}, {4, {true, true, true}},   {18, {false, false, true}},
    };
    for (const Case &k : cases) {
        SetSeed(k.seed);
        LampBoard b;
        b.reset(LampBoard::levelList());
        const LampBoard expected = boardIn(k.expected);
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                ASSERT_EQ(b.kind(c, r), expected.kind(c, r)) << "seed " << k.seed;
        // Exactly three draws.
        const std::uint32_t after = RandomState();
        SetSeed(k.seed);
        for (int i = 0; i < 3; ++i)
            RandomReal();
        EXPECT_EQ(after, RandomState());
    }
}

TEST(LampBoardRules, ALampLightsItsSegmentsUpToBlackCells)
{
    LampBoard b = boardIn({false, false, false});
    // Column 4 reads "ox1o3xoso3": a lamp in row 6 lights rows 6 and 7 of it,
    // and row 6 between the numbered cells of columns 2 and 5.
    ASSERT_TRUE(b.press(4, 6));
    EXPECT_TRUE(b.hasLamp(4, 6));
    EXPECT_TRUE(b.isLit(4, 6));
    EXPECT_TRUE(b.isLit(4, 7));
    EXPECT_FALSE(b.isLit(4, 9)); // behind "s" in row 8
    EXPECT_FALSE(b.isLit(4, 4));
    EXPECT_TRUE(b.isLit(3, 6));
    EXPECT_FALSE(b.isLit(1, 6)); // behind "2" of column 2
    EXPECT_FALSE(b.isLit(6, 6));
    // A press on a lit cell does nothing; pressing the lamp again removes it.
    EXPECT_FALSE(b.press(4, 7));
    EXPECT_FALSE(b.hasLamp(4, 7));
    ASSERT_TRUE(b.press(4, 6));
    EXPECT_FALSE(b.hasLamp(4, 6));
    EXPECT_FALSE(b.isLit(4, 7));
}

TEST(LampBoardRules, ASegmentStaysLitWhileAnotherLampLightsIt)
{
    LampBoard b = boardIn({false, false, false});
    // Row 1: columns 1, 3..6 white, 2 and 7 numbered; column 1 "xxxxxoxxxx".
    ASSERT_TRUE(b.press(3, 1));
    // Column 3 "xxxxoxsxxo": rows 1..6 are one segment, so (3, 3) is lit.
    EXPECT_FALSE(b.press(3, 3));
    EXPECT_FALSE(b.hasLamp(3, 3));
    ASSERT_TRUE(b.press(6, 2));    // column 6 "xxoxsosoxx" rows 1..4, row 2 across
    EXPECT_TRUE(b.isLit(4, 2));
    ASSERT_TRUE(b.press(3, 1));   // remove the first lamp
    EXPECT_TRUE(b.isLit(3, 2));   // still lit from (6, 2) along row 2
    EXPECT_FALSE(b.isLit(3, 1));
}

TEST(LampBoardRules, BlackCellsAndOutsideTakeNoLamp)
{
    LampBoard b = boardIn({false, false, false});
    for (QPoint p : {QPoint(2, 1), QPoint(2, 9), QPoint(0, 3), QPoint(11, 3), QPoint(3, 0), QPoint(3, 11),
                     QPoint(-1, -1)}) {
        EXPECT_FALSE(b.press(p.x(), p.y()));
    }
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            EXPECT_FALSE(b.hasLamp(c, r));
}

TEST(LampBoardRules, TheMarkedCellsSolveEveryOrientation)
{
    for (const Orientation &o : kAllOrientations) {
        LampBoard b = boardIn(o);
        int lamps = 0;
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                if (b.kind(c, r) == LampBoard::kSolutionLamp) {
                    EXPECT_FALSE(b.isSolved());
                    EXPECT_TRUE(b.press(c, r));
                    ++lamps;
                }
        EXPECT_EQ(lamps, 22);
        EXPECT_TRUE(b.isSolved());
        // Taking any lamp away spoils it again.
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                if (b.hasLamp(c, r)) {
                    b.press(c, r);
                    EXPECT_FALSE(b.isSolved());
                    b.press(c, r);
                }
    }
}

TEST(LampBoardRules, AllLitButAWrongNumberIsNotSolved)
{
    // The solution with the lamp of column 2, row 7 moved down to row 8 lights
    // every white cell but leaves the "2" above it with one lamp.
    for (const Orientation &o : kAllOrientations) {
        LampBoard b = boardIn(o);
        const QPoint moved = turned(QPoint(2, 7), o), target = turned(QPoint(2, 8), o);
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                if (b.kind(c, r) == LampBoard::kSolutionLamp && QPoint(c, r) != moved) {
                    ASSERT_TRUE(b.press(c, r));
                }
        ASSERT_TRUE(b.press(target.x(), target.y()));
        EXPECT_TRUE(allWhiteLit(b));
        const QPoint two = turned(QPoint(2, 6), o);
        EXPECT_EQ(b.number(two.x(), two.y()), 2);
        EXPECT_EQ(b.lampsAround(two.x(), two.y()), 1);
        EXPECT_FALSE(b.isSolved());
    }
    EXPECT_EQ(levelChar(2, 7), QLatin1Char('o'));
    EXPECT_EQ(levelChar(2, 8), QLatin1Char('x'));
}

namespace {
// The board as a picture in letters, row by row: "L" lamp, "+" lit, "." dark
// white, "#" black.
std::string picture(const LampBoard &b)
{
    std::string s;
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
            s += b.hasLamp(c, r) ? 'L' : !b.isWhite(c, r) ? '#' : b.isLit(c, r) ? '+' : '.';
    return s;
}
} // namespace

// A move is a lamp placed or taken away: undo goes back move by move to the
// start, each time to the cell of the move, and redo forward again; a press
// that changes nothing is no move.
TEST(LampBoardRules, UndoAndRedoRetraceTheMoves)
{
    struct Case {
        const char *name;
        std::vector<QPoint> presses;
        int moves;
    };
    // Unturned: column 1 is all white, (2, 1) is the black "0".
    const Case cases[] = {
        {"three lamps", {{1, 1}, {3, 1}, {4, 2}}, 3},
        {"a lamp placed and taken away", {{1, 1}, {1, 1}}, 2},
        {"a lit cell, a black cell and the margin are no moves", {{1, 1}, {1, 2}, {2, 1}, {0, 5}, {3, 1}}, 2},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        LampBoard b = boardIn({false, false, false});
        std::vector<std::string> states{picture(b)};
        std::vector<QPoint> where;
        for (const QPoint &p : k.presses)
            if (b.press(p.x(), p.y())) {
                states.push_back(picture(b));
                where.push_back(p);
            }
        ASSERT_EQ(int(where.size()), k.moves);

        for (int m = k.moves; m > 0; --m) {
            const auto step = b.undo();
            ASSERT_TRUE(step.has_value()) << m;
            EXPECT_EQ(QPoint(step->column, step->row), where[std::size_t(m - 1)]);
            EXPECT_EQ(picture(b), states[std::size_t(m - 1)]) << "back before move " << m;
        }
        EXPECT_FALSE(b.undo().has_value()) << "nothing before the start";
        for (int m = 1; m <= k.moves; ++m) {
            const auto step = b.redo();
            ASSERT_TRUE(step.has_value()) << m;
            EXPECT_EQ(QPoint(step->column, step->row), where[std::size_t(m - 1)]);
            EXPECT_EQ(picture(b), states[std::size_t(m)]) << "forward after move " << m;
        }
        EXPECT_FALSE(b.redo().has_value());

        // A new move after an undo drops what could be redone.
        ASSERT_TRUE(b.undo().has_value());
        EXPECT_TRUE(b.canRedo());
        ASSERT_TRUE(b.press(10, 10));
        EXPECT_FALSE(b.canRedo());
        EXPECT_FALSE(b.redo().has_value());
        EXPECT_TRUE(b.hasLamp(10, 10));

        // A new level starts without moves.
        b.reset(LampBoard::levelList());
        EXPECT_FALSE(b.canUndo());
        EXPECT_FALSE(b.undo().has_value());
    }
}

TEST(LampBoardRules, ASolvedRoomKeepsItsLamps)
{
    LampBoard b = boardIn({false, false, false});
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (b.kind(c, r) == LampBoard::kSolutionLamp) {
                ASSERT_TRUE(b.press(c, r));
            }
    ASSERT_TRUE(b.isSolved());
    const std::string solved = picture(b);
    EXPECT_FALSE(b.canUndo());
    EXPECT_FALSE(b.undo().has_value());
    EXPECT_FALSE(b.redo().has_value());
    EXPECT_EQ(picture(b), solved);
}
