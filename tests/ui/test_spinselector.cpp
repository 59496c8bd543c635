// The spin selector: its range and clamping, the capital base-16 text, the
// only ways to change it (arrow buttons and Up/Down), the change signal, and
// the button's repeat that a message box stops.
#include "testsupport.h"
#include "ui/platform.h"
#include "ui/spinselector.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

using ui::SpinSelector;

namespace {
// A selector from 0 to 10 in a shown window. The window is declared first because the selector is
// built with its address.
struct SpinHost {
    QWidget window;
    SpinSelector *spin;
    SpinHost(int value = 10) : spin(new SpinSelector(&window, QRect(10, 10, 48, 28), 0, 10, value))
    {
        window.resize(120, 60);
        testing_support::showAndWait(&window);
        // Key clicks are sent to the selector, so it takes the focus before a test begins.
        spin->setFocus();
    }
};
} // namespace

TEST(SpinSelector, TextIsCapitalBase16)
{
    struct Case {
        int value;
        const char *text;
    };
    // The range ends at 10, so A is the one letter that can appear.
    const Case cases[] = {{0, "0"}, {7, "7"}, {9, "9"}, {10, "A"}};
    for (const Case &c : cases) {
        SpinHost h(c.value);
        EXPECT_EQ(h.spin->text(), QString::fromLatin1(c.text));
    }
}

TEST(SpinSelector, ValuesAreClampedToTheRange)
{
    QWidget parent;
    struct Case {
        int start;
        int set;
        int expected;
    };
    // The starts 12 and -4 lie outside the range and the constructor has to pull them in. The set
    // values 11, -1 and 100 test setValue, which gives 10, 0 and 10.
    const Case cases[] = {{10, 11, 10}, {10, -1, 0}, {5, 100, 10}, {12, 3, 3}, {-4, 10, 10}};
    for (const Case &c : cases) {
        SpinSelector s(&parent, QRect(0, 0, 48, 28), 0, 10, c.start);
        // Checked before setValue, which would hide a start value that was not clamped.
        EXPECT_GE(s.value(), 0);
        EXPECT_LE(s.value(), 10);
        s.setValue(c.set);
        EXPECT_EQ(s.value(), c.expected);
    }
}

TEST(SpinSelector, OnlyUpAndDownKeysChangeIt)
{
    struct Case {
        int start;
        Qt::Key key;
        int expected;
    };
    // At either end the value stays instead of wrapping round. 7 and A are texts the selector can
    // show, yet typing them does not choose them.
    const Case cases[] = {
        {10, Qt::Key_Up, 10},     {10, Qt::Key_Down, 9}, {0, Qt::Key_Down, 0},   {0, Qt::Key_Up, 1},
        {5, Qt::Key_PageUp, 5},   {5, Qt::Key_PageDown, 5}, {5, Qt::Key_7, 5},   {5, Qt::Key_A, 5},
        {5, Qt::Key_Backspace, 5}, {5, Qt::Key_Delete, 5}, {5, Qt::Key_Home, 5}, {5, Qt::Key_End, 5},
    };
    for (const Case &c : cases) {
        SpinHost h(c.start);
        QTest::keyClick(h.spin, c.key);
        EXPECT_EQ(h.spin->value(), c.expected) << "key " << c.key << " from " << c.start;
    }
}

TEST(SpinSelector, ArrowButtonsStepAndClamp)
{
    SpinHost h(10);
    QSignalSpy spy(h.spin, &SpinSelector::changed);
    QTest::mouseClick(h.spin, Qt::LeftButton, {}, h.spin->upButton().center());
    EXPECT_EQ(h.spin->value(), 10);
    EXPECT_EQ(spy.count(), 0); // nothing changed, nothing reported
    // Ten clicks lead from 10 down to 0, and each one signals. The further click at 0 changes
    // nothing, so the count stays at 10.
    for (int expected = 9; expected >= 0; --expected) {
        QTest::mouseClick(h.spin, Qt::LeftButton, {}, h.spin->downButton().center());
        EXPECT_EQ(h.spin->value(), expected);
    }
    QTest::mouseClick(h.spin, Qt::LeftButton, {}, h.spin->downButton().center());
    EXPECT_EQ(h.spin->value(), 0);
    EXPECT_EQ(spy.count(), 10);
    QTest::mouseClick(h.spin, Qt::LeftButton, {}, h.spin->upButton().center());
    EXPECT_EQ(h.spin->value(), 1);
    // The right button and a press on the text do nothing.
    QTest::mouseClick(h.spin, Qt::RightButton, {}, h.spin->upButton().center());
    QTest::mouseClick(h.spin, Qt::LeftButton, {}, QPoint(8, 14));
    EXPECT_EQ(h.spin->value(), 1);
}

