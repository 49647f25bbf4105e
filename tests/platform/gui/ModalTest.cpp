#include "TestWindows.h"

#include "platform/gui/Application.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/SaveAsDialog.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/testing/Driver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace guitest;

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
    driver.whenModal([this](gui::Window& dialog) {
        EXPECT_EQ(dialog.name(), "ASKDIALOG");
        EXPECT_EQ(gui::DialogWindow::modalStack().size(), 1u);
        driver.type(dialog, "ANSWEREDIT", "Aster");
        driver.click(dialog, "OKBUTTON");
    });
    auto* dialog = new ASKDIALOG(frame);
    QPointer<ASKDIALOG> watch(dialog);
    dialog->show();
    EXPECT_EQ(dialog->result(), 5);
    EXPECT_TRUE(dialog->isDestroyed());
    EXPECT_TRUE(gui::DialogWindow::modalStack().empty());
    EXPECT_EQ(driver.unexpectedModals(), 0);
    driver.settle();
    EXPECT_TRUE(watch.isNull());
}

TEST_F(Modal, AModalDialogNobodyDrivesIsEndedInsteadOfHanging)
{
    auto* dialog = new ASKDIALOG(frame);
    dialog->show();
    EXPECT_EQ(driver.unexpectedModals(), 1);
    EXPECT_TRUE(dialog->isDestroyed());
}

TEST_F(Modal, TheCloseBoxEndsAModalDialog)
{
    driver.whenModal([this](gui::Window& dialog) { driver.closeBox(dialog); });
    auto* dialog = new ASKDIALOG(frame);
    dialog->show();
    EXPECT_TRUE(dialog->isDestroyed());
    EXPECT_EQ(driver.unexpectedModals(), 0);
}

TEST_F(Modal, MessageBoxesTakeTheAnswerSetBeforehand)
{
    driver.answerNextBox(gui::Answer::Yes);
    EXPECT_EQ(gui::messageBox(frame, "Message", "Go on?", gui::BoxButtons::YesNo, gui::BoxIcon::Question),
              gui::Answer::Yes);
    // Without an answer set the box gets its cancel answer and says so.
    gui::TextBox box(nullptr, "Velmoran\u00AE", "Stop.", gui::BoxButtons::YesNo, gui::BoxIcon::Stop);
    EXPECT_EQ(box.show(), gui::Answer::No);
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
    driver.answerNextSaveAs("/tmp/out.txt");
    gui::SaveAsDialog first(frame, "Save selection to a file", "*.TXT");
    EXPECT_TRUE(first.show());
    EXPECT_EQ(first.fileName(), "/tmp/out.txt");
    gui::SaveAsDialog second(frame, "Save selection to a file", "*.TXT");
    EXPECT_FALSE(second.show()); // nothing set: cancelled
    EXPECT_EQ(driver.saveAsDialogs().at(0).initialName, "*.TXT");
}

TEST_F(Modal, AStopAfterABoxEndsTheStepAndNothingAfterItRuns)
{
    bool ranOn = false;
    frame->on("OPENVIEW", [&] {
        gui::messageBox(frame, "Velmoran\u00AE", "The view-building process needs a fresh start!",
                        gui::BoxButtons::Ok, gui::BoxIcon::Stop);
        gui::quit(0);
        ranOn = true;
    });
    frame->guarded("test", [this] { frame->command("openview"); });
    EXPECT_TRUE(driver.quitCalled());
    EXPECT_FALSE(ranOn);
    EXPECT_TRUE(driver.errors().empty()); // a stop is no error
}

struct ErrorsInHandlers : Modal {};

TEST_F(ErrorsInHandlers, AnExceptionIsShownByTheErrorDialogAndIgnoreGoesOn)
{
    auto* sample = new SAMPLEWINDOW(frame);
    sample->show();
    sample->on("FETCHBUTTON", [] { throw std::runtime_error("Table MASTEN.DBF cannot be read"); });
    driver.click(*sample, "FETCHBUTTON");
    ASSERT_EQ(driver.errors().size(), 1u);
    EXPECT_EQ(driver.errors()[0].what, "Table MASTEN.DBF cannot be read");
    EXPECT_TRUE(driver.errors()[0].where.contains("SAMPLEWINDOW"));
    EXPECT_TRUE(driver.errors()[0].where.contains("FETCHBUTTON"));
    EXPECT_FALSE(driver.quitCalled());
    EXPECT_FALSE(sample->isDestroyed());
}

TEST_F(ErrorsInHandlers, RetryRunsTheStepAgain)
{
    int tries = 0;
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
    gui::setErrorCleanup([&] { tablesClosed = true; });
    driver.answerNextError(gui::ErrorChoice::Quit);
    auto* sample = new SAMPLEWINDOW(frame);
    sample->on("FETCHBUTTON", [] { throw std::runtime_error("broken index"); });
    driver.click(*sample, "FETCHBUTTON");
    gui::setErrorCleanup({});
    EXPECT_TRUE(tablesClosed);
    EXPECT_TRUE(driver.quitCalled());
    EXPECT_EQ(driver.quitCode(), 1);
}

TEST_F(ErrorsInHandlers, WithLoggingOnEachErrorIsAppendedToTheLog)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    gui::setErrorLogging(true);
    gui::runGuarded("first step", [] { throw std::runtime_error("first failure"); });
    gui::runGuarded("second step", [] { throw std::runtime_error("second failure"); });
    gui::setErrorLogging(false);
    gui::runGuarded("third step", [] { throw std::runtime_error("not logged"); });
    QFile log(folder.filePath("velmoran-error.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QDir::setCurrent(previous);
    EXPECT_TRUE(text.contains("first step") && text.contains("first failure"));
    EXPECT_TRUE(text.contains("second failure"));
    EXPECT_FALSE(text.contains("not logged"));
    EXPECT_EQ(text.count('\n'), 2);
}

TEST_F(Modal, TonesAndTheClipboard)
{
    gui::tone(300, 1);
    gui::tone(100, 1);
    EXPECT_EQ(driver.tones(), (std::vector<std::pair<int, int>>{{300, 1}, {100, 1}}));
    gui::Clipboard clipboard;
    clipboard.insert("Contents");
    EXPECT_EQ(clipboard.retrieveString(), "Contents");
    clipboard.clear();
    EXPECT_EQ(clipboard.retrieveString(), "");
}

} // namespace
