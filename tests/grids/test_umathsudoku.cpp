// The mathematics sudoku window: its layout and drawing, the pop-up editor,
// Enter, the status line's verdicts, the reset and the hint, and the board
// typed to its solution.
#include "grids/umathsudoku.h"
#include "accessible_reading.h"
#include "mathsudoku_cases.h"

#include "app/uergebnis.h"
#include "keys.h"
#include "testsupport.h"
#include "ui/boardcursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using testing_support::key;

using testing_support::pixelAt;

using namespace mathsudoku_cases;

namespace {

const QString kFull = QStringLiteral("123456789");
const QString kRepeat = QStringLiteral("Fehlerhafte Zahl im Arbeitsfeld!");
const QString kSudokuSolved = QStringLiteral("Gratulation! Du hast das Sudoku-Rätsel gelöst!");

bool isDark(ui::TColor c) { return ui::toQColor(c).lightness() < 160; }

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
    const QColor q = ui::toQColor(c);
    return q.red() > 200 && q.green() < 90 && q.blue() < 90;
}

} // namespace

class MathSudokuWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<Tfmathsudoku>();
        testing_support::showAndWait(w.get());
        pb4 = control<ui::PaintBox>("pb4");
        Panel21 = control<QWidget>("Panel21");
        Edit3 = control<QLineEdit>("Edit3");
        D8 = control<QPushButton>("D8");
        p1d12 = control<QPushButton>("p1d12");
        Button1 = control<QPushButton>("Button1");
        CB1 = control<QCheckBox>("CB1");
        p1p4 = control<QLabel>("p1p4");
        Memo1 = control<QPlainTextEdit>("Memo1");
    }

    template <typename T> T *control(const char *name)
    {
        T *found = w->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QPoint cellCentre(int column, int row) const { return {77 + 48 * (column - 1) + 24, 41 + 48 * (row - 1) + 24}; }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(pb4, button, Qt::NoModifier, at);
    }

    // Clicks a cell, types and presses the return key.
    void enter(const char *cell, const QString &typed, Qt::Key key = Qt::Key_Return)
    {
        const Cell c = cellOf(cell);
        press(cellCentre(c.column + 1, c.row + 1));
        QTest::keyClicks(Edit3, typed);
        QTest::keyClick(Edit3, key);
    }

    QImage board() { return pb4->render(); }

    static void type(const QString &text)
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, text);
    }
    QPoint cursorAt() const { return {w->cursor()->column(), w->cursor()->row()}; }

    std::unique_ptr<Tfmathsudoku> w;
    ui::PaintBox *pb4 = nullptr;
    QWidget *Panel21 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QPushButton *D8 = nullptr;
    QPushButton *p1d12 = nullptr;
    QPushButton *Button1 = nullptr;
    QCheckBox *CB1 = nullptr;
    QLabel *p1p4 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
};

