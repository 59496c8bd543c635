/*
 * Pins the one shared generator to exact values: a draw steps its 32-bit state to state *
 * 134775813 + 1 mod 2^32 and derives the result from the new state, so each test seeds first.
 */
#include "app/random.h"
#include "testsupport.h"

#include <gtest/gtest.h>

TEST(Random, SeedTwoGivesTheKnownSequence)
{
    SetSeed(2);
    // 2 * 134775813 + 1 = 269551627, and 9 times that over 2^32 is 0.56, cut to 0; the next state
    // gives 6.2, cut to 6.
    EXPECT_EQ(RandomInt(9), 0);
    EXPECT_EQ(RandomState(), 269551627u);
    EXPECT_EQ(RandomInt(9), 6);
    EXPECT_EQ(RandomState(), 2966606904u);
}

TEST(Random, EveryDrawAdvancesOnceWhateverN)
{
    SetSeed(2);
    // With n = 1 only 0 can come out, yet the state must still step.
    EXPECT_EQ(RandomInt(1), 0);
    EXPECT_EQ(RandomState(), 269551627u);
    SetSeed(2);
    RandomReal();
    EXPECT_EQ(RandomState(), 269551627u);
}

TEST(Random, RealIsStateOverTwoToThe32)
{
    // state * 134775813 + 1 == 0 (mod 2^32) for the inverse step of -1.
    SetSeed(0);
    const double r = RandomReal();
    EXPECT_DOUBLE_EQ(r, 1.0 / 4294967296.0);
    // 0.0 exactly when the new state is 0.
    SetSeed(649090867u);
    EXPECT_EQ(RandomReal(), 0.0);
    EXPECT_EQ(RandomState(), 0u);
    // The largest state gives the largest value, still below 1.
    SetSeed(1298181734u); // advances to 2^32 - 1
    const double top = RandomReal();
    EXPECT_EQ(RandomState(), 4294967295u);
    EXPECT_LT(top, 1.0);
    EXPECT_GT(top, 0.9999999997);
}

TEST(Random, IntStaysInRange)
{
    SetSeed(12345);
    // At 2147483647, the largest int, state times n far exceeds 32 bits.
    for (int n : {1, 2, 9, 24, 1000, 2147483647})
        for (int i = 0; i < 1000; ++i) {
            const int v = RandomInt(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
        }
}

TEST(Random, SeedFromClockUsesMillisecondsOfTheUtcDay)
{
    testing_support::FakeClock clock;
    struct Case {
        QTime utc;
        std::uint32_t state;
    };
    // 1:02:03.004 is 3600000 + 120000 + 3000 + 4 = 3723004 ms.
    for (const Case &c : {Case{QTime(0, 0, 0, 0), 0u}, Case{QTime(1, 2, 3, 4), 3723004u},
                          Case{QTime(23, 59, 59, 999), 86399999u}}) {
        clock.utc = c.utc;
        SeedFromClock();
        EXPECT_EQ(RandomState(), c.state) << c.utc.toString().toStdString();
    }
}
