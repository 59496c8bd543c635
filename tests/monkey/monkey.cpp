/*
 * Drives one door window with a stream of random input and reports the first thing that goes
 * wrong. Each round opens the window if none is visible, takes a snapshot, sends one random event,
 * lets Qt work through its queue and compares the new state with the old one. Message boxes and
 * animation pauses call back into the same object while an event is still running, so that timers
 * and closing also happen in the middle of things. An event may destroy the window or a widget,
 * which is why they are held in QPointers and tested again after input has been sent.
 */
#include "monkey.h"

#include "app/doors.h"
#include "app/uergebnis.h"
#include "testsupport.h"
#include "ui/paintbox.h"
#include "ui/platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <memory>
#include <random>

namespace monkey {

namespace {

// Shared by typing and pasting. The emoji is two UTF-16 units, so type() sends it as two separate
// key events, one for each half.
const QStringList &texts()
{
    static const QStringList list = {
        QString(),
        QStringLiteral("42"),
        QStringLiteral("1234567890"),
        QStringLiteral("-5"),
        QStringLiteral(" 7 "),
        QStringLiteral("äöüÄÖÜ"),
        QStringLiteral("ß"),
        QStringLiteral("Weisheit"),
        QString::fromUtf8("\xF0\x9F\x8E\x84"), // a Christmas tree emoji
        QStringLiteral("a\nb\r\nc"),
        QString(QChar(0)),
        QStringLiteral("A"),
    };
    return list;
}

const int kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,  Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter,
                     Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_5, Qt::Key_A, Qt::Key_Z,
                     Qt::Key_F1, Qt::Key_W};

class Monkey {
public:
    // All choices are drawn from random_, so the seed fixes the numbers drawn. How they map to
    // choices depends on the standard library's distribution and on which widgets are shown at the
    // time.
    Monkey(int door, std::uint32_t seed) : door_(door), random_(seed)
    {
        messages_.whileOpen = [this](const QString &) { messageOpen(); };
        pauseBefore_ = ui::setPauseHandler([this](int) { duringPause(); });
    }
    ~Monkey()
    {
        // The installed handler captures this, so the earlier one must be back before the object
        // is gone. The window is deleted here in the body, while the message recorder and the
        // clock, being members, still exist.
        ui::setPauseHandler(std::move(pauseBefore_));
        delete window_.data();
    }

    Result run(int events)
    {
        solvedBefore_ = SolvedDoors;
        // The count goes up after the failing round too: a failure in the very first event ends
        // the loop with events at 1.
        for (result_.events = 0; result_.events < events && result_.failure.isEmpty(); ++result_.events) {
            if (!window_ || !window_->isVisible())
                open();
            const QString before = snapshot();
            step();
            QApplication::processEvents();
            check(before);
        }
        // Closing is itself a check and may still set the failure. After an earlier failure the
        // window is left to the destructor.
        if (result_.failure.isEmpty() && window_)
            closeWindow();
        result_.messages = int(messages_.messages.size());
        return result_;
    }

private:
    // Gives 0 to n - 1, so n must be at least 1. chance(5) is true for the draws 0 to 4.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return pick(100) < percent; }

    void fail(const QString &what)
    {
        // Only the first failure is kept, since later ones may merely follow from it.
        if (result_.failure.isEmpty())
            result_.failure = what;
    }

    void open()
    {
        delete window_.data();
        window_ = createDoorWindow(door_);
        ++result_.windowsOpened;
        // Fetched anew with each window, so that no checks are carried over from the one before.
        checks_ = checksFor(door_);
        testing_support::showAndWait(window_);
        QApplication::setActiveWindow(window_);
    }

    QString snapshot() const { return window_ && checks_.snapshot ? checks_.snapshot(window_) : QString(); }

    void check(const QString &before)
    {
        // A solved mark may be gained but not lost, for any door and not just the one being
        // played.
        for (int k = 0; k < 24; ++k) {
            if (solvedBefore_[std::size_t(k)] && !SolvedDoors[std::size_t(k)])
                fail(QStringLiteral("door %1 lost its mark").arg(k + 1));
        }
        // Counts the change from unmarked to marked. As a lost mark ends the run, a run counts at
        // most one win, and none if the door was already marked at the start.
        if (SolvedDoors[std::size_t(door_ - 1)] && !solvedBefore_[std::size_t(door_ - 1)])
            ++result_.wins;
        solvedBefore_ = SolvedDoors;
        // If the event closed the window there is no state left to compare, and the next round
        // opens a new one.
        if (window_ && window_->isVisible() && checks_.compare) {
            const QString broken = checks_.compare(before, snapshot());
            if (!broken.isEmpty())
                fail(broken + QStringLiteral(" after ") + result_.lastEvent);
        }
    }

