/*
 * Tests the calendar window from outside: 24 door buttons in a shuffled six-by-four grid, the
 * picture painted round them, and the trip into a door's window and back. The fixture sets a fake
 * clock before it builds the calendar, which makes the shuffle repeatable, and passes in a factory
 * that logs the door asked for and returns a placeholder window. A window opened through the
 * calendar runs a modal loop that blocks the caller, so its closing has to be queued beforehand.
 * Solved doors are kept in a register that outlives the single calendar.
 */
#include "app/doors.h"
#include "app/random.h"
#include "app/uergebnis.h"
#include "app/ukalender2.h"
#include "testsupport.h"
#include "ui/pictures.h"
#include "ui/window.h"

#include <QAccessible>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using testing_support::pixelAt;

namespace {
// Cells count from 1, row by row, six to a row; these two give the top left corner of a cell's
// frame. Cell 8 is the second in the second row, so it starts at (62 + 124, 98 + 88) = (186, 186).
int cellLeft(int k) { return 62 + 124 * ((k - 1) % 6); }
int cellTop(int k) { return 98 + 88 * ((k - 1) / 6); }

// Closes whatever modal window opens next, once the event loop runs.
void closeNextModal()
{
    // Call this before the call that blocks: the timer fires inside the window's own modal loop.
    // It fires once, so each opening needs a call of its own, and it does nothing when no modal
    // window is active.
    QTimer::singleShot(0, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
}

struct Calendar : ::testing::Test {
    testing_support::FakeClock clock;
    std::unique_ptr<Tfadvent> calendar;
    QList<int> opened;

    void open(QTime utc = QTime(8, 15, 30, 250))
    {
        // The time has to be set before the calendar exists, as it seeds the shuffle. A second
        // call replaces the calendar but keeps the doors already logged.
        clock.utc = utc;
        calendar = std::make_unique<Tfadvent>([this](int door) {
            opened << door;
            return createPlaceholderWindow(door);
        });
        testing_support::showAndWait(calendar.get());
    }
};
} // namespace

TEST_F(Calendar, ShuffleIsAPermutationAndButtonsSitInTheirFrames)
{
    for (QTime utc : {QTime(0, 0), QTime(8, 15, 30, 250), QTime(23, 59, 59, 999), QTime(12, 34, 56, 789)}) {
        open(utc);
        std::set<int> doors;
        for (int k = 1; k <= 24; ++k) {
            const int door = calendar->DoorOrder[std::size_t(k)];
            doors.insert(door);
            // 12 px right of and 52 px below the frame's corner.
            EXPECT_EQ(calendar->button(door)->geometry(), QRect(cellLeft(k) + 12, cellTop(k) + 52, 97, 25));
        }
        // 24 different integers with 1 as the smallest and 24 as the largest can only be 1 to 24,
        // each once.
        EXPECT_EQ(doors.size(), 24u);
        EXPECT_EQ(*doors.begin(), 1);
        EXPECT_EQ(*doors.rbegin(), 24);
    }
}

TEST_F(Calendar, ShuffleFollowsTheSharedGenerator)
{
    open(QTime(1, 2, 3, 4));
    std::array<int, 25> expected{};
    for (int k = 1; k <= 24; ++k)
        expected[std::size_t(k)] = k;
    // 01:02:03.004 is 3,723 seconds and 4 ms into the day, hence this seed. Setting it again
    // replays the draws the calendar made.
    SetSeed(3723004u);
    for (int pass = 0; pass < 100; ++pass) {
        // Each pass takes two draws, a before b. Equal numbers swap a cell with itself, but both
        // draws are still used up.
        const int a = RandomInt(24) + 1, b = RandomInt(24) + 1;
        std::swap(expected[std::size_t(a)], expected[std::size_t(b)]);
    }
    EXPECT_EQ(calendar->DoorOrder, expected);
}

TEST_F(Calendar, PaintsFramesHeadingAndTouchingDigits)
{
    open();
    const QImage img = calendar->paintBox()->render();
    for (int k = 1; k <= 24; ++k) {
        const int x = cellLeft(k), y = cellTop(k);
        // A frame covers 120 by 84 pixels, so its last column is x + 119 and its last row y + 83;
        // one pixel further in is already white.
        EXPECT_EQ(pixelAt(img, x, y), ui::clRed);
        EXPECT_EQ(pixelAt(img, x + 119, y + 83), ui::clRed);
        EXPECT_EQ(pixelAt(img, x + 60, y + 83), ui::clRed);
        EXPECT_EQ(pixelAt(img, x + 1, y + 82), ui::clWhite);
        // The 4-pixel gap between frames stays white.
        EXPECT_EQ(pixelAt(img, x + 121, y + 40), ui::clWhite);
        EXPECT_EQ(pixelAt(img, x + 40, y + 85), ui::clWhite);

        // The digits are drawn opaque, touching, from x - 15 (one digit) or
        // x - 31 (two digits), with their top edge at 103 + 88r.
        const QString number = QString::number(calendar->DoorOrder[std::size_t(k)]);
        // Here x is the frame's left edge. In cell 1 a single digit starts at 62 + 62 - 15 = 109
        // and a pair at 93.
        int p = x + 62 - (number.size() == 1 ? 15 : 31);
        for (QChar ch : number) {
            const QImage &digit = ui::picture(QStringLiteral("z") + ch);
            ASSERT_FALSE(digit.isNull());
            for (int dy = 0; dy < digit.height(); dy += 3)
                for (int dx = 0; dx < digit.width(); dx += 3)
                    ASSERT_EQ(pixelAt(img, p + dx, y + 5 + dy), ui::fromRgb(digit.pixel(dx, dy)))
                        << "cell " << k << " digit " << ch.toLatin1();
            p += digit.width();
        }
    }
    // The heading: navy, bold italic, starting at (77, 35).
    int navy = 0;
    // The scan begins 7 px left of and 5 px above the expected start, so a heading drawn too far
    // out is caught by the checks inside.
    for (int y = 30; y < 80; ++y)
        for (int x = 70; x < 420; ++x)
            if (pixelAt(img, x, y) == ui::clNavy) {
                ++navy;
                EXPECT_GE(x, 77);
                EXPECT_GE(y, 35);
            }
    EXPECT_GT(navy, 300);
}

TEST_F(Calendar, SnowflakeOnlyBesideSolvedDoors)
{
    open();
    MarkDoorSolved(calendar->DoorOrder[3]);
    MarkDoorSolved(calendar->DoorOrder[20]);
    const QImage img = calendar->paintBox()->render();
    for (int k = 1; k <= 24; ++k) {
        const int col = (k - 1) % 6, row = (k - 1) / 6;
        int blue = 0;
        for (int y = 98 + row * 88; y < 98 + row * 88 + 32; ++y)
            for (int x = (col + 1) * 124 + 36; x < (col + 1) * 124 + 60; ++x)
                blue += ui::toQColor(pixelAt(img, x, y)).blue() > 200 && ui::toQColor(pixelAt(img, x, y)).red() < 120;
        // The register says what to expect, not just the two doors marked above, so doors solved
        // earlier in the same run count too. The threshold of 20 keeps a few stray blue pixels
        // from passing as a flake.
        EXPECT_EQ(blue > 20, IsDoorSolved(calendar->DoorOrder[std::size_t(k)])) << "cell " << k;
    }
}

TEST_F(Calendar, GarlandOverlapsTheTopFramesTransparently)
{
    open();
    const QImage shown = testing_support::grab(calendar.get());
    const QImage &garland = ui::picture(QStringLiteral("GARLAND"));
    ASSERT_EQ(garland.size(), QSize(416, 96));
    // Where the garland is transparent, the frame's red top line shows through.
    int through = 0, covered = 0;
    for (int x = 400; x < 816; ++x) {
        // The garland lies at (400, 8), so window row 98 is its row 90. White counts as showing
        // through as well, because that row crosses the gaps between frames, such as x 554 to 557.
        const bool clear = qAlpha(garland.pixel(x - 400, 98 - 8)) == 0;
        if (clear)
            through += pixelAt(shown, x, 98) == ui::clRed || pixelAt(shown, x, 98) == ui::clWhite;
        else
            covered += pixelAt(shown, x, 98) != ui::clRed;
    }
    EXPECT_GT(through, 0);
    EXPECT_GT(covered, 0);
}

TEST_F(Calendar, DoorButtonOpensItsWindowAndRestoresTheCalendar)
{
    open();
    const auto order = calendar->DoorOrder;
    QString caption;
    // Queued before the click, because mouseClick returns only once the door's modal loop has
    // ended; these checks run inside that loop.
    QTimer::singleShot(0, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            caption = w->windowTitle();
            EXPECT_TRUE(calendar->windowState() & Qt::WindowMinimized);
            EXPECT_EQ(w->parent(), nullptr);
            w->close();
        }
    });
    QTest::mouseClick(calendar->button(5), Qt::LeftButton);
    EXPECT_EQ(opened, QList<int>{5});
    EXPECT_EQ(caption, QStringLiteral("Enkel des Weihnachtsmanns"));
    EXPECT_FALSE(calendar->windowState() & Qt::WindowMinimized);
    EXPECT_EQ(calendar->DoorOrder, order);
    EXPECT_FALSE(IsDoorSolved(5));
}

