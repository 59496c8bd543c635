#pragma once
// Loyd's sliding blocks (door 15). Nine numbered blocks of four sizes fill a
// tray of 5 by 4 cells but for two; a click on a block moves it one cell,
// the way chosen by where on the block the player clicks (the rules are in
// BlockTray). The big square block 1 starts in the lower left corner and has
// to reach the lower right corner, where blocks 8 and 9 start; then the door
// is solved and the window closes.
//
// The blocks are picture controls on the silver tray panel P8, 80 pixels to
// a cell, each showing its tile with its number painted on (LabelBlock).
// Every move shifts the block's control by one cell, in step with the grid;
// block 1's control standing on columns 4-5, rows 3-4 is the win. The
// controls are children of the tray and go with the window.
//
// Keys: the tray takes the focus when the window opens. Arrows move a cursor
// over the 5 x 4 cells; Space (or Enter) clicks the middle of the cell, as
// the mouse would; Shift with an arrow slides the block under the cursor one
// cell that way, by a click on the spot of the block that the block's rule
// takes for that way (if none does, nothing moves), and the cursor goes with
// the block. Ctrl+Z takes a slide back, Ctrl+Y or Ctrl+Shift+Z makes it again.
// A screen reader hears the cell under the cursor and the block on it.
#include "moving/upuzzle2_rules.h"
#include "ui/window.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <optional>

class QKeyEvent;
#include <array>

class QPushButton;
namespace ui {
class BoardCursor;
class MoveBinding;
}

class Tfpuzzle : public ui::PuzzleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 15;
    Tfpuzzle();

    // "Zurücksetzen": the start position on fresh pictures; also at creation.
    void loydein();
    // Centres the tray in the play area.
    void P7Resize();

    void s1MouseDown(const ui::Mouse &m);
    void s2MouseDown(const ui::Mouse &m) { MoveTallBlock(2, m.y); }
    void s3MouseDown(const ui::Mouse &m) { MoveTallBlock(3, m.y); }
    void S4MouseDown(const ui::Mouse &m) { MoveSmallBlock(4, m.x, m.y); }
    void s5MouseDown(const ui::Mouse &m) { MoveSmallBlock(5, m.x, m.y); }
    void s6MouseDown(const ui::Mouse &m) { MoveTallBlock(6, m.y); }
    void s7MouseDown(const ui::Mouse &m) { MoveTallBlock(7, m.y); }
    void s8MouseDown(const ui::Mouse &m) { MoveWideBlock(8, m.x); }
    void s9MouseDown(const ui::Mouse &m) { MoveWideBlock(9, m.x); }

    void MoveTallBlock(int block, int y);
    void MoveSmallBlock(int block, int x, int y);
    void MoveWideBlock(int block, int x);

    const BlockTray &tray() const { return tray_; }
    const ui::BoardCursor *cursor() const { return cursor_; }

    // Takes back the last slide, or makes it again.

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void formActivate() override;

private:
    // Paints the block's number onto its control's picture, drawn for the
    // control's screen.
    void LabelBlock(int block);
    // Whether the block's picture was drawn for the screen it is on.
    bool labelledForScreen(int block) const;
    // The cells the block covers: "Spalte 1 bis 2, Zeile 3 bis 4".
    QString place(int block) const;
    // Tells a screen reader which cells the block covers.
    void describePlace(int block);
    // The ways Shift with an arrow slides each block (1..9), left, right, up, down.
    using SlideWays = std::array<QList<BlockTray::Direction>, BlockTray::kBlocks + 1>;
    QList<BlockTray::Direction> slideWays(int block) const;
    // What a screen reader hears of a cell: the block on it with its
    // number, its shape, its cells and the ways it slides; or "leer" with
    // the blocks that can slide onto it.
    QString cellReading(int column, int row, const SlideWays &ways) const;
    QString blockReading(int block, const QList<BlockTray::Direction> &ways) const;
    // The spot of the block's picture whose click slides it that way; none
    // when no click does.
    std::optional<QPoint> slideSpot(int block, BlockTray::Direction d) const;
    // Shifts the block's control one cell the way the block moved.
    void follow(int block, BlockTray::Direction d);
    // Puts every control where the grid has its block.
    void placeBlocks();

    // Keyboard play. A left click at a point of the tray, given to the block
    // there as the mouse gives it; the cursor goes with the block it moved.
    // A click on the middle of a cell, on the block there, as the mouse gives it.
    void clickCell(int column, int row);
    // Slides the block under the cursor that way, if a click on it can.
    void slideUnderCursor(BlockTray::Direction d);
    bool key(QKeyEvent *e);

    BlockTray tray_;
    QWidget *p7_;
    QWidget *p8_;
    std::array<ui::PictureBox *, BlockTray::kBlocks + 1> blocks_{}; // 1..9
    ui::BoardCursor *cursor_ = nullptr;
    ui::MoveBinding *moves_ = nullptr;
};