TEST_F(MathSudokuWindow, LayoutFollowsTheSixtyPercentBoardArea)
{
    EXPECT_EQ(w->client()->size(), QSize(978, 608));
    EXPECT_EQ(pb4->geometry(), QRect(0, 0, 587, 514));
    EXPECT_EQ(p1p4->parentWidget()->geometry(), QRect(0, 514, 587, 30));
    EXPECT_EQ(p1d12->geometry(), QRect(38, 16, 124, 25));
    EXPECT_EQ(Button1->geometry(), QRect(184, 16, 121, 25));
    EXPECT_EQ(CB1->geometry(), QRect(328, 20, 121, 17));
    EXPECT_EQ(Panel21->size(), QSize(137, 41));
    EXPECT_FALSE(Panel21->isVisible());
    EXPECT_FALSE(CB1->isChecked());
    EXPECT_EQ(Memo1->mapTo(w->client(), QPoint(0, 0)), QPoint(588, 8));
    EXPECT_EQ(Memo1->toPlainText().split(QLatin1Char('\n')), MathSudoku::quizLines());
    EXPECT_EQ(p1p4->text(), QString());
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
        EXPECT_EQ(pixelAt(img, 77 + 48 * k - 2, 41 + 10), ui::clWhite) << k;
    }
    // Black box lines, 2 px.
    EXPECT_EQ(pixelAt(img, 77 + 144, 41 + 10), ui::clBlack);
    EXPECT_EQ(pixelAt(img, 77 + 10, 41 + 288), ui::clBlack);
    // The navy frame around the board, the white margin outside it.
    EXPECT_EQ(pixelAt(img, 77, 41 + 100), ui::clNavy);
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
    const QRect a2(77 + 48 + 2, 41 + 2, 44, 44);
    EXPECT_FALSE(anyPixel(board(), a2, isDark));

    QTest::mouseClick(CB1, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    ASSERT_TRUE(CB1->isChecked());
    const QImage img = pb4->lastImage(); // the click repainted the board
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
    const Case cases[] = {
        {1, 1, {77, 41 + 48 + 29 - 41}},
        {8, 5, {77 + 7 * 48, 41 + 5 * 48 + 29 - 41}},
        {9, 9, {441, 41 + 9 * 48 + 29 - 41}},
    };
    for (const Case &k : cases) {
        press(cellCentre(k.column, k.row), Qt::RightButton);
        EXPECT_TRUE(Panel21->isVisible());
        EXPECT_EQ(Panel21->pos(), k.editor) << k.column << "," << k.row;
        EXPECT_TRUE(Edit3->hasFocus());
        EXPECT_EQ(Edit3->text(), kFull);
        EXPECT_EQ(Edit3->selectedText(), kFull);
        // The entry goes to the cell just pressed.
        const QString digit = QString::number(k.column);
        QTest::keyClicks(Edit3, digit);
        QTest::keyClick(Edit3, Qt::Key_Return);
        EXPECT_EQ(w->sudoku().cell(k.column - 1, k.row - 1), digit) << k.column << "," << k.row;
    }
}

TEST_F(MathSudokuWindow, PressesInTheMarginsSelectNothing)
{
    const SudokuGrid before = w->sudoku().p1Feld;
    for (QPoint at : {QPoint(70, 100), QPoint(100, 35), QPoint(40, 30), QPoint(520, 100), QPoint(100, 480)}) {
        press(at);
        EXPECT_FALSE(Panel21->isVisible()) << at.x() << "," << at.y();
    }
    // No cell is selected yet: an accept stores the editor's empty text nowhere.
    w->D8Click();
    EXPECT_EQ(w->sudoku().p1Feld, before);
    EXPECT_EQ(p1p4->text(), QString());

    // With the editor open, a margin press leaves it where it is, on its cell.
    press(cellCentre(3, 3));
    const QPoint where = Panel21->pos();
    press(QPoint(70, 100));
    EXPECT_TRUE(Panel21->isVisible());
    EXPECT_EQ(Panel21->pos(), where);
    QTest::keyClicks(Edit3, QStringLiteral("9"));
    QTest::keyClick(Edit3, Qt::Key_Return);
    EXPECT_EQ(w->sudoku().cell(2, 2), QStringLiteral("9"));
}

TEST_F(MathSudokuWindow, ASecondCellPressDiscardsWhatWasTyped)
{
    enter("B2", QStringLiteral("7"));
    // Typed into C3, not accepted, then D4 is pressed: the editor moves there
    // and offers D4's text, all selected, and C3 keeps its own.
    press(cellCentre(3, 3));
    QTest::keyClicks(Edit3, QStringLiteral("5"));
    ASSERT_EQ(Edit3->text(), QStringLiteral("5"));
    press(cellCentre(4, 4));
    EXPECT_TRUE(Panel21->isVisible());
    EXPECT_EQ(Panel21->pos(), QPoint(77 + 3 * 48, 41 + 4 * 48 + 29 - 41));
    EXPECT_EQ(Edit3->text(), kFull);
    EXPECT_EQ(Edit3->selectedText(), kFull);
    EXPECT_EQ(w->sudoku().cell(2, 2), kFull);
    // The editor offers a placed digit as well, and typing replaces it.
    press(cellCentre(2, 2));
    EXPECT_EQ(Edit3->text(), QStringLiteral("7"));
    EXPECT_EQ(Edit3->selectedText(), QStringLiteral("7"));
    QTest::keyClicks(Edit3, QStringLiteral("3"));
    QTest::keyClick(Edit3, Qt::Key_Return);
    EXPECT_EQ(w->sudoku().cell(1, 1), QStringLiteral("3"));
    EXPECT_EQ(w->sudoku().cell(2, 2), kFull);
    EXPECT_EQ(w->sudoku().cell(3, 3), kFull);
}

