// The picture-tile puzzle through its window: the embedded picture, the
// layout and the labels, a dragged tile floating over its white home square,
// drops inside and outside the picture, a game played to the message, which
// comes once per completion while the window and the picture stay, the same
// by keys alone, and drops taken back and made again with their count.
#include "app/random.h"
#include "app/uergebnis.h"
#include "moving/upuzzle.h"
#include "keys.h"
#include "testsupport.h"
#include "ui/boardcursor.h"
#include "ui/pictures.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using testing_support::key;

namespace {

const QString kTilesSolved = QStringLiteral("Gratulation! Du hast das Bild korrekt zusammengesetzt!");

QByteArray pictureFile() { return ui::embeddedFile(QStringLiteral("weih.jpg")); }

// Mean difference per pixel and channel of two 80 x 80 squares.
double squareDifference(const QImage &a, QPoint pa, const QImage &b, QPoint pb)
{
    long sum = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const QRgb u = a.pixel(pa + QPoint(x, y)), v = b.pixel(pb + QPoint(x, y));
            sum += std::abs(qRed(u) - qRed(v)) + std::abs(qGreen(u) - qGreen(v)) + std::abs(qBlue(u) - qBlue(v));
        }
    return double(sum) / (80 * 80 * 3);
}

TEST(WeihPicture, IsABaselineJpegOf640By480WhoseTilesAllDiffer)
{
    const QByteArray data = pictureFile();
    ASSERT_FALSE(data.isEmpty());
    // Start of image, and a baseline frame header (SOF0) with three components.
    EXPECT_TRUE(data.startsWith("\xFF\xD8"));
    const qsizetype sof = data.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    EXPECT_EQ(data.indexOf("\xFF\xC2"), -1) << "progressive";
    EXPECT_EQ((uchar(data[sof + 5]) << 8) | uchar(data[sof + 6]), 480);
    EXPECT_EQ((uchar(data[sof + 7]) << 8) | uchar(data[sof + 8]), 640);
    EXPECT_EQ(int(data[sof + 9]), 3);

    const QImage picture = ui::decodeJpeg(data);
    ASSERT_EQ(picture.size(), QSize(640, 480));
    double least = 1e9;
    for (int a = 0; a < 48; ++a)
        for (int b = a + 1; b < 48; ++b)
            least = std::min(least, squareDifference(picture, TilePuzzle::squareOf(a + 1), picture,
                                                     TilePuzzle::squareOf(b + 1)));
    EXPECT_GT(least, 6.0) << "two tiles look alike";
}

class TileWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        SolvedDoors.fill(0);
        picture = ui::decodeJpeg(pictureFile());
        window = std::make_unique<TFormpu>();
        testing_support::showAndWait(window.get());
        box = window->findChild<ui::PaintBox *>("PaintBox1");
        ASSERT_NE(box, nullptr);
        moves = window->findChild<QLabel *>("L10");
        correct = window->findChild<QLabel *>("L2");
        ASSERT_NE(moves, nullptr);
        ASSERT_NE(correct, nullptr);
    }

    const TilePuzzle &tiles() const { return window->tiles(); }
    QImage shown() const { return box->lastImage().convertToFormat(QImage::Format_RGB32); }

    // Every square shows the piece the placement grid puts there, except a
    // piece in hand.
    ::testing::AssertionResult showsTheGrid() const
    {
        const QImage img = shown();
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 6; ++r) {
                if (tiles().isDragging() && tiles().grabbed() == QPoint(c, r))
                    continue;
                const QPoint at = TilePuzzle::squareOf(tiles().position(c, r));
                if (squareDifference(img, at, picture, QPoint((c - 1) * 80, (r - 1) * 80)) != 0)
                    return ::testing::AssertionFailure() << "piece " << c << "," << r;
            }
        return ::testing::AssertionSuccess();
    }

    void moveTo(QPoint at, Qt::MouseButtons held = Qt::LeftButton)
    {
        QMouseEvent e(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(box, &e);
    }
    // Drags the tile shown at one position and lets go at a pixel.
    void drag(int fromPosition, QPoint to, Qt::MouseButton releasedWith = Qt::LeftButton)
    {
        const QPoint from = TilePuzzle::squareOf(fromPosition) + QPoint(33, 47);
        QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, from);
        moveTo((from + to) / 2);
        moveTo(to);
        QTest::mouseRelease(box, releasedWith, Qt::NoModifier, to);
    }
    // Puts 46 tiles home and leaves the pieces of positions 47 and 48
    // swapped; no message has come and the door is not marked.
    void leaveTwoSwapped()
    {
        for (int position = 1; position <= 46; ++position)
            placeHome(position);
        QTest::qWait(10);
        if (tiles().isComplete()) {
            drag(47, TilePuzzle::squareOf(48) + QPoint(40, 40));
            QTest::qWait(10);
            messages.messages.clear();
            SolvedDoors.fill(0);
        }
        ASSERT_TRUE(messages.messages.isEmpty());
        ASSERT_EQ(tiles().piecesInPlace(), 46);
    }
    // Puts the piece that belongs at `position` there.
    void placeHome(int position)
    {
        const QPoint piece((position - 1) % 8 + 1, (position - 1) / 8 + 1);
        const int now = tiles().position(piece.x(), piece.y());
        if (now != position)
            drag(now, TilePuzzle::squareOf(position) + QPoint(40, 40));
    }

    QPoint cursorAt() const { return {window->cursor()->column(), window->cursor()->row()}; }
    static QPoint cellOf(int position) { return {(position - 1) % 8 + 1, (position - 1) / 8 + 1}; }
    // Arrows to a square; the first arrow only shows the cursor. A tile
    // taken goes along.
    void cursorTo(QPoint cell)
    {
        testing_support::arrowsTo(*window->cursor(), cell, [](Qt::Key k) { key(k); });
    }
    // Takes the tile at one position with Space, carries it by arrows and
    // drops it with Space at another.
    void carry(int fromPosition, int toPosition)
    {
        cursorTo(cellOf(fromPosition));
        key(Qt::Key_Space);
        cursorTo(cellOf(toPosition));
        key(Qt::Key_Space);
    }
    // The whole picture shows, every square as it belongs.
    ::testing::AssertionResult showsThePicture() const
    {
        const QImage img = shown();
        for (int position = 1; position <= 48; ++position) {
            const QPoint at = TilePuzzle::squareOf(position);
            if (squareDifference(img, at, picture, at) != 0)
                return ::testing::AssertionFailure() << "square " << position;
        }
        return ::testing::AssertionSuccess();
    }

    testing_support::MessageRecorder messages;
    QImage picture;
    std::unique_ptr<TFormpu> window;
    ui::PaintBox *box = nullptr;
    QLabel *moves = nullptr;
    QLabel *correct = nullptr;
};

TEST_F(TileWindow, LayoutAsBuilt)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Weihnachts-Puzzle"));
    EXPECT_EQ(window->client()->size(), QSize(920, 604));
    EXPECT_EQ(box->mapTo(window->client(), QPoint(0, 0)), QPoint(236, 48));
    EXPECT_EQ(box->size(), QSize(640, 480));
    auto *memo = window->findChild<QPlainTextEdit *>("Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_NE(memo->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    EXPECT_EQ(memo->geometry(), QRect(12, 32, 168, 313));
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[0], QStringLiteral("Kurz vor Weihnachten "));
    EXPECT_EQ(lines[19], QStringLiteral("ausgewähltes Teil."));
    EXPECT_EQ(moves->pos(), QPoint(72, 552));
    EXPECT_EQ(correct->pos(), QPoint(408, 552));
    EXPECT_TRUE(moves->font().bold());
    EXPECT_TRUE(moves->font().italic());
}

TEST_F(TileWindow, OpensShuffledWithItsCounts)
{
    EXPECT_EQ(moves->text(), QStringLiteral("Züge 0"));
    EXPECT_EQ(correct->text(), QStringLiteral("korrekte Teile %1").arg(tiles().piecesInPlace()));
    EXPECT_LT(tiles().piecesInPlace(), 48);
    EXPECT_TRUE(showsTheGrid());
}

TEST_F(TileWindow, DraggedTileFloatsOverItsWhiteHomeSquare)
{
    const QPoint piece = tiles().pieceAt(19);
    const QPoint home = TilePuzzle::squareOf(19);
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, home + QPoint(10, 10));
    EXPECT_TRUE(showsTheGrid()); // nothing painted yet
    moveTo(home + QPoint(10 + 30, 10 + 25));
    const QImage img = shown();
    EXPECT_EQ(testing_support::pixelAt(img, home.x() + 5, home.y() + 5), ui::clWhite);
    EXPECT_EQ(testing_support::pixelAt(img, home.x() + 29, home.y() + 79), ui::clWhite);
    EXPECT_EQ(squareDifference(img, home + QPoint(30, 25), picture, (piece - QPoint(1, 1)) * 80), 0);
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, home + QPoint(40, 35));
    EXPECT_EQ(tiles().pieceAt(19), piece);
    EXPECT_EQ(moves->text(), QStringLiteral("Züge 1"));
}

