#pragma once
// A frame with its main menu, the trace tables of a fresh folder in the state object, fake
// browser controls, and the helpers the browser window's tests share.

#include "../kb/Fixture.h"
#include "../support/FrameFixture.h"
#include "TraceRows.h"

#include "app/BrowseHandoff.h"
#include "app/MAINMENU.h"
#include "app/MenuIds.h"
#include "app/Registration.h"
#include "app/State.h"
#include "app/VORN_SHELLWINDOW.h"
#include "kb/Layouts.h"
#include "kb/VisitTrace.h"
#include "platform/gui/DataWindow.h"
#include "platform/gui/Menu.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/WindowClasses.h"
#include "platform/gui/testing/Driver.h"
#include "platform/web/FakeBrowserControl.h"
#include "resources/SampleTemplates.h"
#include "sources/BROWSER.h"
#include "sources/SourcesWindows.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace browsertest {

namespace id = app::menuid;

// A window standing in for one of another subsystem, made by name: it records its creation.
class StandIn final : public gui::DataWindow {
public:
    // Made from the "SampleWindow" template; the constructor logs its owner, not the window
    // itself, so tests compare entries with the expected owner.
    explicit StandIn(gui::Window* ownerWindow) : gui::DataWindow(ownerWindow, "SampleWindow")
    {
        init();
        created() << ownerWindow;
    }
    static QList<gui::Window*>& created()
    {
        // A function-local static shared by every StandIn and every test, so the base SetUp clears
        // it.
        static QList<gui::Window*> list;
        return list;
    }
};

class BrowserTest : public testing::Test {
protected:
    void SetUp() override
    {
        app::resetState();
        gui::registerAll();
        app::registerAppWindows();
        resources::registerSampleTemplates();
        sources::registerSourcesWindows();
        StandIn::created().clear();

        // Both tables start empty for each test, and the state object holds them open, as the
        // browser commands expect.
        m_folder.write(kb::layouts::ovrimDbt(), {});
        m_folder.write(kb::layouts::mastenDbt(), {}, false);
        app::State& s = app::state();
        s.oOvrimDbt = m_folder.open(kb::layouts::ovrimDbt());
        s.oMastenDbt = xbase::Table::open(m_folder.path(), "MASTEN.DBT");

        m_frame = testsupport::openFrame(QSize(1000, 760));
        m_driver.settle();
    }
    // Resets the shared state again so that nothing a test leaves behind reaches the next one.
    void TearDown() override { app::resetState(); }

    // The full hand-off of URL, as a web-link opener takes it.
    sources::BROWSER& open(const std::string& url)
    {
        app::state().cUrlToLoad = url;
        // BROWSE_HANDOFF reads cUrlToLoad, which is set just above; a false return fails the test
        // without stopping it.
        EXPECT_TRUE(app::BROWSE_HANDOFF());
        m_driver.settle();
        return static_cast<sources::BROWSER&>(m_driver.window("BROWSER"));
    }
    web::FakeBrowserControl& control() { return *m_controls.last(); }
    web::FakeBrowserControl& control(int made) { return *m_controls.made().at(made); }

    QStringList traceRows() { return sourcestest::traceRows(); }

    // Reads the window's own toolbar, whereas the tests press buttons through the frame, which
    // shows that toolbar.
    bool buttonEnabled(sources::BROWSER& browser, int button) { return browser.toolBar()->isItemEnabled(button); }

    gui::testing::Driver m_driver;
    web::FakeBrowserControls m_controls;
    kbtest::Folder m_folder;
    app::VORN_SHELLWINDOW* m_frame = nullptr;
};

// The ten ids of the browser window's toolbar buttons, looped over to check which are greyed
// before and after a download.
inline constexpr int kBrowserButtons[] = {id::BrowserCompare, id::BrowserHome,   id::BrowserForward,
                                          id::BrowserBack,    id::BrowserTransfer, id::BrowserRefresh,
                                          id::BrowserCancel,  id::BrowserProbes, id::BrowserAdd,
                                          id::BrowserSearch};

} // namespace browsertest
