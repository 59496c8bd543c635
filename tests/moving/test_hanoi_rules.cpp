// The four-peg tower: clicks and their counting driven directly, the least
// move count, the 25-move limit of the win, and moves taken back.
#include "hanoi_search.h"
#include "moving/hanoi_rules.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// Plays a line of input: 'A'..'D' click a peg, '-' clicks beside every peg,
// 'R' is "Zurücksetzen", 'U' undo, 'Y' redo.
void play(FourPegTower &t, const std::string &input)
{
    // The tower keeps its state between calls, so an input may be split over several plays.
    // Letters are not checked: one past 'D' would reach click() as a peg above 4.
    for (char ch : input) {
        if (ch == 'R')
            t.reset();
        else if (ch == 'U')
            t.undo();
        else if (ch == 'Y')
            t.redo();
        else if (ch == '-')
            t.click(0);
        else
            t.click(ch - 'A' + 1);
    }
}

// The discs of a peg from the bottom, as digits.
std::string discsOn(const FourPegTower &t, int peg)
{
    std::string s;
    // Position 1 is the bottom disc and a higher number is a narrower disc, so a legal peg reads
    // as rising digits: "67" is disc 7 lying on disc 6. One digit a disc is enough for seven
    // discs.
    for (int j = 1; j <= t.discCount(peg); ++j)
        s += char('0' + t.discAt(peg, j));
    return s;
}

// Turns searched moves into input for play(), two clicks a move: {1, 2} becomes "AB", so 25 moves
// give 50 letters.
std::string clicksFor(const std::vector<hanoi_search::Move> &moves)
{
    std::string s;
    for (const auto &[from, to] : moves) {
        s += char('A' + from - 1);
        s += char('A' + to - 1);
    }
    return s;
}

// One input and the state expected after its last letter: the count, whether a source is still
// waiting for its target, and pegs A to D as discsOn() reads them.
struct ClickCase {
    const char *name;
    std::string input;
    int count;
    bool choosing;
    std::string a, b, c, d;
};

// GoogleTest finds this by the type's namespace, so it must stay beside ClickCase; a failing case
// is then shown by its name instead of its raw bytes.
void PrintTo(const ClickCase &k, std::ostream *os) { *os << k.name; }

class TowerClicks : public ::testing::TestWithParam<ClickCase> {};

// The count rises when a source is chosen, not when a disc lands. "ABAB" counts 1 and moves disc
// 7, then counts 2, and disc 6 is refused on 7 without a refund. A reset sets the count to 0 but
// keeps the choice, so "ARB" goes 1, 0, 1: the kept choice is charged when its target is clicked.
const ClickCase kClickCases[] = {
    {"a move costs one count", "AB", 1, false, "123456", "7", "", ""},
    {"three moves build a small tower", "ACABCB", 3, false, "12345", "67", "", ""},
    {"the first click chooses and counts", "A", 1, true, "1234567", "", "", ""},
    {"choosing the same peg again withdraws at no cost", "ABBB", 1, false, "123456", "7", "", ""},
    {"withdrawing the very first choice", "AA", 0, false, "1234567", "", "", ""},
    {"a wider disc onto a narrower is refused but counted", "ABAB", 2, false, "123456", "7", "", ""},
    {"an empty peg cannot be chosen, the click counts", "B", 1, false, "1234567", "", "", ""},
    {"beside every peg before any source: ignored", "-", 0, false, "1234567", "", "", ""},
    {"beside every peg before any target: ignored, still choosing", "A-", 1, true, "1234567", "", "", ""},
    {"beside every peg then a target", "A-B", 1, false, "123456", "7", "", ""},
    {"beside every peg stands for the last source", "AB-", 2, true, "123456", "7", "", ""},
    {"beside every peg stands for the last target", "AB--", 2, false, "123456", "7", "", ""},
    {"reset: back to the start, count 0", "ABACR", 0, false, "1234567", "", "", ""},
    {"a choice over a reset is charged when used", "ARB", 1, false, "123456", "7", "", ""},
    {"two resets charge it once", "ARRB", 1, false, "123456", "7", "", ""},
    {"withdrawing after a reset costs nothing", "ARA", 0, false, "1234567", "", "", ""},
    {"a reset emptied the chosen peg: nothing moves or counts", "ABBRC", 0, false, "1234567", "", "", ""},
    {"... also when the target is the chosen peg", "ABBRB", 0, false, "1234567", "", "", ""},
    {"a choice after a charged move is counted as usual", "ARBA", 2, true, "123456", "7", "", ""},
    {"a reset after the choice was used charges nothing more", "ARBRA", 1, true, "1234567", "", "", ""},
};
INSTANTIATE_TEST_SUITE_P(Table, TowerClicks, ::testing::ValuesIn(kClickCases));

