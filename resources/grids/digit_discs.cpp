// The digit buttons of the food decoding: a black bold digit 0..9 on a
// yellow disc that casts a red shadow to the lower right, 40 x 40 on white.
#include "ui/fonts.h"
#include "ui/pictures.h"

#include <QPainter>
#include <QRadialGradient>

namespace {
constexpr int kSize = 40;
constexpr int kFirstNumber = 14040;

const QColor kShadow(210, 20, 20);
const QColor kDiscLight(255, 252, 170);
const QColor kDisc(255, 222, 0);
const QColor kDiscDeep(236, 178, 0);
const QColor kRim(150, 100, 0);

QImage drawDisc(int digit, qreal ratio)
{
    QImage img = ui::pictureBitmap(kSize, kSize, ratio, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The shadow, then the disc a little up and to the left of it.
    p.setPen(Qt::NoPen);
    p.setBrush(kShadow);
    p.drawEllipse(QRectF(4.5, 4.5, 34, 34));
    QRadialGradient shine(QPointF(14, 12), 22);
    shine.setColorAt(0.0, kDiscLight);
    shine.setColorAt(0.5, kDisc);
    shine.setColorAt(1.0, kDiscDeep);
    p.setBrush(shine);
    p.setPen(QPen(kRim, 1.0));
    p.drawEllipse(QRectF(1.5, 1.5, 33, 33));
    p.setFont(ui::fontPx(QStringLiteral("Verdana"), 24, ui::fsBold));
    p.setPen(Qt::black);
    p.drawText(QRectF(1.5, 1.5, 33, 33), Qt::AlignCenter, QString::number(digit));
    return img;
}

template <int D>
QImage disc(qreal ratio)
{
    return drawDisc(D, ratio);
}

const ui::PictureRegistration r0("14040", &disc<0>, kFirstNumber + 0);
const ui::PictureRegistration r1("14041", &disc<1>, kFirstNumber + 1);
const ui::PictureRegistration r2("14042", &disc<2>, kFirstNumber + 2);
const ui::PictureRegistration r3("14043", &disc<3>, kFirstNumber + 3);
const ui::PictureRegistration r4("14044", &disc<4>, kFirstNumber + 4);
const ui::PictureRegistration r5("14045", &disc<5>, kFirstNumber + 5);
const ui::PictureRegistration r6("14046", &disc<6>, kFirstNumber + 6);
const ui::PictureRegistration r7("14047", &disc<7>, kFirstNumber + 7);
const ui::PictureRegistration r8("14048", &disc<8>, kFirstNumber + 8);
const ui::PictureRegistration r9("14049", &disc<9>, kFirstNumber + 9);
} // namespace
