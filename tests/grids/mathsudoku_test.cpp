// Mathematics sudoku: the rules driven directly, the window through clicks and keys.
#include "grids/umathsudoku.h"

#include "app/random.h"
#include "app/uergebnis.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using testing_support::pixelAt;

namespace {

// The givens after every reset, rows A..I ("." = no given).
const char *const kGivens[9] = {
    "6.497..1.", "..214..96", "8.....4..", ".7.53..68", "58..9..34",
    "2....7...", ".1.4.3..2", ".25..63..", "..78..1.5",
};

// The one solution of these givens, rows A..I.
const char *const kSolution[9] = {
    "654972813", "732148596", "891365427", "179534268", "586291734",
    "243687951", "918453672", "425716389", "367829145",
};

// Window tests compare this with the whole of p1p4's text, so a change of one character in the
// message fails them.
const QString kRepeat = QStringLiteral("Fehlerhafte Zahl im Arbeitsfeld!");
const QString kSolved = QStringLiteral("Gratulation! Du hast das Sudoku-Rätsel gelöst!");

// "C7" -> column 6, row 2.
struct Cell {
    // Both counts start at 0, as store() and cell() take them. cellCentre(), selectedColumn() and
    // selectedRow() count from 1.
    int column;
    int row;
};
// Letter first, digit second, without a range check: "A1" gives {0, 0} and "I9" gives {8, 8}. Only
// the first two characters are read.
Cell cellOf(const char *name) { return {name[1] - '1', name[0] - 'A'}; }

// Needs no window: the level lines come from a static method of the window class, so the rules
// tests can drive a bare MathSudoku.
MathSudoku freshSudoku()
{
    MathSudoku s;
    s.reset(Tfmathsudoku::levelLines());
    return s;
}

// Stores the givens (or the whole solution) as the player's entries.
void enterDigits(MathSudoku &s, const char *const rows[9])
{
    // The arrays are indexed row first while store() takes the column first. A "." leaves the cell
    // alone, so after entering kGivens on a fresh board the other 45 cells still hold "123456789".
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (rows[r][c] != '.')
                s.store(c, r, QString(QLatin1Char(rows[r][c])));
}

// HSL lightness is the mean of the largest and smallest channel: navy (0, 0, 128) gives 64, pure
// red 127, white 255. Grid lines can count as dark too, so the areas searched for digits must keep
// clear of them.
bool isDark(ui::TColor c) { return ui::toQColor(c).lightness() < 160; }

// Both ends are inclusive because QRect::bottom() and right() name the last row and column inside
// the rectangle. The search stops at the first match.
bool anyPixel(const QImage &img, const QRect &area, const std::function<bool(ui::TColor)> &test)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(pixelAt(img, x, y)))
                return true;
    return false;
}

bool isReddish(ui::TColor c)
{
    // Only strong red passes. A smoothed edge pixel such as (255, 128, 128) fails on green, so a
    // match needs the core of a stroke.
    const QColor q = ui::toQColor(c);
    return q.red() > 200 && q.green() < 90 && q.blue() < 90;
}

} // namespace

// ---------------------------------------------------------------- rules

TEST(MathSudokuRules, ResetPutsTheGivensOnTheQuizCells)
{
    for (std::uint32_t before : {0u, 12345u, 86399999u}) {
        SetSeed(before); // whatever the generator held, the board is the same
        const MathSudoku s = freshSudoku();
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                const QString expected = kGivens[r][c] == '.' ? QString() : QString(QLatin1Char(kGivens[r][c]));
                // p1sg2 holds the givens, indexed column first, hence [c][r] against
                // kGivens[r][c].
                EXPECT_EQ(s.p1sg2[std::size_t(c)][std::size_t(r)], expected)
                    << "row " << char('A' + r) << " column " << c + 1 << " before seed " << before;
                // The player's grid starts with all nine candidates in every cell, those with
                // givens included; a reset does not enter the givens for the player.
                EXPECT_EQ(s.cell(c, r), QStringLiteral("123456789"));
            }
    }
}

