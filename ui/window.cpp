/*
 * Builds fixed-size modal windows and the controls placed in them. PuzzleWindow keeps its content
 * in client_, below an optional menu bar, centres itself on the first show and runs formActivate
 * once. PaintBox hands a Canvas to its onPaint callback, drawing straight into the window's back
 * buffer where it can and through a bitmap otherwise, then queues afterPaint. PictureBox shows a
 * ready image, and the factories at the end create controls that belong to their parent.
 */
#include "ui/window.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QValidator>
#include <cmath>

namespace ui {

namespace {
// The palette colour alone shows nothing on a plain child widget; autoFillBackground makes Qt
// paint it.
void fillWith(QWidget *w, TColor color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(color));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
} // namespace

// The given size is that of the client area; a menu bar added later makes the window taller
// instead of taking rows from it.
PuzzleWindow::PuzzleWindow(const QString &caption, int clientWidth, int clientHeight, TColor color)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      client_(new QWidget(this)), clientSize_(clientWidth, clientHeight)
{
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);
    fillWith(this, color);
    fillWith(client_, color);
    client_->setGeometry(0, 0, clientWidth, clientHeight);
    fitToClient();
}

namespace {
// A menu bar is one row high whatever its entries; measured once with one entry.
int menuBarHeight()
{
    // The static keeps the first measured height for the whole run. A QMenuBar is a widget, so the
    // QApplication must exist before the first call.
    static const int height = [] {
        QMenuBar probe;
        probe.setNativeMenuBar(false);
        probe.addMenu(QStringLiteral("Spiel"));
        return probe.sizeHint().height();
    }();
    return height;
}
} // namespace

// Must run again whenever the menu bar appears. With a client of 400 by 300 and a bar of 20 rows,
// the client moves to y = 20 and the window becomes 400 by 320.
void PuzzleWindow::fitToClient()
{
    const int top = menuBar_ ? menuBarHeight() : 0;
    if (menuBar_)
        menuBar_->setGeometry(0, 0, clientSize_.width(), top);
    client_->move(0, top);
    setFixedSize(clientSize_.width(), clientSize_.height() + top);
}

// Creates the bar on the first call, so merely asking for it makes the window taller. It must not
// be native: a bar outside the window would leave the reserved row empty.
QMenuBar *PuzzleWindow::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        fitToClient();
    }
    return menuBar_;
}

// Call this before the window is shown, since showEvent takes the default state from the buttons
// that are not defaultButton_. Null only clears the pointer that the Return key consults.
void PuzzleWindow::setDefaultButton(QPushButton *button)
{
    defaultButton_ = button;
    if (button) {
        button->setAutoDefault(true);
        button->setDefault(true);
    }
}

// The window owns the action, and the handler lives as long as the connection. The handler must
// not be empty, because it is called without a test.
QAction *PuzzleWindow::addShortcut(const QList<QKeySequence> &keys, std::function<void()> handler)
{
    auto *action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [h = std::move(handler)] { h(); });
    addAction(action);
    return action;
}

// Return on the main block and Enter on the keypad are two different keys to Qt, so a shortcut for
// both needs both sequences.
QList<QKeySequence> PuzzleWindow::enterKeys() { return {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}; }

