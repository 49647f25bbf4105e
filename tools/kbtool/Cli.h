#pragma once
// The kbtool command line: build, check, dump and synth.

#include <ostream>
#include <string>
#include <vector>

namespace kbtool {

// Runs the command in ARGS (without the program name); answers the exit status: 0 on
// success, 1 when the work failed or found problems, 2 for a malformed command line.
// --help (or -h) prints the usage to OUT.
int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kbtool
