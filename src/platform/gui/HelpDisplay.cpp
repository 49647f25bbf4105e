/*
 * Keeps one help window for each display, built on the first show() as a top-level child of the
 * owner that holds a QTextBrowser. Each show() reloads the help file, picks the topic for the
 * keyword or an escaped message, and raises the window. A clicked "#Keyword" link goes back into
 * show() through openLink.
 */
#include "platform/gui/HelpDisplay.h"

#include "platform/gui/HelpFile.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace gui {

namespace {

const QSize kWindowSize(520, 420);

QString message(const QString& text)
{
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

} // namespace

HelpDisplay::HelpDisplay(QString fileName, QWidget* owner)
    : m_fileName(std::move(fileName))
    , m_owner(owner)
{
}

HelpDisplay::~HelpDisplay()
{
    // The window is a child of the owner, so it may already be gone with it; the QPointer is then
    // null and the delete does nothing.
    delete m_window.data();
}

QWidget* HelpDisplay::window() const
{
    return m_window.data();
}

QString HelpDisplay::caption() const
{
    return m_window ? m_window->windowTitle() : QString();
}

QString HelpDisplay::shownText() const
{
    return m_window ? m_browser->toPlainText() : QString();
}

void HelpDisplay::show(const QString& keyword)
{
    if (!m_window) {
        m_window = new QWidget(m_owner, Qt::Window);
        // Closing only hides the window, so the next show() reuses it and m_browser stays valid.
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        m_window->resize(kWindowSize);
        auto* layout = new QVBoxLayout(m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        m_browser = new QTextBrowser(m_window);
        m_browser->setOpenLinks(false);
        layout->addWidget(m_browser);
        connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpDisplay::openLink);
    }

    QString title = QStringLiteral("Velmoran Help");
    QString html;
    const std::optional<HelpFile> file = HelpFile::load(HelpFile::locate(m_fileName));
    if (!file) {
        html = message(QStringLiteral("The help file \"%1\" was not found.").arg(m_fileName));
    } else if (const HelpTopic* topic = file->find(keyword)) {
        title = topic->title.isEmpty() ? keyword : topic->title;
        // A topic body is inserted as HTML, unlike the messages, which are escaped.
        html = topic->body;
    } else {
        html = message(QStringLiteral("The help file \"%1\" has no topic \"%2\".")
                           .arg(m_fileName, keyword));
    }
    m_window->setWindowTitle(title);
    m_browser->setHtml(html);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void HelpDisplay::openLink(const QUrl& link)
{
    // "#Keyword" shows another topic; other links lead nowhere from the help window.
    if (link.scheme().isEmpty() && link.path().isEmpty() && link.hasFragment())
        show(link.fragment());
}

} // namespace gui
