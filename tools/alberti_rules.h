#pragma once
// The cipher disk of door 8 without its window: two rings of 24 symbols that
// turn about one centre. The outer ring carries capitals and the digits 1 to
// 4, the inner ring small letters and "&" (v stands for u). Turning
// the rings until an enciphered capital faces its plain letter deciphers a
// line letter by letter; one relative turn of the two rings, a whole number of
// places away from the start, reads the hidden saying.
//
// A ring is dragged by its coloured background: its angle follows the mouse
// angle about the centre, and when it is let go it rests on the nearest of its
// 24 places (halves to the even place). Angles are radians, clockwise, 0 at
// the start.
#include <QString>

class CipherDisk {
public:
    static constexpr int kSymbols = 24;
    enum Ring { NoRing = 0, OuterRing = 1, InnerRing = 2 };

    // The ring orders of the program's cipher: symbol i stands at place i,
    // places running clockwise from the top.
    static const QString &outerAlphabet();
    static const QString &innerAlphabet();
    // The enciphered saying shown beside the disk.
    static const QString &cipherLine();

    double OuterAngle = 0;
    double InnerAngle = 0;
    double OuterGrabAngle = 0;
    double InnerGrabAngle = 0;
    int DragRing = NoRing;

    // Both rings back at the start, no drag.
    void reset();
    // Starts dragging a ring at a mouse angle.
    void grab(Ring ring, double mouseAngle);
    // The dragged ring follows the mouse; false when no ring is dragged.
    bool dragTo(double mouseAngle);
    // The last move, then the ring rests on its nearest place.
    bool release(double mouseAngle);

    // The mouse angle of a point of a box: clockwise, in radians.
    static double mouseAngle(double x, double y, int width, int height);
    // The nearest multiple of 15 degrees; exactly half way goes to the even place.
    static double snapped(double angle);
    // The place (0..23) a ring angle rests on.
    static int place(double angle);

    // The inner symbol that shares its sector with an outer symbol (the rings
    // resting on places); a null character when the symbol is not on the ring.
    QChar innerFacing(QChar outerSymbol) const;
    QString decipher(const QString &line) const;

    // The check of the typed saying: a..z count as capitals, nothing else changes.
    static bool isWisdom(const QString &typed);

private:
    double &angleOf(int ring) { return ring == OuterRing ? OuterAngle : InnerAngle; }
    double &grabOf(int ring) { return ring == OuterRing ? OuterGrabAngle : InnerGrabAngle; }
};

// The disk in a box: centre, the outer, inner and white radii, the letter offset.
struct DiskGeometry {
    int cx = 0;
    int cy = 0;
    int R1 = 0;
    int R2 = 0;
    int R3 = 0;
    int d = 0;
    struct Point {
        int x;
        int y;
        bool operator==(const Point &) const = default;
    };

    static DiskGeometry forArea(int width, int height);
    // The point at angle t (clockwise from 12 o'clock) and radius r, rounded
    // halves to even.
    Point at(double t, double r) const;
};
