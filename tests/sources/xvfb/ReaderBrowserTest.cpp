// The browser window as a reader uses it, on a real display under a window manager: paints,
// focus and activation come from the event loop, clicks and keys are real input events. Pages
// come from a loopback server that each test starts.
// (The table fixture comes first: it names a variable as Qt names a keyword.)
#include "../../kb/Fixture.h"
#include "../../support/FrameFixture.h"
#include "../../support/OnScreenWaits.h"
#include "../../support/RealInput.h"
#include "../TraceRows.h"

#include "LoopbackHttpServer.h"
#include "OwnPages.h"

#include "app/BrowseHandoff.h"
#include "app/MenuIds.h"
#include "app/Registration.h"
#include "app/State.h"
#include "kb/Layouts.h"
#include "platform/gui/DataWindow.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Menu.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/WindowClasses.h"
#include "platform/gui/testing/Driver.h"
#include "platform/web/AddressGate.h"
#include "platform/web/BrowserControl.h"
#include "platform/web/FakeBrowserControl.h"
#include "platform/web/WebEngineBrowserControl.h"
#include "resources/SampleTemplates.h"
#include "sources/BROWSER.h"
#include "sources/HISTORYBOX.h"
#include "sources/SourcesWindows.h"
#include "trace/TraceWindows.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QBackingStore>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <qpa/qplatformbackingstore.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

namespace id = app::menuid;

constexpr int kPageTimeout = onscreen::kPage;

bool waitFor(const std::function<bool()>& done, int ms = kPageTimeout)
{
    return QTest::qWaitFor(done, ms);
}

QByteArray page(const QByteArray& title, const QByteArray& body = "")
{
    return "<html><head><title>" + title + "</title><style>body{margin:0} a{display:block;width:100%;"
           "height:300px}</style></head><body>" + body + "</body></html>";
}

// Waits until the browser window's caption is the page's title. When it is not, the failure
// says where the page stands: the caption, the address, the engine's load state, what the
// engine reported while the test waited, and every path the server was asked for.
testing::AssertionResult showsPage(sources::BROWSER& browser, const QString& title,
                                   const webtest::LoopbackHttpServer& server)
{
    QStringList events;
    QElapsedTimer clock;
    clock.start();
    const auto note = [&](const QString& what) { events << QStringLiteral("%1 ms %2").arg(clock.elapsed()).arg(what); };
    // Guarded: a page that goes while the test waits leaves no dangling pointer to report on.
    QPointer<QWebEngineView> view = browser.oWebBrowser().findChild<QWebEngineView*>();
    QPointer<QWebEnginePage> page = view ? view->page() : nullptr;
    QList<QMetaObject::Connection> watches;
    if (page) {
        watches << QObject::connect(page, &QWebEnginePage::loadStarted, [&] { note("load started"); })
                << QObject::connect(page, &QWebEnginePage::loadFinished,
                                    [&](bool ok) { note(ok ? "load finished" : "load failed"); })
                << QObject::connect(page, &QWebEnginePage::titleChanged, [&](const QString& t) { note("title " + t); })
                << QObject::connect(page, &QWebEnginePage::urlChanged,
                                    [&](const QUrl& u) { note("address " + u.toString()); })
                << QObject::connect(page, &QWebEnginePage::renderProcessTerminated,
                                    [&](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                                        note(QStringLiteral("renderer ended %1 %2").arg(int(status)).arg(code));
                                    });
    }
    const bool shown = waitFor([&] { return browser.caption() == title; });
    for (const QMetaObject::Connection& watch : watches)
        QObject::disconnect(watch);
    if (shown)
        return testing::AssertionSuccess();
    QStringList asked;
    for (const webtest::Request& request : server.requests())
        asked << QString::fromLatin1(request.path);
    auto failure = testing::AssertionFailure();
    failure << "caption \"" << browser.caption().toStdString() << "\", not \"" << title.toStdString() << "\"; at \""
            << browser.oWebBrowser().LocationURL().toStdString() << "\"";
    if (page && view)
        failure << "; the engine is " << (page->isLoading() ? "loading" : "not loading") << ", renderer "
                << page->renderProcessPid() << ", page " << (view->isVisible() ? "visible" : "hidden");
    failure << "\nwhile waiting: " << (events.isEmpty() ? QStringLiteral("nothing") : events.join("; ")).toStdString()
            << "\nthe server was asked for: " << asked.join(' ').toStdString();
    return failure;
}

// The tool button that issues a command id.
QToolButton* toolButton(gui::ToolBar& bar, int commandId)
{
    for (QAction* action : bar.widget()->actions())
        if (action->property("gui.id").toInt() == commandId)
            return qobject_cast<QToolButton*>(bar.widget()->widgetForAction(action));
    return nullptr;
}

void click(QWidget* widget, std::optional<QPoint> at = std::nullopt)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.value_or(widget->rect().center()));
}

// Clicks into an address box's text field, as the reader does, until it has the focus.
void clickInto(QLineEdit* edit)
{
    ASSERT_TRUE(testsupport::realClick(edit->mapToGlobal(edit->rect().center())));
    ASSERT_TRUE(waitFor([&] { return edit->hasFocus(); }, onscreen::kWindow));
}

// Types TEXT into an address box's text field in place of what it holds, key by key, and waits
// until the field has all of it (and whatever else the field adds by itself).
void typeInto(QLineEdit* edit, const QString& text)
{
    ASSERT_NO_FATAL_FAILURE(clickInto(edit));
    ASSERT_TRUE(testsupport::realKeys({"ctrl+a", "BackSpace"}));
    ASSERT_TRUE(waitFor([&] { return edit->text().isEmpty(); }, onscreen::kWindow));
    ASSERT_TRUE(testsupport::realText(text));
    ASSERT_TRUE(waitFor([&] { return edit->text().startsWith(text); }, onscreen::kWindow))
        << edit->text().toStdString();
}

// The toolbars the frame shows.
QList<QToolBar*> shownToolBars(gui::ShellWindow& frame)
{
    QList<QToolBar*> shown;
    for (QToolBar* bar : frame.mainWindow()->findChildren<QToolBar*>())
        if (bar->isVisible())
            shown << bar;
    return shown;
}

// A window of another kind among the frame's views.
class OtherView final : public gui::DataWindow {
public:
    explicit OtherView(gui::Window* ownerWindow) : gui::DataWindow(ownerWindow, "SampleWindow") { init(); }
};

