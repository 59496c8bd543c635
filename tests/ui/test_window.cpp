/*
 * Drives real widgets with synthetic mouse, key and clipboard input to pin down how puzzle
 * windows, paint boxes, picture boxes, fields and memos behave. The window tests build a window on
 * the stack, put controls into its client area, show it with showAndWait and then read back state
 * or pixels. Two small window classes act as probes: one counts activations, the other wins at its
 * third press. The tests that declare a win share the global SolvedDoors table, so they clear it
 * first, and set up a MessageRecorder before the win. The paste tests fill the clipboard anew for
 * each case.
 */
#include "testsupport.h"
#include "app/uergebnis.h"
#include "ui/window.h"

#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QDrag>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Built from a caption instead of a door number, so door() is 0 and a win declared on it marks no
// door. The counter makes the protected activation hook observable from outside.
class CountingWindow : public ui::PuzzleWindow {
public:
    CountingWindow() : ui::PuzzleWindow("Probe", 300, 200) {}
    int activations = 0;

protected:
    void formActivate() override { ++activations; }
};
} // namespace

TEST(PuzzleWindow, FixedClientSizeCaptionAndNoOwner)
{
    CountingWindow w;
    EXPECT_EQ(w.windowTitle(), "Probe");
    EXPECT_EQ(w.parent(), nullptr);
    EXPECT_EQ(w.size(), QSize(300, 200));
    // Equal limits leave no other size to drag the window to.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(PuzzleWindow, MenuBarMakesTheWindowTallerNotTheClientSmaller)
{
    CountingWindow w;
    w.menuBar()->addMenu("Spiel");
    // The bar's height depends on style and font, so it is asked for, not written down. With a bar
    // of 22 pixels the window would be 300 x 222 and the client would start at y = 22, still 200
    // high.
    const int bar = w.menuBar()->sizeHint().height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(w.size(), QSize(300, 200 + bar));
    EXPECT_EQ(w.client()->geometry(), QRect(0, bar, 300, 200));
}

TEST(PuzzleWindow, FormActivateRunsOncePerOpening)
{
    CountingWindow w;
    testing_support::showAndWait(&w);
    QWidget other;
    testing_support::showAndWait(&other);
    // The window loses and regains activation twice after its first showing. A hook tied to each
    // activation would count three here; the expected single call shows that only the opening
    // triggers it.
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&w);
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(w.activations, 1);
}

TEST(PuzzleWindow, EscClosesNothingAndEnterPressesOnlyTheNamedDefault)
{
    CountingWindow w;
    QPushButton *reset = ui::makeButton(w.client(), QRect(10, 10, 90, 25), "Zurücksetzen");
    QPushButton *check = ui::makeButton(w.client(), QRect(10, 40, 90, 25), "Kontrolle");
    QLineEdit *edit = ui::makeEdit(w.client(), QRect(10, 80, 60, 24));
    int resets = 0, checks = 0;
    // Separate counters tell which button a key pressed. The reset button is created first, so a
    // default chosen by creation order would show up in its counter.
    QObject::connect(reset, &QPushButton::clicked, [&] { ++resets; });
    QObject::connect(check, &QPushButton::clicked, [&] { ++checks; });
    testing_support::showAndWait(&w);
    // The keys go to a focused field, the usual place for a player's Enter, so the window has to
    // deal with keys that a child widget received first.
    edit->setFocus();

    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(resets + checks, 0); // no default button yet

    w.setDefaultButton(check);
    QTest::keyClick(edit, Qt::Key_Return);
    // Qt reports the main Return key and the keypad's Enter as different key codes; each must
    // press the default button once, which makes two.
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(resets, 0);
    EXPECT_FALSE(reset->isDefault());
}