    // A widget of the window to aim at: paint boxes more often than the rest.
    QWidget *target()
    {
        const QList<QWidget *> all = window_->findChildren<QWidget *>();
        QList<QWidget *> shown, boxes;
        for (QWidget *w : all) {
            if (!w->isVisible() || !w->isEnabled())
                continue;
            shown << w;
            if (qobject_cast<ui::PaintBox *>(w))
                boxes << w;
        }
        // The boxes are also in the general list, so their share is above 70 %: with one box among
        // ten shown widgets it is 70 + 30 / 10 = 73 %.
        if (!boxes.isEmpty() && chance(70))
            return boxes[pick(int(boxes.size()))];
        if (!shown.isEmpty())
            return shown[pick(int(shown.size()))];
        return window_;
    }

    QPoint pointIn(QWidget *w)
    {
        // Now and then a point outside the widget, even outside the window.
        const int spread = chance(10) ? 200 : 0;
        // For a width of 50 and no spread x runs from 0 to 50, where 50 is already one pixel past
        // the edge; with a spread of 200 it runs from -200 to 250.
        return QPoint(pick(w->width() + 2 * spread + 1) - spread, pick(w->height() + 2 * spread + 1) - spread);
    }

    Qt::MouseButton button()
    {
        const int b = pick(10);
        return b < 7 ? Qt::LeftButton : b < 9 ? Qt::RightButton : Qt::MiddleButton;
    }

    Qt::KeyboardModifiers modifiers()
    {
        const int m = pick(10);
        return m < 7 ? Qt::NoModifier : m < 9 ? Qt::ControlModifier : Qt::ShiftModifier;
    }

    QWidget *focus() const
    {
        // A focus widget in another window, such as a message box, is passed over in favour of the
        // door window. The result is null once the window is gone.
        QWidget *f = QApplication::focusWidget();
        return f && window_ && window_->isAncestorOf(f) ? f : window_.data();
    }

    void tickTimers()
    {
        if (!window_)
            return;
        // Mostly one game tick; now and then a long wait, so time limits run out.
        const int ms = chance(5) ? pick(200000) : 55;
        // All three clocks move by the same amount before any timer fires, so a handler that reads
        // the time sees the wait as already over.
        clock_.monotonic += ms;
        clock_.local = clock_.local.addMSecs(ms);
        clock_.utc = clock_.utc.addMSecs(ms);
        const QList<QTimer *> timers = window_->findChildren<QTimer *>();
        // A timer's handler may stop or destroy other timers, so each one is tested just before
        // its turn. An active timer gets exactly one tick whatever its interval, even after a long
        // wait.
        for (const QPointer<QTimer> &t : QList<QPointer<QTimer>>(timers.begin(), timers.end())) {
            if (t && t->isActive()) {
                QTimerEvent tick(t->timerId());
                QApplication::sendEvent(t, &tick);
            }
        }
    }

