/*
 * Draws small shapes, texts and sprites on white bitmaps and reads single pixels back, which pins
 * down which edges are painted, how colours are ordered and what a setting changes. Most tests
 * hand a lambda to a helper that opens a canvas, runs the lambda and closes the canvas before the
 * image is examined. A second helper turns logical coordinates into device pixels, so the same
 * expectations hold at several pixel ratios. Tests of the canvas's own reading and measuring keep
 * it open instead. Order matters inside a drawing, because pen, brush, font and position carry
 * over from one call to the next.
 */
#include "testsupport.h"
#include "ui/canvas.h"

#include <gtest/gtest.h>
#include <functional>

using namespace ui;

namespace {
// Runs a drawing on a fresh white 40 x 40 bitmap at the given pixel ratio.
template <typename Draw>
QImage drawn(Draw draw, qreal dpr = 1.0)
{
    QImage img = makeBitmap(40, 40, dpr);
    {
        // The inner block destroys the canvas before the image is returned, so nothing is still
        // painting on it when the caller reads it.
        Canvas c(img);
        draw(c);
    }
    return img;
}

TColor at(const QImage &img, int x, int y)
{
    const qreal dpr = img.devicePixelRatio();
    // QImage counts device pixels, so the logical point is scaled first. This reads the top left
    // device pixel of a logical one: at ratio 2, (19, 15) becomes (38, 30).
    return fromRgb(img.pixel(int(x * dpr), int(y * dpr)));
}
} // namespace

TEST(Canvas, RectangleExcludesRightAndBottomEdges)
{
    for (qreal dpr : {1.0, 2.0}) {
        const QImage img = drawn(
            [](Canvas &c) {
                c.setPenColor(clRed);
                c.setBrushColor(clBlue);
                // The right and bottom values are exclusive. The outline runs through columns 10
                // and 19 and rows 10 and 15, and the brush fills what lies between.
                c.rectangle(10, 10, 20, 16);
            },
            dpr);
        EXPECT_EQ(at(img, 10, 10), clRed);
        EXPECT_EQ(at(img, 19, 15), clRed);
        EXPECT_EQ(at(img, 20, 15), clWhite);
        EXPECT_EQ(at(img, 19, 16), clWhite);
        EXPECT_EQ(at(img, 15, 13), clBlue);
        EXPECT_EQ(at(img, 9, 9), clWhite);
    }
}

TEST(Canvas, WidePenIsCentredOnTheRectanglesOutline)
{
    // Rectangle (10, 10)-(30, 30) has its outline through pixels 10 and 29;
    // the pen covers [first, last] along the middle row.
    struct Case { int width, first, last, innerFirst, innerLast; };
    // The inner values are where each stroke ends towards the middle. Width 3 paints 9 to 11 and
    // 28 to 30. An even width cannot be centred, and its extra pixel goes to the left or top:
    // width 2 paints 9 to 10 and 28 to 29.
    for (const Case k : {Case{1, 10, 29, 10, 29}, Case{2, 9, 29, 10, 28}, Case{3, 9, 30, 11, 28}}) {
        for (qreal dpr : {1.0, 2.0}) {
            const QImage img = drawn(
                [&](Canvas &c) {
                    c.setPenColor(clNavy);
                    c.setPenWidth(k.width);
                    c.setBrushStyle(BrushStyle::Clear);
                    c.rectangle(10, 10, 30, 30);
                },
                dpr);
            // The same checks run for six combinations, so a failure has to say which width and
            // ratio it came from.
            SCOPED_TRACE(testing::Message() << "width " << k.width << " ratio " << dpr);
            EXPECT_EQ(at(img, k.first - 1, 20), clWhite);
            EXPECT_EQ(at(img, k.first, 20), clNavy);
            EXPECT_EQ(at(img, k.innerFirst, 20), clNavy);
            EXPECT_EQ(at(img, k.last, 20), clNavy);
            EXPECT_EQ(at(img, k.innerLast, 20), clNavy);
            EXPECT_EQ(at(img, k.last + 1, 20), clWhite);
            EXPECT_EQ(at(img, 20, k.first), clNavy);
            EXPECT_EQ(at(img, 20, k.last), clNavy);
            EXPECT_EQ(at(img, 20, k.last + 1), clWhite);
            if (k.width > 1) {
                EXPECT_EQ(at(img, k.innerFirst + 1, 20), clWhite);
                EXPECT_EQ(at(img, k.innerLast - 1, 20), clWhite);
            }
        }
    }
}

