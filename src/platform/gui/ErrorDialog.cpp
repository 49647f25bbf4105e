#include "platform/gui/ErrorDialog.h"

#include "platform/gui/Application.h"
#include "platform/rtl/Clock.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>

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

bool& logging()
{
    static bool on = false;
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

void appendToLog(const ErrorReport& report)
{
    if (!logging())
        return;
    QFile file(errorLogFileName());
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    const auto now = rtl::clock().now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    QTextStream out(&file);
    out << QDateTime::fromMSecsSinceEpoch(ms).toString(Qt::ISODate) << "  " << report.where << "  "
        << report.what << "\n";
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
        appendToLog(report);
        const ErrorChoice choice = dialogFunction() ? dialogFunction()(report) : showRealDialog(report);
        if (choice == ErrorChoice::Retry && retryAllowed)
            continue;
        if (choice == ErrorChoice::Ignore || choice == ErrorChoice::Retry)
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
