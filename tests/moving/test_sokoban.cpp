// The box-pushing window: the store room as the player sees it, the arrow
// keys, steps taken back with Ctrl+Z and Backspace and made again with
// Ctrl+Y, the places under the elf and the boxes, the reset, the names a
// screen reader reads, the four pictures at both densities, and level 51 won
// through the keyboard with a full solution.
#include "app/uergebnis.h"
#include "moving/sokoban.h"
#include "sokoban_solution.h"
#include "testsupport.h"
#include "ui/pictures.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kSokobanSolved = QStringLiteral("Gratulation! Die Kisten wurden richtig angeordnet!");
constexpr int kSokobanCell = 34;
constexpr ui::TColor kGrey = ui::bgr(128, 128, 128);

class SokobanWindow : public ::testing::Test {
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
    QImage cell(const QImage &img, int column, int row) { return img.copy(kSokobanCell * column, kSokobanCell * row, 32, 32); }
    static QImage picture(int number) { return ui::picture(number).convertToFormat(QImage::Format_RGB32); }

    testing_support::MessageRecorder messages;
    std::unique_ptr<Tfsokoban> window;
    ui::PaintBox *PB1 = nullptr;
};

TEST_F(SokobanWindow, TheStartShowsWallsBoxesPlacesAndTheElf)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kisten verschieben"));
    EXPECT_EQ(PB1->size(), QSize(701, 582));
    const QImage img = shot();
    EXPECT_EQ(cell(img, 5, 5), picture(3778)); // the elf on white
    EXPECT_EQ(cell(img, 6, 5), picture(3777)); // the box right of him
    EXPECT_EQ(cell(img, 4, 5), picture(3779)); // the wall left of him
    // A free place: grey rim, white middle, grey cross.
    const int x = kSokobanCell * 6, y = kSokobanCell * 7;
    EXPECT_EQ(testing_support::pixelAt(img, x + 3, y + 3), kGrey);
    EXPECT_EQ(testing_support::pixelAt(img, x + 8, y + 17), ui::clWhite);
    EXPECT_EQ(testing_support::pixelAt(img, x + 17, y + 17), kGrey);
    EXPECT_EQ(testing_support::pixelAt(img, x + 1, y + 1), ui::clWhite);
    // Floor and the space round the room are white; nothing left of column 1.
    EXPECT_EQ(testing_support::pixelAt(img, kSokobanCell * 13 + 17, kSokobanCell * 5 + 17), ui::clWhite);
    EXPECT_EQ(testing_support::pixelAt(img, 20, 20), ui::clWhite);
}

TEST_F(SokobanWindow, LeftMeetsTheWallAndRightPushesTheBox)
{
    key(Qt::Key_Left);
    EXPECT_EQ(window->room().elfColumn(), 5);
    key(Qt::Key_Right);
    const QImage img = shot();
    EXPECT_EQ(cell(img, 6, 5), picture(3778));
    EXPECT_EQ(cell(img, 7, 5), picture(3777));
    EXPECT_EQ(testing_support::pixelAt(img, kSokobanCell * 5 + 17, kSokobanCell * 5 + 17), ui::clWhite);
    // The box now has a box behind it.
    key(Qt::Key_Right);
    EXPECT_EQ(window->room().elfColumn(), 6);
}

TEST_F(SokobanWindow, TheElfOnAPlaceStandsOnGreyAndThePlaceShowsAgainWhenHeLeaves)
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
    EXPECT_EQ(testing_support::pixelAt(shot(), kSokobanCell * c + 3, kSokobanCell * r + 3), kGrey);
}

TEST_F(SokobanWindow, TheArrowsMoveTheElfAlsoFromTheText)
{
    auto *memo = window->findChild<ui::Memo *>("Me1");
    ASSERT_NE(memo, nullptr);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Right);
    QTest::keyClick(memo, Qt::Key_Up);
    EXPECT_EQ(window->room().elfColumn(), 6);
    EXPECT_EQ(window->room().elfRow(), 4);
}

TEST_F(SokobanWindow, ZuruecksetzenRestoresTheStart)
{
    const QImage start = shot();
    key(Qt::Key_Right);
    key(Qt::Key_Up);
    ASSERT_NE(shot(), start);
    QTest::mouseClick(window->findChild<QPushButton *>("D1"), Qt::LeftButton);
    EXPECT_EQ(shot(), start);
    EXPECT_EQ(window->room().elfColumn(), 5);
}

// The two keys that take a step back.
struct BackKey {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const BackKey &k, std::ostream *os) { *os << k.name; }

const BackKey kBackKeys[] = {{"CtrlZ", Qt::Key_Z, Qt::ControlModifier}, {"Backspace", Qt::Key_Backspace, Qt::NoModifier}};

