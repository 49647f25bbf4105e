#include "LoopbackHttpServer.h"
#include "EventLog.h"

#include "platform/web/BrowserControlFactory.h"
#include "platform/web/WebEngineBrowserControl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <chrono>
#include <functional>
#include <memory>

namespace {

using namespace std::chrono_literals;
using webtest::EventLog;
using webtest::LoopbackHttpServer;

// Runs the event loop until done() holds or the time-out passes; the engine's events arrive
// through the loop. The timer only wakes the loop to look at the clock.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 20s)
{
    QDeadlineTimer deadline(timeout);
    QTimer wake;
    wake.start(50);
    QEventLoop loop;
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The program runs in a folder of its own that must stay empty: the control reads and writes
// nothing in the working folder.
class WorkingFolder final : public testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
    }
    void TearDown() override
    {
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList())
            << "the working folder was written";
        QDir::setCurrent(m_previous);
    }

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

const auto* const kWorkingFolder = testing::AddGlobalTestEnvironment(new WorkingFolder);

const QByteArray kTitledPage =
    "<html><head><title>Loopback page</title></head><body><p>Hello</p></body></html>";

class WebEngineBrowserControlTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_control = std::make_unique<web::WebEngineBrowserControl>();
        m_control->resize(800, 600);
        m_control->show();
        m_log = std::make_unique<EventLog>(*m_control);
    }
    void TearDown() override
    {
        m_log.reset();
        m_control.reset();
    }

    web::WebEngineBrowserControl& control() { return *m_control; }
    const QStringList& events() const { return m_log->events(); }
    int count(const QString& event) const { return events().count(event); }

    // Navigates and waits until the load has ended and the page has its title.
    bool load(const QString& url, const QString& title)
    {
        m_log->clear();
        control().Navigate(url);
        return waitUntil([&] {
            return count("DownloadComplete") > 0 && events().contains("TitleChange " + title);
        });
    }

    LoopbackHttpServer m_server;
    std::unique_ptr<web::WebEngineBrowserControl> m_control;
    std::unique_ptr<EventLog> m_log;
};

TEST_F(WebEngineBrowserControlTest, PageLoadFiresBeginTitleAndCompleteThroughTheEventLoop)
{
    m_server.addPage("/page.htm", kTitledPage);
    const QString url = m_server.url("/page.htm");

    control().Navigate(url);
    EXPECT_TRUE(events().isEmpty()) << "no event from inside Navigate: " << events().join(", ").toStdString();

    ASSERT_TRUE(waitUntil([&] {
        return count("DownloadComplete") > 0 && events().contains("TitleChange Loopback page");
    })) << events().join(", ").toStdString();
    EXPECT_EQ(events().value(0), "DownloadBegin");
    EXPECT_EQ(count("DownloadBegin"), 1);
    EXPECT_EQ(count("DownloadComplete"), 1);
    EXPECT_TRUE(events().contains("PropertyChange LocationURL"));
    EXPECT_EQ(control().LocationURL(), url);
    EXPECT_EQ(control().LocationName(), "Loopback page");
    EXPECT_EQ(m_server.requestCount("/page.htm"), 1);
}

TEST_F(WebEngineBrowserControlTest, LocationUrlIsFullyEncoded)
{
    m_server.addPage("/a%20page.htm", "<html><head><title>Spaced</title></head></html>");

    ASSERT_TRUE(load(m_server.url("/a page.htm"), "Spaced")) << events().join(", ").toStdString();
    EXPECT_EQ(control().LocationURL(), m_server.url("/a%20page.htm"));
}

TEST_F(WebEngineBrowserControlTest, UntitledPageStillGetsATitleChangeNamingIt)
{
    m_server.addPage("/untitled.htm", "<html><body>No title</body></html>");

    control().Navigate(m_server.url("/untitled.htm"));
    ASSERT_TRUE(waitUntil([&] { return count("DownloadComplete") > 0 && !control().LocationName().isEmpty(); }))
        << events().join(", ").toStdString();
    EXPECT_TRUE(control().LocationName().endsWith("/untitled.htm")) << control().LocationName().toStdString();
    EXPECT_TRUE(events().contains("TitleChange " + control().LocationName()))
        << "the browser window enters the address into its history on a title change";
}

TEST_F(WebEngineBrowserControlTest, StopEndsALoadTheServerHoldsAndCompletesIt)
{
    m_server.addHeldPath("/held.htm");

    control().Navigate(m_server.url("/held.htm"));
    ASSERT_TRUE(waitUntil([&] { return count("DownloadBegin") > 0 && m_server.requestCount("/held.htm") > 0; }));
    EXPECT_EQ(count("DownloadComplete"), 0) << "the server has not answered";

    control().Stop();
    ASSERT_TRUE(waitUntil([&] { return count("DownloadComplete") > 0; }))
        << events().join(", ").toStdString();
}

