#include "platform/gui/Exposure.h"

#include "platform/gui/Window.h"
#include "platform/gui/WindowLookup.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMoveEvent>
#include <QRegion>
#include <QResizeEvent>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

// EXPOSE follows the window system's exposures of the program's windows, which the layer tracks
// itself: a window is exposed when it is shown, restored, maximised, resized, brought to the top
// or activated, and when a window that covered part of it (another child of the frame, a
// dialog, a message box, a menu) hides or moves away. A control's own repaint (a hover, a focus
// frame, a button greyed, a web page drawing itself) exposes nothing, and nothing an EXPOSE does
// exposes a window again. Installed once for the whole application.

namespace gui::exposure {

namespace {

// The event-loop levels at which an EXPOSE is running: what it changes there exposes nothing.
// A modal loop that an EXPOSE opens is a level of its own, where the reader's windows come and go.
std::vector<int>& runningLevels()
{
    static std::vector<int> levels;
    return levels;
}

std::uint64_t& runCount()
{
    static std::uint64_t runs = 0;
    return runs;
}

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

bool runningHere()
{
    const auto& levels = runningLevels();
    return std::find(levels.begin(), levels.end(), loopLevel()) != levels.end();
}

Running::Running() : level_(loopLevel())
{
    runningLevels().push_back(level_);
    ++runCount();
}

Running::~Running()
{
    auto& levels = runningLevels();
    levels.erase(std::find(levels.begin(), levels.end(), level_));
}

std::uint64_t runs()
{
    return runCount();
}

namespace {


// A widget that hides what lies under it: a top-level window (a tool tip aside: it is drawn over
// what it covers and leaves it as it was) or a child window of the frame.
bool isCover(const QWidget* widget)
{
    if (widget->isWindow()) {
        const Qt::WindowType type = widget->windowType();
        return type != Qt::ToolTip && type != Qt::Desktop && !widget->testAttribute(Qt::WA_DontShowOnScreen);
    }
    const auto* sub = qobject_cast<const QMdiSubWindow*>(widget);
    return sub && sub->mdiArea() && sub->mdiArea()->isVisible();
}

// Whether a cover lies on the screen now: a top-level window that the window manager is still
// placing has not been drawn anywhere yet, and its moves uncover nothing.
bool isOnScreen(const QWidget* cover)
{
    if (!cover->isVisible())
        return false;
    if (!cover->isWindow())
        return true;
    const QWindow* window = cover->windowHandle();
    return window && window->isExposed();
}

// Where a widget lies on the screen: a top-level window with its caption and border.
QRect screenRect(const QWidget* widget)
{
    if (widget->isWindow())
        return widget->frameGeometry();
    const QWidget* parent = widget->parentWidget();
    return parent ? QRect(parent->mapToGlobal(widget->pos()), widget->size()) : widget->geometry();
}

// The part of a frame's child window, or of the frame itself, that nothing of the frame covers.
QRegion visibleInFrame(const QMdiArea& area, const QMdiSubWindow* child)
{
    const QWidget* viewport = area.viewport();
    const QRect canvas(viewport->mapToGlobal(QPoint()), viewport->size());
    QRegion visible = child ? QRegion(screenRect(child) & canvas) : QRegion(screenRect(area.window()));
    bool above = child == nullptr;
    for (const QMdiSubWindow* sibling : area.subWindowList(QMdiArea::StackingOrder)) {
        if (sibling == child) {
            above = true;
            continue;
        }
        if (above && sibling->isVisible())
            visible -= screenRect(sibling) & canvas;
    }
    return visible;
}

// The part of a window on the screen that windows of the program do not cover, as far as the
// layer knows their order: within the frame it knows it; top-level windows lie under a cover.
QRegion visibleRegion(const QWidget* frame)
{
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(frame))
        return sub->mdiArea() ? visibleInFrame(*sub->mdiArea(), sub) : QRegion();
    if (const auto* main = qobject_cast<const QMainWindow*>(frame))
        if (const auto* area = qobject_cast<const QMdiArea*>(main->centralWidget()))
            return visibleInFrame(*area, nullptr);
    return QRegion(screenRect(frame));
}

// What covers left of the screen since the event loop last turned. The windows that show there
// are found when the loop turns, from where every window then lies: a child that is maximised
// moves, then grows, and leaves nothing uncovered in the end.
struct Uncovered {
    QPointer<const QWidget> cover;
    const QWidget* coverWindow; // only compared
    bool topLevel;
    QRegion left;
    // How many EXPOSEs each window had run when the cover left: a window whose EXPOSE has run
    // since (activated as the cover went) shows the screen as it is now, and is not exposed again.
    std::vector<std::pair<QPointer<Window>, int>> exposesBefore;
};

bool exposedSince(const Uncovered& uncovered, const Window* window)
{
    for (const auto& [w, count] : uncovered.exposesBefore)
        if (w == window)
            return window->timesExposed() > count;
    return false;
}

std::vector<Uncovered>& pendingUncovered()
{
    static std::vector<Uncovered> pending;
    return pending;
}

void exposeUncovered()
{
    std::vector<Uncovered> pending;
    pending.swap(pendingUncovered());
    for (Window* window : Window::all()) {
        QWidget* frame = window->frameWidget();
        if (!window->isBuilt() || !frame || !frame->isVisible() || frame->isMinimized())
            continue;
        if (!frame->isWindow() && !qobject_cast<QMdiSubWindow*>(frame))
            continue; // a page shows when the window it lies in does
        const QRegion visible = visibleRegion(frame);
        for (const Uncovered& uncovered : pending) {
            if (uncovered.cover && (frame == uncovered.cover || uncovered.cover->isAncestorOf(frame)))
                continue;
            if (exposedSince(uncovered, window))
                continue;
            // A child of the frame lies under nothing outside its own frame but top-level windows.
            if (!uncovered.topLevel && frame->window() != uncovered.coverWindow)
                continue;
            // A top-level window that leaves any part of the frame exposes the frame, the views in
            // it included; a view that moves within the frame exposes it where no view lies.
            const bool whole = uncovered.topLevel && frame->isWindow();
            if ((whole ? QRegion(screenRect(frame)) : visible).intersects(uncovered.left)) {
                window->exposed();
                break;
            }
        }
    }
}

// A cover left part of the screen: every window it lay over and that shows there once the event
// loop turns is exposed. What an EXPOSE moves or hides uncovers nothing.
void uncovered(const QWidget* cover, const QRegion& left)
{
    if (left.isEmpty() || runningHere() || !QCoreApplication::instance())
        return;
    auto& pending = pendingUncovered();
    if (pending.empty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { exposeUncovered(); }, Qt::QueuedConnection);
    std::vector<std::pair<QPointer<Window>, int>> exposesBefore;
    for (Window* window : Window::all())
        exposesBefore.emplace_back(window, window->timesExposed());
    pending.push_back({cover, cover->window(), cover->isWindow(), left, std::move(exposesBefore)});
}

class ExposureWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
        case QEvent::ZOrderChange:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            if (watched->isWidgetType())
                seen(static_cast<QWidget*>(watched), event);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void seen(QWidget* widget, QEvent* event)
    {
        Window* own = windowOfFrame(widget);
        switch (event->type()) {
        case QEvent::Show:
            if (own)
                own->exposed();
            break;
        case QEvent::Hide:
            // A child hidden with its parent covers nothing any more.
            if (isCover(widget) && (widget->isWindow() || widget->parentWidget()->isVisible()))
                uncovered(widget, QRegion(screenRect(widget)));
            break;
        case QEvent::Move:
            if (isCover(widget) && isOnScreen(widget)) {
                const auto* move = static_cast<QMoveEvent*>(event);
                const QRect now = screenRect(widget);
                uncovered(widget, QRegion(now.translated(move->oldPos() - move->pos())) - now);
            }
            break;
        case QEvent::Resize:
            if (!widget->isVisible())
                break;
            if (own)
                own->exposed();
            if (isCover(widget) && isOnScreen(widget)) {
                const auto* resize = static_cast<QResizeEvent*>(event);
                const QRect now = screenRect(widget);
                const QSize before = resize->oldSize() + (now.size() - widget->size());
                if (resize->oldSize().isValid())
                    uncovered(widget, QRegion(QRect(now.topLeft(), before)) - now);
            }
            break;
        case QEvent::WindowStateChange: {
            // Restored or maximised; a child of the frame that only became active or inactive
            // changed no more than its caption.
            const Qt::WindowStates shape = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
            const auto* change = static_cast<QWindowStateChangeEvent*>(event);
            if (own && widget->isVisible() && !widget->isMinimized()
                && (change->oldState() & shape) != (widget->windowState() & shape))
                own->exposed();
            break;
        }
        case QEvent::ZOrderChange:
            // Brought to the top among the frame's children.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(widget); own && sub && sub->mdiArea() && sub->isVisible()
                && sub->mdiArea()->subWindowList(QMdiArea::StackingOrder).constLast() == sub)
                own->exposed();
            break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            // Every widget of a window hears of its activation; the window itself answers.
            if (own && widget->isWindow())
                own->activationChanged(event->type() == QEvent::WindowActivate);
            break;
        default:
            break;
        }
    }
};

} // namespace

void watch()
{
    static bool watching = false;
    if (watching || !qApp)
        return;
    watching = true;
    qApp->installEventFilter(new ExposureWatcher(qApp));
}

} // namespace gui::exposure