// The frame with its main menu, the trace tables of a fresh folder, a small web-source
// catalogue for the disciplinary window, and the windows of the program registered.
class ReaderBrowser : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        app::resetState();
        gui::registerAll();
        app::registerAppWindows();
        resources::registerSampleTemplates();
        sources::registerSourcesWindows();
        trace::registerTraceWindows();
        gui::windowclasses::add<OtherView>("OTHERVIEW");

        m_server.addPage("/a.htm", page("Page A", "<a href=\"/b.htm\">On to page B</a>"));
        m_server.addPage("/b.htm", page("Page B"));
        m_server.addPage("/search.htm", page("Search page"));
        qputenv(web::kSearchPageVariable, m_server.url("/search.htm").toUtf8());
        writeTables({});
    }
    void TearDown() override
    {
        qunsetenv(web::kSearchPageVariable);
        app::resetState();
    }

    // OVRIM.DBT with those visit rows, and the other tables the windows read, all fresh.
    void writeTables(const std::vector<std::vector<xbase::Value>>& visits)
    {
        app::State& s = app::state();
        s.oOvrimDbt.reset();
        s.oMastenDbt.reset();
        s.oMirvaDbt.reset();
        s.oVarnoltDbf.reset();
        m_folder.write(kb::layouts::ovrimDbt(), visits);
        m_folder.write(kb::layouts::mastenDbt(), {}, false);
        m_folder.write(kb::layouts::mirvaDbt(), {}, false);
        m_folder.write(kb::layouts::varnoltDbf(), {});
        s.oOvrimDbt = xbase::Table::open(m_folder.path(), "OVRIM.DBT");
        s.oMastenDbt = xbase::Table::open(m_folder.path(), "MASTEN.DBT");
        s.oMirvaDbt = xbase::Table::open(m_folder.path(), "MIRVA.DBT");
        s.oVarnoltDbf = m_folder.open(kb::layouts::varnoltDbf());
    }

    // The frame, shown and exposed on the display.
    void openFrame(QSize size = QSize(1000, 760))
    {
        m_frame = testsupport::openFrame(size);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame->mainWindow()));
        m_frame->mainWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame->mainWindow()));
    }

    // The web-source catalogue: one general source per address, "Site 1 " and on.
    void setCatalogue(const QStringList& urls)
    {
        app::State& s = app::state();
        s.clearWebSources();
        for (int i = 0; i < urls.size(); ++i) {
            s.aWebSourceTitles.push_back("Site " + std::to_string(i + 1) + " ");
            s.aWebSourceUrls.push_back(urls[i].toStdString());
            s.aWebSourceCategories.push_back("SC");
            s.aWebSourceMin1.push_back("dat");
            s.aWebSourceMin2.push_back(" ");
            s.aWebSourceMin3.push_back(" ");
        }
        s.aWebCategoryCodes = {"SC"};
        s.aWebTopicCodes = {"dat"};
        auto& settings = s.aSettings;
        settings.assign(160, std::string(160, ' '));
        for (const auto& [n, text] : {std::pair<int, std::string>{71, "SC Sciences"}, {151, "dat Data"}}) {
            std::string padded = text;
            padded.resize(160, ' ');
            settings[static_cast<std::size_t>(n - 1)] = padded;
        }
    }

    // A page opened the way a web-link opener opens it.
    sources::BROWSER& openPage(const QString& url)
    {
        EXPECT_TRUE(app::setUrlToLoad(url.toStdString()));
        EXPECT_TRUE(app::BROWSE_HANDOFF());
        return static_cast<sources::BROWSER&>(m_driver.window("BROWSER"));
    }

    // The disciplinary window from the File menu, on its list page.
    gui::Window& openDisciplinaryList()
    {
        EXPECT_TRUE(m_driver.chooseMenuItem(*m_frame, id::DisciplineProbe));
        gui::Window& disc = m_driver.window("DISC3VIEWS");
        m_driver.chooseTab(disc, "TABCONTROLD3V", 2);
        return m_driver.window("TABCONTROLD3V_PAGE4");
    }

    // Clicks a line of a list box (from 1), then the button.
    void clickLineThen(gui::Window& window, const char* listName, int line, const char* buttonName)
    {
        auto* list = window.control<gui::ListBox>(listName).list();
        ASSERT_TRUE(waitFor([&] { return list->isVisible(); }, onscreen::kWindow));
        click(list->viewport(), list->visualItemRect(list->item(line - 1)).center());
        auto* button = window.control(buttonName).widget();
        ASSERT_TRUE(waitFor([&] { return button->isEnabled(); }, onscreen::kWindow));
        click(button);
    }

    QStringList traceRows() { return sourcestest::traceRows(); }

    gui::testing::Driver m_driver;
    webtest::LoopbackHttpServer m_server;
    kbtest::Folder m_folder;
    app::VORN_SHELLWINDOW* m_frame = nullptr;
};

// --- the menu state and the toolbar follow what happens on screen ---------------------------

TEST_F(ReaderBrowser, MenuStateFollowsPageLoadsActivationAndTheModeOnItsOwnRepaints)
{
    openFrame();
    app::State& s = app::state();
    sources::BROWSER& browser = openPage(m_server.url("/a.htm"));
    gui::Menu& menu = *browser.menu();

    // Browse mode once the page has loaded: the web view covers the window, and the window's
    // menu state still follows its paints.
    ASSERT_TRUE(showsPage(browser, "Page A", m_server));
    EXPECT_TRUE(waitFor([&] { return menu.isItemEnabled(id::Back) && menu.isItemEnabled(id::AddBookmark); }))
        << "the Browse items stay grey";
    for (const int item : {id::ReturnToMain, id::GoHome, id::Forward, id::Back, id::Transfer, id::Refresh, id::Cancel,
                           id::ProbeOptions, id::AddBookmark, id::BrowseSearch})
        EXPECT_TRUE(menu.isItemEnabled(item)) << item;
    for (const int item : {id::FrequentVisit, id::TraceWizard, id::FutureVisit, id::NextWizard, id::ProbePicker,
                           id::JournalProbe, id::DisciplineProbe, id::SearchWeb, id::PurgeTrace, id::FullScreen,
                           id::IconOnly, id::Cascade, id::CloseActive, id::CloseAll})
        EXPECT_FALSE(menu.isItemEnabled(item)) << item;
    EXPECT_TRUE(menu.isItemEnabled(id::Exit));

    // "Compare" on the toolbar, while the disciplinary window is open.
    s.lSkipNextOptions = true;
    s.lDiscViewOpen = true;
    click(toolButton(*browser.toolBar(), id::BrowserCompare));
    ASSERT_TRUE(s.lCompareMode);
    EXPECT_TRUE(waitFor([&] { return menu.isItemEnabled(id::CloseActive) && !menu.isItemEnabled(id::ReturnToMain); }))
        << "the compare mode's states";
    for (const int item : {id::ReturnToMain, id::Cancel, id::ProbeOptions, id::BrowseSearch})
        EXPECT_FALSE(menu.isItemEnabled(item)) << item;
    for (const int item : {id::GoHome, id::Forward, id::Back, id::Transfer, id::Refresh, id::AddBookmark, id::SearchWeb,
                           id::NextWizard, id::CloseAll, id::CloseActive})
        EXPECT_TRUE(menu.isItemEnabled(item)) << item;
    EXPECT_FALSE(menu.isItemEnabled(id::FrequentVisit)) << "an empty trace";
    EXPECT_FALSE(menu.isItemEnabled(id::DisciplineProbe)) << "the disciplinary window is open";
    EXPECT_FALSE(browser.isDestroyed()) << "the window stays open with its page";

    // The frame shows its main toolbar again, not the browser toolbar.
    EXPECT_TRUE(waitFor([&] { return shownToolBars(*m_frame) == QList<QToolBar*>{m_frame->toolBar()->widget()}; }, onscreen::kWindow))
        << "toolbars shown: " << shownToolBars(*m_frame).size();
    EXPECT_FALSE(browser.toolBar()->widget()->isVisible());

    // Another view comes up, the disciplinary window goes, and a click on the browser window's
    // caption makes it the active view again.
    s.lDiscViewOpen = false;
    gui::Window* other = gui::windowclasses::create("OTHERVIEW", m_frame);
    ASSERT_NE(other, nullptr);
    other->show(gui::ShowState::Normal);
    ASSERT_TRUE(waitFor([&] { return m_frame->activeChild() == other; }, onscreen::kWindow));
    QWidget* caption = browser.frameWidget();
    const int captionHeight = caption->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, caption);
    click(caption, QPoint(caption->width() / 2, captionHeight / 2));
    ASSERT_TRUE(waitFor([&] { return m_frame->activeChild() == &browser; }, onscreen::kWindow));
    EXPECT_TRUE(waitFor([&] { return menu.isItemEnabled(id::DisciplineProbe) && menu.isItemEnabled(id::Cascade); }))
        << "the states of the browser window's latest repaint";
    EXPECT_EQ(shownToolBars(*m_frame), QList<QToolBar*>{m_frame->toolBar()->widget()})
        << "the compare mode keeps the main toolbar";
}

