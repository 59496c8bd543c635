/*
 * Puts a fixed-size dialog around a client area and takes it from opening to a won, locked end.
 * The constructor sizes the frame and binds its keys; a menu bar added later has the sizes worked
 * out again. Keys reach their handlers as window-wide actions, with an event filter where a
 * focused widget would take them. A win sets locked_ at once, which stops undo and redo, and won_
 * when it is declared, which keeps the message from showing twice.
 */
#include "ui/frame.h"

#include "app/doortable.h"
#include "app/uergebnis.h"
#include "ui/accessibleparts.h"
#include "ui/controls.h"
#include "ui/fieldfocus.h"
#include "ui/help.h"
#include "ui/paintbox.h"
#include "ui/platform.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace ui {

PuzzleWindow::PuzzleWindow(int door, int clientWidth, int clientHeight, TColor color)
    : PuzzleWindow(doorInfo(door).windowCaption, clientWidth, clientHeight, color)
{
    // Set after the delegated constructor has run; the F1 handler bound there reads door_ when the
    // key is pressed, so it finds this number.
    door_ = doorInfo(door).door;
}

PuzzleWindow::PuzzleWindow(const QString &caption, int clientWidth, int clientHeight, TColor color)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      client_(new QWidget(this)), clientSize_(clientWidth, clientHeight)
{
    prepareAccessibility();
    prepareFieldFocus();
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);
    fillBackground(this, color);
    fillBackground(client_, color);
    client_->setGeometry(0, 0, clientWidth, clientHeight);
    fitToClient();
    // F1 shows the door's help; Ctrl+W closes the window as its close box
    // does, which marks nothing.
    addShortcut({helpKey()}, [this] {
        if (door_ != 0)
            showHelp(door_);
    });
    addShortcut({closeKey()}, [this] { close(); });
}

PuzzleWindow::~PuzzleWindow()
{
    // The style caches the bevels it draws under the palettes of this
    // window's controls, which no other window shares: without this, each
    // opening of a door would leave its pictures in the cache until the
    // cache's 10 MB are full.
    QPixmapCache::clear();
}

namespace {
// A menu bar is one row high whatever its entries; measured once with one entry.
int menuBarHeight()
{
    static const int height = [] {
        QMenuBar probe;
        probe.setNativeMenuBar(false);
        probe.addMenu(QStringLiteral("Spiel"));
        return probe.sizeHint().height();
    }();
    return height;
}
} // namespace

// clientSize_ stays as the constructor got it and the rest follows from it, so repeated calls add
// no second bar. With a client of 400 by 300 and a bar 22 high, the client moves to (0, 22) and
// the window becomes 400 by 322.
void PuzzleWindow::fitToClient()
{
    const int top = menuBar_ ? menuBarHeight() : 0;
    if (menuBar_)
        menuBar_->setGeometry(0, 0, clientSize_.width(), top);
    client_->move(0, top);
    setFixedSize(clientSize_.width(), clientSize_.height() + top);
}

QMenuBar *PuzzleWindow::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        fitToClient();
    }
    return menuBar_;
}

void PuzzleWindow::setDefaultButton(QPushButton *button)
{
    defaultButton_ = button;
    if (button) {
        button->setAutoDefault(true);
        button->setDefault(true);
    }
}

void PuzzleWindow::addTaskPartsKey(QWidget *surface)
{
    // The parts are read when G is pressed, so the announcement matches that moment. The surface
    // must live as long as this window takes keys.
    addShortcut({QKeySequence(Qt::Key_G)}, [surface] { announce(surface, partsReading(surface)); });
}

void PuzzleWindow::tellTaskParts(QWidget *surface, const QStringList &storyBefore)
{
    tellStory(this, storyBefore +
                        QStringList{QStringLiteral("Taste G liest die Gleichungen vor:"), partsReading(surface)});
}

QAction *PuzzleWindow::addShortcut(const QList<QKeySequence> &keys, std::function<void()> handler)
{
    auto *action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [h = std::move(handler)] { h(); });
    addAction(action);
    return action;
}

