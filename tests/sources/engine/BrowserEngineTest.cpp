/*
 * Drives the browser window end to end against a loopback HTTP server. Each test resets the shared
 * program state, registers the window classes, serves fixed pages, shows a main shell window with
 * its menu, then opens pages through the browse hand-off. The tests wait on the event loop until
 * captions, toolbar states, server request counts or status-bar text change. Two of them grab the
 * window from the screen and save a picture under the build folder. app::state() carries the
 * address to load, the history and the page title between the fixture and the browser.
 */
#include "LoopbackHttpServer.h"
#include "WaitInLoop.h"

#include "app/BrowseHandoff.h"
#include "app/MAINMENU.h"
#include "app/MenuIds.h"
#include "app/Registration.h"
#include "app/State.h"
#include "app/VORN_SHELLWINDOW.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/WindowClasses.h"
#include "platform/gui/testing/Driver.h"
#include "platform/web/BrowserControl.h"
#include "sources/BROWSER.h"
#include "sources/SourcesWindows.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>

#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;
namespace id = app::menuid;

using testsupport::waitUntil;

// Puts the title in both the head's title and an h1, so the browser's caption after a load equals
// the given title.
QByteArray page(const QByteArray& title, const QByteArray& body)
{
    return "<html><head><title>" + title + "</title></head><body style=\"font-family:sans-serif\"><h1>" + title +
           "</h1>" + body + "</body></html>";
}

class BrowserEngine : public testing::Test {
protected:
    void SetUp() override
    {
        app::resetState();
        gui::registerAll();
        app::registerAppWindows();
        sources::registerSourcesWindows();
        m_server.addPage("/a.htm", page("Page A", "<p>The first page, served on the loopback address.</p>"
                                                  "<p><a href=\"/b.htm\">On to page B</a></p>"));
        m_server.addPage("/b.htm", page("Page B", "<p>The second page.</p>"));
        // A held path: the Stop test expects a request for it to reach the server while no
        // download has completed.
        m_server.addHeldPath("/held.htm");

        // The frame is also stored in the shared state as oMainShell; TearDown resets that state
        // but does not delete m_frame.
        m_frame = new app::VORN_SHELLWINDOW(nullptr);
        app::state().oMainShell = m_frame;
        m_frame->setMenu(std::make_unique<app::MAINMENU>(m_frame));
        m_frame->setSize(QSize(1000, 700));
        m_frame->show();
    }
    void TearDown() override { app::resetState(); }

    // Sets cUrlToLoad to the server's full address for the path, expects BROWSE_HANDOFF to report
    // true, then takes the window the driver finds under "BROWSER"; the static_cast assumes that
    // window is a sources::BROWSER.
    sources::BROWSER& open(const QByteArray& path)
    {
        app::state().cUrlToLoad = m_server.url(path).toStdString();
        EXPECT_TRUE(app::BROWSE_HANDOFF());
        return static_cast<sources::BROWSER&>(m_driver.window("BROWSER"));
    }
    bool captionBecomes(sources::BROWSER& browser, const QString& caption)
    {
        return waitUntil([&] { return browser.caption() == caption; });
    }
    // An enabled Back button is taken as the sign that a download has completed; the held-page
    // test expects it grey until Stop.
    bool buttonsEnabled(sources::BROWSER& browser)
    {
        return browser.toolBar()->isItemEnabled(id::BrowserBack);
    }

    gui::testing::Driver m_driver;
    webtest::LoopbackHttpServer m_server;
    app::VORN_SHELLWINDOW* m_frame = nullptr;
};

TEST_F(BrowserEngine, TitleShownThenBackAndForwardThroughTheHistory)
{
    sources::BROWSER& browser = open("/a.htm");
    ASSERT_TRUE(captionBecomes(browser, "Page A"));
    ASSERT_TRUE(waitUntil([&] { return buttonsEnabled(browser); }));
    EXPECT_EQ(app::state().cPageTitle, "Page A");
    EXPECT_EQ(app::state().cPageUrl, m_server.url("/a.htm").toStdString());

    browser.JUMP(m_server.url("/b.htm"));
    ASSERT_TRUE(captionBecomes(browser, "Page B"));
    // Opening A and then jumping to B gives two history entries.
    EXPECT_EQ(app::state().aUrlHistory.size(), 2u);

    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserBack));
    ASSERT_TRUE(captionBecomes(browser, "Page A"));
    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserForward));
    ASSERT_TRUE(captionBecomes(browser, "Page B"));
    // With entries A and B, Back then Forward leaves the position on B, which is entry 1 counted
    // from 0.
    EXPECT_EQ(app::state().nUrlHistoryPos, 1);

    // The screenshot of the window showing a page, kept for a person to look at.
    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserBack));
    ASSERT_TRUE(captionBecomes(browser, "Page A"));
    QWidget* window = m_frame->mainWindow();
    QPixmap shot;
    // Page A has been painted once the page's area (below the toolbar) shows its blue link.
    const bool painted = waitUntil([&] {
        shot = window->screen()->grabWindow(window->winId());
        const QImage image = shot.toImage();
        // Scans rows from one sixth to one half of the height and the left half of the width; a
        // pixel counts as the link's blue when blue is over 150 and red and green are both under
        // 80.
        for (int y = image.height() / 6; y < image.height() / 2; ++y)
            for (int x = 0; x < image.width() / 2; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qBlue(pixel) > 150 && qRed(pixel) < 80 && qGreen(pixel) < 80)
                    return true;
            }
        return false;
    });
    EXPECT_TRUE(painted) << "the page shows in the window";
    // VELMORAN_BINARY_DIR is joined to the literal at compile time; mkpath makes the folder if it
    // is missing, so the save can succeed.
    const QString folder = QStringLiteral(VELMORAN_BINARY_DIR "/artifacts");
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + "/browser-window.png"));
}