TEST_F(ReaderBrowser, AFetchedPageComesToTheTopWithTheFocus)
{
    setCatalogue({m_server.url("/a.htm")});
    openFrame();
    gui::Window& list = openDisciplinaryList();
    gui::Window& disc = m_driver.window("DISC3VIEWS");
    ASSERT_TRUE(waitFor([&] { return m_frame->activeChild() == &disc; }, onscreen::kWindow));

    clickLineThen(list, "LISTBOX1", 1, "FETCHBUTTON");
    auto& browser = static_cast<sources::BROWSER&>(m_driver.window("BROWSER"));
    ASSERT_TRUE(showsPage(browser, "Page A", m_server));
    EXPECT_TRUE(waitFor([&] { return m_frame->activeChild() == &browser && browser.controlHasFocus(); }, onscreen::kWindow))
        << "active: " << (m_frame->activeChild() ? m_frame->activeChild()->name().toStdString() : "none");
    EXPECT_EQ(m_frame->activeChild(), &browser);
    EXPECT_TRUE(browser.frameWidget()->isMaximized());
    EXPECT_EQ(traceRows(), QStringList{"1:Site 1 | " + m_server.url("/a.htm")}) << "one visit, one row";
    EXPECT_EQ(m_driver.windows("BROWSER").size(), 1u);
}

// The frame's native window is made once: the first page neither makes it anew (it would show
// black for a moment and drop its activation) nor loses the keys the reader types as soon as the
// page is there. Until that page the frame is drawn as any window, not composed through OpenGL
// as a window with a page is (which costs the program at rest several times over).
TEST_F(ReaderBrowser, TheFirstPageKeepsTheFramesWindowAndTheKeysTypedAtOnce)
{
    m_server.addPage("/form.htm", "<html><head><title>Form</title></head><body>"
                                  "<input id=\"field\" autofocus></body></html>");
    openFrame();
    QMainWindow* main = m_frame->mainWindow();
    const WId before = main->internalWinId();
    EXPECT_EQ(main->backingStore()->handle()->rhi(), nullptr) << "the frame is composed through OpenGL before a page";
    sources::BROWSER& browser = openPage(m_server.url("/form.htm"));
    ASSERT_TRUE(showsPage(browser, "Form", m_server));
    ASSERT_TRUE(testsupport::realKeys({"v", "e", "l"}));
    auto* control = dynamic_cast<web::WebEngineBrowserControl*>(&browser.oWebBrowser());
    ASSERT_NE(control, nullptr);
    const auto typed = std::make_shared<QString>(); // the answer may come after the test
    EXPECT_TRUE(waitFor([&] {
        control->view()->page()->runJavaScript(QStringLiteral("document.getElementById('field').value"),
                                               [typed](const QVariant& value) { *typed = value.toString(); });
        return *typed == "vel";
    })) << "typed: " << typed->toStdString();
    EXPECT_EQ(main->internalWinId(), before) << "the frame's window was made anew";
    EXPECT_NE(main->backingStore()->handle()->rhi(), nullptr) << "the page is not composed in the frame's window";
    EXPECT_TRUE(main->isActiveWindow());
}

TEST_F(ReaderBrowser, TheAddressBoxStaysVisibleInAnEightHundredPixelFrame)
{
    web::FakeBrowserControls controls;
    openFrame();
    sources::BROWSER& browser = openPage("http://127.0.0.1/u.htm");
    controls.last()->loadPage("http://127.0.0.1/u.htm", "U");
    // The hand-off shows the frame maximised: on an 800-pixel screen it is that wide.
    QMainWindow* frame = m_frame->mainWindow();
    ASSERT_TRUE(waitFor([&] { return frame->isMaximized(); }, onscreen::kWindow));
    frame->showNormal();
    frame->resize(800, 600);
    ASSERT_TRUE(waitFor([&] { return frame->width() == 800; }, onscreen::kWindow));
    QWidget* box = browser.oHistoryBox().widget();
    QToolBar* bar = browser.toolBar()->widget();
    ASSERT_TRUE(waitFor([&] { return bar->isVisible() && bar->width() <= 800; }, onscreen::kWindow));
    frame->grab().save(QStringLiteral(VELMORAN_BINARY_DIR "/artifacts/browser-800.png"));
    EXPECT_TRUE(waitFor([&] { return box->isVisible(); }, onscreen::kWindow)) << "the address box went into the toolbar's overflow";
    EXPECT_TRUE(bar->rect().contains(box->geometry())) << "the whole box lies on the toolbar";
    EXPECT_GE(box->width(), 150) << "wide enough to read an address";
}

// --- what the frame shows with several browser windows --------------------------------------

// Where a window lies on the screen.
QRect onScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint()), widget->size());
}

// The frame shows one toolbar, the active window's (the frame's own in the compare mode), in its
// toolbar area; no caption of a view lies under a toolbar.
void expectFrameShowsTheToolbarOf(gui::ShellWindow& frame, sources::BROWSER* active, bool compareMode)
{
    ASSERT_TRUE(waitFor([&] { return frame.activeChild() == active; }, onscreen::kWindow));
    QWidget* canvas = frame.mdiArea()->viewport();
    QToolBar* wanted = active && !compareMode ? active->toolBar()->widget() : frame.toolBar()->widget();
    EXPECT_TRUE(waitFor([&] { return shownToolBars(frame) == QList<QToolBar*>{wanted}; }, onscreen::kWindow))
        << "toolbars on show: " << shownToolBars(frame).size();
    for (QToolBar* bar : frame.mainWindow()->findChildren<QToolBar*>()) {
        if (!bar->isVisible())
            continue;
        EXPECT_EQ(frame.mainWindow()->toolBarArea(bar), Qt::TopToolBarArea);
        EXPECT_FALSE(onScreen(bar).intersects(onScreen(canvas))) << "a toolbar over the views";
    }
    if (active && !compareMode) {
        EXPECT_EQ(active->oHistoryBox().widget()->isVisible(), true);
    }
    for (QMdiSubWindow* child : frame.mdiArea()->subWindowList()) {
        if (child->isVisible()) {
            EXPECT_TRUE(onScreen(canvas).contains(onScreen(child).topLeft())) << "a caption under a toolbar";
        }
    }
}

