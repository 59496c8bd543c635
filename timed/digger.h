#pragma once
// Wichtel im Labyrinth (door 4): a real-time digging game on 20 by 14 cells.
// The player steers the elf with the arrow keys through earth, collects
// diamonds, pushes balls aside and keeps away from three monsters, while balls
// and diamonds fall and roll and the monsters walk, once every 55 ms. Sixteen
// diamonds open the exit; the level holds only fourteen, so two must be made
// by dropping balls through the converter wall. Stepping onto the open exit
// wins. A run lasts 200 seconds; the player has five runs per opening, and a
// restart ("Zurücksetzen" or Enter) uses one. A run that ended on the exit
// uses none for the next one, even in the next opening of the window.
//
// The world's motion lives in digger_world and the runs in digger_run (no
// widgets); the game state lives at module level there, so it outlives one
// window; Tfdigger is the window: timers in, rules, paint out.
#include "timed/digger_run.h"
#include "ui/window.h"

#include <QImage>
#include <QString>
#include <array>

class QAction;
class QTimer;

class Tfdigger : public ui::PuzzleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 4;
    Tfdigger();
    ~Tfdigger() override;

    // Starts a run: uses a life (refilling the lives after the last one),
    // reloads the level and the 200 seconds.
    void stufeein();
    // A published method of the window, kept as such: the run itself loads
    // the level through digger::LoadLevel on the game state, which this calls.
    void LoadLevel();
    // One step of the elf by (dx, dy).
    void test(int dx, int dy);
    // The last life is spent.
    void schluss();
    // The game tick (every 55 ms) and the arrow-key poll (every 100 ms).
    void Timer1Timer();
    void Timer2Timer();

    void PB1Paint(ui::Canvas &target);
    void DrawCell(ui::Canvas &c, int x, int y, char code) const;

private:
    void FormCreate();
    void FormDestroy(); // gives the sprites back
    // Takes the sprites drawn for the screen's pixel ratio, once per ratio,
    // so that a paint draws them as they are, neither scaled nor looked up.
    void fitSpritesTo(qreal ratio);

    QWidget *P2 = nullptr;
    ui::PaintBox *PB1 = nullptr;
    QAction *Zurcksetzen1 = nullptr;
    QAction *x4 = nullptr; // the hidden entry "enter"
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

    QImage bitmap_; // the off-screen picture, 40 pixels higher than PB1
    std::array<QImage, 11> shown_{}; // the sprites 4400..4410 at shownRatio_
    qreal shownRatio_ = 0;
};
