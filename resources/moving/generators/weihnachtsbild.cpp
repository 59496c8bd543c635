// Makes the picture of door 24: a snowy Christmas night, 640 x 480, written as
// a baseline JPEG in three colour components. The puzzle cuts it into 48
// tiles of 80 x 80, so every part of it carries something to place it by:
// a starry sky with a moon, a shooting star and the greeting "Frohe
// Weihnachten", snow-capped mountains, a village with lit windows and a
// church, snowy fir trees, a lit and decorated Christmas tree with a star in
// the middle, presents, a snowman, a sled and footprints in the snow, and
// falling snowflakes everywhere.
//
// Not part of the program build; the program embeds the output file
// resources/moving/pictures/weih.jpg. Build and run by hand from the
// repository root:
//
//   g++ -std=c++20 -O2 -fPIC -I. resources/moving/generators/weihnachtsbild.cpp -o /tmp/weihnachtsbild $(pkg-config --cflags --libs Qt6Gui libjpeg)
//   QT_QPA_PLATFORM=offscreen /tmp/weihnachtsbild resources/moving/pictures
//
// It encodes at the JPEG quality whose file comes nearest to 88 458 bytes,
// reads the file back and fails (exit code 1) when it is not a 640 x 480
// baseline JPEG of three components or when two of its 48 tiles look alike
// (mean colour difference per pixel below 6 of 255). It also writes
// weih@2x.jpg, the same scene drawn at twice the resolution (1280 x 960, same
// quality) for dense screens, and fails when that one, brought down to the
// small size, differs from the small picture by a mean above 6. It leaves
// /tmp/weihnachtsbild.png and /tmp/weihnachtsbild@2x.png, the pictures as
// read back, for a look. The random parts (stars, snowflakes) come from a
// fixed seed, so a run gives the same pictures again.
#include "resources/bake/jpegread.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// 640 / 80 gives 8 columns and 480 / 80 gives 6 rows, hence 48 tiles. tileDifference() and main()
// hold the 8 and the 48 as plain numbers, so a change of the tile or picture size has to reach
// them too.
constexpr int kTile = 80;
constexpr long kWantedBytes = 88458;
// Measured on the decoded JPEG, not on the drawing, so losses from compression count. A value of
// exactly 6.0 still passes.
constexpr double kLeastTileDifference = 6.0;
// The dense picture brought down to the small one's size may differ from it by
// the smoothing of edges and the JPEG's rounding, not by a shape out of place.
constexpr double kMostDenseDifference = 6.0;

const QColor kSkyTop(6, 10, 38);
const QColor kSkyMiddle(18, 34, 88);
const QColor kSkyLow(52, 82, 150);
const QColor kSnowLight(236, 242, 252);
const QColor kSnowShade(170, 188, 222);
const QColor kWindowLight(255, 214, 110);
const QColor kFirDark(14, 62, 38);
const QColor kFirLight(34, 104, 58);
const QColor kGold(255, 204, 60);

QPointF pt(double x, double y) { return {x, y}; }

// ---------------------------------------------------------------- sky

void drawSky(QPainter &p, QRandomGenerator &rng)
{
    // The gradient ends at y = 300 but the fill runs to 320, and the last 20 rows keep the lowest
    // colour. The fill has to reach below the crest of the back hill, which dips to about y = 301,
    // because the image starts without defined pixels and sky and hills together must cover all of
    // it.
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0.0, kSkyTop);
    sky.setColorAt(0.55, kSkyMiddle);
    sky.setColorAt(1.0, kSkyLow);
    p.fillRect(QRect(0, 0, kWidth, 320), sky);

    // A faint band of the Milky Way from the top left down to the right.
    for (int i = 0; i < 2600; ++i) {
        // The band's middle line runs from (-20, 10) at t = 0 to (680, 200) at t = 1, so it enters
        // and leaves beyond the picture's sides.
        const double t = rng.generateDouble();
        // The sum of three random numbers less 1.5 lies between -1.5 and 1.5 and gathers near 0.
        // The points therefore crowd along the middle of the band and thin out towards 69 pixels
        // on either side.
        const double spread = (rng.generateDouble() + rng.generateDouble() + rng.generateDouble() - 1.5) * 46;
        const double x = -20 + t * 700 + spread * 0.45;
        const double y = 10 + t * 190 + spread;
        p.fillRect(QRectF(x, y, 1, 1), QColor(190, 200, 255, 18 + rng.bounded(40)));
    }

    // Stars of every brightness; a few large ones twinkle with four rays.
    for (int i = 0; i < 420; ++i) {
        const double x = rng.bounded(kWidth);
        const double y = rng.bounded(250) + rng.generateDouble() * rng.bounded(20);
        // Brightness runs from 120 to 255. One of three equally likely tints then keeps blue at
        // full, keeps red at full with a weaker blue, or leaves the star grey.
        const int bright = 120 + rng.bounded(136);
        const int tint = rng.bounded(3);
        const QColor c = tint == 0 ? QColor(bright, bright, 255) : tint == 1 ? QColor(255, bright, bright * 3 / 4)
                                                                           : QColor(bright, bright, bright);
        // About one star in eight may grow to a radius of nearly 1.8; the others stay below 1.0.
        const double r = 0.4 + rng.generateDouble() * (rng.bounded(8) == 0 ? 1.4 : 0.6);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(pt(x, y), r, r);
    }
    for (int i = 0; i < 18; ++i) {
        const QPointF c(20 + rng.bounded(600), 8 + rng.bounded(200));
        // Arms are 4 to 9 pixels long. The glow ends at 1.6 times that, fading to nothing exactly
        // at the rim of its ellipse, so no edge shows.
        const double len = 4 + rng.bounded(6);
        QRadialGradient glow(c, len * 1.6);
        glow.setColorAt(0, QColor(255, 255, 240, 160));
        glow.setColorAt(1, QColor(255, 255, 240, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, len * 1.6, len * 1.6);
        p.setPen(QPen(QColor(255, 255, 235, 220), 0.9));
        p.drawLine(c - pt(len, 0), c + pt(len, 0));
        p.drawLine(c - pt(0, len), c + pt(0, len));
        p.setPen(QPen(QColor(255, 255, 235, 120), 0.7));
        // The two diagonals reach 0.45 of the length on each axis, about 0.64 of a main arm, and
        // are fainter. The minus sign in the second one turns it into the other diagonal.
        p.drawLine(c - pt(len * 0.45, len * 0.45), c + pt(len * 0.45, len * 0.45));
        p.drawLine(c - pt(len * 0.45, -len * 0.45), c + pt(len * 0.45, -len * 0.45));
    }
}

