#pragma once
// Helpers for window tests: record message boxes instead of showing them,
// fix the clocks, skip pauses, and read pixels of painted windows.
#include "ui/color.h"
#include "ui/platform.h"

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace ui {
class BoardCursor;
}

namespace testing_support {

// While alive, message boxes are recorded. By default each opens as the
// program's own box does and runs its event loop, so repaints, focus changes
// and timers go on under it, until a confirmation queued behind them presses
// Return in it; `whileOpen` runs inside that loop. A box that opens while
// another is open is a test failure. `ReturnsAtOnce` records without showing
// anything, for tests of the seam alone.
class MessageRecorder {
public:
    enum class Box { RunsItsLoop, ReturnsAtOnce };
    explicit MessageRecorder(Box box = Box::RunsItsLoop);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QStringList messages;
    std::function<void(const QString &)> whileOpen;
    // How many boxes opened while another was still open.
    int openedOverAnother = 0;
    bool isOpen() const { return open_ > 0; }

private:
    void record(const QString &text);
    Box box_;
    int open_ = 0;
    ui::MessageHandler previous_;
};

// The shared check of a verdict: exactly the one message `text` came since
// the recorder started (or was cleared), and no box opened over another.
::testing::AssertionResult announcedOnce(const MessageRecorder &recorder, const QString &text);

// While alive, pauses return at once and are summed up.
class NoPauses {
public:
    NoPauses();
    ~NoPauses();
    int total = 0;

private:
    ui::PauseHandler previous_;
};

// While alive, the clocks read the fields below.
class FakeClock {
public:
    FakeClock();
    ~FakeClock();
    QTime utc{12, 0, 0, 0};
    QTime local{12, 0, 0, 0};
    qint64 monotonic = 0;

private:
    ui::Clock previous_;
};

// Renders a widget (and its children) into an image at ratio 1.
QImage grab(QWidget *w);
ui::TColor pixelAt(const QImage &img, int x, int y);

// Whether a pixel of the picture can be reached from its top-left corner
// through pale pixels (every channel at least `least`) alone, that is,
// whether it runs into the white ground without an edge between.
bool reachedThroughPale(const QImage &img, QPoint pixel, int least);

// Walks a board's keyboard cursor to a cell with arrow keys sent by `key`;
// the first arrow only shows the cursor.
void arrowsTo(const ui::BoardCursor &cursor, QPoint cell, const std::function<void(Qt::Key)> &key);

// Shows a window and waits until it is exposed.
void showAndWait(QWidget *w);

// The focus leaves a shown window and comes back, and the window is hidden
// and shown again: what a message box or another program does to it.
void leaveAndReturn(QWidget *w);

} // namespace testing_support
