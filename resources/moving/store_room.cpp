// The four 32 x 32 pictures of the box-pushing store room (door 10), numbered
// 3777..3780 as the window loads them:
//  3777 a wooden crate: a frame of dark boards round light planks, a
//       diagonal brace and a nail in every corner;
//  3778 the elf Leopold on white: a green, frog-faced elf with big bulging
//       eyes on top of his head, a wide grin and a red pointed cap, in a red
//       tunic; the window combines him with the floor by AND, so everything
//       round him is pure white;
//  3779 a wall of red bricks in three courses with grey mortar;
//  3780 the same elf on grey, for the elf standing on a target place.
// Each is drawn smoothly and then kept to its own sixteen colours, as the
// classic 16-colour bitmaps are; at a denser screen's ratio every edge is
// drawn at that resolution, from the same shapes in the picture's own pixels.
#include "ui/pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <vector>

namespace {

constexpr int kSize = 32;

// Each pixel becomes the nearest colour of the palette (every pixel of the
// image, at whatever ratio it was drawn).
QImage keepTo(const QImage &drawn, const std::vector<QColor> &palette)
{
    QImage img = drawn.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = line[x];
            int best = 0, bestDistance = INT_MAX;
            for (std::size_t i = 0; i < palette.size(); ++i) {
                const int dr = qRed(p) - palette[i].red(), dg = qGreen(p) - palette[i].green(),
                          db = qBlue(p) - palette[i].blue();
                const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (d < bestDistance) {
                    bestDistance = d;
                    best = int(i);
                }
            }
            line[x] = palette[std::size_t(best)].rgb();
        }
    }
    return img;
}

// ---------------------------------------------------------------- crate

const QColor kBoardDark(104, 58, 22);
const QColor kBoard(150, 92, 40);
const QColor kPlankLight(222, 170, 96);
const QColor kPlank(196, 138, 66);
const QColor kGrain(166, 112, 50);
const QColor kCrateEdge(60, 32, 12);
const QColor kNail(40, 40, 44);
const QColor kNailShine(190, 190, 196);

QImage drawCrate(qreal ratio)
{
    QImage img = ui::pictureBitmap(kSize, kSize, ratio, kCrateEdge);
    QPainter p(&img);

    // Planks: four horizontal boards inside the frame, each lit from above.
    for (int i = 0; i < 4; ++i) {
        const QRect plank(4, 4 + i * 6, 24, 6);
        QLinearGradient g(plank.topLeft(), plank.bottomLeft());
        g.setColorAt(0.0, kPlankLight);
        g.setColorAt(1.0, kPlank);
        p.fillRect(plank, g);
        p.fillRect(QRect(4, plank.bottom(), 24, 1), kGrain); // the gap to the next plank
        // A few grain strokes, one pixel high.
        p.fillRect(QRect(6 + (i * 7) % 11, plank.top() + 2, 8, 1), kGrain);
        p.fillRect(QRect(16 + (i * 5) % 8, plank.top() + 4, 7, 1), kGrain);
    }

    // The diagonal brace from the lower left to the upper right.
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath brace;
    brace.moveTo(4, 24);
    brace.lineTo(8, 28);
    brace.lineTo(28, 8);
    brace.lineTo(24, 4);
    brace.closeSubpath();
    p.setPen(QPen(kCrateEdge, 1));
    p.setBrush(kBoard);
    p.drawPath(brace);
    p.setRenderHint(QPainter::Antialiasing, false);

    // The frame: four dark boards, lighter on their outer top and left edge.
    p.setPen(Qt::NoPen);
    for (const QRect &r : {QRect(1, 1, 30, 3), QRect(1, 28, 30, 3), QRect(1, 1, 3, 30), QRect(28, 1, 3, 30)})
        p.fillRect(r, kBoard);
    p.fillRect(QRect(1, 1, 30, 1), kPlank);
    p.fillRect(QRect(1, 1, 1, 30), kPlank);
    p.fillRect(QRect(1, 30, 30, 1), kBoardDark);
    p.fillRect(QRect(30, 1, 1, 30), kBoardDark);
    p.fillRect(QRect(4, 4, 24, 1), kBoardDark); // shadow of the top board on the planks
    p.fillRect(QRect(4, 4, 1, 24), kBoardDark);

    // A nail in every corner.
    for (const QPoint &n : {QPoint(2, 2), QPoint(28, 2), QPoint(2, 28), QPoint(28, 28)}) {
        p.fillRect(QRect(n, QSize(2, 2)), kNail);
        p.fillRect(QRect(n, QSize(1, 1)), kNailShine);
    }
    p.end();
    return keepTo(img, {kCrateEdge, kBoardDark, kBoard, kPlankLight, kPlank, kGrain, kNail, kNailShine,
                        QColor(178, 120, 56), QColor(128, 74, 30), QColor(208, 156, 82), QColor(84, 46, 16)});
}

