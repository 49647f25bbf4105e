#include "platform/gui/KeysAndActivation.h"

#include "platform/gui/PushButton.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/Window.h"
#include "platform/gui/WindowLookup.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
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

// The child that takes the activation from GONE: the one the reader activated last among the
// others on show and not minimised (a click, the window list, Ctrl+Tab or a command that brought
// it forward all activate a child).
QMdiSubWindow* successorChild(const QMdiArea& area, const QMdiSubWindow* gone)
{
    const QList<QMdiSubWindow*> history = area.subWindowList(QMdiArea::ActivationHistoryOrder); // last: latest
    for (auto it = history.crbegin(); it != history.crend(); ++it)
        if (*it != gone && (*it)->isVisible() && !(*it)->isMinimized())
            return *it;
    return nullptr;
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

// --- input that closes a window --------------------------------------------------------------

// The modifier flag a modifier key sets (none for other keys).
Qt::KeyboardModifiers modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    case Qt::Key_AltGr: return Qt::GroupSwitchModifier;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R: return Qt::MetaModifier;
    default: return Qt::NoModifier;
    }
}

// A window (a top-level window or a child of the frame) that closes while a key or mouse button
// that reached it is held down was closed by that input, or while it was held: the rest of that
// input (the key's repeats and release, the releases of the modifiers held with it, the button's
// release) is used up, so that nothing of it acts in the window that takes its place.
class UsedUpInput {
public:
    // True when EVENT is the rest of input that is used up: it goes nowhere. The receiver is
    // not asked anything: key and mouse events also reach the browser engine's own items, objects
    // of a library whose types are its own. The widget a key reaches is the focus widget; the one
    // a button reaches is the widget holding the mouse, or the widget under the pointer.
    bool swallow(QEvent* event)
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (swallowUsedKey(*key)) {
                event->accept(); // no shortcut either
                return true;
            }
            if (!key->isAutoRepeat()) {
                usedModifiers_ &= ~modifierOfKey(key->key()); // pressed anew: its release never came here
                noteHeld(*key);
            }
            break;
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (held_.receiver && sameKey(*key, held_) && !key->isAutoRepeat() && !held_.releasedAt)
                releasing(key->timestamp() ? key->timestamp() : 1);
            const Qt::KeyboardModifiers modifier = modifierOfKey(key->key());
            if (modifier && !(key->modifiers() & ~modifier))
                modifiersReceiver_ = nullptr; // the last modifier held goes up
            if (swallowUsedKey(*key))
                return true;
            if (modifier & usedModifiers_) {
                usedModifiers_ &= ~modifier;
                return true;
            }
            break;
        }
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            heldButton_ = mouse->button();
            buttonReceiver_ = QWidget::mouseGrabber();
            if (!buttonReceiver_)
                buttonReceiver_ = QApplication::widgetAt(mouse->globalPosition().toPoint());
            usedButton_ = Qt::NoButton;
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == heldButton_) {
                heldButton_ = Qt::NoButton;
                buttonReceiver_ = nullptr;
            }
            if (usedButton_ != Qt::NoButton && mouse->button() == usedButton_) {
                usedButton_ = Qt::NoButton;
                return true;
            }
            usedClick_ = Qt::NoButton; // a click of its own since
            break;
        }
        case QEvent::MouseButtonDblClick:
            // The second click of a double click whose first closed a window is a click of its
            // own in the window beneath, not a double click there.
            if (usedClick_ != Qt::NoButton && static_cast<QMouseEvent*>(event)->button() == usedClick_) {
                usedClick_ = Qt::NoButton;
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

    // WINDOW (a top-level window of the program or a child of the frame) hides.
    void windowHidden(const QWidget* window)
    {
        if (reached(window, held_.receiver)) {
            // Held, or going up now: a key that acts on its release (Space on a button) closes the
            // window as that release is delivered, and the repeats that follow are still to come.
            keyUsedUp_ = true;
            usedKey_ = held_;
            usedReleasedAt_ = held_.releasedAt;
            repeatAt_ = 0;
            usedModifiers_ = held_.modifiers;
            held_ = {};
        } else if (reached(window, modifiersReceiver_)) {
            // Closed while modifiers pressed in it are held (by the window manager's key for it).
            usedModifiers_ = QGuiApplication::keyboardModifiers();
            modifiersReceiver_ = nullptr;
        }
        if (heldButton_ != Qt::NoButton && reached(window, buttonReceiver_)) {
            usedButton_ = heldButton_;
            usedClick_ = heldButton_;
            heldButton_ = Qt::NoButton;
            buttonReceiver_ = nullptr;
        }
    }

private:
    struct Key {
        quint32 scanCode = 0;
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        quint64 timestamp = 0;
        QPointer<QWidget> receiver;
        quint64 releasedAt = 0; // its release is on its way (not 0: the time it came)
    };

    // The held key goes up, at time AT: it stays the held key while its release is delivered (the
    // release may act, and close the window), and is no longer held once it is.
    void releasing(quint64 at)
    {
        held_.releasedAt = at;
        QMetaObject::invokeMethod(
            qApp,
            [this, at] {
                if (held_.releasedAt == at)
                    held_ = {};
            },
            Qt::QueuedConnection);
    }

    static bool reached(const QWidget* window, const QWidget* receiver)
    {
        return receiver && (window == receiver || window->isAncestorOf(receiver));
    }
    // The same physical key: by its scan code where the window system gives one.
    static bool sameKey(const QKeyEvent& event, const Key& key)
    {
        if (key.scanCode && event.nativeScanCode())
            return key.scanCode == event.nativeScanCode();
        return key.key == event.key();
    }
    // Whether KEY is the rest of the key that is used up: the press itself passed on to a parent,
    // a repeat of it or its release. A repeat comes as a release and a press at one time; on a
    // loaded machine the window system may not mark them as a repeat, so a press at the time of
    // the release before it is one too. A press at another time is the key pressed anew.
    bool swallowUsedKey(const QKeyEvent& key)
    {
        if (!keyUsedUp_ || !sameKey(key, usedKey_))
            return false;
        if (key.type() == QEvent::KeyRelease) {
            if (!key.isAutoRepeat())
                usedReleasedAt_ = key.timestamp();
            return true;
        }
        const quint64 at = key.timestamp();
        const bool timed = at != 0; // synthetic keys carry no time
        // The press that closed the window, still on its way: a control that does not take it
        // passes it on to its parent (the window's surface, whose default button Return presses).
        if (timed && at == usedKey_.timestamp && !key.isAutoRepeat())
            return true;
        if (key.isAutoRepeat() || (timed && (at == repeatAt_ || (usedReleasedAt_ && at <= usedReleasedAt_ + 2)))) {
            repeatAt_ = at; // the same press may come again, after its shortcut check
            usedReleasedAt_ = 0;
            return true;
        }
        keyUsedUp_ = false;
        return false;
    }

    void noteHeld(const QKeyEvent& event)
    {
        QWidget* widget = QApplication::focusWidget();
        if (!widget)
            widget = QApplication::activeWindow();
        if (!widget)
            return;
        if (const Qt::KeyboardModifiers modifier = modifierOfKey(event.key())) {
            if (!modifiersReceiver_ || !(QGuiApplication::keyboardModifiers() & ~modifier))
                modifiersReceiver_ = widget;
            return;
        }
        if (held_.receiver && sameKey(event, held_) && held_.timestamp == event.timestamp())
            return; // the same press, sent on to a parent or delivered after its shortcut check
        held_ = {event.nativeScanCode(), event.key(), event.modifiers(), event.timestamp(), widget};
    }

    Key held_;
    QPointer<QWidget> modifiersReceiver_; // where the modifiers held now were pressed
    Key usedKey_;
    bool keyUsedUp_ = false;
    quint64 usedReleasedAt_ = 0; // when the used-up key last went up (0: not since its last press)
    quint64 repeatAt_ = 0;       // the time of the last repeat of it that was swallowed
    Qt::KeyboardModifiers usedModifiers_;
    Qt::MouseButton heldButton_ = Qt::NoButton;
    QPointer<QWidget> buttonReceiver_;
    Qt::MouseButton usedButton_ = Qt::NoButton;
    Qt::MouseButton usedClick_ = Qt::NoButton; // its next click is no double click
};

