// Loyd's sliding blocks through the window: the layout, the pictures with
// their numbers, clicks on the blocks, the reset, a shortest play to the win
// message by mouse and by keys alone, and slides taken back and made again.
#include "app/uergebnis.h"
#include "moving/upuzzle2.h"
#include "keys.h"
#include "testsupport.h"
#include "ui/boardcursor.h"
#include "ui/paintbox.h"
#include "ui/pictures.h"
#include "upuzzle2_search.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using testing_support::key;

using testing_support::pixelAt;

namespace {

const QString kLoydSolved = QStringLiteral("Gratulation! Das Puzzle wurde gelöst!");
// Indexed by block number; slot 0 just fills the place of a block that does not exist. findChild
// compares object names with their case, so "S4" has to keep its capital.
const char *const kControls[] = {"", "s1", "s2", "s3", "S4", "s5", "s6", "s7", "s8", "s9"};

// Each test gets its own open window, driven from outside by clicks on the block controls and by
// keys, and the outcome is read back from the tray's grid, the controls' positions or grabbed
// pixels. Cells are counted from 1, column before row, and measure 80 pixels, with a rim of 8
// around the 5 by 4 tray.
class LoydWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The record of solved doors outlives a window, so it is wiped before the next one opens.
        // Otherwise a win in one test would leave door 15 solved, and the checks that it is
        // unsolved before the last slide would fail in a later test.
        SolvedDoors.fill(0);
        window = std::make_unique<Tfpuzzle>();
        testing_support::showAndWait(window.get());
    }

    QWidget *block(int b) const { return window->findChild<QWidget *>(kControls[b]); }

    // A click at (x, y) within the block's picture.
    void click(int b, int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(block(b), button, Qt::NoModifier, QPoint(x, y));
    }

    // Every control stands where the grid says its block is.
    ::testing::AssertionResult controlsFollowTheGrid() const
    {
        const BlockTray &t = window->tray();
        for (int b = 1; b <= BlockTray::kBlocks; ++b) {
            // Turns a cell into pixels: block 9 starts at column 4, row 4, which gives 8 + 80 * 3
            // = 248 both ways. A slide that changed the grid but left the control behind fails
            // here.
            const QPoint expected(8 + 80 * (t.leftColumn(b) - 1), 8 + 80 * (t.topRow(b) - 1));
            if (block(b)->pos() != expected)
                return ::testing::AssertionFailure() << "block " << b << " at " << block(b)->pos().x() << ","
                                                     << block(b)->pos().y();
        }
        return ::testing::AssertionSuccess();
    }

    QPoint cursorAt() const { return {window->cursor()->column(), window->cursor()->row()}; }
    // Arrows to a cell; the first arrow only shows the cursor.
    void cursorTo(QPoint cell)
    {
        testing_support::arrowsTo(*window->cursor(), cell, [](Qt::Key k) { key(k); });
    }
    static Qt::Key arrow(BlockTray::Direction d)
    {
        // Down shares the default branch with None, so a caller has to make sure first that the
        // click moves something; KeysAloneSlideTheBlocksToTheWin asserts that before it asks.
        switch (d) {
        case BlockTray::Direction::Left: return Qt::Key_Left;
        case BlockTray::Direction::Right: return Qt::Key_Right;
        case BlockTray::Direction::Up: return Qt::Key_Up;
        default: return Qt::Key_Down;
        }
    }
    QPoint topLeft(int b) const { return {window->tray().leftColumn(b), window->tray().topRow(b)}; }
    // The tray's colour at the middle of a cell: silver when it is empty.
    ui::TColor cellColour(int column, int row) const
    {
        QWidget *p8 = window->findChild<QWidget *>("P8");
        // For cell (5, 4) this reads pixel (368, 288): 8 + 80 * 4 + 40 across and 8 + 80 * 3 + 40
        // down. The whole tray is grabbed, so a block lying on the cell hides the silver.
        return pixelAt(testing_support::grab(p8), 8 + 80 * (column - 1) + 40, 8 + 80 * (row - 1) + 40);
    }

    // Declared before the window and hence destroyed after it, so the recorder still stands while
    // the window is torn down.
    testing_support::MessageRecorder messages;
    std::unique_ptr<Tfpuzzle> window;
};

} // namespace

