/*
 * Implements the clock switch: clock() answers the clock that setClock or a ScopedClock put in
 * place, or else a system clock made on first use. ManualClock derives its wall time from a start
 * point plus elapsed milliseconds plus an offset, so advancing and setting the date stay
 * independent, and every advance notifies its listeners.
 */
#include "platform/rtl/Clock.h"

#include <algorithm>
#include <thread>

namespace rtl {

Clock::Clock()
{
    // The counter is shared by all clocks, so ids start at 1 and each new clock gets a number no
    // earlier clock had.
    static std::uint64_t next = 0;
    instanceId_ = ++next;
}

Clock::~Clock() = default;

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

Clock::TimePoint SystemClock::now() const
{
    return std::chrono::system_clock::now();
}

// Measured on the steady clock, so changes of the system date do not move it.
std::int64_t SystemClock::elapsedMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now() - start_)
        .count();
}

void SystemClock::sleepFor(std::int64_t ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

ManualClock::ManualClock(TimePoint start) : wallStart_(start) {}

Clock::TimePoint ManualClock::now() const
{
    // Example: with start 0 and 500 ms elapsed, setNow(10 s) gives an offset of 9500 ms, so now()
    // is 10 s, and after advance(100) it is 10.1 s.
    return wallStart_ + std::chrono::milliseconds(elapsedMs_ + wallOffsetMs_);
}

void ManualClock::sleepFor(std::int64_t ms)
{
    // Sleeps of zero or less are not counted and call no listener.
    if (ms <= 0)
        return;
    sleptMs_ += ms;
    advance(ms);
}

void ManualClock::advance(std::int64_t ms)
{
    // A negative move is clamped to zero, but the listeners are still called.
    if (ms < 0)
        ms = 0;
    elapsedMs_ += ms;
    // A listener may add or remove listeners: call a copy.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners)
        if (listener)
            listener();
}

void ManualClock::setNow(TimePoint when)
{
    wallOffsetMs_ = std::chrono::duration_cast<std::chrono::milliseconds>(when - wallStart_).count()
        - elapsedMs_;
}

int ManualClock::addListener(std::function<void()> listener)
{
    const int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

// An unknown id leaves the list as it is.
void ManualClock::removeListener(int id)
{
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [id](const auto& entry) { return entry.first == id; }),
                     listeners_.end());
}

namespace {

Clock*& currentClock()
{
    static Clock* current = nullptr;
    return current;
}

SystemClock& systemClock()
{
    static SystemClock system;
    return system;
}

} // namespace

Clock& clock()
{
    Clock* current = currentClock();
    return current ? *current : systemClock();
}

void setClock(Clock* replacement)
{
    currentClock() = replacement;
}

// Keeps the clock that was current before and restores it on destruction, so scopes can nest.
ScopedClock::ScopedClock(Clock& replacement) : previous_(currentClock())
{
    setClock(&replacement);
}

ScopedClock::~ScopedClock()
{
    setClock(previous_);
}

} // namespace rtl
