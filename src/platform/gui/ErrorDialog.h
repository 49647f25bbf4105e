#pragma once

#include <QString>

#include <functional>

namespace gui {

// What went wrong, and where (the window and handler or start-up step).
struct ErrorReport {
    QString where;
    QString what;
    bool retryAllowed = true;
};

enum class ErrorChoice { Retry, Ignore, Quit };

// The error dialog: an exception that escapes a handler, an event method or a start-up step
// is caught where the layer called it and shown here. Retry runs the step again, Ignore goes
// on, Quit runs the clean-up (closes all tables) and ends the program.
using ErrorDialogFunction = std::function<ErrorChoice(const ErrorReport&)>;
// Replaces the dialog (tests answer it); an empty function puts the real one back.
ErrorDialogFunction setErrorDialog(ErrorDialogFunction function);
// The clean-up before quitting from the dialog (the program closes its tables there).
void setErrorCleanup(std::function<void()> cleanup);
// With logging on (the default), each error is appended to velmoran-error.log in the working
// folder once the dialog is answered: one line with the local date and time, where, what and
// the answer (Retry, Ignore or Abort). A log that cannot be written is passed over.
void setErrorLogging(bool on);
bool isErrorLogging();
QString errorLogFileName();

// Runs a step, reporting what escapes it through the error dialog; Retry runs it again.
// Answers true when the step finished, false when it was ignored. A ProgramEnded passes.
bool runGuarded(const QString& where, const std::function<void()>& step, bool retryAllowed = true);

} // namespace gui

namespace gui {

// Marks a nested event loop (a modal dialog or box) for the error handling: a program end
// inside it stops at the loop instead of unwinding into the loop's own code.
class NestedLoopScope {
public:
    NestedLoopScope();
    ~NestedLoopScope();
    NestedLoopScope(const NestedLoopScope&) = delete;
    NestedLoopScope& operator=(const NestedLoopScope&) = delete;

private:
    int savedDepth_;
};

} // namespace gui
