#pragma once

#include "platform/gui/Control.h"
#include "platform/gui/ControlEvent.h"
#include "platform/gui/Error.h"
#include "platform/gui/HyperLabel.h"
#include "platform/gui/Names.h"
#include "platform/gui/Pointer.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include <QWidget>
class QKeyEvent;
class QMouseEvent;

namespace gui {

class Menu;
class ShellWindow;
class Timer;
class ToolBar;
struct Template;

// Show states of Window::show: 0 normal (restored), 1 zoomed (maximised; a child fills the
// frame), 2 iconic (minimised); 3 and a show without a state leave the window where its
// template or its code placed it.
enum class ShowState { Normal = 0, Zoomed = 1, Iconic = 2, Placed = 3 };
ShowState showStateFromNumber(int number);

struct KeyEvent {
    int key = 0;       // Qt::Key
    QString text;      // the character typed, if any
    int modifiers = 0; // Qt::KeyboardModifiers
};

struct MouseEvent {
    int button = 0; // Qt::MouseButton
    QPoint position;
};

// Base of every window: the shell (MDI frame), data windows and dialogs. A window class
// derives from one of the flavours (DataWindow, DialogWindow, DataDialog, ShellWindow), names
// its template, and in its constructor (the window's INIT) runs
//     PREINIT(); build(); ...its own steps...; POSTINIT();
// or simply init() when it has no steps of its own between them.
//
// Names: every handler, command and control is found by name without regard to case.
// Ownership: a window belongs to its owner (nullptr: the application) and is destroyed with
// it; create windows with `new CLASS(owner)`.
// Events: the virtual methods named after the platform's events run when the event happens;
// an override runs the base's handling first where the window's own handling comes first
// ("the data window's own handling").
class Window : public QObject {
    Q_OBJECT

public:
    ~Window() override;

    // --- names and labels -------------------------------------------------------------
    // The window's name: its class name, upper case (the template name upper-cased unless
    // the class sets its label).
    const QString& name() const { return label_.name; }
    const HyperLabel& label() const { return label_; }
    void setLabel(const HyperLabel& label);
    QString caption() const;
    void setCaption(const QString& caption);

    Window* owner() const { return owner_; }
    // The frame this window lives under (itself for the frame), or nullptr.
    ShellWindow* shell() const;
    const Template* windowTemplate() const { return template_; }

    // --- building ---------------------------------------------------------------------
    // PREINIT(); build(); POSTINIT(): for a constructor with no steps of its own.
    void init();
    // Makes the window and every control of its template. Runs once.
    void build();
    bool isBuilt() const { return built_; }

    // --- controls ---------------------------------------------------------------------
    // The control of that name; throws gui::Error naming window and control when the
    // template has no such control or it is of another class.
    template <class T = Control>
    T& control(std::string_view controlName) const
    {
        Control& found = controlOrThrow(controlName);
        if constexpr (std::is_same_v<T, Control>) {
            return found;
        } else {
            if (auto* typed = dynamic_cast<T*>(&found))
                return *typed;
            throwWrongKind(found);
        }
    }
    template <class T = Control>
    T* findControl(std::string_view controlName) const
    {
        return dynamic_cast<T*>(findControlByName(controlName));
    }
    Control* findControlById(int id) const;
    std::vector<Control*> controls() const;
    // The controls in the order of their ids.
    std::vector<Control*> controlsById() const;
    // Gives every control, in id order, the label of its own name and caption.
    void labelControls();
    // Takes a control made in code (on a toolbar, say) into the window's controls: found by
    // name, its events reach this window, and it goes with the window.
    Control& addControl(std::unique_ptr<Control> control);

    // --- showing ----------------------------------------------------------------------
    virtual void show(ShowState state = ShowState::Placed);
    void show(int stateNumber) { show(showStateFromNumber(stateNumber)); }
    void hide();
    bool isVisible() const;
    bool isIconic() const;
    bool isZoomed() const;
    // Whether the window was maximised when it began to end: when ENDWINDOW or the close box
    // began, before CLOSE ran (a CLOSE may restore it, as a cascade of the frame's children
    // does); else now.
    bool wasZoomedAtEnd() const;
    void toTop();
    void setFocus();
    // Gives the focus to a widget of the window (setFocus, a control's setFocus). A child of the
    // frame not yet shown takes it when it is shown.
    void giveFocus(QWidget* widget);
    // Whether the keyboard focus is on one of the window's controls (or on a widget inside one).
    bool controlHasFocus() const;
    // For an EXPOSE that puts the focus on a control: every exposure puts it there (moving
    // within the window exposes nothing), but a child window of the frame behind the current one
    // never takes it: the reader's view stays where it is.
    void focusOnRepaint(std::string_view controlName);
    void enableSystemMenu(bool on = true);
    // Centres the window on the screen's work area, now and again whenever it grows.
    void centreOnScreen();
    // Runs EXPOSE now: the program's own repaint request.
    void repaint();

