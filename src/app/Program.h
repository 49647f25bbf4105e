#pragma once

#include <functional>
#include <vector>

namespace app {

// A subsystem's registration function: registers its window classes and templates by name.
using Registration = void (*)();

// Shows the start-up page (the welcome page on a first run, else the page of the day of the
// month); returns when the page's hold is over. The pages are a subsystem of their own, which
// the frame reaches only through this function.
using SplashPage = std::function<void(bool firstRun, int dayOfMonth)>;

// Prepares the process, registers the frame's own resources and then each subsystem's
// classes, runs start-up in the current folder and then the event loop until the reader
// quits. Answers the process exit code.
int runProgram(int argc, char** argv, const std::vector<Registration>& subsystems, SplashPage splash);

} // namespace app
