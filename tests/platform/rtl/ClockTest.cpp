/*
 * Tests the manual clock, the scope that puts a clock in place as the current one, and the system
 * clock. ManualClock moves only through sleepFor, advance or setNow.
 */
#include "platform/rtl/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(ManualClock, StandsStillUntilAdvancedAndSleepingAdvancesAtOnce)
{
    using namespace std::chrono;
    // 23:00 on 31 March, so one hour more crosses into 1 April.
    const rtl::Clock::TimePoint start = sys_days{year{2024} / March / 31} + hours{23};
    rtl::ManualClock clock(start);
    int moves = 0;
    const int listener = clock.addListener([&] { ++moves; });
    EXPECT_EQ(clock.now(), start);
    // Sleeping 24000 ms moves the clock 24 s at once and counts in both elapsed and slept time.
    clock.sleepFor(24000);
    EXPECT_EQ(clock.elapsedMs(), 24000);
    EXPECT_EQ(clock.sleptMs(), 24000);
    EXPECT_EQ(clock.now(), start + seconds{24});
    clock.advance(3600 * 1000); // into the next day
    EXPECT_EQ(floor<days>(clock.now()), sys_days{year{2024} / April / 1});
    // One call each for the sleep and the advance.
    EXPECT_EQ(moves, 2);
    clock.removeListener(listener);
    clock.advance(1);
    EXPECT_EQ(moves, 2);
    clock.setNow(start);
    EXPECT_EQ(clock.now(), start);
    // Setting the time back leaves elapsed at 24000 + 3600000 + 1 = 3624001.
    EXPECT_EQ(clock.elapsedMs(), 24000 + 3600 * 1000 + 1); // elapsed time never goes back
}

TEST(CurrentClock, IsTheSystemClockUnlessATestPutsOneInPlace)
{
    EXPECT_TRUE(rtl::clock().runsByItself());
    {
        rtl::ManualClock manual;
        // The manual clock is the current one until this block ends.
        rtl::ScopedClock scope(manual);
        EXPECT_EQ(&rtl::clock(), &manual);
        EXPECT_FALSE(rtl::clock().runsByItself());
    }
    EXPECT_TRUE(rtl::clock().runsByItself());
    rtl::ManualClock first;
    rtl::ManualClock second;
    EXPECT_NE(first.instanceId(), second.instanceId());
}

TEST(SystemClock, MovesForward)
{
    rtl::SystemClock system;
    const auto before = system.elapsedMs();
    system.sleepFor(0);
    EXPECT_GE(system.elapsedMs(), before);
}

} // namespace
