// The box-pushing window: the store room as the player sees it, the arrow
// keys, the places under the elf and the boxes, the reset, the four pictures,
// and level 51 won through the keyboard with a full solution.
#include "app/uergebnis.h"
#include "moving/sokoban.h"
#include "sokoban_solution.h"
#include "testsupport.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kSolved = QStringLiteral("Gratulation! Die Kisten wurden richtig angeordnet!");
constexpr int kCell = 34;
constexpr ui::TColor kGrey = ui::bgr(128, 128, 128);

class StoreWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        SolvedDoors.fill(0);
        window = std::make_unique<Tfsokoban>();
        testing_support::showAndWait(window.get());
        PB1 = window->findChild<ui::PaintBox *>("PB1");
        ASSERT_NE(PB1, nullptr);
    }

    void key(Qt::Key k) { QTest::keyClick(window.get(), k); }
    QImage shot() { return testing_support::grab(PB1); }
    // The cell (column, row) of the room as shown, 32 x 32 from its corner.
    QImage cell(const QImage &img, int column, int row) { return img.copy(kCell * column, kCell * row, 32, 32); }
    static QImage picture(int number) { return ui::picture(number).convertToFormat(QImage::Format_RGB32); }

    testing_support::MessageRecorder messages;
    std::unique_ptr<Tfsokoban> window;
    ui::PaintBox *PB1 = nullptr;
};

TEST_F(StoreWindow, TheStartShowsWallsBoxesPlacesAndTheElf)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kisten verschieben"));
    EXPECT_EQ(PB1->size(), QSize(701, 582));
    const QImage img = shot();
    EXPECT_EQ(cell(img, 5, 5), picture(3778)); // the elf on white
    EXPECT_EQ(cell(img, 6, 5), picture(3777)); // the box right of him
    EXPECT_EQ(cell(img, 4, 5), picture(3779)); // the wall left of him
    // A free place: grey rim, white middle, grey cross.
    const int x = kCell * 6, y = kCell * 7;
    EXPECT_EQ(testing_support::pixelAt(img, x + 3, y + 3), kGrey);
    EXPECT_EQ(testing_support::pixelAt(img, x + 8, y + 17), ui::clWhite);
    EXPECT_EQ(testing_support::pixelAt(img, x + 17, y + 17), kGrey);
    EXPECT_EQ(testing_support::pixelAt(img, x + 1, y + 1), ui::clWhite);
    // Floor and the space round the room are white; nothing left of column 1.
    EXPECT_EQ(testing_support::pixelAt(img, kCell * 13 + 17, kCell * 5 + 17), ui::clWhite);
    EXPECT_EQ(testing_support::pixelAt(img, 20, 20), ui::clWhite);
}

TEST_F(StoreWindow, LeftMeetsTheWallAndRightPushesTheBox)
{
    key(Qt::Key_Left);
    EXPECT_EQ(window->room().elfColumn(), 5);
    key(Qt::Key_Right);
    const QImage img = shot();
    EXPECT_EQ(cell(img, 6, 5), picture(3778));
    EXPECT_EQ(cell(img, 7, 5), picture(3777));
    EXPECT_EQ(testing_support::pixelAt(img, kCell * 5 + 17, kCell * 5 + 17), ui::clWhite);
    // The box now has a box behind it.
    key(Qt::Key_Right);
    EXPECT_EQ(window->room().elfColumn(), 6);
}

TEST_F(StoreWindow, TheElfOnAPlaceStandsOnGreyAndThePlaceShowsAgainWhenHeLeaves)
{
    // Push a box down column 8 into the places, then step left onto a free one.
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down,
                      Qt::Key_Down, Qt::Key_Down, Qt::Key_Left})
        key(k);
    ASSERT_TRUE(window->room().isPlace(window->room().elfColumn(), window->room().elfRow()));
    const int c = window->room().elfColumn(), r = window->room().elfRow();
    EXPECT_EQ(cell(shot(), c, r), picture(3780));
    key(Qt::Key_Right);
    EXPECT_EQ(window->room().at(c, r), StoreRoom::kPlace);
    EXPECT_EQ(testing_support::pixelAt(shot(), kCell * c + 3, kCell * r + 3), kGrey);
}

TEST_F(StoreWindow, TheArrowsMoveTheElfAlsoFromTheText)
{
    auto *memo = window->findChild<ui::Memo *>("Me1");
    ASSERT_NE(memo, nullptr);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Right);
    QTest::keyClick(memo, Qt::Key_Up);
    EXPECT_EQ(window->room().elfColumn(), 6);
    EXPECT_EQ(window->room().elfRow(), 4);
}

TEST_F(StoreWindow, ZuruecksetzenRestoresTheStart)
{
    const QImage start = shot();
    key(Qt::Key_Right);
    key(Qt::Key_Up);
    ASSERT_NE(shot(), start);
    QTest::mouseClick(window->findChild<QPushButton *>("D1"), Qt::LeftButton);
    EXPECT_EQ(shot(), start);
    EXPECT_EQ(window->room().elfColumn(), 5);
}

TEST_F(StoreWindow, TheFullSolutionWinsExactlyWithTheLastPush)
{
    const std::string moves = kLevel51Solution;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        switch (moves[i] | 0x20) {
        case 'l': key(Qt::Key_Left); break;
        case 'r': key(Qt::Key_Right); break;
        case 'u': key(Qt::Key_Up); break;
        default: key(Qt::Key_Down); break;
        }
        if (i + 1 < moves.size()) {
            QApplication::processEvents();
            ASSERT_TRUE(messages.messages.isEmpty()) << "won early at move " << i;
        }
    }
    // The ordered room has been shown: a key before the verdict changes nothing.
    key(Qt::Key_Left);
    EXPECT_TRUE(window->room().isSolved());
    QApplication::processEvents();
    EXPECT_EQ(messages.messages, QStringList{kSolved});
    EXPECT_TRUE(IsDoorSolved(10));
    EXPECT_FALSE(window->isVisible());
    // The level was loaded again before the window went.
    EXPECT_EQ(window->room().elfColumn(), 5);
    EXPECT_FALSE(window->room().isSolved());
}

TEST(StorePictures, FourPicturesOf32PixelsInSixteenColours)
{
    for (int number : {3777, 3778, 3779, 3780}) {
        const QImage img = ui::picture(number).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(img.size(), QSize(32, 32)) << number;
        QSet<QRgb> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                colours.insert(img.pixel(x, y));
        EXPECT_LE(colours.size(), 16) << number;
    }
    // The elf stands on pure white (combined by AND) and, on a place, on grey;
    // the figure itself is the same, but for the smoothed pixels of its rim.
    const QImage onWhite = ui::picture(3778).convertToFormat(QImage::Format_RGB32);
    const QImage onGrey = ui::picture(3780).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(onWhite.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(onWhite.pixel(31, 31), qRgb(255, 255, 255));
    EXPECT_EQ(onGrey.pixel(0, 0), qRgb(128, 128, 128));
    int figure = 0, same = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (onWhite.pixel(x, y) != qRgb(255, 255, 255) && onGrey.pixel(x, y) != qRgb(128, 128, 128)) {
                ++figure;
                same += onWhite.pixel(x, y) == onGrey.pixel(x, y);
            }
    EXPECT_GT(figure, 400);
    EXPECT_GT(same, figure * 9 / 10) << same << " of " << figure;
}

} // namespace
