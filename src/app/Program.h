#pragma once

namespace app {

// Prepares the process, builds the application and runs it until the reader quits.
// Answers the process exit code.
int runProgram(int argc, char** argv);

} // namespace app
