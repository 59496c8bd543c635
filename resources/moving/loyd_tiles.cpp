// The four blocks of Loyd's sliding puzzle (door 15), numbered 7007..7010 as
// the window loads them: 7007 the big square (160 x 160), 7008 the wide
// block (160 x 80), 7009 the tall block (80 x 160), 7010 the small square
// (80 x 80). Each is a green-yellow tile lit from the upper left: a light
// bevel along the top and left edges, a dark one along the bottom and right,
// mitred at the corners, round a gently shaded face with a faint grain, as a
// painted wooden block looks. The window paints the block's number on it.
// Like the classic bitmaps, each keeps to at most 256 colours. On a denser
// screen the same shapes are drawn with the screen's pixels: the bevel lines
// and grain keep their logical width, and their edges stay hard.
#include "ui/pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>

namespace {

constexpr int kCell = 80;
constexpr int kBevel = 7;

const QColor kOutline(70, 84, 10);
const QColor kBevelLight(236, 244, 150);
const QColor kBevelLightInner(214, 230, 104);
const QColor kBevelDark(112, 132, 22);
const QColor kBevelDarkInner(142, 164, 34);
const QColor kFaceLight(208, 226, 84);
const QColor kFaceDark(176, 198, 50);
const QColor kGrain(166, 188, 44);
const QColor kInnerEdge(150, 172, 38);

// Two bands of a bevel side, outer and inner half, as a mitred trapezoid.
void bevelSide(QPainter &p, const QPolygon &outer, const QPolygon &inner, const QColor &a, const QColor &b)
{
    p.setBrush(a);
    p.drawPolygon(outer);
    p.setBrush(b);
    p.drawPolygon(inner);
}

QImage drawTile(int width, int height, qreal ratio)
{
    QImage img = ui::pictureBitmap(width, height, ratio, kFaceLight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    // A one-pixel line at ratio 1 covers the pixels right of and below its
    // coordinates; a pen of one logical pixel at another ratio runs along
    // the middle of them, so its lines are shifted there by half a pixel.
    const QPointF onPixels = qFuzzyCompare(ratio, 1.0) ? QPointF() : QPointF(0.5, 0.5);

    // The face: lighter towards the upper left, with fine diagonal grain.
    QLinearGradient face(0, 0, width, height);
    face.setColorAt(0.0, kFaceLight);
    face.setColorAt(1.0, kFaceDark);
    p.fillRect(QRect(0, 0, width, height), face);
    p.setPen(QPen(kGrain, 1));
    for (int k = -height; k < width; k += 9)
        p.drawLine(QPointF(k, height) + onPixels, QPointF(k + height / 3, 0) + onPixels);
    p.setPen(Qt::NoPen);

    const int w = width, h = height, b = kBevel, m = kBevel / 2;
    // Light bevel: top and left; dark bevel: bottom and right. The inner
    // half of each is a shade closer to the face.
    bevelSide(p, QPolygon({{0, 0}, {w, 0}, {w - m, m}, {m, m}}),
              QPolygon({{m, m}, {w - m, m}, {w - b, b}, {b, b}}), kBevelLight, kBevelLightInner);
    bevelSide(p, QPolygon({{0, 0}, {m, m}, {m, h - m}, {0, h}}),
              QPolygon({{m, m}, {b, b}, {b, h - b}, {m, h - m}}), kBevelLight, kBevelLightInner);
    bevelSide(p, QPolygon({{0, h}, {m, h - m}, {w - m, h - m}, {w, h}}),
              QPolygon({{m, h - m}, {b, h - b}, {w - b, h - b}, {w - m, h - m}}), kBevelDark, kBevelDarkInner);
    bevelSide(p, QPolygon({{w, 0}, {w, h}, {w - m, h - m}, {w - m, m}}),
              QPolygon({{w - m, m}, {w - m, h - m}, {w - b, h - b}, {w - b, b}}), kBevelDark, kBevelDarkInner);

    // A fine line where the face meets the bevel, and a dark rim round the
    // block, so that neighbouring blocks stay apart on the tray.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInnerEdge, 1));
    p.drawRect(QRectF(b, b, w - 2 * b - 1, h - 2 * b - 1).translated(onPixels));
    p.setPen(QPen(kOutline, 1));
    p.drawRect(QRectF(0, 0, w - 1, h - 1).translated(onPixels));
    p.end();

    // 256 colours, as the classic bitmap had.
    QImage tile = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
                      .convertToFormat(QImage::Format_RGB32);
    tile.setDevicePixelRatio(img.devicePixelRatio());
    return tile;
}

QImage drawBigSquare(qreal ratio) { return drawTile(2 * kCell, 2 * kCell, ratio); }
QImage drawWideBlock(qreal ratio) { return drawTile(2 * kCell, kCell, ratio); }
QImage drawTallBlock(qreal ratio) { return drawTile(kCell, 2 * kCell, ratio); }
QImage drawSmallSquare(qreal ratio) { return drawTile(kCell, kCell, ratio); }

const ui::PictureRegistration r7007("7007", &drawBigSquare, 7007);
const ui::PictureRegistration r7008("7008", &drawWideBlock, 7008);
const ui::PictureRegistration r7009("7009", &drawTallBlock, 7009);
const ui::PictureRegistration r7010("7010", &drawSmallSquare, 7010);

} // namespace
