// The box-pushing rules without a window: reading levels, the elf's steps and
// pushes, the target places under him and under the boxes, taking steps back,
// a full solution.
#include "moving/sokoban_rules.h"
#include "sokoban_solution.h"

#include <QPoint>
#include <gtest/gtest.h>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// Rows first..last of the room, trailing blanks cut.
Rows rowsOf(const StoreRoom &room, int first, int last)
{
    // Cells are read through at(), which gives 'X' for a box and 's' for the elf even where a
    // place lies beneath, so a place under them can't be seen in these rows. Tests that care about
    // it ask isPlace().
    Rows out;
    for (int r = first; r <= last; ++r) {
        std::string line;
        for (int c = 1; c <= StoreRoom::kLevelColumns; ++c)
            line += room.at(c, r);
        // For a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
        // line is erased and the row becomes "".
        line.erase(line.find_last_not_of(' ') + 1);
        out.push_back(line);
    }
    return out;
}

// Builds a room from bare rows by putting them between a header for number 7 and a following
// header line, then loading number 7. A level shorter than sixteen rows is moved down to the
// middle, so callers must add that shift when they look at rows.
StoreRoom roomOf(const QStringList &rows)
{
    StoreRoom room;
    QStringList list{QStringLiteral("[7")};
    list << rows << QStringLiteral("[#");
    EXPECT_TRUE(room.load(list, 7));
    return room;
}

TEST(SokobanRoom, Level51StartsWithTheElfBesideABox)
{
    StoreRoom room;
    ASSERT_TRUE(room.load(StoreRoom::levelList(), 51));
    EXPECT_EQ(room.elfColumn(), 5);
    EXPECT_EQ(room.elfRow(), 5);
    EXPECT_EQ(room.at(6, 5), 'X');
    EXPECT_EQ(room.boxCount(), 15);
    EXPECT_EQ(room.placeCount(), 15);
    EXPECT_FALSE(room.isSolved());
    // Fifteen rows: not moved; row 16 and everything right of the level is floor.
    EXPECT_EQ(room.at(10, 1), 'M');
    // Rows{""} is one blank row, not an empty list, and matches what rowsOf gives for a single row
    // of floor.
    EXPECT_EQ(rowsOf(room, 16, 16), Rows{""});
    EXPECT_EQ(room.at(23, 5), ' ');
    // Cells outside the room read as wall: column 24 here, and rows 0 and 17 below. The edge thus
    // stops the elf even where a level draws no wall of its own.
    EXPECT_EQ(room.at(24, 5), 'M');
    EXPECT_EQ(room.at(5, 0), 'M');
    EXPECT_EQ(room.at(5, 17), 'M');
}

TEST(SokobanRoom, StartMovesLeftIntoTheWallAndRightPushesTheBox)
{
    StoreRoom room;
    room.load(StoreRoom::levelList(), 51);
    // A step returns false when it is blocked, and the elf stays where he was.
    EXPECT_FALSE(room.left());
    EXPECT_EQ(room.elfColumn(), 5);
    EXPECT_TRUE(room.right());
    EXPECT_EQ(rowsOf(room, 5, 5), Rows{"   M sXX M X  M"});
    EXPECT_EQ(room.elfColumn(), 6);
    // Now the box has another box behind it.
    EXPECT_FALSE(room.right());
    // A refused push must leave the whole row as it was: neither the elf nor the first box may
    // move when the second box blocks the way.
    EXPECT_EQ(rowsOf(room, 5, 5), Rows{"   M sXX M X  M"});
}

struct StepCase {
    const char *name;
    QStringList level;
    std::string moves; // l, r, u, d
    Rows after;
    // Only the result of the last step counts, so a case may hold earlier steps with another
    // outcome.
    bool moved; // the last step changed something
};

// GoogleTest finds PrintTo by the type of its argument, so it must stay in the same namespace as
// the struct. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const StepCase &k, std::ostream *os) { *os << k.name; }

class SokobanSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(SokobanSteps, Room)
{
    const StepCase &k = GetParam();
    StoreRoom room = roomOf(k.level);
    // The first room row the level takes up after centring. Three rows give (16 - 3) / 2 + 1 = 7,
    // five give 6; the division rounds down, so an odd spare row ends up below the level.
    const int first = (StoreRoom::kLevelRows - int(k.level.size())) / 2 + 1;
    bool moved = false;
    for (char m : k.moves)
        moved = m == 'l' ? room.left() : m == 'r' ? room.right() : m == 'u' ? room.up() : room.down();
    EXPECT_EQ(rowsOf(room, first, first + int(k.level.size()) - 1), k.after);
    EXPECT_EQ(moved, k.moved);
}

