#pragma once
// The program's built-in pictures, looked up by name (case-insensitive) or by
// number. A picture is either drawn by our code on first use (registered with
// a PictureRegistration next to its drawing code) or embedded as a file under
// ":/pictures/" (PNG, or JPEG decoded with libjpeg). Either way it is made
// once per run and then shared.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace ui {

using PictureMaker = QImage (*)();

// Registers a picture drawn by code: `static ui::PictureRegistration r("Z0", &drawZero);`
// A number of 0 means the picture has no number.
struct PictureRegistration {
    PictureRegistration(const char *name, PictureMaker maker, int number = 0);
};

// The program draws its pictures once, at build time: the build runs every
// maker and compiles the results in as baked pictures (zlib-compressed pixel
// data, exact to the bit), which take the place of drawing them at start.
// Programs without them (the tests) draw on first use.
struct BakedPicture {
    BakedPicture(const char *name, int width, int height, int format, const unsigned char *data, int size);
};

// Every picture drawn by code, and every picture baked, by lower-case name.
QStringList drawnPictureNames();
QStringList bakedPictureNames();
// Draws a picture anew with its maker, whether or not it is baked.
QImage drawPicture(const QString &name);
// Packs a picture the way BakedPicture takes it (for the build step).
QByteArray packPicture(const QImage &image);

// The picture of that name; a null image if there is none.
const QImage &picture(const QString &name);
const QImage &picture(int number);

// Decodes a baseline or progressive JPEG into a 24-bit image; null on failure.
QImage decodeJpeg(const QByteArray &data);

} // namespace ui
