#pragma once
// Fonts as the classic toolkit names them, mapped to fonts every Debian
// machine has. Sizes in points convert to pixels at 96 dpi, so a layout is
// the same on every screen.
#include <QFont>
#include <QString>

namespace ui {

enum FontStyle : unsigned { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// The family we really draw with for a classic family name. "Verdana",
// "Arial", "MS Sans Serif" and the other sans faces become DejaVu Sans; we
// choose it ourselves rather than trust fontconfig's aliases.
QString mapFamily(const QString &classicName);

// Points at 96 dpi, rounded to whole pixels.
int pointsToPixels(int points);

// A font of the given family and pixel size ("a height of n pixels").
QFont fontPx(const QString &classicName, int pixelSize, unsigned style = fsNone);
QFont fontPt(const QString &classicName, int points, unsigned style = fsNone);

// The symbol fonts map some characters to pictures: Wingdings "T" is a
// snowflake, Symbol 0xBF a return arrow. Returns the text as Unicode.
QString mapSymbolText(const QString &classicName, const QString &text);

// Gives fontconfig a configuration that knows only DejaVu, the one font
// family the program draws with, instead of reading the desktop's whole
// configuration and listing every installed font before the first text.
// Call before the first font is used; where DejaVu's folder or its index is
// missing, the desktop's configuration stays.
void useOwnFontConfiguration();

} // namespace ui
