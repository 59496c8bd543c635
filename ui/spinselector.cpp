/*
 * Shows a number with an up and a down arrow button and changes it by mouse, keys, timer or screen
 * reader. All of these end in setValue, which clamps the number, repaints, informs the screen
 * reader and then emits changed. A press on an arrow stores its direction in pressedStep_ and
 * starts repeat_, whose ticks go through repeatStep. pressedStep_ also decides which button is
 * drawn sunken, so stopRepeat clears both the timer and the look. Release, lost focus, hiding,
 * disabling and a deactivated window all lead there.
 */
#include "ui/spinselector.h"

#include "ui/accessibleparts.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace ui {

namespace {
const QColor kButtonFace(240, 240, 240);
const QColor kButtonLight(255, 255, 255);
const QColor kButtonDark(105, 105, 105);
const QColor kArrow(0, 0, 0);

// A screen reader hears a spin box with its value as shown (base 16) and may
// step it like the arrow buttons. The shown text is also its text: a screen
// reader reads that rather than the number behind it, so a value that stands
// for none is heard as such ("keine Ziffer"), not as its number.
class SpinSelectorAccess : public QAccessibleWidget, public QAccessibleValueInterface, public ShownText {
public:
    explicit SpinSelectorAccess(SpinSelector *s) : QAccessibleWidget(s, QAccessible::SpinBox) {}
    SpinSelector *selector() const { return static_cast<SpinSelector *>(widget()); }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The casts select the right base part before the pointer becomes a void *. With several
        // bases these parts lie at different addresses, so a plain this would not do.
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? shownText() : QAccessibleWidget::text(t);
    }
    using ShownText::text;
    QString shownText() const override
    {
        return selector()->isUnset() ? selector()->unsetText() : selector()->text();
    }
    QRect shownPlace() const override
    {
        const SpinSelector *s = selector();
        // Screen coordinates of the text without the button column: a box 60 wide gives a place 44
        // wide.
        return QRect(s->mapToGlobal(QPoint(0, 0)), QSize(s->width() - SpinSelector::kButtonWidth, s->height()));
    }
    QVariant currentValue() const override { return selector()->value(); }
    void setCurrentValue(const QVariant &v) override { selector()->setValue(v.toInt()); }
    QVariant maximumValue() const override { return selector()->maximum(); }
    QVariant minimumValue() const override { return selector()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface *spinSelectorAccess(const QString &className, QObject *object)
{
    // Qt asks with the class name from the meta object, namespace included. A null answer leaves
    // the object to other factories.
    if (className == QLatin1String("ui::SpinSelector") && object && object->isWidgetType())
        return new SpinSelectorAccess(static_cast<SpinSelector *>(object));
    return nullptr;
}
} // namespace

// The range is settled before the value is clamped, which relies on the members being declared in
// this order. A maximum below the minimum is raised to it: 5 and 3 give the range 5 to 5.
SpinSelector::SpinSelector(QWidget *parent, const QRect &geometry, int minimum, int maximum, int value)
    : QWidget(parent), minimum_(minimum), maximum_(qMax(minimum, maximum)), value_(qBound(minimum_, value, maximum_))
{
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    repeat_.setSingleShot(false);
    connect(&repeat_, &QTimer::timeout, this, [this] { repeatStep(); });
    // A static initialiser runs once, so the factory is installed once however many selectors are
    // made.
    static const bool accessible = [] {
        QAccessible::installFactory(&spinSelectorAccess);
        return true;
    }();
    (void)accessible;
}

QString SpinSelector::text() const { return QString::number(value_, 16).toUpper(); }

void SpinSelector::setBackground(TColor color)
{
    // The constructor turned on the automatic background fill, which uses the Window colour.
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(color));
    setPalette(p);
}

void SpinSelector::setValue(int value)
{
    value = qBound(minimum_, value, maximum_);
    // A step at the limit ends here: with a maximum of 15, 16 is clamped back to 15 and no signal
    // follows.
    if (value == value_)
        return;
    value_ = value;
    // Paints at once rather than later, so the new number is visible even while a handler blocks.
    repaint();
    accessibleValueChanged(this, value_);
    // The handler may open a message box; a repeat that comes due meanwhile stops.
    inChange_ = true;
    emit changed(value_);
    inChange_ = false;
}

void SpinSelector::stepBy(int steps) { setValue(value_ + steps); }

QRect SpinSelector::upButton() const
{
    return QRect(width() - kButtonWidth, 0, kButtonWidth, height() / 2);
}

