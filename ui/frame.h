#pragma once
// The frame every puzzle window stands on.
//
// PuzzleWindow: a fixed-size modal dialog without an owner, centred on the
// screen, with only the close box in its title bar. A door's window takes its
// caption from the door table. Its client area is `client()`; controls are
// placed there in client pixels. A window with a menu bar is taller by the
// bar, so the client area keeps its size.
//  - Esc does nothing; the close box, Ctrl+W and the window's own rules close
//    it. F1 shows the door's help (ui/help.h).
//  - No button is the default unless setDefaultButton names it.
//  - formActivate() runs once per opening, at the first show or activation.
//  - addShortcut() binds window-wide keys (hidden menu entries), and
//    addUndoKeys() the undo and redo keys (a door takes them through
//    ui::MoveBinding).
//  - declareWin() and winAfterPaint() are the one way a door is won.
#include "ui/color.h"

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class QAction;
class QMenuBar;
class QPushButton;

namespace ui {

class PaintBox;

class PuzzleWindow : public QDialog {
    Q_OBJECT
public:
    // The window of door 1..24, captioned as the door table says.
    PuzzleWindow(int door, int clientWidth, int clientHeight, TColor color = clWhite);
    // A window of no door (door 0): winning it marks nothing.
    PuzzleWindow(const QString &caption, int clientWidth, int clientHeight, TColor color = clWhite);
    ~PuzzleWindow() override;

    int door() const { return door_; }
    QWidget *client() const { return client_; }
    QMenuBar *menuBar(); // created on first use; the window grows by its height

    // The button Enter presses. Every other button never becomes a default.
    void setDefaultButton(QPushButton *button);

    // A window-wide key binding, as a hidden menu entry with a shortcut has.
    QAction *addShortcut(const QList<QKeySequence> &keys, std::function<void()> handler);
    // Return and the keypad's Enter.
    static QList<QKeySequence> enterKeys();
    // F1, the help box of the door (none for a window of no door), and
    // Ctrl+W, which closes the window as its close box does.
    static QKeySequence helpKey();
    static QKeySequence closeKey();
    // Ctrl+Z takes back the last move, Ctrl+Y and Ctrl+Shift+Z make it
    // again: the window's undo and redo, which do nothing once the door is
    // won (inputLocked). Returns the undo and the redo entry.
    std::pair<QAction *, QAction *> addUndoKeys(std::function<void()> undo, std::function<void()> redo);
    static QList<QKeySequence> undoKeys();
    static QList<QKeySequence> redoKeys();
    // Sums or equations drawn on a surface whose parts a screen reader reads
    // (ui/accessibleparts.h), where they are the task: G reads them aloud as
    // they stand, and tellTaskParts makes the window's story, read at the
    // opening and when the window comes back, end with them (told again
    // after they changed).
    void addTaskPartsKey(QWidget *surface);
    void tellTaskParts(QWidget *surface, const QStringList &storyBefore);
    // The window's keys (its hidden entries) work also while `widget` has
    // the focus, which would otherwise take them for itself: a text would
    // move its cursor or break its line.
    void keepKeysFromWidget(QWidget *widget, const QList<int> &keys);
    // The same for exact combinations only (Ctrl+Z, not a plain Z).
    void keepCombinationsFromWidget(QWidget *widget, const QList<QKeySequence> &combinations);

    bool formActivated() const { return activated_; }

    // The door is won: it is marked solved, the sentence shows in the message
    // box and, once the player confirms it, the window closes. Runs at most
    // once per opening; input is locked from the first call on.
    void declareWin(const QString &sentence);
    // A win decided at the end of a drawing: after every paint of `box`,
    // `solved` is asked about the state just shown. The first paint that shows
    // a solved state locks the input, and the verdict (declareWin) follows
    // right after that paint, so nothing the player did not see can take the
    // win away, and a repaint under the open message decides nothing again.
    void winAfterPaint(PaintBox *box, std::function<bool()> solved, const QString &sentence);
    // True once a win is decided: every input handler returns at once.
    bool inputLocked() const { return locked_; }

protected:
    // Runs once per opening, before the window's first paint.
    virtual void formActivate() {}

    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void runFormActivate();
    void fitToClient();

    int door_ = 0;
    QWidget *client_;
    QMenuBar *menuBar_ = nullptr;
    QPushButton *defaultButton_ = nullptr;
    QSize clientSize_;
    bool activated_ = false;
    bool centred_ = false;
    bool locked_ = false;
    bool won_ = false;
};

} // namespace ui
