#include "platform/gui/Timer.h"

#include "platform/rtl/Clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <vector>

namespace gui {

namespace {

// All running timers share one schedule: with the system clock one Qt timer waits for the
// next tick; with a test clock the ticks come when the clock is advanced.
struct Schedule {
    std::vector<Timer*> timers;
    QPointer<QTimer> wakeUp;
    std::uint64_t listenedClock = 0;
    bool firePosted = false;
};

Schedule& schedule()
{
    static Schedule instance;
    return instance;
}

void postFire()
{
    Schedule& s = schedule();
    if (s.firePosted || !QCoreApplication::instance())
        return;
    s.firePosted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] {
        schedule().firePosted = false;
        Timer::fireDue();
    }, Qt::QueuedConnection);
}

void arm()
{
    Schedule& s = schedule();
    rtl::Clock& clock = rtl::clock();
    if (!clock.runsByItself()) {
        if (s.listenedClock != clock.instanceId()) {
            if (auto* manual = dynamic_cast<rtl::ManualClock*>(&clock))
                manual->addListener([] { postFire(); });
            s.listenedClock = clock.instanceId();
        }
        if (s.wakeUp)
            s.wakeUp->stop();
        return;
    }
    s.listenedClock = 0;
    if (!QCoreApplication::instance())
        return;
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    for (const Timer* timer : s.timers)
        next = std::min(next, timer->dueMs());
    if (!s.wakeUp) {
        s.wakeUp = new QTimer(QCoreApplication::instance());
        s.wakeUp->setSingleShot(true);
        s.wakeUp->setTimerType(Qt::PreciseTimer);
        QObject::connect(s.wakeUp, &QTimer::timeout, [] { Timer::fireDue(); });
    }
    if (s.timers.empty()) {
        s.wakeUp->stop();
        return;
    }
    const std::int64_t wait = std::max<std::int64_t>(0, next - clock.elapsedMs());
    s.wakeUp->start(static_cast<int>(std::min<std::int64_t>(wait, std::numeric_limits<int>::max())));
}

} // namespace

Timer::Timer(std::int64_t intervalMs, bool oneShot, std::function<void()> tick)
    : intervalMs_(intervalMs < 0 ? 0 : intervalMs), oneShot_(oneShot), tick_(std::move(tick))
{
}

Timer::~Timer()
{
    stop();
}

void Timer::start()
{
    dueMs_ = rtl::clock().elapsedMs() + intervalMs_;
    if (!active_) {
        active_ = true;
        schedule().timers.push_back(this);
    }
    arm();
}

void Timer::stop()
{
    if (!active_)
        return;
    active_ = false;
    auto& timers = schedule().timers;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
    arm();
}

void Timer::fireDue()
{
    // Each timer ticks at most once a call: a repeating timer far behind catches up at once
    // instead of ticking once for every interval missed.
    const std::int64_t now = rtl::clock().elapsedMs();
    std::vector<Timer*> due;
    for (Timer* timer : schedule().timers)
        if (timer->dueMs_ <= now)
            due.push_back(timer);
    std::sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) { return a->dueMs_ < b->dueMs_; });
    for (Timer* timer : due) {
        auto& timers = schedule().timers;
        if (std::find(timers.begin(), timers.end(), timer) == timers.end())
            continue; // stopped or deleted by an earlier tick
        if (timer->oneShot_) {
            timer->active_ = false;
            timers.erase(std::remove(timers.begin(), timers.end(), timer), timers.end());
        } else {
            timer->dueMs_ = std::max(timer->dueMs_ + std::max<std::int64_t>(timer->intervalMs_, 1), now + 1);
        }
        const std::function<void()> tick = timer->tick_; // the tick may delete the timer
        if (tick)
            tick();
    }
    arm();
}

} // namespace gui