QRect SpinSelector::downButton() const
{
    // The lower button takes the odd row: a height of 25 splits into 12 and 13.
    const int top = height() / 2;
    return QRect(width() - kButtonWidth, top, kButtonWidth, height() - top);
}

void SpinSelector::drawButton(QPainter &p, const QRect &r, bool up, bool pressed) const
{
    p.fillRect(r, kButtonFace);
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    // Swapping the light and dark edges makes a pressed button look sunken.
    p.setPen(pressed ? kButtonDark : kButtonLight);
    p.drawLine(x1, y1, x2 - 1, y1);
    p.drawLine(x1, y1, x1, y2 - 1);
    p.setPen(pressed ? kButtonLight : kButtonDark);
    p.drawLine(x1, y2, x2, y2);
    p.drawLine(x2, y1, x2, y2);
    // A small filled triangle, pointing up or down.
    const int cx = r.center().x() + (pressed ? 1 : 0);
    const int cy = r.center().y() + (pressed ? 1 : 0);
    // A button 16 wide and 12 high gives 4; the lower bound of 2 keeps the arrow visible on tiny
    // buttons.
    const int half = qMax(2, qMin(r.width() / 4, r.height() / 3));
    QPolygon arrow;
    if (up)
        arrow << QPoint(cx - half, cy + half / 2) << QPoint(cx + half, cy + half / 2) << QPoint(cx, cy - half / 2 - 1);
    else
        arrow << QPoint(cx - half, cy - half / 2) << QPoint(cx + half, cy - half / 2) << QPoint(cx, cy + half / 2 + 1);
    p.setPen(kArrow);
    p.setBrush(kArrow);
    p.drawPolygon(arrow);
}

void SpinSelector::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect textArea(0, 0, width() - kButtonWidth, height());
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(textArea, Qt::AlignCenter, text());
    if (hasFocus()) {
        // A dotted frame round the text shows where the keys go.
        QPen dots(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        p.setPen(dots);
        p.setBrush(Qt::NoBrush);
        // An outline reaches one pixel beyond the rectangle's size, hence 2 off the right and
        // bottom to stay one pixel inside.
        p.drawRect(textArea.adjusted(1, 1, -2, -2));
    }
    drawButton(p, upButton(), true, pressedStep_ > 0);
    drawButton(p, downButton(), false, pressedStep_ < 0);
}

void SpinSelector::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPoint at = e->position().toPoint();
    const int step = upButton().contains(at) ? 1 : downButton().contains(at) ? -1 : 0;
    // A click on the number only takes the focus.
    if (step == 0)
        return;
    pressedStep_ = step;
    // Started before the step, because its handler may run an event loop in which the repeat gets
    // stopped; starting afterwards would revive it.
    repeat_.start(kFirstRepeatMs);
    stepBy(step);
    // At a limit setValue returns without painting, and the button must still look pressed.
    update();
}

// A quick second click is a second step, not a double click.
void SpinSelector::mouseDoubleClickEvent(QMouseEvent *e) { mousePressEvent(e); }

void SpinSelector::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        stopRepeat();
}

void SpinSelector::repeatStep()
{
    // No repeat under a message box or another modal window, nor while the
    // last change is still being handled.
    QWidget *modal = QApplication::activeModalWidget();
    // A selector inside the modal window itself goes on repeating.
    const bool covered = modal && modal != window();
    if (pressedStep_ == 0 || inChange_ || covered) {
        stopRepeat();
        return;
    }
    // The first wait is 400 ms, later ones 100: holding for about 650 ms makes four steps,
    // counting the press.
    repeat_.setInterval(kRepeatMs);
    stepBy(pressedStep_);
}

void SpinSelector::stopRepeat()
{
    repeat_.stop();
    if (pressedStep_ != 0) {
        pressedStep_ = 0;
        update();
    }
}

void SpinSelector::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Up:
        stepBy(1);
        break;
    case Qt::Key_Down:
        stepBy(-1);
        break;
    default:
        // Other keys go to the base class, which passes them on to the parent.
        QWidget::keyPressEvent(e);
    }
}

// Ignored, so that a surrounding widget can scroll.
void SpinSelector::wheelEvent(QWheelEvent *e) { e->ignore(); }

void SpinSelector::focusOutEvent(QFocusEvent *e)
{
    stopRepeat();
    QWidget::focusOutEvent(e);
}

void SpinSelector::hideEvent(QHideEvent *e)
{
    stopRepeat();
    QWidget::hideEvent(e);
}

void SpinSelector::changeEvent(QEvent *e)
{
    // This event comes on activation as well; only the loss ends the repeat.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        stopRepeat();
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        stopRepeat();
    QWidget::changeEvent(e);
}

} // namespace ui