TEST_F(MathSudokuWindow, TypingReplacesTheOfferedTextAndEnterAccepts)
{
    enter("E5", QStringLiteral("a1 0"), Qt::Key_Enter);
    EXPECT_EQ(w->sudoku().cell(4, 4), QStringLiteral("1"));
    EXPECT_FALSE(Panel21->isVisible());
    // The placed digit, drawn large and in navy (E5 holds a given).
    const QRect e5(77 + 4 * 48 + 12, 41 + 4 * 48 + 8, 24, 32);
    EXPECT_TRUE(anyPixel(board(), e5, isDark));

    enter("E5", QStringLiteral("0"));
    EXPECT_EQ(w->sudoku().cell(4, 4), QString());
    EXPECT_FALSE(anyPixel(board(), e5, isDark));

    // The accept button does what Enter does.
    press(cellCentre(1, 2));
    QTest::keyClicks(Edit3, QStringLiteral("7"));
    QTest::mouseClick(D8, Qt::LeftButton);
    EXPECT_EQ(w->sudoku().cell(0, 1), QStringLiteral("7"));
}

TEST_F(MathSudokuWindow, ARepeatedDigitIsReportedAndStays)
{
    enter("A1", QStringLiteral("5"));
    EXPECT_EQ(p1p4->text(), QString());
    enter("A9", QStringLiteral("5"));
    EXPECT_EQ(p1p4->text(), kRepeat);
    EXPECT_EQ(w->sudoku().cell(8, 0), QStringLiteral("5"));
    enter("A9", QStringLiteral("4"));
    EXPECT_EQ(p1p4->text(), QString());
}

