#include "platform/gui/ErrorDialog.h"

#include "platform/gui/Application.h"
#include "platform/rtl/Clock.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include <chrono>
#include <exception>

namespace gui {

namespace {

ErrorDialogFunction& dialogFunction()
{
    static ErrorDialogFunction function;
    return function;
}

std::function<void()>& cleanupFunction()
{
    static std::function<void()> function;
    return function;
}

// The program logs every error; a test driver turns the log off while it answers the dialog.
bool& logging()
{
    static bool on = true;
    return on;
}

// Guards on the stack since the innermost event loop began: a program end unwinds through
// the inner guards and stops at the outermost, which sits on an event loop (or a test).
int& guardDepth()
{
    static int depth = 0;
    return depth;
}

struct DepthScope {
    DepthScope() { ++guardDepth(); }
    ~DepthScope() { --guardDepth(); }
    bool nested() const { return guardDepth() > 1; }
};

// The button the reader pressed, as the dialog labels it.
QString answerText(ErrorChoice choice)
{
    switch (choice) {
    case ErrorChoice::Retry: return QStringLiteral("Retry");
    case ErrorChoice::Ignore: return QStringLiteral("Ignore");
    case ErrorChoice::Quit: break;
    }
    return QStringLiteral("Abort");
}

// One line a record: local date and time, where, what (its line breaks as blanks), the answer.
// A log that cannot be opened or written is passed over: the dialog has been answered already.
void appendToLog(const ErrorReport& report, ErrorChoice choice)
{
    if (!logging())
        return;
    QFile file(errorLogFileName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    const auto now = rtl::clock().now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    QString what = report.what;
    what.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
    const QString record = QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                           + QStringLiteral("  ") + report.where + QStringLiteral("  ") + what
                           + QStringLiteral("  Answer: ") + answerText(choice) + u'\n';
    file.write(record.toUtf8());
}

ErrorChoice showRealDialog(const ErrorReport& report)
{
    if (!qApp)
        return ErrorChoice::Quit;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Velmoran error"),
                    QStringLiteral("An error occurred in %1:\n\n%2").arg(report.where, report.what));
    QPushButton* retry = report.retryAllowed ? box.addButton(QMessageBox::Retry) : nullptr;
    QPushButton* ignore = box.addButton(QMessageBox::Ignore);
    box.addButton(QMessageBox::Abort);
    box.setDefaultButton(ignore);
    NestedLoopScope nested;
    box.exec();
    if (retry && box.clickedButton() == retry)
        return ErrorChoice::Retry;
    if (box.clickedButton() == ignore)
        return ErrorChoice::Ignore;
    return ErrorChoice::Quit;
}

} // namespace

NestedLoopScope::NestedLoopScope() : savedDepth_(guardDepth())
{
    guardDepth() = 0;
}

NestedLoopScope::~NestedLoopScope()
{
    guardDepth() = savedDepth_;
}

ErrorDialogFunction setErrorDialog(ErrorDialogFunction function)
{
    std::swap(function, dialogFunction());
    return function;
}

void setErrorCleanup(std::function<void()> cleanup)
{
    cleanupFunction() = std::move(cleanup);
}

void setErrorLogging(bool on)
{
    logging() = on;
}

bool isErrorLogging()
{
    return logging();
}

QString errorLogFileName()
{
    return QStringLiteral("velmoran-error.log");
}

bool runGuarded(const QString& where, const std::function<void()>& step, bool retryAllowed)
{
    DepthScope depth;
    for (;;) {
        ErrorReport report{where, QString(), retryAllowed};
        try {
            step();
            return true;
        } catch (const ProgramEnded&) {
            if (depth.nested())
                throw;
            return false;
        } catch (const std::exception& error) {
            report.what = QString::fromUtf8(error.what());
        } catch (...) {
            report.what = QStringLiteral("unknown error");
        }
        ErrorChoice choice = dialogFunction() ? dialogFunction()(report) : showRealDialog(report);
        if (choice == ErrorChoice::Retry && !retryAllowed)
            choice = ErrorChoice::Ignore;
        appendToLog(report, choice);
        if (choice == ErrorChoice::Retry)
            continue;
        if (choice == ErrorChoice::Ignore)
            return false;
        try {
            if (cleanupFunction())
                cleanupFunction()();
        } catch (...) {
            // The program ends either way.
        }
        try {
            quit(1);
        } catch (const ProgramEnded&) {
            if (depth.nested())
                throw;
            return false;
        }
    }
}

} // namespace gui