class SokobanStepBack : public SokobanWindow, public ::testing::WithParamInterface<BackKey> {
protected:
    void back(QWidget *to = nullptr) { QTest::keyClick(to ? to : window.get(), GetParam().key, GetParam().modifiers); }
};

TEST_P(SokobanStepBack, APushIsTakenBackWithItsBoxAndTheStartStops)
{
    const QImage start = shot();
    back(); // at the start: nothing to take back
    EXPECT_EQ(shot(), start);
    key(Qt::Key_Right);
    key(Qt::Key_Up);
    back();
    QImage img = shot();
    EXPECT_EQ(cell(img, 6, 5), picture(3778)); // the elf where the push left him
    EXPECT_EQ(cell(img, 7, 5), picture(3777));
    back();
    img = shot();
    EXPECT_EQ(cell(img, 5, 5), picture(3778));
    EXPECT_EQ(cell(img, 6, 5), picture(3777)); // the box back beside him
    EXPECT_EQ(testing_support::pixelAt(img, kSokobanCell * 7 + 17, kSokobanCell * 5 + 17), ui::clWhite);
    EXPECT_EQ(img, start);
    back(); // no further than the start
    EXPECT_EQ(shot(), start);
    EXPECT_EQ(window->room().elfColumn(), 5);
}

TEST_P(SokobanStepBack, APushAlongThePlacesAndAStepOffOneAreTakenBack)
{
    // Push a box down column 8 onto the top place (8, 7); the elf stands above it.
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
        key(k);
    ASSERT_EQ(window->room().at(8, 7), StoreRoom::kBox);
    const QImage boxOnPlace = shot();
    // One push further, and back: the box on its place again, the place below free.
    key(Qt::Key_Down);
    ASSERT_EQ(window->room().at(8, 8), StoreRoom::kBox);
    back();
    QImage img = shot();
    EXPECT_EQ(cell(img, 8, 6), picture(3778));
    EXPECT_EQ(cell(img, 8, 7), picture(3777));
    EXPECT_EQ(testing_support::pixelAt(img, kSokobanCell * 8 + 3, kSokobanCell * 8 + 3), kGrey);
    EXPECT_EQ(testing_support::pixelAt(img, kSokobanCell * 8 + 8, kSokobanCell * 8 + 17), ui::clWhite);
    EXPECT_EQ(img, boxOnPlace);
    // The elf on the place (8, 7) steps left onto (7, 7), and back onto grey.
    key(Qt::Key_Down);
    key(Qt::Key_Left);
    img = shot();
    ASSERT_EQ(cell(img, 7, 7), picture(3780));
    EXPECT_EQ(testing_support::pixelAt(img, kSokobanCell * 8 + 3, kSokobanCell * 7 + 3), kGrey);
    back();
    img = shot();
    EXPECT_EQ(cell(img, 8, 7), picture(3780));
    EXPECT_EQ(testing_support::pixelAt(img, kSokobanCell * 7 + 3, kSokobanCell * 7 + 3), kGrey);
    EXPECT_EQ(testing_support::pixelAt(img, kSokobanCell * 7 + 17, kSokobanCell * 7 + 17), kGrey);
    EXPECT_EQ(testing_support::pixelAt(img, kSokobanCell * 7 + 8, kSokobanCell * 7 + 17), ui::clWhite);
}

TEST_P(SokobanStepBack, ZuruecksetzenForgetsTheSteps)
{
    const QImage start = shot();
    key(Qt::Key_Right);
    QTest::mouseClick(window->findChild<QPushButton *>("D1"), Qt::LeftButton);
    ASSERT_EQ(shot(), start);
    back();
    EXPECT_EQ(shot(), start);
    EXPECT_EQ(window->room().stepsTaken(), 0);
}

TEST_P(SokobanStepBack, WorksWhileTheTextHasTheFocus)
{
    auto *memo = window->findChild<ui::Memo *>("Me1");
    ASSERT_NE(memo, nullptr);
    const QString text = memo->toPlainText();
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Right);
    QTest::keyClick(memo, Qt::Key_Up);
    back(memo);
    EXPECT_EQ(window->room().elfColumn(), 6);
    EXPECT_EQ(window->room().elfRow(), 5);
    back(memo);
    EXPECT_EQ(window->room().elfColumn(), 5);
    EXPECT_EQ(window->room().at(6, 5), StoreRoom::kBox);
    EXPECT_EQ(memo->toPlainText(), text); // the text lost nothing
}

INSTANTIATE_TEST_SUITE_P(SokobanWindow, SokobanStepBack, ::testing::ValuesIn(kBackKeys),
                         [](const ::testing::TestParamInfo<BackKey> &info) { return std::string(info.param.name); });

