#include "platform/gui/KeysAndActivation.h"

#include "platform/gui/PushButton.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/Window.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace gui::keys {

namespace {

constexpr char kKeepsReturn[] = "gui.keepsReturn";

// --- activation -------------------------------------------------------------------------------

// A window that takes the activation: a top-level window of the program, not a popup, a tool
// tip or a splash screen.
bool isActivatable(const QWidget* widget)
{
    if (!widget || !widget->isWindow() || widget->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

bool canTakeActivation(const QWidget* widget)
{
    return isActivatable(widget) && widget->isVisible() && !widget->isMinimized();
}

// The program's top-level windows, the one activated last first.
std::vector<QPointer<QWidget>>& activationOrder()
{
    static std::vector<QPointer<QWidget>> order;
    return order;
}

void noteActivated(QWidget* window)
{
    auto& order = activationOrder();
    order.erase(std::remove_if(order.begin(), order.end(), [window](const QPointer<QWidget>& w) { return !w || w == window; }),
                order.end());
    order.insert(order.begin(), window);
}

// How many top-level windows have been shown in the run: a window shown after another went takes
// the activation itself, and the one that went must not take it from it.
unsigned& windowsShown()
{
    static unsigned shown = 0;
    return shown;
}

// The window that takes the activation from GONE: a modal window still up (every other window
// waits for it), else GONE's owner (or the owner's owner, where the owner is hidden or
// minimised), else the program's window activated last.
QWidget* successorOf(QWidget* owner, const QWidget* gone)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal != gone && canTakeActivation(modal))
        return modal;
    for (QWidget* o = owner; o; o = o->parentWidget() ? o->parentWidget()->window() : nullptr)
        if (o != gone && canTakeActivation(o))
            return o;
    for (const QPointer<QWidget>& w : activationOrder())
        if (w && w != gone && canTakeActivation(w))
            return w;
    return nullptr;
}

// A top-level window that had the activation went: once the event loop turns, the activation is
// where it should be. A window of the program that has it (one just shown took it) keeps it;
// else its successor is activated, whatever the window manager chose meanwhile.
void topLevelWent(QWidget* gone)
{
    QPointer<QWidget> owner = gone->parentWidget() ? gone->parentWidget()->window() : nullptr;
    QPointer<QWidget> went = gone;
    const unsigned shownBefore = windowsShown();
    const QWidget* goneId = gone; // only compared
    QMetaObject::invokeMethod(qApp, [owner, went, shownBefore, goneId] {
        if (went && went->isVisible())
            return;
        QWidget* active = QApplication::activeWindow();
        if (active && active != goneId && canTakeActivation(active))
            return;
        if (windowsShown() != shownBefore) // a window shown since takes the activation itself
            return;
        if (QWidget* next = successorOf(owner.data(), goneId))
            next->activateWindow();
    }, Qt::QueuedConnection);
}

// A child of the frame that was the active one went: the child that lay beneath it (the topmost
// of the others shown and not minimised, as they lay when it went) becomes the active child, with
// the keyboard in it; with none, the frame's canvas takes the keyboard. A child shown since then
// (one that opened in its place) keeps the activation it took.
void childWent(QMdiSubWindow* gone)
{
    QPointer<QMdiArea> area = gone->mdiArea();
    QPointer<QMdiSubWindow> went = gone;
    std::vector<QPointer<QMdiSubWindow>> beneath; // topmost first
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        if (*it != gone && (*it)->isVisible())
            beneath.emplace_back(*it);
    QMetaObject::invokeMethod(qApp, [area, went, beneath] {
        if (!area || (went && went->isVisible() && went->mdiArea() == area)) // a child is hidden as it is maximised
            return;
        for (QMdiSubWindow* child : area->subWindowList())
            if (child != went && child->isVisible()
                && std::find(beneath.begin(), beneath.end(), child) == beneath.end())
                return; // a child shown since
        QMdiSubWindow* next = nullptr;
        for (const QPointer<QMdiSubWindow>& child : beneath)
            if (child && child->isVisible() && !child->isMinimized()) {
                next = child;
                break;
            }
        if (next && area->activeSubWindow() != next)
            area->setActiveSubWindow(next);
        QWidget* focus = QApplication::focusWidget();
        const bool focusShown = focus && focus->isVisible() && focus->window() == area->window();
        if (next && !(focusShown && next->isAncestorOf(focus))) {
            QWidget* inside = next->widget() ? next->widget()->focusWidget() : nullptr;
            if (!inside || !inside->isVisible())
                inside = next->widget();
            if (inside)
                inside->setFocus(Qt::OtherFocusReason);
        } else if (!next && !focusShown) {
            area->setFocus(Qt::OtherFocusReason);
        }
    }, Qt::QueuedConnection);
}

// --- Return ------------------------------------------------------------------------------------

bool keepsReturn(const QWidget* focus)
{
    for (const QWidget* w = focus; w; w = w->parentWidget()) {
        if (w->property(kKeepsReturn).toBool() || qobject_cast<const QTextEdit*>(w)
            || qobject_cast<const QPlainTextEdit*>(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

// The enabled default push button of the window or of a page on show in it.
PushButton* defaultButtonOf(Window& window)
{
    for (Control* control : window.controlsById())
        if (auto* button = dynamic_cast<PushButton*>(control);
            button && button->isDefault() && button->widget() && button->widget()->isVisible()
            && button->widget()->isEnabled())
            return button;
    for (QObject* child : window.children())
        if (auto* page = qobject_cast<Window*>(child); page && !page->isDestroyed() && page->surface()
            && page->frameWidget() == page->surface() && page->surface()->isVisible()
            && window.surface()->isAncestorOf(page->surface()))
            if (PushButton* button = defaultButtonOf(*page))
                return button;
    return nullptr;
}

// --- the application-wide watch -----------------------------------------------------------------

class Watcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched->isWidgetType() && isActivatable(static_cast<QWidget*>(watched)))
                ++windowsShown();
            break;
        case QEvent::WindowActivate:
            if (watched->isWidgetType() && isActivatable(static_cast<QWidget*>(watched)))
                noteActivated(static_cast<QWidget*>(watched));
            break;
        case QEvent::Hide:
            if (watched->isWidgetType() && !event->spontaneous()) // minimised: the reader's choice
                hidden(static_cast<QWidget*>(watched));
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void hidden(QWidget* widget)
    {
        if (isActivatable(widget)) {
            const QWindow* handle = widget->windowHandle();
            if (QApplication::activeWindow() == widget || (handle && QGuiApplication::focusWindow() == handle))
                topLevelWent(widget);
            return;
        }
        if (auto* sub = qobject_cast<QMdiSubWindow*>(widget))
            childLeaving(sub);
    }
};

// The focusable controls inside a part of the frame (the part itself aside: a child window given
// the focus by Tab passes it on to its first control), in the order of the focus chain.
void collectTabStops(QWidget* top, const QWidget* part, std::vector<QWidget*>& stops)
{
    if (!part || !part->isVisible())
        return;
    int guard = 0;
    for (QWidget* w = top->nextInFocusChain(); w && w != top && guard < 100000; w = w->nextInFocusChain(), ++guard) {
        if (w == part || !part->isAncestorOf(w) || w->focusProxy() || !w->isVisible() || !w->isEnabled()
            || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (std::find(stops.begin(), stops.end(), w) == stops.end())
            stops.push_back(w);
    }
}

} // namespace

void watch()
{
    static bool watching = false;
    if (watching || !qApp)
        return;
    watching = true;
    qApp->installEventFilter(new Watcher(qApp));
}

bool moveFocusInFrame(ShellWindow& frame, bool next)
{
    static bool moving = false; // a widget that passes on the focus it is given moves it itself
    QMainWindow* main = frame.mainWindow();
    if (!main || moving)
        return false;
    const QScopedValueRollback<bool> inMove(moving, true);
    std::vector<QWidget*> stops;
    if (ToolBar* bar = frame.shownToolBar(); bar && bar->widget())
        collectTabStops(main, bar->widget(), stops);
    if (Window* child = frame.activeChild(); child && child->frameWidget() && !child->frameWidget()->isMinimized())
        collectTabStops(main, child->frameWidget(), stops);
    if (stops.empty())
        return false;
    QWidget* focus = QApplication::focusWidget();
    auto at = std::find_if(stops.begin(), stops.end(),
                           [focus](QWidget* w) { return focus && (w == focus || w->isAncestorOf(focus)); });
    QWidget* target = nullptr;
    if (at == stops.end())
        target = next ? stops.front() : stops.back();
    else if (next)
        target = std::next(at) == stops.end() ? stops.front() : *std::next(at);
    else
        target = at == stops.begin() ? stops.back() : *std::prev(at);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void childLeaving(QMdiSubWindow* child)
{
    const QWidget* focus = QApplication::focusWidget();
    if (child->mdiArea() && child->isVisible()
        && (child->mdiArea()->activeSubWindow() == child || (focus && child->isAncestorOf(focus))))
        childWent(child);
}

void keepReturn(QWidget* widget)
{
    if (widget)
        widget->setProperty(kKeepsReturn, true);
}

bool returnPressed(Window& window)
{
    QWidget* focus = QApplication::focusWidget();
    if (QApplication::activePopupWidget() || keepsReturn(focus))
        return true; // theirs: no default button answers, a dialog's own neither
    if (auto* pushed = qobject_cast<QPushButton*>(focus); pushed && window.surface()->isAncestorOf(pushed)) {
        if (pushed->isEnabled())
            pushed->click();
        return true;
    }
    PushButton* button = defaultButtonOf(window);
    if (!button)
        return false;
    button->press();
    return true;
}

} // namespace gui::keys
