// "Open next wizard" (item 30541 and its toolbar button) on a real display: grey in the menu the
// frame shows, and on the toolbar on show, exactly while the search dialog, the probe step or the
// navigator is up, whatever other road the reader takes meanwhile; and never a second search
// dialog. Browser windows show pages of a loopback server.
// (The table fixture comes first: it names a variable as Qt names a keyword.)
#include "../../kb/Fixture.h"

#include "ProgramOnScreen.h"

#include "LoopbackHttpServer.h"

#include "app/MAINMENU.h"
#include "compare/ALTTABCONTROL1_PAGE.h"
#include "compare/PROBEYIELDALT.h"
#include "platform/gui/Menu.h"
#include "platform/gui/ToolBar.h"
#include "platform/net/Reachability.h"
#include "platform/web/BrowserControl.h"

#include <QApplication>
#include <QTcpServer>

#include <functional>

namespace {

using namespace programtest;
namespace id = app::menuid;

// The three windows of the next wizard, in the order a reader reaches them.
enum class Step { Search, ProbeStep, Navigator };

const char* windowName(Step step)
{
    switch (step) {
    case Step::Search: return "INITIAL";
    case Step::ProbeStep: return "BEGINNING";
    case Step::Navigator: return "AFFILLSTART";
    }
    return "";
}

class NextWizardItemOnScreen : public ProgramOnScreen {
protected:
    void SetUp() override
    {
        ProgramOnScreen::SetUp();
        m_server.addPage("/search.htm", "<html><head><title>A search page</title></head><body><p>Search.</p></body></html>");
        qputenv(web::kSearchPageVariable, m_server.url("/search.htm").toUtf8());
        // The update dialog's box stays clear; were it ticked, the test would reach no farther
        // than a closed port of this machine.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        qputenv(net::kReachHostsVariable, QStringLiteral("127.0.0.1:%1").arg(closed.serverPort()).toUtf8());
    }

    void TearDown() override
    {
        qunsetenv(web::kSearchPageVariable);
        qunsetenv(net::kReachHostsVariable);
        ProgramOnScreen::TearDown();
    }

    // Item 30541 in the menu the frame shows.
    bool itemEnabled() const
    {
        gui::Menu* menu = m_frame->commandWindow()->menu();
        EXPECT_TRUE(menu && menu->hasItem(id::NextWizard)) << "the menu on show carries the item";
        return menu && menu->isItemEnabled(id::NextWizard);
    }

    // Its button on the toolbar on show.
    bool buttonEnabled() const
    {
        gui::ToolBar* bar = m_frame->shownToolBar();
        EXPECT_TRUE(bar && bar->isShown() && bar->hasItem(id::NextWizard)) << "the toolbar on show carries the button";
        return bar && bar->isItemEnabled(id::NextWizard);
    }

    std::size_t searchDialogs() const { return m_driver.windows("INITIAL").size(); }

    // The wizard's window of that step, brought up as a reader does: "Open next wizard", a word
    // searched, a term probed.
    gui::Window* bringUp(Step step)
    {
        if (!m_driver.chooseMenuItem(*m_frame, id::NextWizard)) {
            ADD_FAILURE() << "Open next wizard is grey before the wizard began";
            return nullptr;
        }
        gui::Window* search = m_driver.findWindow("INITIAL");
        if (!search || step == Step::Search)
            return search;
        m_driver.type(*search, "SINGLELINEEDIT1", QStringLiteral("Heredity"));
        m_driver.click(*search, "SEARCHBUTTON");
        gui::Window* probeStep = m_driver.findWindow("BEGINNING");
        if (!probeStep || step == Step::ProbeStep)
            return probeStep;
        gui::Window& focused = m_driver.window("FOCUSEDPROBES");
        EXPECT_GE(m_driver.lines(focused, "LISTBOX1").size(), 3) << "the search found a term to probe";
        m_driver.doubleClick(focused, "LISTBOX1", 3);
        return m_driver.findWindow("AFFILLSTART");
    }

    // The reader leaves the window of that step: Escape in the search dialog, Cancel elsewhere.
    void cancel(Step step)
    {
        switch (step) {
        case Step::Search: m_driver.pressKey(m_driver.window("INITIAL"), QKeySequence(Qt::Key_Escape)); break;
        case Step::ProbeStep: m_driver.click(m_driver.window("FOCUSEDPROBES"), "CANCELBUTTON"); break;
        case Step::Navigator: m_driver.click(m_driver.window("AFFILLSTART"), "CANCELBUTTON"); break;
        }
        rest(100);
    }