TEST_F(ReaderBrowser, SeveralBrowserWindowsInBothModesTheFrameShowsTheActiveOnesToolbar)
{
    openFrame();
    app::State& s = app::state();
    s.lSkipNextOptions = true;
    m_server.addPage("/c.htm", page("Page C"));
    std::vector<sources::BROWSER*> pages;
    for (const char* path : {"/a.htm", "/b.htm", "/c.htm"}) {
        sources::BROWSER& browser = openPage(m_server.url(path));
        const QString title = QStringLiteral("Page %1").arg(QChar(path[1]).toUpper());
        ASSERT_TRUE(showsPage(browser, title, m_server)) << path;
        expectFrameShowsTheToolbarOf(*m_frame, &browser, false);
        EXPECT_EQ(browser.oHistoryBox().CURRENTTEXT(), m_server.url(path));
        pages.push_back(&browser);
        if (pages.size() < 3) {
            s.lSkipNextOptions = true;
            click(toolButton(*browser.toolBar(), id::BrowserCompare)); // "Return to the compare mode"
            ASSERT_TRUE(s.lCompareMode);
            expectFrameShowsTheToolbarOf(*m_frame, &browser, true);
        }
    }
    m_frame->mainWindow()->grab().save(QStringLiteral(VELMORAN_BINARY_DIR "/artifacts/browsers-three.png"));

    // The third closes with its close box: the page opened last put every window back in the
    // browse mode, and the window that becomes active shows its own toolbar and page.
    pages[2]->frameWidget()->close();
    ASSERT_TRUE(waitFor([&] { return m_driver.windows("BROWSER").size() == 2; }, onscreen::kWindow));
    auto* active = dynamic_cast<sources::BROWSER*>(m_frame->activeChild());
    ASSERT_NE(active, nullptr);
    ASSERT_FALSE(s.lCompareMode);
    expectFrameShowsTheToolbarOf(*m_frame, active, false);
    EXPECT_EQ(active->oHistoryBox().CURRENTTEXT(), m_server.url(active == pages[0] ? "/a.htm" : "/b.htm"));
    m_frame->mainWindow()->grab().save(QStringLiteral(VELMORAN_BINARY_DIR "/artifacts/browsers-third-closed.png"));

    // Each takes its turn as the active view, in the browse mode and then in the compare mode.
    for (sources::BROWSER* browser : {pages[0], pages[1], pages[0]}) {
        m_frame->activate(*browser);
        expectFrameShowsTheToolbarOf(*m_frame, browser, s.lCompareMode);
        if (!s.lCompareMode) {
            EXPECT_EQ(browser->oHistoryBox().CURRENTTEXT(), m_server.url(browser == pages[0] ? "/a.htm" : "/b.htm"));
            click(toolButton(*browser->toolBar(), id::BrowserCompare));
            ASSERT_TRUE(s.lCompareMode);
            expectFrameShowsTheToolbarOf(*m_frame, browser, true);
        }
    }
    // The first closes, then the second: the frame is left with its own toolbar.
    for (sources::BROWSER* browser : {pages[0], pages[1]}) {
        browser->frameWidget()->close();
        ASSERT_TRUE(waitFor([&] { return m_driver.windows("BROWSER").size() < 2 || browser->isDestroyed(); }, onscreen::kWindow));
        if (auto* left = dynamic_cast<sources::BROWSER*>(m_frame->activeChild()))
            expectFrameShowsTheToolbarOf(*m_frame, left, s.lCompareMode);
    }
    EXPECT_TRUE(waitFor([&] { return m_driver.windows("BROWSER").empty(); }, onscreen::kWindow));
    EXPECT_TRUE(waitFor([&] { return shownToolBars(*m_frame) == QList<QToolBar*>{m_frame->toolBar()->widget()}; }, onscreen::kWindow))
        << "the main toolbar after the last browser window";
}

// A page fetched while the disciplinary window fills the frame opens maximised, with a frame
// that says so, not as a bare rectangle over the other windows.
TEST_F(ReaderBrowser, APageFetchedFromAMaximisedProbeWindowOpensMaximised)
{
    setCatalogue({m_server.url("/a.htm")});
    openFrame();
    gui::Window& list = openDisciplinaryList();
    gui::Window& disc = m_driver.window("DISC3VIEWS");
    disc.show(gui::ShowState::Zoomed);
    ASSERT_TRUE(waitFor([&] { return disc.isZoomed(); }, onscreen::kWindow));

    clickLineThen(list, "LISTBOX1", 1, "FETCHBUTTON");
    auto& browser = static_cast<sources::BROWSER&>(m_driver.window("BROWSER"));
    ASSERT_TRUE(showsPage(browser, "Page A", m_server));
    QTest::qWait(500);
    m_frame->mainWindow()->grab().save(QStringLiteral(VELMORAN_BINARY_DIR "/artifacts/fetch-from-maximised.png"));
    EXPECT_EQ(m_frame->activeChild(), &browser);
    EXPECT_TRUE(browser.isZoomed());
    EXPECT_EQ(browser.frameWidget()->geometry(), m_frame->mdiArea()->viewport()->rect()) << "it fills the canvas";
    EXPECT_TRUE(disc.isZoomed() || !disc.frameWidget()->isVisible() || m_frame->activeChild() != &disc);
}

// Restored, the window is two thirds of the frame's canvas high, the canvas being the part of
// the frame the views lie in (inside its menu bar, toolbar and status bar), not the whole frame.
TEST_F(ReaderBrowser, ARestoredWindowIsTwoThirdsOfTheCanvasHighInAnEightHundredPixelFrame)
{
    web::FakeBrowserControls controls;
    openFrame(QSize(800, 600));
    QMainWindow* main = m_frame->mainWindow();
    ASSERT_TRUE(waitFor([&] { return main->size() == QSize(800, 600); }, onscreen::kWindow));
    const int canvasBefore = m_frame->canvasArea().height();

    ASSERT_TRUE(app::setUrlToLoad("http://127.0.0.1/u.htm"));
    m_frame->send("CALLBROWSER"); // the window opens maximised within the frame
    auto& browser = static_cast<sources::BROWSER&>(m_driver.window("BROWSER"));
    controls.last()->loadPage("http://127.0.0.1/u.htm", "U");
    QWidget* window = browser.frameWidget();
    ASSERT_TRUE(waitFor([&] { return window->isMaximized(); }, onscreen::kWindow));
    window->showNormal();
    ASSERT_TRUE(waitFor([&] { return !window->isMaximized() && window->isVisible(); }, onscreen::kWindow));
    const int canvasAfter = m_frame->canvasArea().height();
    main->grab().save(QStringLiteral(VELMORAN_BINARY_DIR "/artifacts/browser-restored-800.png"));

    // The frame's own toolbar went and the browser's came while the window opened: the canvas
    // it measured lies between the two.
    EXPECT_LT(canvasAfter, main->height() - 60) << "the canvas is the views' area, not the frame";
    EXPECT_GE(window->height(), std::min(canvasBefore, canvasAfter) * 2 / 3 - 1);
    EXPECT_LE(window->height(), std::max(canvasBefore, canvasAfter) * 2 / 3 + 1);
    EXPECT_EQ(window->width(), 625);
    EXPECT_EQ(window->pos(), QPoint(20, 20)) << "one cascade step for the one view";
    EXPECT_TRUE(m_frame->canvasArea().contains(window->geometry()));
}

