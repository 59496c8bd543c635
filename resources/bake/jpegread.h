/*
 * Decompresses JPEG bytes from memory with libjpeg and returns the pixels with two facts from the
 * header.
 */
#pragma once
// Reading a JPEG back, for the picture generators that check what they wrote
// (resources/*/generators/). The program itself decodes through ui::decodeJpeg.
#include <QByteArray>
#include <QImage>

#include <cstdio>
#include <jpeglib.h>

struct ReadBackJpeg {
    QImage image; // RGB32
    int components = 0;
    bool progressive = true;
};

inline ReadBackJpeg readBackJpeg(const QByteArray &data)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    ReadBackJpeg d;
    // The stored count, so a greyscale file gives 1 although its pixels come out as RGB.
    d.components = info.num_components;
    d.progressive = info.progressive_mode;
    // Must stand between the header read, which sets a default, and the start, which fixes the
    // output format.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    QImage img(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        // QImage pads rows to 4 bytes: 5 pixels take 15 bytes in a 16-byte row.
        JSAMPROW row = img.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    d.image = img.convertToFormat(QImage::Format_RGB32);
    return d;
}
