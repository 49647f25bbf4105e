#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace rtl {

// The one clock every wait of the program goes through: splash holds, timers, the status-bar
// clock. Tests replace the current clock with a ManualClock so that nothing sleeps for real.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock();

    // The wall-clock date and time.
    virtual TimePoint now() const = 0;
    // Milliseconds since the clock started; never goes backwards.
    virtual std::int64_t elapsedMs() const = 0;
    // Holds the calling thread for ms milliseconds (a manual clock only moves on).
    virtual void sleepFor(std::int64_t ms) = 0;
    // True when time passes by itself (the system clock); false for a clock that only moves
    // when told to, whose listeners are then told after each move.
    virtual bool runsByItself() const = 0;

    // A number no other clock of the run has (a new clock may sit where an old one was).
    std::uint64_t instanceId() const { return instanceId_; }

private:
    std::uint64_t instanceId_;
};

// The computer's own clock.
class SystemClock final : public Clock {
public:
    SystemClock();
    TimePoint now() const override;
    std::int64_t elapsedMs() const override;
    void sleepFor(std::int64_t ms) override;
    bool runsByItself() const override { return true; }

private:
    std::chrono::steady_clock::time_point start_;
};

// A clock for tests: it stands still until advanced, and sleeping advances it at once.
// Every move calls the listeners (the gui layer's timers listen, so a test fires them
// by advancing the clock).
class ManualClock final : public Clock {
public:
    explicit ManualClock(TimePoint start = TimePoint{});

    TimePoint now() const override;
    std::int64_t elapsedMs() const override { return elapsedMs_; }
    void sleepFor(std::int64_t ms) override;
    bool runsByItself() const override { return false; }

    void advance(std::int64_t ms);
    // Sets the wall-clock time without moving the elapsed count (a change of the date).
    void setNow(TimePoint when);

    // Called after every advance; answers an id for removeListener.
    int addListener(std::function<void()> listener);
    void removeListener(int id);

    // Total of all sleeps asked for, so a test can check a hold without waiting for it.
    std::int64_t sleptMs() const { return sleptMs_; }

private:
    TimePoint wallStart_;
    std::int64_t elapsedMs_ = 0;
    std::int64_t sleptMs_ = 0;
    std::int64_t wallOffsetMs_ = 0;
    int nextListener_ = 1;
    std::vector<std::pair<int, std::function<void()>>> listeners_;

};

// The process-wide current clock: the system clock unless a test has put another one in.
Clock& clock();
// Makes `replacement` the current clock (nullptr puts the system clock back). The caller keeps
// ownership and must reset it before the clock dies; ScopedClock does both.
void setClock(Clock* replacement);

// Puts a clock in place for one scope.
class ScopedClock {
public:
    explicit ScopedClock(Clock& replacement);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

} // namespace rtl
