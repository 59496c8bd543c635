// The calendar's paint: 24 frames, the heading, 24 door numbers from the
// digit pictures and the snowflakes, into an off-screen bitmap. The
// QApplication comes from bench_main.cpp.
#include "app/doors.h"
#include "app/uergebnis.h"
#include "app/ukalender2.h"
#include "ui/canvas.h"

#include <benchmark/benchmark.h>

static void CalendarPaint(benchmark::State &state)
{
    Tfadvent calendar(&createPlaceholderWindow);
    for (int door = 1; door <= 24; door += 3)
        MarkDoorSolved(door);
    for (auto _ : state) {
        QImage img = ui::makeBitmap(872, 472);
        ui::Canvas c(img);
        calendar.PB3Paint(c);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(CalendarPaint)->Unit(benchmark::kMicrosecond);
