/*
 * Makes the built-in pictures on demand and keeps them for the rest of the run. Registration
 * constructors only note makers, pixel blocks and file lists; picture() later looks in its cache,
 * then tries baked pixels (ratio 1 only), then the maker, then an embedded file. It also records
 * each result's cache key, which lets atRatio() and pictureName() recognise copies of it. The
 * tables are shared without a lock. Registrations have to precede the first request for their
 * name, because a failed lookup is cached too.
 */
#include "ui/pictures.h"

#include "jpeg_soname.h"

#include <QHash>
#include <csetjmp>
#include <cmath>
#include <map>
#include <cstring>
#include <cstdio>
#include <dlfcn.h>
#include <jpeglib.h>

namespace ui {

namespace {
// The pixels are borrowed, so `data` has to outlive each image made from it. `size` counts the
// stored bytes: compressed ones for Packed, raw pixels for Plain.
struct Baked {
    int width, height, format;
    const unsigned char *data;
    int size;
    BakedPicture::Storage storage;
};

// The default has no function, so looking up an unknown name yields a Maker that can still be
// called and returns a null image.
struct Maker {
    PictureMaker draw = nullptr;
    explicit operator bool() const { return draw != nullptr; }
    QImage operator()(qreal ratio) const { return draw ? draw(ratio) : QImage(); }
};

// Ratios are kept in hundredths: 1, 1.25, 1.5, 2 and the like.
int ratioKey(qreal ratio) { return qMax(1, qRound(ratio * 100)); }

struct Registry {
    QHash<QString, Maker> makers;
    QHash<QString, Baked> baked;
    QHash<int, QString> numbers;
    // A node-based map: a picture handed out by reference stays where it is
    // while other pictures (or other ratios of it) are made.
    std::map<std::pair<QString, int>, QImage> made;
    // Which picture an image made here is, so that a copy handed to a
    // canvas of another ratio finds its sibling.
    QHash<qint64, QString> names;
};

// A function-local static is constructed at the first call, so registration objects in other
// source files can use it during static initialisation, whatever their order.
Registry &registry()
{
    static Registry r;
    return r;
}

struct EmbeddedList {
    const EmbeddedFile *files = nullptr;
    std::size_t count = 0;
};

EmbeddedList &embeddedList()
{
    static EmbeddedList list;
    return list;
}

// An embedded picture file, decoded: JPEG with libjpeg, PNG by Qt.
QImage decodeFile(const QString &name)
{
    const QByteArray bytes = embeddedFile(name);
    if (bytes.isEmpty())
        return {};
    return name.endsWith(QLatin1String(".jpg")) ? decodeJpeg(bytes) : QImage::fromData(bytes);
}

QImage loadEmbedded(const QString &lower, qreal ratio)
{
    // A JPEG wins over a PNG of the same name. If neither exists, the PNG name is tried and gives
    // a null image.
    const bool isJpeg = !embeddedFile(lower + QStringLiteral(".jpg")).isEmpty();
    const QString suffix = isJpeg ? QStringLiteral(".jpg") : QStringLiteral(".png");
    const QImage img = decodeFile(lower + suffix);
    if (img.isNull() || ratioKey(ratio) == 100)
        return img;
    // A denser screen takes the double-size file where there is one, brought
    // down to the exact ratio where it differs from 2 (shrinking keeps the
    // edges sharp); a picture without one comes at its own size.
    QImage dense = decodeFile(lower + QStringLiteral("@2x") + suffix);
    if (dense.isNull())
        return img;
    // Rounds up as pictureBitmap() does: a 25-pixel width at 1.5 is 37.5, so the 50-pixel dense
    // file shrinks to 38. At 2 the sizes already agree and scaling is skipped.
    const QSize size(int(std::ceil(img.width() * ratio)), int(std::ceil(img.height() * ratio)));
    if (dense.size() != size)
        dense = dense.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    dense.setDevicePixelRatio(ratio);
    return dense;
}

QImage unpack(const Baked &b)
{
    if (b.storage == BakedPicture::Plain) {
        // The image reads the program's own constant data: nothing is copied
        // until someone writes to it (QImage copies on write).
        const QImage img(b.data, b.width, b.height, qsizetype(b.width) * 4, QImage::Format(b.format));
        // A block whose length does not match the format and size is refused; picture() then falls
        // back to the maker or file.
        return img.sizeInBytes() == b.size ? img : QImage();
    }
    const QByteArray pixels = qUncompress(b.data, b.size);
    QImage img(b.width, b.height, QImage::Format(b.format));
    // Damaged data unpacks to an empty array and fails this test, which also keeps the memcpy
    // below within the image.
    if (img.isNull() || pixels.size() != img.sizeInBytes())
        return {};
    std::memcpy(img.bits(), pixels.constData(), size_t(pixels.size()));
    return img;
}
} // namespace

BakedPicture::BakedPicture(const char *name, int width, int height, int format, const unsigned char *data, int size,
                           Storage storage)
{
    registry().baked.insert(QString::fromLatin1(name).toLower(), Baked{width, height, format, data, size, storage});
}

EmbeddedFiles::EmbeddedFiles(const EmbeddedFile *files, std::size_t count)
{
    // This assigns rather than appends: a second list would replace the first.
    embeddedList() = EmbeddedList{files, count};
}

// The match is case-sensitive, so callers pass lower-case names. The result points into the
// embedded data and has no terminating zero.
QByteArray embeddedFile(const QString &name)
{
    const EmbeddedList &list = embeddedList();
    for (std::size_t i = 0; i < list.count; ++i) {
        const EmbeddedFile &f = list.files[i];
        if (name == QLatin1String(f.name))
            return QByteArray::fromRawData(reinterpret_cast<const char *>(f.begin), f.end - f.begin);
    }
    return {};
}

QStringList drawnPictureNames()
{
    QStringList names = registry().makers.keys();
    names.sort();
    return names;
}

QStringList bakedPictureNames()
{
    QStringList names = registry().baked.keys();
    names.sort();
    return names;
}

// Bypasses the cache and records no name, so atRatio() does not recognise the image returned here.
QImage drawPicture(const QString &name, qreal ratio)
{
    return registry().makers.value(name.toLower())(ratio);
}

QImage pictureBitmap(int width, int height, qreal ratio, const QColor &fill, QImage::Format format)
{
    // A ratio of zero or less counts as 1, and each side gets at least one pixel, so that a
    // painter has something to draw on.
    const qreal r = ratio > 0 ? ratio : 1.0;
    QImage img(qMax(1, int(std::ceil(width * r))), qMax(1, int(std::ceil(height * r))), format);
    img.setDevicePixelRatio(r);
    img.fill(fill);
    return img;
}

QByteArray packPicture(const QImage &image)
{
    // Packs whole rows including their padding, the layout unpack() copies back. qCompress puts
    // the unpacked length in front, which qUncompress needs.
    return qCompress(image.constBits(), int(image.sizeInBytes()), 9);
}

namespace {
void registerMaker(const char *name, Maker maker, int number)
{
    const QString lower = QString::fromLatin1(name).toLower();
    registry().makers.insert(lower, maker);
    if (number != 0)
        registry().numbers.insert(number, lower);
}
} // namespace

PictureRegistration::PictureRegistration(const char *name, PictureMaker maker, int number)
{
    registerMaker(name, Maker{maker}, number);
}

const QImage &picture(const QString &name, qreal ratio)
{
    Registry &r = registry();
    const QString lower = name.toLower();
    const int key = ratioKey(ratio);
    auto it = r.made.find({lower, key});
    if (it == r.made.end()) {
        QImage img;
        if (key == 100)
            if (auto baked = r.baked.constFind(lower); baked != r.baked.constEnd())
                img = unpack(*baked);
        if (img.isNull()) {
            const Maker maker = r.makers.value(lower);
            // The maker gets the rounded ratio, since all ratios with one key share the result:
            // 1.333 has key 133 and is drawn at 1.33.
            img = maker ? maker(key / 100.0) : loadEmbedded(lower, key / 100.0);
        }
        // Copies share this cache key until one is written to; a changed copy is therefore no
        // longer taken for the built-in picture.
        if (!img.isNull())
            r.names.insert(img.cacheKey(), lower);
        it = r.made.emplace(std::make_pair(lower, key), img).first;
    }
    return it->second;
}

const QImage &picture(const QString &name) { return picture(name, 1.0); }

const QImage &picture(int number)
{
    static const QImage none;
    const QString name = registry().numbers.value(number);
    return name.isEmpty() ? none : picture(name);
}

// May return its own argument by reference, so the caller has to keep `image` alive while using
// the result.
const QImage &atRatio(const QImage &image, qreal ratio)
{
    if (image.isNull() || ratioKey(image.devicePixelRatio()) == ratioKey(ratio))
        return image;
    const Registry &r = registry();
    const auto name = r.names.constFind(image.cacheKey());
    if (name == r.names.constEnd())
        return image;
    // This call can insert into `names`, which the iterator points into; picture() takes its own
    // lower-case copy of the name before that.
    const QImage &sibling = picture(*name, ratio);
    return sibling.isNull() ? image : sibling;
}

namespace {
GrowthWatcher &growthWatcher()
{
    static GrowthWatcher watcher;
    return watcher;
}
} // namespace

void setGrowthWatcher(GrowthWatcher watcher) { growthWatcher() = std::move(watcher); }

void noteDrawn(const QImage &image, qreal surfaceRatio)
{
    // Ratios are compared in hundredths, so a difference such as 1.001 against 1 is not reported
    // as growth.
    if (growthWatcher() && !image.isNull() && ratioKey(image.devicePixelRatio()) < ratioKey(surfaceRatio))
        growthWatcher()(image, surfaceRatio);
}

QString pictureName(const QImage &image) { return registry().names.value(image.cacheKey()); }

namespace {
// `mgr` has to stay the first member: jpegFail() casts libjpeg's pointer to it back to the whole
// struct.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg's error_exit must not return, and its standard version ends the process. The jump goes
// back to decodeJpeg(), which cleans up and returns a null image.
void jpegFail(j_common_ptr info)
{
    auto *err = reinterpret_cast<JpegError *>(info->err);
    std::longjmp(err->jump, 1);
}

void jpegSilent(j_common_ptr, int) {}
void jpegNoOutput(j_common_ptr) {}

// libjpeg is loaded when the first JPEG is decoded: the calendar shows none,
// so a start neither maps nor relocates it.
struct JpegLibrary {
    decltype(&jpeg_std_error) stdError = nullptr;
    decltype(&jpeg_CreateDecompress) createDecompress = nullptr;
    decltype(&jpeg_mem_src) memorySource = nullptr;
    decltype(&jpeg_read_header) readHeader = nullptr;
    decltype(&jpeg_start_decompress) startDecompress = nullptr;
    decltype(&jpeg_read_scanlines) readScanlines = nullptr;
    decltype(&jpeg_finish_decompress) finishDecompress = nullptr;
    decltype(&jpeg_destroy_decompress) destroyDecompress = nullptr;
    bool loaded = false;
};

template <typename F> bool resolve(void *library, const char *name, F &function)
{
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

const JpegLibrary &jpegLibrary()
{
    // Runs once, so a failed load is not retried. The handle stays open because the function
    // pointers lead into the library.
    static const JpegLibrary library = [] {
        JpegLibrary l;
        void *handle = dlopen(KNOBEL_JPEG_SONAME, RTLD_NOW | RTLD_LOCAL);
        l.loaded = handle && resolve(handle, "jpeg_std_error", l.stdError) &&
                   resolve(handle, "jpeg_CreateDecompress", l.createDecompress) &&
                   resolve(handle, "jpeg_mem_src", l.memorySource) &&
                   resolve(handle, "jpeg_read_header", l.readHeader) &&
                   resolve(handle, "jpeg_start_decompress", l.startDecompress) &&
                   resolve(handle, "jpeg_read_scanlines", l.readScanlines) &&
                   resolve(handle, "jpeg_finish_decompress", l.finishDecompress) &&
                   resolve(handle, "jpeg_destroy_decompress", l.destroyDecompress);
        return l;
    }();
    return library;
}
} // namespace

QImage decodeJpeg(const QByteArray &data)
{
    const JpegLibrary &jpeg = jpegLibrary();
    if (data.isEmpty() || !jpeg.loaded)
        return {};
    jpeg_decompress_struct info{};
    JpegError err{};
    // The error handlers are set before createDecompress, which can itself report an error.
    info.err = jpeg.stdError(&err.mgr);
    err.mgr.error_exit = jpegFail;
    err.mgr.emit_message = jpegSilent;
    err.mgr.output_message = jpegNoOutput;
    // Everything the jump may skip over lives outside this frame's locals that
    // change after setjmp.
    static thread_local QImage result;
    result = QImage();
    // setjmp returns 0 at first and 1 after jpegFail() jumps here, whichever decoding step failed.
    if (setjmp(err.jump)) {
        jpeg.destroyDecompress(&info);
        return {};
    }
    jpeg.createDecompress(&info, JPEG_LIB_VERSION, sizeof info);
    jpeg.memorySource(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                      static_cast<unsigned long>(data.size()));
    jpeg.readHeader(&info, TRUE);
    // Has to stand between these calls: readHeader sets a default colour space, and
    // startDecompress fixes the choice and computes the output size.
    info.out_color_space = JCS_RGB;
    jpeg.startDecompress(&info);
    result = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        // Asks for each row's address because QImage pads rows to 4 bytes: 101 RGB pixels take 303
        // bytes in a row of 304.
        JSAMPROW row = result.scanLine(int(info.output_scanline));
        jpeg.readScanlines(&info, &row, 1);
    }
    jpeg.finishDecompress(&info);
    jpeg.destroyDecompress(&info);
    return result.convertToFormat(QImage::Format_RGB32);
}

} // namespace ui
