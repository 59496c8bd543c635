#pragma once
// Picture-tile puzzle (door 24, the last door): Father Christmas hid his
// Christmas greeting in a picture of a snowy night, cut into 48 square tiles
// shown in a shuffled order. The player drags a tile with the left mouse
// button and drops it on another square; the two tiles change places. Under
// the picture two labels count the drops ("Züge") and the tiles already in
// their right place ("korrekte Teile"). When the picture is whole, the door
// is marked solved and a message congratulates the player, once for each
// completion; the window stays open with the finished picture, and the
// player may go on.
//
// TilePuzzle (moving/upuzzle_rules.h) holds the rules; paintTiles draws them;
// TFormpu is the window. The picture is the embedded JPEG "WEIH", decoded
// with libjpeg into the hidden picture store ipu0; on a dense screen the
// tiles are cut from the same scene drawn at twice the resolution.
//
// Keys: the picture takes the focus when the window opens. Arrows move a
// cursor over the 48 squares; Space (or Enter) takes the tile under it as a
// left press there would, arrows then carry it square by square as the mouse
// drags it, and Space drops it where the cursor stands, as the release. Ctrl+Z
// takes a drop back with its count, Ctrl+Y or Ctrl+Shift+Z makes it again,
// until the picture has been whole once. A tile carried by keys goes with
// the keys alone: a pointer passing without a button leaves it. Once the
// picture is whole and its message confirmed, the cursor's frame goes. A
// screen reader hears the square under the cursor and which piece it shows.
#include "moving/upuzzle_rules.h"
#include "ui/window.h"

#include <QImage>

class QKeyEvent;
class QLabel;
namespace ui {
class BoardCursor;
}

// The tiles at their display squares; a dragged tile floats above the others,
// moved by the mouse's displacement, and its own square stays white.
void paintTiles(ui::Canvas &c, const TilePuzzle &tiles, const QImage &picture);

class TFormpu : public ui::PuzzleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 24;
    TFormpu();

    void ListBox1Click(); // a new shuffled game
    void LoadPicture();
    void puzzledarstellen(ui::Canvas &c) const;
    void PaintBox1MouseDown(const ui::Mouse &m);
    void PaintBox1MouseMove(const ui::Mouse &m);
    void PaintBox1MouseUp(const ui::Mouse &m);

    const TilePuzzle &tiles() const { return tiles_; }
    const ui::BoardCursor *cursor() const { return cursor_; }

    // Takes back the last drop with its count, or makes it again.
    void undoDrop();
    void redoDrop();

protected:
    void formActivate() override;

private:
    // After a paint: the counters, and whether the paint showed a new completion.
    void showCounts();
    void announceCompletion();
    // Space and Enter take and drop, arrows carry a tile taken.
    bool key(QKeyEvent *e);

    TilePuzzle tiles_;
    bool loading_ = true;
    // From the paint that first shows the whole picture until its message
    // opens: the message is due once for that completion.
    bool verdictDue_ = false;
    // From that paint until the message is confirmed: input waits, so nothing
    // the player did not see can undo it.
    bool awaitingVerdict_ = false;

    ui::PaintBox *paintBox1_;
    ui::PictureBox *ipu0_;
    QLabel *l10_;
    QLabel *l2_;
    ui::BoardCursor *cursor_;
};