    // --- ending -----------------------------------------------------------------------
    // ENDWINDOW: runs CLOSE, then destroys the window. The close box does the same.
    virtual void endWindow();
    // DESTROY: hides the window and takes it out of its owner's and its frame's lists at
    // once; frees it (and the windows it owns) later from the event loop. Runs no CLOSE.
    // A handler may destroy its own window or its owner and return normally.
    void destroy();
    bool isDestroyed() const { return destroyed_; }

    // --- handlers and dispatch -------------------------------------------------------
    // Registers the handler of that name (a push button of that name, a command, a send).
    void on(std::string_view handlerName, std::function<void()> handler);
    template <class C>
    void on(std::string_view handlerName, void (C::*method)())
    {
        C* self = static_cast<C*>(this);
        on(handlerName, [self, method] { (self->*method)(); });
    }
    bool hasHandler(std::string_view handlerName) const;
    // Runs the handler of that name; false when the window has none.
    bool send(std::string_view handlerName);
    // A command by name: the handler of that name, else the window class of that name made
    // with this window as owner and shown. False when neither exists.
    bool command(std::string_view commandName);
    // A command id from this window's menu, toolbar or accelerators: the menu's label for
    // the id names the command. False when the menu has no label for it.
    bool command(int commandId);

    // --- menu and toolbar -------------------------------------------------------------
    // Replaces the window's menu whole (the old one is dropped); the menu's toolbar becomes
    // the window's toolbar. The frame shows the active child's menu when it has one.
    void setMenu(std::unique_ptr<Menu> menu);
    Menu* menu() const { return menu_.get(); }
    // Replaces the toolbar the window shows; with a menu, it becomes the menu's toolbar.
    void setToolBar(std::unique_ptr<ToolBar> toolBar);
    ToolBar* toolBar() const;

    // --- look ---------------------------------------------------------------------------
    void setIcon(const QIcon& icon);
    void setSmallIcon(const QIcon& icon);
    QIcon icon() const;
    // The mouse pointer over the window and its controls.
    void setPointer(Pointer pointer);
    Pointer pointer() const { return pointer_; }

    // --- geometry (pixels; origin top left of the owner's canvas, or of the screen) -------
    QPoint origin() const;
    void setOrigin(const QPoint& origin);
    QSize size() const;
    void setSize(const QSize& size);
    // The client area that controls (or, in the frame, child windows) lie in.
    QRect canvasArea() const;

    // --- size from the font --------------------------------------------------------------
    // Grows the window's dialog units, across and down alike, by the least factor at which no
    // text of its template (fixed texts, captions of buttons, check boxes, radio buttons and
    // groups) of the window or of its pages is cut in its font: the window, its pages and every
    // control of theirs grow together, and every text keeps its font. Data put into edits and
    // lists never counts, and the window never grows past the screen's available area (a window
    // of its own that grew is moved back inside it). Never shrinks. Runs when the window is shown
    // (and when a page is built into a window on the screen); a page asks the window it lies in.
    void fitToText();
    // The factor the window's dialog units have grown by (1: as the template's font gives them).
    double unitsScale() const { return unitsScale_; }

    // --- timers -------------------------------------------------------------------------
    // A timer on the program's clock whose ticks run TIMER(). Runs until the window goes.
    void registerTimer(int seconds, bool oneShot);

    // --- platform events ----------------------------------------------------------------
    virtual void PREINIT() {}
    virtual void POSTINIT() {}
    virtual void EXPOSE() {}
    virtual void CLOSE() {}
    virtual void RESIZE() {}
    virtual void FOCUSCHANGE(bool /*gained*/) {}
    virtual void KEYDOWN(const KeyEvent&) {}
    virtual void MOUSEBUTTONDOWN(const MouseEvent&) {}
    virtual void TIMER() {}
    virtual void LISTBOXSELECT(const ControlEvent&) {}
    virtual void LISTBOXCLICK(const ControlEvent&) {}
    virtual void EDITCHANGE(const ControlEvent&) {}
    virtual void TREEVIEWSELECTIONCHANGED(const ControlEvent&) {}
    virtual void TREEVIEWMOUSEBUTTONDOUBLECLICK(const ControlEvent&) {}
    virtual void VERTICALSLIDE(const ControlEvent&) {}
    virtual void HORIZONTALSLIDE(const ControlEvent&) {}
    virtual void TABSELECT(const ControlEvent&) {}

