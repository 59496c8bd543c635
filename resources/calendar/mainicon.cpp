// The program icon: a sheet of an advent calendar showing the 24. Small sizes
// are laid out pixel by pixel; the digits there come from a font of 3 x 5
// cells, grown by whole pixels.
#include "resources/calendar/mainicon.h"
#include "ui/pictures.h"

#include <QPainterPath>
#include <QRegion>
#include <QtMath>
#include <array>

namespace pictures {

namespace {
const QColor kHeader(196, 22, 28);
const QColor kOutline(110, 10, 14);
const QColor kPage(255, 250, 238);
const QColor kDigits(196, 22, 28);
const QColor kRings(60, 60, 64);
const QColor kSnow(255, 255, 255);

// The two digits, row by row, three cells wide.
constexpr std::array<const char *, 5> kTwo = {"###", "..#", "###", "#..", "###"};
constexpr std::array<const char *, 5> kFour = {"#.#", "#.#", "###", "..#", "..#"};
// The header's snowflake at 24 and 32 px (none at 16: the header is three rows).
constexpr std::array<const char *, 3> kSmallFlake = {"#.#", ".#.", "#.#"};
constexpr std::array<const char *, 5> kFlake = {"#.#.#", ".###.", "#####", ".###.", "#.#.#"};

// A layout on whole pixels. The sheet runs from (side, top) to the last pixel
// but `side` on the right and one (or `side`) at the bottom; its outline is
// one pixel; the header is `header` rows inside the outline.
struct PixelLayout {
    int size, side, top, header;
    int ringWidth, ringTop, ringLeft, ringRight; // rings reach from ringTop to the header's last row
    int cell;                                    // a digit cell in pixels
    int gap;                                     // pixels between the two digits
};
constexpr std::array<PixelLayout, 3> kPixelLayouts = {{
    {16, 1, 2, 3, 1, 1, 4, 11, 1, 2},
    {24, 1, 3, 5, 2, 1, 6, 16, 2, 2},
    {32, 2, 3, 7, 2, 1, 8, 22, 3, 2},
}};

// The rectangles of the pixel layout, in the order they are painted.
struct PixelParts {
    QRect sheet, inner, header, body;
    std::array<QRect, 2> rings;
    QPoint digits; // top-left corner of the 2
    int cell, gap;
};

PixelParts pixelParts(const PixelLayout &l)
{
    PixelParts parts;
    const int bottom = l.size - l.side; // exclusive
    parts.sheet = QRect(QPoint(l.side, l.top), QPoint(l.size - l.side - 1, bottom - 1));
    parts.inner = parts.sheet.adjusted(1, 1, -1, -1);
    parts.header = QRect(parts.inner.left(), parts.inner.top(), parts.inner.width(), l.header);
    parts.body = QRect(QPoint(parts.inner.left(), parts.header.bottom() + 1), parts.inner.bottomRight());
    const int ringHeight = parts.header.bottom() - l.ringTop + 1;
    parts.rings = {QRect(l.ringLeft, l.ringTop, l.ringWidth, ringHeight),
                   QRect(l.ringRight, l.ringTop, l.ringWidth, ringHeight)};
    const int width = 6 * l.cell + l.gap, height = 5 * l.cell;
    parts.digits = QPoint(parts.body.left() + (parts.body.width() - width) / 2,
                          parts.body.top() + (parts.body.height() - height + 1) / 2);
    parts.cell = l.cell;
    parts.gap = l.gap;
    return parts;
}

// Every lit cell of the 24 as a rectangle.
template <typename F> void forEachDigitCell(const PixelParts &parts, F &&cellRect)
{
    for (int digit = 0; digit < 2; ++digit) {
        const auto &rows = digit == 0 ? kTwo : kFour;
        const int left = parts.digits.x() + digit * (3 * parts.cell + parts.gap);
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                if (rows[std::size_t(row)][column] == '#')
                    cellRect(QRect(left + column * parts.cell, parts.digits.y() + row * parts.cell, parts.cell,
                                   parts.cell));
    }
}

void drawPixelIcon(QPainter &p, const PixelLayout &l)
{
    const PixelParts parts = pixelParts(l);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(parts.sheet, kOutline);
    p.fillRect(parts.header, kHeader);
    p.fillRect(parts.body, kPage);
    // Rounded corners: the outline's corner pixels stay clear.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QPoint corner : {parts.sheet.topLeft(), parts.sheet.topRight(), parts.sheet.bottomLeft(),
                                parts.sheet.bottomRight()})
        p.fillRect(QRect(corner, QSize(1, 1)), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const QRect &ring : parts.rings)
        p.fillRect(ring, kRings);
    auto flake = [&](const auto &rows) {
        const int n = int(rows.size());
        const int left = parts.sheet.left() + (parts.sheet.width() - n) / 2;
        const int top = parts.header.top() + (parts.header.height() - n) / 2;
        for (int row = 0; row < n; ++row)
            for (int column = 0; column < n; ++column)
                if (rows[std::size_t(row)][column] == '#')
                    p.fillRect(QRect(left + column, top + row, 1, 1), kSnow);
    };
    if (l.size == 24)
        flake(kSmallFlake);
    else if (l.size == 32)
        flake(kFlake);
    forEachDigitCell(parts, [&](const QRect &r) { p.fillRect(r, kDigits); });
    p.restore();
}