TEST_F(BrowserEngine, StopEndsAHeldLoadAndReloadAsksTheServerAgain)
{
    sources::BROWSER& browser = open("/a.htm");
    ASSERT_TRUE(captionBecomes(browser, "Page A"));
    ASSERT_TRUE(waitUntil([&] { return buttonsEnabled(browser); }));
    // The count before Refresh, so that only a new request for the page satisfies the wait that
    // follows.
    const int before = m_server.requestCount("/a.htm");

    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserRefresh));
    ASSERT_TRUE(waitUntil([&] { return m_server.requestCount("/a.htm") > before; }));
    EXPECT_TRUE(captionBecomes(browser, "Page A"));

    sources::BROWSER& held = open("/held.htm");
    ASSERT_TRUE(waitUntil([&] { return m_server.requestCount("/held.htm") > 0; }));
    EXPECT_FALSE(buttonsEnabled(held)) << "no download has completed yet";
    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserCancel));
    EXPECT_TRUE(waitUntil([&] { return buttonsEnabled(held); })) << "the stopped load completes";
}

// A page that refreshes itself to a local file: the engine refuses the address by itself, in the
// page, and the status bar says it is not opened, as for every address refused; the page stays.
TEST_F(BrowserEngine, APageRefreshedToALocalFileIsSaidInTheStatusBar)
{
    m_server.addPage("/refreshing.htm",
                     "<html><head><title>Refreshing</title><meta http-equiv=\"refresh\" "
                     "content=\"0;url=file:///etc/passwd\"></head><body><p>A page that refreshes.</p></body></html>");
    sources::BROWSER& browser = open("/refreshing.htm");
    ASSERT_TRUE(captionBecomes(browser, "Refreshing"));
    // The refusal text is built by the program, and the status bar must match it exactly.
    const QString said = app::refusedAddressText("file:///etc/passwd");
    EXPECT_EQ(said, "Velmoran cannot open this address: file:///etc/passwd");
    EXPECT_TRUE(waitUntil([&] { return m_frame->statusBar()->shownText() == said; }))
        << "the status bar shows \"" << m_frame->statusBar()->shownText().toStdString() << "\"";
    // The address is still the refreshing page, so the refresh to the file did not navigate.
    EXPECT_EQ(browser.oWebBrowser().LocationURL(), m_server.url("/refreshing.htm"));
    EXPECT_EQ(browser.caption(), "Refreshing");

    // On the screen: the page's letters in the page's area, and the report's in the left half of
    // the status bar, where the clock is not. The window is kept for a person to look at.
    QMainWindow* window = m_frame->mainWindow();
    QWidget* status = window->statusBar();
    QWidget* view = &browser.oWebBrowser();
    // Maps the widget's top-left corner into the main window's coordinates, which are the grabbed
    // image's coordinates; the given width lets the caller take only part of the widget.
    const auto areaOf = [window](QWidget* widget, int width) {
        return QRect(widget->mapTo(window, QPoint(0, 0)), QSize(width, widget->height()));
    };
    const auto hasLetters = [](const QImage& image, const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 80)
                    return true;
        return false;
    };
    QPixmap shot;
    const bool painted = waitUntil([&] {
        shot = window->screen()->grabWindow(window->winId());
        const QImage image = shot.toImage();
        return hasLetters(image, areaOf(view, view->width())) && hasLetters(image, areaOf(status, status->width() / 2));
    });
    EXPECT_TRUE(painted) << "the page and the report are on the screen";
    const QString folder = QStringLiteral(VELMORAN_BINARY_DIR "/artifacts");
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + "/browser-refused-refresh.png"));
}

} // namespace
