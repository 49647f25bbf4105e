#pragma once
// What the two probe windows (the e-journal probe and the disciplinary web links) do alike to
// the frame: the progress bar of their opening, and the frame's menu when they come to the top.

#include <QString>

#include <functional>
#include <memory>
#include <string_view>

namespace gui {
class ProgressBar;
class Window;
} // namespace gui

namespace sources {

// Greys or ungreys ITEM on the frame's menu; nothing without a frame or a menu.
void enableFrameItem(int item, bool on = true);

// The start of a probe window's opening: the frame's pointer turns busy, and its status bar
// shows MESSAGE with a progress bar (range 1 to 10, step UNIT) that has taken its first step.
// Null without a frame or without a status bar.
std::unique_ptr<gui::ProgressBar> startOpeningProgress(const QString& message, int unit);

// The class factory's step for a probe window that is open at most once: when a child of the
// frame has a caption that begins with CAPTION, that window is brought forward (restored when it
// is an icon) and answered; otherwise MAKE makes a new one. Every road that opens the window by
// its class name (the frame's menu and toolbar, a browser window's menu, the probe options)
// comes so to the one open, whatever the menu state says.
gui::Window* openOnce(std::string_view caption, const std::function<gui::Window*()>& make);

// A probe window come to the top: the "Br&owse" items greyed, WINDOW's system menu on, "Show as
// icon only" and "Full screen" greyed when WINDOW already is so, and the menu-state functions run.
void exposeProbeWindow(gui::Window& window);

} // namespace sources