TEST_F(MathSudokuWindow, EnterWithTheEditorHiddenDoesNothing)
{
    enter("B2", QStringLiteral("3"));
    const SudokuGrid before = w->sudoku().p1Feld;
    QTest::keyClick(w.get(), Qt::Key_Return);
    QTest::keyClick(w.get(), Qt::Key_Enter);
    EXPECT_EQ(w->sudoku().p1Feld, before);
    EXPECT_FALSE(Panel21->isVisible());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(MathSudokuWindow, EnterInTheQuizTextAcceptsTheEntry)
{
    press(cellCentre(2, 2));
    QTest::keyClicks(Edit3, QStringLiteral("4"));
    Memo1->setFocus();
    QTest::keyClick(Memo1, Qt::Key_Return);
    EXPECT_EQ(w->sudoku().cell(1, 1), QStringLiteral("4"));
    EXPECT_FALSE(Panel21->isVisible());
    // With the editor hidden Enter does nothing there either.
    Memo1->setFocus();
    QTest::keyClick(Memo1, Qt::Key_Enter);
    EXPECT_EQ(Memo1->toPlainText().split(QLatin1Char('\n')), MathSudoku::quizLines());
}

TEST_F(MathSudokuWindow, ResetAndHintAreNeverDefaultButtons)
{
    enter("B2", QStringLiteral("3"));
    EXPECT_FALSE(p1d12->isDefault());
    EXPECT_FALSE(Button1->isDefault());
    p1d12->setFocus();
    QTest::keyClick(p1d12, Qt::Key_Return);
    Button1->setFocus();
    QTest::keyClick(Button1, Qt::Key_Return);
    EXPECT_EQ(w->sudoku().cell(1, 1), QStringLiteral("3"));
}

TEST_F(MathSudokuWindow, AStrayKeyAfterAnEntryPressesNoButton)
{
    enter("B2", QStringLiteral("3"));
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
    press(cellCentre(4, 4));
    QTest::mouseClick(p1d12, Qt::LeftButton);
    EXPECT_FALSE(Panel21->isVisible());
    EXPECT_EQ(p1p4->text(), QString());
    EXPECT_EQ(w->sudoku().p1Feld, freshSudoku().p1Feld);
    EXPECT_EQ(w->sudoku().p1sg2, freshSudoku().p1sg2);
}

TEST_F(MathSudokuWindow, ReturningToTheWindowKeepsTheBoard)
{
    enter("C3", QStringLiteral("9"));
    testing_support::leaveAndReturn(w.get());
    EXPECT_EQ(w->sudoku().cell(2, 2), QStringLiteral("9"));
}

TEST_F(MathSudokuWindow, HintButtonFillsCandidatesAndHidesTheEditor)
{
    enter("A1", QStringLiteral("6"));
    press(cellCentre(5, 5));
    QTest::mouseClick(Button1, Qt::LeftButton);
    EXPECT_FALSE(Panel21->isVisible());
    EXPECT_EQ(w->sudoku().cell(1, 0), QStringLiteral("12345789"));
    EXPECT_EQ(w->sudoku().cell(5, 5), QStringLiteral("123456789"));
}

TEST_F(MathSudokuWindow, HintLeavesTheStatusLineAlone)
{
    enter("A1", QStringLiteral("5"));
    enter("A9", QStringLiteral("5"));
    ASSERT_EQ(p1p4->text(), kRepeat);
    QTest::mouseClick(Button1, Qt::LeftButton);
    EXPECT_EQ(p1p4->text(), kRepeat);
    EXPECT_EQ(w->sudoku().cell(1, 0), QStringLiteral("12346789"));
}

TEST_F(MathSudokuWindow, ABoardTheHintCompletesIsSolvedOnlyByTheNextEntry)
{
    const bool wasSolved = IsDoorSolved(7);
    // The solution typed into every cell but I9, which has one candidate left.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (r < 8 || c < 8) {
                const char name[3] = {char('A' + r), char('1' + c), 0};
                enter(name, QString(QLatin1Char(kSolution[r][c])));
            }
    ASSERT_EQ(p1p4->text(), QString());
    QTest::mouseClick(Button1, Qt::LeftButton);
    EXPECT_EQ(w->sudoku().cell(8, 8), QStringLiteral("5"));
    EXPECT_EQ(w->sudoku().check(), MathSudoku::Verdict::Solved);
    // The hint runs no check: no verdict, the window stays open.
    EXPECT_EQ(p1p4->text(), QString());
    EXPECT_TRUE(w->isVisible());
    if (!wasSolved) {
        EXPECT_FALSE(IsDoorSolved(7));
    }
    enter("A1", QStringLiteral("6"));
    EXPECT_EQ(p1p4->text(), kSudokuSolved);
    EXPECT_TRUE(IsDoorSolved(7));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(MathSudokuWindow, TypingTheSolutionSolvesOnTheLastEntry)
{
    const bool wasSolved = IsDoorSolved(7);
    int left = 81;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const char name[3] = {char('A' + r), char('1' + c), 0};
            enter(name, QString(QLatin1Char(kSolution[r][c])));
            if (--left > 0) {
                ASSERT_TRUE(w->isVisible()) << name;
                EXPECT_EQ(p1p4->text(), QString());
                if (!wasSolved) {
                    EXPECT_FALSE(IsDoorSolved(7));
                }
            }
        }
    EXPECT_EQ(p1p4->text(), kSudokuSolved);
    EXPECT_TRUE(IsDoorSolved(7));
    EXPECT_FALSE(w->isVisible());
}

// ---------------------------------------------------------------- keyboard

