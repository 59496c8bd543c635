// Makes the picture of door 20: five blue enamel house-number plates, one
// below the other, each level with one of the five answer fields, the numbers
// written in the numerals of other lands. Top to bottom:
//
//   127  Eastern Arabic digits  ١٢٧  (U+0661 U+0662 U+0667)
//    42  Devanagari digits      ४२   (U+096A U+0968)
//   276  Tamil digits           ௨௭௬  (U+0BE8 U+0BED U+0BEC)
//    80  Maya dots and bars     four dots (4 twenties) above a shell (0 units)
//   137  Devanagari digits      १३७  (U+0967 U+0969 U+096D)
//
// All the digit numerals are positional and read left to right, most
// significant digit first. The Maya number is written vertically in base 20,
// the higher place on top.
//
// Not part of the program build; the program embeds the output file
// resources/riddles/pictures/hausnummern.png. The Devanagari and Tamil digits
// come from the Lohit fonts, needed only here (apt-get install -y
// fonts-lohit-deva fonts-lohit-taml); the Arabic-Indic ones from DejaVu Sans.
// Build and run by hand:
//
//   g++ -std=c++20 -O2 -fPIC -I. resources/riddles/generators/hausnummern.cpp -o /tmp/hausnummern $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/hausnummern resources/riddles/pictures
//
// It writes hausnummern.png (103 x 193) and hausnummern@2x.png (206 x 386),
// the same plates drawn at twice the resolution for dense screens, and
// /tmp/hausnummern-4x.png, the small picture grown four times for a look.
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <utility>

namespace {

constexpr int kWidth = 103;
constexpr int kHeight = 193;
// Vertical centres of the plates: the picture sits at top 96 in the window,
// the answer fields at tops 104, 144, ..., 264 and 24 high.
constexpr int kCentres[5] = {20, 60, 100, 140, 180};
constexpr double kPlateWidth = 82;
constexpr double kPlateHeight = 26; // the last plate just fits above the bottom edge
// The box the numerals are fitted into, inside the white rim: wide numerals
// keep a clear gap to the screws.
constexpr double kDigitsHeight = 15;
constexpr double kDigitsWidth = 44;

const QColor kEnamel(22, 62, 150);
const QColor kEnamelLight(52, 102, 196);
const QColor kWhite(250, 250, 246);

struct Plate {
    QString family; // empty: Maya numerals
    QString digits;
};

// The outline of a numeral string in one font, digit by digit from left to
// right (so no text layout can reorder them).
QPainterPath digitPath(const QString &family, const QString &digits, bool &ok)
{
    QFont font(family);
    font.setPixelSize(64);
    const QFontMetricsF metrics(font);
    QPainterPath path;
    double x = 0;
    for (const QChar ch : digits) {
        ok = ok && metrics.inFont(ch);
        path.addText(x, 0, font, QString(ch));
        x += metrics.horizontalAdvance(ch);
    }
    return path;
}

// Scales and moves a path so it fills the digit box centred on `centre`.
QPainterPath fitted(const QPainterPath &path, QPointF centre)
{
    const QRectF box = path.boundingRect();
    const double scale = std::min(kDigitsHeight / box.height(), kDigitsWidth / box.width());
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

// A Maya zero: a shell, drawn as a white lens with a dark lip along its
// lower edge and dark ribs fanning up from it, big enough to read as a shell.
void drawShell(QPainter &p, QPointF c, double w, double h)
{
    QPainterPath shell;
    shell.moveTo(c.x() - w / 2, c.y() + h * 0.15);
    shell.cubicTo(c.x() - w * 0.45, c.y() - h * 0.75, c.x() + w * 0.45, c.y() - h * 0.75, c.x() + w / 2,
                  c.y() + h * 0.15);
    shell.cubicTo(c.x() + w * 0.3, c.y() + h * 0.62, c.x() - w * 0.3, c.y() + h * 0.62, c.x() - w / 2,
                  c.y() + h * 0.15);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawPath(shell);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kEnamel, 1.1, Qt::SolidLine, Qt::RoundCap));
    QPainterPath lip;
    lip.moveTo(c.x() - w * 0.32, c.y() + h * 0.2);
    lip.quadTo(c.x(), c.y() + h * 0.42, c.x() + w * 0.32, c.y() + h * 0.2);
    p.drawPath(lip);
    for (double f : {-0.22, 0.0, 0.22})
        p.drawLine(QPointF(c.x() + f * w * 0.55, c.y() + h * 0.22), QPointF(c.x() + f * w, c.y() - h * 0.28));
}

