#include "platform/web/WebEngineBrowserControl.h"

#include "platform/web/AddressGate.h"
#include "platform/web/EngineRefusalWatch.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QList>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <QWindow>
#include <qpa/qplatformbackingstore.h>

#include <functional>
#include <optional>

namespace web {

namespace {

using Refusal = std::function<void(const QUrl&)>;

// The page shows only what the gate allows as a page; a frame inside it what the gate allows
// as a part. What the engine refuses by itself the reader hears of too (EngineRefusalWatch.h),
// unless the page is made without the watch.
class GatedPage final : public QWebEnginePage {
public:
    GatedPage(QWebEngineProfile* profile, QObject* parent, Refusal refused, bool watched)
        : QWebEnginePage(profile, parent), m_refused(std::move(refused))
    {
        if (!watched)
            return;
        m_watch.emplace();
        QWebEngineScript watch;
        watch.setName(QStringLiteral("refusal-watch"));
        // The page's own world: a world of the watch's own would be readied for every page in
        // a new process before the page loads, which costs it some milliseconds.
        watch.setWorldId(QWebEngineScript::MainWorld);
        watch.setInjectionPoint(QWebEngineScript::DocumentCreation);
        watch.setRunsOnSubFrames(true);
        watch.setSourceCode(m_watch->scriptSource());
        scripts().insert(watch);
    }

    // Loads URL in this page when the gate allows it as a page, else reports the refusal: the
    // road of Navigate and of an address asked for in a new window.
    void loadIfAllowed(const QUrl& url)
    {
        if (isAllowedPage(url))
            load(url);
        else
            m_refused(url);
    }

    // Whether a change of the page's loading is one to report. The engine starts, and then
    // aborts, the load of an address the page refused (a link clicked): no page loads there,
    // and the control reports neither its beginning nor its end. It also starts, without asking
    // the page, the load of an address it would hand to another program (ftp:, mailto:, a
    // scheme it does not know) when the page's refresh or script leads there, and drops it: no
    // page loads there either, and the control reports the address refused when the load ends,
    // unless the page refused it meanwhile (a link clicked, which the page is asked about after
    // the load started).
    bool isReported(const QWebEngineLoadingInfo& info)
    {
        const QUrl url = info.url();
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
            if (m_refusedPages.removeOne(url)) {
                remember(m_unreportedLoads, url);
                return false;
            }
            if (!isAllowedPage(url)) {
                remember(m_unreportedLoads, url);
                remember(m_unaskedLoads, url);
                return false;
            }
            if (m_watch)
                m_watch->forget();
            return true;
        }
        if (!m_unreportedLoads.removeOne(url))
            return true;
        if (m_unaskedLoads.removeOne(url))
            m_refused(url);
        return false;
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        if (isMainFrame ? isAllowedPage(url) : isAllowedPart(url))
            return true;
        if (isMainFrame && !m_unaskedLoads.removeOne(url))
            remember(m_refusedPages, url);
        m_refused(url);
        return false;
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override
    {
        if (m_watch) {
            const EngineRefusalWatch::Reading reading = m_watch->read(message);
            if (!reading.ask.isEmpty())
                runJavaScript(reading.ask, QWebEngineScript::ApplicationWorld);
            if (!reading.refused.isEmpty())
                m_refused(QUrl(reading.refused));
            if (reading.note)
                return;
        }
        QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
    }

    // A page that asks for a new window (a link with a target, a script) gets a stand-in page
    // that shows nothing: the address it was asked for opens in this page, through the gate,
    // so the reader stays in the browser window instead of losing the link.
    QWebEnginePage* createWindow(WebWindowType) override;

private:
    // Adds URL to the latest of LIST: a load follows a refusal at once, if at all, and ends soon.
    static void remember(QList<QUrl>& list, const QUrl& url)
    {
        constexpr qsizetype kRemembered = 16;
        if (list.size() >= kRemembered)
            list.removeFirst();
        list.append(url);
    }