TEST(SpinSelector, ADoubleClickOnAnArrowIsTwoSteps)
{
    SpinHost h(10);
    const QPointF down = h.spin->downButton().center();
    const QPointF global = h.spin->mapToGlobal(down);
    // Press, release, double click, release.
    const struct {
        QEvent::Type type;
        Qt::MouseButtons held;
    } sequence[] = {{QEvent::MouseButtonPress, Qt::LeftButton},
                    {QEvent::MouseButtonRelease, Qt::NoButton},
                    {QEvent::MouseButtonDblClick, Qt::LeftButton},
                    {QEvent::MouseButtonRelease, Qt::NoButton}};
    // The second press of a double click arrives as MouseButtonDblClick, so that event has to step
    // as a press does: 10, 9, 8. The last release must also end the repeat that it began.
    for (const auto &step : sequence) {
        // A release still names the left button as its cause, while the held buttons are already
        // none.
        QMouseEvent e(step.type, down, global, Qt::LeftButton, step.held, Qt::NoModifier);
        QApplication::sendEvent(h.spin, &e);
    }
    EXPECT_EQ(h.spin->value(), 8);
    EXPECT_FALSE(h.spin->isRepeating());
}

TEST(SpinSelector, TheMouseWheelChangesNothing)
{
    SpinHost h(5);
    const QPointF at(10, 10);
    for (int delta : {120, -120}) {
        QWheelEvent wheel(at, h.spin->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(h.spin, &wheel);
    }
    EXPECT_EQ(h.spin->value(), 5);
}

TEST(SpinSelector, EveryChangeIsReportedWithTheNewValue)
{
    SpinHost h(10);
    QList<int> seen;
    QObject::connect(h.spin, &SpinSelector::changed, [&seen](int v) { seen << v; });
    QTest::keyClick(h.spin, Qt::Key_Down);
    QTest::keyClick(h.spin, Qt::Key_Down);
    QTest::keyClick(h.spin, Qt::Key_Up);
    // Setting the value from code signals just as a key does. The second call with 4 changes
    // nothing and adds no entry.
    h.spin->setValue(4);
    h.spin->setValue(4);
    EXPECT_EQ(seen, (QList<int>{9, 8, 9, 4}));
}

TEST(SpinSelector, HoldingAnArrowRepeatsUntilReleased)
{
    SpinHost h(10);
    QTest::mousePress(h.spin, Qt::LeftButton, {}, h.spin->downButton().center());
    // The first step comes with the press itself, before any timer has run.
    EXPECT_EQ(h.spin->value(), 9);
    EXPECT_TRUE(h.spin->isRepeating());
    // Long enough for the first delay and three repeats, with 50 ms to spare.
    QTest::qWait(SpinSelector::kFirstRepeatMs + 3 * SpinSelector::kRepeatMs + 50);
    const int held = h.spin->value();
    // The press gave 9 and at least two repeats must have followed. The exact number is left open
    // because timers can run late.
    EXPECT_LE(held, 7);
    QTest::mouseRelease(h.spin, Qt::LeftButton, {}, h.spin->downButton().center());
    EXPECT_FALSE(h.spin->isRepeating());
    // A timer that outlived the release would change the value during this wait.
    QTest::qWait(3 * SpinSelector::kRepeatMs);
    EXPECT_EQ(h.spin->value(), held);
}

TEST(SpinSelector, AMessageBoxOpenedByTheChangeStopsTheRepeat)
{
    // The change handler shows a message box, which runs an event loop of
    // its own while the arrow is still held.
    testing_support::MessageRecorder messages;
    // Keeps the box open longer than the first delay and four repeats, so a timer still running
    // would step below 8.
    messages.whileOpen = [](const QString &) { QTest::qWait(SpinSelector::kFirstRepeatMs + 4 * SpinSelector::kRepeatMs); };
    SpinHost h(10);
    QObject::connect(h.spin, &SpinSelector::changed, [](int v) {
        // The press gives 9 and the first repeat gives 8, so the box opens from inside a timed
        // step, not from the press.
        if (v == 8)
            ui::showMessage(QStringLiteral("Halt"));
    });
    QTest::mousePress(h.spin, Qt::LeftButton, {}, h.spin->downButton().center());
    // Ends half a repeat after the first delay, leaving time for one timed step. The box opens and
    // closes within this wait, because the handler runs in its event loop.
    QTest::qWait(SpinSelector::kFirstRepeatMs + SpinSelector::kRepeatMs / 2);
    EXPECT_EQ(h.spin->value(), 8);
    EXPECT_EQ(messages.messages.size(), 1);
    // The mouse button has not been released yet, so it was the box that ended the repeat.
    EXPECT_FALSE(h.spin->isRepeating());
    QTest::qWait(3 * SpinSelector::kRepeatMs);
    EXPECT_EQ(h.spin->value(), 8);
    QTest::mouseRelease(h.spin, Qt::LeftButton, {}, h.spin->downButton().center());
}

TEST(SpinSelector, AModalWindowOverItStopsTheRepeat)
{
    SpinHost h(10);
    QTest::mousePress(h.spin, Qt::LeftButton, {}, h.spin->downButton().center());
    QDialog box;
    // Modality has to be set before the window is shown; on a visible window it takes effect only
    // after hiding and showing again.
    box.setWindowModality(Qt::ApplicationModal);
    testing_support::showAndWait(&box);
    // Read after the dialog is up, because a repeat may already have come while it was being
    // shown.
    const int before = h.spin->value();
    QTest::qWait(SpinSelector::kFirstRepeatMs + 3 * SpinSelector::kRepeatMs);
    EXPECT_EQ(h.spin->value(), before);
    EXPECT_FALSE(h.spin->isRepeating());
    box.close();
    QTest::mouseRelease(h.spin, Qt::LeftButton, {}, h.spin->downButton().center());
}

TEST(SpinSelector, DrawsItsTextAndArrows)
{
    SpinHost h(10);
    // A fixed size and weight give the letter enough dark pixels to count, whatever font the
    // widget had before.
    QFont f = h.spin->font();
    f.setPixelSize(19);
    f.setBold(true);
    h.spin->setFont(f);
    h.spin->setBackground(ui::clPanel);
    const QImage img = testing_support::grab(h.spin);
    // Some dark pixels of the "A" in the text area, the panel grey around it.
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < 48 - SpinSelector::kButtonWidth; ++x)
            if (qGray(img.pixel(x, y)) < 80)
                ++dark;
    // A loose lower bound: it proves that a letter was drawn without depending on how its edges
    // are smoothed.
    EXPECT_GT(dark, 20);
    // A point near the left edge at half height, beside the letter, so it shows the background set
    // above.
    EXPECT_EQ(testing_support::pixelAt(img, 3, 14), ui::clPanel);
    // A black arrow in the middle of each button.
    EXPECT_EQ(testing_support::pixelAt(img, h.spin->upButton().center().x(), h.spin->upButton().center().y()),
              ui::clBlack);
    EXPECT_EQ(testing_support::pixelAt(img, h.spin->downButton().center().x(), h.spin->downButton().center().y()),
              ui::clBlack);
}

