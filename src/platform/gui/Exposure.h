#pragma once
// Exposure tracking (inside the layer): EXPOSE runs when the window system exposes a window of
// the program. The layer watches the events that expose one (shown, restored, maximised, resized,
// brought to the top, activated, uncovered by a window that hid, moved or shrank) from one
// application event filter, and asks the window exposed for an EXPOSE on the next turn of the
// event loop. Nothing an EXPOSE does exposes a window again.

#include <cstdint>

namespace gui::exposure {

// Installs the watch, once for the application.
void watch();

// Whether an EXPOSE is running at this level of the event loop: what it moves, shows or hides
// there exposes nothing.
bool runningHere();

// Marks an EXPOSE as running at this level of the event loop while it lives, and counts it.
class Running {
public:
    Running();
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    int level_;
};

// How many EXPOSEs have run in the process.
std::uint64_t runs();

} // namespace gui::exposure