TEST_F(TileWindow, DropsSwapAndCountAlsoOnTheirOwnSquare)
{
    const QPoint a = tiles().pieceAt(3), b = tiles().pieceAt(30);
    drag(3, TilePuzzle::squareOf(30) + QPoint(79, 79));
    EXPECT_EQ(tiles().pieceAt(30), a);
    EXPECT_EQ(tiles().pieceAt(3), b);
    EXPECT_EQ(moves->text(), QStringLiteral("Züge 1"));
    EXPECT_TRUE(showsTheGrid());

    const QImage before = shown();
    drag(30, TilePuzzle::squareOf(30) + QPoint(2, 2));
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(moves->text(), QStringLiteral("Züge 2"));
}

TEST_F(TileWindow, DropOutsideThePictureLandsOnTheNearestEdgeSquare)
{
    // Released with the right button, left of the picture level with row 4
    // (and again below the picture, under column 6).
    const QPoint a = tiles().pieceAt(12);
    drag(12, QPoint(-150, 3 * 80 + 20), Qt::RightButton);
    EXPECT_EQ(tiles().pieceAt(25), a);
    const QPoint b = tiles().pieceAt(14);
    drag(14, QPoint(5 * 80 + 1, 700));
    EXPECT_EQ(tiles().pieceAt(46), b);
    EXPECT_EQ(moves->text(), QStringLiteral("Züge 2"));
    EXPECT_FALSE(tiles().isDragging());
    EXPECT_TRUE(showsTheGrid());
}