    // --- for controls and the rest of the layer ------------------------------------------
    // Runs the event method for a reader's action on a control, guarded.
    void notify(const ControlEvent& event);
    // The widget the controls live on, and the outermost widget of the window.
    QWidget* surface() const { return surface_; }
    QWidget* frameWidget() const { return frame_; }
    // Runs `step` as a step of this window: errors go to the error dialog and the window is
    // kept alive until the step returns.
    void guarded(const QString& what, const std::function<void()>& step);
    // True while a handler of this window or of a window it owns is running.
    bool isBusy() const;
    // The window system exposed the window (shown, restored, resized, brought to the top,
    // uncovered): its EXPOSE, and that of the pages on show in it, runs once the event loop turns;
    // nothing while an EXPOSE is running at this level of the event loop.
    void exposed();
    // The window became the active one or stopped being it: an activation exposes the window
    // unless its EXPOSE has run since it was last active.
    void activationChanged(bool active);

    // How many EXPOSEs have run in the process, and for this window: the program at rest runs none.
    static std::uint64_t exposesRun();
    int timesExposed() const { return timesExposed_; }

    // Every window alive and not destroyed, in creation order.
    static std::vector<Window*> all();
    // Frees the destroyed windows whose handlers have returned (the event loop does this by
    // itself; tests call it to settle).
    static void freeDestroyed();

protected:
    enum class Flavour { Shell, Data, Dialog };

    Window(Flavour flavour, Window* owner, const Template* windowTemplate);

    // Makes the surface and the outermost widget; the flavours differ here.
    virtual void makeWidgets();
    // Called by destroy() before the widgets go, to leave the frame's lists.
    virtual void leaveLists();
    void setSurface(QWidget* surface, QWidget* frame);
    // The first control on show that Tab reaches (a tab control's tabs only where nothing else
    // takes the focus), or nullptr.
    QWidget* firstTabStop() const;
    // Pages on show give the focus that was set on one of their controls while out of sight.
    void givePagesFocus();
    // The widget a top-level window of this one is made under: the owner's window; for a window
    // the application owns, the frame's, when there is one, so that the window stays on show
    // above the frame (a click on the frame never hides it) while its owner stays the application.
    QWidget* topLevelParent() const;
    // Keeps the window alive across a wait (a modal loop) as a running handler does.
    void enterBusy() { ++busy_; }
    void leaveBusy() { --busy_; }
    Flavour flavour() const { return flavour_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ShellWindow;
    friend class WindowEvents;

    Control& controlOrThrow(std::string_view controlName) const;
    // Throws gui::Error: the control is not of the class asked for.
    [[noreturn]] void throwWrongKind(const Control& found) const;
    Control* findControlByName(std::string_view controlName) const;
    void makeControls();
    void scheduleExpose();
    void runExpose();
    void closeBoxPressed();
    std::vector<Window*> ownedWindows() const;
    // A page: a window of a child template that lies inside its owner's canvas.
    bool isPage() const;
    // The window a page lies in, through pages of pages; the window itself when it is no page.
    Window* pageHost();
    void collectPages(std::vector<Window*>& family);
    void rescale(double ratio);
    void placeCentred();

    Flavour flavour_;
    Window* owner_;
    const Template* template_;
    HyperLabel label_;
    QString pendingCaption_;
    QPointer<QWidget> surface_;
    QPointer<QWidget> frame_;
    std::vector<std::unique_ptr<Control>> controls_;
    QHash<QString, std::function<void()>> handlers_;
    std::unique_ptr<Menu> menu_;
    std::unique_ptr<ToolBar> toolBar_;
    std::vector<std::unique_ptr<Timer>> timers_;
    QIcon icon_;
    QIcon smallIcon_;
    Pointer pointer_ = Pointer::Arrow;
    bool built_ = false;
    bool destroyed_ = false;
    std::optional<bool> zoomedAtEnd_; // maximised when ENDWINDOW began
    bool exposeScheduled_ = false;
    bool inExpose_ = false;
    bool exposedSinceActive_ = false;
    // The control that takes the focus when the window (a child of the frame not yet shown) or the
    // page (one whose tab is not on show) comes on show.
    QPointer<QWidget> focusOnShow_;
    // Whether the program gave a control on show the focus before the window was first shown; if
    // not, its first tab stop takes it then.
    bool focusGiven_ = false;
    bool shownOnce_ = false;
    int timesExposed_ = 0;
    bool centred_ = false;
    double unitsScale_ = 1.0;
    int busy_ = 0;
    std::uint64_t serial_ = 0;
};

} // namespace gui