// The expected rows show places only where nothing stands on them. In "Ms*  M" with "rr", the
// first push puts the elf on the place in column 3 and the box in column 4; the second moves both
// on, and the place shows again: "M -sXM".
INSTANTIATE_TEST_SUITE_P(
    SokobanRoom, SokobanSteps,
    ::testing::Values(
        StepCase{"BoxAgainstAWall", {"MMMMM", "MsXMM", "MMMMM"}, "r", {"MMMMM", "MsXMM", "MMMMM"}, false},
        StepCase{"BoxIntoABox", {"MMMMMM", "MsXX M", "MMMMMM"}, "r", {"MMMMMM", "MsXX M", "MMMMMM"}, false},
        StepCase{"BoxOntoAPlace", {"MMMMM", "MsX-M", "MMMMM"}, "r", {"MMMMM", "M sXM", "MMMMM"}, true},
        StepCase{"APlaceShowsAgainAfterTheElfLeft", {"MMMMM", "Ms- M", "MMMMM"}, "rr", {"MMMMM", "M -sM", "MMMMM"},
                 true},
        StepCase{"ABoxPushedOffAPlaceLeavesItFree", {"MMMMMM", "Ms*  M", "MMMMMM"}, "rr",
                 {"MMMMMM", "M -sXM", "MMMMMM"}, true},
        StepCase{"TheElfStartingOnAPlaceLeavesItMarked", {"MMMM", "M:*M", "M  M", "MMMM"}, "d",
                 {"MMMM", "M-XM", "Ms M", "MMMM"}, true},
        StepCase{"UpAndDown", {"MMMM", "M  M", "MsXM", "M  M", "MMMM"}, "ud", {"MMMM", "M  M", "MsXM", "M  M", "MMMM"},
                 true}),
    [](const ::testing::TestParamInfo<StepCase> &info) { return std::string(info.param.name); });

TEST(SokobanRoom, ShortLevelsSitInTheVerticalMiddle)
{
    // Four rows are moved down by six; the rows around them are floor.
    StoreRoom room = roomOf({"MMMM", "Ms-M", "M*XM", "MMMM"});
    // The extra parentheses are needed: the preprocessor would otherwise split the braced list at
    // its commas into further macro arguments. The '*' of the third level row comes out as 'X',
    // since at() shows just the box.
    EXPECT_EQ(rowsOf(room, 1, 16), (Rows{"", "", "", "", "", "", "MMMM", "Ms-M", "MXXM", "MMMM", "", "", "", "", "", ""}));
    EXPECT_EQ(room.elfColumn(), 2);
    EXPECT_EQ(room.elfRow(), 8);
    EXPECT_TRUE(room.isPlace(3, 8));
    EXPECT_TRUE(room.isPlace(2, 9));
    // Column 3 of that row holds a plain 'X', a box off the places, which is also why the room
    // isn't solved.
    EXPECT_FALSE(room.isPlace(3, 9));
    EXPECT_FALSE(room.isSolved());
}

TEST(SokobanRoom, ALevelEndsAtSixteenRowsOrTheNextHeader)
{
    StoreRoom room;
    QStringList list{QStringLiteral("[3")};
    // The digit tells the twenty lines apart. The sixteenth has i = 15 and so reads "M5"; the four
    // after it must be left out.
    for (int i = 0; i < 20; ++i)
        list << QStringLiteral("M%1").arg(i % 10);
    ASSERT_TRUE(room.load(list, 3));
    EXPECT_EQ(room.at(2, 16), '5'); // the sixteenth line, unmoved
    EXPECT_EQ(room.at(2, 17), 'M');

    // Loading into the same room replaces the sixteen rows from before. The 'X' below the header
    // "[4" belongs to the next level, so no box may be counted.
    ASSERT_TRUE(room.load({QStringLiteral("[3"), QStringLiteral("s"), QStringLiteral("[4"), QStringLiteral("X")}, 3));
    EXPECT_EQ(room.at(1, 8), 's'); // one row, moved down by seven
    EXPECT_EQ(room.boxCount(), 0);
    EXPECT_FALSE(room.load(StoreRoom::levelList(), 52));
    // A failed load doesn't keep the old room: the cell that held the elf a moment ago now reads
    // as wall.
    EXPECT_EQ(room.at(1, 8), 'M');
}

