#pragma once
// The program's built-in pictures, looked up by name (case-insensitive) or by
// number. A picture is either drawn by our code on first use (registered with
// a PictureRegistration next to its drawing code) or embedded as a file of
// its lower-case name (PNG, or JPEG decoded with libjpeg). Either way it is
// made once per run and then shared.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>

namespace ui {

// A maker draws its picture for a device pixel ratio: on a bitmap from
// pictureBitmap(width, height, ratio), in the picture's own (logical) pixels,
// so that at a ratio of 2 every edge is drawn at the screen's resolution
// rather than grown from the small picture.
using PictureMaker = QImage (*)(qreal ratio);

// Registers a picture drawn by code: `static ui::PictureRegistration r("Z0", &drawZero);`
// A number of 0 means the picture has no number.
struct PictureRegistration {
    PictureRegistration(const char *name, PictureMaker maker, int number = 0);
};

// The bitmap a maker draws on: width x height logical pixels at the ratio
// (the image holds ceil(width x ratio) x ceil(height x ratio) pixels and
// carries the ratio), filled with the colour. A QPainter on it draws in
// logical pixels.
QImage pictureBitmap(int width, int height, qreal ratio, const QColor &fill,
                     QImage::Format format = QImage::Format_RGB32);

// The program draws its pictures once, at build time: the build runs every
// maker and compiles the results in as baked pictures (pixel data exact to
// the bit), which take the place of drawing them at start. Programs without
// them (the tests) draw on first use. Most are zlib-compressed; the few the
// calendar shows as it opens are stored as plain pixels, which the program
// shows in place (4-byte aligned, width x 4 bytes a row) instead of
// unpacking a copy on the heap.
struct BakedPicture {
    enum Storage { Packed, Plain };
    BakedPicture(const char *name, int width, int height, int format, const unsigned char *data, int size,
                 Storage storage = Packed);
};

// Every picture drawn by code, and every picture baked, by lower-case name.
QStringList drawnPictureNames();
QStringList bakedPictureNames();
// Draws a picture anew with its maker, whether or not it is baked.
QImage drawPicture(const QString &name, qreal ratio = 1.0);
// Packs a picture the way BakedPicture takes it (for the build step).
QByteArray packPicture(const QImage &image);

// The picture of that name at a ratio of 1; a null image if there is none.
// Its width and height are the picture's size in logical pixels.
const QImage &picture(const QString &name);
const QImage &picture(int number);
// The picture drawn for a surface of that device pixel ratio. Pictures
// embedded as files come at their own resolution (a "@2x" file where there
// is one), the JPEG photographs always at ratio 1.
const QImage &picture(const QString &name, qreal ratio);

// What to draw of an image on a surface of that ratio: for a built-in
// picture, or an unchanged copy of one, the same picture drawn at the
// ratio; any other image as it is. Canvas and picture controls call this
// for every image they draw, so puzzles keep handling pictures at ratio 1.
const QImage &atRatio(const QImage &image, qreal ratio);

// For tests: told of every image a canvas or picture control draws at a
// lower ratio than the surface it draws on, that is, grows.
using GrowthWatcher = std::function<void(const QImage &image, qreal surfaceRatio)>;
void setGrowthWatcher(GrowthWatcher watcher);
void noteDrawn(const QImage &image, qreal surfaceRatio);
// The name of a built-in picture (lower case) the image is, or a copy of; empty for any other image.
QString pictureName(const QImage &image);

// The picture files the program carries as they stand, such as "weih.jpg"
// and "weih@2x.jpg". The build embeds them in the program and registers the
// whole list at once; nothing reads them until a picture is first asked for.
struct EmbeddedFile {
    const char *name;
    const unsigned char *begin;
    const unsigned char *end;
};
struct EmbeddedFiles {
    EmbeddedFiles(const EmbeddedFile *files, std::size_t count);
};
// The bytes of the embedded file of that name, not copied; empty if there is none.
QByteArray embeddedFile(const QString &name);

// Decodes a baseline or progressive JPEG into a 24-bit image; null on failure.
QImage decodeJpeg(const QByteArray &data);

} // namespace ui
