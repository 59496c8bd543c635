// Mathematics sudoku rules, without a window: the givens after a reset,
// the level reader, what an entry keeps, the check for repeats and the hint.
#include "grids/mathsudoku.h"
#include "mathsudoku_cases.h"

#include "app/random.h"

#include <QByteArray>
#include <QPoint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace mathsudoku_cases;

namespace {

// The givens after every reset, rows A..I ("." = no given).
const char *const kGivens[9] = {
    "6.497..1.", "..214..96", "8.....4..", ".7.53..68", "58..9..34",
    "2....7...", ".1.4.3..2", ".25..63..", "..78..1.5",
};

// Stores the givens (or the whole solution) as the player's entries.
void enterDigits(MathSudoku &s, const char *const rows[9])
{
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (rows[r][c] != '.')
                s.store(c, r, QString(QLatin1Char(rows[r][c])));
}

} // namespace

TEST(MathSudokuRules, ResetPutsTheGivensOnTheQuizCells)
{
    for (std::uint32_t before : {0u, 12345u, 86399999u}) {
        SetSeed(before); // whatever the generator held, the board is the same
        const MathSudoku s = freshSudoku();
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                const QString expected = kGivens[r][c] == '.' ? QString() : QString(QLatin1Char(kGivens[r][c]));
                EXPECT_EQ(s.p1sg2[std::size_t(c)][std::size_t(r)], expected)
                    << "row " << char('A' + r) << " column " << c + 1 << " before seed " << before;
                EXPECT_EQ(s.cell(c, r), QStringLiteral("123456789"));
            }
    }
}

TEST(MathSudokuRules, QuizAnswersAreTheGivens)
{
    // Every question "X9 : ..." names a cell that holds a given, 36 in all.
    int questions = 0;
    const MathSudoku s = freshSudoku();
    for (const QString &line : MathSudoku::quizLines()) {
        if (line.size() < 4 || line.mid(2, 3) != QStringLiteral(" : "))
            continue;
        const QByteArray name = line.left(2).toLatin1();
        const Cell cell = cellOf(name.constData());
        EXPECT_TRUE(s.isGiven(cell.column, cell.row)) << name.constData();
        ++questions;
    }
    EXPECT_EQ(questions, 36);
    EXPECT_EQ(MathSudoku::quizLines().size(), 38);
}

TEST(MathSudokuRules, TheSolutionFitsTheGivens)
{
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (kGivens[r][c] != '.') {
                EXPECT_EQ(kGivens[r][c], kSolution[r][c]);
            }
    MathSudoku s = freshSudoku();
    enterDigits(s, kSolution);
    EXPECT_EQ(s.check(), MathSudoku::Verdict::Solved);
}