// Ctrl+Y and Ctrl+Shift+Z make a step taken back again, the picture with it;
// a new step after a step back forgets what was taken back.
TEST_F(SokobanWindow, RedoMakesTheStepsAgain)
{
    const QImage start = shot();
    key(Qt::Key_Right); // pushes the box to (7, 5)
    const QImage afterPush = shot();
    key(Qt::Key_Up);
    const QImage afterTwo = shot();
    ASSERT_EQ(cell(afterTwo, 6, 4), picture(3778));

    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shot(), start);

    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    QImage img = shot();
    EXPECT_EQ(cell(img, 6, 5), picture(3778));
    EXPECT_EQ(cell(img, 7, 5), picture(3777)); // the box pushed again
    EXPECT_EQ(testing_support::pixelAt(img, kSokobanCell * 5 + 17, kSokobanCell * 5 + 17), ui::clWhite);
    EXPECT_EQ(img, afterPush);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shot(), afterTwo);
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier); // nothing more to make again
    EXPECT_EQ(shot(), afterTwo);
    EXPECT_EQ(window->room().stepsTaken(), 2);

    // Back one, then left instead of up: Ctrl+Y has nothing to bring back.
    QTest::keyClick(window.get(), Qt::Key_Backspace);
    EXPECT_EQ(shot(), afterPush);
    key(Qt::Key_Left);
    const QImage left = shot();
    ASSERT_NE(left, afterPush);
    EXPECT_EQ(cell(left, 5, 5), picture(3778));
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(shot(), left);

    // Also while the story text has the focus, and its text stays as it is.
    auto *memo = window->findChild<ui::Memo *>("Me1");
    ASSERT_NE(memo, nullptr);
    const QString text = memo->toPlainText();
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shot(), afterPush);
    QTest::keyClick(memo, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(shot(), left);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shot(), left);
    EXPECT_EQ(memo->toPlainText(), text);
}

TEST_F(SokobanWindow, TheTextStillTakesOtherKeys)
{
    // Only the step-back combinations are kept from the story text.
    auto *memo = window->findChild<ui::Memo *>("Me1");
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    const QString text = memo->toPlainText();
    QTest::keyClick(memo, Qt::Key_Z);
    EXPECT_EQ(memo->toPlainText(), text + QLatin1Char('z'));
}

TEST_F(SokobanWindow, ScreenReadersReadTheNames)
{
    auto nameOf = [](QObject *o) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(o);
        return a ? a->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(nameOf(PB1), QStringLiteral("Lager"));
    EXPECT_EQ(nameOf(window->findChild<QPushButton *>("D1")), QStringLiteral("Zurücksetzen"));
    EXPECT_EQ(nameOf(window->findChild<ui::Memo *>("Me1")), QStringLiteral("Aufgabe"));
}

// A player who cannot see the room hears where Leopold stands, what lies on
// his four sides and how many boxes are still out of place, after every
// step and every step back; the boxes and free places can be gone through.
TEST_F(SokobanWindow, AScreenReaderHearsWhatLiesAroundTheElf)
{
    auto around = [this] { return QAccessible::queryAccessibleInterface(PB1)->text(QAccessible::Description); };
    const QString start = around();
    EXPECT_TRUE(start.startsWith(QStringLiteral("Leopold steht in Zeile 5, Spalte 5. Links: Wand, rechts: Kiste,")))
        << start.toStdString();
    key(Qt::Key_Right);
    EXPECT_TRUE(around().startsWith(QStringLiteral("Leopold steht in Zeile 5, Spalte 6. Links: frei, rechts: Kiste,")))
        << around().toStdString();
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(around(), start);

    QAccessibleInterface *room = QAccessible::queryAccessibleInterface(PB1);
    int boxes = 0, places = 0;
    for (int i = 0; i < room->childCount(); ++i) {
        const QString name = room->child(i)->text(QAccessible::Name);
        boxes += name == QStringLiteral("Kiste");
        places += name == QStringLiteral("Platz");
    }
    int roomBoxes = 0, roomPlaces = 0;
    for (int r = 1; r <= StoreRoom::kLevelRows; ++r)
        for (int c = 1; c <= StoreRoom::kLevelColumns; ++c) {
            roomBoxes += window->room().at(c, r) == StoreRoom::kBox || window->room().at(c, r) == StoreRoom::kBoxOnPlace;
            roomPlaces += window->room().isPlace(c, r);
        }
    EXPECT_GT(boxes, 0);
    EXPECT_EQ(boxes, roomBoxes);
    EXPECT_EQ(places, roomPlaces); // no box stands on a place at the start
    EXPECT_TRUE(start.endsWith(QStringLiteral("%1 Kisten stehen noch nicht auf einem Platz.").arg(roomBoxes)))
        << start.toStdString();
    // The box right of Leopold is found where it stands.
    const QPoint box = PB1->mapToGlobal(QPoint(kSokobanCell * 6 + 17, kSokobanCell * 5 + 17));
    QAccessibleInterface *found = room->childAt(box.x(), box.y());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->text(QAccessible::Value), QStringLiteral("Zeile 5, Spalte 6"));
}

