#include "ui/boardcursor.h"

#include "ui/accessibleparts.h"
#include "ui/arrowkeys.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPen>
#include <QWidget>
#include <algorithm>

namespace ui {

// Drawn over the board, never in its way: mouse events pass through it. As a
// focus frame it is no child a screen reader lists: the board's parts are.
class CursorOverlay : public QFocusFrame {
public:
    CursorOverlay(QWidget *board, BoardCursor *cursor) : QFocusFrame(board), cursor_(cursor)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(board->rect());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (cursor_->showsFocusFrame()) {
            // The focus frame in the style's highlight colour, as an outline
            // only: the style's own would tint the whole board.
            p.setPen(QPen(palette().color(QPalette::Highlight), 1));
            p.setBrush(Qt::NoBrush);
            // A one-pixel pen is centred on its path; half a pixel inwards, it covers exactly the
            // outermost pixels of the board.
            p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        if (!cursor_->isShown())
            return;
        const QRect cell = cursor_->frameRect ? cursor_->frameRect()
                                              : cursor_->cellRect_(cursor_->column(), cursor_->row());
        // Two pixels of black around the cell's edge, a white line inside:
        // one of the two stands out on every colour a board uses.
        const QRect outer = cell.adjusted(-1, -1, 1, 1);
        // For a 30 by 30 cell at (10, 10), outer is 32 by 32 at (9, 9). Black covers x 9 and 10,
        // one pixel outside the cell and one inside, and the white ring starts at 11.
        ring(p, outer, 2, Qt::black);
        ring(p, outer.adjusted(2, 2, -2, -2), 1, Qt::white);
    }

private:
    static void ring(QPainter &p, const QRect &r, int width, const QColor &color)
    {
        // A rectangle too small to have a hole is filled whole, as the side strips below would get
        // no height or a negative one.
        if (r.width() <= 2 * width || r.height() <= 2 * width) {
            p.fillRect(r, color);
            return;
        }
        p.fillRect(QRect(r.left(), r.top(), r.width(), width), color);
        // bottom() is the last row inside the rectangle, hence the + 1: with bottom 40 and width
        // 2, the strip covers rows 39 and 40.
        p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), color);
        p.fillRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width), color);
        p.fillRect(QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width), color);
    }

    BoardCursor *cursor_;
};

BoardCursor::BoardCursor(QWidget *board, int columns, int rows, std::function<QRect(int, int)> cellRect)
    : QObject(board), board_(board), columns_(std::max(1, columns)), rows_(std::max(1, rows)),
      cellRect_(std::move(cellRect))
{
    partIndex = [this](int column, int row) { return (row - 1) * this->columns() + (column - 1); };
    overlay_ = new CursorOverlay(board, this);
    overlay_->show();
    board->setFocusPolicy(Qt::StrongFocus);
    board->installEventFilter(this);
    for (QObject *child : board->children())
        watchChild(child);
    setAccessibleFocusPart(board, [this] { return shown_ && partIndex ? partIndex(column_, row_) : -1; });
}

BoardCursor::BoardCursor(QWidget *board, std::function<BoardGeometry()> geometry)
    : BoardCursor(board, 1, 1, [geometry](int column, int row) { return geometry().cellRect(column, row); })
{
    geometry_ = std::move(geometry);
}

BoardCursor::~BoardCursor() = default;

void BoardCursor::watchChild(QObject *child)
{
    if (child != overlay_ && child->isWidgetType())
        child->installEventFilter(this);
}

void BoardCursor::setCarry(Carry carry) { carry_ = std::make_unique<Carry>(std::move(carry)); }

void BoardCursor::endCarry()
{
    if (carry_ && pressed_ != Qt::NoButton)
        letGo(false);
}

int BoardCursor::columns() const { return geometry_ ? std::max(1, geometry_().columns) : columns_; }
int BoardCursor::rows() const { return geometry_ ? std::max(1, geometry_().rows) : rows_; }

void BoardCursor::setGrid(int columns, int rows)
{
    columns_ = std::max(1, columns);
    rows_ = std::max(1, rows);
    column_ = std::clamp(column_, 1, this->columns());
    row_ = std::clamp(row_, 1, this->rows());
    update();
}

void BoardCursor::moveTo(int column, int row)
{
    column_ = std::clamp(column, 1, columns());
    row_ = std::clamp(row, 1, rows());
    shown_ = true;
    keyboardUse_ = true;
    update();
}

void BoardCursor::follow(int column, int row)
{
    if (shown_)
        moveTo(column, row);
}

