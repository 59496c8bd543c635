#pragma once
// Colours as the classic form toolkit writes them: 24-bit values in
// blue-green-red byte order (15790320 is red 240, green 240, blue 240),
// plus the toolkit's named colours.
#include <QColor>
#include <cstdint>

namespace ui {

// A colour in the toolkit's blue-green-red order.
using TColor = std::uint32_t;

constexpr TColor bgr(int r, int g, int b) { return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16); }

inline QColor toQColor(TColor c) { return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff)); }
inline TColor fromQColor(const QColor &c) { return bgr(c.red(), c.green(), c.blue()); }
inline TColor fromRgb(QRgb c) { return bgr(qRed(c), qGreen(c), qBlue(c)); }

constexpr TColor clBlack   = bgr(0, 0, 0);
constexpr TColor clMaroon  = bgr(128, 0, 0);
constexpr TColor clGreen   = bgr(0, 128, 0);
constexpr TColor clOlive   = bgr(128, 128, 0);
constexpr TColor clNavy    = bgr(0, 0, 128);
constexpr TColor clPurple  = bgr(128, 0, 128);
constexpr TColor clTeal    = bgr(0, 128, 128);
constexpr TColor clGray    = bgr(128, 128, 128);
constexpr TColor clSilver  = bgr(192, 192, 192);
constexpr TColor clRed     = bgr(255, 0, 0);
constexpr TColor clLime    = bgr(0, 255, 0);
constexpr TColor clYellow  = bgr(255, 255, 0);
constexpr TColor clBlue    = bgr(0, 0, 255);
constexpr TColor clFuchsia = bgr(255, 0, 255);
constexpr TColor clAqua    = bgr(0, 255, 255);
constexpr TColor clWhite   = bgr(255, 255, 255);
// The light grey of the info panels and the calendar's form.
constexpr TColor clPanel   = 15790320;

} // namespace ui
