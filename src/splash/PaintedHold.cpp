#include "splash/PaintedHold.h"

#include "platform/rtl/Clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace splash {

namespace {

// How often the hold looks for paint requests.
constexpr std::int64_t kSliceMs = 50;

// How long the page may wait for the window system to put it on the screen. This is a wait on
// the display, not part of the hold, so it goes by real time.
constexpr int kExposeWaitMs = 3000;

void servePaintRequests()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                    | QEventLoop::ExcludeSocketNotifiers
                                    | QEventLoop::X11ExcludeTimers);
}

// A page that is painted before the window system has put it on the screen shows nothing
// there: serve the window system until the page is exposed (at once on a busy display too).
void waitUntilExposed(const QPointer<QWidget>& page)
{
    const QDeadlineTimer deadline(kExposeWaitMs);
    while (page && page->isVisible() && !deadline.hasExpired()) {
        const QWindow* window = page->window()->windowHandle();
        if (!window || window->isExposed())
            return;
        servePaintRequests();
    }
}

} // namespace

void holdPainted(QWidget& page, std::int64_t ms)
{
    const QPointer<QWidget> shown(&page);
    servePaintRequests();
    waitUntilExposed(shown);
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
