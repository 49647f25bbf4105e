/*
 * Tests for timers driven by the test driver's clock, for ticks that a sleep on that clock holds
 * back, and for the status bar and progress bar. Each test creates a gui::testing::Driver, and
 * advance(ms) moves its clock forward. The expectations show that a timer ticks only once its time
 * has come. Window timers, made with registerTimer, call the window's TIMER override and end with
 * the window. clock().sleepFor() only records time; the timers it passed run at the next settle().
 */
#include "TestWindows.h"

#include "platform/gui/ProgressBar.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/Timer.h"
#include "platform/gui/testing/Driver.h"

#include <gtest/gtest.h>

namespace {

using namespace guitest;

struct Timers : ::testing::Test {
    gui::testing::Driver driver;
};

TEST_F(Timers, OneShotAndRepeatingTimersTickWhenTheClockComesDue)
{
    int once = 0;
    int repeats = 0;
    // The second argument makes a timer one-shot: after its tick at 3000 ms, isActive() is false
    // and it does not tick again.
    gui::Timer oneShot(3000, true, [&] { ++once; });
    gui::Timer repeating(1000, false, [&] { ++repeats; });
    oneShot.start();
    repeating.start();
    driver.advance(999);
    EXPECT_EQ(once + repeats, 0);
    // At 1000 ms only the 1000 ms timer is due, so the repeating count is 1 and the 3000 ms
    // one-shot has not ticked.
    driver.advance(1);
    EXPECT_EQ(repeats, 1);
    driver.advance(1000);
    driver.advance(1000);
    EXPECT_EQ(once, 1);
    // By 3000 ms the repeating timer has passed its due times at 1000, 2000 and 3000.
    EXPECT_EQ(repeats, 3);
    EXPECT_FALSE(oneShot.isActive());
    driver.advance(5000);
    EXPECT_EQ(once, 1);
    repeating.stop();
    driver.advance(5000);
    EXPECT_EQ(repeats, 4); // a long jump ticks once, then no more once stopped
}

TEST_F(Timers, ASleepOnTheClockFiresTheTimersItPassesWhenEventsAreHandled)
{
    // A splash page: a one-shot timer that destroys the page, then a hold.
    auto* page = new SAMPLEWINDOW(nullptr);
    page->show();
    // The page takes a TIMER handler that does nothing, so only the splash page's own TIMER
    // destroys a window.
    page->on("TIMER", [] {});
    struct Page final : gui::DataWindow {
        explicit Page() : gui::DataWindow(nullptr, resources::sampleWindow()) { init(); }
        void TIMER() override { destroy(); }
    };
    auto* splash = new Page;
    splash->show();
    // A period of 2 is due at 2000 ms, well inside the 4000 ms sleep. The test at the end shows a
    // period of 10 ticking once per 10000 ms.
    splash->registerTimer(2, true);
    driver.clock().sleepFor(4000);
    EXPECT_EQ(driver.clock().sleptMs(), 4000);
    EXPECT_FALSE(splash->isDestroyed()); // nothing runs during the hold
    driver.settle();
    // Both windows come from the same template and share its name, so only the page still answers
    // to it once the splash page is gone.
    EXPECT_EQ(driver.findWindow("SAMPLEWINDOW"), page); // the page is gone
    page->destroy();
}

TEST_F(Timers, TheStatusBarShowsTheClockAndDropsAMessageAfterItsTimeOut)
{
    auto* frame = new gui::ShellWindow(nullptr);
    frame->enableStatusBar();
    frame->show();
    gui::StatusBar& bar = *frame->statusBar();
    bar.displayTime();
    const QString before = bar.timeText();
    // A jump of over a minute changes the clock text, whatever second the test started in.
    driver.advance(61000);
    EXPECT_NE(bar.timeText(), before);

    // A timeout of 8 keeps the message for the whole 7000 ms and drops it at 8000 ms.
    bar.setMessageTimeout(8);
    bar.setMessage("Text materials illustrating the active probe term");
    driver.advance(7000);
    EXPECT_EQ(bar.shownText(), "Text materials illustrating the active probe term");
    driver.advance(1000);
    EXPECT_EQ(bar.shownText(), "");

    gui::ProgressBar progress(bar, QRect(440, 1, 100, 20));
    progress.setRange(1, 10);
    progress.setUnitSize(2);
    progress.advance();
    progress.advance();
    // From the range start of 1, two advances of unit size 2 reach 1 + 2 + 2 = 5.
    EXPECT_EQ(progress.position(), 5);
    progress.advance(10);
    // A jump past the end of the range stops at the maximum of 10.
    EXPECT_EQ(progress.position(), 10);
}

TEST_F(Timers, AWindowTimerStopsWithItsWindow)
{
    struct Ticking final : gui::DataWindow {
        explicit Ticking(int& counter) : gui::DataWindow(nullptr, resources::sampleWindow()), counter_(counter)
        {
            init();
        }
        void TIMER() override { ++counter_; }
        int& counter_;
    };
    int ticks = 0;
    auto* window = new Ticking(ticks);
    window->registerTimer(10, false);
    driver.advance(10000);
    driver.advance(10000);
    EXPECT_EQ(ticks, 2);
    window->destroy();
    driver.advance(10000);
    // After destroy() the window's 10-period timer no longer ticks, so the count stays at its 2
    // earlier ticks.
    EXPECT_EQ(ticks, 2);
}

} // namespace