// Moves: l, r, u, d step; z takes the last step back.
struct UndoCase {
    const char *name;
    QStringList level;
    std::string moves;
    Rows after;
    // Stays false if the last z found nothing to take back, even when an earlier z did, as in
    // "rzz".
    bool undone;       // the last z took a step back
    int stepsTaken;    // what is left to take back
    // Both numbers count from 1. In a three-row level, row 2 is room row 2 + 7 - 1 = 8.
    QPoint elf;        // column, row in the level's own rows
};

void PrintTo(const UndoCase &k, std::ostream *os) { *os << k.name; }

class SokobanUndo : public ::testing::TestWithParam<UndoCase> {};

TEST_P(SokobanUndo, Room)
{
    const UndoCase &k = GetParam();
    StoreRoom room = roomOf(k.level);
    const int first = (StoreRoom::kLevelRows - int(k.level.size())) / 2 + 1;
    bool undone = false;
    // Results of ordinary steps are dropped on purpose: some cases walk into a wall or a blocked
    // box to show that such a step leaves nothing for z to take back.
    for (char m : k.moves) {
        if (m == 'z')
            undone = room.undo();
        else
            m == 'l' ? room.left() : m == 'r' ? room.right() : m == 'u' ? room.up() : room.down();
    }
    EXPECT_EQ(rowsOf(room, first, first + int(k.level.size()) - 1), k.after);
    EXPECT_EQ(undone, k.undone);
    EXPECT_EQ(room.stepsTaken(), k.stepsTaken);
    EXPECT_EQ(room.elfColumn(), k.elf.x());
    EXPECT_EQ(room.elfRow(), k.elf.y() + first - 1);
    // The places are where the level put them, whatever stands on them.
    for (int r = 0; r < int(k.level.size()); ++r)
        for (int c = 0; c < int(k.level[r].size()); ++c) {
            const char ch = k.level[r][c].toLatin1();
            // Checks every cell of the level, so both a lost place and one wrongly gained are
            // noticed, including places hidden under a box or the elf that the rows above can't
            // show.
            EXPECT_EQ(room.isPlace(c + 1, r + first), ch == '-' || ch == '*' || ch == ':') << c + 1 << "," << r + 1;
        }
}

// Each z takes back one step only. In "Ms X  M" with "rrrzz" the elf walks to column 3, then
// pushes the box twice; the two z undo the pushes, leaving him in column 3, the box in column 4
// and one step still to take back.
INSTANTIATE_TEST_SUITE_P(
    SokobanRoom, SokobanUndo,
    ::testing::Values(
        UndoCase{"AStepGoesBack", {"MMMMM", "Ms  M", "MMMMM"}, "rz", {"MMMMM", "Ms  M", "MMMMM"}, true, 0, {2, 2}},
        UndoCase{"APushGoesBackWithItsBox", {"MMMMMM", "MsX  M", "MMMMMM"}, "rz", {"MMMMMM", "MsX  M", "MMMMMM"}, true,
                 0, {2, 2}},
        // A second place keeps the room out of order: the push that orders it is not taken back.
        UndoCase{"APushOntoAPlaceGoesBackAndThePlaceShows", {"MMMMM", "MsX-M", "M  -M", "MMMMM"}, "rz",
                 {"MMMMM", "MsX-M", "M  -M", "MMMMM"}, true, 0, {2, 2}},
        UndoCase{"APushOffAPlacePutsTheBoxBackOnIt", {"MMMMMM", "Ms*  M", "MMMMMM"}, "rz",
                 {"MMMMMM", "MsX  M", "MMMMMM"}, true, 0, {2, 2}},
        UndoCase{"TwoStepsOffAPlaceOneBack", {"MMMMM", "M:  M", "MMMMM"}, "rrz", {"MMMMM", "M-s M", "MMMMM"}, true,
                 1, {3, 2}},
        UndoCase{"LeavingAPlaceTakenBack", {"MMMMM", "M:  M", "MMMMM"}, "rz", {"MMMMM", "Ms  M", "MMMMM"}, true, 0,
                 {2, 2}},
        UndoCase{"OneStepAPress", {"MMMMMMM", "Ms X  M", "MMMMMMM"}, "rrrzz", {"MMMMMMM", "M sX  M", "MMMMMMM"}, true,
                 1, {3, 2}},
        UndoCase{"UpAndDownPushesGoBack", {"MMM", "M M", "MXM", "MsM", "M M", "MMM"}, "uzdz",
                 {"MMM", "M M", "MXM", "MsM", "M M", "MMM"}, true, 0, {2, 4}},
        UndoCase{"AtTheStartNothingHappens", {"MMMMM", "MsX M", "MMMMM"}, "z", {"MMMMM", "MsX M", "MMMMM"}, false, 0,
                 {2, 2}},
        UndoCase{"NoFurtherThanTheStart", {"MMMMM", "MsX M", "MMMMM"}, "rzz", {"MMMMM", "MsX M", "MMMMM"}, false, 0,
                 {2, 2}},
        UndoCase{"AStepAgainstAWallIsNotRemembered", {"MMMMM", "M sXM", "MMMMM"}, "rlz", {"MMMMM", "M sXM", "MMMMM"},
                 true, 0, {3, 2}},
        UndoCase{"ABlockedPushIsNotRemembered", {"MMMMMMM", "M sXXMM", "MMMMMMM"}, "rz",
                 {"MMMMMMM", "M sXXMM", "MMMMMMM"}, false, 0, {3, 2}}),
    [](const ::testing::TestParamInfo<UndoCase> &info) { return std::string(info.param.name); });

