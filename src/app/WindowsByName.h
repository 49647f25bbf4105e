#pragma once
// The frame reaches the windows of the other subsystems by class name only: a class is made
// from the gui layer's registry. A class that is not registered (its window is not part of
// this build) gets a plain message instead of silence.

#include <string_view>

namespace gui {
class Window;
}

namespace app {

inline constexpr const char* kWindowNotAvailable = "This window is not available yet.";

// A new window of the class CLASSNAME with OWNER (nullptr: the application object), not shown.
// When no such class is registered (or its factory makes nothing), shows kWindowNotAvailable
// above the frame and answers nullptr.
gui::Window* createWindowByName(std::string_view className, gui::Window* owner);

} // namespace app
