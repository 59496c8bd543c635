#pragma once
// Lamp placement (door 2). A 10 x 10 store room of white and black cells: the
// player places lamps on white cells with any mouse button and takes them away
// again. A lamp lights its own cell and every white cell in its row and column
// up to the next black cell or the edge; a lamp can only go on a cell that no
// lamp lights, so lamps never light each other. A number on a black cell says
// how many lamps stand directly above, below, left and right of it. When every
// white cell is lit and every number is met, the room is solved. Each reset
// shows the one level turned or mirrored into one of its eight orientations.
//
// LampBoard holds the rules and no widgets; paintLampBoard draws a board;
// Tfakari is the window.
#include "ui/window.h"

#include <QImage>
#include <QStringList>
#include <array>

class QPlainTextEdit;
class QPushButton;

class LampBoard {
public:
    static constexpr int kSize = 10;
    // Cell kinds: 0 black, 1..5 black with the number kind - 1, 9 white,
    // 10 white where the level's solution has a lamp (played exactly like 9).
    static constexpr int kBlack = 0;
    static constexpr int kWhite = 9;
    static constexpr int kSolutionLamp = 10;

    // Reads lines 2..11 of the level list: line k + 1 is board column k, top to bottom.
    void readLevel(const QStringList &levelLines);
    // Turns the board: transpose first, then flip top to bottom, then left to right.
    void turn(bool transpose, bool flipTopBottom, bool flipLeftRight);
    // Reads the level and turns it by three coin tosses of the shared generator.
    void reset(const QStringList &levelLines);

    // A press on cell (column, row), both 1..10 or anything outside: takes a
    // lamp away, or places one on an unlit white cell. False when nothing changed.
    bool press(int column, int row);
    bool isSolved() const;

    int kind(int column, int row) const { return kind_[idx(column)][idx(row)]; }
    bool isWhite(int column, int row) const { return kind(column, row) >= kWhite; }
    bool hasLamp(int column, int row) const { return lamp_[idx(column)][idx(row)] != 0; }
    bool isLit(int column, int row) const { return light_[idx(column)][idx(row)] > 0; }
    // The number on a black cell, or -1.
    int number(int column, int row) const;
    int lampsAround(int column, int row) const;

private:
    using Grid = std::array<std::array<int, kSize + 2>, kSize + 2>;
    static std::size_t idx(int i) { return std::size_t(i); }
    static bool inside(int column, int row) { return column >= 1 && column <= kSize && row >= 1 && row <= kSize; }
    void recomputeLight();

    // Indexed [column][row], 1..10; the border row and column stay black.
    Grid kind_{};
    Grid lamp_{};
    Grid light_{};
};

// Cell size and board corner for a paint area.
struct LampGeometry {
    int cell = 0;
    int left = 0;
    int top = 0;
    static LampGeometry forArea(int width, int height);
};

void paintLampBoard(ui::Canvas &c, const LampBoard &board, const QImage &lamp);

class Tfakari : public ui::PuzzleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 2;
    Tfakari();

    void D2Click(); // "Zurücksetzen"
    void pb1Paint(ui::Canvas &c) const;
    void pb1MouseDown(const ui::Mouse &m);

    const LampBoard &board() const { return board_; }
    ui::PaintBox *pb1() const { return pb1_; }
    QPushButton *D2() const { return d2_; }
    QPlainTextEdit *M1() const { return m1_; }
    ui::PictureBox *I1() const { return i1_; }

    static const QStringList &levelLines();
    static const QStringList &infoLines();

protected:
    void formActivate() override;

private:
    void reset();

    LampBoard board_;
    QStringList ListBox1;

    QWidget *p10_;
    QPushButton *d2_;
    QPlainTextEdit *m1_;
    ui::PictureBox *i1_;
    ui::PaintBox *pb1_;
};