TEST_F(WebEngineBrowserControlTest, RefreshReloadsFromTheServerNotFromTheCache)
{
    m_server.addPage("/page.htm", kTitledPage);
    ASSERT_TRUE(load(m_server.url("/page.htm"), "Loopback page"));
    m_log->clear();

    control().Refresh();
    ASSERT_TRUE(waitUntil([&] { return count("DownloadComplete") > 0; }))
        << events().join(", ").toStdString();
    EXPECT_EQ(events().value(0), "DownloadBegin");
    ASSERT_EQ(m_server.requestCount("/page.htm"), 2) << "the page is cacheable for an hour";
    const webtest::Request again = m_server.requestsFor("/page.htm").last();
    EXPECT_EQ(again.headers.value("cache-control"), "no-cache");
    EXPECT_EQ(control().LocationName(), "Loopback page");
}

TEST_F(WebEngineBrowserControlTest, GoSearchOpensTheSearchPage)
{
    m_server.addPage("/search", "<html><head><title>Search</title></head></html>");
    qputenv(web::kSearchPageVariable, m_server.url("/search").toUtf8());

    m_log->clear();
    control().GoSearch();
    const bool loaded = waitUntil([&] { return events().contains("TitleChange Search"); });
    qunsetenv(web::kSearchPageVariable);

    ASSERT_TRUE(loaded) << events().join(", ").toStdString();
    EXPECT_EQ(control().LocationURL(), m_server.url("/search"));
}

TEST_F(WebEngineBrowserControlTest, EmptyAddressShowsABlankPage)
{
    control().Navigate("");
    ASSERT_TRUE(waitUntil([&] { return count("DownloadComplete") > 0; }))
        << events().join(", ").toStdString();
    EXPECT_EQ(control().LocationURL(), "about:blank");
}

TEST_F(WebEngineBrowserControlTest, UnreachableAddressStillCompletesTheDownload)
{
    // Port 1 on the loopback address: nothing listens there.
    control().Navigate("http://127.0.0.1:1/");
    ASSERT_TRUE(waitUntil([&] { return count("DownloadComplete") > 0; }))
        << events().join(", ").toStdString();
    EXPECT_EQ(events().value(0), "DownloadBegin");
}

// A mouse event delivered to the widget that renders the page.
void sendMouse(web::WebEngineBrowserControl& control, QEvent::Type type, QPoint at)
{
    QWidget* surface = control.view()->focusProxy();
    ASSERT_NE(surface, nullptr);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, surface->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(surface, &event);
}

const QByteArray kLinkPage =
    "<html><head><title>Links</title><style>body{margin:0} a{display:block;width:400px;"
    "height:200px}</style></head><body><a id=l href=\"/next.htm\" target=\"_blank\">next</a>"
    "</body></html>";

TEST_F(WebEngineBrowserControlTest, StatusTextFollowsTheLinkUnderThePointer)
{
    m_server.addPage("/links.htm", kLinkPage);
    ASSERT_TRUE(load(m_server.url("/links.htm"), "Links"));

    const QString over = "StatusTextChange " + m_server.url("/next.htm");
    ASSERT_TRUE(waitUntil([&] {
        sendMouse(control(), QEvent::MouseMove, {100, 100});
        return events().contains(over);
    })) << events().join(", ").toStdString();
    ASSERT_TRUE(waitUntil([&] {
        sendMouse(control(), QEvent::MouseMove, {600, 400});
        return events().contains("StatusTextChange ");
    })) << "leaving the link empties the status text";
}

TEST_F(WebEngineBrowserControlTest, LinkForANewWindowOpensInTheSameControl)
{
    m_server.addPage("/links.htm", kLinkPage);
    m_server.addPage("/next.htm", "<html><head><title>Next</title></head></html>");
    ASSERT_TRUE(load(m_server.url("/links.htm"), "Links"));

    ASSERT_TRUE(waitUntil([&] {
        sendMouse(control(), QEvent::MouseMove, {100, 100});
        return events().contains("StatusTextChange " + m_server.url("/next.htm"));
    }));
    // On a busy machine the page can miss a click that comes before it is ready for input:
    // click again, a few seconds apart, until the link has been followed.
    bool followed = false;
    for (int attempt = 0; attempt < 4 && !followed; ++attempt) {
        sendMouse(control(), QEvent::MouseButtonPress, {100, 100});
        sendMouse(control(), QEvent::MouseButtonRelease, {100, 100});
        followed = waitUntil([&] { return events().contains("TitleChange Next"); }, 5s);
    }
    ASSERT_TRUE(followed) << events().join(", ").toStdString();
    EXPECT_EQ(control().LocationURL(), m_server.url("/next.htm"));
}

TEST_F(WebEngineBrowserControlTest, PagesUseAnOffTheRecordProfile)
{
    const QWebEngineProfile* profile = control().view()->page()->profile();
    EXPECT_TRUE(profile->isOffTheRecord());
    EXPECT_TRUE(profile->persistentStoragePath().isEmpty()
                || !profile->persistentStoragePath().startsWith(QDir::currentPath()));
}

TEST(BrowserControlFactory, GivesTheEngineControlByDefault)
{
    QWidget window;
    std::unique_ptr<web::BrowserControl> control(web::createBrowserControl(&window));
    EXPECT_NE(dynamic_cast<web::WebEngineBrowserControl*>(control.get()), nullptr);
    EXPECT_EQ(control->parentWidget(), &window);
}

} // namespace