TEST_F(TileWindow, OnlyTheLeftButtonDrags)
{
    const QImage before = shown();
    QTest::mousePress(box, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    moveTo(QPoint(300, 300), Qt::RightButton);
    QTest::mouseRelease(box, Qt::RightButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(moves->text(), QStringLiteral("Züge 0"));
}

TEST_F(TileWindow, MessageComesOnceAfterTheLastTileAndThePictureStays)
{
    // A repaint under the open message box shows the finished picture again.
    messages.whileOpen = [this](const QString &) { box->paintNow(); };
    leaveTwoSwapped();
    EXPECT_EQ(tiles().piecesInPlace(), 46);
    EXPECT_EQ(correct->text(), QStringLiteral("korrekte Teile 46"));
    EXPECT_FALSE(IsDoorSolved(TFormpu::kDoor));

    drag(48, TilePuzzle::squareOf(47) + QPoint(40, 40));
    QTest::qWait(10);
    EXPECT_TRUE(tiles().isComplete());
    EXPECT_TRUE(testing_support::announcedOnce(messages, kTilesSolved));
    EXPECT_TRUE(IsDoorSolved(TFormpu::kDoor));
    EXPECT_EQ(correct->text(), QStringLiteral("korrekte Teile 48"));
    EXPECT_EQ(moves->text(), QStringLiteral("Züge %1").arg(tiles().moves()));

    // The window and the whole picture stay; repaints and a return of the
    // focus show no second message, nor does a tile dropped back home.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(squareDifference(shown(), QPoint(0, 0), picture, QPoint(0, 0)), 0);
    EXPECT_TRUE(showsTheGrid());
    box->paintNow();
    testing_support::leaveAndReturn(window.get());
    drag(5, TilePuzzle::squareOf(5) + QPoint(1, 1));
    QTest::qWait(10);
    EXPECT_EQ(messages.messages.size(), 1);

    // Broken and made whole again: a new message.
    drag(1, TilePuzzle::squareOf(2) + QPoint(40, 40));
    QTest::qWait(10);
    EXPECT_EQ(messages.messages.size(), 1);
    drag(1, TilePuzzle::squareOf(2) + QPoint(40, 40));
    QTest::qWait(10);
    EXPECT_EQ(messages.messages.size(), 2);
}

TEST_F(TileWindow, InputWaitsBetweenTheCompletingPaintAndTheMessage)
{
    leaveTwoSwapped();
    // The completing drop and, before the message, a press and drag that
    // would break the picture again.
    drag(48, TilePuzzle::squareOf(47) + QPoint(40, 40));
    drag(1, TilePuzzle::squareOf(9) + QPoint(40, 40));
    QTest::qWait(10);
    EXPECT_TRUE(testing_support::announcedOnce(messages, kTilesSolved));
    EXPECT_TRUE(tiles().isComplete());
    // After the message the player may go on.
    drag(1, TilePuzzle::squareOf(9) + QPoint(40, 40));
    EXPECT_FALSE(tiles().isComplete());
}

TEST_F(TileWindow, KeysAlonePutThePictureTogether)
{
    ASSERT_TRUE(box->hasFocus()) << "the picture takes the focus when the window opens";
    int drops = 0;
    for (int position = 1; position <= 48; ++position) {
        const QPoint piece = cellOf(position);
        const int now = tiles().position(piece.x(), piece.y());
        if (now == position)
            continue;
        ASSERT_TRUE(messages.messages.isEmpty()) << "before position " << position;
        carry(now, position);
        ++drops;
        ASSERT_EQ(tiles().position(piece.x(), piece.y()), position);
        ASSERT_EQ(cursorAt(), cellOf(position));
        ASSERT_FALSE(tiles().isDragging());
        ASSERT_EQ(moves->text(), QStringLiteral("Züge %1").arg(drops));
    }
    QTest::qWait(10);
    ASSERT_GT(drops, 0);
    EXPECT_TRUE(testing_support::announcedOnce(messages, kTilesSolved));
    EXPECT_TRUE(IsDoorSolved(TFormpu::kDoor));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(showsThePicture());
    EXPECT_EQ(correct->text(), QStringLiteral("korrekte Teile 48"));

    // Confirmed: the cursor's frame is gone, the board shows the picture
    // alone, as a mouse player sees it.
    EXPECT_FALSE(window->cursor()->isShown());
    EXPECT_FALSE(window->cursor()->showsFocusFrame());
    const QImage seen = testing_support::grab(box);
    for (int position = 1; position <= 48; ++position) {
        const QPoint at = TilePuzzle::squareOf(position);
        EXPECT_EQ(squareDifference(seen, at, picture, at), 0) << "square " << position;
    }

    // Finished: undo and redo take nothing back.
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Y, Qt::ControlModifier);
    QTest::qWait(10);
    EXPECT_TRUE(showsThePicture());
    EXPECT_EQ(moves->text(), QStringLiteral("Züge %1").arg(drops));
    EXPECT_EQ(messages.messages.size(), 1);
}

TEST_F(TileWindow, SpaceTakesArrowsCarrySpaceDrops)
{
    const QPoint a = tiles().pieceAt(1), b = tiles().pieceAt(10);
    const QImage before = shown();
    key(Qt::Key_Space);
    EXPECT_TRUE(tiles().isDragging());
    EXPECT_EQ(tiles().grabbed(), a);
    EXPECT_EQ(shown(), before) << "taking it paints nothing yet, as a press";

    key(Qt::Key_Right);
    key(Qt::Key_Down);
    EXPECT_EQ(cursorAt(), QPoint(2, 2));
    // It floats over square 10; its own square is white.
    const QImage carried = shown();
    EXPECT_EQ(squareDifference(carried, TilePuzzle::squareOf(10), picture, (a - QPoint(1, 1)) * 80), 0);
    EXPECT_EQ(testing_support::pixelAt(carried, 40, 40), ui::clWhite);
    EXPECT_EQ(moves->text(), QStringLiteral("Züge 0"));

    key(Qt::Key_Escape); // the mouse cannot put a tile back untouched: Esc does nothing
    EXPECT_TRUE(tiles().isDragging());

    key(Qt::Key_Space);
    EXPECT_FALSE(tiles().isDragging());
    EXPECT_EQ(tiles().pieceAt(10), a);
    EXPECT_EQ(tiles().pieceAt(1), b);
    EXPECT_EQ(moves->text(), QStringLiteral("Züge 1"));
    EXPECT_TRUE(showsTheGrid());

    // Taken and dropped on its own square: one more move, the same picture.
    const QImage swapped = shown();
    key(Qt::Key_Return);
    key(Qt::Key_Space);
    EXPECT_EQ(moves->text(), QStringLiteral("Züge 2"));
    EXPECT_EQ(shown(), swapped);

    // A screen reader hears the square under the cursor and the piece on it.
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->childCount(), 48);
    QAccessibleInterface *focused = board->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Zeile 2, Spalte 2"));
    QString value = QStringLiteral("Teil aus Zeile %1, Spalte %2").arg(a.y()).arg(a.x());
    if (a == QPoint(2, 2))
        value += QStringLiteral(", richtig");
    EXPECT_EQ(focused->text(QAccessible::Value), value);
}