TEST_F(LoydWindow, LayoutAsBuilt)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Loyds Puzzle"));
    EXPECT_EQ(window->client()->size(), QSize(688, 409));
    auto *p8 = window->findChild<QWidget *>("P8");
    ASSERT_NE(p8, nullptr);
    EXPECT_EQ(p8->geometry(), QRect(43, 36, 416, 336));
    EXPECT_EQ(window->findChild<QWidget *>("P7")->geometry(), QRect(185, 0, 503, 409));
    EXPECT_EQ(window->findChild<QWidget *>("loyd")->geometry(), QRect(0, 0, 185, 409));
    auto *d10 = window->findChild<QPushButton *>("D10");
    ASSERT_NE(d10, nullptr);
    EXPECT_EQ(d10->text(), QStringLiteral("Zurücksetzen"));
    EXPECT_EQ(d10->geometry(), QRect(24, 26, 129, 25));
    auto *m8 = window->findChild<QPlainTextEdit *>("M8");
    ASSERT_NE(m8, nullptr);
    EXPECT_TRUE(m8->isReadOnly());
    const QStringList lines = m8->toPlainText().split(QLatin1Char('\n'));
    // Stops the test if the count is off, since the checks below index lines up to 20 and would
    // read past the end of a shorter list.
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0], QStringLiteral("In diesem Jahr gibt es"));
    EXPECT_EQ(lines[19], QStringLiteral("Puzzle in 59 Schritten "));
    EXPECT_EQ(lines[20], QStringLiteral("lösbar!"));

    // Indexed by block number, with an unused first entry. Block 1 sits in column 1, row 3, so its
    // y is 8 + 2 * 80 = 168; column 3 stays uncovered in rows 3 and 4.
    const QRect starts[] = {{},
                            {8, 8 + 160, 160, 160},
                            {8, 8, 80, 160},
                            {88, 8, 80, 160},
                            {168, 8, 80, 80},
                            {168, 88, 80, 80},
                            {248, 8, 80, 160},
                            {328, 8, 80, 160},
                            {248, 168, 160, 80},
                            {248, 248, 160, 80}};
    for (int b = 1; b <= 9; ++b) {
        ASSERT_NE(block(b), nullptr) << kControls[b];
        EXPECT_EQ(block(b)->parentWidget(), p8);
        EXPECT_EQ(block(b)->geometry(), starts[b]) << kControls[b];
    }
}

