// Build step: draws every picture the program draws by code and writes a C++
// source that compiles them in, so the program never draws them at start.
// Usage: knobel_picturegen OUTPUT.cpp
#include "resources/bake/offscreen.h"
#include "ui/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {
int bake(const QString &output)
{
    QString out;
    QTextStream s(&out);
    s << "// Generated at build time by knobel_picturegen: every picture drawn by code.\n"
         "#include \"ui/pictures.h\"\n\nnamespace {\n";
    // The pictures the calendar window shows as it opens (its door digits,
    // the garland) and the window icon go in as plain pixels: unpacking them
    // was a good part of the calendar's first paint, and shown in place they
    // take no heap. Their 230 KB of data is read only when shown.
    const QStringList plain = {QStringLiteral("garland"), QStringLiteral("mainicon"), QStringLiteral("z0"),
                               QStringLiteral("z1"),      QStringLiteral("z2"),       QStringLiteral("z3"),
                               QStringLiteral("z4"),      QStringLiteral("z5"),       QStringLiteral("z6"),
                               QStringLiteral("z7"),      QStringLiteral("z8"),       QStringLiteral("z9")};
    int index = 0;
    for (const QString &name : ui::drawnPictureNames()) {
        const QImage img = ui::drawPicture(name);
        if (img.isNull())
            continue;
        const bool asIs = plain.contains(name) && img.depth() == 32 && img.bytesPerLine() == img.width() * 4;
        const QByteArray bytes = asIs ? QByteArray(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes())
                                      : ui::packPicture(img);
        // The plain ones share a section of their own, so that they lie side
        // by side; the packed ones go in .rodata1, which the linker places
        // after all the constant data the program reads at start. So a start
        // reads no page of any other picture.
        s << (asIs ? "[[gnu::section(\".rodata.shown_at_start\")]] " : "[[gnu::section(\".rodata1\")]] ")
          << "alignas(4) const unsigned char p" << index << "[] = {";
        for (int i = 0; i < bytes.size(); ++i)
            s << (i % 24 == 0 ? "\n" : "") << int(static_cast<unsigned char>(bytes[i])) << ',';
        s << "};\nconst ui::BakedPicture b" << index << "(\"" << name << "\", " << img.width() << ", "
          << img.height() << ", " << int(img.format()) << ", p" << index << ", " << bytes.size()
          << (asIs ? ", ui::BakedPicture::Plain" : "") << ");\n";
        ++index;
    }
    s << "} // namespace\n";

    QFile file(output);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    file.write(out.toUtf8());
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    return offscreenMain<QGuiApplication>(argc, argv,
                                          [](QGuiApplication &, const QStringList &args) { return bake(args[0]); });
}