void PuzzleWindow::runFormActivate()
{
    if (activated_)
        return;
    // Set before the call: formActivate may open a message box, and the activation that follows
    // its closing would otherwise run it a second time.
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
    // Only the first show centres the window; after hiding and showing again it stays where the
    // player moved it.
    if (!centred_) {
        centred_ = true;
        if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect area = s->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    QDialog::showEvent(e);
    // Covers a window that is shown without being activated. If the activation came first, the
    // flag makes this call do nothing.
    runFormActivate();
}

// Does not fall back to QDialog, whose handling of Esc would reject the dialog. Return and Enter
// are consumed even when there is no usable default button; other keys are ignored and so passed
// on.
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

PaintBox::PaintBox(QWidget *parent, const QRect &geometry) : QWidget(parent)
{
    setGeometry(geometry);
    setMouseTracking(true);
    // Qt then does not erase the background, so each paint has to cover the whole region itself;
    // both paint paths begin with white.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Bypasses the event queue, so an animation step is on the screen before a pause blocks the
// program.
void PaintBox::paintNow()
{
    if (isVisible())
        repaint();
}

// While Qt paints a window, a widget's painting goes to the window's back
// buffer, an image the size of the window that is shown in one step after
// the paint. Drawing into the box's part of it, clipped to the region being
// repainted, spares a bitmap of the box's size, its white fill and the copy:
// most of the time of a first paint. Where the painting goes anywhere else
// (a grab into a pixmap, a shared painter) or the box does not fit the image
// in whole pixels, the box draws into a bitmap of its own.
bool PaintBox::paintIntoBackBuffer(const QRegion &region)
{
    QPoint offset;
    QPaintDevice *device = redirected(&offset);
    if (!device || device->devType() != QInternal::Image || sharedPainter())
        return false;
    auto *buffer = static_cast<QImage *>(device);
    const qreal dpr = buffer->devicePixelRatio();
    if (buffer->format() != QImage::Format_RGB32 && buffer->format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    // At a fractional ratio such as 1.5 the box could start in the middle of a buffer pixel, so
    // only whole ratios go on.
    if (dpr != std::floor(dpr) || !qFuzzyCompare(dpr, devicePixelRatioF()))
        return false;
    const int scale = int(dpr);
    // The offset is the negated position of the box in the buffer. A box at (10, 20) has offset
    // (-10, -20), which at scale 2 gives the origin (20, 40).
    const QPoint origin = -offset * scale;
    const QRect inBuffer(origin, size() * scale);
    if (!buffer->rect().contains(inBuffer))
        return false;
    // Wraps the buffer's own memory without copying. Both accepted formats use 4 bytes per pixel,
    // so x = 20 lies 80 bytes into its row, and the buffer's bytesPerLine leads from one row of
    // the box to the next. The view must not outlive this call.
    QImage part(buffer->bits() + qsizetype(origin.y()) * buffer->bytesPerLine() + origin.x() * 4,
                inBuffer.width(), inBuffer.height(), buffer->bytesPerLine(), buffer->format());
    part.setDevicePixelRatio(dpr);
    Canvas canvas(part);
    canvas.painter().setClipRegion(region);
    canvas.painter().fillRect(rect(), Qt::white);
    onPaint(canvas);
    return true;
}

void PaintBox::paintEvent(QPaintEvent *event)
{
    // A box that keeps its image has to take the bitmap path, because drawing into the back buffer
    // leaves nothing for pixel() to read.
    if (!keepsImage_ && onPaint && paintIntoBackBuffer(event->region())) {
        last_ = QImage();
        scheduleAfterPaint();
        return;
    }
    const qreal dpr = devicePixelRatioF();
    // The bitmap is reused only while size and ratio still match. Sizes are rounded up: 101 wide
    // at ratio 1.5 needs 152 pixels.
    if (last_.isNull() || last_.devicePixelRatio() != dpr ||
        last_.width() != int(std::ceil(width() * dpr)) || last_.height() != int(std::ceil(height() * dpr)))
        last_ = makeBitmap(width(), height(), dpr);
    else
        last_.fill(Qt::white);
    if (onPaint) {
        // The inner scope ends the canvas before the image is drawn to the widget.
        Canvas canvas(last_);
        onPaint(canvas);
    }
    QPainter(this).drawImage(QPoint(0, 0), last_);
    if (!keepsImage_)
        last_ = QImage();
    scheduleAfterPaint();
}

// Draws at ratio 1 whatever the screen uses, and leaves last_ and afterPaint alone.
QImage PaintBox::render()
{
    QImage img = makeBitmap(width(), height(), 1.0);
    if (onPaint) {
        Canvas canvas(img);
        onPaint(canvas);
    }
    return img;
}

// Takes box coordinates and samples the middle of the logical pixel: x = 10 at ratio 1.5 gives
// 15.75, so column 15. Without a kept image the answer is clWhite; past the right or lower edge it
// is clBlack.
TColor PaintBox::pixel(int x, int y) const
{
    if (last_.isNull())
        return clWhite;
    const qreal dpr = last_.devicePixelRatio();
    const int px = int((x + 0.5) * dpr), py = int((y + 0.5) * dpr);
    if (px < 0 || py < 0 || px >= last_.width() || py >= last_.height())
        return clBlack;
    return fromRgb(last_.pixel(px, py));
}

// The zero timer moves the callback out of the paint event, and several paints before it fires
// lead to one call. The flag falls before afterPaint runs, so a paint made inside it can queue the
// next call. The callback is tested again because it may have been cleared meanwhile.
void PaintBox::scheduleAfterPaint()
{
    if (!afterPaint || afterPaintPending_)
        return;
    afterPaintPending_ = true;
    QTimer::singleShot(0, this, [this] {
        afterPaintPending_ = false;
        if (afterPaint)
            afterPaint();
    });
}

namespace {
Mouse mouseOf(const QMouseEvent *e)
{
    Mouse m;
    m.button = e->button();
    m.buttons = e->buttons();
    m.shift = e->modifiers();
    // Rounds down rather than towards zero, so a drag just outside the left edge at -0.5 gives -1
    // and not 0.
    m.x = int(std::floor(e->position().x()));
    m.y = int(std::floor(e->position().y()));
    return m;
}
} // namespace

void PaintBox::mousePressEvent(QMouseEvent *e)
{
    if (onMouseDown)
        onMouseDown(mouseOf(e));
}

void PaintBox::mouseMoveEvent(QMouseEvent *e)
{
    if (onMouseMove)
        onMouseMove(mouseOf(e));
}

void PaintBox::mouseReleaseEvent(QMouseEvent *e)
{
    if (onMouseUp)
        onMouseUp(mouseOf(e));
}

// The widget takes the image's logical size: 200 by 100 pixels at ratio 2 make a box of 100 by 50.
PictureBox::PictureBox(QWidget *parent, int x, int y, const QImage &image, bool transparent)
    : PictureBox(parent, QRect(QPoint(x, y), image.size() / image.devicePixelRatio()), image, transparent, false)
{
}

PictureBox::PictureBox(QWidget *parent, const QRect &geometry, const QImage &image, bool transparent, bool stretch)
    : QWidget(parent), transparent_(transparent), stretch_(stretch)
{
    setGeometry(geometry);
    setImage(image);
}

// The geometry stays as it is, so without stretching a larger image is cut off at the right and
// lower edges.
void PictureBox::setImage(const QImage &image)
{
    image_ = transparent_ ? transparentCopy(image) : image;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (stretch_) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(rect(), image_);
    } else {
        p.drawImage(QPoint(0, 0), image_);
    }
}

void setWidgetFont(QWidget *w, const QString &classicName, int pixelHeight, unsigned style, TColor color)
{
    w->setFont(fontPx(classicName, pixelHeight, style));
    QPalette p = w->palette();
    // Labels draw with WindowText and input fields with Text, so setting both serves either kind
    // of control.
    p.setColor(QPalette::WindowText, toQColor(color));
    p.setColor(QPalette::Text, toQColor(color));
    w->setPalette(p);
}

QLabel *makeLabel(QWidget *parent, int x, int y, const QString &text)
{
    auto *label = new QLabel(text, parent);
    // Plain text keeps Qt from reading tags in the text as formatting.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(0, 0, 0, 0);
    label->adjustSize();
    label->move(x, y);
    return label;
}

QLabel *makeLabel(QWidget *parent, const QRect &geometry, const QString &text)
{
    // The first overload has already sized the label to its text, so a given 100 by 13 with a text
    // of 120 by 16 ends as 120 by 16.
    QLabel *label = makeLabel(parent, geometry.x(), geometry.y(), text);
    // The box is at least as large as given, and never cuts a line off.
    label->resize(qMax(geometry.width(), label->width()), qMax(geometry.height(), label->height()));
    return label;
}

namespace {
// Qt's line edit keeps the line breaks of a pasted text and shows them as
// blanks, so "42" copied with its line end would read "42 ". A classic field
// keeps the pasted text up to its first line break.
class FirstLineOnly : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n]"));
        const qsizetype first = input.indexOf(lineBreak);
        if (first < 0)
            return Acceptable;
        // The inserted text ends at the cursor: drop the rest of it from its
        // first line break on, and any other break with it.
        if (pos > first) {
            // Pasting "1", a line break and "2" between "ab" and "cd" puts the cursor at 5 and the
            // break at 3; two characters go, leaving "ab1cd" with the cursor at 3.
            input.remove(first, pos - first);
            pos = int(first);
        }
        // The search resumes at the same index, because the removal moves the next character
        // there; this also catches the second half of a CR LF pair.
        for (qsizetype i = input.indexOf(lineBreak); i >= 0; i = input.indexOf(lineBreak, i)) {
            input.remove(i, 1);
            if (pos > i)
                --pos;
        }
        return Acceptable;
    }
};
} // namespace