TEST(MathSudokuRules, QuizAnswersAreTheGivens)
{
    // Every question "X9 : ..." names a cell that holds a given, 36 in all.
    int questions = 0;
    const MathSudoku s = freshSudoku();
    for (const QString &line : Tfmathsudoku::quizLines()) {
        // Lines that are not questions are passed over; of the 38 lines, two are skipped here.
        if (line.size() < 4 || line.mid(2, 3) != QStringLiteral(" : "))
            continue;
        const QByteArray name = line.left(2).toLatin1();
        const Cell cell = cellOf(name.constData());
        EXPECT_TRUE(s.isGiven(cell.column, cell.row)) << name.constData();
        ++questions;
    }
    // Without this count the loop would also pass if no line matched the question pattern.
    EXPECT_EQ(questions, 36);
    EXPECT_EQ(Tfmathsudoku::quizLines().size(), 38);
}

TEST(MathSudokuRules, TheSolutionFitsTheGivens)
{
    // check() does not compare entries with the givens, so the agreement of the two tables has to
    // be tested directly.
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
    // No reset first: readLevel() alone has to fill p1sg2. The leading "3" fills no row, since row
    // 0 comes from the fourth line.
    MathSudoku s;
    // Blank and ";" lines use up no row; line 11 and later are not read.
    s.readLevel({QStringLiteral("3"), QStringLiteral("   "), QStringLiteral("  ; a remark"),
                 QStringLiteral("  1 , 2,, 3"), QStringLiteral("4,5,6,7,8,9,1,2,3,4,5"), QString(), QString(),
                 QString(), QString(), QString(), QStringLiteral("7,7,7")});
    EXPECT_EQ(s.p1sg2[0][0], QStringLiteral("1"));
    EXPECT_EQ(s.p1sg2[1][0], QStringLiteral("2"));
    // An empty field between two commas keeps its place, so the 3 lands in column 3 and not in
    // column 2.
    EXPECT_EQ(s.p1sg2[2][0], QString());
    EXPECT_EQ(s.p1sg2[3][0], QStringLiteral("3"));
    EXPECT_EQ(s.p1sg2[4][0], QString()); // missing fields at the end are empty
    EXPECT_EQ(s.p1sg2[0][1], QStringLiteral("4"));
    EXPECT_EQ(s.p1sg2[8][1], QStringLiteral("3")); // fields past the ninth are not read
    // "7,7,7" is the eleventh line. As blank lines use up no row, it would appear in row 2 if it
    // were read.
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
        // A fresh board for each case means the cell starts as "123456789", so an expected ""
        // shows that the entry was really cleared.
        MathSudoku s = freshSudoku();
        // Decoded as UTF-8 because one case types letters outside ASCII.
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
    // Each Repeat pair shares exactly one kind of unit, so each check is tested alone: D4 and F6
    // differ in row and column and meet only in their box.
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
        // One placed digit among 80 candidate lists is no repeat, so the verdict below is due to
        // the second digit.
        EXPECT_EQ(s.check(), MathSudoku::Verdict::Open);
        s.store(b.column, b.row, QStringLiteral("5"));
        EXPECT_EQ(s.check(), k.verdict) << k.first << " " << k.second;
    }
}

TEST(MathSudokuRules, CandidateListsAndEmptyCellsAreNeverCounted)
{
    // Only a cell with exactly one digit counts as placed. "55" in A1 neither clashes with itself
    // nor with the 5 in A2, and the empty A3 is passed over.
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
    // Each digit moves up by one and 9 becomes 1, so row A turns from "654972813" into
    // "765183924". A1 then holds 7 against the given 6, yet no unit repeats a digit.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            s.store(c, r, QString::number(kSolution[r][c] - '0' == 9 ? 1 : kSolution[r][c] - '0' + 1));
    EXPECT_EQ(s.check(), MathSudoku::Verdict::Solved);
    // Two digits make I9 a candidate list again, so the grid is no longer complete, though still
    // free of repeats.
    s.store(8, 8, QStringLiteral("12"));
    EXPECT_EQ(s.check(), MathSudoku::Verdict::Open);
}