    Refusal m_refused;
    std::optional<EngineRefusalWatch> m_watch;
    QList<QUrl> m_refusedPages;    // refused here; the engine may still start their loads
    QList<QUrl> m_unreportedLoads; // loads of refused addresses under way
    QList<QUrl> m_unaskedLoads;    // among them, those the page was not asked about
};

// The stand-in for a new window: it hands its first address to the page that asked for it,
// refuses to show anything itself, and goes.
class NewWindowStandIn final : public QWebEnginePage {
public:
    NewWindowStandIn(QWebEngineProfile* profile, GatedPage* opener)
        : QWebEnginePage(profile, opener), m_opener(opener)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        if (isMainFrame && !m_handedOver) {
            m_handedOver = true;
            QMetaObject::invokeMethod(m_opener, [opener = m_opener, url] { opener->loadIfAllowed(url); },
                                      Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    GatedPage* m_opener;
    bool m_handedOver = false;
};

QWebEnginePage* GatedPage::createWindow(WebWindowType)
{
    return new NewWindowStandIn(profile(), this);
}

// Every request of the page passes here: a page itself only inside the gate, its parts from
// anywhere but local files outside the program's pages and the program's resources.
class GatedRequests final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        const bool page = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
        if (!(page ? isAllowedPage(url) : isAllowedPart(url)))
            info.block(true);
    }
};

QWebEngineProfile* sharedProfile()
{
    // The default profile is off-the-record (no storage name) and lives as long as the engine.
    return QWebEngineProfile::defaultProfile();
}

// The engine refused by itself a redirect to an address no web page may lead to (a local file,
// a page held in the address): the load fails, and the engine shows its error page for the
// address that was asked for, which is the address the reader hears of.
bool isRefusedRedirect(const QWebEngineLoadingInfo& info)
{
    constexpr int kUnsafeRedirect = -311; // the engine's code for an unsafe redirect
    return info.status() == QWebEngineLoadingInfo::LoadFailedStatus
           && info.errorDomain() == QWebEngineLoadingInfo::HttpErrorDomain && info.errorCode() == kUnsafeRedirect;
}

// A control about to be made in a window that prepareToHostPages made ready: the window gets, once,
// what Qt needs to compose its pages through OpenGL (Qt gives it only to a window made with such
// a view in it, and would otherwise make the native window anew for the page). Should OpenGL not
// be there, the window is marked as a plain one again and Qt makes it anew for the page, as it
// does for any window. Answers PARENT.
QWidget* readyForPages(QWidget* parent)
{
    QWidget* top = parent ? parent->window() : nullptr;
    QWindow* window = top ? top->windowHandle() : nullptr;
    if (!window || !window->handle() || window->surfaceType() != QSurface::OpenGLSurface || !top->backingStore())
        return parent;
    QPlatformBackingStore* store = top->backingStore()->handle();
    if (!store->rhi()) {
        store->setRhiConfig(QPlatformBackingStoreRhiConfig(QPlatformBackingStoreRhiConfig::OpenGL));
        if (!store->rhi())
            window->setSurfaceType(QSurface::RasterSurface);
    }
    return parent;
}

QUrl addressToLoad(const QString& url)
{
    const QString text = url.trimmed();
    if (text.isEmpty())
        return QUrl(QStringLiteral("about:blank"));
    return QUrl::fromUserInput(text);
}

} // namespace

WebEngineBrowserControl::WebEngineBrowserControl(QWidget* parent, RefusalWatch watch)
    : BrowserControl(readyForPages(parent)), m_view(new QWebEngineView(this))
{
    // Queued like the other events: a refusal may come from inside a call to load.
    auto* page = new GatedPage(sharedProfile(), m_view, [this](const QUrl& url) {
        const QString address = url.toString(QUrl::FullyEncoded);
        QMetaObject::invokeMethod(this, [this, address] { emit NavigationRefused(address); }, Qt::QueuedConnection);
    }, watch == RefusalWatch::On);
    page->setUrlRequestInterceptor(new GatedRequests(page));
    m_view->setPage(page);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);

    // Queued, so that no event reaches a receiver from inside an operation.
    connect(page, &QWebEnginePage::loadingChanged, this, [this, page](const QWebEngineLoadingInfo& info) {
        if (!page->isReported(info))
            return;
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
            QMetaObject::invokeMethod(this, [this] { emit DownloadBegin(); }, Qt::QueuedConnection);
            return;
        }
        if (isRefusedRedirect(info)) {
            const QString address = info.url().toString(QUrl::FullyEncoded);
            QMetaObject::invokeMethod(this, [this, address] { emit NavigationRefused(address); },
                                      Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(this, [this] { emit DownloadComplete(); }, Qt::QueuedConnection);
    });
    connect(page, &QWebEnginePage::titleChanged, this,
            [this](const QString& title) { emit TitleChange(title); }, Qt::QueuedConnection);
    connect(page, &QWebEnginePage::urlChanged, this,
            [this] { emit PropertyChange(QStringLiteral("LocationURL")); }, Qt::QueuedConnection);
    connect(page, &QWebEnginePage::linkHovered, this,
            [this](const QString& url) { emit StatusTextChange(url); }, Qt::QueuedConnection);
}

WebEngineBrowserControl::~WebEngineBrowserControl() = default;

// The engine's view is drawn through OpenGL, and Qt composes a top-level window that holds one
// through OpenGL too; its native window must be one made for an OpenGL surface. Qt makes it so
// only when such a view lies in the window as it is made: a window made without has its native
// window made anew when the first page appears in it (it shows black for a moment, drops its
// activation and loses the keys typed meanwhile). So the frame's window is marked for an OpenGL
// surface before it is made. Qt still draws it as a plain window, with no composition through
// OpenGL, until a page is shown in it; the first control gives it the means (readyForPages).
// Without a window system (the offscreen platform of tests) nothing is done.
void prepareToHostPages(QWidget* topLevel)
{
    if (!topLevel || !topLevel->isWindow() || topLevel->testAttribute(Qt::WA_WState_Created)
        || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    topLevel->setAttribute(Qt::WA_NativeWindow); // gives its QWindow now, before the native window
    topLevel->windowHandle()->setSurfaceType(QSurface::OpenGLSurface);
}

void WebEngineBrowserControl::Navigate(const QString& url)
{
    // The page was made a GatedPage in the constructor.
    static_cast<GatedPage*>(m_view->page())->loadIfAllowed(addressToLoad(url));
}

void WebEngineBrowserControl::Stop()
{
    m_view->stop();
}

void WebEngineBrowserControl::Refresh()
{
    m_view->triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
}

void WebEngineBrowserControl::GoSearch()
{
    Navigate(searchPageUrl());
}

QString WebEngineBrowserControl::LocationURL() const
{
    return m_view->url().toString(QUrl::FullyEncoded);
}

QString WebEngineBrowserControl::LocationName() const
{
    return m_view->title();
}

} // namespace web
