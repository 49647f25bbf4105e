#pragma once

#include <string_view>

namespace gui {
class Window;
}

namespace splash {

// Registers the start-up pages: their templates and the 32 page classes by name with
// gui::windowclasses (FIRST, CONVERSATION and the thirty quotation pages of SplashTable.h).
// Called once from start-up's registration and from the tests.
void registerSplashWindows();

// Start-up's splash step: creates the welcome page on a first run, else the page of the day
// of the month (1 to 31), owned by the application, and shows it with show state 3. Returns
// when the page's hold is over, with the page still on the screen; the page removes itself
// at the next handling of events. Answers the page, good until events are next handled
// (start-up keeps no reference), or nullptr for a day outside 1 to 31.
gui::Window* showSplashPage(bool firstRun, int dayOfMonth);

} // namespace splash
