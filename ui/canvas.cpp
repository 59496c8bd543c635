#include "ui/canvas.h"
#include "ui/pictures.h"

#include <QFontMetrics>
#include <QHash>
#include <QPen>
#include <cmath>
#include <cstdlib>

namespace ui {

QImage makeBitmap(int width, int height, qreal devicePixelRatio)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QImage img(qMax(1, int(std::ceil(width * dpr))), qMax(1, int(std::ceil(height * dpr))),
               QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::white);
    return img;
}

void prepareBitmap(QImage &bitmap, int width, int height, qreal devicePixelRatio)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    if (bitmap.isNull() || bitmap.devicePixelRatio() != dpr ||
        bitmap.width() != qMax(1, int(std::ceil(width * dpr))) ||
        bitmap.height() != qMax(1, int(std::ceil(height * dpr))))
        bitmap = makeBitmap(width, height, dpr);
    else
        bitmap.fill(Qt::white);
}

SmoothGrowth::SmoothGrowth(QPainter &painter, const QImage &image, qreal surfaceRatio) : painter_(painter)
{
    // Grown by whole pixels a picture keeps its edges; by a fraction of a
    // pixel, whole pixels would come out in uneven widths. An image made for
    // the surface's ratio, the common case, leaves the painter alone.
    const qreal factor = surfaceRatio / image.devicePixelRatio();
    if (factor > 1 && !qFuzzyCompare(factor, std::round(factor)) &&
        !painter_.testRenderHint(QPainter::SmoothPixmapTransform)) {
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
        switched_ = true;
    }
}

SmoothGrowth::~SmoothGrowth()
{
    if (switched_)
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

Canvas::Canvas(QImage &image) : image_(image), painter_(&image)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

Canvas::~Canvas() { painter_.end(); }

int Canvas::width() const { return int(image_.width() / image_.devicePixelRatio()); }
int Canvas::height() const { return int(image_.height() / image_.devicePixelRatio()); }

void Canvas::setPenColor(TColor c) { penColor_ = c; }
void Canvas::setPenWidth(int w) { penWidth_ = qMax(1, w); }
void Canvas::setPenStyle(PenStyle s) { penStyle_ = s; }

void Canvas::setBrushColor(TColor c)
{
    brushColor_ = c;
    brushStyle_ = BrushStyle::Solid;
    brushTile_ = QImage();
}

void Canvas::setBrushStyle(BrushStyle s)
{
    brushStyle_ = s;
    if (s == BrushStyle::Clear)
        brushTile_ = QImage();
}

void Canvas::setBrushBitmap(const QImage &tile)
{
    brushTile_ = tile;
    brushStyle_ = BrushStyle::Solid;
}

void Canvas::setFontName(const QString &classicName)
{
    if (classicName != fontName_) {
        fontName_ = classicName;
        font_.reset();
    }
}

void Canvas::setFontSize(int points) { setFontHeight(pointsToPixels(points)); }

void Canvas::setFontHeight(int pixels)
{
    if (std::abs(pixels) != fontPixels_) {
        fontPixels_ = std::abs(pixels);
        font_.reset();
    }
}

void Canvas::setFontStyle(unsigned style)
{
    if (style != fontStyle_) {
        fontStyle_ = style;
        font_.reset();
    }
}

void Canvas::setFontColor(TColor c) { fontColor_ = c; }
void Canvas::setFontAngle(double degrees) { fontAngle_ = degrees; }

void Canvas::setFont(const QString &classicName, int points, unsigned style, TColor color)
{
    setFontName(classicName);
    setFontSize(points);
    setFontStyle(style);
    fontColor_ = color;
}

// Made once per change of name, size or style: a board of numbers sets the
// same font for every cell.
const QFont &Canvas::currentFont() const
{
    if (!font_)
        font_ = fontPx(fontName_, fontPixels_, fontStyle_);
    return *font_;
}

void Canvas::applyPen()
{
    if (penStyle_ == PenStyle::Clear) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen pen(toQColor(penColor_));
    pen.setWidth(penWidth_);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
}

void Canvas::applyBrush()
{
    if (brushStyle_ == BrushStyle::Clear)
        painter_.setBrush(Qt::NoBrush);
    else if (!brushTile_.isNull())
        painter_.setBrush(QBrush(shown(brushTile_)));
    else
        painter_.setBrush(toQColor(brushColor_));
}

// A pen of odd width at ratio 1 covers the whole pixels its line runs
// through (a 1 px line at x is pixel x). Qt centres a pen on the line's
// mathematical position, which at a higher ratio covers half of pixel x - 1
// and half of pixel x; shifted by half a pixel, the pen covers the same
// logical pixels as at ratio 1. An even width already does.
Canvas::StrokeShift::StrokeShift(Canvas &c, bool active)
    : painter_(c.painter_),
      shift_(active && c.penStyle_ != PenStyle::Clear && c.penWidth_ % 2 == 1 &&
                     !qFuzzyCompare(c.image_.devicePixelRatio(), 1.0)
                 ? 0.5
                 : 0.0)
{
    if (shift_ != 0)
        painter_.translate(shift_, shift_);
}

Canvas::StrokeShift::~StrokeShift()
{
    if (shift_ != 0)
        painter_.translate(-shift_, -shift_);
}

void Canvas::fillRect(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1 || brushStyle_ == BrushStyle::Clear)
        return;
    applyBrush();
    painter_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), painter_.brush());
}