void BoardCursor::show() { moveTo(column_, row_); }

// Column and row stay, so the next show() returns to the same cell. The focus frame goes too,
// since keyboardUse_ is cleared.
void BoardCursor::hide()
{
    if (!shown_ && !keyboardUse_)
        return;
    shown_ = false;
    keyboardUse_ = false;
    overlay_->update();
}

void BoardCursor::update()
{
    // Children the board has added since would otherwise cover the frame.
    overlay_->raise();
    overlay_->update();
    announce();
}

void BoardCursor::announce()
{
    if (shown_ && board_->hasFocus())
        accessibleFocusChanged(board_);
}

QStringList BoardCursor::reading() const
{
    QStringList said{board_->accessibleDescription()};
    // A click may show only beside the board, on a counter or status line.
    for (const QLabel *label : board_->window()->findChildren<QLabel *>())
        said << label->text();
    QAccessibleInterface *surface = QAccessible::queryAccessibleInterface(board_);
    const int count = surface ? surface->childCount() : 0;
    for (int i = 0; i < count; ++i)
        if (QAccessibleInterface *part = surface->child(i))
            said << part->text(QAccessible::Name) + QLatin1Char('\n') + part->text(QAccessible::Value) +
                        QLatin1Char('\n') + part->text(QAccessible::Description);
    return said;
}

void BoardCursor::retellIfUnchanged(const QStringList &before)
{
    if (!shown_ || !board_->hasFocus() || reading() != before)
        return;
    // The part is read anew, as after a step, and the sentence with it says
    // that the press came and left everything as it was.
    ui::announce(board_, QStringLiteral("Unverändert"));
    announce();
}

void BoardCursor::keyClick()
{
    if (!shown_)
        show();
    const QStringList before = reading();
    const QPointer<QObject> self(this);
    click();
    if (self)
        retellIfUnchanged(before);
}

bool BoardCursor::showsFocusFrame() const { return board_->hasFocus() && keyboardUse_; }

QPoint BoardCursor::centre(int column, int row) const { return cellRect_(column, row).center(); }

QWidget *BoardCursor::controlAt(QPoint at) const
{
    // The frame lets the mouse through, and so Qt's childAt passes it over.
    QWidget *child = board_->childAt(at);
    return child ? child : board_;
}

void BoardCursor::sendMouse(int type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                            Qt::KeyboardModifiers modifiers)
{
    // A press goes to the control under the point; the drag and the release
    // go where the press went, as with the mouse.
    if (type == QEvent::MouseButtonPress || !mouseTarget_)
        mouseTarget_ = controlAt(at);
    QWidget *target = mouseTarget_;
    // In the middle of the pixel, as the mouse gives it.
    const QPointF local = QPointF(target->mapFrom(board_, at)) + QPointF(0.5, 0.5);
    QMouseEvent e(QEvent::Type(type), local, target->mapToGlobal(local), button, held, modifiers);
    sending_ = true;
    const QPointer<QObject> self(this);
    QCoreApplication::sendEvent(target, &e);
    if (self)
        sending_ = false;
}

void BoardCursor::click(Qt::KeyboardModifiers modifiers)
{
    press(Qt::LeftButton, modifiers);
    const QPointer<QObject> self(this);
    if (self)
        release();
}

void BoardCursor::clickAt(QPoint at)
{
    if (pressed_ != Qt::NoButton)
        return;
    pressed_ = Qt::LeftButton;
    pressedModifiers_ = Qt::NoModifier;
    mouseAt_ = at;
    sendMouse(QEvent::MouseButtonPress, mouseAt_, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    const QPointer<QObject> self(this);
    if (self)
        release();
}

// One button at a time: a second press is ignored until release(). The state is set before
// sending, so the board's handler already sees isPressed() as true.
void BoardCursor::press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (pressed_ != Qt::NoButton)
        return;
    pressed_ = button;
    pressedModifiers_ = modifiers;
    mouseAt_ = centre(column_, row_);
    sendMouse(QEvent::MouseButtonPress, mouseAt_, button, button, modifiers);
}

void BoardCursor::dragTo(int column, int row)
{
    column_ = std::clamp(column, 1, columns());
    row_ = std::clamp(row, 1, rows());
    mouseAt_ = centre(column_, row_);
    if (pressed_ != Qt::NoButton)
        sendMouse(QEvent::MouseMove, mouseAt_, Qt::NoButton, pressed_, pressedModifiers_);
    update();
}

