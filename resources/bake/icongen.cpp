// Build step: draws the desktop icons, the program icon at every size a
// desktop asks for (each drawn at that size, not scaled from another), and,
// where Qt's SVG module is there, as a scalable picture.
// Usage: knobel_icongen OUTPUT_DIR
// writes OUTPUT_DIR/<n>x<n>/apps/knobelfenster.png and
// OUTPUT_DIR/scalable/apps/knobelfenster.svg, the layout of the hicolor theme.
#include "resources/bake/offscreen.h"
#include "resources/calendar/mainicon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#ifdef KNOBEL_ICON_SVG
#include <QFile>
#include <QRegularExpression>
#include <QSvgGenerator>
#endif
#include <cstdio>

namespace {
int drawIcons(const QDir &out)
{

    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            pictures::drawProgramIcon(p, size);
        }
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        if (!out.mkpath(dir) || !img.save(out.filePath(dir + QStringLiteral("/knobelfenster.png")), "PNG")) {
            std::fprintf(stderr, "cannot write the %d px icon\n", size);
            return 1;
        }
    }

#ifdef KNOBEL_ICON_SVG
    if (!out.mkpath(QStringLiteral("scalable/apps")))
        return 1;
    const QString svgFile = out.filePath(QStringLiteral("scalable/apps/knobelfenster.svg"));
    {
        QSvgGenerator svg;
        svg.setFileName(svgFile);
        svg.setResolution(96); // 64 px wide where a renderer asks for the size
        svg.setSize(QSize(64, 64));
        svg.setViewBox(QRect(0, 0, 64, 64));
        svg.setTitle(QStringLiteral("Knobelfenster"));
        svg.setDescription(QStringLiteral("An orange solid star"));
        QPainter p;
        if (!p.begin(&svg))
            return 1;
        pictures::drawProgramIcon(p, 64);
    }
    // Qt's SVG writer strokes a pen that paints with a gradient in black. The
    // star's faces outline themselves with their own gradient (to close the
    // seams between them), so such a stroke takes its group's fill.
    QFile file(svgFile);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    static const QRegularExpression gradientPen(
        QStringLiteral(R"re((<g fill="url\((#[^)]+)\)" stroke=")#000000")re"));
    text.replace(gradientPen, QStringLiteral(R"re(\1url(\2)")re"));
    // The painter's last restore leaves an empty group with the default pen.
    static const QRegularExpression emptyGroup(QStringLiteral(R"re(<g [^>]*>\s*</g>\s*)re"));
    text.remove(emptyGroup);
    if (text.contains(QStringLiteral("stroke=\"#000000\"")) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write the scalable icon\n");
        return 1;
    }
    file.write(text.toUtf8());
#endif
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    return offscreenMain<QGuiApplication>(argc, argv,
                                          [](QGuiApplication &, const QStringList &args) { return drawIcons(QDir(args[0])); });
}