// From the opening to the verdict with keys alone: the board has the focus,
// an arrow opens the editor of the next cell, digits and Enter fill it. The
// cells go row by row, left to right and back, as the arrows lead.
TEST_F(MathSudokuWindow, TheKeyboardAloneFillsTheBoardAndWins)
{
    SolvedDoors[6] = 0;
    EXPECT_EQ(QApplication::focusWidget(), pb4);
    // The first arrow opens A1 where the cursor appears; arrows inside the
    // editor go to the neighbours and back.
    key(Qt::Key_Right);
    EXPECT_TRUE(Panel21->isVisible());
    EXPECT_TRUE(Edit3->hasFocus());
    EXPECT_EQ(cursorAt(), QPoint(1, 1));
    key(Qt::Key_Down);
    EXPECT_EQ(cursorAt(), QPoint(1, 2));
    EXPECT_EQ(Panel21->pos(), QPoint(77, 41 + 2 * 48 + 29 - 41));
    key(Qt::Key_Up);
    EXPECT_EQ(cursorAt(), QPoint(1, 1));

    for (int r = 0; r < 9; ++r)
        for (int i = 0; i < 9; ++i) {
            const int c = r % 2 == 0 ? i : 8 - i;
            if (r > 0 || i > 0) // to the next cell: along the row, or down at its end
                key(i == 0 ? Qt::Key_Down : r % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
            ASSERT_EQ(cursorAt(), QPoint(c + 1, r + 1));
            ASSERT_TRUE(Edit3->hasFocus());
            type(QString(QLatin1Char(kSolution[r][c])));
            key(r % 3 == 0 ? Qt::Key_Enter : Qt::Key_Return);
            if (r < 8 || i < 8) {
                ASSERT_EQ(w->sudoku().cell(c, r), QString(QLatin1Char(kSolution[r][c])));
                ASSERT_EQ(QApplication::focusWidget(), pb4) << "back to the board after the entry";
                ASSERT_TRUE(w->isVisible());
            }
        }
    EXPECT_EQ(p1p4->text(), kSudokuSolved);
    EXPECT_TRUE(IsDoorSolved(7));
    EXPECT_FALSE(w->isVisible());
}

// An arrow in the editor chooses the neighbour as a click on it does: what
// was typed and not accepted is gone, and the neighbour's text is offered.
// At the edge of the board the editor stays, with what was typed.
TEST_F(MathSudokuWindow, ArrowsInTheEditorGoToTheNeighbourAsAClickThere)
{
    enter("C8", QStringLiteral("7"));
    press(cellCentre(7, 3)); // the mouse chooses C7
    QTest::keyClicks(Edit3, QStringLiteral("5"));
    key(Qt::Key_Right);
    EXPECT_EQ(cursorAt(), QPoint(8, 3)) << "from the cell the mouse chose";
    EXPECT_TRUE(Panel21->isVisible());
    EXPECT_EQ(Edit3->text(), QStringLiteral("7"));
    EXPECT_EQ(Edit3->selectedText(), QStringLiteral("7"));
    EXPECT_EQ(w->sudoku().cell(6, 2), kFull);

    key(Qt::Key_Right);
    QTest::keyClicks(Edit3, QStringLiteral("4"));
    key(Qt::Key_Right); // C9 is on the edge
    EXPECT_EQ(cursorAt(), QPoint(9, 3));
    EXPECT_EQ(Edit3->text(), QStringLiteral("4"));
    // Shift with an arrow still selects in the text.
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Edit3->selectedText(), QStringLiteral("4"));
    EXPECT_EQ(cursorAt(), QPoint(9, 3));
    key(Qt::Key_Return);
    EXPECT_EQ(w->sudoku().cell(8, 2), QStringLiteral("4"));

    // Space on the board opens the cursor's cell; Enter there does nothing.
    ASSERT_EQ(QApplication::focusWidget(), pb4);
    key(Qt::Key_Return);
    EXPECT_FALSE(Panel21->isVisible());
    key(Qt::Key_Space);
    EXPECT_TRUE(Panel21->isVisible());
    EXPECT_EQ(Edit3->text(), QStringLiteral("4"));
}

// Pencil marks are several digits: inside them Left and Right move the
// caret as in a text field; only Left at the start and Right at the end go
// to the neighbour. Up and Down go from anywhere in the text.
TEST_F(MathSudokuWindow, LeftAndRightMoveTheCaretInsideAnEntry)
{
    // The cell whose editor is open, by the editor's name.
    auto editing = [this](int column, int row) {
        return Panel21->isVisible() &&
               Edit3->accessibleName() == QStringLiteral("Eingabe für ") + QChar(u'A' + row - 1) + QString::number(column);
    };
    press(cellCentre(5, 5));
    QTest::keyClicks(Edit3, QStringLiteral("134"));
    ASSERT_EQ(Edit3->cursorPosition(), 3);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(Edit3->cursorPosition(), 1);
    EXPECT_TRUE(editing(5, 5));
    QTest::keyClicks(Edit3, QStringLiteral("2"));
    EXPECT_EQ(Edit3->text(), QStringLiteral("1234"));
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(Edit3->cursorPosition(), 4);
    EXPECT_TRUE(editing(5, 5)) << "still in the text";
    key(Qt::Key_Return);
    EXPECT_EQ(w->sudoku().cell(4, 4), QStringLiteral("1234"));

    // Opened again, the offered text is wholly selected: Left and Right go
    // on to the neighbours at once (their texts are offered so too); once
    // the caret stands in the text it walks through it first.
    press(cellCentre(5, 5));
    ASSERT_EQ(Edit3->selectedText(), QStringLiteral("1234"));
    key(Qt::Key_Right);
    EXPECT_TRUE(editing(6, 5));
    key(Qt::Key_Left);
    EXPECT_TRUE(editing(5, 5));
    key(Qt::Key_Left);
    EXPECT_TRUE(editing(4, 5));
    key(Qt::Key_Right);
    ASSERT_TRUE(editing(5, 5));
    key(Qt::Key_End);
    for (int k = 0; k < 4; ++k)
        key(Qt::Key_Left);
    EXPECT_EQ(Edit3->cursorPosition(), 0);
    EXPECT_TRUE(editing(5, 5));
    key(Qt::Key_Left);
    EXPECT_TRUE(editing(4, 5)) << "from the start to the neighbour";

    // Up and Down go from the middle of an entry too.
    key(Qt::Key_Right);
    ASSERT_TRUE(editing(5, 5));
    key(Qt::Key_End);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    ASSERT_EQ(Edit3->cursorPosition(), 2);
    key(Qt::Key_Down);
    EXPECT_TRUE(editing(5, 6));
    key(Qt::Key_Up);
    EXPECT_TRUE(editing(5, 5));
}

