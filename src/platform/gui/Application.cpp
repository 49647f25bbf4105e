/*
 * Holds the GUI layer's process-wide state: the current application object and the replaceable
 * quit and tone functions. It also runs the start-up sequence, which makes the QApplication before
 * the application object and destroys the application object first.
 */
#include "platform/gui/Application.h"

#include "platform/gui/ErrorDialog.h"
#include "platform/gui/ProcessEnvironment.h"
#include "platform/gui/Window.h"
#include "platform/gui/WindowClasses.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace gui {

namespace {

Application*& current()
{
    static Application* instance = nullptr;
    return instance;
}

QuitFunction& quitFunction()
{
    static QuitFunction function;
    return function;
}

ToneFunction& toneFunction()
{
    static ToneFunction function;
    return function;
}

} // namespace

Application::Application()
{
    current() = this;
}

Application::~Application()
{
    // Windows the application owns (the frame among them) go before the QApplication.
    for (Window* window : Window::all())
        if (!window->owner())
            window->destroy();
    Window::freeDestroyed();
    // Only the object that is still current clears the pointer, so destroying an older object
    // leaves a newer one registered.
    if (current() == this)
        current() = nullptr;
}

Application* Application::instance()
{
    return current();
}

int Application::exec()
{
    running_ = true;
    NestedLoopScope loop;
    const int code = QApplication::exec();
    running_ = false;
    return code;
}

void Application::exitLoop(int code)
{
    QCoreApplication::exit(code);
}

int startApplication(int argc, char** argv, const std::function<std::unique_ptr<Application>()>& make)
{
    prepareProcessEnvironment(ProcessKind::Program);
    QApplication qt(argc, argv);
    registerAll();
    std::unique_ptr<Application> application;
    int code = 0;
    runGuarded(QStringLiteral("start-up"), [&] {
        application = make();
        application->start();
    }, false);
    // The application object goes here, while the QApplication on this frame still exists, so its
    // windows are destroyed before Qt shuts down.
    application.reset();
    return code;
}

void processEvents()
{
    NestedLoopScope loop;
    QCoreApplication::processEvents();
}

void quit(int code)
{
    if (const QuitFunction& function = quitFunction()) {
        function(code);
        // quit() must never return, so when a replaced function returns, the exception unwinds
        // instead of letting execution carry on.
        throw ProgramEnded(code);
    }
    // All C streams are flushed because _Exit skips destructors and atexit handlers and would drop
    // buffered output.
    std::fflush(nullptr);
    std::_Exit(code);
}

QuitFunction setQuitFunction(QuitFunction function)
{
    std::swap(function, quitFunction());
    return function;
}

void tone(int frequency, int duration)
{
    if (const ToneFunction& function = toneFunction()) {
        function(frequency, duration);
        return;
    }
    // The default beep ignores the frequency and the duration.
    QApplication::beep();
}

ToneFunction setToneFunction(ToneFunction function)
{
    std::swap(function, toneFunction());
    return function;
}

} // namespace gui
