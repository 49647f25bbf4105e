#pragma once
// A browser control for tests of the windows that host one: it records the operations asked
// of it, reports the location a test gives it, and fires the events when a test says so.
// It loads nothing and starts no engine.

#include "platform/web/BrowserControl.h"
#include "platform/web/BrowserControlFactory.h"

#include <QList>
#include <QPointer>
#include <QStringList>

namespace web {

class FakeBrowserControl final : public BrowserControl {
    Q_OBJECT

public:
    explicit FakeBrowserControl(QWidget* parent = nullptr);
    ~FakeBrowserControl() override;

    void Navigate(const QString& url) override;
    void Stop() override;
    void Refresh() override;
    void GoSearch() override;
    QString LocationURL() const override;
    QString LocationName() const override;

    // The operations asked so far, one entry each: "Navigate <url>" (the address as given),
    // "Stop", "Refresh", "GoSearch".
    const QStringList& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // What LocationURL and LocationName report from now on.
    void setLocation(const QString& url, const QString& name);

    // Each fires its event at once.
    void fireStatusTextChange(const QString& text);
    void fireDownloadBegin();
    void fireDownloadComplete();
    void firePropertyChange(const QString& property);
    void fireTitleChange(const QString& text);
    void fireNavigationRefused(const QString& url);

    // A page load as the engine reports one: the location becomes url and name, then
    // DownloadBegin, PropertyChange("LocationURL"), TitleChange(name), DownloadComplete.
    void loadPage(const QString& url, const QString& name);

private:
    QStringList m_calls;
    QString m_locationUrl;
    QString m_locationName;
};

// Puts a factory of fake controls in place for its lifetime and keeps the controls it made,
// so a test can drive the control of a window it opened. The previous factory comes back
// when it ends.
class FakeBrowserControls final {
public:
    FakeBrowserControls();
    ~FakeBrowserControls();

    FakeBrowserControls(const FakeBrowserControls&) = delete;
    FakeBrowserControls& operator=(const FakeBrowserControls&) = delete;

    // The controls made so far, oldest first; a control already destroyed is null.
    const QList<QPointer<FakeBrowserControl>>& made() const { return m_made; }
    // The control made last (null when none was made, or it is gone).
    FakeBrowserControl* last() const;

private:
    QList<QPointer<FakeBrowserControl>> m_made;
    BrowserControlFactory m_previous;
};

} // namespace web