// Maya 80 = 4 x 20 + 0: the twenties place on top (four dots in a row), the
// units place below it (the shell for zero).
void drawMaya80(QPainter &p, QPointF centre)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    const double dot = 2.2; // radius
    const double pitch = 6.2;
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(centre.x() + (i - 1.5) * pitch, centre.y() - 6.2), dot, dot);
    drawShell(p, QPointF(centre.x(), centre.y() + 4.0), 24, 10.5);
}

void drawPlate(QPainter &p, int centreY, const Plate &plate, bool &ok)
{
    const QRectF r(kWidth / 2.0 - kPlateWidth / 2, centreY - kPlateHeight / 2, kPlateWidth, kPlateHeight);
    // Shadow on the wall, the enamel with a little shine, the white rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRoundedRect(r.translated(1.2, 1.2), 4, 4);
    QLinearGradient shine(r.topLeft(), r.bottomLeft());
    shine.setColorAt(0, kEnamelLight);
    shine.setColorAt(0.45, kEnamel);
    shine.setColorAt(1, kEnamel.darker(125));
    p.setBrush(shine);
    p.drawRoundedRect(r, 4, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWhite, 1.3));
    p.drawRoundedRect(r.adjusted(2.2, 2.2, -2.2, -2.2), 2.5, 2.5);
    // Two screws.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 205, 215));
    for (double x : {r.left() + 7.5, r.right() - 7.5})
        p.drawEllipse(QPointF(x, r.center().y()), 1.6, 1.6);

    const QPointF centre = r.center();
    if (plate.family.isEmpty()) {
        drawMaya80(p, centre);
        return;
    }
    const QPainterPath digits = fitted(digitPath(plate.family, plate.digits, ok), centre);
    p.setPen(QPen(kWhite, 0.8)); // a little bolder than the thin Lohit strokes
    p.setBrush(kWhite);
    p.drawPath(digits);
}

// The picture at a pixel ratio: its painter works in the 103 x 193 pixels of
// the small picture whatever the ratio, so every shape lands at the same place.
QImage drawHouseNumbers(qreal ratio, bool &ok)
{
    const Plate plates[5] = {
        {QStringLiteral("DejaVu Sans"), QStringLiteral("\u0661\u0662\u0667")},      // 127
        {QStringLiteral("Lohit Devanagari"), QStringLiteral("\u096A\u0968")},       // 42
        {QStringLiteral("Lohit Tamil"), QStringLiteral("\u0BE8\u0BED\u0BEC")},      // 276
        {QString(), QString()},                                                     // 80, Maya
        {QStringLiteral("Lohit Devanagari"), QStringLiteral("\u0967\u0969\u096D")}, // 137
    };
    QImage img(qRound(kWidth * ratio), qRound(kHeight * ratio), QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 5; ++i)
            drawPlate(p, kCentres[i], plates[i], ok);
    }
    img.setDevicePixelRatio(1); // the file holds plain pixels
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool ok = true;
    const QImage img = drawHouseNumbers(1, ok);
    const QImage dense = drawHouseNumbers(2, ok);
    if (!ok) {
        std::fprintf(stderr, "a font lacks a digit: install fonts-lohit-deva and fonts-lohit-taml\n");
        return 1;
    }
    for (const auto &[picture, name] : {std::pair{&img, "hausnummern.png"}, std::pair{&dense, "hausnummern@2x.png"}}) {
        const QString path = dir + QLatin1Char('/') + QLatin1String(name);
        if (!picture->save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 2;
        }
        std::printf("wrote %s\n", qPrintable(path));
    }
    img.scaled(img.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(QStringLiteral("/tmp/hausnummern-4x.png"));
    return 0;
}