// The 2 and the 4 as strokes in a box of 1 x 1.6 units, from the box's top-left corner.
QPainterPath strokeTwo()
{
    QPainterPath path;
    path.moveTo(0.05, 0.42);
    path.cubicTo(0.05, -0.05, 0.95, -0.05, 0.95, 0.42);
    path.cubicTo(0.95, 0.8, 0.3, 1.05, 0.05, 1.55);
    path.lineTo(0.98, 1.55);
    return path;
}

QPainterPath strokeFour()
{
    QPainterPath path;
    path.moveTo(0.72, 1.6);
    path.lineTo(0.72, 0.05);
    path.lineTo(0.02, 1.12);
    path.lineTo(1.0, 1.12);
    return path;
}

// A six-armed snowflake of the given radius, each arm with one pair of twigs.
void drawSnowflake(QPainter &p, QPointF centre, qreal radius, qreal width)
{
    p.save();
    p.translate(centre);
    p.setPen(QPen(kSnow, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int arm = 0; arm < 6; ++arm) {
        p.drawLine(QPointF(0, 0), QPointF(0, -radius));
        const QPointF base(0, -radius * 0.55);
        p.drawLine(base, base + QPointF(radius * 0.3, -radius * 0.3));
        p.drawLine(base, base + QPointF(-radius * 0.3, -radius * 0.3));
        p.rotate(60);
    }
    p.restore();
}

// From 48 px on: the 32 px layout's proportions, drawn smoothly.
void drawSmoothIcon(QPainter &p, qreal size)
{
    const qreal u = size / 32;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF sheet(2 * u, 4 * u, 28 * u, 26 * u);
    const qreal outline = std::max<qreal>(1, u);
    const qreal radius = 2 * u;
    QPainterPath outer;
    outer.addRoundedRect(sheet, radius, radius);
    p.fillPath(outer, kOutline);
    const QRectF inner = sheet.adjusted(outline, outline, -outline, -outline);
    const qreal innerRadius = std::max<qreal>(0, radius - outline);
    QPainterPath page;
    page.addRoundedRect(inner, innerRadius, innerRadius);
    p.fillPath(page, kPage);
    QPainterPath header;
    header.addRect(QRectF(inner.left(), inner.top(), inner.width(), 7 * u));
    p.fillPath(header.intersected(page), kHeader);

    drawSnowflake(p, QPointF(size / 2, inner.top() + 3.5 * u), 2.6 * u, 0.55 * u);

    for (const qreal x : {8 * u, 22 * u}) {
        QPainterPath ring;
        ring.addRoundedRect(QRectF(x, 1 * u, 2 * u, inner.top() + 5 * u - 1 * u), u, u);
        p.fillPath(ring, kRings);
    }

    const qreal digitWidth = 8 * u, digitHeight = 12.8 * u, gap = 3.4 * u;
    const qreal left = (size - 2 * digitWidth - gap) / 2;
    const qreal top = inner.top() + 7 * u + (inner.bottom() - inner.top() - 7 * u - digitHeight) / 2;
    p.setPen(QPen(kDigits, 2.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (int digit = 0; digit < 2; ++digit) {
        QTransform t;
        t.translate(left + digit * (digitWidth + gap), top);
        t.scale(digitWidth, digitWidth);
        p.drawPath(t.map(digit == 0 ? strokeTwo() : strokeFour()));
    }
    p.restore();
}
} // namespace

void drawProgramIcon(QPainter &p, qreal size)
{
    for (const PixelLayout &l : kPixelLayouts) {
        if (qFuzzyCompare(size, qreal(l.size))) {
            drawPixelIcon(p, l);
            return;
        }
    }
    drawSmoothIcon(p, size);
}

QString programIconSymbolicSvg()
{
    const PixelParts parts = pixelParts(kPixelLayouts[0]);
    QString rects;
    auto add = [&](const QRect &r) {
        rects += QStringLiteral("    <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>\n")
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height());
    };
    // The outline as four sides that leave the corners open, as the 16 px icon does.
    const QRect s = parts.sheet;
    add(QRect(s.left() + 1, s.top(), s.width() - 2, 1));
    add(QRect(s.left() + 1, s.bottom(), s.width() - 2, 1));
    add(QRect(s.left(), s.top() + 1, 1, s.height() - 2));
    add(QRect(s.right(), s.top() + 1, 1, s.height() - 2));
    // The rings stand above the outline and are cut out of the header, which
    // would hide them in its own colour.
    QRegion header(parts.header);
    for (const QRect &ring : parts.rings) {
        add(QRect(ring.left(), ring.top(), ring.width(), s.top() - ring.top()));
        header -= QRegion(ring);
    }
    for (const QRect &r : header)
        add(r);
    forEachDigitCell(parts, add);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">\n"
                          "  <title>Knobelfenster</title>\n"
                          "  <g fill=\"#2e3436\">\n%1  </g>\n</svg>\n")
        .arg(rects);
}

} // namespace pictures

namespace {

QImage drawMainIcon(qreal ratio)
{
    QImage img = ui::pictureBitmap(64, 64, ratio, Qt::transparent, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    pictures::drawProgramIcon(p, 64);
    return img;
}

const ui::PictureRegistration reg("MAINICON", &drawMainIcon);

} // namespace