TEST(PuzzleWindow, ShortcutsTakeReturnAndKeypadEnter)
{
    CountingWindow w;
    int entered = 0;
    w.addShortcut(ui::PuzzleWindow::enterKeys(), [&] { ++entered; });
    testing_support::showAndWait(&w);
    QTest::keyClick(&w, Qt::Key_Return);
    // A real keypad Enter arrives with the keypad modifier set, so the shortcut must match in
    // spite of it.
    QTest::keyClick(&w, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(entered, 2);
}

TEST(PaintBox, PaintsOffScreenAndRunsTheAfterPaintStepOutsideThePaint)
{
    CountingWindow w;
    auto *box = new ui::PaintBox(w.client(), QRect(20, 30, 100, 50));
    // True only while the drawing handler runs. If the after-paint step were called from within
    // the drawing calls, it would see the flag raised and fail.
    bool painting = false;
    int after = 0;
    box->onPaint = [&](ui::Canvas &c) {
        painting = true;
        c.setPenStyle(ui::PenStyle::Clear);
        c.setBrushColor(ui::clNavy);
        c.rectangle(0, 0, 10, 10);
        painting = false;
    };
    box->afterPaint = [&] {
        EXPECT_FALSE(painting);
        ++after;
    };
    testing_support::showAndWait(&w);
    box->paintNow();
    box->paintNow();
    // Lets the event loop turn, so that an after-paint step queued by the paints gets its chance
    // to run.
    QTest::qWait(10);
    EXPECT_GE(after, 1);
    // Showing the box paints it as well as the two paintNow calls, yet at most two runs are
    // accepted: several paints may share one after-paint step.
    EXPECT_LE(after, 2);
    // The rectangle's right and bottom edges are exclusive. Without an outline, 0 to 10 fills
    // pixels 0 to 9, so (9, 9) is navy and (10, 10) keeps the white ground.
    EXPECT_EQ(box->pixel(9, 9), ui::clNavy);
    EXPECT_EQ(box->pixel(10, 10), ui::clWhite);
    // The box stands at (20, 30) in the window, so window point (25, 35) is box point (5, 5),
    // inside the navy square.
    EXPECT_EQ(testing_support::pixelAt(testing_support::grab(&w), 25, 35), ui::clNavy);
}

// A box without a bitmap of its own draws straight into the window's back
// buffer, and only where it is asked to repaint: what lies on it elsewhere
// stays as it was.
TEST(PaintBox, WithoutABitmapItDrawsIntoTheBackBufferOnlyWhereAsked)
{
    CountingWindow w;
    auto *box = new ui::PaintBox(w.client(), QRect(20, 30, 100, 50));
    box->setKeepsImage(false);
    ui::TColor colour = ui::clRed;
    box->onPaint = [&](ui::Canvas &c) {
        c.setPenStyle(ui::PenStyle::Clear);
        c.setBrushColor(colour);
        c.rectangle(0, 0, 100, 40); // the bottom ten rows stay white
    };
    auto *onTop = new QWidget(box);
    onTop->setGeometry(70, 10, 20, 20);
    // A plain child widget leaves its background unpainted unless this is set; the box would show
    // through and the green checks below would fail.
    onTop->setAutoFillBackground(true);
    QPalette green = onTop->palette();
    green.setColor(QPalette::Window, Qt::green);
    onTop->setPalette(green);
    testing_support::showAndWait(&w);

    auto backBuffer = [&](int x, int y) {
        // The cast holds only if the back buffer is a QImage. The assertion below checks that
        // before the first call of this lambda.
        const auto *buffer = static_cast<const QImage *>(w.backingStore()->paintDevice());
        // Box point to window point to buffer pixel: at a device pixel ratio of 2, box (5, 5)
        // becomes window (25, 35) and then buffer pixel (50, 70).
        const QPoint p = box->mapTo(&w, QPoint(x, y)) * buffer->devicePixelRatio();
        return ui::fromRgb(buffer->pixel(p));
    };
    ASSERT_EQ(w.backingStore()->paintDevice()->devType(), QInternal::Image);
    EXPECT_EQ(backBuffer(5, 5), ui::clRed);
    EXPECT_EQ(backBuffer(5, 45), ui::clWhite);
    EXPECT_EQ(backBuffer(75, 15), ui::fromQColor(Qt::green));
    EXPECT_TRUE(box->lastImage().isNull());

    colour = ui::clBlue;
    // The handler still draws a rectangle 100 wide, now in blue, but only columns 0 to 39 were
    // asked for. Column 39 therefore turns blue while column 40 keeps the earlier red, and the
    // green child stays untouched.
    box->repaint(QRect(0, 0, 40, 50));
    EXPECT_EQ(backBuffer(5, 5), ui::clBlue);
    EXPECT_EQ(backBuffer(39, 39), ui::clBlue);
    EXPECT_EQ(backBuffer(40, 5), ui::clRed);
    EXPECT_EQ(backBuffer(75, 15), ui::fromQColor(Qt::green));
    // A grab goes to a picture of its own and shows the whole box.
    EXPECT_EQ(testing_support::pixelAt(testing_support::grab(&w), 20 + 50, 30 + 5), ui::clBlue);
}

TEST(PaintBox, MousePositionsAreBoxPixels)
{
    CountingWindow w;
    auto *box = new ui::PaintBox(w.client(), QRect(20, 30, 100, 50));
    QList<ui::Mouse> downs;
    box->onMouseDown = [&](const ui::Mouse &m) { downs << m; };
    testing_support::showAndWait(&w);
    // The box is offset by (20, 30), so a handler given client coordinates would report (27, 41)
    // instead of (7, 11).
    QTest::mouseClick(box, Qt::RightButton, Qt::ShiftModifier, QPoint(7, 11));
    // One click is a press and a release, and only the press may be recorded. The assertion also
    // guards the indexing that follows.
    ASSERT_EQ(downs.size(), 1);
    EXPECT_EQ(downs[0].x, 7);
    EXPECT_EQ(downs[0].y, 11);
    EXPECT_EQ(downs[0].button, Qt::RightButton);
    EXPECT_TRUE(downs[0].shift & Qt::ShiftModifier);
}

TEST(Controls, FieldsTakeOnlyTheFirstLineOfAPastedText)
{
    // After the paste the player types "7", which lands at the cursor.
    struct Case { const char *before; int cursor; const char *clipboard; const char *after, *typed; };
    // Third case traced: with the cursor between a and b, pasting "x\ny" keeps only x and gives
    // "axb"; the cursor then stands behind x, so typing 7 gives "ax7b". In the fourth case the
    // first line is empty, so the paste inserts nothing.
    const Case cases[] = {
        {"", 0, "431726859\n", "431726859", "4317268597"},
        {"", 0, "Dreirad\r\nzweite Zeile", "Dreirad", "Dreirad7"},
        {"ab", 1, "x\ny", "axb", "ax7b"},
        {"ab", 2, "\nz", "ab", "ab7"},
        {"ab", 2, "cd", "abcd", "abcd7"},
    };
    for (const Case &k : cases) {
        QWidget parent;
        QLineEdit *edit = ui::makeEdit(&parent, QRect(0, 0, 120, 22));
        edit->setText(QString::fromUtf8(k.before));
        // Has to follow setText, which moves the cursor to the end of the new text.
        edit->setCursorPosition(k.cursor);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(k.clipboard));
        edit->paste();
        EXPECT_EQ(edit->text(), QString::fromUtf8(k.after)) << k.clipboard;
        QTest::keyClicks(edit, QStringLiteral("7"));
        EXPECT_EQ(edit->text(), QString::fromUtf8(k.typed)) << k.clipboard;
    }
}

