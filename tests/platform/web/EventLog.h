#pragma once
// Records every event of a browser control, in order, as "Event argument".

#include "platform/web/BrowserControl.h"

#include <QObject>
#include <QStringList>

namespace webtest {

class EventLog final : public QObject {
public:
    explicit EventLog(web::BrowserControl& control)
    {
        using web::BrowserControl;
        connect(&control, &BrowserControl::StatusTextChange, this,
                [this](const QString& text) { m_events << "StatusTextChange " + text; });
        connect(&control, &BrowserControl::DownloadBegin, this, [this] { m_events << "DownloadBegin"; });
        connect(&control, &BrowserControl::DownloadComplete, this,
                [this] { m_events << "DownloadComplete"; });
        connect(&control, &BrowserControl::PropertyChange, this,
                [this](const QString& name) { m_events << "PropertyChange " + name; });
        connect(&control, &BrowserControl::TitleChange, this,
                [this](const QString& text) { m_events << "TitleChange " + text; });
        connect(&control, &BrowserControl::NavigationRefused, this,
                [this](const QString& url) { m_events << "NavigationRefused " + url; });
    }

    const QStringList& events() const { return m_events; }
    void clear() { m_events.clear(); }

private:
    QStringList m_events;
};

} // namespace webtest
