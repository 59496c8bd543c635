#pragma once
// The frame every puzzle window stands on, and the few controls the windows
// are built from.
//
// PuzzleWindow: a fixed-size modal dialog without an owner, centred on the
// screen, with only the close box in its title bar. Its client area is
// `client()`; controls are placed there in client pixels. A window with a
// menu bar is taller by the bar, so the client area keeps its size.
//  - Esc does nothing; only the close box and the window's own rules close it.
//  - No button is the default unless setDefaultButton names it.
//  - formActivate() runs once per opening, at the first show or activation.
//  - addShortcut() binds window-wide keys (hidden menu entries).
#include "ui/canvas.h"
#include "ui/color.h"

#include <QDialog>
#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QCheckBox;

namespace ui {

class PuzzleWindow : public QDialog {
    Q_OBJECT
public:
    PuzzleWindow(const QString &caption, int clientWidth, int clientHeight, TColor color = clWhite);

    QWidget *client() const { return client_; }
    QMenuBar *menuBar(); // created on first use; the window grows by its height

    // The button Enter presses. Every other button never becomes a default.
    void setDefaultButton(QPushButton *button);

    // A window-wide key binding, as a hidden menu entry with a shortcut has.
    QAction *addShortcut(const QList<QKeySequence> &keys, std::function<void()> handler);
    // Return and the keypad's Enter.
    static QList<QKeySequence> enterKeys();

    bool formActivated() const { return activated_; }

protected:
    // Runs once per opening, before the window's first paint.
    virtual void formActivate() {}

    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void runFormActivate();
    void fitToClient();

    QWidget *client_;
    QMenuBar *menuBar_ = nullptr;
    QPushButton *defaultButton_ = nullptr;
    QSize clientSize_;
    bool activated_ = false;
    bool centred_ = false;
};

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
// afterPaint runs once after each paint, outside the paint event, so it may
// open a message box.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    PaintBox(QWidget *parent, const QRect &geometry);

    std::function<void(Canvas &)> onPaint;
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
    // A fresh rendering of the box at ratio 1, whether it is on screen or not.
    QImage render();
    TColor pixel(int x, int y) const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void scheduleAfterPaint();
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

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QImage image_;
    bool transparent_ = false;
    bool stretch_ = false;
};

// Controls placed in client pixels.
QLabel *makeLabel(QWidget *parent, int x, int y, const QString &text);          // sizes itself to the text
QLabel *makeLabel(QWidget *parent, const QRect &geometry, const QString &text); // lines break only at '\n'
QLineEdit *makeEdit(QWidget *parent, const QRect &geometry);
// A single-line field takes only the first line of a pasted or dropped text.
void keepFirstLine(QLineEdit *edit);
QPushButton *makeButton(QWidget *parent, const QRect &geometry, const QString &text);
QCheckBox *makeCheckBox(QWidget *parent, const QRect &geometry, const QString &text);
// A multi-line text that neither wraps nor scrolls.
QPlainTextEdit *makeMemo(QWidget *parent, const QRect &geometry, const QStringList &lines, bool readOnly);
// A plain coloured panel.
QWidget *makePanel(QWidget *parent, const QRect &geometry, TColor color);
// Sets a widget's font from a classic family and pixel height.
void setWidgetFont(QWidget *w, const QString &classicName, int pixelHeight, unsigned style = fsNone,
                   TColor color = clBlack);

} // namespace ui
