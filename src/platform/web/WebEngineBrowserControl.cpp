#include "platform/web/WebEngineBrowserControl.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace web {

namespace {

// A page that asks for a new window (a link with a target, a script) gets this same view:
// the reader stays in the browser window instead of losing the link.
class SingleWindowView final : public QWebEngineView {
public:
    using QWebEngineView::QWebEngineView;

protected:
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType) override { return this; }
};

QWebEngineProfile* sharedProfile()
{
    // The default profile is off-the-record (no storage name) and lives as long as the engine.
    return QWebEngineProfile::defaultProfile();
}

QUrl addressToLoad(const QString& url)
{
    const QString text = url.trimmed();
    if (text.isEmpty())
        return QUrl(QStringLiteral("about:blank"));
    return QUrl::fromUserInput(text);
}

} // namespace

WebEngineBrowserControl::WebEngineBrowserControl(QWidget* parent)
    : BrowserControl(parent), m_view(new SingleWindowView(this))
{
    m_view->setPage(new QWebEnginePage(sharedProfile(), m_view));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);

    // Queued, so that no event reaches a receiver from inside an operation.
    QWebEnginePage* page = m_view->page();
    connect(page, &QWebEnginePage::loadStarted, this, [this] { emit DownloadBegin(); },
            Qt::QueuedConnection);
    connect(page, &QWebEnginePage::loadFinished, this, [this] { emit DownloadComplete(); },
            Qt::QueuedConnection);
    connect(page, &QWebEnginePage::titleChanged, this,
            [this](const QString& title) { emit TitleChange(title); }, Qt::QueuedConnection);
    connect(page, &QWebEnginePage::urlChanged, this,
            [this] { emit PropertyChange(QStringLiteral("LocationURL")); }, Qt::QueuedConnection);
    connect(page, &QWebEnginePage::linkHovered, this,
            [this](const QString& url) { emit StatusTextChange(url); }, Qt::QueuedConnection);
}

WebEngineBrowserControl::~WebEngineBrowserControl() = default;

void WebEngineBrowserControl::Navigate(const QString& url)
{
    m_view->load(addressToLoad(url));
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
