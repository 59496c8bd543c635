/*
 * Draws a centred single-line field with a sunken two-pixel edge on top of what QLineEdit paints.
 * The frame of QLineEdit is switched off, so the edge comes from paintEvent alone, and setBorder
 * reserves room for it through the text margins. Colours go through the palette, so QLineEdit
 * paints text and background itself.
 */
#include "ui/alignedit.h"

#include "ui/controls.h"

#include <QPainter>

namespace ui {

namespace {
// The sunken edge of a classic field: dark above and left, light below and right.
const QColor kOuterShadow(160, 160, 160);
const QColor kInnerShadow(105, 105, 105);
const QColor kOuterLight(255, 255, 255);
const QColor kInnerLight(227, 227, 227);
} // namespace

TAlignEdit::TAlignEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    keepFirstLine(this);
    setBorder(Border::Single);
    setBackground(clWhite);
    setTabStop(true);
}

void TAlignEdit::setBorder(Border border)
{
    border_ = border;
    // The margin equals the two nested rings paintEvent draws, so the text never runs under them.
    const int m = border == Border::Single ? kBorderWidth : 0;
    setTextMargins(m, m, m, m);
    update();
}

void TAlignEdit::setTextColor(TColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, toQColor(color));
    setPalette(p);
}

void TAlignEdit::setBackground(TColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, toQColor(color));
    setPalette(p);
}

void TAlignEdit::setTabStop(bool stop) { setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus); }

void TAlignEdit::paintEvent(QPaintEvent *e)
{
    // The field paints first; its background would otherwise cover the edge.
    QLineEdit::paintEvent(e);
    if (border_ != Border::Single)
        return;
    QPainter p(this);
    const int r = width() - 1, b = height() - 1;
    // Dark lines stop one pixel short and light ones run full length, so the top right and bottom
    // left corners are light. In a field 100 wide, the outer top line covers x 0 to 98 and the
    // light side takes x 99.
    auto edge = [&p](const QColor &dark, const QColor &light, int left, int top, int right, int bottom) {
        p.setPen(dark);
        p.drawLine(left, top, right - 1, top);
        p.drawLine(left, top, left, bottom - 1);
        p.setPen(light);
        p.drawLine(left, bottom, right, bottom);
        p.drawLine(right, top, right, bottom);
    };
    edge(kOuterShadow, kOuterLight, 0, 0, r, b);
    edge(kInnerShadow, kInnerLight, 1, 1, r - 1, b - 1);
}

} // namespace ui
