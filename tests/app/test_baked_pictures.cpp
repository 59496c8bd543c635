#include "ui/pictures.h"

#include <gtest/gtest.h>

// The program shows the pictures baked at build time: they must be every
// picture drawn by code, to the bit.
TEST(BakedPictures, EveryDrawnPictureIsBakedExactly)
{
    const QStringList names = ui::drawnPictureNames();
    ASSERT_FALSE(names.isEmpty());
    const QStringList baked = ui::bakedPictureNames();
    for (const QString &name : names) {
        EXPECT_TRUE(baked.contains(name)) << name.toStdString();
        const QImage drawn = ui::drawPicture(name);
        const QImage &shown = ui::picture(name);
        ASSERT_FALSE(shown.isNull()) << name.toStdString();
        EXPECT_EQ(shown.format(), drawn.format()) << name.toStdString();
        EXPECT_EQ(shown, drawn) << name.toStdString();
    }
}

TEST(BakedPictures, PackingIsLossless)
{
    QImage img(5, 3, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    img.setPixel(2, 1, qRgba(10, 20, 30, 40));
    img.setPixel(4, 2, qRgba(200, 100, 50, 255));
    static const QByteArray packed = ui::packPicture(img);
    static const ui::BakedPicture baked("packingprobe", 5, 3, int(img.format()),
                                        reinterpret_cast<const unsigned char *>(packed.constData()),
                                        int(packed.size()));
    EXPECT_EQ(ui::picture("PackingProbe"), img);
}