// Counted clicks that move nothing are undo steps too, but a withdrawn choice is not: in "ABAAU"
// the undo takes back "AB". Surplus steps do nothing: "ABACBCUUUU" has three moves and four undos
// and stays at the start with count 0.
const ClickCase kUndoCases[] = {
    {"undo takes a move back with its count", "ABACU", 1, false, "123456", "7", "", ""},
    {"undo all back to the start", "ABACBCUUUU", 0, false, "1234567", "", "", ""},
    {"redo to the same tower", "ABACBCUUUYYYY", 3, false, "12345", "", "67", ""},
    {"a refused move goes back with its count", "ABACCBU", 2, false, "12345", "7", "6", ""},
    {"a click on an empty peg goes back with its count", "DU", 0, false, "1234567", "", "", ""},
    {"a waiting choice goes back first", "ABAU", 1, false, "123456", "7", "", ""},
    {"then the move before it", "ABAUU", 0, false, "1234567", "", "", ""},
    {"a withdrawn choice is no move", "ABAAU", 0, false, "1234567", "", "", ""},
    {"a new move drops the redo", "ABACUADY", 2, false, "12345", "7", "", "6"},
    {"redo drops a waiting choice", "ABACUAY", 2, false, "12345", "7", "6", ""},
    {"a reset forgets the moves", "ABRUY", 0, false, "1234567", "", "", ""},
    {"a choice kept over a reset goes back to the reset", "ABCARU", 0, false, "1234567", "", "", ""},
    {"a move across a reset goes back to the reset", "ARBU", 0, false, "1234567", "", "", ""},
    {"and is made again with its one count", "ARBUY", 1, false, "123456", "7", "", ""},
};
INSTANTIATE_TEST_SUITE_P(Undo, TowerClicks, ::testing::ValuesIn(kUndoCases));

} // namespace

TEST_P(TowerClicks, MovesAndCounts)
{
    const ClickCase &k = GetParam();
    FourPegTower t;
    play(t, k.input);
    EXPECT_EQ(t.moveCount(), k.count);
    // "A" and "B" both leave a full peg A and count 1; only this tells a waiting choice from a
    // wasted click.
    EXPECT_EQ(t.isChoosing(), k.choosing);
    EXPECT_EQ(discsOn(t, 1), k.a);
    EXPECT_EQ(discsOn(t, 2), k.b);
    EXPECT_EQ(discsOn(t, 3), k.c);
    EXPECT_EQ(discsOn(t, 4), k.d);
    // Withdrawing gives a count back, but in "ARA" the reset has already zeroed it, so a plain
    // refund would end at -1.
    EXPECT_GE(t.moveCount(), 0);
}

TEST(FourPegTowerRules, StartsWithSevenDiscsOnA)
{
    const FourPegTower t;
    EXPECT_EQ(discsOn(t, 1), "1234567");
    EXPECT_EQ(t.topDisc(1), 7);
    // Disc 0 stands for an empty peg, and peg 0 below for no peg chosen yet.
    EXPECT_EQ(t.topDisc(2), 0);
    EXPECT_EQ(t.moveCount(), 0);
    EXPECT_FALSE(t.isChoosing());
    EXPECT_EQ(t.sourcePeg(), 0);
    EXPECT_EQ(t.targetPeg(), 0);
}