TEST(Controls, EditMenusOfFieldsAndMemosAreGerman)
{
    QWidget parent;
    QLineEdit *edit = ui::makeEdit(&parent, QRect(0, 0, 120, 22));
    QPlainTextEdit *memo = ui::makeMemo(&parent, QRect(0, 30, 120, 60), {QStringLiteral("Zeile")}, false);
    edit->setText(QStringLiteral("Text"));
    edit->selectAll();
    memo->selectAll();
    // createStandardContextMenu hands its menu over to the caller, so the unique_ptrs are what
    // deletes them.
    const std::unique_ptr<QMenu> menus[] = {std::unique_ptr<QMenu>(edit->createStandardContextMenu()),
                                            std::unique_ptr<QMenu>(memo->createStandardContextMenu())};
    for (const auto &menu : menus) {
        QStringList texts;
        for (const QAction *a : menu->actions())
            if (!a->isSeparator())
                texts << a->text();
        // Field and memo must give the same seven entries in the same order. The tab separates an
        // entry's label from the shortcut text shown at the right, so the key names are compared
        // too.
        EXPECT_EQ(texts, QStringList({QStringLiteral("&Rückgängig\tStrg+Z"), QStringLiteral("&Wiederholen\tStrg+Y"),
                                      QStringLiteral("&Ausschneiden\tStrg+X"), QStringLiteral("&Kopieren\tStrg+C"),
                                      QStringLiteral("&Einfügen\tStrg+V"), QStringLiteral("&Löschen"),
                                      QStringLiteral("Alles &markieren\tStrg+A")}));
    }
}

