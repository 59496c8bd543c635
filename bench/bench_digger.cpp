// The labyrinth's game tick (door 4): one world update and the full repaint
// of 789 x 632 with 280 cells, the life icons and the texts, about 18 times
// a second. It must stay at or under 2 ms. The QApplication comes from
// bench_main.cpp.
#include "timed/digger.h"
#include "ui/canvas.h"
#include "ui/platform.h"

#include <QCoreApplication>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// The window with its timers stopped: the benchmark runs the tick itself.
struct QuietDigger {
    Tfdigger window;
    QuietDigger()
    {
        for (const char *timer : {"Timer1", "Timer2"})
            window.findChild<QTimer *>(QString::fromLatin1(timer))->stop();
    }
};

// The tick's work on the paint box's picture, as the paint event does it.
void tick(Tfdigger &window, QImage &picture)
{
    digger::tick(digger::game(), ui::clock().monotonicMs());
    picture.fill(Qt::white);
    ui::Canvas c(picture);
    window.PB1Paint(c);
}

// The built-in level at the start of a run, at the screen's pixel ratio
// given as the argument in percent.
void DiggerTick(benchmark::State &state)
{
    QuietDigger d;
    QImage picture = ui::makeBitmap(789, 592, state.range(0) / 100.0);
    for (auto _ : state) {
        tick(d.window, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(DiggerTick)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The worst board to draw: a sprite in each of the 280 cells, half of them
// glittering diamonds (each resting on a wall, so nothing moves), and the
// open exit's wide pen in force for all of them.
void DiggerTickEveryCellDrawn(benchmark::State &state)
{
    QuietDigger d;
    digger::GameState &g = digger::game();
    for (int c = 1; c <= digger::kFieldCols; ++c)
        for (int r = 1; r <= digger::kFieldRows; ++r)
            g.world.put(c, r, r % 2 == 1 ? digger::kDiamond : digger::kWall);
    g.world.put(1, 2, digger::kExit);
    g.ExitOpen = true;
    QImage picture = ui::makeBitmap(789, 592);
    for (auto _ : state) {
        tick(d.window, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(DiggerTickEveryCellDrawn)->Unit(benchmark::kMicrosecond);

// The tick handler itself on a shown window: the paint goes to the screen.
void DiggerTimer1TimerShown(benchmark::State &state)
{
    QuietDigger d;
    d.window.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        d.window.Timer1Timer();
    d.window.hide();
}
BENCHMARK(DiggerTimer1TimerShown)->Unit(benchmark::kMicrosecond);

} // namespace
