// Every door's window played by the seeded monkey. The short run belongs to
// every test run; bench/monkey.sh runs the long one:
//   KNOBEL_MONKEY_EVENTS=100000 KNOBEL_MONKEY_SEED=7 test_monkey
// A failure names its door, seed and the event that broke an invariant, so
// it can be replayed with the same numbers.
#include "app/uergebnis.h"
#include "monkey.h"

#include <gtest/gtest.h>

namespace {

int eventsPerDoor() { return qEnvironmentVariableIntValue("KNOBEL_MONKEY_EVENTS") > 0 ? qEnvironmentVariableIntValue("KNOBEL_MONKEY_EVENTS") : 3000; }

std::uint32_t seedOf(int door)
{
    bool given = false;
    const std::uint32_t seed = std::uint32_t(qEnvironmentVariable("KNOBEL_MONKEY_SEED").toUInt(&given));
    return (given ? seed : 20261214u) + std::uint32_t(door);
}

class Monkey : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(Monkey, PlaysTheDoorWithoutBreakingIt)
{
    const int door = GetParam();
    const std::uint32_t seed = seedOf(door);
    // Every other door is solved already: none of them may lose its mark.
    SolvedDoors.fill(1);
    SolvedDoors[std::size_t(door - 1)] = 0;
    const monkey::Result r = monkey::run(door, seed, eventsPerDoor());
    EXPECT_TRUE(r.failure.isEmpty()) << "door " << door << ", seed " << seed << ", event " << r.events << ": "
                                     << r.failure.toStdString();
    std::printf("door %2d seed %u: %d events, %d windows, %d messages, %d wins\n", door, seed, r.events,
                r.windowsOpened, r.messages, r.wins);
    SolvedDoors.fill(0);
}

INSTANTIATE_TEST_SUITE_P(EveryDoor, Monkey, ::testing::Range(1, 25));
