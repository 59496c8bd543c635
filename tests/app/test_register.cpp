/*
 * Checks that marking doors in the shared SolvedDoors array is silent and ignores numbers outside
 * the calendar, and that a wrong result shows one message.
 */
#include "app/uergebnis.h"
#include "testsupport.h"

#include <gtest/gtest.h>

TEST(Register, MarkingTwiceIsHarmlessAndShowsNothing)
{
    testing_support::MessageRecorder messages;
    MarkDoorSolved(17);
    MarkDoorSolved(17);
    EXPECT_TRUE(IsDoorSolved(17));
    // Door n has index n - 1, so door 17 is entry 16.
    EXPECT_EQ(SolvedDoors[16], 1);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST(Register, DoorsOutsideTheCalendarAreIgnored)
{
    // A copy of the whole array shows a stray write to any entry.
    const auto before = SolvedDoors;
    MarkDoorSolved(0);
    MarkDoorSolved(25);
    MarkDoorSolved(-3);
    EXPECT_EQ(SolvedDoors, before);
    EXPECT_FALSE(IsDoorSolved(0));
    EXPECT_FALSE(IsDoorSolved(25));
}

TEST(Register, WrongResultIsOnePlainMessage)
{
    testing_support::MessageRecorder messages;
    ShowWrongResult();
    EXPECT_TRUE(testing_support::announcedOnce(messages, "Das Ergebnis ist nicht richtig!"));
}