TEST(MathSudokuRules, HintOnAFreshBoardChangesNothing)
{
    MathSudoku s = freshSudoku();
    // A copy taken before the call. With no digit placed there is nothing to strike from any list.
    const SudokuGrid before = s.p1Feld;
    s.hint();
    EXPECT_EQ(s.p1Feld, before);
}

TEST(MathSudokuRules, HintAfterTheGivensSeesTheDigitsItHasJustPlaced)
{
    MathSudoku s = freshSudoku();
    // The hint works from the player's entries, so the givens must be stored first; on a board
    // just reset it would change nothing.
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
    // In column 1, G1 is left with 9 alone; that takes 9 from H1's "49" and leaves 4, and then I1
    // keeps only 3. The 3 in I1 reduces I2 to 6, and that 6 leaves only 8 for G3.
    const Case cases[] = {
        {"H1", "4"}, {"I1", "3"}, {"I2", "6"},  {"G3", "8"},  {"G8", "7"},
        {"H8", "8"}, {"C9", "7"}, {"G7", "67"}, {"A2", "35"}, {"F2", "3469"},
    };
    for (const Case &k : cases) {
        const Cell c = cellOf(k.cell);
        EXPECT_EQ(s.cell(c.column, c.row), QString::fromLatin1(k.text)) << k.cell;
    }
    // Beyond the exact texts above, every cell is held to the solution: givens unchanged, single
    // digits right, lists not missing the right digit.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            if (kGivens[r][c] != '.')
                EXPECT_EQ(s.cell(c, r), QString(QLatin1Char(kGivens[r][c])));
            else if (s.cell(c, r).size() == 1) // what the hint places is right
                EXPECT_EQ(s.cell(c, r), QString(QLatin1Char(kSolution[r][c])));
            else // a list always holds the right digit
                EXPECT_TRUE(s.cell(c, r).contains(QLatin1Char(kSolution[r][c])));
        }
    // Cells such as G7 still hold lists, so one hint neither solves the board nor causes a repeat.
    EXPECT_EQ(s.check(), MathSudoku::Verdict::Open);
}

TEST(MathSudokuRules, HintLeavesACellWithoutCandidatesAsItWas)
{
    MathSudoku s = freshSudoku();
    // Row A holds 1..8, column 9 holds the 9: nothing is left for A9.
    for (int c = 0; c < 8; ++c)
        s.store(c, 0, QString::number(c + 1));
    s.store(8, 5, QStringLiteral("9"));
    // A text of its own in A9 tells an untouched cell from one overwritten with an empty candidate
    // list or refilled with all nine digits.
    s.store(8, 0, QStringLiteral("47"));
    s.hint();
    EXPECT_EQ(s.cell(8, 0), QStringLiteral("47"));
}

// ---------------------------------------------------------------- window

class MathSudokuWindow : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with its own window and
    // a board just reset. It must be on screen before focus and visibility can be checked.
    void SetUp() override
    {
        w = std::make_unique<Tfmathsudoku>();
        testing_support::showAndWait(w.get());
    }

    // Counts from 1, in pb4's own pixels: the board starts at (77, 41) with a pitch of 48, and 24
    // is half a cell. Cell (1, 1) gives (101, 65) and (9, 9) gives (485, 449).
    QPoint cellCentre(int column, int row) const { return {77 + 48 * (column - 1) + 24, 41 + 48 * (row - 1) + 24}; }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(w->pb4(), button, Qt::NoModifier, at);
    }

    // Clicks a cell, types and presses the return key.
    void enter(const char *cell, const QString &typed, Qt::Key key = Qt::Key_Return)
    {
        const Cell c = cellOf(cell);
        // cellOf() counts from 0 and cellCentre() from 1, hence the + 1.
        press(cellCentre(c.column + 1, c.row + 1));
        // The press opens the editor with its whole text selected, so the typed keys replace the
        // offered text instead of adding to it.
        QTest::keyClicks(w->Edit3(), typed);
        QTest::keyClick(w->Edit3(), key);
    }

    QImage board() { return w->pb4()->render(); }

    // The fixture owns the window, so it can still be read after solving has hidden it.
    std::unique_ptr<Tfmathsudoku> w;
};