TEST(SpinSelector, ScreenReaderHearsASpinBoxWithItsShownValue)
{
    SpinHost h(10);
    h.spin->setAccessibleName(QStringLiteral("Buchstabe A"));
    // Qt keeps this interface and deletes it along with the widget, so the test must not.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(h.spin);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::SpinBox);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Buchstabe A"));
    // The spoken value is the letter on show, while the value interface works in numbers, with 10
    // as its maximum.
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("A"));
    QAccessibleValueInterface *v = a->valueInterface();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->maximumValue().toInt(), 10);
    // Set through the reader, the value is clamped and announced as shown.
    QSignalSpy changed(h.spin, &SpinSelector::changed);
    // A change from the reader signals once, as one made by key does. 99 is pulled back to 10 and
    // so read as A.
    v->setCurrentValue(3);
    EXPECT_EQ(h.spin->value(), 3);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("3"));
    v->setCurrentValue(99);
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("A"));
}

TEST(SpinSelector, AValueThatMeansNoneIsSaidAsNone)
{
    // A screen reader reads a spin box's text before its number: with only
    // the number, the unset selector would be heard as "10".
    SpinHost h(10);
    h.spin->setAccessibleName(QStringLiteral("Ziffer für Ring"));
    // Ties the value 10 to words for the reader. Any other value is still read as its digit, as
    // the end of the test shows with 4.
    h.spin->setUnset(10, QStringLiteral("keine Ziffer"));
    h.spin->setValue(10);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(h.spin);
    QAccessibleTextInterface *text = a->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Ziffer für Ring")) << "said once, not with the value";
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("keine Ziffer"));
    // An end of -1 asks for the text up to its end.
    EXPECT_EQ(text->text(0, -1), QStringLiteral("keine Ziffer"));
    EXPECT_EQ(text->characterCount(), 12);
    EXPECT_EQ(h.spin->text(), QStringLiteral("A")) << "what is shown stays";
    // The text stands where the digit is shown, left of the arrow buttons.
    const QRect shown(h.spin->mapToGlobal(QPoint(0, 0)),
                      QSize(h.spin->width() - SpinSelector::kButtonWidth, h.spin->height()));
    // "keine Ziffer" has 12 characters, so 11 is the last index. The first and last rectangles
    // together must cover the whole area left of the arrows, although a single letter is drawn
    // there.
    EXPECT_EQ(text->characterRect(0).united(text->characterRect(11)), shown);
    h.spin->setValue(4);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Ziffer für Ring"));
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("4"));
    EXPECT_EQ(text->text(0, -1), QStringLiteral("4"));
}