TEST_F(LoydWindow, TilesAreBevelledAndCarryTheirNumbers)
{
    struct Tile {
        int number;
        QSize size;
    };
    const Tile tiles[] = {{7007, {160, 160}}, {7008, {160, 80}}, {7009, {80, 160}}, {7010, {80, 80}}};
    for (const Tile &t : tiles) {
        const QImage img = ui::picture(t.number);
        ASSERT_EQ(img.size(), t.size) << t.number;
        const QColor face = img.pixelColor(img.width() / 2, img.height() / 2);
        // Both side samples lie three pixels in from their edge: x = 3 on the left and, for a
        // width of 160, x = 156 on the right, where the last column is 159. The left and top edges
        // have to be lighter than the face, the right and bottom ones darker.
        const QColor light = img.pixelColor(3, img.height() / 2);
        const QColor dark = img.pixelColor(img.width() - 4, img.height() / 2);
        // Green-yellow: much red and green, little blue.
        EXPECT_GT(face.green(), 150) << t.number;
        EXPECT_GT(face.red(), 150) << t.number;
        EXPECT_LT(face.blue(), 100) << t.number;
        EXPECT_GT(light.lightness(), face.lightness()) << t.number;
        EXPECT_LT(dark.lightness(), face.lightness()) << t.number;
        EXPECT_GT(img.pixelColor(img.width() / 2, 3).lightness(), face.lightness()) << t.number;
        EXPECT_LT(img.pixelColor(img.width() / 2, img.height() - 4).lightness(), face.lightness()) << t.number;
    }

    // The numbers in maroon, where the table puts them, on the block's own picture.
    const QPoint inDigit[] = {{}, {58, 48}, {22, 48}, {22, 48}, {22, 11}, {22, 11}, {22, 48}, {22, 48}, {58, 11},
                              {58, 11}};
    for (int b = 1; b <= 9; ++b) {
        const QImage shown = testing_support::grab(block(b));
        int maroon = 0, maroonBeforeCorner = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (pixelAt(shown, x, y) == ui::clMaroon) {
                    ++maroon;
                    // Adds 1 for a maroon pixel left of the digit's corner or above it. For block
                    // 1, with its corner at (58, 48), a pixel at (57, 60) counts and one at (60,
                    // 50) does not.
                    maroonBeforeCorner += x < inDigit[b].x() || y < inDigit[b].y();
                }
        // Without this lower bound a block with no number at all would pass, since it has no
        // misplaced pixels either.
        EXPECT_GT(maroon, 100) << "block " << b;
        EXPECT_EQ(maroonBeforeCorner, 0) << "block " << b;
    }
}

// A window taken to a screen of another density labels its blocks anew for
// it: a block still holding a tile drawn for another density, without its
// number, shows the tile at this screen's ratio with the number on it.
TEST_F(LoydWindow, ABlockDrawnForAnotherDensityIsLabelledAnew)
{
    auto *big = window->findChild<ui::PictureBox *>("s1");
    ASSERT_NE(big, nullptr);
    // Picks a ratio that differs from the screen's own, whatever that is: up to 1.5 gets 2.0,
    // anything higher gets 1.0. With an equal ratio there would be nothing to label anew.
    const qreal other = big->devicePixelRatioF() > 1.5 ? 1.0 : 2.0;
    const QImage elsewhere = ui::atRatio(ui::picture(7007), other);
    ASSERT_DOUBLE_EQ(elsewhere.devicePixelRatio(), other);
    big->setImage(elsewhere);

    // The order matters: grabbing paints the control, and the checks on its image read what it
    // holds after that.
    const QImage shown = testing_support::grab(big);
    EXPECT_DOUBLE_EQ(big->image().devicePixelRatio(), big->devicePixelRatioF());
    EXPECT_EQ(big->image().size(), QSize(160, 160) * big->devicePixelRatioF());
    int maroon = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            maroon += pixelAt(shown, x, y) == ui::clMaroon;
    EXPECT_GT(maroon, 100);
    EXPECT_EQ(big->size(), QSize(160, 160));
}

namespace {
struct LoydClickCase {
    const char *name;
    int block, x, y;
    Qt::MouseButton button;
    QPoint to;
};
} // namespace

