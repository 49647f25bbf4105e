// The hold of a start-up page on a clock that runs by itself: paints are served, nothing else.
#include "platform/rtl/Clock.h"
#include "splash/PaintedHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace {

// A clock that says it runs by itself, whose sleeps pass at once and let the test act.
class SteppingClock final : public rtl::Clock {
public:
    // Time is only the sum of the sleeps so far, so now() and elapsedMs() move only when sleepFor
    // is called.
    TimePoint now() const override { return TimePoint{} + std::chrono::milliseconds(elapsed_); }
    std::int64_t elapsedMs() const override { return elapsed_; }
    void sleepFor(std::int64_t ms) override
    {
        // Each sleep adds to the time and is kept, so the test can sum the sleeps to the 120 ms
        // hold and count them. onSleep then acts inside the hold as if that time had passed.
        elapsed_ += ms;
        sleeps.push_back(ms);
        if (onSleep)
            onSleep();
    }
    // Returning true puts holdPainted in the case of a clock that runs by itself, which this test
    // covers.
    bool runsByItself() const override { return true; }

    std::vector<std::int64_t> sleeps;
    std::function<void()> onSleep;

private:
    std::int64_t elapsed_ = 0;
};

class CountingWidget final : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(PaintedHold, PaintsThePageFirstAndServesOnlyPaintsWhileItHolds)
{
    SteppingClock clock;
    rtl::ScopedClock scope(clock);
    CountingWidget page;
    page.resize(120, 60);
    page.show();

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    int paintsAtFirstSleep = -1;
    int paintsAskedFor = 0;
    // On the first sleep the paints so far are recorded and a zero-interval timer is started.
    // Every sleep then asks for one repaint, so paintsAskedFor counts the repaints the hold must
    // serve.
    clock.onSleep = [&] {
        if (paintsAtFirstSleep < 0) {
            paintsAtFirstSleep = page.paints;
            timer.start(0);
        }
        page.update();
        ++paintsAskedFor;
    };

    splash::holdPainted(page, 120);

    EXPECT_GT(paintsAtFirstSleep, 0) << "painted before the hold";
    EXPECT_EQ(std::accumulate(clock.sleeps.begin(), clock.sleeps.end(), std::int64_t{0}), 120);
    EXPECT_GT(clock.sleeps.size(), 1u) << "the hold looks for paints while it lasts";
    // The paints seen at the first sleep plus one for each repaint asked for is the least the page
    // must have had by the end.
    EXPECT_GE(page.paints, paintsAtFirstSleep + paintsAskedFor) << "each repaint asked for is served";
    // The timer was started during the hold, so it may fire only when events are processed after
    // the hold.
    EXPECT_EQ(ticks, 0) << "no timer runs during the hold";

    QCoreApplication::processEvents();
    EXPECT_GT(ticks, 0) << "the timer runs at the next turn of events";
}

} // namespace
