// Loyd's sliding blocks through the window: the layout, the pictures with
// their numbers, clicks on the blocks, the reset, and a shortest play to the
// win message.
#include "app/uergebnis.h"
#include "moving/upuzzle2.h"
#include "testsupport.h"
#include "ui/paintbox.h"
#include "ui/pictures.h"
#include "upuzzle2_search.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using testing_support::pixelAt;

namespace {

const QString kSolved = QStringLiteral("Gratulation! Das Puzzle wurde gelöst!");
const char *const kControls[] = {"", "s1", "s2", "s3", "S4", "s5", "s6", "s7", "s8", "s9"};

class LoydWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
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
            const QPoint expected(8 + 80 * (t.leftColumn(b) - 1), 8 + 80 * (t.topRow(b) - 1));
            if (block(b)->pos() != expected)
                return ::testing::AssertionFailure() << "block " << b << " at " << block(b)->pos().x() << ","
                                                     << block(b)->pos().y();
        }
        return ::testing::AssertionSuccess();
    }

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
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0], QStringLiteral("In diesem Jahr gibt es"));
    EXPECT_EQ(lines[19], QStringLiteral("Puzzle in 59 Schritten "));
    EXPECT_EQ(lines[20], QStringLiteral("lösbar!"));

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
                    maroonBeforeCorner += x < inDigit[b].x() || y < inDigit[b].y();
                }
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
    const qreal other = big->devicePixelRatioF() > 1.5 ? 1.0 : 2.0;
    const QImage elsewhere = ui::atRatio(ui::picture(7007), other);
    ASSERT_DOUBLE_EQ(elsewhere.devicePixelRatio(), other);
    big->setImage(elsewhere);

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
struct ClickCase {
    const char *name;
    int block, x, y;
    Qt::MouseButton button;
    QPoint to;
};
} // namespace

TEST_F(LoydWindow, AClickMovesTheControlOneCell)
{
    const ClickCase cases[] = {
        {"block 1 right, anywhere", 1, 150, 10, Qt::LeftButton, {88, 168}},
        {"block 1 back left", 1, 10, 150, Qt::LeftButton, {8, 168}},
        {"block 5 down from its bottom band, right button", 5, 40, 70, Qt::RightButton, {168, 168}},
        {"block 5 back up, middle button", 5, 40, 5, Qt::MiddleButton, {168, 88}},
        {"block 4: the top band under the wall does nothing", 4, 40, 5, Qt::LeftButton, {168, 8}},
        {"block 8 left from its left quarter", 8, 20, 40, Qt::LeftButton, {168, 168}},
        {"block 2 cannot move", 2, 40, 150, Qt::LeftButton, {8, 8}},
    };
    for (const ClickCase &k : cases) {
        click(k.block, k.x, k.y, k.button);
        EXPECT_EQ(block(k.block)->pos(), k.to) << k.name;
        EXPECT_TRUE(controlsFollowTheGrid()) << k.name;
    }
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(LoydWindow, ResetPutsEveryBlockBack)
{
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
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const QPoint before = block(path[i].block)->pos();
        click(path[i].block, path[i].x, path[i].y);
        ASSERT_NE(block(path[i].block)->pos(), before) << "click " << i;
        ASSERT_TRUE(controlsFollowTheGrid()) << "click " << i;
    }
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_FALSE(IsDoorSolved(15));
    ASSERT_EQ(path.back().block, 1);
    click(1, 80, 80);
    EXPECT_EQ(block(1)->pos(), QPoint(248, 168));
    EXPECT_EQ(messages.messages, QStringList{kSolved});
    EXPECT_TRUE(IsDoorSolved(15));
    EXPECT_FALSE(window->isVisible());
    // Nothing moves any more, and the verdict comes once.
    click(1, 80, 80);
    EXPECT_EQ(block(1)->pos(), QPoint(248, 168));
    EXPECT_EQ(messages.messages.size(), 1);
}