TEST_F(SokobanWindow, AtTwiceTheDensityTheRoomIsDrawnFromTheDensePictures)
{
    // Each cell's 64 x 64 device pixels are the picture drawn for the density;
    // the elf, combined by AND with the white ground, shows just as drawn.
    auto denseCell = [this](int column, int row) {
        const QImage dense = PB1->render(2.0);
        EXPECT_EQ(dense.size(), QSize(1402, 1164));
        QImage part = dense.copy(2 * kSokobanCell * column, 2 * kSokobanCell * row, 64, 64).convertToFormat(QImage::Format_RGB32);
        part.setDevicePixelRatio(1.0);
        return part;
    };
    auto densePicture = [](int number) {
        const QImage &img = ui::picture(ui::pictureName(ui::picture(number)), 2.0);
        EXPECT_EQ(img.size(), QSize(64, 64)) << number;
        QImage plain = img.convertToFormat(QImage::Format_RGB32);
        plain.setDevicePixelRatio(1.0);
        return plain;
    };
    EXPECT_TRUE(denseCell(5, 5) == densePicture(3778)) << "the elf on white";
    EXPECT_TRUE(denseCell(6, 5) == densePicture(3777)) << "the box";
    EXPECT_TRUE(denseCell(4, 5) == densePicture(3779)) << "the wall";
    // Onto a place: the elf on grey.
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down,
                      Qt::Key_Down, Qt::Key_Down, Qt::Key_Left})
        key(k);
    const int c = window->room().elfColumn(), r = window->room().elfRow();
    ASSERT_TRUE(window->room().isPlace(c, r));
    EXPECT_TRUE(denseCell(c, r) == densePicture(3780)) << "the elf on grey";
}

TEST_F(SokobanWindow, TheFullSolutionWinsExactlyWithTheLastPush)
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
    // The ordered room has been shown: a key before the verdict changes
    // nothing, nor does a step back or forth.
    key(Qt::Key_Left);
    QTest::keyClick(window.get(), Qt::Key_Backspace);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(window->room().isSolved());
    EXPECT_EQ(window->room().stepsTaken(), int(moves.size()));
    QApplication::processEvents();
    EXPECT_TRUE(testing_support::announcedOnce(messages, kSokobanSolved));
    EXPECT_TRUE(IsDoorSolved(10));
    EXPECT_FALSE(window->isVisible());
    // The level was loaded again before the window went.
    EXPECT_EQ(window->room().elfColumn(), 5);
    EXPECT_FALSE(window->room().isSolved());
}

// The pictures at ratio 1, and as drawn for a screen of twice the density.
class SokobanPictures : public ::testing::TestWithParam<int> {
protected:
    static QImage at(int number, int ratio)
    {
        const QImage &plain = ui::picture(number);
        return (ratio == 1 ? plain : ui::picture(ui::pictureName(plain), ratio)).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_P(SokobanPictures, FourPicturesOf32PixelsInSixteenColours)
{
    const int ratio = GetParam(), side = 32 * ratio;
    for (int number : {3777, 3778, 3779, 3780}) {
        const QImage img = at(number, ratio);
        ASSERT_EQ(img.size(), QSize(side, side)) << number;
        EXPECT_EQ(img.devicePixelRatio(), ratio) << number;
        QSet<QRgb> colours;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                colours.insert(img.pixel(x, y));
        EXPECT_LE(colours.size(), 16) << number;
    }
    // The elf stands on pure white (combined by AND) and, on a place, on grey;
    // the figure itself is the same, but for the smoothed pixels of its rim.
    const QImage onWhite = at(3778, ratio);
    const QImage onGrey = at(3780, ratio);
    EXPECT_EQ(onWhite.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(onWhite.pixel(side - 1, side - 1), qRgb(255, 255, 255));
    EXPECT_EQ(onGrey.pixel(0, 0), qRgb(128, 128, 128));
    int figure = 0, same = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (onWhite.pixel(x, y) != qRgb(255, 255, 255) && onGrey.pixel(x, y) != qRgb(128, 128, 128)) {
                ++figure;
                same += onWhite.pixel(x, y) == onGrey.pixel(x, y);
            }
    EXPECT_GT(figure, 400 * ratio * ratio);
    EXPECT_GT(same, figure * 9 / 10) << same << " of " << figure;
}

INSTANTIATE_TEST_SUITE_P(Ratio, SokobanPictures, ::testing::Values(1, 2));

} // namespace
