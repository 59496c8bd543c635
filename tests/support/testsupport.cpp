/*
 * Swaps the program's message, pause and clock hooks for recording or fixed ones, and supplies the
 * pixel, cursor and window steps that window tests share. Each constructor keeps the hook it
 * displaced and its destructor puts that back, so nested objects of one kind must end in reverse
 * order. The installed lambdas hold `this`, so such an object must stay at its address while it
 * lives.
 */
#include "testsupport.h"

#include "ui/boardcursor.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace testing_support {

MessageRecorder::MessageRecorder()
{
    previous_ = ui::setMessageHandler([this](const QString &text) {
        // Stored before the callback runs, so whileOpen already finds the text in messages.
        messages << text;
        if (whileOpen)
            whileOpen(text);
    });
}

MessageRecorder::~MessageRecorder() { ui::setMessageHandler(std::move(previous_)); }

NoPauses::NoPauses()
{
    previous_ = ui::setPauseHandler([this](int ms) { total += ms; });
}

NoPauses::~NoPauses() { ui::setPauseHandler(std::move(previous_)); }

FakeClock::FakeClock()
{
    ui::Clock c;
    // The fields are read at each call, so a test moves time by assigning to them.
    c.utcTimeOfDay = [this] { return utc; };
    c.localTime = [this] { return local; };
    c.monotonicMs = [this] { return monotonic; };
    previous_ = ui::setClock(c);
}

FakeClock::~FakeClock() { ui::setClock(previous_); }

QImage grab(QWidget *w)
{
    QImage img(w->size(), QImage::Format_RGB32);
    // A new QImage has uninitialised pixels.
    img.fill(Qt::white);
    w->render(&img);
    return img;
}

ui::TColor pixelAt(const QImage &img, int x, int y) { return ui::fromRgb(img.pixel(x, y)); }

void arrowsTo(const ui::BoardCursor &cursor, QPoint cell, const std::function<void(Qt::Key)> &key)
{
    if (!cursor.isShown())
        key(Qt::Key_Right);
    // The column is settled before the row: from (0, 0) to (2, 1) the keys are Right, Right, Down.
    while (cursor.column() != cell.x() || cursor.row() != cell.y()) {
        const int column = cursor.column(), row = cursor.row();
        key(column < cell.x()   ? Qt::Key_Right
            : column > cell.x() ? Qt::Key_Left
            : row < cell.y()    ? Qt::Key_Down
                                : Qt::Key_Up);
        // A key that moves nothing would repeat forever.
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
    // One flag per pixel, row by row: at width 10, (3, 2) is entry 23.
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
            // Marked when queued, so no pixel is queued twice.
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
