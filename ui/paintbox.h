#pragma once
// Paint boxes and picture controls: the surfaces puzzles draw on.
#include "ui/canvas.h"
#include "ui/color.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace ui {

// What a mouse event tells a paint box.
struct Mouse {
    Qt::MouseButton button = Qt::NoButton; // the button that changed (none on a move)
    Qt::MouseButtons buttons;              // the buttons held
    Qt::KeyboardModifiers shift;
    int x = 0;
    int y = 0;
};

// A paint box: its paint handler draws the whole picture into a white
// off-screen bitmap, which is then shown in one step. paintNow() paints at
// once, for state changes that must show before the handler returns.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    PaintBox(QWidget *parent, const QRect &geometry);

    std::function<void(Canvas &)> onPaint;
    // Runs at the end of every paint on screen, still inside the paint: it
    // may look at the state just shown, but must not open a window.
    std::function<void()> onPainted;
    // Runs once after each paint, outside the paint event, so it may open a
    // message box.
    std::function<void()> afterPaint;
    std::function<void(const Mouse &)> onMouseDown;
    std::function<void(const Mouse &)> onMouseMove;
    std::function<void(const Mouse &)> onMouseUp;

    void paintNow();
    // A box that repaints seldom keeps no bitmap of its own: it draws
    // straight into the window's back buffer, which shows in one step too.
    void setKeepsImage(bool keep) { keepsImage_ = keep; }
    // The picture last shown, at the device pixel ratio; tests read its pixels.
    const QImage &lastImage() const { return last_; }
    // A fresh rendering of the box at the ratio, whether it is on screen or not.
    QImage render(qreal ratio = 1.0);
    TColor pixel(int x, int y) const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void painted();
    bool paintIntoBackBuffer(const QRegion &region);
    QImage last_;
    bool keepsImage_ = true;
    bool afterPaintPending_ = false;
};

// A picture control: shows an image at its own size (or stretched to the
// control), optionally with its bottom-left colour left out.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget *parent, int x, int y, const QImage &image, bool transparent = false);
    PictureBox(QWidget *parent, const QRect &geometry, const QImage &image, bool transparent, bool stretch);
    void setImage(const QImage &image);
    const QImage &image() const { return image_; }

    // Presses of any button, at picture pixels; without it a press goes on
    // to the control underneath.
    std::function<void(const Mouse &)> onMouseDown;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    QImage image_; // as given: a denser screen finds the picture drawn for it
    bool transparent_ = false;
    bool stretch_ = false;
};

} // namespace ui
