/*
 * Wraps a QProgressBar created as a child of the status bar's widget and held through a QPointer.
 * Every method first checks that the bar still exists and does nothing, or returns 0, once it is
 * gone.
 */
#include "platform/gui/ProgressBar.h"

#include "platform/gui/StatusBar.h"

#include <QProgressBar>
#include <QStatusBar>

namespace gui {

ProgressBar::ProgressBar(StatusBar& statusBar, const QRect& geometry)
    : bar_(new QProgressBar(statusBar.widget()))
{
    bar_->setTextVisible(false);
    bar_->setGeometry(geometry);
    bar_->setRange(0, 100);
    bar_->setValue(0);
}

ProgressBar::~ProgressBar()
{
    // Deletes only a live bar, since the parent widget may have destroyed it already.
    if (bar_)
        delete bar_.data();
}

void ProgressBar::setRange(int low, int high)
{
    if (bar_) {
        bar_->setRange(low, high);
        bar_->setValue(low);
    }
}

void ProgressBar::advance(int units)
{
    if (bar_)
        setPosition(bar_->value() + units * unit_);
}

void ProgressBar::setPosition(int position)
{
    if (bar_)
        bar_->setValue(qBound(bar_->minimum(), position, bar_->maximum()));
}

int ProgressBar::position() const
{
    return bar_ ? bar_->value() : 0;
}

void ProgressBar::show()
{
    if (bar_) {
        bar_->show();
        // raise puts the bar above the status bar's other children that it overlaps.
        bar_->raise();
    }
}

void ProgressBar::hide()
{
    if (bar_)
        bar_->hide();
}

} // namespace gui