TEST(FourPegTowerRules, SizesFollowTheDiscCount)
{
    EXPECT_EQ(FourPegTower::kColourStep, 28);
    EXPECT_EQ(FourPegTower::kWidthStep, 8);
    // Six width steps of 8 lead from the widest disc, 72, to the narrowest, 24. The window test
    // works out its pixels from the same measures.
    EXPECT_EQ(FourPegTower::halfWidth(1), 72);
    EXPECT_EQ(FourPegTower::halfWidth(7), 24);
}

TEST(FourPegTowerRules, LeastMovesOnFourPegs)
{
    // The step between neighbouring disc counts doubles at growing intervals: 6 to 7 discs adds 8
    // (17 to 25), 10 to 11 adds 16 (49 to 65).
    const int expected[][2] = {{3, 5}, {4, 9}, {5, 13}, {6, 17}, {7, 25}, {8, 33}, {10, 49}, {11, 65}, {16, 161}};
    for (const auto &[discs, moves] : expected)
        EXPECT_EQ(FourPegTower::leastMoves(discs), moves) << discs << " discs";
    // Ties the win limit to the disc count, so changing one constant alone fails here.
    EXPECT_EQ(FourPegTower::leastMoves(FourPegTower::kDiscs), FourPegTower::kMostMovesToWin);
}

TEST(FourPegTowerRules, BreadthFirstSearchAgreesOn25)
{
    // The search tries real disc positions and does not use leastMoves(), so the two confirm each
    // other. A search without a result returns an empty list and fails here as 0.
    EXPECT_EQ(hanoi_search::leastMovesAToD().size(), 25u);
}

namespace {
struct PlayCase {
    const char *name;
    std::string before; // played before the least solution
    std::string after;  // played after it
    int count;
    bool solved;
};
} // namespace

TEST(FourPegTowerRules, WinsOnlyWithAtMost25Moves)
{
    const std::string least = clicksFor(hanoi_search::leastMovesAToD());
    // One move is two letters, so this leaves 24 moves for cases that make the first move
    // themselves.
    const std::string withoutFirst = least.substr(2);
    const std::string first = least.substr(0, 1), firstTarget = least.substr(1, 1);
    // A peg other than the first move's source and target: empty at the start.
    std::string spare = "B";
    // Only two of the letters B, C and D can be ruled out at most, so this stops by 'D'.
    while (spare == first || spare == firstTarget)
        ++spare[0];
    // An empty peg clicked first costs 1, and 1 + 25 = 26 is too many. In the last case two undos
    // and one redo would leave 24 if they worked after a win; the expected 25 shows that a solved
    // tower ignores them.
    const PlayCase cases[] = {
        {"the least play", "", least, 25, true},
        {"one empty peg clicked first", spare, least, 26, false},
        {"a choice withdrawn first", "AA", least, 25, true},
        {"a first move across a reset", first + "R" + firstTarget, withoutFirst, 25, true},
        {"a first move across a reset and one wasted click", first + "R" + firstTarget + spare, withoutFirst, 26,
         false},
        {"a choice across a reset withdrawn", first + "R" + first, least, 25, true},
        {"a wasted click taken back", spare + "U", least, 25, true},
        {"a move and a refused move taken back", "ABABUU", least, 25, true},
        {"a move taken back and made again", "", least.substr(0, 2) + "UY" + withoutFirst, 25, true},
        {"undo after the win keeps it", "", least + "UUY", 25, true},
    };
    for (const PlayCase &k : cases) {
        // A reset would not do between cases, since a choice outlives it.
        FourPegTower t;
        play(t, k.before);
        play(t, k.after);
        // Losing plays must fill peg D as well, so that only the count can explain why they are
        // not solved.
        EXPECT_EQ(discsOn(t, 4), "1234567") << k.name;
        EXPECT_EQ(t.moveCount(), k.count) << k.name;
        EXPECT_EQ(t.isSolved(), k.solved) << k.name;
    }
}
