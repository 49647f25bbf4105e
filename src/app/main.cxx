#include "app/Program.h"

int main(int argc, char** argv)
{
    // Each subsystem's registration function, as the subsystems join the program.
    const std::vector<app::Registration> subsystems = {};
    return app::runProgram(argc, argv, subsystems);
}
