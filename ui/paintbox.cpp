#include "ui/paintbox.h"
#include "ui/pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace ui {

PaintBox::PaintBox(QWidget *parent, const QRect &geometry) : QWidget(parent)
{
    setGeometry(geometry);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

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
    if (dpr != std::floor(dpr) || !qFuzzyCompare(dpr, devicePixelRatioF()))
        return false;
    const int scale = int(dpr);
    const QPoint origin = -offset * scale;
    const QRect inBuffer(origin, size() * scale);
    if (!buffer->rect().contains(inBuffer))
        return false;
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
    if (!keepsImage_ && onPaint && paintIntoBackBuffer(event->region())) {
        last_ = QImage();
        painted();
        return;
    }
    const qreal dpr = devicePixelRatioF();
    prepareBitmap(last_, width(), height(), dpr);
    if (onPaint) {
        Canvas canvas(last_);
        onPaint(canvas);
    }
    QPainter(this).drawImage(QPoint(0, 0), last_);
    if (!keepsImage_)
        last_ = QImage();
    painted();
}

QImage PaintBox::render(qreal ratio)
{
    QImage img = makeBitmap(width(), height(), ratio);
    if (onPaint) {
        Canvas canvas(img);
        onPaint(canvas);
    }
    return img;
}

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

void PaintBox::painted()
{
    if (onPainted)
        onPainted();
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

void PictureBox::setImage(const QImage &image)
{
    image_ = image;
    update();
}

void PictureBox::mousePressEvent(QMouseEvent *e)
{
    if (onMouseDown)
        onMouseDown(mouseOf(e));
    else
        QWidget::mousePressEvent(e);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    // At the screen's ratio a built-in picture is drawn anew rather than grown.
    const QImage &atScreen = atRatio(image_, devicePixelRatioF());
    noteDrawn(atScreen, devicePixelRatioF());
    const QImage shown = transparent_ ? cachedTransparent(atScreen) : atScreen;
    QPainter p(this);
    if (stretch_) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(rect(), shown);
    } else {
        const SmoothGrowth smooth(p, shown, devicePixelRatioF());
        p.drawImage(QPoint(0, 0), shown);
    }
}

} // namespace ui
