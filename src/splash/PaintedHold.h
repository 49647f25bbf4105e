#pragma once

#include <cstdint>

class QWidget;

namespace splash {

// Holds the GUI thread for `ms` milliseconds on the program's clock (rtl::clock()) with
// `page` on the screen and painted: the page is painted completely before the hold begins,
// and while it lasts only the window system's paint requests are served (no input, no
// timers, no socket notifications), so that the page never stands as an empty box. Input
// that arrives meanwhile waits for the next turn of the event loop.
void holdPainted(QWidget& page, std::int64_t ms);

} // namespace splash