// ---------------------------------------------------------------- elf

const QColor kSkin(70, 178, 60);
const QColor kSkinLight(140, 220, 110);
const QColor kSkinDark(30, 110, 30);
const QColor kOutline(20, 60, 20);
const QColor kEyeWhite(255, 255, 255);
const QColor kPupil(0, 0, 0);
const QColor kMouth(120, 20, 30);
const QColor kCap(214, 30, 30);
const QColor kCapDark(140, 10, 16);
const QColor kTrim(252, 252, 246);
const QColor kTrimShade(150, 144, 134);
const QColor kBoot(90, 50, 20);
const QColor kBelt(240, 200, 40);

// The elf is drawn smoothly on a clear ground and then set on the picture's
// ground with a hard silhouette: a pixel the figure covers at least half
// becomes the nearest of its colours, every other pixel stays ground. So no
// pale or grey ring shows round him on the white floor or on the grey place.
QImage drawElf(const QColor &background, qreal ratio)
{
    QImage img = ui::pictureBitmap(kSize, kSize, ratio, Qt::transparent, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);

    // Legs and boots.
    p.setPen(Qt::NoPen);
    p.setBrush(kSkinDark);
    p.drawRect(QRectF(11.5, 25, 3, 4));
    p.drawRect(QRectF(17.5, 25, 3, 4));
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(kBoot);
    p.drawRoundedRect(QRectF(9, 28.4, 6, 3.1), 1.2, 1.2);
    p.drawRoundedRect(QRectF(17, 28.4, 6, 3.1), 1.2, 1.2);

    // The red tunic with a yellow belt, and the green arms.
    p.setPen(QPen(kCapDark, 1));
    p.setBrush(kCap);
    QPainterPath tunic;
    tunic.moveTo(11, 19);
    tunic.lineTo(21, 19);
    tunic.lineTo(23.5, 26.5);
    tunic.lineTo(8.5, 26.5);
    tunic.closeSubpath();
    p.drawPath(tunic);
    p.setPen(Qt::NoPen);
    p.setBrush(kBelt);
    p.drawRect(QRectF(10, 22.5, 12, 1.6));
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kSkin);
    p.drawEllipse(QRectF(5, 20, 4.5, 5));
    p.drawEllipse(QRectF(22.5, 20, 4.5, 5));

    // The wide frog head.
    QRadialGradient head(QPointF(13, 12), 12);
    head.setColorAt(0.0, kSkinLight);
    head.setColorAt(0.6, kSkin);
    head.setColorAt(1.0, kSkinDark);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(head);
    p.drawEllipse(QRectF(4.5, 8.5, 23, 13));

    // The red pointed cap between the eyes, its tip bent over to the right
    // with a pompom, and a fur brim; brim and pompom are white fur edged in
    // grey, so they show on the white floor.
    p.setBrush(kCap);
    p.setPen(QPen(kCapDark, 1));
    QPainterPath cap;
    cap.moveTo(10.5, 10);
    cap.cubicTo(12, 4.5, 16, 2.2, 22.5, 3.2);
    cap.cubicTo(19, 5, 20.5, 7.5, 21.5, 10);
    cap.closeSubpath();
    p.drawPath(cap);
    QRadialGradient fur(QPointF(23.2, 2.8), 3.2);
    fur.setColorAt(0.0, kTrim);
    fur.setColorAt(0.55, kTrim);
    fur.setColorAt(1.0, kTrimShade);
    p.setPen(QPen(kTrimShade, 0.9));
    p.setBrush(fur);
    p.drawEllipse(QPointF(24, 3.6), 2.6, 2.6);
    p.setBrush(kTrim);
    p.drawRoundedRect(QRectF(9.6, 8.3, 12.8, 3.2), 1.4, 1.4);

    // The bulging eyes on top of the head, looking ahead.
    for (double x : {4.5, 19.5}) {
        p.setPen(QPen(kOutline, 1));
        p.setBrush(kSkin);
        p.drawEllipse(QRectF(x, 4.5, 8, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(kEyeWhite);
        p.drawEllipse(QRectF(x + 1.5, 6, 5, 5));
        p.setBrush(kPupil);
        p.drawEllipse(QRectF(x + 3, 7.5, 2.5, 3));
    }

    // Nostrils and the wide grin from cheek to cheek.
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(QRectF(14, 13.5, 1.2, 1.2));
    p.drawEllipse(QRectF(17, 13.5, 1.2, 1.2));
    p.setPen(QPen(kMouth, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath grin;
    grin.moveTo(8, 15);
    grin.quadTo(16, 21.5, 24, 15);
    p.drawPath(grin);
    p.end();

    // The figure's own colours, as if each pixel were covered whole.
    QImage opaque = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < opaque.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(opaque.scanLine(y));
        for (int x = 0; x < opaque.width(); ++x)
            line[x] |= 0xff000000u;
    }
    const QImage figure = keepTo(opaque,
                                 {kSkin, kSkinLight, kSkinDark, kOutline, kEyeWhite, kPupil, kMouth, kCap, kCapDark,
                                  kTrim, kTrimShade, kBoot, kBelt, QColor(104, 200, 84), QColor(50, 144, 44)});
    QImage out = ui::pictureBitmap(kSize, kSize, ratio, background);
    for (int y = 0; y < out.height(); ++y) {
        const auto *alpha = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        const auto *colour = reinterpret_cast<const QRgb *>(figure.constScanLine(y));
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(alpha[x]) >= 128)
                line[x] = colour[x];
    }
    return out;
}

QImage drawElfOnWhite(qreal ratio) { return drawElf(Qt::white, ratio); }
QImage drawElfOnGrey(qreal ratio) { return drawElf(QColor(128, 128, 128), ratio); }

// ---------------------------------------------------------------- bricks

const QColor kMortar(196, 190, 178);
const QColor kMortarDark(150, 144, 134);
const QColor kBrick(178, 44, 30);
const QColor kBrickLight(214, 84, 58);
const QColor kBrickDark(126, 26, 18);

QImage drawBricks(qreal ratio)
{
    QImage img = ui::pictureBitmap(kSize, kSize, ratio, kMortar);
    QPainter p(&img);
    // Courses of 10 pixels (9 brick, 1 mortar below); bricks 15 wide with 1
    // of mortar, every other course shifted by half a brick.
    constexpr int kCourse = 11;
    std::uint32_t speck = 3779u;
    for (int course = 0; course * kCourse < kSize; ++course) {
        const int top = course * kCourse;
        const int shift = course % 2 ? -8 : 0;
        for (int left = shift; left < kSize; left += 16) {
            const QRect brick(left, top, 15, kCourse - 1);
            QLinearGradient g(brick.topLeft(), brick.bottomRight());
            g.setColorAt(0.0, kBrickLight);
            g.setColorAt(0.45, kBrick);
            g.setColorAt(1.0, kBrickDark);
            p.fillRect(brick, g);
            // A light top edge and a dark bottom edge on each brick.
            p.fillRect(QRect(brick.left(), brick.top(), brick.width(), 1), kBrickLight);
            p.fillRect(QRect(brick.left(), brick.bottom(), brick.width(), 1), kBrickDark);
            // A few dark specks in the clay.
            for (int k = 0; k < 4; ++k) {
                speck = speck * 1103515245u + 12345u;
                const int x = brick.left() + 2 + int((speck >> 16) % 11);
                const int y = brick.top() + 2 + int((speck >> 8) % 6);
                p.fillRect(QRect(x, y, 1, 1), kBrickDark);
            }
        }
        // The shadowed lower edge of the mortar joint.
        p.fillRect(QRect(0, top + kCourse - 1, kSize, 1), kMortarDark);
    }
    p.end();
    return keepTo(img, {kMortar, kMortarDark, kBrick, kBrickLight, kBrickDark, QColor(196, 64, 44),
                        QColor(152, 34, 24), QColor(232, 110, 84), QColor(172, 166, 156)});
}

const ui::PictureRegistration crateRegistration("STORE_CRATE", &drawCrate, 3777);
const ui::PictureRegistration elfRegistration("STORE_ELF", &drawElfOnWhite, 3778);
const ui::PictureRegistration bricksRegistration("STORE_BRICKS", &drawBricks, 3779);
const ui::PictureRegistration elfOnPlaceRegistration("STORE_ELF_ON_PLACE", &drawElfOnGrey, 3780);

} // namespace