TEST(Controls, MemosPasteOnlyText)
{
    // An empty clipboard is normal right after a login; a clipboard may also
    // hold a picture only. Neither may reach the memo; text is pasted as is.
    struct Case { const char *name; std::function<void()> fill; const char *after; };
    const Case cases[] = {
        {"empty", [] { QGuiApplication::clipboard()->clear(); }, "ab"},
        {"no data", [] { QGuiApplication::clipboard()->setMimeData(new QMimeData); }, "ab"},
        {"picture",
         [] {
             // The clipboard takes ownership of the data object, which is why nothing deletes it
             // here.
             auto *data = new QMimeData;
             data->setImageData(QImage(4, 4, QImage::Format_RGB32));
             QGuiApplication::clipboard()->setMimeData(data);
         },
         "ab"},
        {"text", [] { QGuiApplication::clipboard()->setText(QStringLiteral("x\ny")); }, "ax\nyb"},
    };
    for (const Case &k : cases) {
        QWidget parent;
        QPlainTextEdit *memo = ui::makeMemo(&parent, QRect(0, 0, 120, 60), {QStringLiteral("ab")}, false);
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(1);
        // textCursor() returns a copy, so the new position takes effect only once it is set back.
        // Between a and b, the text case gives "ax\nyb": unlike a field, a memo keeps both lines.
        memo->setTextCursor(cursor);
        k.fill();
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(memo->toPlainText(), QString::fromUtf8(k.after)) << k.name;
        // The second paste takes the direct call instead of the key, so both routes are covered.
        // Only the cases that must insert nothing are compared again, since the text case has by
        // now grown to "ax\nyx\nyb".
        memo->paste();
        if (QString::fromUtf8(k.after) == QStringLiteral("ab")) {
            EXPECT_EQ(memo->toPlainText(), QStringLiteral("ab")) << k.name;
        }
    }
}

TEST(Controls, MemoSurvivesAPasteWithNoSourceAtAll)
{
    // On X11 an empty clipboard hands a paste no data at all.
    struct Probe : ui::Memo {
        using ui::Memo::canInsertFromMimeData;
        using ui::Memo::insertFromMimeData;
    };
    Probe memo;
    memo.setPlainText(QStringLiteral("ab"));
    // The using-declarations make both protected hooks callable, so a null source can be passed
    // directly on any platform. The query has to refuse it, and the insert has to return without
    // touching the text.
    EXPECT_FALSE(memo.canInsertFromMimeData(nullptr));
    memo.insertFromMimeData(nullptr);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("ab"));
}