TEST_F(LoydWindow, AClickMovesTheControlOneCell)
{
    // Played in order in one window, so each row starts from what the one before left. Block 5
    // goes down and back up before block 8 is clicked, because block 8 needs column 3, row 3, to
    // be free for its slide to x = 168.
    const LoydClickCase cases[] = {
        {"block 1 right, anywhere", 1, 150, 10, Qt::LeftButton, {88, 168}},
        {"block 1 back left", 1, 10, 150, Qt::LeftButton, {8, 168}},
        {"block 5 down from its bottom band, right button", 5, 40, 70, Qt::RightButton, {168, 168}},
        {"block 5 back up, middle button", 5, 40, 5, Qt::MiddleButton, {168, 88}},
        {"block 4: the top band under the wall does nothing", 4, 40, 5, Qt::LeftButton, {168, 8}},
        {"block 8 left from its left quarter", 8, 20, 40, Qt::LeftButton, {168, 168}},
        {"block 2 cannot move", 2, 40, 150, Qt::LeftButton, {8, 8}},
    };
    for (const LoydClickCase &k : cases) {
        click(k.block, k.x, k.y, k.button);
        EXPECT_EQ(block(k.block)->pos(), k.to) << k.name;
        EXPECT_TRUE(controlsFollowTheGrid()) << k.name;
    }
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(LoydWindow, ResetPutsEveryBlockBack)
{
    // Sliding block 8 left frees column 5, row 3, and with it the way down for block 7; clicked
    // first, block 7 would stay where it is.
    click(8, 20, 40);
    click(9, 20, 40);
    click(7, 40, 150);
    ASSERT_EQ(block(9)->pos(), QPoint(168, 248));
    ASSERT_EQ(block(7)->pos(), QPoint(328, 88));
    QTest::mouseClick(window->findChild<QPushButton *>("D10"), Qt::LeftButton);
    EXPECT_EQ(block(7)->pos(), QPoint(328, 8));
    EXPECT_EQ(block(8)->pos(), QPoint(248, 168));
    EXPECT_EQ(block(9)->pos(), QPoint(248, 248));
    EXPECT_TRUE(controlsFollowTheGrid());
    EXPECT_FALSE(window->tray().isSolved());
}

TEST_F(LoydWindow, AShortestPlayThroughClicksWinsAndCloses)
{
    const std::vector<upuzzle2_search::Click> path = upuzzle2_search::shortestSolution();
    ASSERT_EQ(path.size(), 79u);
    // Leaves out the last of the 79 clicks, so that the state just before the win can be checked
    // apart. Comparing i + 1 with the size avoids size() - 1, which would wrap round on an empty
    // path.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const QPoint before = block(path[i].block)->pos();
        click(path[i].block, path[i].x, path[i].y);
        ASSERT_NE(block(path[i].block)->pos(), before) << "click " << i;
        ASSERT_TRUE(controlsFollowTheGrid()) << "click " << i;
    }
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_FALSE(IsDoorSolved(15));
    // The closing click below names block 1 at its middle instead of using the path's own spot.
    // That comes to the same, because the big block goes the same way wherever it is clicked.
    ASSERT_EQ(path.back().block, 1);
    click(1, 80, 80);
    EXPECT_EQ(block(1)->pos(), QPoint(248, 168));
    EXPECT_TRUE(testing_support::announcedOnce(messages, kLoydSolved));
    EXPECT_TRUE(IsDoorSolved(15));
    EXPECT_FALSE(window->isVisible());
    // Nothing moves any more, and the verdict comes once.
    click(1, 80, 80);
    EXPECT_EQ(block(1)->pos(), QPoint(248, 168));
    EXPECT_EQ(messages.messages.size(), 1);
}