// A link the browser refuses: the status bar says so, and goes on saying so while the pointer
// moves off the link and over it again, until a page loads.
TEST_F(ReaderBrowser, ARefusedLinksMessageStaysUntilAPageLoads)
{
    webtest::OwnPages own;
    const QString links = own.add("links.htm", page("Link", "<a href=\"file:///etc/hostname\">a file</a>"));
    const QString refusal = QStringLiteral("Velmoran cannot open this address: file:///etc/hostname");
    openFrame();
    sources::BROWSER& browser = openPage(links);
    ASSERT_TRUE(showsPage(browser, "Link", m_server));
    // The widget that takes the page's input; the engine makes a new one for a page of another
    // origin.
    const auto pageWidget = [&] {
        QWidget* view = browser.oWebBrowser().focusProxy();
        return view && view->focusProxy() ? view->focusProxy() : view;
    };
    QWidget* view = pageWidget();
    ASSERT_NE(view, nullptr);
    // A busy engine misses a click before the page takes input: click until it answers.
    bool refused = false;
    for (int attempt = 0; attempt < 4 && !refused; ++attempt) {
        click(view, QPoint(100, 100));
        refused = waitFor([&] { return m_frame->statusBar()->shownText() == refusal; }, 5000);
    }
    ASSERT_TRUE(refused) << m_frame->statusBar()->shownText().toStdString();

    // The pointer leaves the link (a blank status text) and comes back (the link's address).
    QTest::mouseMove(view, QPoint(100, 400));
    QTest::qWait(300);
    QTest::mouseMove(view, QPoint(120, 120));
    QTest::qWait(1000); // the engine's hover reports arrive on their own time
    EXPECT_EQ(m_frame->statusBar()->shownText(), refusal) << "a second after the click";

    // The next page load ends the report: the link texts show again.
    browser.JUMP(m_server.url("/a.htm"));
    ASSERT_TRUE(showsPage(browser, "Page A", m_server));
    const auto hoverShown = [&] { return m_frame->statusBar()->shownText() == m_server.url("/b.htm"); };
    bool hovered = false;
    for (int attempt = 0; attempt < 10 && !hovered; ++attempt) {
        view = pageWidget();
        ASSERT_NE(view, nullptr);
        QTest::mouseMove(view, QPoint(100 + attempt, 400));
        QTest::mouseMove(view, QPoint(100 + attempt, 100));
        hovered = waitFor(hoverShown, 1000);
    }
    EXPECT_TRUE(hovered) << m_frame->statusBar()->shownText().toStdString();
}

// On a web page the engine refuses links to local files, to pages held in the address, to a
// page's source and to its own pages by itself, before the program is asked. The reader gets
// the message every address not opened gets, in the status bar, and the page stays.
TEST_F(ReaderBrowser, ALinkTheEngineRefusesOnAWebPageIsSaidInTheStatusBar)
{
    const QString viewSource = "view-source:" + m_server.url("/a.htm");
    struct Case {
        const char* meaning;
        QByteArray link;
        QString refused; // as the status bar names it
    };
    const Case cases[] = {
        {"a local file", "<a href=\"file:///etc/hostname\">a file</a>", "file:///etc/hostname"},
        {"a page in the address", "<a href=\"data:text/html,<title>ran</title>\">a page</a>",
         "data:text/html,%3Ctitle%3Eran%3C/title%3E"},
        {"a page's source", "<a href=\"" + viewSource.toUtf8() + "\">its source</a>", viewSource},
        {"the engine's own page", "<a href=\"chrome://version\">the engine</a>", "chrome://version/"},
        {"a local file in a new window", "<a href=\"file:///etc/hostname\" target=\"_blank\">a file</a>",
         "file:///etc/hostname"},
    };
    openFrame();
    sources::BROWSER& browser = openPage(m_server.url("/a.htm"));
    ASSERT_TRUE(showsPage(browser, "Page A", m_server));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        const QByteArray path = "/refusing-" + QByteArray::number(++n) + ".htm";
        m_server.addPage(path, page("Refusing " + QByteArray::number(n), c.link));
        const QString title = "Refusing " + QString::number(n);
        browser.JUMP(m_server.url(path));
        ASSERT_TRUE(showsPage(browser, title, m_server));
        const QString said = "Velmoran cannot open this address: " + c.refused;
        // A busy engine misses a click before the page takes input, and makes a new widget for
        // a page of another origin: click the page's widget until the status bar answers.
        bool refused = false;
        for (int attempt = 0; attempt < 4 && !refused; ++attempt) {
            QWidget* view = browser.oWebBrowser().focusProxy();
            if (view && view->focusProxy())
                view = view->focusProxy();
            ASSERT_NE(view, nullptr);
            click(view, QPoint(100, 100));
            refused = waitFor([&] { return m_frame->statusBar()->shownText() == said; }, 5000);
        }
        EXPECT_TRUE(refused) << m_frame->statusBar()->shownText().toStdString();
        EXPECT_EQ(browser.caption(), title) << "the page stays";
        EXPECT_EQ(browser.oWebBrowser().LocationURL(), m_server.url(path));
        EXPECT_EQ(m_driver.windows("BROWSER").size(), 1u);
    }
}

// The transfer-options dialog's title bar has no close box: the template says it has no system
// menu, and the dialog asks the window manager for a caption without the system menu and with no
// closing among the functions it offers (a window manager may still draw a close box of its own:
// openbox keeps one on every caption).
TEST_F(ReaderBrowser, TheTransferOptionsDialogAsksForNoCloseBox)
{
    web::FakeBrowserControls controls;
    openFrame();
    sources::BROWSER& browser = openPage("http://127.0.0.1/u.htm");
    controls.last()->loadPage("http://127.0.0.1/u.htm", "U");
    ASSERT_TRUE(waitFor([&] { return browser.toolBar()->isItemEnabled(id::BrowserTransfer); }, onscreen::kWindow));

    Qt::WindowFlags flags;
    QString motif;
    m_driver.whenModal([&](gui::Window& dialog) {
        QWidget* frame = dialog.frameWidget();
        flags = frame->windowFlags();
        if (QTest::qWaitForWindowExposed(frame)) {
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(frame->winId()),
                                                  QStringLiteral("_MOTIF_WM_HINTS")});
            xprop.waitForFinished(5000);
            motif = QString::fromLocal8Bit(xprop.readAllStandardOutput());
        }
        dialog.send("CANCELBUTTON");
    });
    click(toolButton(*browser.toolBar(), id::BrowserTransfer));
    EXPECT_EQ(m_driver.unexpectedModals(), 0);
    EXPECT_EQ(m_driver.findWindow("PRINTOPTIONS"), nullptr);
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << "a caption all the same";

    // _MOTIF_WM_HINTS: flags, functions, decorations, ... The functions are given, without
    // closing (0x20); decorations, when given, have no system menu (0x10).
    const QStringList fields = motif.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    ASSERT_GE(fields.size(), 3) << motif.toStdString();
    bool ok = false;
    const uint hintFlags = fields[0].trimmed().toUInt(&ok, 16);
    const uint functions = fields[1].trimmed().toUInt(&ok, 16);
    const uint decorations = fields[2].trimmed().toUInt(&ok, 16);
    EXPECT_TRUE(hintFlags & 0x1) << motif.toStdString();
    EXPECT_FALSE(functions & 0x20) << motif.toStdString();
    EXPECT_TRUE(!(hintFlags & 0x2) || !(decorations & 0x10)) << motif.toStdString();
}