namespace {
// Keeps chosen keys from a widget. keys_ matches whatever the modifiers, combinations_ only
// exactly: Key_Z in the first also catches Ctrl+Z, while Ctrl+Z in the second leaves a plain Z to
// the widget.
class KeysToWindow : public QObject {
public:
    KeysToWindow(QObject *parent, QList<int> keys, QList<QKeySequence> combinations)
        : QObject(parent), keys_(std::move(keys)), combinations_(std::move(combinations))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends ShortcutOverride first; left unaccepted, the key goes on to the shortcuts. A
        // key that matches none arrives as KeyPress, and ignoring that hands it to the parent
        // widget.
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (keys_.contains(key->key()) || combinations_.contains(QKeySequence(key->keyCombination()))) {
                event->ignore(); // not the widget's: on to the window's entries
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<int> keys_;
    QList<QKeySequence> combinations_;
};
} // namespace

void PuzzleWindow::keepKeysFromWidget(QWidget *widget, const QList<int> &keys)
{
    widget->installEventFilter(new KeysToWindow(widget, keys, {}));
}

void PuzzleWindow::keepCombinationsFromWidget(QWidget *widget, const QList<QKeySequence> &combinations)
{
    widget->installEventFilter(new KeysToWindow(widget, {}, combinations));
}

QList<QKeySequence> PuzzleWindow::undoKeys() { return {QKeySequence(Qt::CTRL | Qt::Key_Z)}; }

QList<QKeySequence> PuzzleWindow::redoKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
}

std::pair<QAction *, QAction *> PuzzleWindow::addUndoKeys(std::function<void()> undo, std::function<void()> redo)
{
    QAction *back = addShortcut(undoKeys(), [this, undo = std::move(undo)] {
        if (!locked_)
            undo();
    });
    back->setText(QStringLiteral("Rückgängig"));
    QAction *again = addShortcut(redoKeys(), [this, redo = std::move(redo)] {
        if (!locked_)
            redo();
    });
    again->setText(QStringLiteral("Wiederholen"));
    return {back, again};
}

QKeySequence PuzzleWindow::helpKey() { return QKeySequence(Qt::Key_F1); }

QKeySequence PuzzleWindow::closeKey() { return QKeySequence(Qt::CTRL | Qt::Key_W); }

QList<QKeySequence> PuzzleWindow::enterKeys() { return {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}; }

void PuzzleWindow::declareWin(const QString &sentence)
{
    // winAfterPaint has set locked_ before it gets here, so only won_ can tell whether the win was
    // declared already.
    locked_ = true;
    if (won_)
        return;
    won_ = true;
    MarkDoorSolved(door_);
    // The window may be destroyed while the message is open, so close() needs a pointer that turns
    // null with it.
    const QPointer<PuzzleWindow> self(this);
    showMessage(sentence);
    if (self)
        close();
}

void PuzzleWindow::winAfterPaint(PaintBox *box, std::function<bool()> solved, const QString &sentence)
{
    // A handler already on the box is kept and runs first at every paint, even once input is
    // locked.
    std::function<void()> before = std::move(box->onPainted);
    box->onPainted = [this, before = std::move(before), solved = std::move(solved), sentence] {
        if (before)
            before();
        if (locked_ || !solved())
            return;
        // The message box runs an event loop: it must not open inside the paint.
        locked_ = true;
        // Tied to this window, so the verdict is dropped if the window is destroyed first. With
        // locked_ already set, another paint before the timer fires queues no second verdict.
        QTimer::singleShot(0, this, [this, sentence] { declareWin(sentence); });
    };
}

void PuzzleWindow::runFormActivate()
{
    if (activated_)
        return;
    // Set before the call, so a show or activation that formActivate itself causes does not run it
    // again.
    activated_ = true;
    formActivate();
}

bool PuzzleWindow::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        runFormActivate();
    return QDialog::event(e);
}

void PuzzleWindow::showEvent(QShowEvent *e)
{
    // Qt would make the first button the default; only the named one is.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        if (b != defaultButton_) {
            b->setAutoDefault(false);
            b->setDefault(false);
        }
    }
    // Later shows leave the window where the player moved it. An available area of 1920 by 1080 at
    // (0, 0) has its centre at (959, 539), so a window of 400 by 300 goes to (759, 389).
    if (!centred_) {
        centred_ = true;
        if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect area = s->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    QDialog::showEvent(e);
    runFormActivate();
}

// QDialog's own handler is not called, as it would reject the dialog on Esc. Enter is consumed
// even when the default button is missing, hidden or disabled.
void PuzzleWindow::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
        e->accept(); // Esc closes nothing
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (defaultButton_ && defaultButton_->isVisible() && defaultButton_->isEnabled())
            defaultButton_->click();
        e->accept();
        return;
    default:
        e->ignore();
    }
}

} // namespace ui