    void step()
    {
        QPointer<QWidget> w = target();
        if (!w)
            return;
        // Out of 100: 30 clicks, 6 double clicks, 16 drags, 18 keys, 8 typed texts, 6 pastes, 15
        // timer ticks and 1 close. The description is stored before the input is sent, because a
        // failure raised while it is being handled quotes it.
        const int kind = pick(100);
        if (kind < 30) {
            const QPoint p = pointIn(w);
            const Qt::MouseButton b = button();
            result_.lastEvent = QStringLiteral("click %1 at %2,%3 on %4").arg(int(b)).arg(p.x()).arg(p.y()).arg(w->objectName());
            QTest::mouseClick(w, b, modifiers(), p);
        } else if (kind < 36) {
            const QPoint p = pointIn(w);
            result_.lastEvent = QStringLiteral("double click at %1,%2 on %3").arg(p.x()).arg(p.y()).arg(w->objectName());
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p);
            // The first click may have closed the window and destroyed the widget.
            if (w)
                QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, p);
        } else if (kind < 52) {
            drag(w);
        } else if (kind < 70) {
            const int key = kKeys[pick(int(std::size(kKeys)))];
            result_.lastEvent = QStringLiteral("key %1").arg(key, 0, 16);
            QPointer<QWidget> f = focus();
            QTest::keyPress(f, Qt::Key(key), modifiers());
            if (!chance(15) && f) // now and then a key stays down a while
                QTest::keyRelease(f, Qt::Key(key));
        } else if (kind < 78) {
            const QString text = texts()[pick(int(texts().size()))];
            result_.lastEvent = QStringLiteral("typing \"%1\"").arg(text);
            type(text);
        } else if (kind < 84) {
            paste();
        } else if (kind < 99) {
            result_.lastEvent = QStringLiteral("timer tick");
            tickTimers();
        } else {
            result_.lastEvent = QStringLiteral("close");
            closeWindow();
        }
    }

    void drag(QWidget *w)
    {
        QPointer<QWidget> box = w;
        const Qt::MouseButton b = button();
        const QPoint from = pointIn(w);
        result_.lastEvent = QStringLiteral("drag from %1,%2 on %3").arg(from.x()).arg(from.y()).arg(w->objectName());
        QTest::mousePress(box, b, modifiers(), from);
        const int moves = 1 + pick(6);
        QPoint to = from;
        // Between 1 and 6 moves, ending early if a handler destroys the box.
        for (int k = 0; k < moves && box; ++k) {
            to = pointIn(box);
            QTest::mouseMove(box, to);
            if (chance(10) && box) {
                // Another button during the drag.
                const Qt::MouseButton other = b == Qt::LeftButton ? (chance(50) ? Qt::RightButton : Qt::MiddleButton)
                                                                  : Qt::LeftButton;
                QTest::mousePress(box, other, modifiers(), to);
                if (box)
                    QTest::mouseRelease(box, other, Qt::NoModifier, to);
            }
        }
        if (chance(2)) {
            result_.lastEvent += QStringLiteral(", closed during the drag");
            closeWindow();
            return;
        }
        // The release comes at the last point moved to, with the button that began the drag.
        if (box)
            QTest::mouseRelease(box, b, Qt::NoModifier, to);
    }

    // Typed key by key into whatever has the focus; characters beyond plain
    // ASCII come as key events that carry only their text.
    void type(const QString &text)
    {
        for (const QChar c : text) {
            // Asked again for each character, since the one before may have moved the focus or
            // closed the window. The text "a\nb\r\nc" presses Return three times, once for \n and
            // twice for \r\n.
            QPointer<QWidget> f = focus();
            if (!f)
                return;
            const char16_t u = c.unicode();
            if (u >= 0x20 && u < 0x7f)
                QTest::keyClick(f, char(u));
            else if (u == '\n' || u == '\r')
                QTest::keyClick(f, Qt::Key_Return);
            else
                QTest::sendKeyEvent(QTest::KeyAction::Click, f, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    void paste()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        const int what = pick(4);
        if (what == 0) {
            clipboard->clear();
            result_.lastEvent = QStringLiteral("paste from an empty clipboard");
        } else if (what == 1) {
            clipboard->setText(QString(10000, QLatin1Char('9')));
            result_.lastEvent = QStringLiteral("paste of 10,000 characters");
        } else {
            const QString text = texts()[pick(int(texts().size()))];
            clipboard->setText(text);
            result_.lastEvent = QStringLiteral("paste of \"%1\"").arg(text);
        }
        // Pasting goes through the key shortcut, so the widget's own handling and limits apply to
        // the text.
        QTest::keyClick(focus(), Qt::Key_V, Qt::ControlModifier);
    }

    void closeWindow()
    {
        if (!window_)
            return;
        window_->close();
        // Lets whatever the close has queued run before the window is judged. It may be destroyed
        // by then, in which case the delete below does nothing.
        QApplication::processEvents();
        if (window_ && window_->isVisible())
            fail(QStringLiteral("the window did not close after ") + result_.lastEvent);
        delete window_.data();
    }

    // The message box is open: it holds the input, but timers run, and the
    // player may close the window behind it.
    void messageOpen()
    {
        // The depth drops only at the end of this function, so a second box opened by the timer
        // tick below enters here again at depth 2 and is reported.
        if (++messageDepth_ > 1)
            fail(QStringLiteral("two message boxes at once after ") + result_.lastEvent);
        if (chance(30))
            tickTimers();
        // The close is queued rather than made here, so it runs from the event loop and not inside
        // this callback. With the window as context it is dropped if the window dies first.
        if (chance(5) && window_)
            QTimer::singleShot(0, window_, [w = window_] {
                if (w)
                    w->close();
            });
        --messageDepth_;
    }

    // An animation pauses: a close asked for meanwhile waits for the handler.
    void duringPause()
    {
        if (chance(1) && window_)
            QTimer::singleShot(0, window_, [w = window_] {
                if (w)
                    w->close();
            });
    }

    int door_;
    std::mt19937 random_;
    // Becomes null by itself when the window is destroyed, whoever destroys it.
    QPointer<QDialog> window_;
    DoorChecks checks_;
    Result result_;
    // The marks as they stood at the last check, or at the start of the run.
    std::array<std::uint8_t, 24> solvedBefore_{};
    int messageDepth_ = 0;
    testing_support::MessageRecorder messages_;
    testing_support::FakeClock clock_;
    ui::PauseHandler pauseBefore_;
};

} // namespace

Result run(int door, std::uint32_t seed, int events)
{
    // The solved marks are global and not reset here, so those won in one run are still set when
    // the next begins, unless the caller clears them.
    Monkey m(door, seed);
    return m.run(events);
}

} // namespace monkey
