// The colour-circle window: what it shows at the start, finds and misses,
// the clock running out, a time-out that falls into a find, and the ten
// finds played through the window to the win message. The clock is fake; the
// timer's ticks are called directly unless a test needs the real timer.
#include "app/random.h"
#include "app/uergebnis.h"
#include "testsupport.h"
#include "timed/U_fkreis.h"
#include "ui/boardcursor.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

using testing_support::pixelAt;
using Side = ColourCircleTest::Side;

const QString kKreisWon = QStringLiteral("Gratulation. Alle Kreise wurden erkannt.");
const QString kTimeUp = QStringLiteral("Zeit ist abgelaufen. Der Test beginnt von vorn.");

class FkreisWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        SolvedDoors.fill(0);
        clock.monotonic = 5'000;
        window = std::make_unique<Tfkreis>();
        testing_support::showAndWait(window.get());
        pb1 = window->findChild<ui::PaintBox *>(QStringLiteral("PB1"));
        l8 = window->findChild<QLabel *>(QStringLiteral("L8"));
        label2 = window->findChild<QLabel *>(QStringLiteral("Label2"));
        timer = window->findChild<QTimer *>(QStringLiteral("Timer1"));
        ASSERT_TRUE(pb1 && l8 && label2 && timer);
    }

    CircleGeometry geometry() const { return CircleGeometry::forArea(pb1->width(), pb1->height()); }

    QPoint centreOf(Side side, int column, int row) const
    {
        const auto p = geometry().centre(side, column, row);
        return QPoint(p.x, p.y);
    }

    // The changed circle of the pair on show.
    QPoint changedCircle() const
    {
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j)
                if (window->test().isChanged(i, j))
                    return centreOf(Side::Right, i, j);
        return {};
    }

    QPoint anUnchangedCircle() const
    {
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j)
                if (!window->test().isChanged(i, j))
                    return centreOf(Side::Right, i, j);
        return {};
    }

    void clickAt(QPoint p) { QTest::mouseClick(pb1, Qt::LeftButton, {}, p); }

    // A key as the keyboard gives it: to the widget that has the focus.
    void key(Qt::Key k)
    {
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, k);
    }

    // Arrows until the cursor stands on a circle (the first one only shows it).
    void arrowsTo(int column, int row)
    {
        testing_support::arrowsTo(*window->cursor(), {column, row}, [this](Qt::Key k) { key(k); });
    }

    QPoint changedCell() const
    {
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j)
                if (window->test().isChanged(i, j))
                    return QPoint(i, j);
        return {};
    }

    void tickAt(qint64 ms)
    {
        clock.monotonic = ms;
        window->Timer1Timer();
    }

    testing_support::FakeClock clock;
    testing_support::MessageRecorder messages;
    std::unique_ptr<Tfkreis> window;
    ui::PaintBox *pb1 = nullptr;
    QLabel *l8 = nullptr;
    QLabel *label2 = nullptr;
    QTimer *timer = nullptr;
};

TEST_F(FkreisWindow, RightAfterOpeningPairOneInRed)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Farbige Kreise"));
    EXPECT_EQ(window->client()->size(), QSize(784, 530));
    EXPECT_EQ(pb1->size(), QSize(784, 410));
    EXPECT_EQ(l8->text(), QStringLiteral("1"));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 100);

    const QImage img = pb1->render();
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            for (Side side : {Side::Left, Side::Right}) {
                const QPoint p = centreOf(side, i, j);
                const ui::TColor colour = pixelAt(img, p.x(), p.y());
                EXPECT_EQ(colour, ColourCircleTest::shadeColour(1, window->test().shade(side, i, j)));
                EXPECT_EQ(ui::toQColor(colour).green(), 40); // red family
            }
    // The black outlines: a circle spans S - 1 left of its centre to S - 1 right.
    const QPoint c = centreOf(Side::Left, 1, 1);
    EXPECT_EQ(pixelAt(img, c.x() - 26, c.y()), ui::clBlack);
    EXPECT_EQ(pixelAt(img, c.x() + 26, c.y()), ui::clBlack);
    EXPECT_EQ(pixelAt(img, c.x() - 27, c.y() - 27), ui::clWhite);

    tickAt(5'000 + 100);
    EXPECT_EQ(label2->text(), QStringLiteral("180 s"));
    tickAt(5'000 + 1'000);
    EXPECT_EQ(label2->text(), QStringLiteral("179 s"));
    tickAt(5'000 + 61'500);
    EXPECT_EQ(label2->text(), QStringLiteral("119 s"));
}