TEST_F(TileWindow, ATileCarriedByKeysIgnoresThePassingPointer)
{
    const QPoint a = tiles().pieceAt(1);
    key(Qt::Key_Space);
    key(Qt::Key_Right);
    ASSERT_TRUE(tiles().isDragging());
    const QImage carried = shown();
    // The pointer passes over the board without a button, far from the cursor.
    moveTo(TilePuzzle::squareOf(38) + QPoint(40, 40), Qt::NoButton);
    EXPECT_EQ(shown(), carried);
    key(Qt::Key_Space);
    EXPECT_EQ(tiles().pieceAt(2), a) << "dropped on the cursor's square";
    // A drag with the button held still moves the tile.
    drag(2, TilePuzzle::squareOf(3) + QPoint(40, 40));
    EXPECT_EQ(tiles().pieceAt(3), a);
}

// Carried by keys over other squares, the tile held is named at each of
// them, beside the tile lying there; back on its own square it is the one
// taken.
TEST_F(TileWindow, ATileCarriedByKeysIsNamedOverEverySquarePassed)
{
    const QPoint a = tiles().pieceAt(1), b = tiles().pieceAt(2);
    key(Qt::Key_Space);
    key(Qt::Key_Right);
    ASSERT_TRUE(tiles().isDragging());
    QAccessibleInterface *focused = QAccessible::queryAccessibleInterface(box)->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Zeile 1, Spalte 2"));
    QString lying = QStringLiteral("Teil aus Zeile %1, Spalte %2").arg(b.y()).arg(b.x());
    if (b == QPoint(2, 1))
        lying += QStringLiteral(", richtig");
    EXPECT_EQ(focused->text(QAccessible::Value),
              lying + QStringLiteral("; gehalten: Teil aus Zeile %1, Spalte %2").arg(a.y()).arg(a.x()));
    key(Qt::Key_Left);
    focused = QAccessible::queryAccessibleInterface(box)->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->text(QAccessible::Value).endsWith(QStringLiteral(", aufgenommen")))
        << focused->text(QAccessible::Value).toStdString();
    EXPECT_FALSE(focused->text(QAccessible::Value).contains(QStringLiteral("gehalten")));
}

TEST_F(TileWindow, UndoTakesDropsBackWithTheirCountAndRedoMakesThemAgain)
{
    const QImage opening = shown();
    const QString openingCorrect = correct->text();
    carry(1, 10);
    const QImage first = shown();
    const QString firstCorrect = correct->text();
    carry(20, 5);
    const QImage second = shown();
    ASSERT_EQ(moves->text(), QStringLiteral("Züge 2"));
    ASSERT_NE(first, opening);
    ASSERT_NE(second, first);

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(moves->text(), QStringLiteral("Züge 1"));
    EXPECT_EQ(correct->text(), firstCorrect);
    EXPECT_EQ(cursorAt(), cellOf(20)) << "back where the tile was taken";
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(), opening);
    EXPECT_EQ(moves->text(), QStringLiteral("Züge 0"));
    EXPECT_EQ(correct->text(), openingCorrect);
    EXPECT_EQ(cursorAt(), cellOf(1));
    key(Qt::Key_Z, Qt::ControlModifier); // nothing before the opening
    EXPECT_EQ(shown(), opening);

    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(moves->text(), QStringLiteral("Züge 1"));
    EXPECT_EQ(cursorAt(), cellOf(10)) << "with the tile, where it lies now";
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shown(), second);
    EXPECT_EQ(moves->text(), QStringLiteral("Züge 2"));
    EXPECT_EQ(cursorAt(), cellOf(5));

    // A drop after an undo: nothing more to make again.
    key(Qt::Key_Z, Qt::ControlModifier);
    drag(30, TilePuzzle::squareOf(31) + QPoint(40, 40));
    const QImage other = shown();
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(shown(), other);
    EXPECT_EQ(moves->text(), QStringLiteral("Züge 2"));
}

} // namespace
