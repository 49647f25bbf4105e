#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QTextBrowser;
class QUrl;
class QWidget;

namespace gui {

// The help display bound to one help file (see HelpFile for its format). show() opens the
// help window, or brings it up again, with the topic of a keyword; when the file or the topic
// is missing the window says so. The window is an ordinary top-level window of the owner:
// it never blocks, and it goes with its owner. A link "#Keyword" in a topic shows that topic.
class HelpDisplay final : public QObject {
    Q_OBJECT

public:
    explicit HelpDisplay(QString fileName, QWidget* owner = nullptr);
    ~HelpDisplay() override;

    HelpDisplay(const HelpDisplay&) = delete;
    HelpDisplay& operator=(const HelpDisplay&) = delete;

    void show(const QString& keyword);

    QString fileName() const { return m_fileName; }

    // The help window once shown (null before), and what it shows.
    QWidget* window() const;
    QString caption() const;
    QString shownText() const;

private:
    void openLink(const QUrl& link);

    QString m_fileName;
    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_window;
    QTextBrowser* m_browser = nullptr;
};

} // namespace gui
