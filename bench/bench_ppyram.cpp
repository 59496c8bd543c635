// The number pyramid's task search (door 12). The search yields to the
// window's events only every 10,000 masks, so a whole search must stay well
// under 10 ms for the window never to seem stuck. The QApplication comes
// from bench_main.cpp.
#include "grids/ppyram_rules.h"

#include <benchmark/benchmark.h>

namespace {

// One whole search from the given start.
void PyramidSearch(benchmark::State &state, std::uint32_t start)
{
    for (auto _ : state) {
        const auto s = NumberPyramid::searchFrom(start);
        benchmark::DoNotOptimize(s.mask);
    }
    state.counters["attempts"] = NumberPyramid::searchFrom(start).attempts;
}
// The reachable start farthest from a succeeding mask: j = 0, which steps
// 33,867 masks to the left edge of the pyramid.
BENCHMARK_CAPTURE(PyramidSearch, WorstReachableStart, 0u)->Unit(benchmark::kMicrosecond);
// The longest run between two succeeding masks anywhere in the 2^21 masks:
// 65,669 attempts from 2,065,350, a start the drawn range never reaches.
BENCHMARK_CAPTURE(PyramidSearch, WorstOfTheWholeTable, 2065350u)->Unit(benchmark::kMicrosecond);
// The start that takes the most steps now that runs of masks failing for
// certain are passed over at once: from 1,342,521, 2,057 attempts, of which
// 507 need the two-of-three steps; no start in the whole table takes more.
BENCHMARK_CAPTURE(PyramidSearch, SlowestStart, 1342521u)->Unit(benchmark::kMicrosecond);

// One test of a mask: the complete-triangle check and the two-of-three passes.
void PyramidMaskTest(benchmark::State &state)
{
    NumberPyramid::Mask m = NumberPyramid::maskOf(0);
    for (auto _ : state) {
        NumberPyramid::addOne(m);
        benchmark::DoNotOptimize(NumberPyramid::succeeds(m));
    }
}
BENCHMARK(PyramidMaskTest);

} // namespace
