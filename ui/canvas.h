#pragma once
// Canvas: drawing with the classic form toolkit's rules on top of QPainter.
//  - Rectangles and ellipses run from (x1, y1) to (x2, y2) with the right and
//    bottom edges exclusive; a line to a point stops one pixel short of it.
//  - Text is placed with its top-left corner at the given point, on the brush
//    colour unless the brush is clear.
//  - Setting a brush colour makes a clear brush solid again.
//  - Shapes have no anti-aliasing.
// All coordinates are the logical pixels of the window; the image drawn on may
// carry a device pixel ratio, and pixel reads take the logical coordinates.
#include "ui/color.h"
#include "ui/fonts.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <optional>

namespace ui {

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

// A white off-screen bitmap of the given logical size at the device pixel ratio.
QImage makeBitmap(int width, int height, qreal devicePixelRatio = 1.0);
// An off-screen bitmap kept between paints: made anew when its size or
// ratio changed, else only filled white again.
void prepareBitmap(QImage &bitmap, int width, int height, qreal devicePixelRatio);

class Canvas {
public:
    explicit Canvas(QImage &image);
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    int width() const;
    int height() const;
    QImage &image() { return image_; }
    QPainter &painter() { return painter_; }

    // Pen.
    void setPenColor(TColor c);
    void setPenWidth(int w);
    void setPenStyle(PenStyle s);
    TColor penColor() const { return penColor_; }

    // Brush. A colour makes the brush solid; a bitmap is tiled.
    void setBrushColor(TColor c);
    void setBrushStyle(BrushStyle s);
    void setBrushBitmap(const QImage &tile);
    TColor brushColor() const { return brushColor_; }
    BrushStyle brushStyle() const { return brushStyle_; }

    // Font.
    void setFontName(const QString &classicName);
    void setFontSize(int points);
    void setFontHeight(int pixels);
    void setFontStyle(unsigned style);
    void setFontColor(TColor c);
    void setFontAngle(double degrees); // counter-clockwise, as the classic escapement
    void setFont(const QString &classicName, int points, unsigned style = fsNone, TColor color = clBlack);
    const QString &fontName() const { return fontName_; }
    int fontPixelSize() const { return fontPixels_; }
    TColor fontColor() const { return fontColor_; }

    // Shapes.
    void rectangle(int x1, int y1, int x2, int y2);
    void rectangle(const QRect &r) { rectangle(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
    void fillRect(int x1, int y1, int x2, int y2);  // brush only
    void frameRect(int x1, int y1, int x2, int y2); // one-pixel border in the brush colour
    void roundRect(int x1, int y1, int x2, int y2, int cornerW, int cornerH);
    void ellipse(int x1, int y1, int x2, int y2);
    void polygon(const QList<QPoint> &points);
    void polyline(const QList<QPoint> &points);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    QPoint penPos() const { return penPos_; }
    void setPixel(int x, int y, TColor c);
    TColor pixel(int x, int y) const;

    // Text.
    void textOut(int x, int y, const QString &text);
    int textWidth(const QString &text) const;
    int textHeight(const QString &text) const;

    // Bitmaps, at their own size unless a target rectangle is given.
    void draw(int x, int y, const QImage &bitmap);
    // Leaves out one colour: the given one, or the bitmap's bottom-left pixel.
    void drawTransparent(int x, int y, const QImage &bitmap, std::optional<TColor> transparent = std::nullopt);
    void stretchDraw(const QRect &target, const QImage &bitmap, bool transparent = false);
    // Bitwise AND of the bitmap with what is already there.
    void drawAnd(int x, int y, const QImage &bitmap);
    void copyRect(const QRect &target, const QImage &source, const QRect &sourceRect);

private:
    // While alive, strokes cover the same logical pixels at any ratio.
    class StrokeShift {
    public:
        explicit StrokeShift(Canvas &c, bool active = true);
        ~StrokeShift();
        StrokeShift(const StrokeShift &) = delete;
        StrokeShift &operator=(const StrokeShift &) = delete;

    private:
        QPainter &painter_;
        qreal shift_;
    };
    // The bitmap as drawn at this canvas's ratio.
    const QImage &shown(const QImage &bitmap) const;
    void applyPen();
    void applyBrush();
    const QFont &currentFont() const;
    QPoint lastPointBefore(QPoint from, QPoint to) const;

    QImage &image_;
    QPainter painter_;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    TColor brushColor_ = clWhite;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    QImage brushTile_;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    int fontPixels_ = 11;
    unsigned fontStyle_ = fsNone;
    mutable std::optional<QFont> font_; // made from the three above when first needed
    TColor fontColor_ = clBlack;
    double fontAngle_ = 0;
    QPoint penPos_;
};

// While alive, an image the painter grows by a fraction of a pixel (a
// one-size photograph on a screen of ratio 1.25 or 1.5) is drawn smoothly.
class SmoothGrowth {
public:
    SmoothGrowth(QPainter &painter, const QImage &image, qreal surfaceRatio);
    ~SmoothGrowth();
    SmoothGrowth(const SmoothGrowth &) = delete;
    SmoothGrowth &operator=(const SmoothGrowth &) = delete;

private:
    QPainter &painter_;
    bool switched_ = false;
};

// A copy of the bitmap in which one colour (or the bottom-left pixel's) is
// transparent; premultiplied, so drawing it often is cheap.
QImage transparentCopy(const QImage &bitmap, std::optional<TColor> transparent = std::nullopt);
// The same, made once per picture and kept.
QImage cachedTransparent(const QImage &bitmap, std::optional<TColor> transparent = std::nullopt);

} // namespace ui
