#include "ui/fonts.h"

#include <QFileInfo>
#include <QHash>
#include <cmath>
#include <fontconfig/fontconfig.h>

namespace ui {

namespace {
bool isSymbolFamily(const QString &lower) { return lower == "wingdings" || lower == "symbol"; }
}

QString mapFamily(const QString &classicName)
{
    const QString lower = classicName.trimmed().toLower();
    if (lower == "courier new" || lower == "courier" || lower == "fixedsys" || lower == "lucida console")
        return QStringLiteral("DejaVu Sans Mono");
    if (lower == "times new roman" || lower == "times" || lower == "georgia")
        return QStringLiteral("DejaVu Serif");
    // Verdana, Arial, MS Sans Serif, Tahoma, Segoe UI, the symbol fonts and
    // anything unknown: DejaVu Sans has the widths the layouts were made for,
    // and the snowflake and the return arrow.
    return QStringLiteral("DejaVu Sans");
}

void useOwnFontConfiguration()
{
    static const char kFolder[] = "/usr/share/fonts/truetype/dejavu";
    if (!QFileInfo(QString::fromLatin1(kFolder)).isDir())
        return;
    // The index fc-cache keeps for the system, then the player's own cache
    // in case the system index is out of date.
    static const char kConfiguration[] = "<?xml version=\"1.0\"?><fontconfig>"
                                         "<dir>/usr/share/fonts/truetype/dejavu</dir>"
                                         "<cachedir>/var/cache/fontconfig</cachedir>"
                                         "<cachedir prefix=\"xdg\">fontconfig</cachedir>"
                                         "</fontconfig>";
    FcConfig *config = FcConfigCreate();
    if (!config)
        return;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(kConfiguration), FcFalse) &&
        FcConfigBuildFonts(config)) {
        const FcFontSet *fonts = FcConfigGetFonts(config, FcSetSystem);
        if (fonts && fonts->nfont > 0)
            FcConfigSetCurrent(config); // holds its own reference
    }
    FcConfigDestroy(config);
}

int pointsToPixels(int points) { return int(std::lround(points * 96.0 / 72.0)); }

QFont fontPx(const QString &classicName, int pixelSize, unsigned style)
{
    QFont f(mapFamily(classicName));
    f.setPixelSize(pixelSize > 0 ? pixelSize : 1);
    f.setBold(style & fsBold);
    f.setItalic(style & fsItalic);
    f.setUnderline(style & fsUnderline);
    f.setStrikeOut(style & fsStrikeOut);
    // Latin text is set from each letter's own advance, as the classic
    // toolkit sets it: without kerning, and without the text shaper, which
    // would read the fonts' layout tables on the first text drawn.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferDefault | QFont::PreferNoShaping));
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont fontPt(const QString &classicName, int points, unsigned style)
{
    return fontPx(classicName, pointsToPixels(points), style);
}

QString mapSymbolText(const QString &classicName, const QString &text)
{
    const QString lower = classicName.trimmed().toLower();
    if (!isSymbolFamily(lower))
        return text;
    static const QHash<QChar, QChar> wingdings = {
        {QChar('T'), QChar(0x2744)},  // snowflake
        {QChar('J'), QChar(0x263A)},  // smiling face
        {QChar('L'), QChar(0x2639)},  // frowning face
        {QChar('l'), QChar(0x25CF)},  // black circle
        {QChar('n'), QChar(0x25A0)},  // black square
        {QChar(0xAB), QChar(0x2605)}, // star
        {QChar(0xFC), QChar(0x2714)}, // check mark
        {QChar(0xFB), QChar(0x2718)}, // cross mark
    };
    static const QHash<QChar, QChar> symbol = {
        {QChar(0xBF), QChar(0x21B5)}, // return arrow
        {QChar(0xAC), QChar(0x2190)}, {QChar(0xAD), QChar(0x2191)},
        {QChar(0xAE), QChar(0x2192)}, {QChar(0xAF), QChar(0x2193)},
    };
    const auto &table = lower == "wingdings" ? wingdings : symbol;
    QString out = text;
    for (QChar &c : out)
        c = table.value(c, c);
    return out;
}

} // namespace ui