namespace {
// A door window whose state is one number; 3 is the winning state.
class CountToThree : public ui::PuzzleWindow {
public:
    CountToThree() : ui::PuzzleWindow(9, 200, 100)
    {
        box = new ui::PaintBox(client(), QRect(0, 0, 200, 100));
        box->onPaint = [this](ui::Canvas &c) { painted << count; c.setBrushColor(ui::clRed); };
        // The condition is tested after the box has painted, so the third press wins only once its
        // picture has been drawn.
        winAfterPaint(box, [this] { return count == 3; }, QStringLiteral("Gewonnen"));
    }
    void press()
    {
        // Once a win is pending the count must not move on; a fourth press would otherwise leave
        // the winning state before the verdict is given.
        if (inputLocked())
            return;
        ++count;
        // repaint() draws at once, where update() would only queue it, so the new count is on
        // screen when press() returns.
        box->repaint();
    }
    ui::PaintBox *box;
    int count = 0;
    QList<int> painted;
};
} // namespace

TEST(PuzzleWindow, DoorWindowsTakeTheirCaptionFromTheDoorTable)
{
    CountToThree w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Weihnachtsbaumkugel rollen"));
    EXPECT_EQ(w.door(), 9);
    EXPECT_EQ(CountingWindow().door(), 0);
}

TEST(PuzzleWindow, APaintedWinIsDeclaredOnceAndMarkedBeforeTheMessage)
{
    // The table outlives each test. A door 9 left solved by an earlier one would make
    // markedWhileOpen true without this window having marked anything.
    SolvedDoors.fill(0);
    testing_support::MessageRecorder messages;
    CountToThree w;
    bool markedWhileOpen = false;
    // Runs while the message is up, the one moment that shows whether the door was marked before
    // the player is told.
    messages.whileOpen = [&](const QString &) {
        markedWhileOpen = IsDoorSolved(9);
        w.box->repaint(); // a repaint under the open message decides nothing again
    };
    testing_support::showAndWait(&w);
    w.press();
    w.press();
    EXPECT_TRUE(messages.messages.isEmpty());
    w.press(); // the winning state is painted ...
    EXPECT_TRUE(w.inputLocked());
    w.press(); // ... so a press quicker than the verdict changes nothing
    EXPECT_EQ(w.count, 3);
    // The lock is already set at the third paint, but the message comes later from the event loop,
    // so the test has to wait for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.messages.isEmpty(); }));
    EXPECT_TRUE(testing_support::announcedOnce(messages, QStringLiteral("Gewonnen")));
    EXPECT_TRUE(markedWhileOpen);
    EXPECT_FALSE(w.isVisible());
    // A second declaration on a window that has already won must add no message.
    w.declareWin(QStringLiteral("Gewonnen"));
    EXPECT_EQ(messages.messages.size(), 1);
    SolvedDoors.fill(0);
}

TEST(PuzzleWindow, AWinOfNoDoorMarksNothing)
{
    SolvedDoors.fill(0);
    testing_support::MessageRecorder messages;
    CountingWindow w;
    w.declareWin(QStringLiteral("Gewonnen"));
    EXPECT_TRUE(testing_support::announcedOnce(messages, QStringLiteral("Gewonnen")));
    // Looks through the whole table, not one entry, so a mark set under any wrong door number
    // would be found.
    EXPECT_EQ(std::count(SolvedDoors.begin(), SolvedDoors.end(), 1), 0);
}

TEST(PictureBox, PressesOfAnyButtonReachItsHandlerAtPicturePixels)
{
    CountingWindow w;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    auto *picture = new ui::PictureBox(w.client(), 10, 20, image);
    testing_support::showAndWait(&w);
    QList<ui::Mouse> presses;
    picture->onMouseDown = [&](const ui::Mouse &m) { presses << m; };
    // The picture stands at (10, 20), so client coordinates would read (15, 26). The middle button
    // shows that the handler is not limited to left clicks.
    QTest::mouseClick(picture, Qt::MiddleButton, Qt::ShiftModifier, QPoint(5, 6));
    ASSERT_EQ(presses.size(), 1);
    EXPECT_EQ(presses[0].button, Qt::MiddleButton);
    EXPECT_EQ(presses[0].x, 5);
    EXPECT_EQ(presses[0].y, 6);
    EXPECT_TRUE(presses[0].shift & Qt::ShiftModifier);
}