TEST_F(Calendar, DoorButtonsTellAScreenReaderTheirDoorAndWhetherItIsSolved)
{
    // Clears what other tests have marked; otherwise a door could read as solved from the start.
    SolvedDoors.fill(0);
    open();
    auto nameOf = [&](int door) {
        return QAccessible::queryAccessibleInterface(calendar->button(door))->text(QAccessible::Name);
    };
    EXPECT_EQ(nameOf(5), QStringLiteral("Tür 5: Enkelkinder"));
    EXPECT_EQ(nameOf(21), QStringLiteral("Tür 21: Zahlenrätsel"));
    // A door won in its window says so once the calendar is back.
    closeNextModal();
    // The door is marked while the calendar is building the window, so its button's name has to be
    // brought up to date on return.
    calendar->ShowForm([] {
        MarkDoorSolved(21);
        return new QDialog;
    });
    EXPECT_EQ(nameOf(21), QStringLiteral("Tür 21: Zahlenrätsel, gelöst"));
    EXPECT_EQ(nameOf(5), QStringLiteral("Tür 5: Enkelkinder"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(calendar->button(21))->role(), QAccessible::Button);
}

TEST_F(Calendar, ShowFormDestroysTheWindowHoweverItCloses)
{
    open();
    QPointer<QDialog> window;
    closeNextModal();
    calendar->ShowForm([&] {
        window = new QDialog;
        return window.data();
    });
    // A QPointer turns null when its object is deleted, so the window is gone by the time ShowForm
    // returns.
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(calendar->windowState() & Qt::WindowMinimized);
}

namespace {
// A window that lets pending events run while it shows itself, and is closed
// meanwhile: a close quicker than its set-up.
class ClosedWhileShowing : public QDialog {
protected:
    void showEvent(QShowEvent *e) override
    {
        QDialog::showEvent(e);
        QTimer::singleShot(0, this, [this] { close(); });
        // Runs the queued close while the window is still being shown, so it is hidden before a
        // modal loop starts to wait for it.
        QApplication::processEvents();
    }
};
} // namespace

TEST_F(Calendar, AWindowClosedWhileShowingEndsItsModalLoop)
{
    open();
    QPointer<QDialog> window;
    bool returned = false, rescued = false;
    // Should the modal loop wait on the hidden window, this ends it and the
    // test fails instead of hanging.
    QTimer::singleShot(3000, [&] {
        if (!returned && window) {
            rescued = true;
            window->done(0);
        }
    });
    calendar->ShowForm([&] {
        window = new ClosedWhileShowing;
        return window.data();
    });
    returned = true;
    EXPECT_FALSE(rescued);
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(calendar->windowState() & Qt::WindowMinimized);
}

TEST_F(Calendar, ArrowsGoFromDoorToDoorAsTheyStandAndSpaceOrEnterOpens)
{
    open();
    auto at = [&](int k) { return calendar->button(calendar->DoorOrder[std::size_t(k)]); };
    at(1)->setFocus();
    struct Step {
        Qt::Key key;
        int cell; // where the focus is after the key
    };
    // Row by row, six to a row; the focus stops at the grid's edges.
    for (const Step &s : {Step{Qt::Key_Left, 1}, Step{Qt::Key_Up, 1}, Step{Qt::Key_Right, 2}, Step{Qt::Key_Down, 8},
                          Step{Qt::Key_Down, 14}, Step{Qt::Key_Down, 20}, Step{Qt::Key_Down, 20},
                          Step{Qt::Key_Right, 21}, Step{Qt::Key_Right, 22}, Step{Qt::Key_Right, 23},
                          Step{Qt::Key_Right, 24}, Step{Qt::Key_Right, 24}, Step{Qt::Key_Up, 18},
                          Step{Qt::Key_Left, 17}}) {
        // The focused widget is asked for anew, as each key may move it. Down adds 6 (2, 8, 14,
        // 20) and then stays at 20 rather than going to the last cell; Up from 24 gives 18.
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_EQ(QApplication::focusWidget(), at(s.cell)) << "after key " << int(s.key);
    }
    closeNextModal();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    closeNextModal();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The same door twice: once the first window has closed, the focus is back on cell 17's
    // button, or Return would not open it.
    EXPECT_EQ(opened, (QList<int>{calendar->DoorOrder[17], calendar->DoorOrder[17]}));
    EXPECT_FALSE(calendar->windowState() & Qt::WindowMinimized);
}

TEST_F(Calendar, ADoorClosedInsideAnEventLoopOfItsOwnBringsTheCalendarBack)
{
    // A drag or a message box runs an event loop inside the door's window;
    // the window is closed while it runs, and the calendar must not wait for
    // that loop to end before it shows again.
    open();
    QPointer<QDialog> window;
    bool restoredWhileInside = false, insideRan = false;
    QTimer::singleShot(0, [&] {
        QEventLoop inside;
        QTimer::singleShot(0, [&] {
            window->close();
            QTimer::singleShot(20, [&] {
                insideRan = true;
                // ShowForm cannot return until the inner loop quits, so the calendar has to come
                // back through the closing of the window itself, not through code that waits for
                // the modal loop to end.
                restoredWhileInside = !(calendar->windowState() & Qt::WindowMinimized) && calendar->isVisible();
                inside.quit();
            });
        });
        inside.exec();
    });
    calendar->ShowForm([&] {
        window = new QDialog;
        return window.data();
    });
    EXPECT_TRUE(insideRan);
    EXPECT_TRUE(restoredWhileInside);
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(calendar->windowState() & Qt::WindowMinimized);
}

TEST(DoorTable, EveryDoorOpensAWindowWithItsCaptionAndNoOwner)
{
    testing_support::MessageRecorder messages;
    testing_support::NoPauses pauses;
    for (int door = 1; door <= 24; ++door) {
        std::unique_ptr<QDialog> w(createDoorWindow(door));
        ASSERT_TRUE(w);
        // The table counts from 0, so door 1 has entry 0.
        EXPECT_EQ(w->windowTitle(), doorTable()[std::size_t(door - 1)].windowCaption) << "door " << door;
        EXPECT_EQ(w->parent(), nullptr);
        EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
        testing_support::showAndWait(w.get());
        QTest::qWait(20);
        w->close();
    }
}
