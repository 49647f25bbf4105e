#pragma once

#include <cstdint>
#include <functional>

namespace gui {

// A timer on the program's clock (rtl::clock()): one-shot or repeating, its ticks run on the
// GUI thread from the event loop. With a test clock, ticks come when the test advances it.
class Timer {
public:
    Timer(std::int64_t intervalMs, bool oneShot, std::function<void()> tick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();
    void stop();
    bool isActive() const { return active_; }
    std::int64_t intervalMs() const { return intervalMs_; }
    std::int64_t dueMs() const { return dueMs_; }

    // Runs the ticks that are due by the clock now (the layer calls it; tests need not).
    static void fireDue();

private:
    std::int64_t intervalMs_;
    bool oneShot_;
    std::function<void()> tick_;
    bool active_ = false;
    std::int64_t dueMs_ = 0;
};

} // namespace gui
