// What one mouse move costs in the two dragging puzzles: every move of a
// dragged pentomino repaints the whole 929 x 542 box (grid, outline, twelve
// polygons) and reads the outline's cells back; every move of a dragged tile
// repaints the 640 x 480 picture from its 48 tiles. The QApplication comes
// from bench_main.cpp.
#include "moving/pentomino.h"
#include "moving/upuzzle.h"
#include "ui/canvas.h"
#include "ui/pictures.h"

#include <benchmark/benchmark.h>

static void PentominoDragStep(benchmark::State &state)
{
    PentominoPuzzle puzzle;
    puzzle.setCellSize(26);
    puzzle.reset(pentominoPieceList(), pentominoOutlineList());
    puzzle.press(puzzle.piece(1).colour, PentominoPuzzle::Button::Left, false, 100, 60);
    int x = 100;
    for (auto _ : state) {
        x = x < 800 ? x + 3 : 100;
        puzzle.move(x, 200);
        QImage img = ui::makeBitmap(929, 542);
        ui::Canvas c(img);
        paintPentomino(c, puzzle);
        benchmark::DoNotOptimize(outlineCovered(c, puzzle));
    }
}
BENCHMARK(PentominoDragStep)->Unit(benchmark::kMicrosecond);

static void TileDragStep(benchmark::State &state)
{
    const QImage &picture = ui::picture(QStringLiteral("WEIH"));
    TilePuzzle tiles;
    tiles.start();
    tiles.press(true, 300, 200);
    int x = 300;
    for (auto _ : state) {
        x = x < 600 ? x + 3 : 300;
        tiles.move(x, 250);
        QImage img = ui::makeBitmap(640, 480);
        ui::Canvas c(img);
        paintTiles(c, tiles, picture);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(TileDragStep)->Unit(benchmark::kMicrosecond);
