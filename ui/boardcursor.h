#pragma once
// Keyboard play on a painted board: a cursor over its cells.
//
// The board takes the keyboard focus (Tab reaches it like any control). The
// cursor shows with the first arrow key, at its cell (column 1, row 1 at
// first), and goes with the next mouse press on the board, so a mouse player
// never sees it. Arrows move it one cell and stop at the edges. Space (and
// Enter, unless the window gives Enter a meaning) clicks the middle of its
// cell with the left button: the board's own mouse handlers decide what that
// does, so a key reaches nothing the mouse cannot. A board with keys of its
// own (turning a piece, carrying a present) sees every key first in onKey.
//
// A board made of child controls (blocks on a tray) gets the cursor's click
// on the control under the cell's middle, as the mouse would, and a press on
// any of them hides the cursor as a press on the board does.
//
// A board played by dragging may carry by keys instead (setCarry): Space or
// Enter takes what is under the cursor with a held button and lets it go
// again; arrows carry it a cell at a time on the axes the board allows.
//
// The cursor is a frame drawn over the board, 2 pixels of black with a white
// line inside, at the screen's density; the board's own drawing is unchanged.
// While the player uses the keyboard on the focused board, Qt's focus frame
// shows around it. A screen reader hears the part under the cursor: it is the
// board's focused accessible part, with the name and value the board gives it.
// A click by key is always heard: one that changed none of the board's parts
// (a lamp on a cell already lit) reads the part under the cursor again with
// "Unverändert", so the player knows the press came and left things as they
// were; a take by keys reads the part anew with what it shows now.
#include "ui/boardgeometry.h"

#include <QObject>
#include <QPointer>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>

class QKeyEvent;
class QWidget;

namespace ui {

class BoardCursor : public QObject {
    Q_OBJECT
public:
    // cellRect gives a cell's place in the board's pixels, columns and rows from 1.
    BoardCursor(QWidget *board, int columns, int rows, std::function<QRect(int column, int row)> cellRect);
    // A board of equal cells: its columns, rows and cells as the geometry
    // gives them, asked anew each time (a board may change its size).
    BoardCursor(QWidget *board, std::function<BoardGeometry()> geometry);
    ~BoardCursor() override;

    // The board's own keys, asked before the cursor's: true when taken.
    std::function<bool(QKeyEvent *)> onKey;
    // Which accessible part of the board a cell is (-1: none): row by row by default.
    std::function<int(int column, int row)> partIndex;
    // The frame's place when it is not the cell's (a chosen piece).
    std::function<QRect()> frameRect;

    // Carrying by keys: Space or Enter presses the left button on the
    // cursor's cell and the next one lets go; while held, arrows drag one
    // cell on the allowed axes (an arrow on the other axis, or off the
    // board, is taken and does nothing).
    struct Carry {
        bool horizontal = true;
        bool vertical = true;
        bool escapeLetsGo = false;   // Esc ends a carry too
        std::function<bool()> mayTake;  // false: a take is refused (the key is still taken)
        std::function<bool()> holding;  // whether the board holds something: a press that took
                                        // nothing lets go at once; a step after which it holds
                                        // nothing dropped it on the way
        std::function<QPoint()> heldCell; // where the held thing is: the pointer goes back onto it
                                          // after a step that could not carry it
        std::function<void()> ended;      // after a carry ends (let go, or dropped on the way)
    };
    void setCarry(Carry carry);
    // Lets go of what the keys carry, as the second Space would.
    void endCarry();

    // Enter clicks as Space does (the default), or is left to the window.
    void setEnterClicks(bool clicks) { enterClicks_ = clicks; }
    // A board whose cells change (a new level) may change its size too; a
    // cursor on a geometry reads the size from it and only comes back onto
    // the board here.
    void setGrid(int columns, int rows);

    QWidget *board() const { return board_; }
    int column() const { return column_; }
    int row() const { return row_; }
    bool isShown() const { return shown_; }

    // Moves the cursor to a cell (kept on the board) and shows it.
    void moveTo(int column, int row);
    // Moves it only where it already shows (undo brings it back to a move).
    void follow(int column, int row);
    void show();
    void hide();
    // Draws the frame anew and tells a screen reader where it stands.
    void update();

    // The middle of a cell, in the board's pixels.
    QPoint centre(int column, int row) const;
    // A left click at the middle of the cursor's cell, as the mouse gives it.
    void click(Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A left click at a point of the board, on the child control there if any.
    void clickAt(QPoint at);
    // A left press there, a drag with the button held to another cell, and
    // the release where the mouse is: a drag as the mouse makes it.
    void press(Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void dragTo(int column, int row);
    void release();
    bool isPressed() const { return pressed_ != Qt::NoButton; }

    // Whether the focus frame shows: the board has the focus and the player
    // came to it or uses it with the keyboard.
    bool showsFocusFrame() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPress(QKeyEvent *e);
    bool carryKey(QKeyEvent *e);
    void letGo(bool dropped);
    void watchChild(QObject *child);
    void sendMouse(int type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                   Qt::KeyboardModifiers modifiers);
    // The board's child control at a point of the board, or the board.
    QWidget *controlAt(QPoint at) const;
    void announce();
    // What the board's parts and description and the window's labels read
    // now, to tell whether a click by key changed anything a screen reader hears.
    QStringList reading() const;
    // After a click by key that left the reading as it was: the part under
    // the cursor is read again, with "Unverändert".
    void retellIfUnchanged(const QStringList &before);
    // A click by key: the click, then the part said again if nothing changed.
    void keyClick();

    QWidget *board_;
    QWidget *overlay_;
    int columns() const;
    int rows() const;

    int columns_;
    int rows_;
    std::function<BoardGeometry()> geometry_;
    std::function<QRect(int, int)> cellRect_;
    int column_ = 1;
    int row_ = 1;
    bool shown_ = false;
    bool enterClicks_ = true;
    bool keyboardUse_ = false;
    bool sending_ = false;
    Qt::MouseButton pressed_ = Qt::NoButton;
    Qt::KeyboardModifiers pressedModifiers_;
    QPoint mouseAt_;
    QPointer<QWidget> mouseTarget_; // the control a held button was pressed on
    std::unique_ptr<Carry> carry_;

    friend class CursorOverlay;
};

} // namespace ui
