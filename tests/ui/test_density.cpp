// Pictures on surfaces of a higher pixel ratio: a built-in picture is drawn
// anew for the surface, anything else is grown, by whole pixels where the
// ratio allows and smoothly where it does not.
#include "ui/canvas.h"
#include "ui/pictures.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// A black ring on white, 10 x 10, drawn at any ratio.
QImage drawRing(qreal ratio)
{
    QImage img = ui::pictureBitmap(10, 10, ratio, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawEllipse(QRectF(1.5, 1.5, 7, 7));
    return img;
}
const ui::PictureRegistration ring("TESTRING", &drawRing);

QImage checker()
{
    QImage img(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            img.setPixel(x, y, (x + y) % 2 ? 0xff000000u : 0xffffffffu);
    return img;
}

std::set<QRgb> coloursIn(const QImage &img, const QRect &r)
{
    std::set<QRgb> colours;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            colours.insert(img.pixel(x, y) | 0xff000000u);
    return colours;
}

} // namespace

TEST(Density, MakersDrawEveryRatioAtItsSize)
{
    struct Case {
        qreal ratio;
        int pixels;
    };
    for (const Case c : {Case{1.0, 10}, Case{1.25, 13}, Case{1.5, 15}, Case{2.0, 20}}) {
        const QImage &img = ui::picture(QStringLiteral("testring"), c.ratio);
        EXPECT_EQ(img.size(), QSize(c.pixels, c.pixels)) << c.ratio;
        EXPECT_DOUBLE_EQ(img.devicePixelRatio(), c.ratio);
    }
    // The same picture for the same ratio is made once.
    EXPECT_EQ(ui::picture(QStringLiteral("TESTRING"), 2.0).cacheKey(), ui::picture(QStringLiteral("testring"), 2.0).cacheKey());
}

TEST(Density, CanvasSwapsInThePictureDrawnForItsRatio)
{
    const QImage copy = ui::picture(QStringLiteral("testring")); // what a window keeps: the ratio-1 picture
    QImage surface = ui::makeBitmap(20, 20, 2.0);
    std::vector<QString> grown;
    ui::setGrowthWatcher([&](const QImage &img, qreal) { grown.push_back(ui::pictureName(img)); });
    {
        ui::Canvas c(surface);
        c.draw(5, 5, copy);
    }
    const QImage &dense = ui::picture(QStringLiteral("testring"), 2.0);
    EXPECT_EQ(surface.copy(10, 10, 20, 20).convertToFormat(QImage::Format_RGB32),
              dense.convertToFormat(QImage::Format_RGB32).copy(0, 0, 20, 20));
    EXPECT_TRUE(grown.empty());

    // A changed copy is the window's own bitmap: it is grown, and the watcher hears of it.
    QImage changed = copy;
    changed.setPixel(0, 0, 0xffff0000u);
    {
        ui::Canvas c(surface);
        c.draw(5, 5, changed);
    }
    ui::setGrowthWatcher(nullptr);
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(grown[0], QString());
    EXPECT_EQ(surface.pixel(10, 10), 0xffff0000u);
    EXPECT_EQ(surface.pixel(11, 11), 0xffff0000u);
}

TEST(Density, GrownByWholePixelsStaysCrispByAFractionSmooth)
{
    struct Case {
        qreal ratio;
        bool onlyBlackAndWhite;
    };
    for (const Case c : {Case{2.0, true}, Case{1.5, false}, Case{1.25, false}}) {
        QImage surface = ui::makeBitmap(4, 4, c.ratio);
        {
            ui::Canvas canvas(surface);
            canvas.draw(0, 0, checker());
        }
        const std::set<QRgb> colours = coloursIn(surface, QRect(0, 0, int(4 * c.ratio) - 1, int(4 * c.ratio) - 1));
        EXPECT_EQ(colours == std::set<QRgb>({0xff000000u, 0xffffffffu}), c.onlyBlackAndWhite) << c.ratio;
    }
}

TEST(Density, APictureHandedOutStaysWhereItIsWhileOthersAreMade)
{
    // Windows keep references to pictures while a canvas makes the same
    // pictures for other ratios.
    const QImage &kept = ui::picture(QStringLiteral("testring"));
    const qint64 key = kept.cacheKey();
    for (int hundredths = 101; hundredths <= 300; ++hundredths)
        (void)ui::picture(QStringLiteral("testring"), hundredths / 100.0);
    EXPECT_EQ(kept.cacheKey(), key);
    EXPECT_EQ(kept.size(), QSize(10, 10));
}
