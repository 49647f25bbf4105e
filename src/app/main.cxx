/*
 * Starts the program. It lists the window-registration function of each subsystem and hands them,
 * together with a splash callback, to runProgram, whose result becomes the exit code.
 */
#include "app/Program.h"
#include "compare/CompareWindows.h"
#include "sources/JournalWindows.h"
#include "sources/SourcesWindows.h"
#include "splash/SplashWindows.h"
#include "trace/TraceWindows.h"
#include "wizards/WizardWindows.h"

int main(int argc, char** argv)
{
    // Each subsystem's registration function, as the subsystems join the program.
    const std::vector<app::Registration> subsystems = {
        compare::registerCompareWindows,
        sources::registerSourcesWindows,
        sources::registerJournalWindows,
        wizards::registerWizardWindows,
        trace::registerTraceWindows,
        splash::registerSplashWindows,
    };
    // The lambda only forwards to showSplashPage the first-run flag and the day of the month that
    // runProgram passes to it.
    return app::runProgram(argc, argv, subsystems,
                           [](bool firstRun, int dayOfMonth) { splash::showSplashPage(firstRun, dayOfMonth); });
}
