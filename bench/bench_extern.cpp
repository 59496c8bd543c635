// The punch card's paint (door 17): every punch repaints the card at once.
// The window keeps the blank card and draws only the text's holes and
// characters on it; the whole card drawn afresh is what that spares.
#include "tools/uextern.h"
#include "ui/paintbox.h"

#include <benchmark/benchmark.h>

namespace {

// A paint of the window's card as a punch makes it, the blank card kept.
void PunchCardWindowPaint(benchmark::State &state)
{
    Tfextern window;
    auto *card = window.findChild<ui::PaintBox *>(QStringLiteral("PB3"));
    QImage img = ui::makeBitmap(card->width(), card->height());
    for (auto _ : state) {
        ui::Canvas c(img);
        card->onPaint(c);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(PunchCardWindowPaint)->Unit(benchmark::kMillisecond);

// The whole card with the same text, drawn afresh.
void PunchCardWholePaint(benchmark::State &state)
{
    QImage img = ui::makeBitmap(963, 456);
    for (auto _ : state) {
        ui::Canvas c(img);
        paintPunchCard(c, PunchCard::startText());
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(PunchCardWholePaint)->Unit(benchmark::kMillisecond);

} // namespace
