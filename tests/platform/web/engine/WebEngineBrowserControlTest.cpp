#include "LoopbackHttpServer.h"
#include "WaitInLoop.h"
#include "OwnPages.h"
#include "EventLog.h"

#include "platform/web/AddressGate.h"
#include "platform/web/BrowserControlFactory.h"
#include "platform/web/WebEngineBrowserControl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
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

using testsupport::waitUntil;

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

void clickAt(web::WebEngineBrowserControl& control, QPoint at)
{
    sendMouse(control, QEvent::MouseMove, at);
    sendMouse(control, QEvent::MouseButtonPress, at);
    sendMouse(control, QEvent::MouseButtonRelease, at);
}

// Clicks the page at a point (the first element, unless told) until DONE holds; a busy engine
// may miss a click that comes before the page is ready for input.
bool clickUntil(web::WebEngineBrowserControl& control, const std::function<bool()>& done, QPoint at = {100, 100})
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        clickAt(control, at);
        if (waitUntil(done, 5s))
            return true;
    }
    return false;
}

// A page titled "From": on top a link (or other element) that leads to the address, below it a
// link to the after-page. A click at (100, 100) takes the first, at (100, 300) the second.
QByteArray fromPage(const QByteArray& first, const QString& after)
{
    return "<html><head><title>From</title><style>body{margin:0} a,button,input{display:block;width:400px;"
           "height:200px;margin:0}</style></head><body>" + first + "<a href=\"" + after.toUtf8() +
           "\">after</a></body></html>";
}
QByteArray linkTo(const QString& address)
{
    return "<a href=\"" + address.toUtf8() + "\">first</a>";
}

