#pragma once

namespace app {

// Registers what the application frame brings: the about box, the element-update dialog and
// the program's pictures (icons, bitmaps, toolbar images, animation clips). Called once at
// start-up, before the first window, and by the tests that build the frame.
void registerAppWindows();

} // namespace app