TEST_F(MathSudokuWindow, LayoutFollowsTheSixtyPercentBoardArea)
{
    EXPECT_EQ(w->client()->size(), QSize(978, 608));
    // Sixty percent of the client width of 978 is 586.8, rounded to 587. The message bar starts at
    // 514, directly under the board.
    EXPECT_EQ(w->pb4()->geometry(), QRect(0, 0, 587, 514));
    EXPECT_EQ(w->p1p4()->parentWidget()->geometry(), QRect(0, 514, 587, 30));
    EXPECT_EQ(w->p1d12()->geometry(), QRect(38, 16, 124, 25));
    EXPECT_EQ(w->Button1()->geometry(), QRect(184, 16, 121, 25));
    EXPECT_EQ(w->CB1()->geometry(), QRect(328, 20, 121, 17));
    EXPECT_EQ(w->Panel21()->size(), QSize(137, 41));
    EXPECT_FALSE(w->Panel21()->isVisible());
    EXPECT_FALSE(w->CB1()->isChecked());
    // Mapped to the client area because a widget's own position is relative to its parent. The
    // text starts at 588, just right of the black line at 587.
    EXPECT_EQ(w->Memo1()->mapTo(w->client(), QPoint(0, 0)), QPoint(588, 8));
    EXPECT_EQ(w->Memo1()->toPlainText().split(QLatin1Char('\n')), Tfmathsudoku::quizLines());
    EXPECT_EQ(w->p1p4()->text(), QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Mathematik-Sudoku"));

    const QImage shot = testing_support::grab(w->client());
    EXPECT_EQ(pixelAt(shot, 587, 300), ui::clBlack); // the line between board and text
    EXPECT_EQ(pixelAt(shot, 588, 300), ui::clWhite);
}

TEST_F(MathSudokuWindow, BoardIsDrawnAt77And41)
{
    const QImage img = board();
    // Squares of 49 px at a pitch of 48: neighbours share one grey line; the
    // lines between boxes are black.
    for (int k = 1; k <= 8; ++k) {
        const ui::TColor line = k % 3 == 0 ? ui::clBlack : ui::clGray;
        EXPECT_EQ(pixelAt(img, 77 + 48 * k, 41 + 10), line) << k;
        EXPECT_EQ(pixelAt(img, 77 + 10, 41 + 48 * k), line) << k;
        EXPECT_EQ(pixelAt(img, 77 + 48 * k + 1, 41 + 10), ui::clWhite) << k;
        // The pixel at -1 is not tested: with +1 and -2 white, it is where the second pixel of a 2
        // px box line lies, for example x = 220 beside 221.
        EXPECT_EQ(pixelAt(img, 77 + 48 * k - 2, 41 + 10), ui::clWhite) << k;
    }
    // Black box lines, 2 px.
    EXPECT_EQ(pixelAt(img, 77 + 144, 41 + 10), ui::clBlack);
    EXPECT_EQ(pixelAt(img, 77 + 10, 41 + 288), ui::clBlack);
    // The navy frame around the board, the white margin outside it.
    EXPECT_EQ(pixelAt(img, 77, 41 + 100), ui::clNavy);
    // 432 is nine cells of 48, so y = 473 is the board's bottom edge, as x = 77 is its left edge.
    EXPECT_EQ(pixelAt(img, 77 + 200, 41 + 432), ui::clNavy);
    EXPECT_EQ(pixelAt(img, 72, 41 + 100), ui::clWhite);
    // Red row letters left of the board, red column digits under it.
    EXPECT_TRUE(anyPixel(img, QRect(40, 41 + 10, 24, 28), isReddish));
    EXPECT_TRUE(anyPixel(img, QRect(77 + 8 * 48 + 12, 41 + 440, 24, 22), isReddish));
    EXPECT_FALSE(anyPixel(img, QRect(77 + 4, 41 + 4, 40, 40), isDark)); // candidates hidden
}

TEST_F(MathSudokuWindow, CandidatesShowOnlyWhileHelpIsTicked)
{
    enter("A2", QStringLiteral("318"));
    EXPECT_EQ(w->sudoku().cell(1, 0), QStringLiteral("318"));
    // Inset from the cell's edges so that the grid lines, which isDark() may accept, stay outside
    // the area.
    const QRect a2(77 + 48 + 2, 41 + 2, 44, 44);
    EXPECT_FALSE(anyPixel(board(), a2, isDark));

    // A QCheckBox takes clicks only within the area its style sets for indicator and caption, so
    // the click aims at the left end rather than the middle of the 121 px widget.
    QTest::mouseClick(w->CB1(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    ASSERT_TRUE(w->CB1()->isChecked());
    const QImage img = w->pb4()->lastImage(); // the click repainted the board
    // Each candidate has a fixed place, whatever order it was typed in: columns start at 5, 15 and
    // 25, rows at 2, 13 and 24. The 8 is in the third row, second column, hence (15, 24).
    const int x = 77 + 48, y = 41;
    // 1 and 3 in the top line, 8 in the bottom line, nothing where 2, 5 and 9 would go.
    EXPECT_TRUE(anyPixel(img, QRect(x + 5, y + 2, 8, 11), isDark));
    EXPECT_TRUE(anyPixel(img, QRect(x + 25, y + 2, 8, 11), isDark));
    EXPECT_TRUE(anyPixel(img, QRect(x + 15, y + 24, 8, 11), isDark));
    EXPECT_FALSE(anyPixel(img, QRect(x + 15, y + 2, 8, 11), isDark));
    EXPECT_FALSE(anyPixel(img, QRect(x + 15, y + 13, 8, 11), isDark));
    EXPECT_FALSE(anyPixel(img, QRect(x + 25, y + 24, 8, 11), isDark));
    // Givens' cells show their candidates in navy.
    bool navy = false;
    // Searches A1, which holds the given 6. The inset keeps the navy frame out, and the loose
    // limits accept smoothed strokes.
    for (int yy = 41 + 2; yy < 41 + 40 && !navy; ++yy)
        for (int xx = 77 + 4; xx < 77 + 40 && !navy; ++xx) {
            const QColor q = ui::toQColor(pixelAt(img, xx, yy));
            navy = q.blue() > 100 && q.red() < 60 && q.green() < 60;
        }
    EXPECT_TRUE(navy);
}

TEST_F(MathSudokuWindow, EditorOpensUnderTheSelectedCell)
{
    struct Case {
        int column;
        int row;
        QPoint editor;
    };
    // The panel is 137 px wide. In column 8 it starts at 413 and ends at 550, inside the board
    // area; in column 9 it would run from 461 to 598, past 587, so it is held at 441.
    const Case cases[] = {
        {1, 1, {77, 41 + 48 + 29 - 41}},
        {8, 5, {77 + 7 * 48, 41 + 5 * 48 + 29 - 41}},
        {9, 9, {441, 41 + 9 * 48 + 29 - 41}},
    };
    for (const Case &k : cases) {
        // The right button opens the editor as the left one does in the other tests. The panel
        // stays open between cases, so the later presses also test that it moves.
        press(cellCentre(k.column, k.row), Qt::RightButton);
        EXPECT_TRUE(w->Panel21()->isVisible());
        EXPECT_EQ(w->Panel21()->pos(), k.editor) << k.column << "," << k.row;
        EXPECT_EQ(w->selectedColumn(), k.column);
        EXPECT_EQ(w->selectedRow(), k.row);
        EXPECT_TRUE(w->Edit3()->hasFocus());
        EXPECT_EQ(w->Edit3()->text(), QStringLiteral("123456789"));
        EXPECT_EQ(w->Edit3()->selectedText(), QStringLiteral("123456789"));
    }
}

TEST_F(MathSudokuWindow, PressesInTheMarginsSelectNothing)
{
    // The board spans x from 77 to 509 and y from 41 to 473, so these points lie left, above, in
    // the top-left corner, right and below.
    for (QPoint at : {QPoint(70, 100), QPoint(100, 35), QPoint(40, 30), QPoint(520, 100), QPoint(100, 480)}) {
        press(at);
        EXPECT_FALSE(w->Panel21()->isVisible()) << at.x() << "," << at.y();
        // 0 stands for no selection, as columns count from 1.
        EXPECT_EQ(w->selectedColumn(), 0);
    }
    // With the editor open, a margin press leaves it where it is.
    press(cellCentre(3, 3));
    const QPoint where = w->Panel21()->pos();
    press(QPoint(70, 100));
    EXPECT_TRUE(w->Panel21()->isVisible());
    EXPECT_EQ(w->Panel21()->pos(), where);
    EXPECT_EQ(w->selectedColumn(), 3);
}

TEST_F(MathSudokuWindow, TypingReplacesTheOfferedTextAndEnterAccepts)
{
    // Qt::Key_Enter is the keypad key and a different code from Qt::Key_Return, which enter()
    // sends by default; both must accept.
    enter("E5", QStringLiteral("a1 0"), Qt::Key_Enter);
    EXPECT_EQ(w->sudoku().cell(4, 4), QStringLiteral("1"));
    EXPECT_FALSE(w->Panel21()->isVisible());
    // The placed digit, drawn large and in navy (E5 holds a given).
    const QRect e5(77 + 4 * 48 + 12, 41 + 4 * 48 + 8, 24, 32);
    // Help is not ticked here, so a placed digit is drawn without it, unlike candidates.
    EXPECT_TRUE(anyPixel(board(), e5, isDark));

    // "0" is filtered out, which leaves an empty text: this is how a player clears a cell.
    enter("E5", QStringLiteral("0"));
    EXPECT_EQ(w->sudoku().cell(4, 4), QString());
    EXPECT_FALSE(anyPixel(board(), e5, isDark));

    // The accept button does what Enter does.
    press(cellCentre(1, 2));
    QTest::keyClicks(w->Edit3(), QStringLiteral("7"));
    QTest::mouseClick(w->D8(), Qt::LeftButton);
    EXPECT_EQ(w->sudoku().cell(0, 1), QStringLiteral("7"));
}

TEST_F(MathSudokuWindow, ARepeatedDigitIsReportedAndStays)
{
    enter("A1", QStringLiteral("5"));
    EXPECT_EQ(w->p1p4()->text(), QString());
    enter("A9", QStringLiteral("5"));
    EXPECT_EQ(w->p1p4()->text(), kRepeat);
    EXPECT_EQ(w->sudoku().cell(8, 0), QStringLiteral("5"));
    // Replacing the second 5 removes the clash, and the message must go with it; the 5 in A1
    // stays.
    enter("A9", QStringLiteral("4"));
    EXPECT_EQ(w->p1p4()->text(), QString());
}

TEST_F(MathSudokuWindow, EnterWithTheEditorHiddenDoesNothing)
{
    enter("B2", QStringLiteral("3"));
    const SudokuGrid before = w->sudoku().p1Feld;
    // Sent to the window itself, as the editor is hidden after the entry. The key must not change
    // the grid or close the window.
    QTest::keyClick(w.get(), Qt::Key_Return);
    QTest::keyClick(w.get(), Qt::Key_Enter);
    EXPECT_EQ(w->sudoku().p1Feld, before);
    EXPECT_FALSE(w->Panel21()->isVisible());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(MathSudokuWindow, EnterInTheQuizTextAcceptsTheEntry)
{
    press(cellCentre(2, 2));
    QTest::keyClicks(w->Edit3(), QStringLiteral("4"));
    w->Memo1()->setFocus();
    // The memo has the focus, so the key arrives there and not in the editor, yet it must accept
    // the pending entry.
    QTest::keyClick(w->Memo1(), Qt::Key_Return);
    EXPECT_EQ(w->sudoku().cell(1, 1), QStringLiteral("4"));
    EXPECT_FALSE(w->Panel21()->isVisible());
    // With the editor hidden Enter does nothing there either.
    w->Memo1()->setFocus();
    QTest::keyClick(w->Memo1(), Qt::Key_Enter);
    // Also shows that neither key press put a line break into the quiz text.
    EXPECT_EQ(w->Memo1()->toPlainText().split(QLatin1Char('\n')), Tfmathsudoku::quizLines());
}

TEST_F(MathSudokuWindow, ResetAndHintAreNeverDefaultButtons)
{
    enter("B2", QStringLiteral("3"));
    EXPECT_FALSE(w->p1d12()->isDefault());
    EXPECT_FALSE(w->Button1()->isDefault());
    // Return goes straight to the focused button, which is a different path from a default button
    // reacting to it.
    w->p1d12()->setFocus();
    QTest::keyClick(w->p1d12(), Qt::Key_Return);
    w->Button1()->setFocus();
    QTest::keyClick(w->Button1(), Qt::Key_Return);
    // A reset would have put "123456789" back into B2.
    EXPECT_EQ(w->sudoku().cell(1, 1), QStringLiteral("3"));
}

TEST_F(MathSudokuWindow, AStrayKeyAfterAnEntryPressesNoButton)
{
    enter("B2", QStringLiteral("3"));
    // Hiding the editor makes Qt pass the focus on. Space presses a focused QPushButton, so focus
    // resting on the reset button would lose the board at the next stray key.
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(qobject_cast<QPushButton *>(focus), nullptr);
    QTest::keyClick(focus, Qt::Key_Space);
    EXPECT_EQ(w->sudoku().cell(1, 1), QStringLiteral("3"));
    // The next cell still takes typing at once.
    enter("B3", QStringLiteral("2"));
    EXPECT_EQ(w->sudoku().cell(2, 1), QStringLiteral("2"));
}

TEST_F(MathSudokuWindow, ResetButtonRestoresTheFreshBoard)
{
    enter("A1", QStringLiteral("5"));
    enter("A9", QStringLiteral("5"));
    // Leaves the editor open, so that the reset has a repeat message, two entries and an open
    // panel to clear.
    press(cellCentre(4, 4));
    QTest::mouseClick(w->p1d12(), Qt::LeftButton);
    EXPECT_FALSE(w->Panel21()->isVisible());
    EXPECT_EQ(w->p1p4()->text(), QString());
    EXPECT_EQ(w->sudoku().p1Feld, freshSudoku().p1Feld);
    EXPECT_EQ(w->sudoku().p1sg2, freshSudoku().p1sg2);
}

TEST_F(MathSudokuWindow, ReturningToTheWindowKeepsTheBoard)
{
    enter("C3", QStringLiteral("9"));
    // Coming back to the window must not run the reset again.
    testing_support::leaveAndReturn(w.get());
    EXPECT_EQ(w->sudoku().cell(2, 2), QStringLiteral("9"));
}

TEST_F(MathSudokuWindow, HintButtonFillsCandidatesAndHidesTheEditor)
{
    enter("A1", QStringLiteral("6"));
    press(cellCentre(5, 5));
    QTest::mouseClick(w->Button1(), Qt::LeftButton);
    EXPECT_FALSE(w->Panel21()->isVisible());
    // A2 shares a row and a box with A1, so it loses the 6. F6 below shares no unit with A1 and
    // keeps all nine.
    EXPECT_EQ(w->sudoku().cell(1, 0), QStringLiteral("12345789"));
    EXPECT_EQ(w->sudoku().cell(5, 5), QStringLiteral("123456789"));
}

TEST_F(MathSudokuWindow, TypingTheSolutionSolvesOnTheLastEntry)
{
    // The door's state is kept outside the window and may already be solved, so the checks during
    // typing apply only if it was unsolved at the start.
    const bool wasSolved = IsDoorSolved(7);
    int left = 81;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const char name[3] = {char('A' + r), char('1' + c), 0};
            enter(name, QString(QLatin1Char(kSolution[r][c])));
            // True for the first 80 entries. The last one is left out because it solves the puzzle
            // and hides the window.
            if (--left > 0) {
                // Stops the test at once if the window closes early, instead of typing the
                // remaining digits into a hidden window.
                ASSERT_TRUE(w->isVisible()) << name;
                EXPECT_EQ(w->p1p4()->text(), QString());
                if (!wasSolved) {
                    EXPECT_FALSE(IsDoorSolved(7));
                }
            }
        }
    EXPECT_EQ(w->p1p4()->text(), kSolved);
    EXPECT_TRUE(IsDoorSolved(7));
    EXPECT_FALSE(w->isVisible());
}
