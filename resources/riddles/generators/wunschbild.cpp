// Makes the picture of door 22: an 800 x 500 random-dot autostereogram of
// coloured noise in which Anja's wish, a tricycle, stands out in depth when
// the picture is viewed wall-eyed (the eyes look "through" the screen).
//
// Not part of the program build; the program embeds the output file
// resources/riddles/pictures/wunschbild.jpg. Build and run by hand:
//
//   g++ -std=c++20 -O2 -fPIC -I. resources/riddles/generators/wunschbild.cpp -o /tmp/wunschbild $(pkg-config --cflags --libs Qt6Gui libjpeg)
//   /tmp/wunschbild resources/riddles/pictures
//
// It also writes /tmp/wunschbild-depth.png (the depth map) and
// /tmp/wunschbild-recovered.png (the depth read back from the JPEG), and it
// fails with exit code 1 when the depth read back from the written JPEG does
// not match the depth map.
//
// How it works: a depth map of the tricycle is drawn with QPainter (grey value
// = nearness, black = background plane). Each depth becomes a separation, the
// distance at which a dot repeats: 100 px for the background, down to 71 px
// for the nearest parts (smaller repeat = nearer when viewed wall-eyed). The
// stereogram is built row by row with linked constraints and hidden-surface
// removal (Thimbleby, Inglis and Witten, "Displaying 3D images: algorithms for
// single-image random-dot stereograms", 1994): every pixel x of depth z ties
// the two pixels x - s/2 and x - s/2 + s together, the ties are linked into
// chains, and each chain gets one colour, taken from a coloured-noise texture
// that repeats every 100 px.
#include "resources/bake/jpegread.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 500;
constexpr int kQuality = 92;

// Stereo geometry in pixels: eye separation and depth of field. The
// background plane (z = 0) repeats every E/2 = 100 px, the nearest plane
// (z = 1) every (1 - mu) E / (2 - mu) = 71 px.
constexpr double kEyes = 200.0;
constexpr double kMu = 0.45;

int separation(double z)
{
    return int(std::lround((1.0 - kMu * z) * kEyes / (2.0 - kMu * z)));
}

const int kFar = separation(0.0);   // 100
const int kNear = separation(1.0);  // 71

// Depth planes of the tricycle, seen from its left side and a little from the
// front: the near rear wheel stands out most, the front wheel, frame, saddle
// and handlebar lie in the middle, the far rear wheel peeks out behind.
constexpr int kNearPlane = 255;
constexpr int kMidPlane = 205;
constexpr int kFarPlane = 125;
constexpr int kWheelRecess = 50;

QColor grey(int v) { return QColor(v, v, v); }

