/*
 * Implements the fake control and the scope that installs it. Each operation only appends one
 * entry to m_calls. The location getters echo what setLocation last stored. The fire methods emit
 * their signal directly, so receivers run inside the call. FakeBrowserControls swaps in a factory
 * whose lambda captures this, and its destructor puts the previous factory back.
 */
#include "platform/web/FakeBrowserControl.h"

namespace web {

FakeBrowserControl::FakeBrowserControl(QWidget* parent) : BrowserControl(parent)
{
    setFocusPolicy(Qt::StrongFocus); // takes the keyboard as the engine's page does
}

FakeBrowserControl::~FakeBrowserControl() = default;

void FakeBrowserControl::Navigate(const QString& url)
{
    m_calls << QStringLiteral("Navigate ") + url;
}

void FakeBrowserControl::Stop()
{
    m_calls << QStringLiteral("Stop");
}

void FakeBrowserControl::Refresh()
{
    m_calls << QStringLiteral("Refresh");
}

void FakeBrowserControl::GoSearch()
{
    m_calls << QStringLiteral("GoSearch");
}

QString FakeBrowserControl::LocationURL() const
{
    return m_locationUrl;
}

QString FakeBrowserControl::LocationName() const
{
    return m_locationName;
}

void FakeBrowserControl::setLocation(const QString& url, const QString& name)
{
    m_locationUrl = url;
    m_locationName = name;
}

void FakeBrowserControl::fireStatusTextChange(const QString& text)
{
    emit StatusTextChange(text);
}

void FakeBrowserControl::fireDownloadBegin()
{
    emit DownloadBegin();
}

void FakeBrowserControl::fireDownloadComplete()
{
    emit DownloadComplete();
}

void FakeBrowserControl::firePropertyChange(const QString& property)
{
    emit PropertyChange(property);
}

void FakeBrowserControl::fireTitleChange(const QString& text)
{
    emit TitleChange(text);
}

void FakeBrowserControl::fireNavigationRefused(const QString& url)
{
    emit NavigationRefused(url);
}

void FakeBrowserControl::loadPage(const QString& url, const QString& name)
{
    // The location is set before any signal, so a receiver of PropertyChange or TitleChange
    // already reads the new URL and name.
    setLocation(url, name);
    emit DownloadBegin();
    emit PropertyChange(QStringLiteral("LocationURL"));
    emit TitleChange(name);
    emit DownloadComplete();
}

FakeBrowserControls::FakeBrowserControls()
{
    // The returned factory is kept to be restored later; the lambda captures this, so no control
    // may be made through it once this object is gone.
    m_previous = setBrowserControlFactory([this](QWidget* parent) -> BrowserControl* {
        auto* control = new FakeBrowserControl(parent);
        // Held as a QPointer, so a control deleted by its parent window turns null in m_made
        // instead of dangling.
        m_made << control;
        return control;
    });
}

FakeBrowserControls::~FakeBrowserControls()
{
    setBrowserControlFactory(std::move(m_previous));
}

FakeBrowserControl* FakeBrowserControls::last() const
{
    // An empty list gives null, and a last control already destroyed gives null through QPointer's
    // data().
    return m_made.isEmpty() ? nullptr : m_made.last().data();
}

} // namespace web
