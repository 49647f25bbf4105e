#pragma once

#include <QPointer>
#include <QString>

#include <memory>

#include <QLabel>
#include <QStatusBar>

namespace gui {

class Timer;

// The frame's status bar: a message (CONTROLTEXT) that goes after the message time-out, the
// description of the highlighted menu item or focused control in its place while that lasts,
// a clock, and room for progress bars.
class StatusBar {
public:
    explicit StatusBar(QStatusBar* bar);
    ~StatusBar();
    StatusBar(const StatusBar&) = delete;
    StatusBar& operator=(const StatusBar&) = delete;

    // CONTROLTEXT: the message; with a time-out set it is cleared that many seconds later.
    void setMessage(const QString& text);
    const QString& message() const { return message_; }
    void clearMessage() { setMessage(QString()); }
    // The message time-out in seconds; 0 keeps messages until replaced.
    void setMessageTimeout(int seconds) { timeoutSeconds_ = seconds; }
    int messageTimeout() const { return timeoutSeconds_; }

    // A text shown in place of the message while a control with a description has the focus;
    // an empty text gives the message back.
    void setTransientText(const QString& text);
    // The status text of the highlighted menu item or popup title, shown in place of everything
    // else while a menu is open (empty for an item without one); clearMenuText() when the menu
    // closes gives back what was shown before.
    void setMenuText(const QString& text);
    void clearMenuText();
    bool showsMenuText() const { return menuActive_; }
    // What the message field shows now.
    QString shownText() const;

    // DISPLAYTIME: the clock field shows the time of day from the program's clock.
    void displayTime(bool on = true);
    QString timeText() const;

    QStatusBar* widget() const { return bar_; }

private:
    void refresh();
    void tick();

    QPointer<QStatusBar> bar_;
    QPointer<QLabel> messageLabel_;
    QPointer<QLabel> clockLabel_;
    QString message_;
    QString transient_;
    QString menuText_;
    bool menuActive_ = false;
    int timeoutSeconds_ = 0;
    std::unique_ptr<Timer> messageTimer_;
    std::unique_ptr<Timer> clockTimer_;
};

} // namespace gui