// --- a child shown as an icon ------------------------------------------------------------------

// The child of the frame shown as an icon only whose hidden controls (or the icon itself) have the
// focus: it may stay the active child, and Qt leaves the focus where it was.
QMdiSubWindow* iconWithTheFocus()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(w))
            return child->isMinimized() ? child : nullptr;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// Whether EVENT, a key, is one the controls of a child shown as an icon would take: they never do.
// Modifiers pass (the menu bar and the canvas watch them), and so does Ctrl+Tab (the canvas's
// next child); the shortcuts of the frame's menus answer (no hidden control claims the key
// first); Tab and Shift+Tab move to the frame's toolbar; every other key goes nowhere, the
// child's KEYDOWN included. The focus is on the icon meanwhile; shown again, the child gives it
// back to the control that had it.
bool keyAtAnIcon(QEvent* event)
{
    QMdiSubWindow* icon = iconWithTheFocus();
    if (!icon)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (modifierOfKey(key->key()) || (tab && (key->modifiers() & Qt::ControlModifier)))
        return false; // Ctrl+Tab: the canvas's key for the next child
    if (event->type() == QEvent::ShortcutOverride) {
        event->ignore();
        return true;
    }
    if (tab && !(key->modifiers() & Qt::AltModifier) && event->type() == QEvent::KeyPress)
        if (Window* window = windowOfFrame(icon); window && window->shell())
            moveFocusInFrame(*window->shell(), key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
    return true;
}

// --- the application-wide watch -----------------------------------------------------------------

class Watcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (usedUp_.swallow(event))
            return true;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (keyAtAnIcon(event))
                return true;
            break;
        case QEvent::Show:
            if (watched->isWidgetType() && isActivatable(static_cast<QWidget*>(watched)))
                ++windowsShown();
            break;
        case QEvent::WindowActivate:
            if (watched->isWidgetType() && isActivatable(static_cast<QWidget*>(watched)))
                noteActivated(static_cast<QWidget*>(watched));
            break;
        case QEvent::Hide:
            if (watched->isWidgetType() && !event->spontaneous()) { // minimised: the reader's choice
                auto* widget = static_cast<QWidget*>(watched);
                if (isActivatable(widget) || qobject_cast<QMdiSubWindow*>(widget))
                    usedUp_.windowHidden(widget);
                hidden(widget);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    UsedUpInput usedUp_;

    static void hidden(QWidget* widget)
    {
        if (!isActivatable(widget))
            return;
        const QWindow* handle = widget->windowHandle();
        if (QApplication::activeWindow() == widget || (handle && QGuiApplication::focusWindow() == handle))
            topLevelWent(widget);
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

bool isModifierKey(int key)
{
    return modifierOfKey(key) != Qt::NoModifier;
}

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

void childLeaving(QMdiSubWindow* child, bool maximised)
{
    QMdiArea* area = child->mdiArea();
    const QWidget* focus = QApplication::focusWidget();
    if (!area || !child->isVisible()
        || !(area->activeSubWindow() == child || (focus && child->isAncestorOf(focus))))
        return;
    // Done before the child hides or leaves the canvas: left to itself, the canvas would activate
    // the next child in the order they were made, and the focus, moving out of the hidden child,
    // would pass through another child and activate and raise that one on the way.
    QMdiSubWindow* next = successorChild(*area, child);
    if (!next) {
        area->setFocus(Qt::OtherFocusReason);
        return;
    }
    area->setActiveSubWindow(next); // raises it and gives its focus back
    if (maximised && !next->isMaximized())
        next->showMaximized();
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