void Canvas::frameRect(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    const QColor c = toQColor(brushColor_);
    painter_.fillRect(QRect(x1, y1, x2 - x1, 1), c);
    painter_.fillRect(QRect(x1, y2 - 1, x2 - x1, 1), c);
    painter_.fillRect(QRect(x1, y1, 1, y2 - y1), c);
    painter_.fillRect(QRect(x2 - 1, y1, 1, y2 - y1), c);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1)
        return;
    fillRect(x1, y1, x2, y2);
    if (penStyle_ == PenStyle::Clear)
        return;
    applyPen();
    painter_.setBrush(Qt::NoBrush);
    // The outline runs through the outermost pixels of the rectangle; a wide
    // pen is centred on it (a 3 px pen covers one pixel outside and one
    // inside); an even width puts its spare pixel left of and above the outline.
    const StrokeShift shift(*this);
    painter_.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void Canvas::roundRect(int x1, int y1, int x2, int y2, int cornerW, int cornerH)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    applyPen();
    applyBrush();
    const bool pen = penStyle_ != PenStyle::Clear;
    const QRectF r = pen ? QRectF(x1, y1, x2 - x1 - 1, y2 - y1 - 1) : QRectF(x1, y1, x2 - x1, y2 - y1);
    // Outlined, the fill lies inside the outline's path: both shift together.
    const StrokeShift shift(*this);
    painter_.drawRoundedRect(r, cornerW / 2.0, cornerH / 2.0);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1)
        return;
    applyPen();
    applyBrush();
    // Without a pen the fill alone covers the same box, so outline it in the brush colour.
    if (penStyle_ == PenStyle::Clear && brushStyle_ != BrushStyle::Clear)
        painter_.setPen(QPen(toQColor(brushColor_), 1));
    // Centred on pixel centres, a one-pixel outline covers x1..x2-1 exactly.
    painter_.drawEllipse(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));
}

void Canvas::polygon(const QList<QPoint> &points)
{
    if (points.size() < 2)
        return;
    applyPen();
    applyBrush();
    const StrokeShift shift(*this);
    painter_.drawPolygon(points.constData(), int(points.size()));
}

void Canvas::polyline(const QList<QPoint> &points)
{
    if (points.isEmpty())
        return;
    moveTo(points.first().x(), points.first().y());
    for (qsizetype i = 1; i < points.size(); ++i)
        lineTo(points[i].x(), points[i].y());
}

void Canvas::moveTo(int x, int y) { penPos_ = QPoint(x, y); }

QPoint Canvas::lastPointBefore(QPoint from, QPoint to) const
{
    // The last pixel a line from `from` to `to` covers when it stops short of `to`.
    const int dx = to.x() - from.x(), dy = to.y() - from.y();
    const int n = qMax(std::abs(dx), std::abs(dy));
    if (n <= 1)
        return from;
    return QPoint(from.x() + int(std::lround(double(dx) * (n - 1) / n)),
                  from.y() + int(std::lround(double(dy) * (n - 1) / n)));
}

void Canvas::lineTo(int x, int y)
{
    const QPoint to(x, y);
    if (penStyle_ != PenStyle::Clear && to != penPos_) {
        applyPen();
        const StrokeShift shift(*this);
        if (penWidth_ == 1) {
            const QPoint end = lastPointBefore(penPos_, to);
            painter_.drawLine(penPos_, end);
        } else {
            QPen pen = painter_.pen();
            pen.setCapStyle(Qt::RoundCap);
            painter_.setPen(pen);
            painter_.drawLine(penPos_, to);
        }
    }
    penPos_ = to;
}

void Canvas::setPixel(int x, int y, TColor c) { painter_.fillRect(QRect(x, y, 1, 1), toQColor(c)); }