    // A page in a browser window of its own: File, "Search the web".
    gui::Window* searchTheWeb()
    {
        const auto before = m_driver.windows("BROWSER").size();
        EXPECT_TRUE(m_driver.chooseMenuItem(*m_frame, id::SearchWeb));
        if (!waitFor([&] { return m_driver.windows("BROWSER").size() == before + 1; }))
            return nullptr;
        gui::Window* browser = m_driver.findWindow("BROWSER");
        EXPECT_TRUE(waitFor([&] { return browser->caption() == "A search page"; }, onscreen::kPage));
        return browser;
    }

    // A browser window back in the compare mode, the active view: "Compare" on its toolbar, and
    // the next options that follow cancelled.
    gui::Window* browserInCompareMode()
    {
        gui::Window* browser = searchTheWeb();
        if (!browser)
            return nullptr;
        EXPECT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserCompare));
        if (gui::Window* options = m_driver.findWindow("NEXTOPTIONS"))
            m_driver.click(*options, "CANCELBUTTON");
        EXPECT_TRUE(app::state().lCompareMode);
        EXPECT_TRUE(waitFor([&] { return !browser->menu()->isItemEnabled(id::ReturnToMain); }, onscreen::kWindow))
            << "the browser window's menu in the compare mode";
        return browser;
    }

    // A compare view of the picker's first topic.
    compare::PROBEYIELDALT* openView()
    {
        EXPECT_TRUE(m_driver.chooseMenuItem(*m_frame, id::ProbePicker));
        gui::Window& scan = m_driver.window("TABCONTROL1_PAGE1");
        m_driver.doubleClick(scan, "SCANLIST", 1);
        EXPECT_TRUE(waitFor([&] { return m_driver.findWindow("PROBEYIELDALT") != nullptr; }));
        return static_cast<compare::PROBEYIELDALT*>(m_driver.findWindow("PROBEYIELDALT"));
    }

    // Every window but the frame closes, and the frame carries a main menu of its own again:
    // each case starts where the program starts.
    void startAfresh()
    {
        for (gui::Window* window : gui::Window::all())
            if (window != m_frame && !window->isDestroyed() && (!window->owner() || window->owner() == m_frame))
                window->endWindow();
        for (gui::Window* window : gui::Window::all())
            if (window != m_frame)
                window->destroy();
        m_driver.settle();
        m_frame->setMenu(std::make_unique<app::MAINMENU>(m_frame));
        app::state().lCompareMode = false;
        rest(100);
        ASSERT_TRUE(gui::Window::all().size() == 1) << "only the frame is left";
    }

    webtest::LoopbackHttpServer m_server;
};

// Each road: what stands on the screen before the wizard begins, and what the reader does while
// its window is up. A road that closes the data windows takes the navigator with it.
struct Road {
    const char* name;
    std::function<void()> before;
    std::function<void()> take;
    bool closesDataWindows = false;
};

