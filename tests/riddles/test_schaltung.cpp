// Door 18's truth table: a grid with fixed headers and eight entry cells.
#include "riddletest.h"

#include "app/uergebnis.h"
#include "riddles/uschaltung.h"
#include "testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace riddle_test;

namespace {

const char *const kHeaderTexts[5][2] = {{"oben", "unten"}, {"ein", "ein"}, {"ein", "aus"}, {"aus", "ein"},
                                        {"aus", "aus"}};

class Schaltung : public ::testing::Test {
protected:
    void SetUp() override { SolvedDoors.fill(0); }
    void open()
    {
        showActive(&window);
        grid = window.grid();
        grid->setFocus();
    }
    QPoint current() const { return {grid->currentColumn(), grid->currentRow()}; }

    testing_support::MessageRecorder recorder;
    TForm8 window;
    SwitchTable *grid = nullptr;
};

TEST_F(Schaltung, ActivationWritesTheHeadersAndLeavesTheEntriesEmpty)
{
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_TRUE(window.grid()->cell(col, row).isEmpty()) << "before opening " << col << "," << row;
    open();
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 2; ++col)
            EXPECT_EQ(grid->cell(col, row), QString::fromUtf8(kHeaderTexts[row][col]));
    EXPECT_EQ(grid->cell(2, 0), QStringLiteral("oben"));
    EXPECT_EQ(grid->cell(3, 0), QStringLiteral("unten"));
    for (const QPoint &p : TForm8::entryCells())
        EXPECT_TRUE(grid->cell(p.x(), p.y()).isEmpty());
}

TEST_F(Schaltung, AllCellsFitWithoutScrollBars)
{
    open();
    EXPECT_EQ(grid->geometry(), QRect(400, 48, 305, 137));
    EXPECT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->columnCount(), 4);
    for (int row = 0; row < 5; ++row)
        EXPECT_LE(grid->rowHeight(row), 26);
    for (int col = 0; col < 4; ++col)
        EXPECT_GE(grid->columnWidth(col), 72);
    EXPECT_LE(grid->rowViewportPosition(4) + grid->rowHeight(4), grid->viewport()->height());
    EXPECT_LE(grid->columnViewportPosition(3) + grid->columnWidth(3), grid->viewport()->width());
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
}