TEST_F(WebEngineBrowserControlTest, NavigateOpensOnlyWebPagesTheProgramsOwnPagesAndTheBlankPage)
{
    webtest::OwnPages own;
    const QString ownPage = own.add("gate.htm", "<html><head><title>Own page</title></head></html>");
    m_server.addPage("/page.htm", kTitledPage);
    struct Case {
        const char* meaning;
        QString address;
        bool opens;
    };
    const Case cases[] = {
        {"a script", "javascript:document.title='ran'", false},
        {"a page in the address", "data:text/html,<title>ran</title>", false},
        {"a local file outside the program's pages", "file:///etc/hostname", false},
        {"the program's pages folder climbed out of", ownPage + "/../../x.htm", false},
        {"an http address without a host", "http:///page.htm", false},
        {"a page of the program's own", ownPage, true},
        {"the blank page", "about:blank", true},
        {"an http page", m_server.url("/page.htm"), true},
        {"an https page (nothing answers)", "https://127.0.0.1:1/", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        if (control().LocationURL() != m_server.url("/page.htm")) {
            ASSERT_TRUE(load(m_server.url("/page.htm"), "Loopback page"));
        }
        m_log->clear();
        control().Navigate(c.address);
        if (c.opens) {
            ASSERT_TRUE(waitUntil([&] { return count("DownloadComplete") > 0; })) << events().join(", ").toStdString();
            EXPECT_EQ(events().value(0), "DownloadBegin");
        } else {
            ASSERT_TRUE(waitUntil([&] { return !events().filter("NavigationRefused ").isEmpty(); }))
                << events().join(", ").toStdString();
            EXPECT_EQ(count("DownloadBegin"), 0) << events().join(", ").toStdString();
            EXPECT_EQ(control().LocationURL(), m_server.url("/page.htm")) << "the page on view stays";
            EXPECT_EQ(control().LocationName(), "Loopback page");
        }
    }
}

TEST_F(WebEngineBrowserControlTest, APageLeadsOnlyToAddressesInsideTheGate)
{
    webtest::OwnPages own;
    const QString ownAfter = own.add("after.htm", "<html><head><title>Own after</title></head></html>");
    m_server.addPage("/after.htm", "<html><head><title>After</title></head></html>");
    m_server.addRedirect("/to-file", "file:///etc/hostname");
    m_server.addRedirect("/to-page", m_server.url("/after.htm").toUtf8());
    const QString webAfter = m_server.url("/after.htm");
    const QByteArray openFile = "<button onclick=\"window.open('file:///etc/hostname')\">open</button>";
    const QByteArray formToFile = "<form action=\"file:///etc/hostname\"><input type=submit></form>";
    struct Case {
        const char* meaning;
        bool fromOwnPage; // the page with the link is one of the program's own, else a web page
        QByteArray first;
        QString reached;  // where the click leads; empty: the page stays
        QString refused;  // the address the control reports refused, the gate's refusals and the
                          // engine's own alike (for a redirect the engine refuses, the address
                          // redirected from); empty: none (a web page's script that opens a local
                          // file, which the engine refuses by itself, is not reported)
    };
    const QString noFile = "file:///etc/hostname";
    const Case cases[] = {
        {"web page: a link to a page in the address", false, linkTo("data:text/html,<title>ran</title>"), "",
         "data:text/html,%3Ctitle%3Eran%3C/title%3E"},
        {"web page: a link to a local file", false, linkTo(noFile), "", noFile},
        {"web page: a link to a local file, the page's console function replaced to write notes of its own", false,
         "<script>var own = console.debug; console.debug = function (m) {"
         " own.call(console, String(m).split(' ')[0] + ' due file:///etc/passwd'); own.apply(console, arguments); };"
         "</script>" + linkTo(noFile),
         "", noFile},
        {"web page: a link to a local file for a new window", false,
         "<a href=\"" + noFile.toUtf8() + "\" target=\"_blank\">first</a>", "", noFile},
        {"web page: a link to a page of the program's own", false, linkTo(ownAfter), "", ownAfter},
        {"web page: a script opening a local file", false, openFile, "", ""},
        {"web page: a form sent to a local file", false, formToFile, "", noFile + "?"},
        {"web page: a redirect to a local file ends on the engine's error page", false, linkTo("/to-file"),
         m_server.url("/to-file"), m_server.url("/to-file")},
        {"web page: a link to an ftp address", false, linkTo("ftp://127.0.0.1:1/file.txt"), "",
         "ftp://127.0.0.1:1/file.txt"},
        {"web page: a link to the blank page", false, linkTo("about:blank"), "about:blank", ""},
        {"web page: a link to an http page", false, linkTo(webAfter), webAfter, ""},
        {"web page: a redirect to an http page", false, linkTo("/to-page"), webAfter, ""},
        {"own page: a link to a local file", true, linkTo(noFile), "", noFile},
        {"own page: a script opening a local file", true, openFile, "", noFile},
        {"own page: a link to a page of the program's own", true, linkTo(ownAfter), ownAfter, ""},
        {"own page: a link to an http page", true, linkTo(webAfter), webAfter, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        const QString name = "from-" + QString::number(++n) + ".htm";
        QString from;
        if (c.fromOwnPage) {
            from = own.add(name, fromPage(c.first, ownAfter));
        } else {
            m_server.addPage("/" + name.toUtf8(), fromPage(c.first, webAfter));
            from = m_server.url("/" + name.toUtf8());
        }
        ASSERT_TRUE(load(from, "From"));
        QStringList shown; // every address the page showed from here on
        const auto watch = QObject::connect(control().view()->page(), &QWebEnginePage::urlChanged, m_log.get(),
                                   [&shown](const QUrl& url) { shown << url.toString(); });
        m_log->clear();
        if (!c.reached.isEmpty()) {
            EXPECT_TRUE(clickUntil(control(), [&] { return control().LocationURL() == c.reached; }))
                << control().LocationURL().toStdString() << " " << events().join(", ").toStdString();
            if (!c.refused.isEmpty()) {
                EXPECT_TRUE(waitUntil([&] { return !events().filter("NavigationRefused ").isEmpty(); }))
                    << events().join(", ").toStdString();
                EXPECT_EQ(events().filter("NavigationRefused "), QStringList{"NavigationRefused " + c.refused});
            }
        } else {
            if (!c.refused.isEmpty()) {
                EXPECT_TRUE(clickUntil(control(), [&] { return !events().filter("NavigationRefused ").isEmpty(); }))
                    << events().join(", ").toStdString();
                EXPECT_EQ(events().filter("NavigationRefused "), QStringList{"NavigationRefused " + c.refused});
            } else {
                // Nothing is reported: one click once the page shows the link under the
                // pointer, so it takes input.
                ASSERT_TRUE(waitUntil([&] {
                    sendMouse(control(), QEvent::MouseMove, {100, 100});
                    sendMouse(control(), QEvent::MouseMove, {110, 110});
                    return !events().filter(QRegularExpression("^StatusTextChange .")).isEmpty() ||
                           !c.first.startsWith("<a");
                })) << events().join(", ").toStdString();
                clickAt(control(), {100, 100});
            }
            // The page stays: the link below it still leads on.
            const QString after = c.fromOwnPage ? ownAfter : webAfter;
            EXPECT_TRUE(clickUntil(control(), [&] { return control().LocationURL() == after; }, {100, 300}))
                << control().LocationURL().toStdString() << " " << events().join(", ").toStdString();
            EXPECT_EQ(shown, QStringList{after}) << "nothing was shown between the two pages";
            EXPECT_EQ(events().filter("NavigationRefused "),
                      c.refused.isEmpty() ? QStringList() : QStringList{"NavigationRefused " + c.refused})
                << "reported once, by the time the next page has loaded";
        }
        for (const QString& address : shown)
            EXPECT_FALSE(address.startsWith("file:///etc") || address.startsWith("data:")) << address.toStdString();
        QObject::disconnect(watch);
    }
}

// A web page that leads on by itself through a refresh in a meta tag: the engine refuses a local
// file, a page held in the address, a page's source and its own pages by itself, in the page; it
// drops a refresh to a script or to an address it would hand to another program (ftp:). The
// control reports each address as it reports the gate's refusals, when the refresh is due; the
// page on view stays. A refresh to a web page leads there and reports nothing, also when the
// engine refuses a part of the page.
TEST_F(WebEngineBrowserControlTest, APageRefreshedToAnAddressOutsideTheGateIsReported)
{
    m_server.addPage("/after.htm", "<html><head><title>After</title></head></html>");
    const auto refresh = [](const QByteArray& content) {
        return "<meta http-equiv=\"refresh\" content=\"" + content + "\">";
    };
    // A script that puts in a refresh tag once the page has loaded.
    const auto refreshAfterLoad = [](const QByteArray& content) {
        return "<script>window.addEventListener('load', function () { setTimeout(function () {"
               " var m = document.createElement('meta'); m.httpEquiv = 'refresh'; m.content = '" + content +
               "'; document.head.appendChild(m); }, 0); });</script>";
    };
    const QByteArray picture = "<img src=\"file:///etc/passwd\">";
    const QString viewSource = "view-source:" + m_server.url("/after.htm");
    constexpr int kDue = 3; // seconds, for the refreshes that wait
    const QByteArray due = QByteArray::number(kDue);
    struct Case {
        const char* meaning;
        QByteArray head;   // what the page's head holds besides its title
        QString refused;   // the address reported; empty: the refresh leads to the after-page
        bool waits = false; // the refresh waits kDue seconds after the load
    };
    const Case cases[] = {
        {"to a local file at once", refresh("0;url=file:///etc/passwd"), "file:///etc/passwd"},
        {"to a local file after a while, the address quoted", refresh(due + "; URL='file:///etc/hostname'"),
         "file:///etc/hostname", true},
        {"to a page in the address", refresh("0;url=data:text/html,<title>ran</title>"),
         "data:text/html,%3Ctitle%3Eran%3C/title%3E"},
        {"to a page in the address after a while", refresh(due + ";url=data:text/html,x"), "data:text/html,x", true},
        {"to a page's source", refresh("0;url=" + viewSource.toUtf8()), viewSource},
        {"to the engine's own page", refresh("0;url=chrome://version/"), "chrome://version/"},
        {"to an ftp address", refresh("0;url=ftp://127.0.0.1:1/file.txt"), "ftp://127.0.0.1:1/file.txt"},
        {"to an ftp address after a while", refresh(due + ";url=ftp://127.0.0.1:1/file.txt"),
         "ftp://127.0.0.1:1/file.txt", true},
        {"to a script", refresh("0;url=javascript:document.title='ran'"), "javascript:document.title='ran'"},
        {"to a script after a while", refresh(due + ";url=javascript:document.title='ran'"),
         "javascript:document.title='ran'", true},
        {"to a local file, the tag put in by a script",
         "<script>var m = document.createElement('meta'); m.httpEquiv = 'refresh';"
         " m.content = '0;url=file:///etc/hostname'; document.head.appendChild(m);</script>",
         "file:///etc/hostname"},
        {"to a local file, the tag put in by a script after the load", refreshAfterLoad("0;url=file:///etc/hostname"),
         "file:///etc/hostname"},
        {"to a script, the tag put in by a script after the load",
         refreshAfterLoad(due + ";url=javascript:void(0)"), "javascript:void(0)", true},
        {"to a local file, the tag's content changed after the load",
         "<meta id=\"r\" http-equiv=\"refresh\" content=\"100;url=/after.htm\"><script>window.addEventListener("
         "'load', function () { document.getElementById('r').content = '0;url=file:///etc/hostname'; });</script>",
         "file:///etc/hostname"},
        {"to a local file, a picture from another refused too", picture + refresh("0;url=file:///etc/hostname"),
         "file:///etc/hostname"},
        {"to a web page", refresh("0;url=/after.htm"), ""},
        {"to a web page after a second, a picture from a local file refused", picture + refresh("1;url=/after.htm"),
         ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        const QByteArray path = "/refreshing-" + QByteArray::number(++n) + ".htm";
        m_server.addPage(path, "<html><head><title>From</title>" + c.head + "</head><body>From</body></html>");
        const QString from = m_server.url(path);
        m_log->clear();
        control().Navigate(from);
        if (c.refused.isEmpty()) {
            EXPECT_TRUE(waitUntil([&] { return events().contains("TitleChange After"); }))
                << events().join(", ").toStdString();
            EXPECT_EQ(control().LocationURL(), m_server.url("/after.htm"));
            EXPECT_EQ(events().filter("NavigationRefused "), QStringList()) << events().join(", ").toStdString();
            continue;
        }
        QElapsedTimer sinceLoad; // from the page's load on
        ASSERT_TRUE(waitUntil([&] {
            if (!sinceLoad.isValid() && count("DownloadComplete") > 0)
                sinceLoad.start();
            return sinceLoad.isValid() && !events().filter("NavigationRefused ").isEmpty();
        })) << events().join(", ").toStdString();
        EXPECT_EQ(events().filter("NavigationRefused "), QStringList{"NavigationRefused " + c.refused});
        if (c.waits) {
            EXPECT_GE(sinceLoad.elapsed(), 1000) << "said when the refresh is due, not before";
        }
        EXPECT_EQ(count("DownloadComplete"), 1) << "no load but the page's: " << events().join(", ").toStdString();
        EXPECT_EQ(control().LocationURL(), from) << "the page on view stays";
        EXPECT_EQ(control().LocationName(), "From");
    }
}

TEST_F(WebEngineBrowserControlTest, AnOwnPageLoadsItsPartsButNoOtherLocalFile)
{
    webtest::OwnPages own;
    // A picture, one copy among the program's pages and one outside them.
    const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
    const QString inside = own.add("dot.gif", gif);
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    QFile outsideFile(elsewhere.filePath("dot.gif"));
    ASSERT_TRUE(outsideFile.open(QIODevice::WriteOnly));
    outsideFile.write(gif);
    outsideFile.close();
    const QString outside = QUrl::fromLocalFile(outsideFile.fileName()).toString();

    // The page reports in its title which of the two pictures it could load.
    const QString page = own.add(
        "parts.htm", "<html><head><title>Loading</title></head><body><script>var seen={};function done(n,ok){seen[n]=ok;"
                     "if(Object.keys(seen).length==2)document.title='inside '+seen.i+', outside '+seen.o;}</script>"
                     "<img src=\"" + inside.toUtf8() + "\" onload=\"done('i','loaded')\" onerror=\"done('i','refused')\">"
                     "<img src=\"" + outside.toUtf8() + "\" onload=\"done('o','loaded')\" onerror=\"done('o','refused')\">"
                     "</body></html>");
    control().Navigate(page);
    ASSERT_TRUE(waitUntil([&] { return control().LocationName().startsWith("inside"); }))
        << events().join(", ").toStdString();
    EXPECT_EQ(control().LocationName(), "inside loaded, outside refused");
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
