// Build step: draws every picture the program draws by code and writes a C++
// source that compiles them in, so the program never draws them at start.
// Usage: knobel_picturegen OUTPUT.cpp
#include "ui/pictures.h"
#include "ui/platform.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    QString out;
    QTextStream s(&out);
    s << "// Generated at build time by knobel_picturegen: every picture drawn by code.\n"
         "#include \"ui/pictures.h\"\n\nnamespace {\n";
    int index = 0;
    for (const QString &name : ui::drawnPictureNames()) {
        const QImage img = ui::drawPicture(name);
        if (img.isNull())
            continue;
        const QByteArray packed = ui::packPicture(img);
        s << "const unsigned char p" << index << "[] = {";
        for (int i = 0; i < packed.size(); ++i)
            s << (i % 24 == 0 ? "\n" : "") << int(static_cast<unsigned char>(packed[i])) << ',';
        s << "};\nconst ui::BakedPicture b" << index << "(\"" << name << "\", " << img.width() << ", "
          << img.height() << ", " << int(img.format()) << ", p" << index << ", " << packed.size() << ");\n";
        ++index;
    }
    s << "} // namespace\n";

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    file.write(out.toUtf8());
    return 0;
}