// A wheel: a thick tyre, spokes and hub in the wheel's plane, and a disc set
// back a little between the spokes (a see-through wheel would leave holes
// smaller than the repeat distance, which the eyes cannot fuse).
void wheel(QPainter &p, QPointF centre, double radius, double tyre, int spokes, double turn, int level)
{
    p.setPen(Qt::NoPen);
    p.setBrush(grey(level - kWheelRecess));
    p.drawEllipse(centre, radius - tyre / 2, radius - tyre / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(level), tyre));
    p.drawEllipse(centre, radius - tyre / 2, radius - tyre / 2);
    p.setPen(QPen(grey(level), tyre * 0.45, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < spokes; ++i) {
        const double a = turn + i * 2 * M_PI / spokes;
        p.drawLine(centre, centre + QPointF(std::cos(a), std::sin(a)) * (radius - tyre / 2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(grey(level));
    p.drawEllipse(centre, tyre * 0.85, tyre * 0.85);
}

void tube(QPainter &p, const QPainterPath &path, double width, int level)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(level), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void tube(QPainter &p, QPointF a, QPointF b, double width, int level)
{
    QPainterPath path(a);
    path.lineTo(b);
    tube(p, path, width, level);
}

// Grey 0..255 per pixel: 0 is the background plane, 255 the nearest plane.
QImage drawDepthMap()
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const QPointF front(566, 338);        // front wheel hub, radius 112
    const QPointF nearRear(236, 386);     // near rear wheel hub, radius 66
    const QPointF farRear(304, 352);      // far rear wheel hub, radius 58
    const QPointF axleMid = (nearRear + farRear) / 2;

    // Back to front, so nearer parts cover farther ones.
    wheel(p, farRear, 58, 18, 3, 0.5, kFarPlane);
    tube(p, farRear + QPointF(-14, 34), farRear + QPointF(40, 40), 12, kFarPlane); // far pedal

    // Rear axle from the far wheel to the near one, its depth running across.
    for (int i = 0; i < 16; ++i) {
        const double t0 = i / 16.0, t1 = (i + 1) / 16.0;
        tube(p, farRear + (nearRear - farRear) * t0, farRear + (nearRear - farRear) * t1, 16,
             int(kFarPlane + (kNearPlane - kFarPlane) * t1));
    }

    wheel(p, front, 112, 24, 3, -0.35, kMidPlane);

    // Frame: from the head tube in a low curve back to the rear axle.
    QPainterPath frame(QPointF(530, 232));
    frame.cubicTo(QPointF(470, 320), QPointF(400, 360), axleMid);
    tube(p, frame, 26, kMidPlane);
    // Seat post and saddle.
    tube(p, QPointF(372, 340), QPointF(356, 250), 18, kMidPlane);
    QPainterPath saddle;
    saddle.moveTo(300, 236);
    saddle.cubicTo(QPointF(300, 214), QPointF(360, 216), QPointF(414, 228));
    saddle.cubicTo(QPointF(424, 231), QPointF(424, 245), QPointF(412, 248));
    saddle.cubicTo(QPointF(380, 256), QPointF(330, 262), QPointF(312, 258));
    saddle.cubicTo(QPointF(302, 256), QPointF(300, 248), QPointF(300, 236));
    p.setPen(Qt::NoPen);
    p.setBrush(grey(kMidPlane));
    p.drawPath(saddle);
    // Fork from the front hub up through the head tube, then the stem and the
    // handlebar with its grip bent back towards the rider.
    tube(p, front, QPointF(520, 168), 22, kMidPlane);
    QPainterPath bar(QPointF(520, 168));
    bar.cubicTo(QPointF(512, 146), QPointF(490, 140), QPointF(448, 150));
    tube(p, bar, 18, kMidPlane);
    tube(p, QPointF(470, 145), QPointF(432, 154), 24, kMidPlane); // grip

    // Near crank and pedal on the front hub.
    tube(p, front, front + QPointF(34, 50), 14, kNearPlane);
    tube(p, front + QPointF(14, 56), front + QPointF(60, 50), 16, kNearPlane);

    wheel(p, nearRear, 66, 20, 3, 0.9, kNearPlane);
    p.end();
    return img;
}

// Coloured noise that repeats every kFar pixels across: confetti of small
// round dots (1 to 3 px across) in festive colours, strewn until they cover
// everything, with fine grain on top.
QImage drawTexture(QRandomGenerator &rng)
{
    static const QColor palette[] = {QColor(205, 35, 45), QColor(35, 145, 65), QColor(235, 185, 45),
                                     QColor(45, 95, 195), QColor(240, 240, 228), QColor(125, 45, 145),
                                     QColor(25, 165, 165), QColor(240, 125, 35), QColor(30, 60, 40)};
    QImage tex(kFar, kHeight, QImage::Format_RGB32);
    tex.fill(palette[0]);
    {
        QPainter p(&tex);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 40000; ++i) {
            const double x = rng.bounded(double(kFar)), y = rng.bounded(double(kHeight));
            const double r = 0.6 + rng.bounded(1.2);
            p.setBrush(palette[rng.bounded(int(std::size(palette)))]);
            for (int wrap = -1; wrap <= 1; ++wrap) // seamless across the repeat
                p.drawEllipse(QPointF(x + wrap * kFar, y), r, r);
        }
    }
    for (int y = 0; y < kHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(tex.scanLine(y));
        for (int x = 0; x < kFar; ++x) {
            const int grain = rng.bounded(24) - 12;
            auto c = [grain](int v) { return std::clamp(v + grain, 0, 255); };
            line[x] = qRgb(c(qRed(line[x])), c(qGreen(line[x])), c(qBlue(line[x])));
        }
    }
    return tex;
}

// The depth of one row, 0 (background) .. 1 (nearest).
std::vector<double> depthRow(const QImage &depth, int y)
{
    std::vector<double> z(kWidth);
    const auto *line = reinterpret_cast<const QRgb *>(depth.constScanLine(y));
    for (int x = 0; x < kWidth; ++x)
        z[x] = qRed(line[x]) / 255.0;
    return z;
}

// The two pixels that the point at x ties together: x - s/2 and x - s/2 + s.
// Odd separations round alternately by row.
int tieLeft(int x, int y, int s) { return x - (s + (s & y & 1)) / 2; }

// Hidden-surface removal: the point at x is seen by both eyes unless something
// nearer blocks one of the lines of sight.
bool seenByBothEyes(const std::vector<double> &z, int x)
{
    bool visible = true;
    double zt = z[x];
    for (int t = 1; visible && zt < 1.0; ++t) {
        zt = z[x] + 2 * (2 - kMu * z[x]) * t / (kMu * kEyes);
        const double zl = x - t >= 0 ? z[x - t] : 0.0;
        const double zr = x + t < kWidth ? z[x + t] : 0.0;
        visible = zl < zt && zr < zt;
    }
    return visible;
}

QImage drawStereogram(const QImage &depth, const QImage &texture)
{
    QImage out(kWidth, kHeight, QImage::Format_RGB32);
    std::vector<int> same(kWidth);
    for (int y = 0; y < kHeight; ++y) {
        const std::vector<double> z = depthRow(depth, y);
        for (int x = 0; x < kWidth; ++x)
            same[x] = x;
        for (int x = 0; x < kWidth; ++x) {
            const int s = separation(z[x]);
            int left = tieLeft(x, y, s);
            int right = left + s;
            if (left < 0 || right >= kWidth || !seenByBothEyes(z, x))
                continue;
            // Keep every chain of tied pixels sorted, so each pixel points to
            // the next one on its right.
            for (int k = same[left]; k != left && k != right; k = same[left]) {
                if (k < right) {
                    left = k;
                } else {
                    left = right;
                    right = k;
                }
            }
            same[left] = right;
        }
        // Colour from the right: a pixel tied to one on its right copies it,
        // a free pixel takes the texture.
        const auto *tline = reinterpret_cast<const QRgb *>(texture.constScanLine(y));
        auto *oline = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = kWidth - 1; x >= 0; --x)
            oline[x] = same[x] == x ? tline[x % kFar] : oline[same[x]];
    }
    return out;
}

