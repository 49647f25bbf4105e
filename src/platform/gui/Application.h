#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

namespace gui {

// The application object: the program derives from it and puts its start-up in start().
// startApplication() makes the QApplication, registers the layer's own kinds, makes the
// application object and calls start(), which ends by running the event loop (exec()).
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual void start() = 0;

    // Runs the event loop until the frame closes or exitLoop() is called; answers the code.
    int exec();
    void exitLoop(int code = 0);
    bool isLoopRunning() const { return running_; }

    static Application* instance();

private:
    bool running_ = false;
};

// Handles the events that are pending, once (what a splash page does before its hold).
void processEvents();

// Prepares the process, makes the QApplication and the application object, and runs start().
// Answers the process exit code.
int startApplication(int argc, char** argv, const std::function<std::unique_ptr<Application>()>& make);

// Thrown by quit() when the replaced quit function returns (tests): it unwinds the step that
// ended the program up to the event loop or the test, and no error dialog reports it.
class ProgramEnded : public std::exception {
public:
    explicit ProgramEnded(int code) : code_(code) {}
    int code() const { return code_; }
    const char* what() const noexcept override { return "the program ended"; }

private:
    int code_;
};

// Ends the process at once: nothing after it runs. Goes through the quit function, which a
// test replaces to see the stop in-process.
[[noreturn]] void quit(int code = 0);
using QuitFunction = std::function<void(int code)>;
// Replaces the quit function (an empty one puts the process exit back); answers the old one.
QuitFunction setQuitFunction(QuitFunction function);

// A tone of a frequency (Hz) for a duration (in eighteenths of a second, as the run-time
// library counts them). The program sounds the system beep; tests replace the function.
void tone(int frequency, int duration);
using ToneFunction = std::function<void(int frequency, int duration)>;
ToneFunction setToneFunction(ToneFunction function);

} // namespace gui
