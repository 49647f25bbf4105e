/*
 * Runs the program as a gui::Application. start registers the frame's own windows and then each
 * subsystem's, sets the window icon, and runs START in the current folder with the splash page. It
 * enters the event loop only when START returns true.
 */
#include "app/Program.h"

#include "app/Registration.h"
#include "app/Startup.h"
#include "platform/gui/Application.h"
#include "platform/gui/Resources.h"

#include <QApplication>
#include <QIcon>

#include <filesystem>

namespace app {

namespace {

class Program final : public gui::Application {
public:
    Program(std::vector<Registration> subsystems, SplashPage splash)
        : subsystems_(std::move(subsystems)), splash_(std::move(splash))
    {
    }

    void start() override
    {
        registerAppWindows();
        // Subsystems register in vector order, after the frame's own classes.
        for (Registration registration : subsystems_)
            registration();
        QApplication::setWindowIcon(gui::Resources::icon(QStringLiteral("VORNICON")));

        StartupHooks hooks;
        hooks.folder = std::filesystem::current_path();
        hooks.splash = splash_;
        if (START(hooks))
            exec();
    }

private:
    std::vector<Registration> subsystems_;
    SplashPage splash_;
};

} // namespace

int runProgram(int argc, char** argv, const std::vector<Registration>& subsystems, SplashPage splash)
{
    // The lambda captures the subsystem list and splash by value, so the factory does not depend
    // on the caller's arguments staying alive.
    return gui::startApplication(argc, argv, [subsystems, splash] {
        return std::make_unique<Program>(subsystems, splash);
    });
}

} // namespace app