// --- the history box ------------------------------------------------------------------------

class HistoryBox : public ReaderBrowser {
protected:
    void SetUp() override
    {
        ReaderBrowser::SetUp();
        openFrame();
        m_browser = &openPage("http://127.0.0.1/u.htm");
        control().loadPage("http://127.0.0.1/u.htm", "U");
        control().loadPage("http://127.0.0.1/v.htm", "V");
        m_combo = m_browser->oHistoryBox().combo();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_combo));
        ASSERT_EQ(m_combo->lineEdit()->text(), "http://127.0.0.1/v.htm");
        control().clearCalls();
    }
    web::FakeBrowserControl& control() { return *m_controls.last(); }
    QStringList navigations() { return control().calls().filter("Navigate "); }
    bool listShown() { return m_combo->view()->isVisible(); }

    web::FakeBrowserControls m_controls;
    sources::BROWSER* m_browser = nullptr;
    QComboBox* m_combo = nullptr;
};

TEST_F(HistoryBox, OpeningTheListOrLeavingTheBoxNavigatesNowhere)
{
    QLineEdit* edit = m_combo->lineEdit();
    click(edit);
    ASSERT_TRUE(waitFor([&] { return edit->hasFocus(); }, onscreen::kWindow));
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(waitFor([&] { return !edit->hasFocus(); }, onscreen::kWindow));
    EXPECT_EQ(navigations(), QStringList()) << "leaving the box";

    struct Opening {
        const char* meaning;
        std::function<void()> open;
    };
    const Opening openings[] = {
        {"F4", [&] { QTest::keyClick(edit, Qt::Key_F4); }},
        {"Alt+Down", [&] { QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier); }},
        {"the arrow", [&] { click(m_combo, QPoint(m_combo->width() - 8, m_combo->height() / 2)); }},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.meaning);
        click(edit);
        ASSERT_TRUE(waitFor([&] { return edit->hasFocus(); }, onscreen::kWindow));
        opening.open();
        ASSERT_TRUE(waitFor([&] { return listShown(); }, onscreen::kWindow));
        QTest::keyClick(m_combo->view(), Qt::Key_Escape);
        ASSERT_TRUE(waitFor([&] { return !listShown(); }, onscreen::kWindow));
        EXPECT_EQ(navigations(), QStringList()) << "opening and closing the list";
    }
    EXPECT_EQ(app::state().nUrlHistoryPos, 1);
}

TEST_F(HistoryBox, AChoiceFromTheListOrEnterNavigates)
{
    QLineEdit* edit = m_combo->lineEdit();
    click(edit);
    ASSERT_TRUE(waitFor([&] { return edit->hasFocus(); }, onscreen::kWindow));
    QTest::keyClick(edit, Qt::Key_F4);
    ASSERT_TRUE(waitFor([&] { return listShown(); }, onscreen::kWindow));
    QAbstractItemView* view = m_combo->view();
    click(view->viewport(), view->visualRect(view->model()->index(1, 0)).center());
    ASSERT_TRUE(waitFor([&] { return !navigations().isEmpty(); }, onscreen::kWindow));
    EXPECT_EQ(navigations(), QStringList{"Navigate http://127.0.0.1/u.htm"}) << "the line chosen";

    control().clearCalls();
    click(edit);
    ASSERT_TRUE(waitFor([&] { return edit->hasFocus(); }, onscreen::kWindow));
    edit->selectAll();
    QTest::keyClicks(edit, "http://127.0.0.1/w.htm");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(navigations(), QStringList{"Navigate http://127.0.0.1/w.htm"}) << "the typed address";
    EXPECT_EQ(app::state().aUrlHistory.front(), "http://127.0.0.1/w.htm");
}

// On the engine: an address typed into the box and confirmed with Return opens as typed, also
// when it is the beginning of an address in the history (nothing fills in the rest of it).
TEST_F(ReaderBrowser, TheAddressBoxOpensTheAddressAsTyped)
{
    for (const auto& [path, title] : {std::pair<QByteArray, QByteArray>{"/", "Front page"},
                                      {"/a.html", "A page"},
                                      {"/other.html", "Other page"},
                                      {"/other.html?sa", "Other page sa"}})
        m_server.addPage(path, page(title, "<h1>" + title + "</h1>"));
    struct Case {
        const char* meaning;
        QByteArray visited;
        QString visitedTitle;
        QByteArray typed;
        QString typedTitle;
    };
    const Case cases[] = {
        {"the site's front page after one of its pages", "/a.html", "A page", "/", "Front page"},
        {"a page after the same page with a query", "/other.html?sa", "Other page sa", "/other.html", "Other page"},
    };
    openFrame();
    sources::BROWSER& browser = openPage(m_server.url("/a.htm"));
    ASSERT_TRUE(showsPage(browser, "Page A", m_server));
    QLineEdit* edit = browser.oHistoryBox().combo()->lineEdit();
    bool shot = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        browser.JUMP(m_server.url(c.visited));
        ASSERT_TRUE(showsPage(browser, c.visitedTitle, m_server));
        ASSERT_EQ(app::state().aUrlHistory.front(), m_server.url(c.visited).toStdString());
        ASSERT_TRUE(waitFor([&] { return browser.toolBar()->isItemEnabled(id::BrowserHome); })) << "the page completes";

        const QString typed = m_server.url(c.typed);
        ASSERT_NO_FATAL_FAILURE(typeInto(edit, typed));
        EXPECT_EQ(edit->text(), typed) << "nothing is filled in";
        EXPECT_FALSE(edit->hasSelectedText()) << edit->selectedText().toStdString();
        if (!shot) {
            // The screen, once the typed text shows in the box, kept for a person to look at.
            shot = true;
            QWidget* frame = m_frame->mainWindow();
            const QRect box(edit->mapTo(frame, QPoint()), edit->size());
            QPixmap screen;
            const bool drawn = waitFor([&] {
                screen = frame->screen()->grabWindow(frame->winId());
                const QImage image = screen.toImage();
                int dark = 0;
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (int x = box.left(); x <= box.right(); ++x)
                        if (qGray(image.pixel(x, y)) < 100)
                            ++dark;
                return dark > 100; // the letters of the address, not just the cursor
            }, onscreen::kWindow);
            EXPECT_TRUE(drawn) << "the typed address shows in the box";
            QDir().mkpath(QStringLiteral(VELMORAN_BINARY_DIR "/artifacts"));
            screen.save(QStringLiteral(VELMORAN_BINARY_DIR "/artifacts/address-box-typed.png"));
        }

        const int asked = m_server.requestCount(c.typed);
        ASSERT_TRUE(testsupport::realKeys({"Return"}));
        EXPECT_TRUE(showsPage(browser, c.typedTitle, m_server));
        EXPECT_EQ(m_server.requestCount(c.typed), asked + 1);
        EXPECT_EQ(browser.oWebBrowser().LocationURL(), typed);
        EXPECT_EQ(app::state().aUrlHistory.front(), typed.toStdString());
    }
}