TEST_F(FkreisWindow, AFindAdvancesToGreenAndMissesChangeNothing)
{
    timer->stop();
    // A circle that is alike on both sides, the changed circle's twin on the
    // left, and the space between the patterns.
    const QPoint changed = changedCircle();
    clickAt(anUnchangedCircle());
    clickAt(changed - QPoint(geometry().xRight - geometry().xLeft, 0));
    clickAt(QPoint(pb1->width() / 2, pb1->height() / 2));
    EXPECT_EQ(window->test().pairNumber(), 1);
    EXPECT_EQ(l8->text(), QStringLiteral("1"));

    clickAt(changed + QPoint(geometry().S - 1, -geometry().S + 1)); // the corner of its square counts
    EXPECT_EQ(window->test().pairNumber(), 2);
    EXPECT_EQ(l8->text(), QStringLiteral("2"));
    EXPECT_TRUE(timer->isActive());
    const QImage img = pb1->render();
    const QPoint p = centreOf(Side::Left, 3, 3);
    const QColor colour = ui::toQColor(pixelAt(img, p.x(), p.y()));
    EXPECT_EQ(colour.red(), 0);
    EXPECT_EQ(colour.blue(), 0);
    EXPECT_GE(colour.green(), 95); // green family
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(FkreisWindow, ATimeOutRestartsAtPairOneWithTheFullTime)
{
    timer->stop();
    clickAt(changedCircle());
    clickAt(changedCircle());
    ASSERT_EQ(l8->text(), QStringLiteral("3"));
    timer->stop();

    tickAt(5'000 + 179'900);
    EXPECT_EQ(label2->text(), QStringLiteral("1 s"));
    EXPECT_TRUE(messages.messages.isEmpty());

    messages.whileOpen = [this](const QString &) { EXPECT_FALSE(timer->isActive()); };
    tickAt(5'000 + 180'000);
    EXPECT_TRUE(testing_support::announcedOnce(messages, kTimeUp));
    EXPECT_EQ(label2->text(), QStringLiteral("0 s"));
    EXPECT_EQ(l8->text(), QStringLiteral("1"));
    EXPECT_EQ(window->test().pairNumber(), 1);
    EXPECT_TRUE(timer->isActive());
    tickAt(5'000 + 180'100);
    EXPECT_EQ(label2->text(), QStringLiteral("180 s"));
    EXPECT_EQ(messages.messages.size(), 1);

    // "Zurücksetzen" starts afresh as well.
    clickAt(changedCircle());
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("D1")), Qt::LeftButton);
    EXPECT_EQ(l8->text(), QStringLiteral("1"));
    tickAt(5'000 + 180'100 + 5'000);
    EXPECT_EQ(label2->text(), QStringLiteral("175 s"));
}

// The time runs out while a find lets pending events through: the clock
// stands during that moment, so the find counts and the time-out comes at
// the next tick, starting from pair 1 rather than 2.
TEST_F(FkreisWindow, ATimeOutDuringAFindDoesNotStartTheNewTestAtPairTwo)
{
    ASSERT_TRUE(timer->isActive());
    clock.monotonic = 5'000 + 180'500;
    QThread::msleep(150); // the real timer is due: a tick waits among the pending events
    clickAt(changedCircle());
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_EQ(window->test().pairNumber(), 2);
    EXPECT_EQ(l8->text(), QStringLiteral("2"));
    EXPECT_TRUE(timer->isActive());

    QTRY_COMPARE_WITH_TIMEOUT(messages.messages.size(), 1, 2000);
    EXPECT_EQ(messages.messages.first(), kTimeUp);
    EXPECT_EQ(window->test().pairNumber(), 1);
    EXPECT_EQ(l8->text(), QStringLiteral("1"));
}