TEST_F(NextWizardItemOnScreen, TheItemIsGreyExactlyWhileAWizardWindowIsUpWhateverRoadTheReaderTakes)
{
    gui::Window* browser = nullptr;
    compare::PROBEYIELDALT* view = nullptr;
    const Road roads[] = {
        {"a browser window in the compare mode, the active view",
         [&] { browser = browserInCompareMode(); },
         [&] {
             ASSERT_NE(browser, nullptr);
             m_frame->activate(*browser);
             ASSERT_TRUE(waitFor([&] { return m_frame->commandWindow() == browser; }, onscreen::kWindow))
                 << "the frame shows the browser window's menu";
         }},
        {"Help, About, and OK",
         [] {},
         [&] {
             ASSERT_TRUE(m_driver.chooseMenuItem(*m_frame, id::About));
             gui::Window* about = m_driver.findWindow("_HELPABOUT");
             ASSERT_NE(about, nullptr);
             m_driver.click(*about, "PUSHBUTTON1");
             rest(100);
             ASSERT_EQ(m_driver.findWindow("_HELPABOUT"), nullptr);
         }},
        {"a browser window opened and closed with its close box",
         [] {},
         [&] {
             gui::Window* opened = searchTheWeb();
             ASSERT_NE(opened, nullptr);
             m_driver.closeBox(*opened);
             rest(100);
             ASSERT_TRUE(m_driver.windows("BROWSER").empty());
         }},
        {"Help, Elements update, OK with the box clear",
         [] {},
         [&] {
             bool shown = false;
             m_driver.whenModal([&](gui::Window& dialog) {
                 shown = true;
                 m_driver.click(dialog, "PUSHBUTTON1");
             });
             ASSERT_TRUE(m_driver.chooseMenuItem(*m_frame, id::ElementsUpdate));
             rest(100);
             EXPECT_TRUE(shown);
             EXPECT_EQ(m_driver.unexpectedModals(), 0);
             EXPECT_TRUE(m_driver.windows("BROWSER").empty());
         }},
        {"Compare, Close all data windows",
         [&] { view = openView(); },
         [&] {
             ASSERT_TRUE(m_driver.chooseMenuItem(*m_frame, id::CloseAll));
             rest(100);
             EXPECT_EQ(m_driver.findWindow("PROBEYIELDALT"), nullptr);
         },
         true},
        {"the next options' start over",
         [&] { view = openView(); },
         [&] {
             ASSERT_NE(view, nullptr);
             m_driver.click(view->focusedPage(), "WHATELSEBUTTON");
             gui::Window* options = m_driver.findWindow("NEXTOPTIONS");
             ASSERT_NE(options, nullptr);
             m_driver.click(*options, "RADIOBUTTON1");
             m_driver.click(*options, "OKBUTTON");
             rest(100);
             EXPECT_EQ(m_driver.findWindow("PROBEYIELDALT"), nullptr);
             EXPECT_EQ(m_driver.findWindow("NEXTOPTIONS"), nullptr);
         },
         true},
    };

    for (const Road& road : roads)
        for (const Step step : {Step::Search, Step::ProbeStep, Step::Navigator}) {
            SCOPED_TRACE(std::string(road.name) + ", with " + windowName(step) + " up");
            startAfresh();
            if (HasFatalFailure())
                return;
            road.before();
            if (HasFatalFailure())
                return;
            gui::Window* wizard = bringUp(step);
            ASSERT_NE(wizard, nullptr);
            EXPECT_FALSE(itemEnabled()) << "grey once the window is up";
            EXPECT_FALSE(buttonEnabled());

            road.take();
            if (HasFatalFailure())
                return;
            rest(200); // what the road exposed has run its repaints
            const bool gone = road.closesDataWindows && step == Step::Navigator;
            EXPECT_EQ(m_driver.findWindow(windowName(step)) == nullptr, gone)
                << (gone ? "the navigator is a data window of the frame" : "the road leaves the window up");
            if (!gone) {
                EXPECT_FALSE(itemEnabled()) << "grey while the window is up";
                EXPECT_FALSE(buttonEnabled());
                if (step == Step::Search) {
                    const gui::Window* search = m_driver.findWindow("INITIAL");
                    EXPECT_FALSE(m_driver.chooseMenuItem(*m_frame, id::NextWizard));
                    EXPECT_FALSE(m_driver.pressToolButton(*m_frame, id::NextWizard));
                    // Run all the same, the command brings the open dialog forward.
                    m_frame->mainWindow()->activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame->mainWindow()));
                    m_frame->commandWindow()->command(id::NextWizard);
                    m_driver.settle();
                    EXPECT_EQ(searchDialogs(), 1u);
                    EXPECT_EQ(m_driver.findWindow("INITIAL"), search);
                    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == search->frameWidget(); }, onscreen::kWindow))
                        << "the search dialog comes forward";
                }
                cancel(step);
                EXPECT_EQ(m_driver.findWindow(windowName(step)), nullptr);
            }

            EXPECT_TRUE(itemEnabled()) << "enabled once the window is gone";
            EXPECT_TRUE(buttonEnabled());
            // The command opens one search dialog, and the button on show cannot open another.
            EXPECT_TRUE(m_driver.chooseMenuItem(*m_frame, id::NextWizard));
            EXPECT_FALSE(m_driver.pressToolButton(*m_frame, id::NextWizard));
            EXPECT_EQ(searchDialogs(), 1u);
            if (m_driver.findWindow("INITIAL"))
                cancel(Step::Search);
            EXPECT_EQ(searchDialogs(), 0u);
        }
}

} // namespace