TEST(SokobanRoom, ALoadForgetsTheSteps)
{
    StoreRoom room;
    room.load(StoreRoom::levelList(), 51);
    ASSERT_TRUE(room.right());
    ASSERT_TRUE(room.up());
    EXPECT_EQ(room.stepsTaken(), 2);
    ASSERT_TRUE(room.load(StoreRoom::levelList(), 51));
    EXPECT_EQ(room.stepsTaken(), 0);
    EXPECT_FALSE(room.undo());
    EXPECT_EQ(room.elfColumn(), 5);
    EXPECT_EQ(room.at(6, 5), StoreRoom::kBox);
    // A level that is not in the list forgets them too.
    ASSERT_TRUE(room.right());
    // The history must go even when loading fails, or undo would apply old steps to a room that is
    // no longer there.
    EXPECT_FALSE(room.load(StoreRoom::levelList(), 52));
    EXPECT_FALSE(room.undo());
    EXPECT_EQ(room.at(5, 5), StoreRoom::kWall);
}

// Moves of the level-51 solution as (dc, dr).
QPoint solutionMove(std::size_t i)
{
    // Setting bit 0x20 turns an ASCII capital into its small letter, so 'R' and 'r' give the same
    // direction. The index must lie within the solution.
    const char lower = char(kLevel51Solution[i] | 0x20);
    return {lower == 'l' ? -1 : lower == 'r' ? 1 : 0, lower == 'u' ? -1 : lower == 'd' ? 1 : 0};
}