// Ctrl+Z takes the entries back one by one: the picture and the status line
// with them, and the cursor to the cell of each; Ctrl+Y and Ctrl+Shift+Z
// make them again. A hint is one move.
TEST_F(MathSudokuWindow, UndoAndRedoKeysTakeEntriesBackAndForth)
{
    CB1->setChecked(true); // candidates show, so the hint shows too
    const QImage start = board();
    key(Qt::Key_Right); // A1
    type(QStringLiteral("5"));
    key(Qt::Key_Return);
    const QImage first = board();
    key(Qt::Key_Right); // A2
    type(QStringLiteral("5"));
    key(Qt::Key_Return);
    const QImage repeated = board();
    ASSERT_EQ(p1p4->text(), kRepeat);
    w->p1d5Click(); // "Hilfe geben"
    const QImage hinted = board();
    key(Qt::Key_Down); // the editor opens on B2, nothing typed
    ASSERT_TRUE(Edit3->hasFocus());
    ASSERT_NE(first, start);
    ASSERT_NE(repeated, first);
    ASSERT_NE(hinted, repeated);

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const QImage &picture;
        QString status;
        QPoint cursor;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Step steps[] = {
        {Qt::Key_Z, ctrl, repeated, kRepeat, {2, 2}}, // the hint, from the editor; the cursor stays
        {Qt::Key_Z, ctrl, first, QString(), {2, 1}},
        {Qt::Key_Z, ctrl, start, QString(), {1, 1}},
        {Qt::Key_Z, ctrl, start, QString(), {1, 1}}, // nothing before the opening
        {Qt::Key_Y, ctrl, first, QString(), {1, 1}},
        {Qt::Key_Z, ctrl | Qt::ShiftModifier, repeated, kRepeat, {2, 1}},
        {Qt::Key_Y, ctrl, hinted, kRepeat, {2, 1}},
    };
    int n = 0;
    for (const Step &s : steps) {
        key(s.key, s.modifiers);
        EXPECT_FALSE(Panel21->isVisible()) << "step " << n;
        EXPECT_EQ(board(), s.picture) << "step " << n;
        EXPECT_EQ(p1p4->text(), s.status) << "step " << n;
        EXPECT_EQ(cursorAt(), s.cursor) << "step " << n;
        ++n;
    }
}

// In the editor Ctrl+Z first takes back the typing, as in any text field;
// once there is nothing typed to take back, it takes back the last entry.
TEST_F(MathSudokuWindow, CtrlZInTheEditorTakesBackTheTypingFirst)
{
    enter("D4", QStringLiteral("5"));
    press(cellCentre(5, 4));
    QTest::keyClicks(Edit3, QStringLiteral("12"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Panel21->isVisible());
    EXPECT_EQ(w->sudoku().cell(3, 3), QStringLiteral("5"));
    for (int i = 0; i < 5 && Panel21->isVisible(); ++i) {
        EXPECT_EQ(w->sudoku().cell(3, 3), QStringLiteral("5"));
        key(Qt::Key_Z, Qt::ControlModifier);
    }
    EXPECT_FALSE(Panel21->isVisible());
    EXPECT_EQ(w->sudoku().cell(3, 3), kFull) << "the entry in D4 is taken back";
    EXPECT_EQ(w->sudoku().cell(4, 3), kFull);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w->sudoku().cell(3, 3), QStringLiteral("5"));
}

// ---------------------------------------------------------------- screen reader