// On the engine: the box's Up and Down keys walk the listed history without opening anything;
// Return opens the entry shown, and a line picked from the open list opens that line. (The
// engine may show a page visited before from its cache, without asking the server again.)
TEST_F(ReaderBrowser, TheAddressBoxsKeysAndListWalkTheHistory)
{
    m_server.addPage("/other.html", page("Other page"));
    m_server.addPage("/other.html?sa", page("Other page sa"));
    openFrame();
    sources::BROWSER& browser = openPage(m_server.url("/a.htm"));
    ASSERT_TRUE(showsPage(browser, "Page A", m_server));
    for (const auto& [path, title] : {std::pair<QByteArray, QString>{"/other.html", "Other page"},
                                      {"/other.html?sa", "Other page sa"}}) {
        browser.JUMP(m_server.url(path));
        ASSERT_TRUE(showsPage(browser, title, m_server));
    }
    QComboBox* combo = browser.oHistoryBox().combo();
    ASSERT_EQ(browser.oHistoryBox().items(), QStringList({m_server.url("/other.html?sa"), m_server.url("/other.html"),
                                                          m_server.url("/a.htm")}));

    QLineEdit* edit = combo->lineEdit();
    ASSERT_NO_FATAL_FAILURE(clickInto(edit));
    for (const auto& [key, shown] : {std::pair<QString, QByteArray>{"Down", "/other.html"},
                                     {"Down", "/a.htm"},
                                     {"Up", "/other.html"}}) {
        ASSERT_TRUE(testsupport::realKeys({key}));
        EXPECT_TRUE(waitFor([&] { return edit->text() == m_server.url(shown); }, onscreen::kWindow))
            << key.toStdString() << ": " << edit->text().toStdString();
    }
    EXPECT_EQ(browser.caption(), "Other page sa") << "the arrow keys open nothing";
    ASSERT_TRUE(testsupport::realKeys({"Return"}));
    EXPECT_TRUE(showsPage(browser, "Other page", m_server));
    EXPECT_EQ(browser.oWebBrowser().LocationURL(), m_server.url("/other.html"));

    // A line picked from the open list: the last one, the first page.
    ASSERT_TRUE(testsupport::realKeys({"F4"}));
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(waitFor([&] { return view->isVisible(); }, onscreen::kWindow));
    const QModelIndex last = view->model()->index(view->model()->rowCount() - 1, 0);
    ASSERT_EQ(last.data().toString(), m_server.url("/a.htm"));
    ASSERT_TRUE(testsupport::realClick(view->viewport()->mapToGlobal(view->visualRect(last).center())));
    EXPECT_TRUE(showsPage(browser, "Page A", m_server));
    EXPECT_EQ(browser.oWebBrowser().LocationURL(), m_server.url("/a.htm"));
    EXPECT_EQ(edit->text(), m_server.url("/a.htm"));
}

// --- the address gate on every road ---------------------------------------------------------

struct GateCase {
    const char* meaning;
    QString address;
    bool opens;       // a window opener hands it off
    QString shownAs;  // what the browser window then shows: its caption, or "" to skip
};

class AddressGate : public ReaderBrowser {
protected:
    void SetUp() override
    {
        ReaderBrowser::SetUp();
        m_server.addPage("/gate.htm", page("Gate page"));
        m_ownPage = m_own.add("own.htm", "<html><head><title>Own page</title></head></html>");
    }
    std::vector<GateCase> cases() const
    {
        return {
            {"a script", "javascript:document.title='ran'", false, ""},
            {"a page in the address", "data:text/html,<title>ran</title>", false, ""},
            {"a local file outside the program's pages", "file:///etc/hostname", false, ""},
            {"the blank page of the control", "about:blank", false, ""},
            {"an http address without a host", "http:///gate.htm", false, ""},
            {"a page of the program's own", m_ownPage, true, "Own page"},
            {"an http page", m_server.url("/gate.htm"), true, "Gate page"},
            {"an https page", "https://127.0.0.1:1/", true, ""},
        };
    }
    // Takes a road to the case's address: clicks the first line of the list, then the button.
    // What it left: the refusal box, no browser window, no trace row, cUrlToLoad as it was; or a
    // browser window on the page.
    void expectRoadOutcome(const GateCase& c, gui::Window& window, const char* listName, const char* buttonName)
    {
        const std::size_t boxesBefore = m_driver.boxes().size();
        const std::string urlBefore = app::state().cUrlToLoad;
        const QStringList rowsBefore = traceRows();
        clickLineThen(window, listName, 1, buttonName);
        if (!c.opens) {
            EXPECT_EQ(m_driver.boxes().size(), boxesBefore + 1) << "the refusal is said";
            EXPECT_EQ(m_driver.findWindow("BROWSER"), nullptr);
            EXPECT_EQ(app::state().cUrlToLoad, urlBefore) << "a refused address does not stay behind";
            EXPECT_EQ(traceRows(), rowsBefore) << "a refused address leaves no trace";
            return;
        }
        EXPECT_EQ(m_driver.boxes().size(), boxesBefore);
        EXPECT_EQ(app::state().cUrlToLoad, c.address.toStdString());
        auto* browser = static_cast<sources::BROWSER*>(m_driver.findWindow("BROWSER"));
        ASSERT_NE(browser, nullptr);
        if (!c.shownAs.isEmpty()) {
            EXPECT_TRUE(showsPage(*browser, c.shownAs, m_server));
        }
    }
    // Ends the windows of that name.
    void endAll(std::string_view name)
    {
        for (gui::Window* window : m_driver.windows(name))
            window->endWindow();
        m_driver.settle();
    }
    void closeBrowsers() { endAll("BROWSER"); }

    webtest::OwnPages m_own;
    QString m_ownPage;
};

TEST_F(AddressGate, AProbeWindowsFetchOpensOnlyAddressesInsideTheGate)
{
    openFrame();
    for (const GateCase& c : cases()) {
        SCOPED_TRACE(c.meaning);
        setCatalogue({c.address});
        expectRoadOutcome(c, openDisciplinaryList(), "LISTBOX1", "FETCHBUTTON");
        closeBrowsers();
        endAll("DISC3VIEWS");
    }
}