TEST(SokobanRoom, TheSolutionTakenBackStepByStepEndsAtTheStart)
{
    StoreRoom room;
    room.load(StoreRoom::levelList(), 51);
    const Rows start = rowsOf(room, 1, 16);
    // The loops below stop one move short of n, because the last push solves the room and a solved
    // room refuses undo.
    const std::size_t n = std::strlen(kLevel51Solution);
    // Every move, taken back at once, leaves the room as it was, and made
    // again leaves it as the move did.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPoint m = solutionMove(i);
        const Rows before = rowsOf(room, 1, 16);
        ASSERT_TRUE(room.step(m.x(), m.y())) << "move " << i;
        const Rows after = rowsOf(room, 1, 16);
        ASSERT_TRUE(room.undo()) << "move " << i;
        ASSERT_EQ(rowsOf(room, 1, 16), before) << "move " << i;
        // The redo also puts the room back where the move left it, so the next move of the
        // solution starts from the right position and the history grows by one per round.
        ASSERT_TRUE(room.redo()) << "move " << i;
        ASSERT_EQ(rowsOf(room, 1, 16), after) << "move " << i;
    }
    // One push before the end, all of it taken back, and made again.
    const Rows beforeLast = rowsOf(room, 1, 16);
    EXPECT_EQ(room.stepsTaken(), int(n) - 1);
    for (std::size_t i = 0; i + 1 < n; ++i)
        ASSERT_TRUE(room.undo()) << "back " << i;
    // One undo beyond the first step must report false and change nothing, which the comparison
    // with the start then confirms.
    EXPECT_FALSE(room.undo());
    EXPECT_EQ(rowsOf(room, 1, 16), start);
    EXPECT_EQ(room.elfColumn(), 5);
    EXPECT_EQ(room.elfRow(), 5);
    EXPECT_EQ(room.boxCount(), 15);
    for (std::size_t i = 0; i + 1 < n; ++i)
        ASSERT_TRUE(room.redo()) << "again " << i;
    EXPECT_FALSE(room.redo());
    EXPECT_EQ(rowsOf(room, 1, 16), beforeLast);
    // The last push orders the room, and that is not taken back.
    const QPoint last = solutionMove(n - 1);
    // This push needs the room as it was before the end, so it may only come after the redo loop
    // has made all the earlier moves again.
    ASSERT_TRUE(room.step(last.x(), last.y()));
    ASSERT_TRUE(room.isSolved());
    const Rows solved = rowsOf(room, 1, 16);
    EXPECT_FALSE(room.undo());
    EXPECT_EQ(rowsOf(room, 1, 16), solved);
    // The last push is counted although it can't be taken back, and the refused undo doesn't lower
    // the count.
    EXPECT_EQ(room.stepsTaken(), int(n));
}

// A few steps, all taken back to the start and all made again.
struct SokobanHistoryCase {
    const char *name;
    QStringList level;
    std::string moves; // l, r, u, d; steps that a wall stops are not moves
};

void PrintTo(const SokobanHistoryCase &k, std::ostream *os) { *os << k.name; }

class SokobanHistory : public ::testing::TestWithParam<SokobanHistoryCase> {};

// The elf is kept besides the rows because the room reports his position separately from its
// cells; comparing both catches the two drifting apart.
struct Snapshot {
    Rows rows;
    QPoint elf;
    // The defaulted comparison also supplies !=, which ASSERT_NE uses.
    bool operator==(const Snapshot &) const = default;
};

void PrintTo(const Snapshot &s, std::ostream *os)
{
    *os << "elf " << s.elf.x() << "," << s.elf.y();
    for (const std::string &r : s.rows)
        *os << " |" << r;
}

Snapshot snapshotOf(const StoreRoom &room) { return {rowsOf(room, 1, 16), {room.elfColumn(), room.elfRow()}}; }

// Returns whether the elf moved. Any letter other than l, r or u counts as down.
bool stepOf(StoreRoom &room, char m)
{
    return m == 'l' ? room.left() : m == 'r' ? room.right() : m == 'u' ? room.up() : room.down();
}

TEST_P(SokobanHistory, UndoAllToTheStartAndRedoAllToTheEnd)
{
    const SokobanHistoryCase &k = GetParam();
    StoreRoom room = roomOf(k.level);
    const Snapshot start = snapshotOf(room);
    int steps = 0;
    // Only steps that succeed are counted. For "M:  M" with "rrrl" the third r meets the wall, so
    // steps is 3, not 4.
    for (char m : k.moves)
        steps += stepOf(room, m) ? 1 : 0;
    // The last part takes two steps back, so a case needs at least two that succeed.
    ASSERT_GT(steps, 1);
    const Snapshot end = snapshotOf(room);
    // If the moves ended where they began, the comparisons after undo and redo would prove little.
    ASSERT_NE(end, start);
    EXPECT_EQ(room.stepsTaken(), steps);
    EXPECT_FALSE(room.canRedo());

    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(room.undo()) << i;
    EXPECT_FALSE(room.undo());
    EXPECT_EQ(snapshotOf(room), start);
    EXPECT_EQ(room.stepsTaken(), 0);
    EXPECT_TRUE(room.canRedo());

    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(room.redo()) << i;
    EXPECT_FALSE(room.redo());
    EXPECT_EQ(snapshotOf(room), end);
    EXPECT_EQ(room.stepsTaken(), steps);

    // Two back, then a new step: what was taken back is gone for good.
    ASSERT_TRUE(room.undo());
    ASSERT_TRUE(room.undo());
    const Snapshot twoBack = snapshotOf(room);
    bool moved = false;
    // Takes the first direction that isn't blocked. A new case must not let this step solve the
    // room, since the undo at the end would then be refused.
    for (char m : std::string("lrud"))
        if ((moved = stepOf(room, m)))
            break;
    ASSERT_TRUE(moved);
    EXPECT_FALSE(room.canRedo());
    const Snapshot afterNew = snapshotOf(room);
    EXPECT_FALSE(room.redo());
    EXPECT_EQ(snapshotOf(room), afterNew);
    // Two steps were taken back and one new one made: steps - 2 + 1.
    EXPECT_EQ(room.stepsTaken(), steps - 1);
    ASSERT_TRUE(room.undo());
    EXPECT_EQ(snapshotOf(room), twoBack);
}

