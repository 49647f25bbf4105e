#pragma once
// The whole program in this process, started on a copy of the sample knowledge base as a reader
// starts it, on a real display under a window manager: paints, activation and exposures come
// from the window system, pointer moves and clicks are input events. Waits run the event loop.

#include "../../support/OnScreenWaits.h"

#include "app/BrowseHandoff.h"
#include "app/MenuIds.h"
#include "app/Registration.h"
#include "app/Startup.h"
#include "app/State.h"
#include "compare/CompareWindows.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/Window.h"
#include "platform/gui/testing/Driver.h"
#include "sources/JournalWindows.h"
#include "sources/SourcesWindows.h"
#include "splash/SplashWindows.h"
#include "trace/TraceWindows.h"
#include "wizards/WizardWindows.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace programtest {

inline bool waitFor(const std::function<bool()>& done, int ms = onscreen::kWindow)
{
    return QTest::qWaitFor(done, ms);
}

// How many EXPOSEs each window ran while it was counted.
class ExposeCounter {
public:
    ExposeCounter() : total_(gui::Window::exposesRun()) {}
    std::uint64_t total() const { return gui::Window::exposesRun() - total_; }

private:
    std::uint64_t total_;
};

class ProgramOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(m_folder.isValid());
        // The sample knowledge base the build makes, copied: the program writes its trace.
        const QDir sample(QStringLiteral(VELMORAN_BINARY_DIR "/kb"));
        ASSERT_TRUE(sample.exists()) << sample.path().toStdString();
        for (const QString& name : sample.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(sample.filePath(name), QDir(m_folder.path()).filePath(name)));

        app::resetState();
        app::registerAppWindows();
        for (auto registration : {compare::registerCompareWindows, sources::registerSourcesWindows,
                                  sources::registerJournalWindows, wizards::registerWizardWindows,
                                  trace::registerTraceWindows, splash::registerSplashWindows})
            registration();
        app::StartupHooks hooks;
        hooks.folder = m_folder.path().toStdString();
        hooks.browserControlAvailable = [] { return true; };
        ASSERT_TRUE(app::START(hooks));
        m_frame = app::state().oMainShell.data();
        ASSERT_NE(m_frame, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame->mainWindow()));
        m_frame->mainWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame->mainWindow()));
    }

    void TearDown() override
    {
        for (gui::Window* window : gui::Window::all())
            window->destroy();
        gui::Window::freeDestroyed();
        app::resetState();
    }

    // Lets the event loop run: what is due happens, as in the program left alone.
    static void rest(int ms) { QTest::qWait(ms); }

    // A picture of the screen, kept with the test's artefacts.
    static void screenshot(const QString& name)
    {
        QDir().mkpath(QStringLiteral(VELMORAN_BINARY_DIR "/artifacts"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QStringLiteral(VELMORAN_BINARY_DIR "/artifacts/%1.png").arg(name));
    }

    gui::testing::Driver m_driver;
    QTemporaryDir m_folder;
    gui::ShellWindow* m_frame = nullptr;
};

} // namespace programtest