TEST(Canvas, ClearPenFillsTheWholeRectangleAndClearBrushOnlyOutlines)
{
    const QImage fill = drawn([](Canvas &c) {
        c.setPenStyle(PenStyle::Clear);
        c.setBrushColor(clGreen);
        // With no pen the brush also covers the pixels an outline would take, here 5 to 7 both
        // ways. The end value 8 stays out.
        c.rectangle(5, 5, 8, 8);
    });
    EXPECT_EQ(at(fill, 5, 5), clGreen);
    EXPECT_EQ(at(fill, 7, 7), clGreen);
    EXPECT_EQ(at(fill, 8, 8), clWhite);

    const QImage outline = drawn([](Canvas &c) {
        c.setBrushColor(clGreen);
        // The style must be set after the colour, because setting a brush colour makes the brush
        // solid again.
        c.setBrushStyle(BrushStyle::Clear);
        c.setPenColor(clBlack);
        c.rectangle(5, 5, 15, 15);
    });
    EXPECT_EQ(at(outline, 5, 5), clBlack);
    EXPECT_EQ(at(outline, 10, 10), clWhite);
}

TEST(Canvas, BrushColourMakesAClearBrushSolidAgain)
{
    const QImage img = drawn([](Canvas &c) {
        c.setBrushStyle(BrushStyle::Clear);
        c.setBrushColor(clYellow);
        EXPECT_EQ(c.brushStyle(), BrushStyle::Solid);
        c.setPenStyle(PenStyle::Clear);
        c.rectangle(0, 0, 4, 4);
    });
    EXPECT_EQ(at(img, 2, 2), clYellow);
}

TEST(Canvas, LineStopsOnePixelShortOfItsEnd)
{
    const QImage img = drawn([](Canvas &c) {
        c.setPenColor(clBlack);
        c.moveTo(5, 5);
        // The line paints x 5 to 14 but leaves the pen at (15, 5). That pixel is painted only
        // because the next line starts there.
        c.lineTo(15, 5);
        c.lineTo(15, 20);
        EXPECT_EQ(c.penPos(), QPoint(15, 20));
    });
    EXPECT_EQ(at(img, 5, 5), clBlack);
    EXPECT_EQ(at(img, 14, 5), clBlack);
    EXPECT_EQ(at(img, 15, 5), clBlack); // start of the second line
    EXPECT_EQ(at(img, 15, 19), clBlack);
    EXPECT_EQ(at(img, 15, 20), clWhite);
    EXPECT_EQ(at(img, 16, 5), clWhite);
}

TEST(Canvas, EllipseKeepsInsideItsBox)
{
    const QImage img = drawn([](Canvas &c) {
        c.setPenColor(clNavy);
        c.setBrushColor(clNavy);
        // The box ends before x 30 and y 20. The ellipse touches its left edge at half height, and
        // the corner pixel of the box stays white.
        c.ellipse(10, 10, 30, 20);
    });
    EXPECT_EQ(at(img, 20, 15), clNavy);
    EXPECT_EQ(at(img, 10, 15), clNavy);
    EXPECT_EQ(at(img, 30, 15), clWhite);
    EXPECT_EQ(at(img, 20, 20), clWhite);
    EXPECT_EQ(at(img, 10, 10), clWhite);
}

TEST(Canvas, TextOutPutsTheTopLeftCornerAtThePoint)
{
    // The sizes depend on the canvas's font, so they are taken inside the drawing and kept for the
    // checks that follow it.
    int w = 0, h = 0;
    const QImage img = drawn([&](Canvas &c) {
        c.setFont("Verdana", 12, fsBold, clBlack);
        c.setBrushColor(clAqua);
        w = c.textWidth("HH");
        h = c.textHeight("HH");
        c.textOut(4, 6, "HH");
    });
    EXPECT_GT(w, 10);
    EXPECT_EQ(h, QFontMetrics(fontPt("Verdana", 12, fsBold)).height());
    // The background covers exactly the text's box; the glyphs lie inside it.
    EXPECT_EQ(at(img, 4, 6), clAqua);
    // The background is w by h pixels, so its last pixel is one less than the start plus the size.
    EXPECT_EQ(at(img, 4 + w - 1, 6 + h - 1), clAqua);
    EXPECT_EQ(at(img, 4 + w, 6), clWhite);
    EXPECT_EQ(at(img, 3, 6), clWhite);
    int dark = 0;
    for (int y = 6; y < 6 + h; ++y)
        for (int x = 4; x < 4 + w; ++x)
            dark += toQColor(at(img, x, y)).lightness() < 60;
    // Aqua has a lightness of about 127, so the limit of 60 counts glyph pixels and not the
    // background.
    EXPECT_GT(dark, 20);
}

