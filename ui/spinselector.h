#pragma once
// SpinSelector: a number chosen with two arrow buttons, shown in base 16 with
// capital letters (10 is "A"). The text cannot be typed; only the arrow
// buttons and the Up and Down keys change the value, one step at a time, and
// the value stays within its range. The mouse wheel and PageUp/PageDown do
// nothing. changed() follows every change of the value, also one set by the
// program. Holding an arrow button repeats its step, until the button is
// released or something opens over the window: a message box or any other
// modal window, or a change handler that is still running when the next step
// is due (it runs an event loop of its own).
#include "ui/color.h"

#include <QTimer>
#include <QWidget>

namespace ui {

class SpinSelector : public QWidget {
    Q_OBJECT
public:
    SpinSelector(QWidget *parent, const QRect &geometry, int minimum, int maximum, int value);

    int value() const { return value_; }
    // Clamped to the range; changed() follows when the value moves.
    void setValue(int value);
    void stepBy(int steps);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    QString text() const;
    void setBackground(TColor color);
    // A value that means "none set" and what a screen reader says for it.
    void setUnset(int value, const QString &spoken)
    {
        unsetValue_ = value;
        unsetText_ = spoken;
    }
    bool isUnset() const { return !unsetText_.isEmpty() && value_ == unsetValue_; }
    QString unsetText() const { return unsetText_; }

    // The two arrow buttons, stacked at the right edge.
    QRect upButton() const;
    QRect downButton() const;
    bool isRepeating() const { return repeat_.isActive(); }

    static constexpr int kButtonWidth = 16;
    static constexpr int kFirstRepeatMs = 400;
    static constexpr int kRepeatMs = 100;

signals:
    void changed(int value);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void repeatStep();
    void stopRepeat();
    void drawButton(QPainter &p, const QRect &r, bool up, bool pressed) const;

    int minimum_;
    int maximum_;
    int value_;
    int unsetValue_ = -1;
    QString unsetText_;
    int pressedStep_ = 0; // +1 or -1 while an arrow button is held
    bool inChange_ = false;
    QTimer repeat_;
};

} // namespace ui