TEST(MathSudokuRules, LevelLinesSkipBlankAndCommentLines)
{
    MathSudoku s;
    // Blank and ";" lines use up no row; line 11 and later are not read.
    s.readLevel({QStringLiteral("3"), QStringLiteral("   "), QStringLiteral("  ; a remark"),
                 QStringLiteral("  1 , 2,, 3"), QStringLiteral("4,5,6,7,8,9,1,2,3,4,5"), QString(), QString(),
                 QString(), QString(), QString(), QStringLiteral("7,7,7")});
    EXPECT_EQ(s.p1sg2[0][0], QStringLiteral("1"));
    EXPECT_EQ(s.p1sg2[1][0], QStringLiteral("2"));
    EXPECT_EQ(s.p1sg2[2][0], QString());
    EXPECT_EQ(s.p1sg2[3][0], QStringLiteral("3"));
    EXPECT_EQ(s.p1sg2[4][0], QString()); // missing fields at the end are empty
    EXPECT_EQ(s.p1sg2[0][1], QStringLiteral("4"));
    EXPECT_EQ(s.p1sg2[8][1], QStringLiteral("3")); // fields past the ninth are not read
    for (int r = 2; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(s.p1sg2[std::size_t(c)][std::size_t(r)], QString());
}

TEST(MathSudokuRules, EntriesKeepOnlyTheDigitsOneToNine)
{
    struct Case {
        const char *typed;
        const char *stored;
    };
    const Case cases[] = {
        {"5", "5"},     {"a1 0", "1"},  {"0", ""},          {"", ""},  {"318", "318"},
        {" 9-x", "9"}, {"00 7", "7"}, {"123456789", "123456789"}, {"äß?", ""},
    };
    for (const Case &k : cases) {
        MathSudoku s = freshSudoku();
        s.store(4, 4, QString::fromUtf8(k.typed));
        EXPECT_EQ(s.cell(4, 4), QString::fromUtf8(k.stored)) << k.typed;
    }
}

TEST(MathSudokuRules, RepeatedPlacedDigitsAreFound)
{
    struct Case {
        const char *first;
        const char *second;
        MathSudoku::Verdict verdict;
    };
    const Case cases[] = {
        {"A1", "A9", MathSudoku::Verdict::Repeat}, // row
        {"B4", "H4", MathSudoku::Verdict::Repeat}, // column
        {"D4", "F6", MathSudoku::Verdict::Repeat}, // box
        {"A1", "I9", MathSudoku::Verdict::Open},   // no shared unit
        {"C3", "D4", MathSudoku::Verdict::Open},   // neighbouring boxes
    };
    for (const Case &k : cases) {
        MathSudoku s = freshSudoku();
        const Cell a = cellOf(k.first), b = cellOf(k.second);
        s.store(a.column, a.row, QStringLiteral("5"));
        EXPECT_EQ(s.check(), MathSudoku::Verdict::Open);
        s.store(b.column, b.row, QStringLiteral("5"));
        EXPECT_EQ(s.check(), k.verdict) << k.first << " " << k.second;
    }
}

TEST(MathSudokuRules, CandidateListsAndEmptyCellsAreNeverCounted)
{
    MathSudoku s = freshSudoku();
    s.store(0, 0, QStringLiteral("55"));
    s.store(1, 0, QStringLiteral("5"));
    s.store(2, 0, QString());
    EXPECT_EQ(s.check(), MathSudoku::Verdict::Open);
}

TEST(MathSudokuRules, AnyCompleteGridWithoutRepeatsIsSolved)
{
    // The solution with its digits renamed ignores the givens and still counts.
    MathSudoku s = freshSudoku();
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            s.store(c, r, QString::number(kSolution[r][c] - '0' == 9 ? 1 : kSolution[r][c] - '0' + 1));
    EXPECT_EQ(s.check(), MathSudoku::Verdict::Solved);
    s.store(8, 8, QStringLiteral("12"));
    EXPECT_EQ(s.check(), MathSudoku::Verdict::Open);
}

TEST(MathSudokuRules, HintOnAFreshBoardChangesNothing)
{
    MathSudoku s = freshSudoku();
    const SudokuGrid before = s.p1Feld;
    s.hint();
    EXPECT_EQ(s.p1Feld, before);
}

TEST(MathSudokuRules, HintAfterTheGivensSeesTheDigitsItHasJustPlaced)
{
    MathSudoku s = freshSudoku();
    enterDigits(s, kGivens);
    s.hint();
    // Cells visited column by column from the top: H1 and I1 become single
    // only after earlier cells of their column did; G3 sees I2, visited just
    // before it, while row by row it would stay "68"; G8 likewise stays "78"
    // row by row; G7 keeps a candidate list, A2 too.
    struct Case {
        const char *cell;
        const char *text;
    };
    const Case cases[] = {
        {"H1", "4"}, {"I1", "3"}, {"I2", "6"},  {"G3", "8"},  {"G8", "7"},
        {"H8", "8"}, {"C9", "7"}, {"G7", "67"}, {"A2", "35"}, {"F2", "3469"},
    };
    for (const Case &k : cases) {
        const Cell c = cellOf(k.cell);
        EXPECT_EQ(s.cell(c.column, c.row), QString::fromLatin1(k.text)) << k.cell;
    }
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            if (kGivens[r][c] != '.')
                EXPECT_EQ(s.cell(c, r), QString(QLatin1Char(kGivens[r][c])));
            else if (s.cell(c, r).size() == 1) // what the hint places is right
                EXPECT_EQ(s.cell(c, r), QString(QLatin1Char(kSolution[r][c])));
            else // a list always holds the right digit
                EXPECT_TRUE(s.cell(c, r).contains(QLatin1Char(kSolution[r][c])));
        }
    EXPECT_EQ(s.check(), MathSudoku::Verdict::Open);
}

TEST(MathSudokuRules, HintLeavesACellWithoutCandidatesAsItWas)
{
    MathSudoku s = freshSudoku();
    // Row A holds 1..8, column 9 holds the 9: nothing is left for A9.
    for (int c = 0; c < 8; ++c)
        s.store(c, 0, QString::number(c + 1));
    s.store(8, 5, QStringLiteral("9"));
    s.store(8, 0, QStringLiteral("47"));
    s.hint();
    EXPECT_EQ(s.cell(8, 0), QStringLiteral("47"));
}