// The canvas keeps its font between texts; every change of name, size or
// style must still reach the next text, and the metrics must match the
// font that is drawn.
TEST(Canvas, EveryFontChangeReachesTheNextText)
{
    const QString text = QStringLiteral("Weihnachten");
    // The expected width is measured from the font alone, without the canvas, so an outdated font
    // inside the canvas cannot hide.
    const auto widthOf = [&](const QFont &f) { return QFontMetrics(f).horizontalAdvance(text); };
    struct Step {
        const char *what;
        std::function<void(Canvas &)> change;
        QFont expected;
    };
    // All steps run on one canvas and build on each other, so their order counts. The name step,
    // for example, still expects the 20 points and the bold of the two steps before it. A negative
    // height gives the size in pixels, so -9 means 9 pixels.
    const Step steps[] = {
        {"the size", [](Canvas &c) { c.setFontSize(20); }, fontPt("Verdana", 20)},
        {"the style", [](Canvas &c) { c.setFontStyle(fsBold); }, fontPt("Verdana", 20, fsBold)},
        {"the name", [](Canvas &c) { c.setFontName("Courier New"); }, fontPt("Courier New", 20, fsBold)},
        {"the height", [](Canvas &c) { c.setFontHeight(-9); }, fontPx("Courier New", 9, fsBold)},
        {"all at once", [](Canvas &c) { c.setFont("Verdana", 10, fsNone, clBlack); }, fontPt("Verdana", 10)},
    };
    QImage img = makeBitmap(300, 40, 1.0);
    Canvas c(img);
    c.setFont("Verdana", 10, fsNone, clBlack);
    // Measuring once before any change makes the canvas use its first font, so a later step would
    // reveal one that was wrongly kept.
    ASSERT_EQ(c.textWidth(text), widthOf(fontPt("Verdana", 10)));
    for (const Step &s : steps) {
        s.change(c);
        EXPECT_EQ(c.textWidth(text), widthOf(s.expected)) << s.what;
        EXPECT_EQ(c.textHeight(text), QFontMetrics(s.expected).height()) << s.what;
        c.textOut(0, 0, text);
        // Drawing leaves the pen at the right end of the text. The text starts at x 0, so that
        // position is the width as drawn.
        EXPECT_EQ(c.penPos().x(), widthOf(s.expected)) << s.what;
    }
}

TEST(Canvas, ClearBrushLeavesTheTextBackground)
{
    const QImage img = drawn([](Canvas &c) {
        c.setBrushStyle(BrushStyle::Clear);
        c.textOut(2, 2, "i");
    });
    EXPECT_EQ(at(img, 2, 2), clWhite);
}

TEST(Canvas, TransparentDrawLeavesOutTheBottomLeftOrTheGivenColour)
{
    QImage sprite(4, 4, QImage::Format_RGB32);
    // The fill also sets the bottom left pixel (0, 3), whose colour is left out when none is
    // given.
    sprite.fill(QColor(255, 0, 255));
    sprite.setPixel(1, 1, qRgb(0, 0, 0));
    sprite.setPixel(2, 2, qRgb(0, 255, 0));
    const QImage img = drawn([&](Canvas &c) {
        c.setBrushColor(clYellow);
        c.fillRect(0, 0, 40, 40);
        c.drawTransparent(10, 10, sprite);
        // Naming lime replaces the default. The magenta is now painted, and only sprite pixel (2,
        // 2) lets the yellow through, at (22, 22).
        c.drawTransparent(20, 20, sprite, clLime);
    });
    EXPECT_EQ(at(img, 10, 10), clYellow);
    EXPECT_EQ(at(img, 11, 11), clBlack);
    EXPECT_EQ(at(img, 20, 20), clFuchsia);
    EXPECT_EQ(at(img, 22, 22), clYellow);
}

