#pragma once
// Cipher disk (door 8). An old disk of two rings, capitals and digits outside,
// small letters inside, and a line of capitals scratched into a board beside
// it. The player turns the rings with the mouse (grab a ring by its coloured
// background; on letting go it rests on the nearest of its 24 places) until
// each capital of the line faces its plain letter, types the saying that
// appears and presses "Kontrolle". A wrong saying is answered and the window
// stays open.
//
// Keys: the disk has the focus when the window opens. Left and Right turn
// the inner ring one place (Right clockwise), Up and Down the outer ring
// (Up clockwise), each as a mouse drag by one place and its release would;
// Tab goes on to the answer field and the buttons, Enter presses "Kontrolle".
// A character typed while the disk has the focus goes into the answer field,
// which takes the focus: the player may type the saying at once.
//
// For a player who cannot see the disk, two keys speak what it shows,
// wherever the focus is in the window: F2 reads the scratched line as the
// rings now decipher it, symbol by symbol the small letter its capital
// stands over; F3 reads the disk's 24 places clockwise from the top, capital
// over small letter. A ring turned by a key is heard with its turn.
//
// CipherDisk (alberti_rules.h) holds the rings; paintCipherDisk draws them;
// TForm3 is the window.
#include "tools/alberti_rules.h"
#include "ui/accessibleparts.h"
#include "ui/window.h"

class QKeyEvent;
class QPushButton;
namespace ui {
class BoardCursor;
}

void paintCipherDisk(ui::Canvas &c, const CipherDisk &disk);

class TForm3 : public ui::PuzzleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 8;
    TForm3();

    void pb11Paint(ui::Canvas &c) const;
    void pb11paintwmf(ui::Canvas &c) const { paintCipherDisk(c, disk_); }
    void pb11MouseDown(const ui::Mouse &m);
    void pb11MouseMove(const ui::Mouse &m);
    void pb11MouseUp(const ui::Mouse &m);
    void Button1Click(); // "Kontrolle"
    void Button2Click(); // "Zurücksetzen"

    const CipherDisk &disk() const { return disk_; }
    // How many places the outer ring stands clockwise of the inner one (0..23).
    int relativeTurn() const;
    // One place clockwise, as a screen reader's press on a ring turns it.
    void turnOnePlace(CipherDisk::Ring ring);
    // One place either way (+1 clockwise), by a drag of the mouse handlers.
    void dragOnePlace(CipherDisk::Ring ring, int direction);

    // What F2 speaks: the scratched line as the rings stand now, the small
    // letter each of its symbols stands over, one after another.
    QString lineReading() const;
    // What F3 speaks: the places clockwise from the top, capital over small letter.
    QString placesReading() const;

protected:
    void formActivate() override;

private:
    double mouseAngle(const ui::Mouse &m) const;
    // The ring whose background colour is under the point, if any.
    CipherDisk::Ring ringAt(int x, int y) const;
    // What a screen reader finds on the disk: the 24 places with the symbols
    // in them, then the two rings with their turn.
    QList<ui::AccessiblePart> diskParts() const;
    // The two symbols at a place of the screen (0 at the top, clockwise): "Q über o".
    QString placeReading(int place) const;
    // Tells a screen reader when a ring has come to another place.
    void diskTurned();
    // Where a key drag takes hold of a ring: a point of its coloured
    // background in the middle of a sector, clear of lines and letters.
    QRect grabRect(int sector, int ring) const;
    bool diskKey(QKeyEvent *e);

    CipherDisk disk_;
    ui::PaintBox *pb11_ = nullptr;
    ui::Memo *Memo1_ = nullptr;
    ui::BoardCursor *keys_ = nullptr;
    int keyRing_ = CipherDisk::NoRing; // the ring last turned by a key
    int toldOuter_ = -1; // the places a screen reader was last told of
    int toldInner_ = -1;
};