// A screen reader finds every control named in German; the round and the
// time are read with their captions and follow the test.
TEST_F(FkreisWindow, ControlsAreNamedForAScreenReader)
{
    timer->stop();
    auto nameOf = [](QWidget *w) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        return a ? a->text(QAccessible::Name) : QString();
    };
    struct Case {
        const char *object;
        const char *name;
    };
    const Case cases[] = {
        {"PB1", "Kreismuster"}, {"D1", "Zurücksetzen"}, {"L7", "Runde"},     {"L8", "Runde 1"},
        {"Label1", "Zeit"},     {"Label2", "Zeit 180 s"}, {"L6", nullptr},
    };
    for (const Case &c : cases) {
        QWidget *w = window->findChild<QWidget *>(QString::fromLatin1(c.object));
        ASSERT_NE(w, nullptr) << c.object;
        if (c.name)
            EXPECT_EQ(nameOf(w), QString::fromUtf8(c.name)) << c.object;
        else
            EXPECT_TRUE(nameOf(w).startsWith(QStringLiteral("Wichtel müssen"))) << c.object;
    }

    clickAt(changedCircle());
    tickAt(5'000 + 12'000);
    EXPECT_EQ(nameOf(l8), QStringLiteral("Runde 2"));
    EXPECT_EQ(nameOf(label2), QStringLiteral("Zeit 168 s"));
    EXPECT_EQ(label2->text(), QStringLiteral("168 s")); // the screen still shows the bare value

    // Before its first start the window shows no round; the value is named by its caption.
    Tfkreis fresh;
    EXPECT_EQ(nameOf(fresh.findChild<QLabel *>(QStringLiteral("L8"))), QStringLiteral("Runde"));
}

// The whole test as a player plays it: ten finds, then the verdict.
TEST_F(FkreisWindow, TenFindsWin)
{
    for (int pair = 1; pair <= 10; ++pair) {
        ASSERT_EQ(l8->text(), QString::number(pair));
        ASSERT_TRUE(messages.messages.isEmpty());
        clock.monotonic += 15'000;
        window->Timer1Timer();
        clickAt(anUnchangedCircle());
        clickAt(changedCircle());
    }
    EXPECT_TRUE(testing_support::announcedOnce(messages, kKreisWon));
    EXPECT_TRUE(IsDoorSolved(13));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(timer->isActive());
}

// The same test with the keyboard alone: the circles have the focus from the
// opening, the arrows bring the cursor to the changed circle and Space or
// Enter clicks it; a key on a wrong circle, like a wrong click, costs nothing.
TEST_F(FkreisWindow, TenFindsWithKeysOnly)
{
    EXPECT_EQ(QApplication::focusWidget(), pb1);
    EXPECT_FALSE(window->cursor()->isShown());
    for (int pair = 1; pair <= 10; ++pair) {
        ASSERT_EQ(l8->text(), QString::number(pair));
        ASSERT_TRUE(messages.messages.isEmpty());
        clock.monotonic += 15'000;
        window->Timer1Timer();

        const QPoint changed = changedCell();
        const QPoint miss(changed.x() == 6 ? 5 : changed.x() + 1, changed.y());
        arrowsTo(miss.x(), miss.y());
        key(Qt::Key_Space);
        ASSERT_EQ(window->test().pairNumber(), pair) << "a wrong circle counts nothing";

        arrowsTo(changed.x(), changed.y());
        if (pair == 1) {
            // The frame stands around the circle under the cursor; the circle shows.
            const QImage shown = testing_support::grab(pb1);
            const QPoint c = centreOf(Side::Right, changed.x(), changed.y());
            const int S = geometry().S;
            EXPECT_EQ(pixelAt(shown, c.x() - S, c.y()), ui::clBlack);
            EXPECT_EQ(pixelAt(shown, c.x() + S, c.y()), ui::clBlack);
            EXPECT_EQ(pixelAt(shown, c.x(), c.y()),
                      ColourCircleTest::shadeColour(1, window->test().shade(Side::Right, changed.x(), changed.y())));
        }
        key(pair % 2 ? Qt::Key_Space : Qt::Key_Return);
    }
    EXPECT_TRUE(testing_support::announcedOnce(messages, kKreisWon));
    EXPECT_TRUE(IsDoorSolved(13));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(timer->isActive());
}

// A screen reader hears the circle the cursor stands on.
TEST_F(FkreisWindow, TheCursorsCircleIsTheFocusedPart)
{
    timer->stop();
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(pb1);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->childCount(), 36);
    EXPECT_EQ(board->focusChild(), nullptr);
    arrowsTo(3, 2);
    QAccessibleInterface *focused = board->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Zeile 2, Spalte 3"));
    EXPECT_EQ(focused->rect().center(), pb1->mapToGlobal(centreOf(Side::Right, 3, 2)));
}

} // namespace
