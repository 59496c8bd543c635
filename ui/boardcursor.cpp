#include "ui/boardcursor.h"

#include "ui/accessibleparts.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QKeyEvent>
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
            p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        if (!cursor_->isShown())
            return;
        const QRect cell = cursor_->frameRect ? cursor_->frameRect()
                                              : cursor_->cellRect_(cursor_->column(), cursor_->row());
        // Two pixels of black around the cell's edge, a white line inside:
        // one of the two stands out on every colour a board uses.
        const QRect outer = cell.adjusted(-1, -1, 1, 1);
        ring(p, outer, 2, Qt::black);
        ring(p, outer.adjusted(2, 2, -2, -2), 1, Qt::white);
    }

private:
    static void ring(QPainter &p, const QRect &r, int width, const QColor &color)
    {
        if (r.width() <= 2 * width || r.height() <= 2 * width) {
            p.fillRect(r, color);
            return;
        }
        p.fillRect(QRect(r.left(), r.top(), r.width(), width), color);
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
    partIndex = [this](int column, int row) { return (row - 1) * columns_ + (column - 1); };
    overlay_ = new CursorOverlay(board, this);
    overlay_->show();
    board->setFocusPolicy(Qt::StrongFocus);
    board->installEventFilter(this);
    setAccessibleFocusPart(board, [this] { return shown_ && partIndex ? partIndex(column_, row_) : -1; });
}

BoardCursor::~BoardCursor() = default;

void BoardCursor::setGrid(int columns, int rows)
{
    columns_ = std::max(1, columns);
    rows_ = std::max(1, rows);
    column_ = std::clamp(column_, 1, columns_);
    row_ = std::clamp(row_, 1, rows_);
    update();
}

void BoardCursor::moveTo(int column, int row)
{
    column_ = std::clamp(column, 1, columns_);
    row_ = std::clamp(row, 1, rows_);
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
    overlay_->raise();
    overlay_->update();
    announce();
}

void BoardCursor::announce()
{
    if (shown_ && board_->hasFocus())
        accessibleFocusChanged(board_);
}

bool BoardCursor::showsFocusFrame() const { return board_->hasFocus() && keyboardUse_; }

QPoint BoardCursor::centre(int column, int row) const { return cellRect_(column, row).center(); }

void BoardCursor::sendMouse(int type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                            Qt::KeyboardModifiers modifiers)
{
    const QPointF local(at.x() + 0.5, at.y() + 0.5);
    QMouseEvent e(QEvent::Type(type), local, board_->mapToGlobal(local), button, held, modifiers);
    sending_ = true;
    const QPointer<QObject> self(this);
    QCoreApplication::sendEvent(board_, &e);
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
    column_ = std::clamp(column, 1, columns_);
    row_ = std::clamp(row, 1, rows_);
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
    pressed_ = Qt::NoButton;
    sendMouse(QEvent::MouseButtonRelease, mouseAt_, button, Qt::NoButton, pressedModifiers_);
}

bool BoardCursor::keyPress(QKeyEvent *e)
{
    if (onKey && onKey(e))
        return true;
    if (e->modifiers() & ~(Qt::KeypadModifier))
        return false;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The first arrow only shows the cursor where it stands.
        if (!shown_) {
            show();
            return true;
        }
        moveTo(column_ + (e->key() == Qt::Key_Right) - (e->key() == Qt::Key_Left),
               row_ + (e->key() == Qt::Key_Down) - (e->key() == Qt::Key_Up));
        return true;
    case Qt::Key_Space:
        if (!shown_)
            show();
        click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!enterClicks_)
            return false;
        if (!shown_)
            show();
        click();
        return true;
    default:
        return false;
    }
}

bool BoardCursor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != board_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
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
