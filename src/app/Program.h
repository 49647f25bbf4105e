#pragma once

#include <vector>

namespace app {

// A subsystem's registration function: registers its window classes and templates by name.
using Registration = void (*)();

// Prepares the process, registers the frame's own resources and then each subsystem's
// classes, builds the application and runs it until the reader quits. Answers the process
// exit code.
int runProgram(int argc, char** argv, const std::vector<Registration>& subsystems);

} // namespace app