// Tab visits the eight entry cells in reading order and then goes on to the
// check button; Shift+Tab comes back.
TEST_F(Schaltung, TabWalksTheEntryCellsInReadingOrder)
{
    open();
    const QList<QPoint> cells = TForm8::entryCells();
    EXPECT_EQ(current(), cells.first());
    for (qsizetype k = 1; k < cells.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(current(), cells[k]) << "after Tab " << k;
        EXPECT_EQ(QApplication::focusWidget(), grid);
    }
    auto *button = window.findChild<QPushButton *>(QStringLiteral("Button1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(current(), cells.last());
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(current(), cells[cells.size() - 2]);
}

TEST_F(Schaltung, TabWhileTypingKeepsTheTextAndMovesOn)
{
    open();
    typeText(QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    typeText(QStringLiteral("0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(grid->cell(2, 1), QStringLiteral("1"));
    EXPECT_EQ(grid->cell(3, 1), QStringLiteral("0"));
    EXPECT_EQ(current(), QPoint(2, 2));

    // From the last cell, typing and Tab keep the text and go to the button.
    grid->setCurrentCell(4, 3);
    typeText(QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(grid->cell(3, 4), QStringLiteral("1"));
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QPushButton *>(QStringLiteral("Button1")));
}

// A click on a cell and typing at once, even on the cell chosen already when
// the window opened: what is typed stands in the cell.
TEST_F(Schaltung, TypingRightAfterAClickOnTheChosenCellKeepsTheText)
{
    open();
    for (const QPoint cell : {current(), QPoint(3, 2)}) {
        const QRect r = grid->visualRect(grid->model()->index(cell.y(), cell.x()));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
        typeText(QStringLiteral("1"));
        // Longer than the double-click time, after which Qt opened a clicked
        // cell anew and empty.
        QTest::qWait(QApplication::doubleClickInterval() + 200);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(grid->cell(cell.x(), cell.y()), QStringLiteral("1")) << cell.x() << "," << cell.y();
    }
}

TEST_F(Schaltung, APastedCellTakesOnlyTheFirstLine)
{
    open();
    typeText(QStringLiteral("0"));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("1\n0\n"));
    editor->paste();
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(grid->cell(2, 1), QStringLiteral("1"));
}

// A double click as the mouse makes it: press, release, then a second press
// that is also the double click, and its release.
void doubleClick(QWidget *w, QPoint at)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
}

// A double click opens an entry cell for typing, but no header cell.
TEST_F(Schaltung, HeaderCellsCannotBeEdited)
{
    open();
    const auto centre = [&](int col, int row) {
        return QPoint(grid->columnViewportPosition(col) + grid->columnWidth(col) / 2,
                      grid->rowViewportPosition(row) + grid->rowHeight(row) / 2);
    };
    doubleClick(grid->viewport(), centre(3, 2));
    EXPECT_TRUE(grid->isEditing());
    EXPECT_EQ(current(), QPoint(3, 2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_FALSE(grid->isEditing());

    for (const QPoint &p : {QPoint(0, 0), QPoint(1, 3), QPoint(3, 0)}) {
        const QString header = grid->cell(p.x(), p.y());
        doubleClick(grid->viewport(), centre(p.x(), p.y()));
        EXPECT_FALSE(grid->isEditing()) << p.x() << "," << p.y();
        EXPECT_EQ(current(), QPoint(3, 2));
        typeText(QStringLiteral("7"));
        EXPECT_EQ(grid->cell(p.x(), p.y()), header) << p.x() << "," << p.y();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    EXPECT_TRUE(grid->cell(3, 2).isEmpty());
}

TEST_F(Schaltung, ClickingTheButtonWhileTypingTakesTheText)
{
    open();
    const QList<QPoint> cells = TForm8::entryCells();
    const char *right = "00111110";
    for (int k = 0; k < 8; ++k) {
        grid->setCurrentCell(cells[k].y(), cells[k].x());
        grid->setFocus();
        typeText(QString(QLatin1Char(right[k])));
    }
    ASSERT_TRUE(grid->isEditing()); // the last cell still being typed into
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    EXPECT_TRUE(testing_support::announcedOnce(recorder, QStringLiteral("Die Aufgabe ist korrekt gelöst!")));
    EXPECT_TRUE(IsDoorSolved(18));
    EXPECT_FALSE(window.isVisible());
}

// Enter while typing: the message box runs the event loop while it is open,
// and the cell's editor closes meanwhile; afterwards the table holds the
// headers and the typed entry, and the next typing starts afresh.
TEST_F(Schaltung, AWrongAnswerLeavesHeadersAndEntries)
{
    open();
    recorder.whileOpen = [](const QString &) { QCoreApplication::processEvents(); };
    typeText(QStringLiteral("2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(testing_support::announcedOnce(recorder, kWrong));
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(IsDoorSolved(18));
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(grid->cell(2, 1), QStringLiteral("2"));
    EXPECT_EQ(grid->cell(0, 0), QStringLiteral("oben"));
    EXPECT_EQ(grid->cell(1, 4), QStringLiteral("aus"));

    typeText(QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(recorder.messages, QStringList(2, kWrong));
    EXPECT_EQ(grid->cell(2, 1), QStringLiteral("1"));
}

// Headers are drawn on the grey of fixed cells, entry cells on white, with
// grid lines between them (client pixels; the grid stands at 400, 48 and its
// cells are 72 x 24 with one line after each).
TEST_F(Schaltung, FixedCellsLookLikeHeaders)
{
    open();
    const QImage shot = testing_support::grab(&window);
    const auto at = [&](int x, int y) { return testing_support::pixelAt(shot, x, y); };
    const ui::TColor grey = ui::bgr(240, 240, 240);
    EXPECT_EQ(at(400 + 70, 48 + 22), grey);          // cell (0, 0)
    EXPECT_EQ(at(400 + 73 + 70, 48 + 25 + 22), grey); // cell (1, 1)
    EXPECT_EQ(at(400 + 146 + 70, 48 + 22), grey);    // cell (2, 0)
    EXPECT_EQ(at(400 + 219 + 70, 48 + 4 * 25 + 22), ui::clWhite); // cell (3, 4)
    EXPECT_NE(at(400 + 146 + 70, 48 + 24), grey);    // the line under the header row
    EXPECT_NE(at(400 + 72, 48 + 10), grey);          // the line after column 0
}

} // namespace