void BoardCursor::release()
{
    if (pressed_ == Qt::NoButton)
        return;
    const Qt::MouseButton button = pressed_;
    // Cleared before sending, so a release() called from the board's handler does nothing. The
    // event goes to mouseAt_, the last place pressed or dragged to, even if moveTo has changed the
    // cell since.
    pressed_ = Qt::NoButton;
    sendMouse(QEvent::MouseButtonRelease, mouseAt_, button, Qt::NoButton, pressedModifiers_);
}

void BoardCursor::letGo(bool dropped)
{
    const bool held = dropped || !carry_->holding || carry_->holding();
    const QPointer<QObject> self(this);
    release();
    if (self && held && carry_->ended)
        carry_->ended();
}

bool BoardCursor::carryKey(QKeyEvent *e)
{
    const bool holding = pressed_ != Qt::NoButton;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!enterClicks_)
            return false;
        [[fallthrough]];
    case Qt::Key_Space: {
        const QPointer<QObject> self(this);
        if (holding) {
            const QStringList before = reading();
            letGo(false);
            if (self)
                retellIfUnchanged(before);
            return true;
        }
        if (carry_->mayTake && !carry_->mayTake())
            return true;
        if (!shown_)
            show();
        const QStringList before = reading();
        press();
        if (!self)
            return true;
        // Nothing there to take: the press was a click.
        if (carry_->holding && !carry_->holding()) {
            release();
            if (self)
                retellIfUnchanged(before);
            return true;
        }
        // Taken: the part is read anew with what it shows now, whether or
        // not the board drew anything for the press.
        announce();
        return true;
    }
    case Qt::Key_Escape:
        if (!holding || !carry_->escapeLetsGo)
            return false;
        letGo(false);
        return true;
    default:
        break;
    }
    QPoint step = arrowStep(e->key());
    if (!holding || step.isNull())
        return false; // the cursor's own move
    if (!carry_->horizontal)
        step.setX(0);
    if (!carry_->vertical)
        step.setY(0);
    const int column = column_ + step.x(), row = row_ + step.y();
    if (step.isNull() || column < 1 || column > columns() || row < 1 || row > rows())
        return true;
    const QPointer<QObject> self(this);
    dragTo(column, row);
    if (!self || !carry_->holding)
        return true;
    if (carry_->holding()) {
        // The way was blocked: the pointer goes back onto what it holds.
        if (carry_->heldCell) {
            const QPoint held = carry_->heldCell();
            if (held != QPoint(column_, row_))
                dragTo(held.x(), held.y());
        }
        return true;
    }
    // It dropped on the way and the drag is over: the key lets go as the
    // button would.
    letGo(true);
    return true;
}

bool BoardCursor::keyPress(QKeyEvent *e)
{
    if (onKey && onKey(e))
        return true;
    if (e->modifiers() & ~(Qt::KeypadModifier))
        return false;
    if (carry_ && carryKey(e))
        return true;
    const QPoint step = arrowStep(e->key());
    if (!step.isNull()) {
        // The first arrow only shows the cursor where it stands.
        if (!shown_) {
            show();
            return true;
        }
        moveTo(column_ + step.x(), row_ + step.y());
        return true;
    }
    switch (e->key()) {
    case Qt::Key_Space:
        keyClick();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!enterClicks_)
            return false;
        keyClick();
        return true;
    default:
        return false;
    }
}

bool BoardCursor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != board_) {
        // A press on a control of the board: a mouse player, as on the board.
        if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
            !sending_) {
            pressed_ = Qt::NoButton;
            hide();
        }
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ChildAdded:
        watchChild(static_cast<QChildEvent *>(event)->child());
        break;
    case QEvent::KeyPress: {
        const QPointer<QObject> self(this);
        const bool taken = keyPress(static_cast<QKeyEvent *>(event));
        if (taken && self && !keyboardUse_) {
            keyboardUse_ = true;
            overlay_->update();
        }
        return taken;
    }
    case QEvent::ShortcutOverride: {
        // Space and Enter are the board's while it has the focus.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Space) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!sending_) {
            // A mouse player: the cursor goes, and with it a held key drag.
            pressed_ = Qt::NoButton;
            hide();
        }
        break;
    case QEvent::FocusIn: {
        // Qt gives a window's first control the focus "by Tab" while it
        // opens; only a Tab in an active window is the player's.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) &&
            board_->isActiveWindow())
            keyboardUse_ = true;
        overlay_->update();
        announce();
        break;
    }
    case QEvent::FocusOut:
        keyboardUse_ = shown_;
        overlay_->update();
        break;
    case QEvent::Resize:
        overlay_->setGeometry(board_->rect());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
