#include "ui/pictures.h"

#include <QFile>
#include <QHash>
#include <csetjmp>
#include <cstring>
#include <cstdio>
#include <jpeglib.h>

namespace ui {

namespace {
struct Baked {
    int width, height, format;
    const unsigned char *data;
    int size;
};

struct Registry {
    QHash<QString, PictureMaker> makers;
    QHash<QString, Baked> baked;
    QHash<int, QString> numbers;
    QHash<QString, QImage> made;
};

Registry &registry()
{
    static Registry r;
    return r;
}

QImage loadEmbedded(const QString &lower)
{
    const QString base = QStringLiteral(":/pictures/") + lower;
    QFile jpg(base + QStringLiteral(".jpg"));
    if (jpg.open(QIODevice::ReadOnly))
        return decodeJpeg(jpg.readAll());
    QImage img(base + QStringLiteral(".png"));
    if (!img.isNull())
        return img;
    return QImage(base + QStringLiteral(".gif"));
}

QImage unpack(const Baked &b)
{
    const QByteArray pixels = qUncompress(b.data, b.size);
    QImage img(b.width, b.height, QImage::Format(b.format));
    if (img.isNull() || pixels.size() != img.sizeInBytes())
        return {};
    std::memcpy(img.bits(), pixels.constData(), size_t(pixels.size()));
    return img;
}
} // namespace

BakedPicture::BakedPicture(const char *name, int width, int height, int format, const unsigned char *data, int size)
{
    registry().baked.insert(QString::fromLatin1(name).toLower(), Baked{width, height, format, data, size});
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

QImage drawPicture(const QString &name)
{
    const PictureMaker maker = registry().makers.value(name.toLower(), nullptr);
    return maker ? maker() : QImage();
}

QByteArray packPicture(const QImage &image)
{
    return qCompress(image.constBits(), int(image.sizeInBytes()), 9);
}

PictureRegistration::PictureRegistration(const char *name, PictureMaker maker, int number)
{
    const QString lower = QString::fromLatin1(name).toLower();
    registry().makers.insert(lower, maker);
    if (number != 0)
        registry().numbers.insert(number, lower);
}

const QImage &picture(const QString &name)
{
    Registry &r = registry();
    const QString lower = name.toLower();
    auto it = r.made.find(lower);
    if (it == r.made.end()) {
        QImage img;
        if (auto baked = r.baked.constFind(lower); baked != r.baked.constEnd())
            img = unpack(*baked);
        if (img.isNull()) {
            const PictureMaker maker = r.makers.value(lower, nullptr);
            img = maker ? maker() : loadEmbedded(lower);
        }
        it = r.made.insert(lower, img);
    }
    return *it;
}

const QImage &picture(int number)
{
    static const QImage none;
    const QString name = registry().numbers.value(number);
    return name.isEmpty() ? none : picture(name);
}

namespace {
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void jpegFail(j_common_ptr info)
{
    auto *err = reinterpret_cast<JpegError *>(info->err);
    std::longjmp(err->jump, 1);
}

void jpegSilent(j_common_ptr, int) {}
void jpegNoOutput(j_common_ptr) {}
} // namespace

QImage decodeJpeg(const QByteArray &data)
{
    if (data.isEmpty())
        return {};
    jpeg_decompress_struct info{};
    JpegError err{};
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    err.mgr.emit_message = jpegSilent;
    err.mgr.output_message = jpegNoOutput;
    // Everything the jump may skip over lives outside this frame's locals that
    // change after setjmp.
    static thread_local QImage result;
    result = QImage();
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    result = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = result.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return result.convertToFormat(QImage::Format_RGB32);
}

} // namespace ui