void drawMoon(QPainter &p)
{
    const QPointF c(78, 74);
    // The halo's last stop is fully transparent at radius 90, the same radius as the ellipse
    // below. Change both together, or the halo gets a visible rim.
    QRadialGradient halo(c, 90);
    halo.setColorAt(0.0, QColor(255, 250, 220, 120));
    halo.setColorAt(0.35, QColor(220, 225, 255, 50));
    halo.setColorAt(1.0, QColor(200, 210, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, 90, 90);

    // The centre of the shading sits up and to the left of the disc's centre, which makes the flat
    // circle look like a ball lit from that side.
    QRadialGradient face(c + pt(-8, -8), 40);
    face.setColorAt(0.0, QColor(255, 254, 236));
    face.setColorAt(1.0, QColor(236, 226, 180));
    p.setBrush(face);
    p.drawEllipse(c, 31, 31);
    // Seas and craters.
    p.setBrush(QColor(214, 204, 160, 170));
    // These patches are partly transparent, so the shading of the face shows through them. They
    // depend on the pen having been switched off for the halo.
    p.drawEllipse(c + pt(-10, -6), 9, 7);
    p.drawEllipse(c + pt(8, 9), 11, 8);
    p.drawEllipse(c + pt(12, -12), 5, 4);
    p.drawEllipse(c + pt(-14, 14), 4, 4);
    p.setBrush(QColor(200, 190, 150, 140));
    p.drawEllipse(c + pt(-2, 18), 3, 3);
    p.drawEllipse(c + pt(18, 2), 2.5, 2.5);
}

void drawShootingStar(QPainter &p)
{
    // The gradient uses the same two end points as the line: transparent where the tail begins at
    // (634, 6), opaque at the head at (548, 34). Moving the star means changing the points in both
    // calls, and the head's ellipse as well.
    QLinearGradient tail(pt(634, 6), pt(548, 34));
    tail.setColorAt(0, QColor(255, 255, 255, 0));
    tail.setColorAt(1, QColor(255, 250, 220, 255));
    p.setPen(QPen(QBrush(tail), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pt(634, 6), pt(548, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 240));
    p.drawEllipse(pt(548, 34), 2.6, 2.6);
}

void drawGreeting(QPainter &p)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    // A size in pixels keeps the greeting independent of the screen's dots per inch. The painter's
    // own scale enlarges it for the dense picture.
    font.setPixelSize(42);
    font.setBold(true);
    font.setItalic(true);
    QPainterPath text;
    // The text becomes an outline at the origin first, because its extent is known only after the
    // font has laid it out. The box then tells how far to move it so that its middle lands on
    // (362, 76): a box centred on (200, -14) would move by (162, 90).
    text.addText(0, 0, font, QStringLiteral("Frohe Weihnachten"));
    const QRectF box = text.boundingRect();
    text.translate(362 - box.center().x(), 76 - box.center().y());

    // A soft glow, a dark edge and a golden fill running from light to deep.
    for (int w = 9; w >= 3; w -= 3) {
        // Strokes of width 9, 6 and 3 lie on top of each other. Each is nearly transparent, so the
        // glow adds up to its strongest close to the letters and thins out 4.5 pixels away from
        // them.
        p.setPen(QPen(QColor(255, 210, 90, 26), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(text);
    }
    // The gradient is given in picture coordinates, 22 pixels above and below the text's middle at
    // y = 76. It doesn't follow the path, so moving the greeting down means moving these two
    // values too.
    QLinearGradient gold(0, 54, 0, 98);
    gold.setColorAt(0.0, QColor(255, 246, 190));
    gold.setColorAt(0.5, kGold);
    gold.setColorAt(1.0, QColor(214, 128, 20));
    p.setPen(QPen(QColor(120, 60, 10), 1.2));
    p.setBrush(gold);
    p.drawPath(text);
}

// ---------------------------------------------------------------- land

void drawMountains(QPainter &p)
{
    // The far range, pale in the moonlight, with snow on its peaks.
    const std::vector<QPointF> far = {pt(0, 250),   pt(40, 214),  pt(92, 186),  pt(130, 210), pt(176, 168),
                                      pt(224, 205), pt(262, 190), pt(300, 222), pt(352, 176), pt(398, 150),
                                      pt(446, 196), pt(486, 178), pt(540, 210), pt(590, 172), pt(640, 204)};
    QPainterPath range;
    // The flat bottom at y = 320 is below the crest of the back hill, and drawHills() paints over
    // it later. The near range ends at 330 for the same reason.
    range.moveTo(0, 320);
    for (const QPointF &q : far)
        range.lineTo(q);
    range.lineTo(640, 320);
    range.closeSubpath();
    QLinearGradient farFill(0, 150, 0, 300);
    farFill.setColorAt(0, QColor(96, 112, 160));
    farFill.setColorAt(1, QColor(58, 72, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(farFill);
    p.drawPath(range);

    // Snow caps: a jagged cap below every peak that stands out.
    p.setBrush(QColor(222, 230, 248));
    // The first and last points are left out because each step reads the neighbour on both sides.
    for (std::size_t i = 1; i + 1 < far.size(); ++i) {
        const QPointF top = far[i];
        // y grows downwards, so a larger y is a lower point. A point lower than either neighbour
        // is no peak: (352, 176) is skipped because (398, 150) beside it is higher.
        if (top.y() > far[i - 1].y() || top.y() > far[i + 1].y())
            continue;
        // Higher peaks get deeper snow: 26 pixels for a top at y = 168, 30.5 for one at y = 150.
        const double depth = 18 + (200 - top.y()) * 0.25;
        // Goes from the top towards the neighbour until it is 0.9 of the depth lower. For the peak
        // (176, 168) with (130, 210) on its left, the depth is 26 and the drop 42, so the factor
        // is about 0.557 and the point lands near (150.4, 191.4), on the mountain's own outline.
        const QPointF left = top + (far[i - 1] - top) * (depth / (far[i - 1].y() - top.y() + 1e-9)) * 0.9;
        const QPointF right = top + (far[i + 1] - top) * (depth / (far[i + 1].y() - top.y() + 1e-9)) * 0.9;
        QPainterPath cap;
        cap.moveTo(top);
        cap.lineTo(right);
        // Three points between the two ends form the jagged lower edge. They sit at 0.6, 1.05 and
        // 0.7 of the depth, so the middle one hangs lowest. The horizontal offsets are shares of
        // the cap's right and left reach.
        cap.lineTo(top + pt((right.x() - top.x()) * 0.55, depth * 0.6));
        cap.lineTo(top + pt((right.x() - top.x()) * 0.15, depth * 1.05));
        cap.lineTo(top + pt((left.x() - top.x()) * 0.3, depth * 0.7));
        cap.lineTo(left);
        cap.closeSubpath();
        p.drawPath(cap);
    }

    // The near range, darker and wooded.
    QPainterPath nearRange;
    nearRange.moveTo(0, 330);
    const std::vector<QPointF> nearPeaks = {pt(0, 262),   pt(60, 238),  pt(120, 256), pt(190, 226), pt(250, 250),
                                            pt(330, 240), pt(410, 226), pt(470, 248), pt(540, 232), pt(600, 250),
                                            pt(640, 240)};
    for (const QPointF &q : nearPeaks)
        nearRange.lineTo(q);
    nearRange.lineTo(640, 330);
    nearRange.closeSubpath();
    QLinearGradient nearFill(0, 225, 0, 320);
    nearFill.setColorAt(0, QColor(42, 58, 100));
    nearFill.setColorAt(1, QColor(30, 42, 78));
    p.setBrush(nearFill);
    p.drawPath(nearRange);
}

void drawHills(QPainter &p)
{
    // Snowy hills in the moonlight: the village stands on the back one.
    QPainterPath back;
    // The back hill is filled down to the bottom of the picture, not just to the front hill. With
    // the sky it gives each pixel a defined colour before anything else is set on the land.
    back.moveTo(0, 300);
    back.cubicTo(120, 270, 220, 292, 320, 300);
    back.cubicTo(420, 308, 520, 268, 640, 286);
    back.lineTo(640, 480);
    back.lineTo(0, 480);
    back.closeSubpath();
    QLinearGradient backFill(0, 270, 0, 360);
    backFill.setColorAt(0, QColor(200, 212, 238));
    backFill.setColorAt(1, kSnowShade);
    p.setPen(Qt::NoPen);
    p.setBrush(backFill);
    p.drawPath(back);

    QPainterPath front;
    front.moveTo(0, 372);
    front.cubicTo(140, 350, 260, 366, 330, 372);
    front.cubicTo(430, 380, 540, 352, 640, 362);
    front.lineTo(640, 480);
    front.lineTo(0, 480);
    front.closeSubpath();
    QLinearGradient frontFill(0, 350, 0, 480);
    frontFill.setColorAt(0, kSnowLight);
    frontFill.setColorAt(1, QColor(204, 216, 240));
    p.setBrush(frontFill);
    p.drawPath(front);

    // A soft blue shadow along the crest of the front hill.
    p.setPen(QPen(QColor(150, 170, 214, 120), 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath crest;
    // The same curve as the front hill's top edge, one pixel lower throughout. A change to the
    // hill's points has to be repeated here, or the shadow leaves the crest.
    crest.moveTo(0, 373);
    crest.cubicTo(140, 351, 260, 367, 330, 373);
    crest.cubicTo(430, 381, 540, 353, 640, 363);
    p.drawPath(crest);
}

// x is the left wall and baseY the ground line. height covers the walls alone: the roof adds three
// quarters of it on top and sticks out 4 pixels on each side, which matters when houses are set
// side by side.
struct House {
    double x, baseY, width, height;
    QColor wall;
    int windows;
    bool chimney;
};

// The glow comes first and reaches 1.6 widths from the pane's middle, so it spills over the wall
// around it, while the pane and its bars stay sharp on top. The painter is left with the dark bar
// pen, so callers set their own pen afterwards.
void drawWindow(QPainter &p, const QRectF &r)
{
    QRadialGradient glow(r.center(), r.width() * 1.6);
    glow.setColorAt(0, QColor(255, 200, 90, 110));
    glow.setColorAt(1, QColor(255, 200, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(r.center(), r.width() * 1.6, r.width() * 1.6);
    p.setBrush(kWindowLight);
    p.drawRect(r);
    p.setPen(QPen(QColor(90, 50, 20), 0.8));
    p.drawLine(pt(r.center().x(), r.top()), pt(r.center().x(), r.bottom()));
    p.drawLine(pt(r.left(), r.center().y()), pt(r.right(), r.center().y()));
}

void drawHouse(QPainter &p, const House &h)
{
    // For a house with baseY 306 and height 26 the walls begin at y = 280, the roof is 19.5 high
    // and its ridge is at 260.5.
    const double top = h.baseY - h.height;
    const double roof = h.height * 0.75;
    if (h.chimney) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 40, 30));
        // The chimney is painted before the roof, which then hides its foot. It spans from 0.8
        // down to 0.2 of the roof's height; drawn later it would seem to stand in front of the
        // roof.
        p.drawRect(QRectF(h.x + h.width * 0.68, top - roof * 0.8, 6, roof * 0.6));
        p.setBrush(QColor(240, 246, 255));
        p.drawRect(QRectF(h.x + h.width * 0.68 - 1, top - roof * 0.8 - 2, 8, 3));
        // Smoke curling up into the night.
        QPainterPath smoke;
        const double sx = h.x + h.width * 0.68 + 3, sy = top - roof * 0.8 - 3;
        smoke.moveTo(sx, sy);
        smoke.cubicTo(sx - 6, sy - 10, sx + 8, sy - 18, sx + 2, sy - 28);
        smoke.cubicTo(sx - 4, sy - 36, sx + 10, sy - 42, sx + 6, sy - 52);
        p.setPen(QPen(QColor(200, 205, 225, 90), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(smoke);
    }
    // Both ends have the same y, so the shade changes only from left to right: lighter on the
    // left, darker on the right. Roofs, firs and presents are also lighter on their left.
    QLinearGradient wall(h.x, 0, h.x + h.width, 0);
    wall.setColorAt(0, h.wall.lighter(112));
    wall.setColorAt(1, h.wall.darker(135));
    p.setPen(QPen(h.wall.darker(200), 0.8));
    p.setBrush(wall);
    p.drawRect(QRectF(h.x, top, h.width, h.height));

    // A snow-laden roof overhanging the walls.
    QPainterPath roofPath;
    // The eaves lie one pixel below the top of the walls, so the roof covers the wall's upper
    // outline.
    roofPath.moveTo(h.x - 4, top + 1);
    roofPath.lineTo(h.x + h.width / 2, top - roof);
    roofPath.lineTo(h.x + h.width + 4, top + 1);
    roofPath.closeSubpath();
    QLinearGradient snow(h.x, top - roof, h.x + h.width, top);
    snow.setColorAt(0, QColor(250, 252, 255));
    snow.setColorAt(1, QColor(180, 196, 228));
    p.setPen(QPen(QColor(130, 150, 190), 0.8));
    p.setBrush(snow);
    p.drawPath(roofPath);

    // Windows and the gaps between them share one width. n windows take 2n - 1 such widths, and
    // dividing by 2n + 1 leaves at least one more at each side. A width of 38 with two windows
    // gives 7.6, with windows at 7.6 and 22.8 from the left wall. A width of 30 with one window
    // would give 10, is capped at 9, and the window starts at 10.5.
    const double w = std::min(9.0, h.width / (h.windows * 2.0 + 1));
    for (int i = 0; i < h.windows; ++i) {
        const double wx = h.x + (h.width - (h.windows * 2 - 1) * w) / 2 + i * 2 * w;
        drawWindow(p, QRectF(wx, top + h.height * 0.28, w, w * 1.15));
    }
    // The door.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 36, 20));
    // The door follows the windows, so where a window's lower corner reaches into it the door lies
    // on top. It is never narrower than 5 pixels.
    p.drawRect(QRectF(h.x + h.width * 0.12, h.baseY - h.height * 0.42, std::max(5.0, h.width * 0.14), h.height * 0.42));
}

void drawChurch(QPainter &p, double x, double baseY)
{
    // Nave, tower with a pointed spire, a clock and lit arched windows.
    House nave{x + 20, baseY, 46, 30, QColor(214, 200, 170), 2, false};
    // The nave comes before the tower. Its roof sticks out 4 pixels into the tower's space, and
    // the tower's wall then covers that part.
    drawHouse(p, nave);
    const double tw = 20, th = 62;
    p.setPen(QPen(QColor(90, 80, 60), 0.8));
    QLinearGradient wall(x, 0, x + tw, 0);
    wall.setColorAt(0, QColor(232, 220, 190));
    wall.setColorAt(1, QColor(170, 156, 126));
    p.setBrush(wall);
    p.drawRect(QRectF(x, baseY - th, tw, th));
    QPainterPath spire;
    // The spire overhangs the tower by 3 pixels a side and rises 40 above it. With a ground line
    // of 306 the tower ends at y = 244, the spire at 204 and the cross at 192.
    spire.moveTo(x - 3, baseY - th);
    spire.lineTo(x + tw / 2, baseY - th - 40);
    spire.lineTo(x + tw + 3, baseY - th);
    spire.closeSubpath();
    p.setBrush(QColor(40, 86, 80));
    p.drawPath(spire);
    // Snow on the spire's left slope.
    QPainterPath spireSnow;
    spireSnow.moveTo(x - 3, baseY - th);
    spireSnow.lineTo(x + tw / 2, baseY - th - 40);
    spireSnow.lineTo(x + tw / 2 - 2, baseY - th - 22);
    spireSnow.lineTo(x + 4, baseY - th - 2);
    spireSnow.closeSubpath();
    p.setBrush(QColor(236, 242, 252));
    p.drawPath(spireSnow);
    // The cross.
    p.setPen(QPen(kGold, 1.6));
    p.drawLine(pt(x + tw / 2, baseY - th - 40), pt(x + tw / 2, baseY - th - 52));
    p.drawLine(pt(x + tw / 2 - 4, baseY - th - 48), pt(x + tw / 2 + 4, baseY - th - 48));
    // The clock.
    p.setPen(QPen(QColor(60, 50, 30), 0.8));
    p.setBrush(QColor(250, 240, 200));
    p.drawEllipse(pt(x + tw / 2, baseY - th + 12), 6, 6);
    p.drawLine(pt(x + tw / 2, baseY - th + 12), pt(x + tw / 2, baseY - th + 8));
    p.drawLine(pt(x + tw / 2, baseY - th + 12), pt(x + tw / 2 + 3, baseY - th + 13));
    // A lit arched window and the portal.
    QPainterPath arch;
    arch.moveTo(x + 6, baseY - 26);
    arch.lineTo(x + 6, baseY - 36);
    // Qt counts angles anticlockwise from the right. Starting at 180 and sweeping by -180
    // therefore goes from the left over the top to the right. The rectangle's middle is at baseY -
    // 36, exactly where the line before it ended, so the arc joins without a step.
    arch.arcTo(QRectF(x + 6, baseY - 40, 8, 8), 180, -180);
    arch.lineTo(x + 14, baseY - 26);
    arch.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kWindowLight);
    p.drawPath(arch);
    p.setBrush(QColor(70, 36, 20));
    p.drawRect(QRectF(x + 6, baseY - 14, 8, 14));
}

void drawVillage(QPainter &p)
{
    // The left group ends at x = 220 and the church starts at 418. The Christmas tree goes into
    // that gap later; its third tier, at the houses' height, spans 246 to 398. Houses placed in
    // between would be hidden.
    const House left[] = {
        {18, 306, 38, 26, QColor(170, 80, 60), 2, true},   {64, 300, 30, 22, QColor(200, 170, 110), 1, false},
        {100, 304, 44, 28, QColor(120, 90, 70), 2, true},  {152, 302, 34, 24, QColor(190, 110, 80), 2, false},
        {192, 306, 28, 20, QColor(150, 150, 120), 1, true},
    };
    for (const House &h : left)
        drawHouse(p, h);
    drawChurch(p, 418, 306);
    const House right[] = {
        {496, 298, 34, 24, QColor(180, 120, 70), 2, true}, {538, 296, 40, 28, QColor(140, 70, 60), 2, false},
        {586, 292, 42, 24, QColor(200, 180, 140), 2, true},
    };
    for (const House &h : right)
        drawHouse(p, h);
}

// x is the middle of the trunk, baseY the ground and height the whole tree; everything else is a
// share of the height. layers must be at least 1, since it is a divisor.
void drawFir(QPainter &p, double x, double baseY, double height, int layers = 4)
{
    const double width = height * 0.55;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 44, 26));
    p.drawRect(QRectF(x - width * 0.07, baseY - height * 0.12, width * 0.14, height * 0.12));
    for (int i = 0; i < layers; ++i) {
        const double t = double(i) / layers;
        // For a height of 100 and four layers, the top tier runs from 100 to 52 above the ground
        // and the lowest from 46 to 10. Tiers overlap, and going from top to bottom lays each one
        // over the lower edge of the one above.
        const double top = baseY - height + height * t * 0.72;
        const double bottom = baseY - height * 0.1 - height * (layers - 1 - i) * 0.14;
        // The half width grows with each tier until the last reaches the full width. With a height
        // of 100 the tree is 55 wide, the first tier has a half width of about 13 and the fourth
        // 27.5.
        const double half = width * (0.3 + 0.7 * (i + 1) / layers) / 2;
        QPainterPath tier;
        tier.moveTo(x, top);
        tier.lineTo(x + half, bottom);
        tier.quadTo(x, bottom + height * 0.05, x - half, bottom);
        tier.closeSubpath();
        QLinearGradient fill(x - half, 0, x + half, 0);
        fill.setColorAt(0, kFirLight);
        fill.setColorAt(1, kFirDark);
        p.setBrush(fill);
        p.drawPath(tier);
        // Snow lying on the branches.
        QPainterPath snow;
        // The snow runs along the lower edge in two humps and returns beneath to its start at the
        // left. It stops at 0.8 of the right half, leaving the tip on the darker side green.
        snow.moveTo(x - half, bottom);
        snow.quadTo(x - half * 0.5, bottom - height * 0.06, x - half * 0.1, bottom - height * 0.02);
        snow.quadTo(x + half * 0.3, bottom - height * 0.05, x + half * 0.8, bottom - height * 0.01);
        snow.quadTo(x + half * 0.3, bottom + height * 0.02, x - half, bottom);
        p.setBrush(QColor(240, 246, 255));
        p.drawPath(snow);
    }
    p.setBrush(QColor(245, 250, 255));
    p.drawEllipse(pt(x, baseY - height + 2), height * 0.03, height * 0.03);
}

// ---------------------------------------------------------------- Christmas tree

void drawStar(QPainter &p, QPointF c, double outer)
{
    // c is the middle of the star and outer the distance to its points. The glow reaches 3.2 times
    // as far, about 54 pixels for the 17 used on the tree.
    QRadialGradient glow(c, outer * 3.2);
    glow.setColorAt(0, QColor(255, 240, 160, 200));
    glow.setColorAt(0.4, QColor(255, 220, 120, 70));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, outer * 3.2, outer * 3.2);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, beginning straight up, because y grows downwards and the
        // first angle is -90 degrees. Even corners lie on the outer radius and odd ones at 0.42 of
        // it, which gives five points.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? outer * 0.42 : outer;
        const QPointF q = c + pt(r * std::cos(a), r * std::sin(a));
        i ? star.lineTo(q) : star.moveTo(q);
    }
    star.closeSubpath();
    QRadialGradient fill(c - pt(outer * 0.2, outer * 0.3), outer);
    fill.setColorAt(0, QColor(255, 255, 220));
    fill.setColorAt(0.5, kGold);
    fill.setColorAt(1, QColor(220, 140, 20));
    p.setPen(QPen(QColor(160, 90, 10), 1));
    p.setBrush(fill);
    p.drawPath(star);
}

void drawBauble(QPainter &p, QPointF c, double r, const QColor &colour)
{
    // Moving the bright centre up and to the left gives each ball its highlight. The baubles'
    // metal cap is painted last and overlaps the ball by half a pixel, so no gap opens.
    QRadialGradient fill(c - pt(r * 0.35, r * 0.35), r * 1.3);
    fill.setColorAt(0, colour.lighter(180));
    fill.setColorAt(0.5, colour);
    fill.setColorAt(1, colour.darker(180));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(210, 190, 120));
    p.drawRect(QRectF(c.x() - r * 0.3, c.y() - r - 1.5, r * 0.6, 2));
}

void drawLight(QPainter &p, QPointF c, const QColor &colour)
{
    // The coloured glow fades out exactly at the edge of its ellipse; the small pale dot on top
    // stands for the lamp itself and is the same for all colours.
    QRadialGradient glow(c, 6);
    glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 220));
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 6, 6);
    p.setBrush(QColor(255, 255, 230));
    p.drawEllipse(c, 1.5, 1.5);
}