// Full-resolution colour (no chroma subsampling), so the coloured dots keep
// their colours.
bool writeJpeg(const QImage &img, const char *path)
{
    std::FILE *f = std::fopen(path, "wb");
    if (!f)
        return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = JDIMENSION(img.width());
    info.image_height = JDIMENSION(img.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kQuality, TRUE);
    for (int i = 0; i < info.num_components; ++i)
        info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    const QImage rgb = img.convertToFormat(QImage::Format_RGB888);
    while (info.next_scanline < info.image_height) {
        auto *row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(f);
    return true;
}

QImage readJpeg(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readBackJpeg(file.readAll()).image;
}

// How badly the 11 pixels around (x, y) match the 11 pixels d further right
// (sum of absolute colour differences).
long mismatch(const QImage &img, int x, int y, int d)
{
    const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
    long cost = 0;
    for (int i = -5; i <= 5; ++i) {
        const QRgb a = line[x + i], b = line[x + i + d];
        cost += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }
    return cost;
}

// Reads the depth back from the written picture. For every point of the depth
// map whose neighbourhood (11 px) lies on one plane and is seen by both eyes,
// the picture must repeat at exactly the separation of that plane: the window
// at the point's left tie pixel matches the window one separation further
// right at least as well (up to JPEG noise) as at any other distance. Also
// writes the depth as it reads from the picture alone (the best-matching
// distance at each pixel) for a look. Returns whether at least 99 % of the
// judged points agree, on the background and on the tricycle alike.
bool checkDepth(const QImage &picture, const QImage &depth)
{
    QImage recovered(kWidth, kHeight, QImage::Format_RGB32);
    recovered.fill(Qt::darkRed);
    long judged[2] = {0, 0}, agreed[2] = {0, 0};
    for (int y = 0; y < kHeight; ++y) {
        const std::vector<double> z = depthRow(depth, y);
        for (int x = 5; x < kWidth - kFar - 10; ++x) {
            long best = -1;
            int bestD = 0;
            for (int d = kNear - 4; d <= kFar + 4; ++d) {
                const long cost = mismatch(picture, x, y, d);
                if (best < 0 || cost < best) {
                    best = cost;
                    bestD = d;
                }
            }
            const int g = std::clamp((kFar - bestD) * 255 / (kFar - kNear), 0, 255);
            recovered.setPixel(x, y, qRgb(g, g, g));
        }
        for (int x = 10; x < kWidth - 10; ++x) {
            bool flat = true;
            for (int i = -5; i <= 5 && flat; ++i)
                flat = z[x + i] == z[x] && seenByBothEyes(z, x + i);
            const int s = separation(z[x]);
            const int left = tieLeft(x, y, s);
            if (!flat || left < 5 || left + kFar + 10 >= kWidth)
                continue;
            long best = -1;
            for (int d = kNear - 4; d <= kFar + 4; ++d) {
                const long cost = mismatch(picture, left, y, d);
                if (best < 0 || cost < best)
                    best = cost;
            }
            const int plane = z[x] > 0 ? 1 : 0;
            ++judged[plane];
            agreed[plane] += mismatch(picture, left, y, s) <= best + 11 * 12;
        }
    }
    recovered.save("/tmp/wunschbild-recovered.png");
    const char *names[2] = {"background", "tricycle"};
    bool ok = judged[1] > 20000;
    for (int plane = 0; plane < 2; ++plane) {
        std::printf("depth check, %s: %ld of %ld points repeat at their separation (%.2f %%)\n", names[plane],
                    agreed[plane], judged[plane], 100.0 * agreed[plane] / judged[plane]);
        ok = ok && agreed[plane] >= 0.99 * judged[plane];
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QByteArray path = (dir + QStringLiteral("/wunschbild.jpg")).toLocal8Bit();

    QRandomGenerator rng(2212); // fixed seed: the same picture on every run
    const QImage depth = drawDepthMap();
    depth.save("/tmp/wunschbild-depth.png");
    const QImage stereo = drawStereogram(depth, drawTexture(rng));
    if (!writeJpeg(stereo, path.constData())) {
        std::fprintf(stderr, "cannot write %s\n", path.constData());
        return 2;
    }
    std::printf("wrote %s (background repeat %d px, nearest %d px)\n", path.constData(), kFar, kNear);
    const QImage back = readJpeg(path.constData());
    if (back.size() != QSize(kWidth, kHeight)) {
        std::fprintf(stderr, "cannot read back %s\n", path.constData());
        return 2;
    }
    return checkDepth(back, depth) ? 0 : 1;
}