TEST_F(LoydWindow, KeysAloneSlideTheBlocksToTheWin)
{
    QWidget *p8 = window->findChild<QWidget *>("P8");
    ASSERT_TRUE(p8->hasFocus()) << "the tray takes the focus when the window opens";
    const std::vector<upuzzle2_search::Click> path = upuzzle2_search::shortestSolution();
    ASSERT_EQ(path.size(), 79u);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The way this click goes; the keys ask for that way.
        BlockTray trial = window->tray();
        // Tried on a copy, since click() slides the tray it is called on. The copy gives both the
        // way to ask for by arrow and, further down, the grid the window must have after the key.
        const BlockTray::Direction d = trial.click(path[i].block, path[i].x, path[i].y);
        ASSERT_NE(d, BlockTray::Direction::None);
        cursorTo(topLeft(path[i].block));
        const QPoint before = topLeft(path[i].block);
        // Checked just before the last slide, so the message and the solved door can come from no
        // earlier one.
        if (i + 1 == path.size()) {
            ASSERT_TRUE(messages.messages.isEmpty());
            ASSERT_FALSE(IsDoorSolved(15));
        }
        key(arrow(d), Qt::ShiftModifier);
        ASSERT_NE(topLeft(path[i].block), before) << "slide " << i;
        ASSERT_EQ(window->tray().grid(), trial.grid()) << "slide " << i;
        ASSERT_TRUE(controlsFollowTheGrid()) << "slide " << i;
        ASSERT_EQ(cursorAt(), topLeft(path[i].block)) << "the cursor goes with the block, slide " << i;
    }
    EXPECT_EQ(block(1)->pos(), QPoint(248, 168));
    EXPECT_TRUE(testing_support::announcedOnce(messages, kLoydSolved));
    EXPECT_TRUE(IsDoorSolved(15));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(LoydWindow, KeysClickAndSlideOnlyAsTheMouseCan)
{
    // Space on block 2, which cannot move: nothing.
    key(Qt::Key_Space);
    EXPECT_TRUE(window->cursor()->isShown());
    EXPECT_EQ(cursorAt(), QPoint(1, 1));
    EXPECT_TRUE(controlsFollowTheGrid());
    EXPECT_EQ(block(2)->pos(), QPoint(8, 8));

    struct Step {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int block;
        QPoint blockAt; // its top-left cell afterwards
        QPoint cursor;
    };
    // Each step starts where the last one ended. Space on block 1 at column 2 takes it back left
    // because blocks 8 and 9 shut its right. Enter counts as a click at pixel 39: below 40 is the
    // wide block's left quarter, while 40 itself would be its middle, from where block 9 has no
    // way to go here.
    const Step steps[] = {
        {"down to block 1", Qt::Key_Down, Qt::NoModifier, 1, {1, 3}, {1, 2}},
        {"", Qt::Key_Down, Qt::NoModifier, 1, {1, 3}, {1, 3}},
        {"block 1 goes right for any click, never left", Qt::Key_Left, Qt::ShiftModifier, 1, {1, 3}, {1, 3}},
        {"Shift+Right slides it, the cursor with it", Qt::Key_Right, Qt::ShiftModifier, 1, {2, 3}, {2, 3}},
        {"Space clicks it back left", Qt::Key_Space, Qt::NoModifier, 1, {1, 3}, {1, 3}},
        {"over to block 5", Qt::Key_Up, Qt::NoModifier, 5, {3, 2}, {1, 2}},
        {"", Qt::Key_Right, Qt::NoModifier, 5, {3, 2}, {2, 2}},
        {"", Qt::Key_Right, Qt::NoModifier, 5, {3, 2}, {3, 2}},
        {"block 5 up: block 4 is in the way", Qt::Key_Up, Qt::ShiftModifier, 5, {3, 2}, {3, 2}},
        {"block 5 down into the empty cell", Qt::Key_Down, Qt::ShiftModifier, 5, {3, 3}, {3, 3}},
        {"the bottom cell of the column is empty", Qt::Key_Down, Qt::NoModifier, 5, {3, 3}, {3, 4}},
        {"Shift+arrow on an empty cell does nothing", Qt::Key_Down, Qt::ShiftModifier, 5, {3, 3}, {3, 4}},
        {"over to block 9", Qt::Key_Right, Qt::NoModifier, 9, {4, 4}, {4, 4}},
        {"Enter clicks the middle of its left cell, pixel 39 of 160: its left quarter", Qt::Key_Return,
         Qt::NoModifier, 9, {3, 4}, {3, 4}},
        {"block 9 right again, from its right quarter", Qt::Key_Right, Qt::ShiftModifier, 9, {4, 4}, {4, 4}},
    };
    for (const Step &s : steps) {
        key(s.key, s.modifiers);
        EXPECT_EQ(topLeft(s.block), s.blockAt) << s.what;
        EXPECT_EQ(cursorAt(), s.cursor) << s.what;
        EXPECT_TRUE(controlsFollowTheGrid()) << s.what;
    }

    // A screen reader hears the cell under the cursor and the block on it.
    QAccessibleInterface *tray = QAccessible::queryAccessibleInterface(window->findChild<QWidget *>("P8"));
    ASSERT_NE(tray, nullptr);
    // One child for each cell, 5 times 4, numbered from 0 row by row: column 3 of row 3 is 2 * 5 +
    // 2 = 12, and the cell below it is 17.
    ASSERT_EQ(tray->childCount(), 20);
    QAccessibleInterface *focused = tray->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Zeile 4, Spalte 4"));
    EXPECT_TRUE(focused->text(QAccessible::Value).startsWith(QStringLiteral("Block 9, ")));
    EXPECT_TRUE(tray->child(12)->text(QAccessible::Value).startsWith(QStringLiteral("Block 5, "))) << "row 3, column 3";
    EXPECT_TRUE(tray->child(17)->text(QAccessible::Value).startsWith(QStringLiteral("leer"))) << "row 4, column 3";

    // A mouse press takes the cursor away.
    click(1, 80, 80);
    EXPECT_FALSE(window->cursor()->isShown());
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(LoydWindow, UndoTakesSlidesBackAndRedoMakesThemAgain)
{
    // By keys: block 5 down, block 4 down after it.
    cursorTo({3, 2});
    key(Qt::Key_Down, Qt::ShiftModifier);
    // Block 5 took the cursor down to row 3 with it, so two steps up lead through the cell it left
    // to block 4 in row 1.
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(topLeft(5), QPoint(3, 3));
    ASSERT_EQ(topLeft(4), QPoint(3, 2));
    // The pixels are checked besides the grid, because a tray that is not painted again after a
    // slide would still show the block in the cell it has left.
    ASSERT_EQ(cellColour(3, 1), ui::clSilver);
    // And one by the mouse: block 9 left.
    click(9, 10, 40);
    ASSERT_EQ(topLeft(9), QPoint(3, 4));
    ASSERT_EQ(cellColour(5, 4), ui::clSilver);

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(topLeft(9), QPoint(4, 4));
    EXPECT_NE(cellColour(5, 4), ui::clSilver);
    EXPECT_EQ(cellColour(3, 4), ui::clSilver);
    EXPECT_FALSE(window->cursor()->isShown()) << "the mouse took the cursor away";

    key(Qt::Key_Down); // the cursor again, at (3, 2)
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(topLeft(4), QPoint(3, 1));
    EXPECT_NE(cellColour(3, 1), ui::clSilver);
    EXPECT_EQ(cellColour(3, 2), ui::clSilver);
    EXPECT_EQ(cursorAt(), QPoint(3, 1)) << "back where block 4 was";
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(topLeft(5), QPoint(3, 2));
    EXPECT_EQ(cursorAt(), QPoint(3, 2));
    EXPECT_TRUE(controlsFollowTheGrid());
    EXPECT_EQ(cellColour(3, 3), ui::clSilver);
    EXPECT_EQ(cellColour(3, 4), ui::clSilver);
    key(Qt::Key_Z, Qt::ControlModifier); // nothing before the opening
    EXPECT_EQ(window->tray().grid(), BlockTray().grid());

    // Redo follows the order in which the slides were made, 5, then 4, then 9, whether a key or
    // the mouse made them. Ctrl+Shift+Z below does the same as Ctrl+Y.
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(topLeft(5), QPoint(3, 3));
    EXPECT_EQ(cursorAt(), QPoint(3, 3)) << "with the block that slid";
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(topLeft(4), QPoint(3, 2));
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(topLeft(9), QPoint(3, 4));
    EXPECT_TRUE(controlsFollowTheGrid());
    EXPECT_EQ(cellColour(5, 4), ui::clSilver);
    EXPECT_EQ(cellColour(3, 1), ui::clSilver);

    // The reset starts afresh: nothing to take back.
    QTest::mouseClick(window->findChild<QPushButton *>("D10"), Qt::LeftButton);
    // The click on the button may have moved the focus there, and Ctrl+Z has to reach the tray for
    // the next check to mean anything.
    window->findChild<QWidget *>("P8")->setFocus();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->tray().grid(), BlockTray().grid());
    EXPECT_TRUE(controlsFollowTheGrid());
}
