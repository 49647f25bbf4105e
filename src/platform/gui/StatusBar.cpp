/*
 * Drives the message field and the optional clock of the frame's status bar. Three texts compete
 * for the message label: the menu text while a menu is open, else a non-empty transient text, else
 * the message. Each setter stores its text and calls refresh, which writes shownText into the
 * label. Two owned Timer objects do the timed work: one clears the message after the time-out, the
 * other ticks the clock each second.
 */
#include "platform/gui/StatusBar.h"

#include "platform/gui/Timer.h"
#include "platform/rtl/Clock.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>

#include <chrono>

namespace gui {

StatusBar::StatusBar(QStatusBar* bar) : bar_(bar)
{
    messageLabel_ = new QLabel(bar);
    messageLabel_->setObjectName(QStringLiteral("message"));
    bar->addWidget(messageLabel_, 1);
}

StatusBar::~StatusBar() = default;

void StatusBar::setMessage(const QString& text)
{
    message_ = text;
    // Resetting drops any pending time-out, so a new message is not cleared on the old one's
    // schedule. An empty text or a time-out of 0 leaves no timer.
    messageTimer_.reset();
    if (timeoutSeconds_ > 0 && !text.isEmpty()) {
        // Seconds become milliseconds in 64 bits; a time-out of 5 gives 5000.
        messageTimer_ = std::make_unique<Timer>(static_cast<std::int64_t>(timeoutSeconds_) * 1000, true,
                                                [this] {
                                                    message_.clear();
                                                    refresh();
                                                });
        messageTimer_->start();
    }
    refresh();
}

void StatusBar::setTransientText(const QString& text)
{
    transient_ = text;
    refresh();
}

void StatusBar::setMenuText(const QString& text)
{
    menuText_ = text;
    menuActive_ = true;
    refresh();
}

void StatusBar::clearMenuText()
{
    // Returns early when no menu text is active, so a repeated clear does not touch the label.
    if (!menuActive_)
        return;
    menuText_.clear();
    menuActive_ = false;
    refresh();
}

QString StatusBar::shownText() const
{
    if (menuActive_)
        return menuText_;
    return transient_.isEmpty() ? message_ : transient_;
}

void StatusBar::refresh()
{
    if (messageLabel_)
        messageLabel_->setText(shownText());
}

void StatusBar::displayTime(bool on)
{
    if (!on) {
        clockTimer_.reset();
        if (clockLabel_)
            clockLabel_->hide();
        return;
    }
    // The clock label is made once, on the first enable, and only while the bar still exists.
    // Later enables just show it again.
    if (!clockLabel_ && bar_) {
        clockLabel_ = new QLabel(bar_);
        clockLabel_->setObjectName(QStringLiteral("clock"));
        bar_->addPermanentWidget(clockLabel_);
    }
    if (clockLabel_)
        clockLabel_->show();
    // Replacing the timer restarts the one-second cadence. The direct tick fills the label without
    // waiting a second.
    clockTimer_ = std::make_unique<Timer>(1000, false, [this] { tick(); });
    clockTimer_->start();
    tick();
}

QString StatusBar::timeText() const
{
    const auto now = rtl::clock().now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // QDateTime::fromMSecsSinceEpoch gives local time, so this is the local time of day.
    const QTime time = QDateTime::fromMSecsSinceEpoch(ms).time();
    return QLocale().toString(time, QStringLiteral("HH:mm:ss"));
}

void StatusBar::tick()
{
    if (clockLabel_)
        clockLabel_->setText(timeText());
}

} // namespace gui
