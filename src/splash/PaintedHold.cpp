#include "splash/PaintedHold.h"

#include "platform/rtl/Clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace splash {

namespace {

// How often the hold looks for paint requests.
constexpr std::int64_t kSliceMs = 50;

void servePaintRequests()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                    | QEventLoop::ExcludeSocketNotifiers
                                    | QEventLoop::X11ExcludeTimers);
}

} // namespace

void holdPainted(QWidget& page, std::int64_t ms)
{
    const QPointer<QWidget> shown(&page);
    servePaintRequests();
    if (shown && shown->isVisible())
        shown->repaint();

    rtl::Clock& clock = rtl::clock();
    if (!clock.runsByItself()) {
        // A clock that moves only when told: the hold passes at once and nothing can ask
        // for a repaint meanwhile.
        clock.sleepFor(ms);
        return;
    }
    for (std::int64_t left = ms; left > 0;) {
        const std::int64_t step = std::min(left, kSliceMs);
        clock.sleepFor(step);
        left -= step;
        servePaintRequests();
    }
}

} // namespace splash
