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

// Plain pixels are shown where they lie, without a copy.
TEST(BakedPictures, PlainPixelsAreShownInPlace)
{
    alignas(4) static const unsigned char pixels[2 * 2 * 4] = {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255};
    static const ui::BakedPicture baked("plainprobe", 2, 2, int(QImage::Format_RGB32), pixels, int(sizeof pixels),
                                        ui::BakedPicture::Plain);
    const QImage &shown = ui::picture("PlainProbe");
    ASSERT_EQ(shown.size(), QSize(2, 2));
    EXPECT_EQ(shown.constBits(), pixels);
    EXPECT_EQ(shown.pixel(1, 1), qRgb(12, 11, 10));
}

// The picture files go in as they stand: found by file name, read where they
// lie, and decoded only when a picture is asked for.
TEST(EmbeddedFiles, AreFoundByNameAndReadInPlace)
{
    const struct {
        const char *file;
        const char *picture; // the picture of that file at ratio 1, or none
        QSize size;
    } files[] = {
        {"weih.jpg", "WEIH", {640, 480}},
        {"weih@2x.jpg", nullptr, {1280, 960}},
        {"wunschbild.jpg", "Wunschbild", {800, 500}},
        {"hausnummern.png", "hausnummern", {103, 193}},
        {"hausnummern@2x.png", nullptr, {206, 386}},
    };
    for (const auto &f : files) {
        const QString name = QString::fromLatin1(f.file);
        const QByteArray bytes = ui::embeddedFile(name);
        ASSERT_FALSE(bytes.isEmpty()) << f.file;
        EXPECT_EQ(ui::embeddedFile(name).constData(), bytes.constData()) << f.file; // not copied
        const QImage decoded = name.endsWith(QLatin1String(".jpg")) ? ui::decodeJpeg(bytes) : QImage::fromData(bytes);
        EXPECT_EQ(decoded.size(), f.size) << f.file;
        if (f.picture) {
            EXPECT_EQ(ui::picture(QString::fromLatin1(f.picture)).convertToFormat(QImage::Format_RGB32),
                      decoded.convertToFormat(QImage::Format_RGB32))
                << f.file;
        }
    }
    EXPECT_TRUE(ui::embeddedFile(QStringLiteral("weih")).isEmpty());
    EXPECT_TRUE(ui::embeddedFile(QStringLiteral("WEIH.JPG")).isEmpty());
    EXPECT_TRUE(ui::picture(QStringLiteral("no such picture")).isNull());
}