TEST(Controls, NoMemoStartsADragWhenASelectedWordIsPulledOut)
{
    // A word is double-clicked, pressed again and pulled out of the memo: the
    // text is selected, never carried away, and the window goes on taking keys.
    struct Kind {
        const char *name;
        std::function<ui::Memo *(QWidget *)> make;
    };
    const QStringList lines{QStringLiteral("Wort und Text"), QStringLiteral("zweite Zeile")};
    const QRect place(10, 10, 150, 60);
    const Kind kinds[] = {
        {"memo", [&](QWidget *p) { return ui::makeMemo(p, place, lines, false); }},
        {"read-only memo", [&](QWidget *p) { return ui::makeMemo(p, place, lines, true); }},
        {"skipped memo", [&](QWidget *p) { return ui::makeSkippedMemo(p, place, lines, true); }},
        {"info memo", [&](QWidget *p) { return ui::makeInfoMemo(p, place, lines); }},
    };
    for (const Kind &kind : kinds) {
        QWidget window;
        window.resize(300, 120);
        ui::Memo *memo = kind.make(&window);
        testing_support::showAndWait(&window);
        QWidget *view = memo->viewport();
        QTextCursor first = memo->textCursor();
        // Position 1 lies between the W and the o, so the point taken from it falls inside the
        // first word and not on its edge.
        first.setPosition(1);
        const QPoint word = memo->cursorRect(first).center();
        QTest::mouseDClick(view, Qt::LeftButton, {}, word);
        // Without this selection the press below would have nothing to drag, and the test would
        // pass without proving anything.
        ASSERT_EQ(memo->textCursor().selectedText(), QStringLiteral("Wort")) << kind.name;
        QTest::qWait(QApplication::doubleClickInterval() + 50); // a press, not a third click

        // Should a drag start, its loop is ended here and the test fails.
        // A drag leaves its QDrag with the memo until the events after it run.
        bool dragged = false;
        auto lookForADrag = [&] {
            if (!memo->findChildren<QDrag *>().isEmpty() || !view->findChildren<QDrag *>().isEmpty()) {
                dragged = true;
                QDrag::cancel();
            }
        };
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, lookForADrag);
        // A drag runs an event loop of its own inside the mouse move, so send() would not return.
        // The timer still fires in that loop and can cancel the drag.
        watch.start(20);
        auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
            // The event carries the buttons held after it: left for the press and the move, none
            // for the release. Without the held button the move would not count as a pull.
            QMouseEvent e(type, QPointF(at), view->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
            QApplication::sendEvent(view, &e);
            lookForADrag();
        };
        const QPoint outside(view->width() + 40, word.y() + 80);
        send(QEvent::MouseButtonPress, word, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, outside, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, outside, Qt::LeftButton, Qt::NoButton);
        QTest::qWait(250); // the memo's autoscroll would have started a drag by now
        watch.stop();
        EXPECT_FALSE(dragged) << kind.name;
        EXPECT_EQ(memo->toPlainText(), lines.join(QLatin1Char('\n'))) << kind.name;

        // Qt separates paragraphs in selectedText() with U+2029, while the clipboard text holds
        // newlines, so the two are brought into line before they are compared.
        const QString selected =
            memo->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        EXPECT_FALSE(selected.isEmpty()) << kind.name << ": the pull selects as it goes";
        // Cleared so that text left over from an earlier round cannot pass for a successful copy.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), selected) << kind.name;
    }
}