TEST_F(AddressGate, TheTraceWizardOpensOnlyAddressesInsideTheGate)
{
    openFrame();
    for (const GateCase& c : cases()) {
        SCOPED_TRACE(c.meaning);
        writeTables({{std::string("Visited page | ") + c.address.toStdString(), std::string("01/01/2026"), 1.0}});
        m_frame->command("DUALHISTORY");
        m_driver.settle();
        m_driver.chooseTab(m_driver.window("DUALHISTORY"), "TRACEWEB", 3);
        expectRoadOutcome(c, m_driver.window("TRACEWEBSITES"), "WEBLISTBOX", "FETCHURLBUTTON");
        closeBrowsers();
        endAll("DUALHISTORY");
    }
}

TEST_F(AddressGate, SearchTheWebAfterARefusalStartsFromTheLastAddressThatOpened)
{
    setCatalogue({m_server.url("/a.htm"), "javascript:document.title='ran'", "file:///etc/hostname"});
    openFrame();
    gui::Window& list = openDisciplinaryList();
    clickLineThen(list, "LISTBOX1", 1, "FETCHBUTTON");
    ASSERT_TRUE(showsPage(static_cast<sources::BROWSER&>(m_driver.window("BROWSER")), "Page A", m_server));
    closeBrowsers();
    for (int refused : {2, 3}) {
        clickLineThen(m_driver.window("TABCONTROLD3V_PAGE4"), "LISTBOX1", refused, "FETCHBUTTON");
        ASSERT_EQ(m_driver.findWindow("BROWSER"), nullptr);
    }

    ASSERT_TRUE(m_driver.chooseMenuItem(*m_frame, id::SearchWeb));
    auto& browser = static_cast<sources::BROWSER&>(m_driver.window("BROWSER"));
    ASSERT_TRUE(showsPage(browser, "Search page", m_server));
    EXPECT_EQ(browser.cHomeUrl(), m_server.url("/a.htm"));
    EXPECT_EQ(app::state().aUrlHistory.back(), m_server.url("/a.htm").toStdString());

    ASSERT_TRUE(waitFor([&] { return browser.toolBar()->isItemEnabled(id::BrowserHome); }));
    click(toolButton(*browser.toolBar(), id::BrowserHome));
    EXPECT_TRUE(showsPage(browser, "Page A", m_server)) << "Home is the last address that opened";
    EXPECT_EQ(browser.oWebBrowser().LocationURL(), m_server.url("/a.htm"));
}

// Every road of the browser window to an address outside the gate says so in the status bar,
// in the words of every refusal: "Search the web" from the File menu (the window opens on the
// blank page and asks for the search page at once), the window's own Search, and an address
// typed into the box. The blank page arriving after the refusal leaves the report standing.
TEST_F(AddressGate, EveryRoadOfTheBrowserWindowSaysARefusedAddress)
{
    const QString refused = QStringLiteral("file:///etc/hostname");
    const QString said = "Velmoran cannot open this address: " + refused;
    qputenv(web::kSearchPageVariable, refused.toUtf8());
    openFrame();
    gui::StatusBar& status = *m_frame->statusBar();

    ASSERT_TRUE(m_driver.chooseMenuItem(*m_frame, id::SearchWeb));
    auto& browser = static_cast<sources::BROWSER&>(m_driver.window("BROWSER"));
    EXPECT_TRUE(waitFor([&] { return status.shownText() == said; }, onscreen::kWindow))
        << "the File menu's Search: " << status.shownText().toStdString();
    ASSERT_TRUE(waitFor([&] { return browser.toolBar()->isItemEnabled(id::BrowserSearch); }))
        << "the blank page completes";
    m_driver.settle();
    EXPECT_EQ(status.shownText(), said) << "after the blank page arrived";
    EXPECT_EQ(browser.oWebBrowser().LocationURL(), "about:blank");

    struct Road {
        const char* meaning;
        std::function<void()> take;
    };
    QLineEdit* edit = browser.oHistoryBox().combo()->lineEdit();
    const Road roads[] = {
        {"the window's own Search", [&] { click(toolButton(*browser.toolBar(), id::BrowserSearch)); }},
        {"an address typed into the box",
         [&] {
             ASSERT_NO_FATAL_FAILURE(typeInto(edit, refused));
             ASSERT_TRUE(testsupport::realKeys({"Return"}));
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.meaning);
        status.setMessage(QString());
        road.take();
        EXPECT_TRUE(waitFor([&] { return status.shownText() == said; }, onscreen::kWindow))
            << status.shownText().toStdString();
        EXPECT_EQ(browser.oWebBrowser().LocationURL(), "about:blank") << "the page on view stays";
    }
}

TEST_F(AddressGate, APageOnViewLeadsOnlyToAddressesInsideTheGate)
{
    m_server.addRedirect("/to-file", "file:///etc/hostname");
    m_server.addPage("/redirecting.htm", page("Link", "<a href=\"/to-file\">redirected</a>"));
    const QString ownLinks = m_own.add("links.htm", page("Link", "<a href=\"file:///etc/hostname\">a file</a>"));
    openFrame();
    // Clicks the page until DONE holds: a busy engine misses a click before the page takes input.
    const auto clickPageUntil = [this](sources::BROWSER& browser, const std::function<bool()>& done) {
        QWidget* view = browser.oWebBrowser().focusProxy();
        if (view && view->focusProxy())
            view = view->focusProxy();
        for (int attempt = 0; attempt < 4; ++attempt) {
            click(view, QPoint(100, 100));
            if (waitFor(done, 5000))
                return true;
        }
        return false;
    };

    // A link of the program's own page to a local file: the control refuses it and the status
    // bar says so; the page stays.
    sources::BROWSER& own = openPage(ownLinks);
    ASSERT_TRUE(showsPage(own, "Link", m_server));
    EXPECT_TRUE(clickPageUntil(own, [&] {
        return m_frame->statusBar()->shownText() == "Velmoran cannot open this address: file:///etc/hostname";
    })) << m_frame->statusBar()->shownText().toStdString();
    EXPECT_EQ(own.caption(), "Link");
    EXPECT_EQ(own.oWebBrowser().LocationURL(), ownLinks);
    closeBrowsers();

    // A web page redirected to a local file: the engine's error page for the redirecting address,
    // and the status bar says that address is not opened.
    sources::BROWSER& web = openPage(m_server.url("/redirecting.htm"));
    ASSERT_TRUE(showsPage(web, "Link", m_server));
    EXPECT_TRUE(clickPageUntil(web, [&] { return web.oWebBrowser().LocationURL() == m_server.url("/to-file"); }))
        << web.oWebBrowser().LocationURL().toStdString();
    EXPECT_TRUE(waitFor([&] {
        return m_frame->statusBar()->shownText() == "Velmoran cannot open this address: " + m_server.url("/to-file");
    }, onscreen::kWindow)) << "the status bar says so: " << m_frame->statusBar()->shownText().toStdString();
    for (const std::string& entry : app::state().aUrlHistory)
        EXPECT_FALSE(QString::fromStdString(entry).startsWith("file:")) << entry;
}

} // namespace
