/*
 * Stands in for the player, the message boxes, the pauses and the clock while a test runs, and
 * reads what a widget draws. The recorder, the pause counter and the fake clock each install a
 * handler that captures the object itself and put the former one back on destruction, so nested
 * ones must go in reverse order. A message passes through record(), which notes it, shows a box if
 * asked to and confirms it from a timer inside the box's own event loop.
 */
#include "testsupport.h"

#include "ui/boardcursor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace testing_support {

namespace {
// The confirmation waits until the box has the activation and the loop has
// gone round this often: what the opening queued (the focus leaving the
// window, its repaints, the timers those start) has run by then.
constexpr int kRoundsBeforeConfirming = 10;
// Past this many rounds a box is confirmed even if it never became active, so a test cannot hang
// on it.
constexpr int kMostRounds = 2000;
} // namespace

MessageRecorder::MessageRecorder(Box box) : box_(box)
{
    previous_ = ui::setMessageHandler([this](const QString &text) { record(text); });
}

MessageRecorder::~MessageRecorder() { ui::setMessageHandler(std::move(previous_)); }

void MessageRecorder::record(const QString &text)
{
    messages << text;
    if (open_ > 0) {
        // Recorded and failed, but not shown: it would open the next one.
        ++openedOverAnother;
        ADD_FAILURE() << "a second message box opened while one was open: \"" << text.toStdString() << '"';
        return;
    }
    // Counted before whileOpen runs, so a message raised from there is seen as a second box.
    ++open_;
    if (box_ == Box::ReturnsAtOnce) {
        if (whileOpen)
            whileOpen(text);
        --open_;
        return;
    }
    // A guarded pointer, since the window may be destroyed while the box runs its event loop.
    const QPointer<QWidget> wasActive = QApplication::activeWindow();
    ui::runMessageBox(text, [this, text](QWidget *box) {
        auto *rounds = new QTimer(box);
        rounds->setInterval(0);
        QObject::connect(rounds, &QTimer::timeout, box, [this, text, box, rounds, round = 0]() mutable {
            // whileOpen may close the box, which deletes the timer with it; after that neither may
            // be touched.
            if (++round == 1 && whileOpen) {
                const QPointer<QWidget> alive(box);
                whileOpen(text);
                if (!alive)
                    return;
            }
            // An active box is confirmed in round 10, an inactive one as soon as it turns active,
            // at the latest in round 2000.
            if (round < kMostRounds && (round < kRoundsBeforeConfirming || !box->isActiveWindow()))
                return;
            rounds->stop();
            // Return, as the player confirms it, to whatever in the box has the focus.
            QWidget *target = box->focusWidget() ? box->focusWidget() : box;
            // Posted rather than sent, so the keys arrive after this slot has returned; the event
            // queue owns and deletes them.
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
        });
        rounds->start();
    });
    --open_;
    // The window manager gives the activation back to the window that had
    // it; here at once, so the test's next key finds its focus.
    if (wasActive && wasActive->isVisible() && !QApplication::activeWindow()) {
        wasActive->activateWindow();
        QApplication::setActiveWindow(wasActive);
    }
}

::testing::AssertionResult announcedOnce(const MessageRecorder &recorder, const QString &text)
{
    if (recorder.openedOverAnother > 0)
        return ::testing::AssertionFailure() << recorder.openedOverAnother << " box(es) opened over another";
    // The whole list is compared, so no message, a repeated one or an extra one fails too.
    if (recorder.messages != QStringList{text})
        return ::testing::AssertionFailure()
               << "messages: \"" << recorder.messages.join(QStringLiteral("\", \"")).toStdString() << '"';
    return ::testing::AssertionSuccess();
}

NoPauses::NoPauses()
{
    previous_ = ui::setPauseHandler([this](int ms) { total += ms; });
}

NoPauses::~NoPauses() { ui::setPauseHandler(std::move(previous_)); }

FakeClock::FakeClock()
{
    ui::Clock c;
    // The lambdas read the fields at each call, so a test moves the time by assigning to them.
    c.utcTimeOfDay = [this] { return utc; };
    c.localTime = [this] { return local; };
    c.monotonicMs = [this] { return monotonic; };
    previous_ = ui::setClock(c);
}

FakeClock::~FakeClock() { ui::setClock(previous_); }

QImage grab(QWidget *w)
{
    // Sized in the widget's own coordinates, so one image pixel is one widget unit.
    QImage img(w->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    w->render(&img);
    return img;
}

ui::TColor pixelAt(const QImage &img, int x, int y) { return ui::fromRgb(img.pixel(x, y)); }

void arrowsTo(const ui::BoardCursor &cursor, QPoint cell, const std::function<void(Qt::Key)> &key)
{
    if (!cursor.isShown())
        key(Qt::Key_Right);
    // Goes along the row first, then the column: from (0, 0) to (2, 1) the keys are Right, Right,
    // Down.
    while (cursor.column() != cell.x() || cursor.row() != cell.y()) {
        const int column = cursor.column(), row = cursor.row();
        key(column < cell.x()   ? Qt::Key_Right
            : column > cell.x() ? Qt::Key_Left
            : row < cell.y()    ? Qt::Key_Down
                                : Qt::Key_Up);
        // A key that moves nothing would repeat forever, so the walk ends with a failure.
        if (cursor.column() == column && cursor.row() == row) {
            ADD_FAILURE() << "the cursor is stuck at column " << column << ", row " << row;
            return;
        }
    }
}

bool reachedThroughPale(const QImage &img, QPoint pixel, int least)
{
    const int w = img.width(), h = img.height();
    auto pale = [&img, least](int x, int y) {
        const QRgb p = img.pixel(x, y);
        return qRed(p) >= least && qGreen(p) >= least && qBlue(p) >= least;
    };
    // Flood fill from the top left corner, which counts as reached whatever its colour. Steps go
    // to the four direct neighbours only, so a dark diagonal line one pixel wide still holds it
    // back. Pixels are indexed row by row: in an image 4 wide, (1, 2) is 9.
    std::vector<char> seen(std::size_t(w * h), 0);
    std::vector<QPoint> todo{{0, 0}};
    seen[0] = 1;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h || seen[std::size_t(q.y() * w + q.x())] ||
                !pale(q.x(), q.y()))
                continue;
            // Marked when queued, not when taken out, so no pixel is queued twice.
            seen[std::size_t(q.y() * w + q.x())] = 1;
            todo.push_back(q);
        }
    }
    return seen[std::size_t(pixel.y() * w + pixel.x())] != 0;
}

void showAndWait(QWidget *w)
{
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
}

void leaveAndReturn(QWidget *w)
{
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(w, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w, &activate);
    w->hide();
    showAndWait(w);
}

} // namespace testing_support
