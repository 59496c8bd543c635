// The eleven 32 x 32 sprites of the labyrinth (door 4), numbered 4400..4410
// as the window loads them: exit, elf, wall, diamond, converter wall, earth,
// ball, circling monster, skeleton, round-headed monster and the elf on
// white for the life icons. The elf, the round-headed monster and the life
// icon keep to the sixteen colours of the classic palette and are drawn
// without smoothing; the others are full-colour and shaded. Each is drawn
// for the screen's pixel ratio: on a denser screen the pixel art's boxes
// cover whole blocks of screen pixels and its round parts and all the shaded
// shapes are drawn with the finer edges the screen can show.
#include "ui/pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr int kSize = 32;

// The classic sixteen colours.
const QColor kBlack(0, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kSilver(192, 192, 192);
const QColor kWhite(255, 255, 255);

// A sprite's bitmap at the ratio; its painters work in the sprite's own
// 32 x 32 pixels, so every shape is drawn at the screen's resolution.
QImage blank(const QColor &background, qreal ratio) { return ui::pictureBitmap(kSize, kSize, ratio, background); }

void box(QPainter &p, int x, int y, int w, int h, const QColor &c) { p.fillRect(x, y, w, h, c); }

// 4400: green concentric squares on black, bright at the rim, dark inside,
// like a shaft leading away.
QImage drawExit(qreal ratio)
{
    QImage img = blank(kBlack, ratio);
    QPainter p(&img);
    for (int ring = 0; ring < 8; ++ring) {
        const int inset = 1 + ring * 2;
        const int size = kSize - 2 * inset;
        if (size <= 0)
            break;
        const int shade = 255 - ring * 26;
        const QColor c = ring % 2 == 0 ? QColor(40, shade, 60) : QColor(0, shade / 3, 0);
        p.setPen(Qt::NoPen);
        p.fillRect(inset, inset, size, size, c);
    }
    p.fillRect(14, 14, 4, 4, QColor(180, 255, 180));
    return img;
}

// The elf: a Christmas elf in a red pointed cap with a white brim and
// pompom, a yellow face with pointed ears, a short red jacket with a belt,
// yellow hands, long green legs lit on their outer side and red shoes with
// curled toes that end in a yellow bell; everything that must show on the
// black board is bright.
QImage drawElfOn(const QColor &background, qreal ratio)
{
    QImage img = blank(background, ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);

    // Legs, four pixels long, and the shoes: a red upper, a dark sole, the
    // toe curled up to a bell.
    box(p, 12, 26, 3, 4, kGreen);
    box(p, 17, 26, 3, 4, kGreen);
    box(p, 12, 26, 1, 4, kLime);
    box(p, 19, 26, 1, 4, kLime);
    box(p, 9, 30, 6, 1, kRed);
    box(p, 17, 30, 6, 1, kRed);
    box(p, 10, 31, 5, 1, kMaroon);
    box(p, 17, 31, 5, 1, kMaroon);
    box(p, 8, 29, 1, 2, kRed);
    box(p, 23, 29, 1, 2, kRed);
    box(p, 8, 28, 1, 1, kYellow);
    box(p, 23, 28, 1, 1, kYellow);
    // A short jacket with a belt, arms and hands.
    p.setBrush(kRed);
    p.drawRoundedRect(QRect(10, 20, 12, 6), 2, 2);
    box(p, 10, 24, 12, 1, kBlack);
    box(p, 15, 24, 2, 1, kYellow);
    box(p, 15, 21, 2, 1, kWhite);
    box(p, 6, 21, 4, 3, kRed);
    box(p, 22, 21, 4, 3, kRed);
    box(p, 4, 22, 3, 3, kYellow);
    box(p, 25, 22, 3, 3, kYellow);
    // Pointed ears and the round face.
    p.setBrush(kYellow);
    p.drawPolygon(QPolygon({QPoint(11, 13), QPoint(5, 11), QPoint(11, 17)}));
    p.drawPolygon(QPolygon({QPoint(20, 13), QPoint(26, 11), QPoint(20, 17)}));
    p.drawEllipse(QRect(10, 9, 12, 11));
    // Eyes with a glint, a red nose, a smile.
    box(p, 13, 13, 2, 3, kBlack);
    box(p, 17, 13, 2, 3, kBlack);
    box(p, 13, 13, 1, 1, kWhite);
    box(p, 17, 13, 1, 1, kWhite);
    box(p, 15, 16, 2, 1, kRed);
    box(p, 12, 17, 1, 1, kMaroon);
    box(p, 19, 17, 1, 1, kMaroon);
    box(p, 13, 18, 6, 1, kMaroon);
    // The cap: a red cone flopping to the right, a fur brim, a pompom.
    p.setBrush(kRed);
    p.drawPolygon(QPolygon({QPoint(9, 10), QPoint(22, 10), QPoint(21, 5), QPoint(26, 3), QPoint(18, 1),
                            QPoint(12, 4)}));
    // The fur is edged in silver, so it shows on white as well.
    box(p, 9, 8, 14, 3, kSilver);
    box(p, 10, 8, 12, 2, kWhite);
    p.setBrush(kSilver);
    p.drawEllipse(QRect(24, 0, 7, 7));
    p.setBrush(kWhite);
    p.drawEllipse(QRect(25, 1, 4, 4));
    return img;
}

QImage drawElf(qreal ratio) { return drawElfOn(kBlack, ratio); }
QImage drawLifeIcon(qreal ratio) { return drawElfOn(kWhite, ratio); }

// 4402: white bricks on black, in bond, each with a lit top and a shaded foot.
QImage drawWall(qreal ratio)
{
    QImage img = blank(kBlack, ratio);
    QPainter p(&img);
    const int brickH = 8;
    for (int row = 0; row < kSize / brickH; ++row) {
        const int y = row * brickH;
        const int shift = row % 2 == 0 ? 0 : -8;
        for (int x = shift; x < kSize; x += 16) {
            const QRect brick(x + 1, y + 1, 14, brickH - 2);
            QLinearGradient g(brick.topLeft(), brick.bottomLeft());
            g.setColorAt(0, QColor(255, 255, 255));
            g.setColorAt(0.6, QColor(225, 225, 230));
            g.setColorAt(1, QColor(165, 165, 175));
            p.fillRect(brick, g);
        }
    }
    return img;
}

// 4403: a cut gem in orange and yellow, its facets lit from the upper left.
QImage drawDiamond(qreal ratio)
{
    QImage img = blank(kBlack, ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const QPointF left(3, 13), right(29, 13), bottom(16, 30);
    const QPointF crownL(10, 3), crownR(22, 3), tableL(11, 13), tableR(21, 13);
    auto facet = [&](std::initializer_list<QPointF> pts, const QColor &c) {
        p.setBrush(c);
        p.drawPolygon(QPolygonF(QList<QPointF>(pts)));
    };
    // Crown.
    facet({crownL, crownR, tableR, tableL}, QColor(255, 240, 80));
    facet({crownL, tableL, left}, QColor(255, 255, 170));
    facet({crownR, right, tableR}, QColor(255, 170, 20));
    // Pavilion.
    facet({left, tableL, bottom}, QColor(255, 200, 40));
    facet({tableL, tableR, bottom}, QColor(255, 140, 0));
    facet({tableR, right, bottom}, QColor(210, 90, 0));
    // Edges and a sparkle.
    p.setPen(QPen(QColor(255, 255, 220), 1));
    p.drawLine(left, right);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(12, 7), 1.4, 1.4);
    return img;
}

// 4404: grey rings set in blue, as rivets in a plate.
QImage drawConverterWall(qreal ratio)
{
    QImage img = blank(QColor(0, 0, 170), ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (int cy : {8, 24}) {
        for (int cx : {8, 24}) {
            QRadialGradient g(QPointF(cx - 2, cy - 2), 8);
            g.setColorAt(0, QColor(235, 235, 240));
            g.setColorAt(0.55, QColor(160, 160, 170));
            g.setColorAt(1, QColor(80, 80, 95));
            p.setBrush(g);
            p.drawEllipse(QPointF(cx, cy), 6.5, 6.5);
            p.setBrush(QColor(0, 0, 120));
            p.drawEllipse(QPointF(cx, cy), 2.5, 2.5);
        }
    }
    p.setPen(QPen(QColor(60, 60, 230), 1));
    p.drawLine(0, 0, 31, 0);
    p.drawLine(0, 0, 0, 31);
    return img;
}

// 4405: brown earth full of yellow and dark speckles, the same every time.
// A speckle is one of the sprite's pixels, a block of the screen's pixels on
// a denser screen.
QImage drawEarth(qreal ratio)
{
    QImage img = blank(QColor(130, 80, 35), ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    quint32 seed = 4405;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int i = 0; i < 150; ++i) {
        const int x = int(next() % kSize), y = int(next() % kSize);
        const int kind = int(next() % 5);
        const QColor c = kind == 0   ? QColor(240, 210, 60)
                         : kind == 1 ? QColor(200, 160, 50)
                         : kind == 2 ? QColor(85, 50, 20)
                         : kind == 3 ? QColor(160, 105, 50)
                                     : QColor(110, 65, 25);
        p.fillRect(x, y, 1, 1, c);
        if (kind <= 1 && x + 1 < kSize)
            p.fillRect(x + 1, y, 1, 1, c.darker(115));
    }
    p.end();
    return img;
}

// 4406: a heavy purple ball, lit from the upper left.
QImage drawBall(qreal ratio)
{
    QImage img = blank(kBlack, ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    QRadialGradient g(QPointF(11, 10), 20, QPointF(11, 10));
    g.setColorAt(0, QColor(245, 200, 255));
    g.setColorAt(0.25, QColor(190, 80, 220));
    g.setColorAt(0.7, QColor(110, 20, 140));
    g.setColorAt(1, QColor(50, 0, 70));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    return img;
}

// 4407: the circling monster, a horned red head with glaring eyes and teeth,
// a green body with claws, blue legs.
QImage drawCirclingMonster(qreal ratio)
{
    QImage img = blank(kBlack, ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // Legs.
    p.setBrush(QColor(40, 70, 230));
    p.drawRect(QRectF(9, 23, 5, 7));
    p.drawRect(QRectF(18, 23, 5, 7));
    p.setBrush(QColor(20, 40, 160));
    p.drawRect(QRectF(7, 29, 8, 3));
    p.drawRect(QRectF(17, 29, 8, 3));
    // Body and clawed arms.
    QLinearGradient body(QPointF(0, 15), QPointF(0, 25));
    body.setColorAt(0, QColor(70, 210, 70));
    body.setColorAt(1, QColor(20, 110, 20));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(8, 15, 16, 10), 3, 3);
    p.drawRect(QRectF(2, 16, 7, 3));
    p.drawRect(QRectF(23, 16, 7, 3));
    p.setBrush(QColor(230, 230, 200));
    for (qreal x : {1.0, 29.0}) {
        p.drawPolygon(QPolygonF({QPointF(x, 19), QPointF(x + 1, 23), QPointF(x + 2, 19)}));
    }
    // Horns and head.
    p.setBrush(QColor(240, 230, 190));
    p.drawPolygon(QPolygonF({QPointF(7, 6), QPointF(4, 0), QPointF(11, 4)}));
    p.drawPolygon(QPolygonF({QPointF(25, 6), QPointF(28, 0), QPointF(21, 4)}));
    QLinearGradient head(QPointF(0, 2), QPointF(0, 16));
    head.setColorAt(0, QColor(255, 80, 60));
    head.setColorAt(1, QColor(170, 0, 0));
    p.setBrush(head);
    p.drawPolygon(QPolygonF({QPointF(6, 5), QPointF(26, 5), QPointF(24, 15), QPointF(8, 15)}));
    // Slanted eyes.
    p.setBrush(QColor(255, 240, 0));
    p.drawPolygon(QPolygonF({QPointF(9, 7), QPointF(14, 9), QPointF(9, 10)}));
    p.drawPolygon(QPolygonF({QPointF(23, 7), QPointF(18, 9), QPointF(23, 10)}));
    p.setBrush(kBlack);
    p.drawRect(QRectF(10, 8, 2, 2));
    p.drawRect(QRectF(20, 8, 2, 2));
    // Mouth with fangs.
    p.drawRect(QRectF(11, 12, 10, 2));
    p.setBrush(kWhite);
    p.drawPolygon(QPolygonF({QPointF(12, 12), QPointF(13, 14.5), QPointF(14, 12)}));
    p.drawPolygon(QPolygonF({QPointF(18, 12), QPointF(19, 14.5), QPointF(20, 12)}));
    return img;
}

// 4408: what is left of the elf, a white skeleton.
QImage drawSkeleton(qreal ratio)
{
    QImage img = blank(kBlack, ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor bone(240, 240, 230);
    // Skull and jaw.
    p.setPen(Qt::NoPen);
    p.setBrush(bone);
    p.drawEllipse(QRectF(10, 1, 12, 10));
    p.drawRect(QRectF(12, 8, 8, 4));
    p.setBrush(kBlack);
    p.drawEllipse(QRectF(12, 4, 3.5, 3.5));
    p.drawEllipse(QRectF(16.5, 4, 3.5, 3.5));
    p.drawPolygon(QPolygonF({QPointF(16, 7.5), QPointF(15, 9.5), QPointF(17, 9.5)}));
    for (int x = 13; x <= 18; x += 2)
        p.drawRect(QRectF(x, 10.5, 1, 1.5));
    // Spine, ribs, pelvis.
    p.setPen(QPen(bone, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 12), QPointF(16, 23));
    for (int i = 0; i < 3; ++i) {
        const qreal y = 14.5 + i * 2.5;
        const qreal w = 5.5 - i * 0.8;
        p.drawArc(QRectF(16 - w, y - 1, 2 * w, 4), 20 * 16, 140 * 16);
    }
    p.drawLine(QPointF(12.5, 23), QPointF(19.5, 23));
    // Arms.
    p.drawLine(QPointF(11, 13.5), QPointF(7, 19));
    p.drawLine(QPointF(7, 19), QPointF(6, 23));
    p.drawLine(QPointF(21, 13.5), QPointF(25, 19));
    p.drawLine(QPointF(25, 19), QPointF(26, 23));
    p.drawLine(QPointF(11, 13.5), QPointF(21, 13.5));
    // Legs and feet.
    p.drawLine(QPointF(13, 23.5), QPointF(12, 30));
    p.drawLine(QPointF(19, 23.5), QPointF(20, 30));
    p.drawLine(QPointF(12, 30), QPointF(9.5, 30.5));
    p.drawLine(QPointF(20, 30), QPointF(22.5, 30.5));
    return img;
}

// 4409: the walking monster with a round red head, one big eye above a
// toothy mouth, green body, blue legs.
QImage drawRoundMonster(qreal ratio)
{
    QImage img = blank(kBlack, ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    // Legs and feet.
    box(p, 10, 24, 4, 5, kBlue);
    box(p, 18, 24, 4, 5, kBlue);
    box(p, 8, 29, 6, 2, kNavy);
    box(p, 18, 29, 6, 2, kNavy);
    // Body with raised arms.
    p.setBrush(kGreen);
    p.drawRoundedRect(QRect(9, 16, 14, 9), 3, 3);
    box(p, 4, 17, 5, 3, kGreen);
    box(p, 23, 17, 5, 3, kGreen);
    box(p, 3, 13, 3, 5, kGreen);
    box(p, 26, 13, 3, 5, kGreen);
    box(p, 12, 19, 8, 1, kLime);
    // The round head.
    p.setBrush(kRed);
    p.drawEllipse(QRect(8, 1, 16, 16));
    // One big eye.
    p.setBrush(kWhite);
    p.drawEllipse(QRect(12, 4, 8, 6));
    box(p, 15, 6, 3, 3, kBlack);
    // Mouth and teeth.
    box(p, 11, 12, 10, 3, kMaroon);
    box(p, 12, 12, 2, 2, kWhite);
    box(p, 15, 12, 2, 2, kWhite);
    box(p, 18, 12, 2, 2, kWhite);
    return img;
}

const ui::PictureRegistration r4400("4400", &drawExit, 4400);
const ui::PictureRegistration r4401("4401", &drawElf, 4401);
const ui::PictureRegistration r4402("4402", &drawWall, 4402);
const ui::PictureRegistration r4403("4403", &drawDiamond, 4403);
const ui::PictureRegistration r4404("4404", &drawConverterWall, 4404);
const ui::PictureRegistration r4405("4405", &drawEarth, 4405);
const ui::PictureRegistration r4406("4406", &drawBall, 4406);
const ui::PictureRegistration r4407("4407", &drawCirclingMonster, 4407);
const ui::PictureRegistration r4408("4408", &drawSkeleton, 4408);
const ui::PictureRegistration r4409("4409", &drawRoundMonster, 4409);
const ui::PictureRegistration r4410("4410", &drawLifeIcon, 4410);

} // namespace
