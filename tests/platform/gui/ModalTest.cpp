/*
 * Checks, through the testing Driver, how modal dialogs, message boxes, save-as dialogs and errors
 * thrown in handlers behave when no user is present. Each fixture owns a Driver and a shown
 * ShellWindow. A test queues answers or a whenModal callback on the driver before the call that
 * opens the modal, because show(), messageBox and runGuarded return only after the driver has
 * answered. The driver records boxes, save-as dialogs, errors, tones and quits, and the tests read
 * those records afterwards. InFolder and LogOn change the working folder and the error-log switch
 * for one scope, and their destructors put them back.
 */
#include "TestWindows.h"

#include "platform/gui/Application.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/SaveAsDialog.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/testing/Driver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <stdexcept>

namespace {

using namespace guitest;

// Members are built before the constructor body runs, so the driver is already active when the
// frame is created and shown.
struct Modal : ::testing::Test {
    Modal()
    {
        frame = new gui::ShellWindow(nullptr);
        frame->show();
    }
    gui::testing::Driver driver;
    gui::ShellWindow* frame = nullptr;
};

TEST_F(Modal, AModalDialogIsDrivenFromItsOwnLoopAndShowReturnsWhenItEnds)
{
    // The callback runs inside the dialog's own modal loop, so the modal stack holds just this
    // dialog while it is being driven.
    driver.whenModal([this](gui::Window& dialog) {
        EXPECT_EQ(dialog.name(), "ASKDIALOG");
        EXPECT_EQ(gui::DialogWindow::modalStack().size(), 1u);
        driver.type(dialog, "ANSWEREDIT", "Aster");
        driver.click(dialog, "OKBUTTON");
    });
    auto* dialog = new ASKDIALOG(frame);
    QPointer<ASKDIALOG> watch(dialog);
    dialog->show();
    // The OK handler ends the dialog with the length of the typed text, and "Aster" has 5
    // characters.
    EXPECT_EQ(dialog->result(), 5);
    // isDestroyed is already true when show returns, but the QPointer goes null only after settle,
    // so deleting the object is deferred.
    EXPECT_TRUE(dialog->isDestroyed());
    EXPECT_TRUE(gui::DialogWindow::modalStack().empty());
    EXPECT_EQ(driver.unexpectedModals(), 0);
    driver.settle();
    EXPECT_TRUE(watch.isNull());
}

// No whenModal callback is set, so the driver ends the dialog itself and counts it as unexpected,
// and show returns instead of blocking.
TEST_F(Modal, AModalDialogNobodyDrivesIsEndedInsteadOfHanging)
{
    auto* dialog = new ASKDIALOG(frame);
    dialog->show();
    EXPECT_EQ(driver.unexpectedModals(), 1);
    EXPECT_TRUE(dialog->isDestroyed());
}

TEST_F(Modal, TheCloseBoxEndsAModalDialog)
{
    // Ending through the close box is a driven end, so unexpectedModals stays 0.
    driver.whenModal([this](gui::Window& dialog) { driver.closeBox(dialog); });
    auto* dialog = new ASKDIALOG(frame);
    dialog->show();
    EXPECT_TRUE(dialog->isDestroyed());
    EXPECT_EQ(driver.unexpectedModals(), 0);
}

TEST_F(Modal, MessageBoxesTakeTheAnswerSetBeforehand)
{
    // The queued answer is consumed by the next box shown, which is the messageBox below.
    driver.answerNextBox(gui::Answer::Yes);
    EXPECT_EQ(gui::messageBox(frame, "Message", "Go on?", gui::BoxButtons::YesNo, gui::BoxIcon::Question),
              gui::Answer::Yes);
    // Without an answer set the box gets its cancel answer and says so.
    gui::TextBox box(nullptr, "Velmoran\u00AE", "Stop.", gui::BoxButtons::YesNo, gui::BoxIcon::Stop);
    // No answer is queued for this box, so it gets No, the cancel answer of a YesNo box, and its
    // record is marked unanswered.
    EXPECT_EQ(box.show(), gui::Answer::No);
    // The driver keeps one record per box in the order the boxes were shown, with owner, caption,
    // text, icon and answered flag.
    ASSERT_EQ(driver.boxes().size(), 2u);
    EXPECT_EQ(driver.boxes()[0].owner, frame);
    EXPECT_EQ(driver.boxes()[0].text, "Go on?");
    EXPECT_TRUE(driver.boxes()[0].answered);
    EXPECT_EQ(driver.boxes()[1].caption, QString::fromUtf8("Velmoran\u00AE"));
    EXPECT_EQ(driver.boxes()[1].icon, gui::BoxIcon::Stop);
    EXPECT_FALSE(driver.boxes()[1].answered);
}

TEST_F(Modal, SaveAsTakesTheNextFileNameAndAnEmptyOneCancels)
{
    // Only one name is queued, so the first dialog takes it and the second finds none and reports
    // cancel.
    driver.answerNextSaveAs("/tmp/out.txt");
    gui::SaveAsDialog first(frame, "Save selection to a file", "*.TXT");
    EXPECT_TRUE(first.show());
    EXPECT_EQ(first.fileName(), "/tmp/out.txt");
    gui::SaveAsDialog second(frame, "Save selection to a file", "*.TXT");
    EXPECT_FALSE(second.show()); // nothing set: cancelled
    // The record keeps the initial name passed to the dialog, here the filter text.
    EXPECT_EQ(driver.saveAsDialogs().at(0).initialName, "*.TXT");
}

TEST_F(Modal, AStopAfterABoxEndsTheStepAndNothingAfterItRuns)
{
    bool ranOn = false;
    // The handler shows a box and then calls quit(0); the test expects ranOn to stay false, so
    // quit does not return into the handler.
    frame->on("OPENVIEW", [&] {
        gui::messageBox(frame, "Velmoran\u00AE", "The view-building process needs a fresh start!",
                        gui::BoxButtons::Ok, gui::BoxIcon::Stop);
        gui::quit(0);
        ranOn = true;
    });
    // guarded runs the command and catches the stop from quit; driver.errors() stays empty, so a
    // stop is not reported the way an exception is.
    frame->guarded("test", [this] { frame->command("openview"); });
    EXPECT_TRUE(driver.quitCalled());
    EXPECT_FALSE(ranOn);
    EXPECT_TRUE(driver.errors().empty()); // a stop is no error
}

// Reuses the Modal fixture under its own name so the error tests are grouped together.
struct ErrorsInHandlers : Modal {};

TEST_F(ErrorsInHandlers, AnExceptionIsShownByTheErrorDialogAndIgnoreGoesOn)
{
    auto* sample = new SAMPLEWINDOW(frame);
    sample->show();
    // The throwing handler is hooked after show, and the driver's click runs it through the
    // window's guarded dispatch.
    sample->on("FETCHBUTTON", [] { throw std::runtime_error("Table MASTEN.DBF cannot be read"); });
    driver.click(*sample, "FETCHBUTTON");
    ASSERT_EQ(driver.errors().size(), 1u);
    EXPECT_EQ(driver.errors()[0].what, "Table MASTEN.DBF cannot be read");
    // The recorded location names both the window class and the control that raised the error.
    EXPECT_TRUE(driver.errors()[0].where.contains("SAMPLEWINDOW"));
    EXPECT_TRUE(driver.errors()[0].where.contains("FETCHBUTTON"));
    // No answer is queued, so the error dialog takes the choice that lets the program go on: no
    // quit, and the window stays alive.
    EXPECT_FALSE(driver.quitCalled());
    EXPECT_FALSE(sample->isDestroyed());
}

TEST_F(ErrorsInHandlers, RetryRunsTheStepAgain)
{
    int tries = 0;
    // Retry runs the lambda again; the second try does not throw, so runGuarded returns true after
    // two tries.
    driver.answerNextError(gui::ErrorChoice::Retry);
    const bool done = gui::runGuarded("opening KORAL.DBT", [&] {
        if (++tries == 1)
            throw std::runtime_error("held by another process");
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(tries, 2);
}

TEST_F(ErrorsInHandlers, QuitRunsTheCleanUpAndEndsTheProgram)
{
    bool tablesClosed = false;
    // The clean-up lambda captures a local by reference, so it is reset to empty below before that
    // local goes out of scope.
    gui::setErrorCleanup([&] { tablesClosed = true; });
    driver.answerNextError(gui::ErrorChoice::Quit);
    auto* sample = new SAMPLEWINDOW(frame);
    sample->on("FETCHBUTTON", [] { throw std::runtime_error("broken index"); });
    driver.click(*sample, "FETCHBUTTON");
    gui::setErrorCleanup({});
    EXPECT_TRUE(tablesClosed);
    EXPECT_TRUE(driver.quitCalled());
    // Choosing Quit runs the clean-up and then quits with code 1.
    EXPECT_EQ(driver.quitCode(), 1);
}

// The working folder is FOLDER while this lives.
class InFolder {
public:
    // The current folder is saved before it is changed, so the destructor can restore it even when
    // scopes nest.
    explicit InFolder(const QString& folder) : previous_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~InFolder() { QDir::setCurrent(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    QString previous_;
};

// Turns the error log on for a test (a driver keeps it off), and back.
class LogOn {
public:
    // The current switch is saved, so leaving the scope restores whatever state was there before,
    // including the off state a driver sets.
    LogOn() : previous_(gui::isErrorLogging()) { gui::setErrorLogging(true); }
    ~LogOn() { gui::setErrorLogging(previous_); }
    LogOn(const LogOn&) = delete;
    LogOn& operator=(const LogOn&) = delete;

private:
    bool previous_;
};

// A plain TEST has no fixture driver, so logging starts on, turns off for the driver's lifetime
// and comes back on when the driver is destroyed.
TEST(ErrorLog, IsOnUnlessATestDriverAnswersTheDialog)
{
    EXPECT_TRUE(gui::isErrorLogging()) << "the program logs every error";
    {
        gui::testing::Driver driver;
        EXPECT_FALSE(gui::isErrorLogging());
    }
    EXPECT_TRUE(gui::isErrorLogging());
}

TEST_F(ErrorsInHandlers, EachAnsweredErrorIsAppendedToTheLogWithTheAnswer)
{
    // The log is written under the working folder, so a temporary folder keeps each run's log
    // apart and lets it be read back below.
    QTemporaryDir folder;
    InFolder in(folder.path());
    // The stamp is taken from the driver's clock and cut to seconds, and every expected record
    // carries this same stamp.
    const QString now =
        QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           driver.clock().now().time_since_epoch())
                                           .count())
            .toString("yyyy-MM-dd HH:mm:ss");
    {
        LogOn log;
        int tries = 0;
        driver.answerNextError(gui::ErrorChoice::Retry);
        gui::runGuarded("first step", [&] {
            if (++tries == 1)
                throw std::runtime_error("first failure");
        });
        // No answer is queued, so this error is answered Ignore, and the newline in its message
        // becomes a blank in the log.
        gui::runGuarded("second step", [] { throw std::runtime_error("second failure\nover two lines"); });
        driver.answerNextError(gui::ErrorChoice::Retry);
        // The last argument false means Retry is not offered, so the queued Retry is logged as
        // Ignore.
        gui::runGuarded("a step without retry", [] { throw std::runtime_error("third failure"); }, false);
        driver.answerNextError(gui::ErrorChoice::Quit);
        // A Quit choice is logged as Abort.
        gui::runGuarded("last step", [] { throw std::runtime_error("last failure"); });
        EXPECT_TRUE(driver.quitCalled());
    }
    // LogOn has ended, so the driver's off state is back and this error leaves no record.
    gui::runGuarded("unlogged step", [] { throw std::runtime_error("not logged"); });
    QFile log(folder.filePath("velmoran-error.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n');
    // Each record is stamp, step, message and answer, separated by two blanks. The closing newline
    // gives the final empty string after the split.
    EXPECT_EQ(lines, (QStringList{now + "  first step  first failure  Answer: Retry",
                                  now + "  second step  second failure over two lines  Answer: Ignore",
                                  now + "  a step without retry  third failure  Answer: Ignore",
                                  now + "  last step  last failure  Answer: Abort", ""}));
}

// A log that cannot be written: the dialog is shown and answered all the same, and nothing is
// written where the log would go. Running as root, a folder or file without write permission is
// still writable: those cases are left out then (the others hold for any user).
TEST_F(ErrorsInHandlers, ALogThatCannotBeWrittenNeverStopsTheDialog)
{
    // Describes one way of making the log path unwritable; prepare shapes the fresh folder before
    // the errors are raised.
    struct Case {
        const char* meaning;
        std::function<void(const QString& folder)> prepare;
        bool needsPermissions; // holds only where permissions bind
    };
    const QString name = QStringLiteral("velmoran-error.log");
    // There are four cases: a folder where the log would go, a dangling link, a read-only folder,
    // and a read-only log that already holds a record.
    const Case cases[] = {
        {"the log's name is a folder", [&](const QString& f) { QDir(f).mkdir(name); }, false},
        {"the log's name is a link into a folder that does not exist",
         [&](const QString& f) { QFile::link(f + "/missing/velmoran-error.log", QDir(f).filePath(name)); }, false},
        {"the folder is read only",
         [](const QString& f) { QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::ExeOwner); }, true},
        {"the log is a read-only file",
         [&](const QString& f) {
             // The file is written while still writable and then made read-only, so the later
             // checks can show that its earlier contents stay unchanged.
             QFile file(QDir(f).filePath(name));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("earlier record\n");
             file.close();
             file.setPermissions(QFileDevice::ReadOwner);
         },
         true},
    };
    LogOn log;
    int cleanUps = 0;
    gui::setErrorCleanup([&] { ++cleanUps; });
    // Owner read, write and execute, restored so that listing the folder and QTemporaryDir's
    // removal work again.
    const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        c.prepare(folder.path());
        // The probe tries to append. If this succeeds although permissions were taken away, the
        // case is skipped: the probe file is removed if it did not exist before, and the folder is
        // made writable again.
        if (c.needsPermissions) {
            const bool existed = QFile::exists(path);
            QFile probe(path);
            if (probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
                probe.close();
                if (!existed)
                    QFile::remove(path);
                QFile::setPermissions(folder.path(), writable);
                std::cout << "[ note ] left out, as this user may write there all the same: " << c.meaning << "\n";
                continue;
            }
        }
        // System is included so that a dangling link, which the other filters can miss, counts in
        // the snapshot.
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        // The log's prior contents, or empty when it cannot be read, for example when the path is
        // a folder or a dangling link.
        const QByteArray logBefore = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        {
            InFolder in(folder.path());
            // The driver's error list grows across cases, so the count is taken here and compared
            // as a difference.
            const std::size_t shown = driver.errors().size();
            int tries = 0;
            driver.answerNextError(gui::ErrorChoice::Retry);
            EXPECT_TRUE(gui::runGuarded("a step", [&] {
                if (++tries == 1)
                    throw std::runtime_error("held by another process");
            }));
            EXPECT_EQ(tries, 2) << "Retry ran the step again";
            driver.answerNextError(gui::ErrorChoice::Quit);
            const int cleanUpsBefore = cleanUps;
            gui::runGuarded("another step", [] { throw std::runtime_error("broken index"); });
            EXPECT_EQ(driver.errors().size(), shown + 2) << "both errors were shown";
            EXPECT_EQ(cleanUps, cleanUpsBefore + 1) << "Abort ran the clean-up";
            EXPECT_TRUE(driver.quitCalled());
        }
        // Permissions are restored first so that the folder can be listed for the before/after
        // comparison.
        QFile::setPermissions(folder.path(), writable);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
        QFile after(path);
        EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), logBefore);
        // A folder at the log's path must have stayed empty; for a path that is not a folder the
        // listing is empty as well.
        EXPECT_TRUE(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
    // Drops the lambda that captures cleanUps by reference before that variable goes out of scope.
    gui::setErrorCleanup({});
}

TEST_F(Modal, TonesAndTheClipboard)
{
    // Each call is recorded as its argument pair, in call order.
    gui::tone(300, 1);
    gui::tone(100, 1);
    EXPECT_EQ(driver.tones(), (std::vector<std::pair<int, int>>{{300, 1}, {100, 1}}));
    gui::Clipboard clipboard;
    clipboard.insert("Contents");
    EXPECT_EQ(clipboard.retrieveString(), "Contents");
    // After clear, retrieveString gives an empty string rather than the old contents.
    clipboard.clear();
    EXPECT_EQ(clipboard.retrieveString(), "");
}

} // namespace
