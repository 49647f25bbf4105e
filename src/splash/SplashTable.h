#pragma once

#include <string_view>
#include <vector>

namespace splash {

// One start-up page: the day of the month it belongs to, its class (its template has the same
// name, case aside), the seconds of the one-shot timer that removes it, how long showing it
// holds start-up, and whether it is centred on the screen.
struct SplashPageRow {
    int day = 0; // 1 to 31; 0 for the welcome page of the first run
    std::string_view className;
    int timerSeconds = 2;
    int holdMs = 4000;
    bool centred = false;
};

// The welcome page, shown instead of the day's page until the first run has completed.
inline constexpr std::string_view kWelcomePage = "FIRST";

// All 32 pages: the welcome page first, then the pages of days 1 to 31 in day order.
const std::vector<SplashPageRow>& splashPageTable();

// The row of a page class (without regard to case), or nullptr.
const SplashPageRow* findSplashPage(std::string_view className);

// The page start-up shows: the welcome page on a first run, else the page of the day of the
// month. Empty for a day outside 1 to 31.
std::string_view splashPageName(bool firstRun, int dayOfMonth);

} // namespace splash
