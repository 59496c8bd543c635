/*
 * Models two rings of 24 symbols whose angles decide which inner symbol faces which outer one. A
 * turn runs through grab(), any number of dragTo() calls and release(), which share DragRing and
 * the grab angle of the held ring. Angles may grow past a full turn or below zero while dragging;
 * place() folds them back to 0..23 for innerFacing() and decipher(). DiskGeometry works out the
 * radii and points for drawing and does not touch the cipher state.
 */
#include "tools/alberti_rules.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kPlaceDegrees = 15.0;

// Halves go to the even neighbour.
double roundHalfEven(double v) { return std::nearbyint(v); }

// Only a..z become capitals: "ß" and the umlauts stay as typed.
QString capitalsAtoZ(const QString &text)
{
    QString out = text;
    for (QChar &ch : out)
        if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
            ch = QChar(ch.unicode() - 'a' + 'A');
    return out;
}
} // namespace

// ---------------------------------------------------------------- the cipher

const QString &CipherDisk::outerAlphabet()
{
    static const QString s = QStringLiteral("QVFIXMCRGEB43P1NASODTL2Z");
    return s;
}

const QString &CipherDisk::innerAlphabet()
{
    static const QString s = QStringLiteral("o&fetnalysdcgrxqvbmzhpki");
    return s;
}

const QString &CipherDisk::cipherLine()
{
    static const QString s = QStringLiteral("2GI3XMAVVDFNLXDEDXNLLDLLGMX2L41ZDNL");
    return s;
}

bool CipherDisk::isWisdom(const QString &typed)
{
    static const QString accepted[] = {
        QStringLiteral("AUCHGROSSEDINGEBEGINNENNURGANZKLEIN"),
        QStringLiteral("AVCHGROSSEDINGEBEGINNENNVRGANZKLEIN"),
        QStringLiteral("TEEEFZOPJJSGBQVLLGDZWDUYTIYPCFWKLVT"),
        QStringLiteral("IIOIBAVEDYPIRQPZCPQTIRYQFFDNXPUZLGD"),
    };
    const QString capitals = capitalsAtoZ(typed);
    for (const QString &text : accepted)
        if (capitals == text)
            return true;
    return false;
}

// ---------------------------------------------------------------- turning

void CipherDisk::reset()
{
    OuterAngle = InnerAngle = 0;
    DragRing = NoRing;
}

void CipherDisk::grab(Ring ring, double mouseAngle)
{
    if (ring == NoRing)
        return;
    DragRing = ring;
    grabOf(ring) = mouseAngle;
}

bool CipherDisk::dragTo(double mouseAngle)
{
    if (DragRing != OuterRing && DragRing != InnerRing)
        return false;
    // Across the left side the mouse angle jumps by a full turn, which the
    // ring cannot show: only the sum of the changes matters.
    angleOf(DragRing) += mouseAngle - grabOf(DragRing);
    // Moving the grab angle along makes each call add only the change since the last one;
    // otherwise earlier movement would be added again.
    grabOf(DragRing) = mouseAngle;
    return true;
}

bool CipherDisk::release(double mouseAngle)
{
    if (!dragTo(mouseAngle))
        return false;
    // Snapping has to come before DragRing is cleared, because angleOf() takes any value other
    // than OuterRing for the inner ring.
    angleOf(DragRing) = snapped(angleOf(DragRing));
    DragRing = NoRing;
    return true;
}

double CipherDisk::mouseAngle(double x, double y, int width, int height)
{
    // Screen y grows downwards, so the angle grows clockwise. It is 0 at 3 o'clock, which does no
    // harm because dragTo() uses differences only.
    return std::atan2(y - height / 2.0, x - width / 2.0);
}

double CipherDisk::snapped(double angle)
{
    const double degrees = angle * 180.0 / kPi;
    return roundHalfEven(degrees / kPlaceDegrees) * kPlaceDegrees * kPi / 180.0;
}

int CipherDisk::place(double angle)
{
    // The remainder keeps the sign of the angle: -15 degrees gives -1 and becomes 23, and 375
    // degrees gives 25 and becomes 1.
    const int p = int(roundHalfEven(angle * 180.0 / kPi / kPlaceDegrees)) % kSymbols;
    return p < 0 ? p + kSymbols : p;
}

// With the outer ring one place on and the inner at rest, Q (0) faces inner symbol 1, "&"; with
// only the inner ring one place on, -1 wraps to 23, "i".
QChar CipherDisk::innerFacing(QChar outerSymbol) const
{
    const int i = int(outerAlphabet().indexOf(outerSymbol));
    if (i < 0)
        return QChar();
    // Outer symbol i stands in sector i + outer place, inner symbol j in j + inner place.
    const int j = ((i + place(OuterAngle) - place(InnerAngle)) % kSymbols + kSymbols) % kSymbols;
    return innerAlphabet()[j];
}

QString CipherDisk::decipher(const QString &line) const
{
    QString plain;
    for (QChar ch : line)
        plain += innerFacing(ch);
    return plain;
}

// ---------------------------------------------------------------- geometry

DiskGeometry DiskGeometry::forArea(int width, int height)
{
    DiskGeometry g;
    g.cx = width / 2;
    g.cy = height / 2;
    g.R1 = (height - 60) / 2;
    g.R2 = (height - 60) / 3 + 5;
    // Makes the inner ring as wide as the outer: a height of 377 gives radii 158, 110 and 62, so
    // both are 48 wide.
    g.R3 = 2 * g.R2 - g.R1;
    g.d = (g.R1 - g.R2) / 2 + 10;
    return g;
}

DiskGeometry::Point DiskGeometry::at(double t, double r) const
{
    return {int(roundHalfEven(cx + r * std::sin(t))), int(roundHalfEven(cy - r * std::cos(t)))};
}
