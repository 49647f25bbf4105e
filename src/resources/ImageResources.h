#pragma once

namespace resources {

// Makes the program's icons, bitmaps and animation clips (Images.qrc) reachable through
// gui::Resources. Called once at start-up, before the first window is built.
void registerImageResources();

} // namespace resources