// mid(2, 15) skips the first two entries of the level list and takes the fifteen rows after them,
// as roomOf adds its own header. Fifteen rows also need no shift, so level 51 keeps its usual
// coordinates.
INSTANTIATE_TEST_SUITE_P(
    SokobanRoom, SokobanHistory,
    ::testing::Values(SokobanHistoryCase{"Level51WalksAndPushes", StoreRoom::levelList().mid(2, 15), "rurrdddlu"},
                      SokobanHistoryCase{"PushOffAPlaceAndBack", {"MMMMMMM", "Ms*   M", "M     M", "MMMMMMM"}, "rrdlul"},
                      SokobanHistoryCase{"OverAPlaceAndAgainstAWall", {"MMMMM", "M:  M", "MMMMM"}, "rrrl"},
                      SokobanHistoryCase{"UpAndDownTheColumn", {"MMM", "M M", "MXM", "MsM", "M M", "MMM"}, "udd"}),
    [](const ::testing::TestParamInfo<SokobanHistoryCase> &info) { return std::string(info.param.name); });

TEST(SokobanRoom, TheOrderedRoomIsNotTakenBack)
{
    StoreRoom room = roomOf({"MMMMMM", "Ms X-M", "MMMMMM"});
    ASSERT_TRUE(room.right());
    // Undo and redo work here while the box is still off its place, so the refusal further down
    // comes from the solved room and not from an empty history.
    ASSERT_TRUE(room.undo());
    ASSERT_TRUE(room.redo());
    ASSERT_TRUE(room.right()); // the box onto the place
    ASSERT_TRUE(room.isSolved());
    const Snapshot solved = snapshotOf(room);
    EXPECT_FALSE(room.undo());
    EXPECT_FALSE(room.redo());
    EXPECT_EQ(snapshotOf(room), solved);
    // The undo and redo of the first step cancel out, and the refused calls change nothing, which
    // leaves the two steps to the right.
    EXPECT_EQ(room.stepsTaken(), 2);
    // A load starts afresh: nothing to take back.
    StoreRoom again = roomOf({"MMMMMM", "Ms X-M", "MMMMMM"});
    EXPECT_FALSE(again.undo());
    EXPECT_FALSE(again.redo());
}

TEST(SokobanRoom, TheSolutionReplayedSolvesLevel51OnlyWithItsLastPush)
{
    StoreRoom room;
    room.load(StoreRoom::levelList(), 51);
    const std::size_t n = std::strlen(kLevel51Solution);
    // Pins the length, so a shortened or extended solution is reported here rather than as a
    // puzzling failure in the replay.
    ASSERT_EQ(n, 797u);
    for (std::size_t i = 0; i < n; ++i) {
        // Asked before each move, the last one included, so the room can become solved only
        // through move 796, counted from 0.
        ASSERT_FALSE(room.isSolved()) << "solved early, before move " << i;
        const char m = kLevel51Solution[i];
        const char lower = char(m | 0x20);
        const int dc = lower == 'l' ? -1 : lower == 'r' ? 1 : 0;
        const int dr = lower == 'u' ? -1 : lower == 'd' ? 1 : 0;
        // A capital letter marks a push. The next check holds the solution to that in both
        // directions: a box must lie ahead for a capital and must not for a small letter.
        const bool push = m != lower;
        ASSERT_EQ(room.at(room.elfColumn() + dc, room.elfRow() + dr) == 'X', push) << "move " << i;
        ASSERT_TRUE(room.step(dc, dr)) << "move " << i;
    }
    EXPECT_TRUE(room.isSolved());
    // Boxes standing on places are still counted, so the number is the same as at the start.
    EXPECT_EQ(room.boxCount(), 15);
}

} // namespace