TEST(Canvas, AndDrawCombinesBitwise)
{
    QImage mask(2, 1, QImage::Format_RGB32);
    // This pixel keeps red and blue and clears green, turning (200, 100, 50) into (200, 0, 50).
    // The black pixel beside it clears everything.
    mask.setPixel(0, 0, qRgb(255, 0, 255));
    mask.setPixel(1, 0, qRgb(0, 0, 0));
    const QImage img = drawn([&](Canvas &c) {
        c.setBrushColor(bgr(200, 100, 50));
        c.fillRect(0, 0, 40, 40);
        c.drawAnd(3, 3, mask);
    });
    EXPECT_EQ(at(img, 3, 3), bgr(200, 0, 50));
    EXPECT_EQ(at(img, 4, 3), clBlack);
    EXPECT_EQ(at(img, 5, 3), bgr(200, 100, 50));
}

TEST(Canvas, PixelReadsUseLogicalCoordinatesAtAnyRatio)
{
    // At 1.25 a logical pixel does not start on a device pixel: 7 falls on 8.75. Writing and
    // reading must therefore round alike to meet in the same place.
    for (qreal dpr : {1.0, 1.25, 2.0}) {
        QImage img = makeBitmap(40, 40, dpr);
        Canvas c(img);
        EXPECT_EQ(c.width(), 40);
        EXPECT_EQ(c.height(), 40);
        c.setPixel(7, 9, clMaroon);
        c.setPenStyle(PenStyle::Clear);
        c.setBrushColor(clTeal);
        c.rectangle(20, 20, 22, 22);
        EXPECT_EQ(c.pixel(7, 9), clMaroon) << dpr;
        EXPECT_EQ(c.pixel(21, 21), clTeal) << dpr;
        EXPECT_EQ(c.pixel(22, 22), clWhite) << dpr;
    }
}

TEST(Canvas, ColoursAreBlueGreenRed)
{
    // Blue is the highest byte and red the lowest. This number is 0xF0F0F0, and the next is
    // 0xB0FFFF, which has blue 176 and the other two at 255.
    EXPECT_EQ(toQColor(15790320), QColor(240, 240, 240));
    EXPECT_EQ(toQColor(11599871), QColor(255, 255, 176));
    EXPECT_EQ(toQColor(clNavy), QColor(0, 0, 128));
    EXPECT_EQ(fromQColor(QColor(1, 2, 3)), TColor(0x030201));
}

TEST(Canvas, StrokesCoverWholeLogicalPixelsAtTwiceTheDensity)
{
    // Along row 13 (device row 26 and 27): every device pixel of a logical
    // pixel has its colour, as the pixel has at ratio 1.
    const QImage img = drawn(
        [](Canvas &c) {
            c.setPenColor(clRed);
            c.setBrushColor(clBlue);
            c.rectangle(10, 10, 20, 16);
            // Unlike the rectangle's, the polygon's corner points are themselves painted. Column
            // 30 is therefore red, while column 20, the rectangle's right value, stays white.
            c.polygon({QPoint(24, 10), QPoint(30, 10), QPoint(30, 16), QPoint(24, 16)});
            c.moveTo(34, 13);
            c.lineTo(38, 13);
        },
        2.0);
    struct Case {
        int x;
        TColor colour;
    };
    const Case row[] = {{9, clWhite},  {10, clRed},  {11, clBlue}, {19, clRed},  {20, clWhite}, {23, clWhite},
                        {24, clRed},   {25, clBlue}, {29, clBlue}, {30, clRed},  {31, clWhite}, {33, clWhite},
                        {34, clRed},   {37, clRed},  {38, clWhite}};
    // Each entry stands for a block of four device pixels. Column 10 is read at device columns 20
    // and 21 in both rows.
    for (const Case &c : row)
        for (int dx : {0, 1})
            for (int dy : {0, 1})
                EXPECT_EQ(fromRgb(img.pixel(2 * c.x + dx, 26 + dy)), c.colour) << "x " << c.x << " + " << dx << "/2";
}
