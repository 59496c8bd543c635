// Build step: draws the desktop icons, the program icon at every size a
// desktop asks for (each drawn at that size, not scaled from another), the
// symbolic icon and, where Qt's SVG module is there, the scalable icon.
// Usage: knobel_icongen OUTPUT_DIR NAME
// writes OUTPUT_DIR/<n>x<n>/apps/NAME.png, OUTPUT_DIR/symbolic/apps/NAME-symbolic.svg
// and OUTPUT_DIR/scalable/apps/NAME.svg, the layout of the hicolor theme.
#include "resources/calendar/mainicon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#ifdef KNOBEL_ICON_SVG
#include <QRegularExpression>
#include <QSvgGenerator>
#endif
#include <cstdio>

namespace {
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);

    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            pictures::drawProgramIcon(p, size);
        }
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        if (!out.mkpath(dir) || !img.save(out.filePath(dir + QStringLiteral("/%1.png").arg(name)), "PNG")) {
            std::fprintf(stderr, "cannot write the %d px icon\n", size);
            return 1;
        }
    }

    if (!out.mkpath(QStringLiteral("symbolic/apps")) ||
        !writeFile(out.filePath(QStringLiteral("symbolic/apps/%1-symbolic.svg").arg(name)),
                   pictures::programIconSymbolicSvg().toUtf8())) {
        std::fprintf(stderr, "cannot write the symbolic icon\n");
        return 1;
    }

#ifdef KNOBEL_ICON_SVG
    if (!out.mkpath(QStringLiteral("scalable/apps")))
        return 1;
    const QString svgFile = out.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name));
    {
        QSvgGenerator svg;
        svg.setFileName(svgFile);
        svg.setResolution(96); // 64 px wide where a renderer asks for the size
        svg.setSize(QSize(64, 64));
        svg.setViewBox(QRect(0, 0, 64, 64));
        svg.setTitle(QStringLiteral("Knobelfenster"));
        svg.setDescription(QStringLiteral("A sheet of an advent calendar showing the 24"));
        QPainter p;
        if (!p.begin(&svg))
            return 1;
        pictures::drawProgramIcon(p, 64);
    }
    // The painter's last restore leaves an empty group with the default pen.
    QFile file(svgFile);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    static const QRegularExpression emptyGroup(QStringLiteral(R"re(<g [^>]*>\s*</g>\s*)re"));
    text.remove(emptyGroup);
    if (!writeFile(svgFile, text.toUtf8())) {
        std::fprintf(stderr, "cannot write the scalable icon\n");
        return 1;
    }
#endif
    return 0;
}