TEST_F(MathSudokuWindow, AScreenReaderReadsTheCellsRowByRow)
{
    using namespace accessible_reading;
    EXPECT_EQ(nameOf(pb4), QStringLiteral("Sudoku"));
    const QList<ReadPart> parts = partsOf(pb4);
    ASSERT_EQ(parts.size(), 81);
    for (int row = 1; row <= 9; ++row)
        for (int column = 1; column <= 9; ++column) {
            const ReadPart &p = parts[9 * (row - 1) + (column - 1)];
            EXPECT_EQ(p.name, QChar(u'A' + row - 1) + QString::number(column));
            // Every cell of a fresh board holds all nine candidates, hidden: it shows no digit.
            EXPECT_EQ(p.value, QString()) << p.name.toStdString();
            EXPECT_EQ(p.rect, QRect(77 + 48 * (column - 1), 41 + 48 * (row - 1), 48, 48)) << p.name.toStdString();
        }
    // Where the mouse would press a cell, the screen reader finds that cell.
    struct Case {
        QPoint at;
        const char *part;
    };
    const Case cases[] = {
        {cellCentre(1, 1), "A1"},
        {cellCentre(7, 3), "C7"},
        {cellCentre(9, 9), "I9"},
        {QPoint(77 + 48 * 4, 41 + 48 * 2 + 47), "C5"},
        {QPoint(76, 60), ""},
        {QPoint(300, 41 + 432 + 5), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(partAt(pb4, c.at), QString::fromUtf8(c.part)) << c.at.x() << "," << c.at.y();
}

TEST_F(MathSudokuWindow, ACellReadsTheDigitTypedIntoIt)
{
    using namespace accessible_reading;
    press(cellCentre(7, 3));
    EXPECT_EQ(nameOf(Edit3), QStringLiteral("Eingabe für C7"));
    QTest::keyClicks(Edit3, QStringLiteral("4"));
    QTest::keyClick(Edit3, Qt::Key_Return);
    enter("A2", QStringLiteral("318"));

    QList<ReadPart> parts = partsOf(pb4);
    ASSERT_EQ(parts.size(), 81);
    EXPECT_EQ(parts[9 * 2 + 6].name, QStringLiteral("C7"));
    EXPECT_EQ(parts[9 * 2 + 6].value, QStringLiteral("4"));
    EXPECT_EQ(parts[1].value, QString()); // candidates, not shown
    for (int i = 0; i < 81; ++i)
        if (i != 9 * 2 + 6) {
            EXPECT_EQ(parts[i].value, QString()) << parts[i].name.toStdString();
        }

    // While "Hilfe anzeigen" is ticked, the candidates are read as they are shown.
    QTest::mouseClick(CB1, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    parts = partsOf(pb4);
    EXPECT_EQ(parts[1].value, QStringLiteral("Kandidaten 1 3 8"));
    EXPECT_EQ(parts[0].value, QStringLiteral("Kandidaten 1 2 3 4 5 6 7 8 9"));
    EXPECT_EQ(parts[9 * 2 + 6].value, QStringLiteral("4"));

    // An entry of nothing empties the cell; a reset empties every cell of digits.
    enter("C7", QStringLiteral("0"));
    EXPECT_EQ(partsOf(pb4)[9 * 2 + 6].value, QString());
    enter("I9", QStringLiteral("5"));
    EXPECT_EQ(partsOf(pb4)[80].value, QStringLiteral("5"));
    QTest::mouseClick(p1d12, Qt::LeftButton);
    QTest::mouseClick(CB1, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    ASSERT_FALSE(CB1->isChecked());
    for (const ReadPart &p : partsOf(pb4))
        EXPECT_EQ(p.value, QString()) << p.name.toStdString();
}

TEST_F(MathSudokuWindow, TheEditorAndQuizTextHaveNames)
{
    using namespace accessible_reading;
    EXPECT_EQ(nameOf(Memo1), QStringLiteral("Aufgaben"));
    EXPECT_EQ(nameOf(D8), QStringLiteral("Übernehmen"));
    EXPECT_EQ(nameOf(Edit3), QStringLiteral("Eingabe"));
    EXPECT_EQ(nameOf(p1d12), QStringLiteral("Zurücksetzen"));
    EXPECT_EQ(nameOf(CB1), QStringLiteral("Hilfe anzeigen"));
}