// The edit is the validator's parent and deletes it. Any validator set earlier is replaced.
void keepFirstLine(QLineEdit *edit) { edit->setValidator(new FirstLineOnly(edit)); }

QLineEdit *makeEdit(QWidget *parent, const QRect &geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setTextMargins(1, 0, 1, 0);
    keepFirstLine(edit);
    return edit;
}

QPushButton *makeButton(QWidget *parent, const QRect &geometry, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    // Buttons in a QDialog start as auto-default and would react to Return themselves;
    // setDefaultButton turns this on again for the chosen one.
    button->setAutoDefault(false);
    return button;
}

QCheckBox *makeCheckBox(QWidget *parent, const QRect &geometry, const QString &text)
{
    auto *box = new QCheckBox(text, parent);
    box->setGeometry(geometry);
    return box;
}

QPlainTextEdit *makeMemo(QWidget *parent, const QRect &geometry, const QStringList &lines, bool readOnly)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setGeometry(geometry);
    // Long lines run out of view instead of wrapping, and no scroll bar appears, so the geometry
    // should fit the text.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->document()->setDocumentMargin(2);
    memo->setReadOnly(readOnly);
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    return memo;
}

QWidget *makePanel(QWidget *parent, const QRect &geometry, TColor color)
{
    auto *panel = new QWidget(parent);
    panel->setGeometry(geometry);
    fillWith(panel, color);
    return panel;
}

} // namespace ui