// A move is an entry that changes a cell or a hint that changes the board:
// undo goes back move by move to the reset, to the cell of each entry (none
// for a hint), and redo forward again.
TEST(MathSudokuRules, UndoAndRedoRetraceTheMoves)
{
    struct Move {
        std::string cell; // empty: "Hilfe geben"
        std::string typed;
    };
    struct Case {
        const char *name;
        std::vector<Move> moves;
        int steps; // the moves that change something
    };
    std::vector<Move> givensAndHint;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (kGivens[r][c] != '.')
                givensAndHint.push_back({{char('A' + r), char('1' + c)}, {kGivens[r][c]}});
    givensAndHint.push_back({});
    const Case cases[] = {
        {"digits, candidates and an emptied cell", {{"A1", "6"}, {"B2", "31 8"}, {"C3", "0"}}, 3},
        {"the same entry again is no move", {{"A1", "6"}, {"A1", "6"}, {"A1", "x6"}}, 1},
        {"a hint that changes nothing is no move", {{}, {"E5", "9"}}, 1},
        {"the givens and a hint", givensAndHint, 37},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        MathSudoku s = freshSudoku();
        std::vector<SudokuGrid> states{s.p1Feld};
        std::vector<QPoint> where;
        for (const Move &m : k.moves) {
            QPoint at;
            if (m.cell.empty()) {
                s.hint();
            } else {
                const Cell c = cellOf(m.cell.c_str());
                s.store(c.column, c.row, QString::fromStdString(m.typed));
                at = QPoint(c.column + 1, c.row + 1);
            }
            if (s.p1Feld != states.back()) {
                states.push_back(s.p1Feld);
                where.push_back(at);
            }
        }
        ASSERT_EQ(int(where.size()), k.steps);

        for (int m = k.steps; m > 0; --m) {
            const auto step = s.undo();
            ASSERT_TRUE(step.has_value()) << m;
            EXPECT_EQ(QPoint(step->column, step->row), where[std::size_t(m - 1)]) << m;
            EXPECT_EQ(s.p1Feld, states[std::size_t(m - 1)]) << "back before move " << m;
        }
        EXPECT_FALSE(s.undo().has_value()) << "nothing before the reset";
        for (int m = 1; m <= k.steps; ++m) {
            ASSERT_TRUE(s.redo().has_value()) << m;
            EXPECT_EQ(s.p1Feld, states[std::size_t(m)]) << "forward after move " << m;
        }
        EXPECT_FALSE(s.redo().has_value());

        // A new entry after an undo drops what could be redone.
        ASSERT_TRUE(s.undo().has_value());
        EXPECT_TRUE(s.canRedo());
        EXPECT_TRUE(s.store(8, 8, QStringLiteral("4")));
        EXPECT_FALSE(s.canRedo());
        EXPECT_FALSE(s.redo().has_value());

        // A reset starts without moves.
        s.reset(MathSudoku::levelList());
        EXPECT_FALSE(s.canUndo());
        EXPECT_FALSE(s.undo().has_value());
    }
}

// The entry that solves the board wins it: its moves stay as they are.
TEST(MathSudokuRules, AWonBoardTakesNothingBack)
{
    MathSudoku s = freshSudoku();
    MathSudoku::Verdict verdict = MathSudoku::Verdict::Open;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            EXPECT_NE(verdict, MathSudoku::Verdict::Solved);
            verdict = s.enter(c, r, QString(QLatin1Char(kSolution[r][c])));
        }
    ASSERT_EQ(verdict, MathSudoku::Verdict::Solved);
    EXPECT_TRUE(s.isWon());
    const SudokuGrid solved = s.p1Feld;
    EXPECT_FALSE(s.canUndo());
    EXPECT_FALSE(s.undo().has_value());
    EXPECT_FALSE(s.redo().has_value());
    EXPECT_EQ(s.p1Feld, solved);

    // A board the hint completes is not won yet: the hint can be taken back.
    MathSudoku h = freshSudoku();
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (r > 0 || c > 0)
                h.store(c, r, QString(QLatin1Char(kSolution[r][c])));
    const SudokuGrid beforeHint = h.p1Feld;
    h.hint();
    ASSERT_EQ(h.check(), MathSudoku::Verdict::Solved);
    EXPECT_FALSE(h.isWon());
    ASSERT_TRUE(h.undo().has_value());
    EXPECT_EQ(h.p1Feld, beforeHint);
}