void drawPresent(QPainter &p, const QRectF &box, const QColor &paper, const QColor &ribbon)
{
    QLinearGradient fill(box.left(), 0, box.right(), 0);
    fill.setColorAt(0, paper.lighter(125));
    fill.setColorAt(1, paper.darker(140));
    p.setPen(QPen(paper.darker(220), 0.8));
    p.setBrush(fill);
    p.drawRect(box);
    p.setPen(Qt::NoPen);
    p.setBrush(ribbon);
    // One ribbon goes down the middle and another across at 35 percent of the height. The bow
    // below reuses this brush and reaches 6.5 pixels above the box, so a present takes more room
    // upwards than its rectangle says.
    p.drawRect(QRectF(box.center().x() - 2.5, box.top(), 5, box.height()));
    p.drawRect(QRectF(box.left(), box.top() + box.height() * 0.35, box.width(), 4));
    // The bow.
    p.setPen(QPen(ribbon.darker(150), 0.8));
    p.drawEllipse(pt(box.center().x() - 5, box.top() - 3), 5, 3.5);
    p.drawEllipse(pt(box.center().x() + 5, box.top() - 3), 5, 3.5);
}

void drawChristmasTree(QPainter &p, QRandomGenerator &rng)
{
    const double cx = 322, top = 150, base = 404;
    // A glow of the lights on the snow around the tree.
    QRadialGradient light(pt(cx, 300), 170);
    light.setColorAt(0, QColor(255, 210, 120, 70));
    light.setColorAt(1, QColor(255, 210, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(pt(cx, 300), 170, 150);

    p.setBrush(QColor(88, 52, 28));
    p.drawRect(QRectF(cx - 12, base - 26, 24, 32));

    const int tiers = 5;
    // Filled while the tiers are drawn and read afterwards by the garlands and baubles, so that
    // these follow the tiers when their measures change.
    std::vector<std::pair<double, double>> rows; // y and half width of each tier's lower edge
    for (int i = 0; i < tiers; ++i) {
        // The five tiers start at y = 162, 206, 250, 294 and 338 and end at 232, 280, 328, 376 and
        // 424, with half widths from 36 to 116. Each begins above the end of the one before, and
        // the lower tier is painted over it.
        const double tTop = top + 12 + i * 44;
        const double tBottom = tTop + 70 + i * 4;
        const double half = 36 + i * 20;
        QPainterPath tier;
        tier.moveTo(cx, tTop);
        tier.cubicTo(cx + half * 0.5, tTop + 30, cx + half * 0.8, tBottom - 14, cx + half, tBottom);
        // A ragged lower edge of branch tips.
        const int tips = 5 + i * 2;
        for (int k = 0; k < tips; ++k) {
            // The edge is walked from right to left in equal steps, with each step's control point
            // 9 pixels up so that the tips point down between the arches. In the first tier five
            // steps of 14.4 lead from x = 358 to 286, which is cx - half, where the left side's
            // curve takes over.
            const double x1 = cx + half - (k + 0.5) * 2 * half / tips;
            const double x2 = cx + half - (k + 1) * 2 * half / tips;
            tier.quadTo(x1, tBottom - 9, x2, tBottom);
        }
        tier.cubicTo(cx - half * 0.8, tBottom - 14, cx - half * 0.5, tTop + 30, cx, tTop);
        QLinearGradient fill(cx - half, 0, cx + half, 0);
        fill.setColorAt(0, QColor(40, 130, 66));
        fill.setColorAt(0.45, QColor(22, 98, 50));
        fill.setColorAt(1, QColor(8, 52, 28));
        p.setPen(QPen(QColor(6, 40, 20), 1));
        p.setBrush(fill);
        p.drawPath(tier);
        rows.emplace_back(tBottom, half);
    }

    // A golden garland swinging across every tier.
    p.setBrush(Qt::NoBrush);
    // Starts at 1, so the small top tier carries no garland. Each one hangs around 30 pixels above
    // its tier's lower edge and uses 0.78 of the half width, which keeps the ends inside the
    // branches.
    for (int i = 1; i < tiers; ++i) {
        const double y = rows[std::size_t(i)].first - 30;
        const double half = rows[std::size_t(i)].second * 0.78;
        QPainterPath garland;
        garland.moveTo(cx - half, y - 10);
        garland.quadTo(cx - half * 0.3, y + 22, cx + half * 0.2, y + 4);
        garland.quadTo(cx + half * 0.6, y - 8, cx + half, y + 4);
        p.setPen(QPen(QColor(255, 214, 90), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(garland);
        // The same path once more with a thin, pale dotted pen, which puts sparkles on the golden
        // band.
        p.setPen(QPen(QColor(255, 250, 200), 0.8, Qt::DotLine));
        p.drawPath(garland);
    }

    // Baubles along each tier's lower edge, lights scattered on the branches.
    const QColor baubles[] = {QColor(210, 30, 40), kGold, QColor(40, 90, 210), QColor(200, 200, 215),
                              QColor(170, 40, 170)};
    for (int i = 0; i < tiers; ++i) {
        const auto [y, half] = rows[std::size_t(i)];
        const int n = 2 + i;
        for (int k = 0; k < n; ++k) {
            // The middle 80 percent of the edge is split into n equal parts with a bauble in the
            // middle of each. For the first tier, with a half width of 36 and two baubles, that
            // gives x = 307.6 and 336.4.
            const double x = cx - half * 0.8 + (k + 0.5) * (half * 1.6) / n;
            // Neighbours alternate by 4 pixels in height. The colour index moves on by 2 with each
            // tier, so the tiers don't begin with the same colour.
            drawBauble(p, pt(x, y - 12 + (k % 2) * 4), 4.5 + (i % 2), baubles[(i * 2 + k) % 5]);
        }
    }
    const QColor lights[] = {QColor(255, 230, 120), QColor(255, 120, 90), QColor(130, 200, 255), QColor(255, 255, 200)};
    for (int i = 0; i < 46; ++i) {
        // t runs from 0.08 to below 0.98, which puts y between about 186 and 370. The reach to
        // either side grows with it from about 19 to 95 pixels, following the tree's outline.
        const double t = 0.08 + rng.generateDouble() * 0.9;
        const double y = top + 20 + t * (base - top - 50);
        const double half = (14 + t * 100) * 0.85;
        const double x = cx + (rng.generateDouble() * 2 - 1) * half;
        drawLight(p, pt(x, y), lights[i % 4]);
    }
    // The star follows the tiers and lights, so it covers the tip of the tree, 10 pixels below its
    // middle, and its glow falls on the top branches.
    drawStar(p, pt(cx, top + 2), 17);

    // Presents under the tree.
    drawPresent(p, QRectF(cx - 74, base - 12, 34, 26), QColor(200, 30, 40), QColor(250, 210, 70));
    drawPresent(p, QRectF(cx - 38, base - 2, 26, 18), QColor(40, 110, 200), QColor(240, 240, 250));
    drawPresent(p, QRectF(cx + 18, base - 8, 30, 22), QColor(30, 140, 70), QColor(220, 30, 40));
    drawPresent(p, QRectF(cx + 50, base + 2, 24, 16), QColor(240, 190, 40), QColor(150, 30, 160));
}

// ---------------------------------------------------------------- foreground

void drawSnowman(QPainter &p)
{
    const double cx = 512, ground = 448;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 168, 210, 120));
    p.drawEllipse(pt(cx + 10, ground), 50, 9);

    const struct {
        // Middle and radius of each ball, from the bottom up. The lowest sinks 2 pixels below the
        // ground line. The next begins 10 pixels below the first one's top and the head 6 below
        // the second one's, and painting in this order lets each sit in front of the one beneath.
        double y, r;
    } balls[] = {{ground - 36, 38}, {ground - 92, 28}, {ground - 134, 20}};
    for (const auto &b : balls) {
        QRadialGradient fill(pt(cx - b.r * 0.4, b.y - b.r * 0.4), b.r * 1.5);
        fill.setColorAt(0, QColor(255, 255, 255));
        fill.setColorAt(0.6, QColor(228, 236, 250));
        fill.setColorAt(1, QColor(168, 186, 224));
        p.setPen(QPen(QColor(140, 160, 200), 0.8));
        p.setBrush(fill);
        p.drawEllipse(pt(cx, b.y), b.r, b.r);
    }
    // Stick arms with twigs.
    p.setPen(QPen(QColor(90, 56, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pt(cx - 24, ground - 98), pt(cx - 66, ground - 124));
    // The twig begins on the arm: 54 pixels from the middle, the arm's line is about 117 above the
    // ground. If an arm's ends move, its twig's first point has to move as well.
    p.drawLine(pt(cx - 54, ground - 117), pt(cx - 60, ground - 132));
    p.drawLine(pt(cx + 24, ground - 98), pt(cx + 64, ground - 84));
    p.drawLine(pt(cx + 52, ground - 88), pt(cx + 62, ground - 100));
    // Coal buttons.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    for (double y : {ground - 104.0, ground - 90.0, ground - 76.0, ground - 46.0, ground - 28.0})
        p.drawEllipse(pt(cx, y), 3, 3);
    // A striped scarf.
    p.setBrush(QColor(200, 30, 40));
    // The scarf lies at 118 to 110 above the ground, across the place where head and middle ball
    // overlap, and so hides the seam between them. It has to follow the balls.
    p.drawRoundedRect(QRectF(cx - 21, ground - 118, 42, 8), 4, 4);
    p.drawRoundedRect(QRectF(cx + 6, ground - 116, 9, 28), 3, 3);
    p.setBrush(QColor(40, 140, 70));
    for (double x : {cx - 14, cx - 2, cx + 10})
        p.drawRect(QRectF(x, ground - 118, 4, 8));
    p.drawRect(QRectF(cx + 6, ground - 100, 9, 4));
    // Face: coal eyes, a carrot nose, a smile.
    p.setBrush(QColor(20, 20, 24));
    p.drawEllipse(pt(cx - 7, ground - 140), 2.6, 2.6);
    p.drawEllipse(pt(cx + 7, ground - 140), 2.6, 2.6);
    // Five dots, 4 pixels apart. The outer ones lie 2.4 pixels higher than the middle one, since a
    // smaller y is further up, and this turns the row into a smile.
    for (int i = -2; i <= 2; ++i)
        p.drawEllipse(pt(cx + i * 4.0, ground - 126 + std::abs(i) * -1.2), 1.4, 1.4);
    QPainterPath nose;
    nose.moveTo(cx - 1, ground - 137);
    nose.lineTo(cx + 19, ground - 131);
    nose.lineTo(cx - 1, ground - 130);
    nose.closeSubpath();
    p.setBrush(QColor(240, 120, 20));
    p.drawPath(nose);
    // A black top hat with a red band.
    p.setBrush(QColor(24, 24, 30));
    // The brim covers the top of the head, which ends 154 above the ground. The crown overlaps the
    // brim by one pixel so that no light line shows between them.
    p.drawRect(QRectF(cx - 22, ground - 155, 44, 5));
    p.drawRect(QRectF(cx - 14, ground - 186, 28, 32));
    p.setBrush(QColor(200, 30, 40));
    p.drawRect(QRectF(cx - 14, ground - 162, 28, 6));
}

void drawSled(QPainter &p)
{
    const double x = 84, y = 438;
    p.setPen(QPen(QColor(150, 24, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath runner;
    runner.moveTo(x, y + 14);
    runner.lineTo(x + 70, y + 14);
    // The runner bends up to end at (x + 84, y). The rope starts at this same point further down,
    // so the two must be changed together.
    runner.quadTo(x + 86, y + 14, x + 84, y);
    p.setBrush(Qt::NoBrush);
    p.drawPath(runner);
    p.drawLine(pt(x + 12, y + 14), pt(x + 12, y + 2));
    p.drawLine(pt(x + 56, y + 14), pt(x + 56, y + 2));
    p.setPen(QPen(QColor(110, 66, 30), 1));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(176, 112, 56).darker(100 + i * 12));
        p.drawRect(QRectF(x + 2, y - 4 + i * 0.0 - i * 0.0, 66, 6));
    }
    p.setBrush(QColor(176, 112, 56));
    p.drawRect(QRectF(x + 2, y - 4, 66, 6));
    p.setPen(QPen(QColor(120, 70, 30), 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath rope;
    rope.moveTo(x + 84, y);
    rope.cubicTo(x + 100, y - 12, x + 110, y + 20, x + 128, y + 6);
    p.drawPath(rope);
}

void drawFootprints(QPainter &p)
{
    // Two tracks of boot prints leading from the sled to the snowman.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 188, 224));
    for (int i = 0; i < 11; ++i) {
        // Dividing by 10.0 keeps the fraction; t goes from 0 to 1 over the eleven prints.
        const double t = i / 10.0;
        // Odd prints are shifted by (4, 7), which splits the row into a left and a right foot. The
        // first print is at (214, 470) and the last near (440, 448). The sine lifts the middle of
        // the path by about 10 pixels, so the track is bent rather than straight.
        const double x = 214 + t * 226 + (i % 2) * 4;
        const double y = 470 - t * 22 + std::sin(t * 3.1) * -10 + (i % 2) * 7;
        // Saving and restoring per print keeps the shift and the turn from adding up over the loop
        // and from reaching whatever is drawn next.
        p.save();
        p.translate(x, y);
        p.rotate(-8);
        p.drawEllipse(pt(0, 0), 4.5, 2.4);
        p.drawEllipse(pt(-6.5, 0), 2.4, 2.0);
        p.restore();
    }
}

void drawSnowfall(QPainter &p, QRandomGenerator &rng)
{
    for (int i = 0; i < 520; ++i) {
        const QPointF c(rng.bounded(kWidth), rng.bounded(kHeight));
        // The product of two random numbers favours small values: radii lie between 0.6 and 3.2
        // with a mean of about 1.25, so large flakes are rare.
        const double r = 0.6 + rng.generateDouble() * rng.generateDouble() * 2.6;
        const int alpha = 110 + rng.bounded(140);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, alpha));
        p.drawEllipse(c, r, r);
    }
    // A few large flakes with six arms.
    for (int i = 0; i < 24; ++i) {
        const QPointF c(rng.bounded(kWidth), rng.bounded(kHeight));
        const double r = 3 + rng.bounded(4);
        p.setPen(QPen(QColor(255, 255, 255, 200), 0.9));
        // Each line passes through the middle and makes two arms, so three lines, about 60 degrees
        // apart, give six. The small random turn per line keeps the flakes from looking stamped.
        for (int k = 0; k < 3; ++k) {
            const double a = k * M_PI / 3 + rng.generateDouble() * 0.2;
            p.drawLine(c - pt(r * std::cos(a), r * std::sin(a)), c + pt(r * std::cos(a), r * std::sin(a)));
        }
    }
}

// The scene at a pixel ratio: the painter works in the 640 x 480 pixels of the
// small picture whatever the ratio, and the random parts come from the same
// seed, so every shape lands at the same place, drawn with the finer pixels.
QImage drawScene(int ratio)
{
    // The generator is created anew in each call, so both ratios draw the same sequence.
    // drawSky(), drawChristmasTree() and drawSnowfall() take from it in turn: one more number
    // taken early changes all the lights and flakes after it, and the amount taken must not depend
    // on the ratio.
    QRandomGenerator rng(2412);
    QImage img(kWidth * ratio, kHeight * ratio, QImage::Format_RGB32);
    // Has to be set before the painter starts, as this makes it scale the scene's 640 x 480 units
    // up to the image's pixels.
    img.setDevicePixelRatio(ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Painted from back to front with opaque shapes, so the order of these calls is the depth of
    // the scene. The snowfall comes last to lie over everything.
    drawSky(p, rng);
    drawMoon(p);
    drawShootingStar(p);
    drawGreeting(p);
    drawMountains(p);
    drawHills(p);
    drawVillage(p);
    // Fir trees between the village and the meadow, and two big ones in front.
    const struct {
        double x, base, height;
    } firs[] = {{232, 322, 58}, {250, 330, 44}, {176, 338, 62}, {396, 324, 52}, {412, 336, 40},
                {470, 330, 56}, {610, 330, 66}, {580, 340, 46}, {140, 350, 40}, {430, 352, 34}};
    for (const auto &f : firs)
        drawFir(p, f.x, f.base, f.height);
    drawChristmasTree(p, rng);
    // The two large firs have five layers and frame the scene. The left one is about 97 wide
    // around x = 34 and the right one about 82 around x = 612, so both run over the picture's
    // edge.
    drawFir(p, 34, 478, 176, 5);
    drawFir(p, 612, 480, 150, 5);
    drawSled(p);
    drawFootprints(p);
    drawSnowman(p);
    drawSnowfall(p, rng);
    p.end();
    img.setDevicePixelRatio(1); // the file holds plain pixels
    return img;
}

// ---------------------------------------------------------------- JPEG

QByteArray encodeJpeg(const QImage &img, int quality)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    // The error handler must be in place before the compressor is created, because creating it can
    // already report errors. The standard handler prints a message and ends the program, which is
    // why no call below is tested.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the memory itself and enlarges it as
    // needed. It belongs to the caller afterwards, hence the free() at the end.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(img.width());
    info.image_height = JDIMENSION(img.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that must be set first. The quality
    // follows, because this call fills in the quantisation tables that it replaces.
    jpeg_set_defaults(&info); // baseline, YCbCr, Huffman tables of the standard
    // The last argument limits the table entries to 8 bits, which a baseline file requires.
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Gives three bytes per pixel in the order red, green, blue, as JCS_RGB expects. Rows are
    // fetched one by one through constScanLine() since Qt may pad them.
    const QImage rgb = img.convertToFormat(QImage::Format_RGB888);
    while (info.next_scanline < info.image_height) {
        // The library's row type isn't const, though compressing only reads from it.
        auto *row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Writes out the remaining data and sets buffer and size to their final values, so the copy
    // below must come after it. The copy in turn must come before the buffer is freed.
    jpeg_finish_compress(&info);
    QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

// Mean colour difference per pixel and channel between two tiles.
double tileDifference(const QImage &img, int a, int b)
{
    // Tiles count from 0, row by row. Tile 13 is column 5 in row 1 and begins at (400, 80).
    const QPoint pa((a % 8) * kTile, (a / 8) * kTile), pb((b % 8) * kTile, (b / 8) * kTile);
    long sum = 0;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            const QRgb u = img.pixel(pa + QPoint(x, y)), v = img.pixel(pb + QPoint(x, y));
            sum += std::abs(qRed(u) - qRed(v)) + std::abs(qGreen(u) - qGreen(v)) + std::abs(qBlue(u) - qBlue(v));
        }
    // The sum covers 6400 pixels of three channels. The result is therefore 0 for equal tiles and
    // at most 255, and a shifted copy of the same motif still counts as different.
    return double(sum) / (kTile * kTile * 3);
}

bool writeFile(const QString &path, const QByteArray &data)
{
    std::FILE *f = std::fopen(path.toLocal8Bit().constData(), "wb");
    // A file that couldn't be opened and one that took fewer bytes than given both count as
    // failures. The test for null comes first, so fwrite() isn't reached without a file.
    const bool ok = f && std::fwrite(data.constData(), 1, size_t(data.size()), f) == size_t(data.size());
    if (f)
        std::fclose(f);
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return ok;
}

// Mean colour difference per pixel and channel between the small picture and
// the dense one brought down to its size by averaging each 2 x 2 block.
double denseDifference(const QImage &small, const QImage &dense)
{
    // Expects dense to be twice as wide and twice as high as small, because pixel (x, y) is
    // compared with the block that starts at (2x, 2y).
    long sum = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb c = dense.pixel(2 * x + dx, 2 * y + dy);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            const QRgb s = small.pixel(x, y);
            // The whole-number division drops the fraction, so a block's mean can be up to three
            // quarters of a step too low. Four values adding up to 403 give 100.
            sum += std::abs(r / 4 - qRed(s)) + std::abs(g / 4 - qGreen(s)) + std::abs(b / 4 - qBlue(s));
        }
    return double(sum) / (small.width() * small.height() * 3);
}

} // namespace

// Exit code 0 means that all checks passed, 1 that a check failed and 2 that a JPEG couldn't be
// written. The checks come after the writing, so with code 1 both JPEGs are already in the
// directory.
int main(int argc, char **argv)
{
    // Must exist before the first drawScene(), since Qt needs the application object to load and
    // lay out fonts.
    QGuiApplication app(argc, argv); // fonts for the greeting
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QImage scene = drawScene(1);

    QByteArray best;
    int bestQuality = 0;
    // Tries all 46 qualities rather than searching by halves, so it needs no assumption about how
    // the size grows.
    for (int q = 50; q <= 95; ++q) {
        const QByteArray data = encodeJpeg(scene, q);
        // Distance counts in both directions: 88 000 bytes (458 away) beat 89 000 (542 away). On a
        // tie the lower quality stays, as only a strictly smaller distance replaces it.
        if (best.isEmpty() || std::labs(long(data.size()) - kWantedBytes) < std::labs(long(best.size()) - kWantedBytes)) {
            best = data;
            bestQuality = q;
        }
    }
    const QString path = dir + QStringLiteral("/weih.jpg");
    if (!writeFile(path, best))
        return 2;
    std::printf("wrote %s: %lld bytes at quality %d\n", qPrintable(path), static_cast<long long>(best.size()), bestQuality);

    // The same scene drawn at twice the resolution for dense screens, at the
    // same quality.
    const QByteArray dense = encodeJpeg(drawScene(2), bestQuality);
    const QString densePath = dir + QStringLiteral("/weih@2x.jpg");
    if (!writeFile(densePath, dense))
        return 2;
    std::printf("wrote %s: %lld bytes\n", qPrintable(densePath), static_cast<long long>(dense.size()));

    // Decodes the bytes that were just written, from memory. The tile check below thus sees the
    // picture with its compression losses, as the puzzle's player would.
    const ReadBackJpeg back = readBackJpeg(best);
    back.image.save(QStringLiteral("/tmp/weihnachtsbild.png"));
    bool ok = back.image.size() == QSize(kWidth, kHeight) && back.components == 3 && !back.progressive;
    if (!ok)
        std::fprintf(stderr, "not a 640 x 480 baseline JPEG of three components\n");
    // Larger than any possible difference, which ends at 255, so the first pair always takes its
    // place.
    double least = 1e9;
    int la = 0, lb = 0;
    // b starts after a, so each of the 1128 pairs is compared once and no tile is compared with
    // itself.
    for (int a = 0; a < 48; ++a)
        for (int b = a + 1; b < 48; ++b) {
            const double d = tileDifference(back.image, a, b);
            if (d < least) {
                least = d;
                la = a;
                lb = b;
            }
        }
    // Printed counting from 1, so position 14 is tile 13 in the code. The line appears on success
    // too and shows how much room is left above the limit.
    std::printf("most alike tiles: positions %d and %d, mean difference %.1f\n", la + 1, lb + 1, least);
    if (least < kLeastTileDifference) {
        std::fprintf(stderr, "two tiles look alike\n");
        // Notes the failure instead of returning, so that one run reports the result of the later
        // checks as well.
        ok = false;
    }

    const ReadBackJpeg denseBack = readBackJpeg(dense);
    denseBack.image.save(QStringLiteral("/tmp/weihnachtsbild@2x.png"));
    if (denseBack.image.size() != QSize(2 * kWidth, 2 * kHeight) || denseBack.components != 3 || denseBack.progressive) {
        std::fprintf(stderr, "the dense picture is not a 1280 x 960 baseline JPEG of three components\n");
        ok = false;
    }
    // Both sides are decoded JPEGs. Since the two scenes share their seed and coordinates, a large
    // value points to something drawn differently at ratio 2, such as a size that didn't scale or
    // a changed order of random numbers.
    const double apart = denseDifference(back.image, denseBack.image);
    std::printf("dense picture brought down differs from the small one by a mean of %.1f\n", apart);
    if (apart > kMostDenseDifference) {
        std::fprintf(stderr, "the dense picture shows another scene\n");
        ok = false;
    }
    return ok ? 0 : 1;
}