TColor Canvas::pixel(int x, int y) const
{
    const QImage &img = image_;
    const qreal dpr = img.devicePixelRatio();
    const int px = int((x + 0.5) * dpr), py = int((y + 0.5) * dpr);
    if (px < 0 || py < 0 || px >= img.width() || py >= img.height())
        return clBlack;
    return fromRgb(img.pixel(px, py));
}

int Canvas::textWidth(const QString &text) const
{
    return QFontMetrics(currentFont()).horizontalAdvance(mapSymbolText(fontName_, text));
}

int Canvas::textHeight(const QString &) const { return QFontMetrics(currentFont()).height(); }

void Canvas::textOut(int x, int y, const QString &text)
{
    const QString shown = mapSymbolText(fontName_, text);
    const QFont &font = currentFont();
    const QFontMetrics fm(font);
    painter_.save();
    painter_.translate(x, y);
    if (fontAngle_ != 0)
        painter_.rotate(-fontAngle_);
    if (brushStyle_ != BrushStyle::Clear)
        painter_.fillRect(QRect(0, 0, fm.horizontalAdvance(shown), fm.height()), toQColor(brushColor_));
    painter_.setFont(font);
    painter_.setPen(toQColor(fontColor_));
    painter_.drawText(QPoint(0, fm.ascent()), shown);
    painter_.restore();
    penPos_ = QPoint(x + fm.horizontalAdvance(shown), y);
}

void Canvas::draw(int x, int y, const QImage &bitmap)
{
    if (bitmap.isNull())
        return;
    const QImage &img = shown(bitmap);
    const SmoothGrowth smooth(painter_, img, image_.devicePixelRatio());
    painter_.drawImage(QPoint(x, y), img);
}

const QImage &Canvas::shown(const QImage &bitmap) const
{
    // A bitmap made for this surface's ratio, the common case, goes straight on.
    if (bitmap.devicePixelRatio() == image_.devicePixelRatio())
        return bitmap;
    const QImage &atSurface = atRatio(bitmap, image_.devicePixelRatio());
    noteDrawn(atSurface, image_.devicePixelRatio());
    return atSurface;
}

QImage transparentCopy(const QImage &bitmap, std::optional<TColor> transparent)
{
    if (bitmap.isNull())
        return bitmap;
    QImage src = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent ? toQColor(*transparent).rgb() : (src.pixel(0, src.height() - 1) | 0xff000000u);
    for (int y = 0; y < src.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(src.scanLine(y));
        for (int x = 0; x < src.width(); ++x)
            if ((line[x] | 0xff000000u) == key)
                line[x] = 0;
    }
    QImage out = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(bitmap.devicePixelRatio());
    return out;
}

// Pictures drawn transparently are drawn again and again: keep their masked copies.
QImage cachedTransparent(const QImage &bitmap, std::optional<TColor> transparent)
{
    static QHash<QPair<qint64, qint64>, QImage> cache;
    const QPair<qint64, qint64> key(bitmap.cacheKey(), transparent ? qint64(*transparent) : -1);
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > 512)
            cache.clear();
        it = cache.insert(key, transparentCopy(bitmap, transparent));
    }
    return *it;
}

void Canvas::drawTransparent(int x, int y, const QImage &bitmap, std::optional<TColor> transparent)
{
    if (bitmap.isNull())
        return;
    const QImage img = cachedTransparent(shown(bitmap), transparent);
    const SmoothGrowth smooth(painter_, img, image_.devicePixelRatio());
    painter_.drawImage(QPoint(x, y), img);
}

void Canvas::stretchDraw(const QRect &target, const QImage &bitmap, bool transparent)
{
    if (bitmap.isNull())
        return;
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.drawImage(target, transparent ? cachedTransparent(shown(bitmap), std::nullopt) : shown(bitmap));
    painter_.restore();
}

void Canvas::drawAnd(int x, int y, const QImage &bitmap)
{
    if (bitmap.isNull())
        return;
    painter_.save();
    painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter_.drawImage(QPoint(x, y), shown(bitmap).convertToFormat(QImage::Format_RGB32));
    painter_.restore();
}

void Canvas::copyRect(const QRect &target, const QImage &source, const QRect &sourceRect)
{
    const qreal dpr = source.devicePixelRatio();
    const QRectF src(sourceRect.x() * dpr, sourceRect.y() * dpr, sourceRect.width() * dpr, sourceRect.height() * dpr);
    painter_.drawImage(QRectF(target), source, src);
}

} // namespace ui
