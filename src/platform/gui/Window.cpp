#include "platform/gui/Window.h"

#include "platform/gui/Accelerator.h"
#include "platform/gui/ControlKinds.h"
#include "platform/gui/ErrorDialog.h"
#include "platform/gui/Exposure.h"
#include "platform/gui/KeysAndActivation.h"
#include "platform/gui/Menu.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/Template.h"
#include "platform/gui/Timer.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/WindowClasses.h"
#include "platform/gui/WindowLookup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace gui {

namespace {

std::vector<Window*>& liveWindows()
{
    static std::vector<Window*> windows;
    return windows;
}

std::vector<QPointer<Window>>& pendingFrees()
{
    static std::vector<QPointer<Window>> pending;
    return pending;
}

bool& freeScheduled()
{
    static bool scheduled = false;
    return scheduled;
}

void freeDestroyedWindows();

void scheduleFree()
{
    if (freeScheduled() || !QCoreApplication::instance())
        return;
    freeScheduled() = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { freeDestroyedWindows(); },
                              Qt::QueuedConnection);
}

void freeDestroyedWindows()
{
    freeScheduled() = false;
    std::vector<QPointer<Window>> pending;
    pending.swap(pendingFrees());
    for (const QPointer<Window>& window : pending) {
        if (!window)
            continue;
        if (window->isBusy()) {
            pendingFrees().push_back(window); // a handler of it is still running
            continue;
        }
        delete window.data();
    }
    if (!pendingFrees().empty())
        scheduleFree();
}

Qt::CursorShape cursorShape(Pointer pointer)
{
    switch (pointer) {
    case Pointer::Arrow: return Qt::ArrowCursor;
    case Pointer::Cross: return Qt::CrossCursor;
    case Pointer::IBeam: return Qt::IBeamCursor;
    case Pointer::SizeAll: return Qt::SizeAllCursor;
    case Pointer::Hand: return Qt::PointingHandCursor;
    case Pointer::Busy: return Qt::WaitCursor;
    case Pointer::ArrowBusy: return Qt::BusyCursor;
    }
    return Qt::ArrowCursor;
}

// A window's icon as the window system takes it: the small icon at the sizes of captions and
// title bars (up to 24 pixels; drawn at 16 and centred, never blurred), the large one above;
// either stands in for the other when it is missing.
QIcon frameIcon(const QIcon& large, const QIcon& small)
{
    if (small.isNull())
        return large;
    if (large.isNull())
        return small;
    constexpr int kSmall = 16;
    const QPixmap smallPicture = small.pixmap(QSize(kSmall, kSmall))
                                     .scaled(kSmall, kSmall, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QIcon both;
    both.addPixmap(smallPicture);
    for (int side = 18; side <= 24; side += 2) {
        QPixmap padded(side, side);
        padded.fill(Qt::transparent);
        QPainter painter(&padded);
        painter.drawPixmap((side - smallPicture.width()) / 2, (side - smallPicture.height()) / 2, smallPicture);
        painter.end();
        both.addPixmap(padded);
    }
    for (int side : {32, 48})
        both.addPixmap(large.pixmap(QSize(side, side)).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return both;
}

bool isInside(const QWidget* widget, const QWidget* area)
{
    return widget && area && (widget == area || area->isAncestorOf(widget));
}

// Sends focus changes to the windows they concern, once for the whole application.
void watchFocus()
{
    static bool watching = false;
    if (watching || !qApp)
        return;
    watching = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
        for (Window* window : Window::all()) {
            QWidget* surface = window->surface();
            const bool was = isInside(old, surface);
            const bool is = isInside(now, surface);
            if (was != is && window->isBuilt())
                window->guarded(QStringLiteral("FOCUSCHANGE"), [window, is] { window->FOCUSCHANGE(is); });
        }
    });
}

// Whether the widget lies in a child window of the frame other than the current one.
bool isBehindCurrentView(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<const QMdiSubWindow*>(w))
            return sub->mdiArea() && sub->mdiArea()->currentSubWindow() != sub;
    return false;
}

} // namespace

Window* windowOfWidget(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        // The pointer is only compared until the live list vouches for it.
        if (const QObject* marked = widget->property("gui.window").value<QObject*>()) {
            const auto& live = liveWindows();
            const auto found = std::find_if(live.begin(), live.end(), [marked](const Window* w) { return w == marked; });
            return found != live.end() ? *found : nullptr;
        }
        if (widget->isWindow())
            return nullptr;
    }
    return nullptr;
}

Window* windowOfFrame(const QWidget* widget)
{
    Window* window = windowOfWidget(widget);
    return window && window->frameWidget() == widget ? window : nullptr;
}

ShowState showStateFromNumber(int number)
{
    switch (number) {
    case 0: return ShowState::Normal;
    case 1: return ShowState::Zoomed;
    case 2: return ShowState::Iconic;
    default: return ShowState::Placed;
    }
}

Pointer pointerFromNumber(int number)
{
    switch (number) {
    case 1: return Pointer::Cross;
    case 2: return Pointer::IBeam;
    case 3: return Pointer::SizeAll;
    case 4: return Pointer::Hand;
    case 5: return Pointer::Busy;
    case 6: return Pointer::ArrowBusy;
    default: return Pointer::Arrow;
    }
}

const QString& ControlEvent::name() const
{
    return control.name();
}

Window::Window(Flavour flavour, Window* owner, const Template* windowTemplate)
    : QObject(owner), flavour_(flavour), owner_(owner), template_(windowTemplate)
{
    label_.name = windowTemplate ? canonicalName(windowTemplate->name) : QStringLiteral("WINDOW");
    static std::uint64_t serial = 0;
    serial_ = ++serial;
    liveWindows().push_back(this);
    watchFocus();
    exposure::watch();
    keys::watch();
}

Window::~Window()
{
    auto& live = liveWindows();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (!destroyed_) {
        destroyed_ = true;
        leaveLists();
    }
    // Owned windows go first, while this window's widgets still hold theirs.
    for (Window* owned : ownedWindows())
        delete owned;
    timers_.clear();
    if (frame_)
        delete frame_.data();
    else if (surface_)
        delete surface_.data();
    controls_.clear();
    menu_.reset();
    toolBar_.reset();
}

void Window::freeDestroyed()
{
    freeDestroyedWindows();
}

std::vector<Window*> Window::all()
{
    std::vector<Window*> result;
    for (Window* window : liveWindows())
        if (!window->destroyed_)
            result.push_back(window);
    return result;
}

std::vector<Window*> Window::ownedWindows() const
{
    std::vector<Window*> owned;
    for (QObject* child : children())
        if (auto* window = qobject_cast<Window*>(child))
            owned.push_back(window);
    return owned;
}

void Window::setLabel(const HyperLabel& label)
{
    label_ = label;
    label_.name = canonicalName(label.name);
    if (!label.caption.isEmpty())
        setCaption(label.caption);
}

QString Window::caption() const
{
    return pendingCaption_;
}

void Window::setCaption(const QString& caption)
{
    pendingCaption_ = caption;
    if (surface_)
        surface_->setWindowTitle(caption);
    if (frame_ && frame_ != surface_)
        frame_->setWindowTitle(caption);
}

ShellWindow* Window::shell() const
{
    for (const Window* window = this; window; window = window->owner_)
        if (window->flavour_ == Flavour::Shell)
            return static_cast<ShellWindow*>(const_cast<Window*>(window));
    return nullptr;
}

void Window::init()
{
    PREINIT();
    build();
    POSTINIT();
}

void Window::build()
{
    if (built_)
        return;
    built_ = true;
    makeWidgets();
    if (template_) {
        surface_->setFont(template_->qfont());
        makeControls();
        if (pendingCaption_.isEmpty())
            pendingCaption_ = fromTable(template_->caption);
    }
    setCaption(pendingCaption_);
    if (!icon_.isNull() || !smallIcon_.isNull())
        frame_->setWindowIcon(frameIcon(icon_, smallIcon_));
    if (pointer_ != Pointer::Arrow)
        setPointer(pointer_);
    surface_->installEventFilter(this);
    if (frame_ && frame_ != surface_)
        frame_->installEventFilter(this);
    // A window grows to fit its texts when it is shown, after its own steps have set fonts and
    // texts; a page built into a window already on the screen makes it grow now.
    if (isPage() && pageHost()->isVisible())
        fitToText();
}

void Window::setSurface(QWidget* surface, QWidget* frame)
{
    surface_ = surface;
    frame_ = frame ? frame : surface;
    surface_->setProperty("gui.window", QVariant::fromValue(static_cast<QObject*>(this)));
    frame_->setProperty("gui.window", QVariant::fromValue(static_cast<QObject*>(this)));
}

QWidget* Window::topLevelParent() const
{
    if (owner_)
        return owner_->frame_ ? owner_->frame_->window() : nullptr;
    for (Window* window : liveWindows())
        if (window->flavour_ == Flavour::Shell && !window->destroyed_ && window->frame_)
            return window->frame_->window();
    return nullptr;
}

void Window::makeWidgets()
{
    // The base makes an owned top-level window; the flavours place theirs.
    QWidget* parent = topLevelParent();
    auto* surface = new QWidget(parent, Qt::Window);
    setSurface(surface, surface);
    if (template_) {
        const DialogUnits units(template_->qfont());
        surface->resize(units.size(template_->width, template_->height));
    }
}

void Window::leaveLists()
{
    // A frame is in no frame's lists, and the search starts at the owner: from ~Window a frame
    // is no longer a ShellWindow and must not be taken for one.
    if (flavour_ == Flavour::Shell || !owner_)
        return;
    if (ShellWindow* frame = owner_->shell())
        frame->removeChild(*this);
}

void Window::makeControls()
{
    const DialogUnits units(template_->qfont());
    for (const ControlSpec& spec : template_->controls) {
        std::unique_ptr<Control> control = controlkinds::create(*this, spec, surface_);
        control->setGeometry(units.rect(spec.x, spec.y, spec.width, spec.height));
        control->setCaption(fromTable(spec.caption));
        if (spec.style & style::Disabled)
            control->disable();
        if (spec.style & style::Hidden)
            control->hide();
        if (QWidget* widget = control->widget())
            widget->installEventFilter(this);
        controls_.push_back(std::move(control));
    }
    for (const auto& control : controls_)
        control->windowBuilt();
}

Control* Window::findControlByName(std::string_view controlName) const
{
    const QString wanted = canonicalName(controlName);
    for (const auto& control : controls_)
        if (control->name() == wanted)
            return control.get();
    return nullptr;
}

Control& Window::controlOrThrow(std::string_view controlName) const
{
    if (Control* found = findControlByName(controlName))
        return *found;
    throw Error(QStringLiteral("Window %1 has no control %2.").arg(name(), canonicalName(controlName)));
}

void Window::throwWrongKind(const Control& found) const
{
    throw Error(QStringLiteral("Control %1 of window %2 is a %3.").arg(found.name(), name(), found.kind()));
}

Control* Window::findControlById(int id) const
{
    for (const auto& control : controls_)
        if (control->id() == id)
            return control.get();
    return nullptr;
}

Control& Window::addControl(std::unique_ptr<Control> control)
{
    if (QWidget* widget = control->widget())
        widget->installEventFilter(this);
    controls_.push_back(std::move(control));
    return *controls_.back();
}

std::vector<Control*> Window::controls() const
{
    std::vector<Control*> result;
    for (const auto& control : controls_)
        result.push_back(control.get());
    return result;
}

std::vector<Control*> Window::controlsById() const
{
    std::vector<Control*> result = controls();
    std::sort(result.begin(), result.end(), [](const Control* a, const Control* b) { return a->id() < b->id(); });
    return result;
}

void Window::labelControls()
{
    for (Control* control : controlsById())
        control->setLabel({control->name(), control->caption(), QString(), QString()});
}

bool Window::isPage() const
{
    return template_ && (template_->style & style::Child) && owner_;
}

Window* Window::pageHost()
{
    Window* host = this;
    while (host->isPage())
        host = host->owner_;
    return host;
}

void Window::collectPages(std::vector<Window*>& family)
{
    family.push_back(this);
    for (Window* owned : ownedWindows())
        if (owned->isPage() && owned->built_ && !owned->destroyed_)
            owned->collectPages(family);
}

namespace {

// The screen a window is on (or will be on), and the area of it that windows may take.
QRect availableArea(const QWidget* frame)
{
    const QScreen* screen = frame && frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// What the window's frame adds around its surface: the sub-window's caption and border in the
// frame; for a window of its own, what the window manager put around it once shown, and before
// that a caption's height and a thin border.
QSize frameDecoration(const QWidget* frame, const QWidget* surface)
{
    if (!frame->isWindow())
        return frame->size() - surface->size();
    if (frame->isVisible() && frame->frameGeometry().size() != frame->size())
        return frame->frameGeometry().size() - frame->size();
    if (frame->windowFlags() & Qt::FramelessWindowHint)
        return QSize();
    constexpr int kBorder = 4;
    const int caption = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
    return QSize(2 * kBorder, caption + 2 * kBorder);
}

// The largest units scale at which the window, growing from SCALE with every box, still fits
// the screen's available area.
double largestScaleOnScreen(const Window& host, double scale)
{
    const QWidget* frame = host.frameWidget();
    const QWidget* surface = host.surface();
    const QRect area = availableArea(frame);
    if (!frame || !surface || area.isEmpty())
        return scale;
    QSize now = surface->size();
    if (const Template* t = host.windowTemplate(); t && (frame->isMaximized() || frame->isMinimized())) {
        const QSize fromTemplate = DialogUnits(t->qfont()).size(t->width, t->height);
        now = QSize(static_cast<int>(fromTemplate.width() * scale), static_cast<int>(fromTemplate.height() * scale));
    }
    const QSize room = area.size() - frameDecoration(frame, surface);
    if (now.width() <= 0 || now.height() <= 0 || room.width() <= 0 || room.height() <= 0)
        return scale;
    const double most = scale * std::min(static_cast<double>(room.width()) / now.width(),
                                         static_cast<double>(room.height()) / now.height());
    return std::floor(most * 100 + 1e-6) / 100; // whole hundredths, down
}

// Moves a window of its own that reaches past the screen's available area back inside it.
void keepOnScreen(QWidget* frame)
{
    if (!frame || !frame->isWindow())
        return;
    const QRect area = availableArea(frame);
    const QRect outer = frame->frameGeometry();
    if (area.isEmpty() || area.contains(outer))
        return;
    const int left = std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width()));
    const int top = std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height()));
    frame->move(frame->pos() + QPoint(left - outer.left(), top - outer.top()));
}

} // namespace

void Window::fitToText()
{
    if (Window* host = pageHost(); host != this) {
        host->fitToText();
        return;
    }
    if (!built_ || !surface_)
        return;
    std::vector<Window*> family;
    collectPages(family);
    bool grewAtAll = false;
    // Geometry is whole pixels: a growth may leave a text a pixel short, so look again.
    for (int round = 0; round < 3; ++round) {
        double wanted = 1.0;
        for (const Window* member : family) {
            wanted = std::max(wanted, member->unitsScale_);
            for (const auto& control : member->controls_) {
                QWidget* widget = control->widget();
                if (!control->isVisible() || !widget || !member->surface_->isAncestorOf(widget))
                    continue;
                wanted = std::max(wanted, member->unitsScale_ * control->textCrowding());
            }
        }
        wanted = std::ceil(wanted * 100 - 1e-6) / 100; // whole hundredths
        // Texts never take a window past the screen: there a text is cut rather than the window.
        wanted = std::min(wanted, largestScaleOnScreen(*this, unitsScale_));
        bool grew = false;
        for (Window* member : family) {
            if (wanted <= member->unitsScale_ + 1e-9)
                continue;
            member->rescale(wanted / member->unitsScale_);
            member->unitsScale_ = wanted;
            grew = true;
        }
        if (!grew)
            break;
        grewAtAll = true;
    }
    if (centred_)
        placeCentred();
    else if (grewAtAll)
        keepOnScreen(frame_);
}

void Window::rescale(double ratio)
{
    const auto scaled = [ratio](const QRect& rect) {
        const int left = static_cast<int>(std::lround(rect.x() * ratio));
        const int top = static_cast<int>(std::lround(rect.y() * ratio));
        const int right = static_cast<int>(std::lround((rect.x() + rect.width()) * ratio));
        const int bottom = static_cast<int>(std::lround((rect.y() + rect.height()) * ratio));
        return QRect(left, top, right - left, bottom - top);
    };
    for (const auto& control : controls_)
        if (QWidget* widget = control->widget(); widget && surface_->isAncestorOf(widget))
            control->setGeometry(scaled(control->box()));
    const QSize canvas = scaled(QRect(QPoint(), surface_->size())).size();
    if (frame_ == surface_) {
        if (isPage())
            surface_->setGeometry(QRect(scaled(surface_->geometry()).topLeft(), canvas));
        else if (surface_->minimumSize() == surface_->maximumSize())
            surface_->setFixedSize(canvas); // a dialog frame of a fixed size
        else if (!surface_->isMaximized() && !surface_->isMinimized())
            surface_->resize(canvas);
        return;
    }
    surface_->resize(canvas);
    if (frame_ && !frame_->isMaximized() && !frame_->isMinimized())
        frame_->resize(canvas.grownBy(frame_->contentsMargins()));
}

void Window::centreOnScreen()
{
    build();
    centred_ = true;
    placeCentred();
}

void Window::placeCentred()
{
    if (!frame_ || !frame_->isWindow())
        return;
    const QRect area = availableArea(frame_);
    if (area.isEmpty())
        return;
    const QSize size = frame_->frameGeometry().size();
    frame_->move(area.topLeft()
                 + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2));
}

void Window::show(ShowState state)
{
    if (destroyed_)
        return;
    build();
    fitToText();
    QWidget* frame = frame_;
    switch (state) {
    case ShowState::Normal: frame->showNormal(); break;
    case ShowState::Zoomed: frame->showMaximized(); break;
    case ShowState::Iconic: frame->showMinimized(); break;
    case ShowState::Placed: frame->show(); break;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
        if (sub->mdiArea() && state != ShowState::Iconic)
            sub->mdiArea()->setActiveSubWindow(sub);
    } else if (frame->isWindow() && state != ShowState::Iconic) {
        frame->raise();
        frame->activateWindow();
    }
    if (QPointer<QWidget> focus = std::exchange(focusOnShow_, nullptr))
        focus->setFocus(Qt::OtherFocusReason);
    givePagesFocus();
    // A fresh window that the program gave no focus starts with the keyboard on its first tab
    // stop, never on a control out of sight.
    if (!std::exchange(shownOnce_, true) && !focusGiven_ && state != ShowState::Iconic)
        if (QWidget* stop = firstTabStop())
            giveFocus(stop);
}

void Window::hide()
{
    if (frame_)
        frame_->hide();
}

bool Window::isVisible() const
{
    return frame_ && !destroyed_ && frame_->isVisible();
}

bool Window::isIconic() const
{
    return frame_ && frame_->isMinimized();
}

bool Window::isZoomed() const
{
    return frame_ && frame_->isMaximized();
}

bool Window::wasZoomedAtEnd() const
{
    return zoomedAtEnd_.value_or(isZoomed());
}

void Window::toTop()
{
    if (!frame_)
        return;
    // A child not yet shown is only put on top: made active while hidden, it would take the
    // maximised state of the active child without its size, and show as a bare rectangle.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame_.data()); sub && sub->mdiArea() && sub->isVisible())
        sub->mdiArea()->setActiveSubWindow(sub);
    frame_->raise();
    if (frame_->isWindow())
        frame_->activateWindow();
}

void Window::setFocus()
{
    // The window takes the keyboard as a dialog does: on its first tab stop.
    QWidget* stop = firstTabStop();
    giveFocus(stop ? stop : surface_.data());
}

void Window::givePagesFocus()
{
    for (Window* owned : ownedWindows())
        if (owned->isPage() && owned->surface_ && owned->surface_->isVisible()) {
            if (QPointer<QWidget> focus = std::exchange(owned->focusOnShow_, nullptr))
                owned->giveFocus(focus);
            owned->givePagesFocus();
        }
}

QWidget* Window::firstTabStop() const
{
    if (!surface_)
        return nullptr;
    QWidget* tabs = nullptr;
    int guard = 0;
    for (QWidget* w = surface_->nextInFocusChain(); w && w != surface_ && guard < 100000; w = w->nextInFocusChain(), ++guard) {
        if (!surface_->isAncestorOf(w) || w->focusProxy() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)
            || !w->isVisibleTo(surface_))
            continue;
        if (qobject_cast<QTabBar*>(w)) { // its keys only switch pages: the page's controls come first
            if (!tabs)
                tabs = w;
            continue;
        }
        return w;
    }
    return tabs;
}

void Window::giveFocus(QWidget* widget)
{
    if (!widget)
        return;
    // A control of a page whose tab is not on show takes the focus when the page comes on show:
    // given it now, the keys would go to a control out of sight.
    for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (Window* page = windowOfWidget(w); page && page->isPage() && page->surface_ == w && w->isHidden()) {
            page->focusOnShow_ = widget;
            return;
        }
    if (widget != surface_ && widget->isVisibleTo(surface_))
        for (Window* w = this; w; w = w->isPage() ? w->owner_ : nullptr)
            w->focusGiven_ = true;
    // A child of the frame not yet shown takes the focus when it is shown: given it now, it would
    // become the active child while hidden and take a maximised child's state without its size.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const auto* sub = qobject_cast<const QMdiSubWindow*>(w)) {
            if (Window* child = windowOfFrame(sub); child && !sub->isVisible()) {
                child->focusOnShow_ = widget;
                return;
            }
            break;
        }
    }
    widget->setFocus(Qt::OtherFocusReason);
}

bool Window::controlHasFocus() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus && surface_ && focus != surface_ && surface_->isAncestorOf(focus);
}

void Window::focusOnRepaint(std::string_view controlName)
{
    // A window behind the active view (a probe window whose fetch opened a page over it) repaints
    // too, and must not pull the focus, and with it the reader's view, back to itself.
    if (isBehindCurrentView(surface_))
        return;
    controlOrThrow(controlName).setFocus();
}

void Window::enableSystemMenu(bool on)
{
    if (!frame_ || !frame_->isWindow() || qobject_cast<QMdiSubWindow*>(frame_.data()))
        return;
    // The caption names exactly the buttons it carries: without the system menu a window has
    // none (a window manager given no buttons at all would offer every one of them).
    Qt::WindowFlags flags = frame_->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowSystemMenuHint, on);
    flags.setFlag(Qt::WindowCloseButtonHint, on);
    if (frame_->windowType() != Qt::Dialog) {
        flags.setFlag(Qt::WindowMinimizeButtonHint, on);
        flags.setFlag(Qt::WindowMaximizeButtonHint, on);
    }
    frame_->setWindowFlags(flags);
}

void Window::repaint()
{
    runExpose();
}

void Window::scheduleExpose()
{
    if (exposeScheduled_ || destroyed_)
        return;
    exposeScheduled_ = true;
    QMetaObject::invokeMethod(this, [this] {
        exposeScheduled_ = false;
        runExpose();
    }, Qt::QueuedConnection);
}

void Window::exposed()
{
    if (!built_ || destroyed_ || exposure::runningHere())
        return;
    scheduleExpose();
    // The pages on show in it are exposed with it.
    for (Window* owned : ownedWindows())
        if (owned->isPage() && owned->surface_ && owned->surface_->isVisible())
            owned->exposed();
}

void Window::activationChanged(bool active)
{
    if (!active) {
        exposedSinceActive_ = false;
        return;
    }
    // Shown and active at once, or exposed again before the activation arrived: one EXPOSE.
    if (!exposedSinceActive_)
        exposed();
}

void Window::runExpose()
{
    if (destroyed_ || inExpose_ || !built_)
        return;
    exposedSinceActive_ = true;
    // While it runs, what it changes exposes no window at this level of the event loop.
    const QScopedValueRollback<bool> inside(inExpose_, true);
    const exposure::Running running;
    ++timesExposed_;
    guarded(QStringLiteral("EXPOSE"), [this] { EXPOSE(); });
}

std::uint64_t Window::exposesRun()
{
    return exposure::runs();
}

void Window::endWindow()
{
    if (destroyed_)
        return;
    if (!zoomedAtEnd_)
        zoomedAtEnd_ = isZoomed();
    guarded(QStringLiteral("CLOSE"), [this] { CLOSE(); });
    destroy();
}

void Window::closeBoxPressed()
{
    endWindow();
}

void Window::destroy()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    // The windows it owns go with it, at once.
    for (Window* owned : ownedWindows())
        owned->destroy();
    leaveLists();
    for (auto& timer : timers_)
        timer->stop();
    if (frame_)
        frame_->hide();
    if (ShellWindow* frame = shell(); frame && frame != this)
        frame->refreshCommands();
    pendingFrees().emplace_back(this);
    scheduleFree();
}

bool Window::isBusy() const
{
    if (busy_ > 0)
        return true;
    for (Window* owned : ownedWindows())
        if (owned->isBusy())
            return true;
    return false;
}

void Window::guarded(const QString& what, const std::function<void()>& step)
{
    ++busy_;
    QPointer<Window> self(this);
    const QString where = what.isEmpty() ? name() : QStringLiteral("%1:%2").arg(name(), what);
    try {
        runGuarded(where, step);
    } catch (...) {
        if (self)
            --busy_;
        throw;
    }
    if (self)
        --busy_;
}

void Window::on(std::string_view handlerName, std::function<void()> handler)
{
    handlers_.insert(canonicalName(handlerName), std::move(handler));
}

bool Window::hasHandler(std::string_view handlerName) const
{
    return handlers_.contains(canonicalName(handlerName));
}

bool Window::send(std::string_view handlerName)
{
    const auto found = handlers_.constFind(canonicalName(handlerName));
    if (found == handlers_.constEnd())
        return false;
    const std::function<void()> handler = found.value(); // the handler may replace itself
    ++busy_;
    QPointer<Window> self(this);
    try {
        handler();
    } catch (...) {
        if (self)
            --busy_;
        throw;
    }
    if (self)
        --busy_;
    return true;
}

bool Window::command(std::string_view commandName)
{
    if (send(commandName))
        return true;
    // A view of the frame that carries the main menu's commands in a menu of its own (the
    // browser window does) leaves the frame's commands to the frame, and opens the windows
    // they name as views of the frame, not as loose windows over itself.
    ShellWindow* frame = shell();
    if (frame == this)
        frame = nullptr;
    if (frame) {
        const std::vector<Window*> views = frame->children();
        if (std::find(views.begin(), views.end(), this) == views.end())
            frame = nullptr;
    }
    if (!windowclasses::has(commandName))
        return frame && frame->send(commandName);
    if (Window* created = windowclasses::create(commandName, frame ? static_cast<Window*>(frame) : this))
        created->show();
    return true;
}

bool Window::command(int commandId)
{
    if (!menu_)
        return false;
    const QString name = menu_->commandName(commandId);
    if (name.isEmpty())
        return false;
    return command(name.toStdString());
}

namespace {

// A menu or toolbar is often replaced from inside one of its own handlers (a popup's key or
// mouse handler, a button's click is still on the stack, perhaps under a modal dialog's loop):
// the one replaced is freed once control is back in the event loop that was running when it
// was replaced, as a deferred delete is, and never inside a loop nested under that handler.
template <class T>
void freeLater(std::unique_ptr<T> replaced)
{
    if (!replaced || !QCoreApplication::instance())
        return;
    auto* holder = new QObject;
    QObject::connect(holder, &QObject::destroyed, [raw = replaced.release()] { delete raw; });
    holder->deleteLater();
}

} // namespace

void Window::setMenu(std::unique_ptr<Menu> menu)
{
    freeLater(std::exchange(menu_, std::move(menu)));
    if (menu_) {
        if (menu_->toolBar())
            freeLater(std::move(toolBar_));
        menu_->attach(this);
    }
    if (ShellWindow* frame = shell())
        frame->refreshCommands();
}

ToolBar* Window::toolBar() const
{
    if (menu_ && menu_->toolBar())
        return menu_->toolBar();
    return toolBar_.get();
}

void Window::setToolBar(std::unique_ptr<ToolBar> toolBar)
{
    if (toolBar)
        toolBar->attach(this);
    if (menu_)
        freeLater(menu_->replaceToolBar(std::move(toolBar)));
    else
        freeLater(std::exchange(toolBar_, std::move(toolBar)));
    if (ShellWindow* frame = shell())
        frame->refreshCommands();
}

void Window::setIcon(const QIcon& icon)
{
    icon_ = icon;
    if (frame_)
        frame_->setWindowIcon(frameIcon(icon_, smallIcon_));
}

void Window::setSmallIcon(const QIcon& icon)
{
    smallIcon_ = icon;
    if (frame_)
        frame_->setWindowIcon(frameIcon(icon_, smallIcon_));
}

QIcon Window::icon() const
{
    return icon_.isNull() ? smallIcon_ : icon_;
}

void Window::setPointer(Pointer pointer)
{
    pointer_ = pointer;
    if (frame_)
        frame_->setCursor(QCursor(cursorShape(pointer)));
}

QPoint Window::origin() const
{
    return frame_ ? frame_->pos() : QPoint();
}

void Window::setOrigin(const QPoint& origin)
{
    build();
    frame_->move(origin);
}

QSize Window::size() const
{
    return frame_ ? frame_->size() : QSize();
}

void Window::setSize(const QSize& size)
{
    build();
    if (frame_->isWindow() && frame_->minimumSize() == frame_->maximumSize())
        frame_->setFixedSize(size); // a dialog frame keeps the size the program gives it
    else
        frame_->resize(size);
}

QRect Window::canvasArea() const
{
    // The frame's canvas is the part of its client area the child windows lie in: its MDI area's
    // viewport, inside the menu bar, the toolbars and the status bar.
    if (flavour_ == Flavour::Shell)
        if (const QMdiArea* area = static_cast<const ShellWindow*>(this)->mdiArea(); area && area->viewport())
            return area->viewport()->rect();
    return surface_ ? surface_->rect() : QRect();
}

void Window::registerTimer(int seconds, bool oneShot)
{
    auto timer = std::make_unique<Timer>(static_cast<std::int64_t>(seconds) * 1000, oneShot, [this] {
        if (!destroyed_)
            guarded(QStringLiteral("TIMER"), [this] { TIMER(); });
    });
    timer->start();
    timers_.push_back(std::move(timer));
}

void Window::notify(const ControlEvent& event)
{
    if (destroyed_)
        return;
    struct Entry {
        const char* name;
        void (Window::*method)(const ControlEvent&);
    };
    Entry entry{"", nullptr};
    switch (event.kind) {
    case ControlEventKind::ListBoxSelect: entry = {"LISTBOXSELECT", &Window::LISTBOXSELECT}; break;
    case ControlEventKind::ListBoxClick: entry = {"LISTBOXCLICK", &Window::LISTBOXCLICK}; break;
    case ControlEventKind::EditChange: entry = {"EDITCHANGE", &Window::EDITCHANGE}; break;
    case ControlEventKind::TreeViewSelectionChanged:
        entry = {"TREEVIEWSELECTIONCHANGED", &Window::TREEVIEWSELECTIONCHANGED};
        break;
    case ControlEventKind::TreeViewMouseButtonDoubleClick:
        entry = {"TREEVIEWMOUSEBUTTONDOUBLECLICK", &Window::TREEVIEWMOUSEBUTTONDOUBLECLICK};
        break;
    case ControlEventKind::VerticalSlide: entry = {"VERTICALSLIDE", &Window::VERTICALSLIDE}; break;
    case ControlEventKind::HorizontalSlide: entry = {"HORIZONTALSLIDE", &Window::HORIZONTALSLIDE}; break;
    case ControlEventKind::TabSelect: entry = {"TABSELECT", &Window::TABSELECT}; break;
    }
    if (!entry.method)
        return;
    const auto method = entry.method;
    guarded(QString::fromLatin1(entry.name), [this, method, &event] { (this->*method)(event); });
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (destroyed_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == surface_ && built_)
            guarded(QStringLiteral("RESIZE"), [this] { RESIZE(); });
        break;
    case QEvent::Show:
        // A page comes on show: the focus set on one of its controls while it was out of sight.
        if (watched == surface_ && isPage() && focusOnShow_ && !isBehindCurrentView(surface_))
            giveFocus(std::exchange(focusOnShow_, nullptr));
        break;
    case QEvent::FocusIn:
        // A child of the frame activated with no control to take the focus takes it itself: it
        // passes it to its first tab stop, so the keys reach a control on show. Shown as an icon
        // only, it keeps it: its controls are out of sight.
        if (watched == frame_ && frame_ != surface_ && qobject_cast<QMdiSubWindow*>(frame_.data()) && !frame_->isMinimized()) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
                if (QWidget* stop = firstTabStop())
                    stop->setFocus(Qt::OtherFocusReason);
        }
        break;
    case QEvent::Close:
        if (watched == frame_) {
            event->ignore();
            guarded(QStringLiteral("close box"), [this] { closeBoxPressed(); });
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const KeyEvent info{key->key(), key->text(), static_cast<int>(key->modifiers())};
        // A modifier pressed alone is no key yet: it is part of the key that follows.
        if (!keys::isModifierKey(key->key()))
            guarded(QStringLiteral("KEYDOWN"), [this, info] { KEYDOWN(info); });
        // Return and Enter that no control took press the window's default button.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && watched == surface_ && !destroyed_ && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            bool dealt = false;
            guarded(QStringLiteral("Return"), [this, &dealt] { dealt = keys::returnPressed(*this); });
            if (dealt) {
                key->accept();
                return true;
            }
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QPoint position = mouse->position().toPoint();
        // The press may come from the frame around the surface (its caption and border) or from
        // a control placed outside it (on a toolbar): map through the screen, which holds for
        // any two widgets.
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && surface_ && widget != surface_)
            position = surface_->mapFromGlobal(widget->mapToGlobal(position));
        const MouseEvent info{static_cast<int>(mouse->button()), position};
        guarded(QStringLiteral("MOUSEBUTTONDOWN"), [this, info] { MOUSEBUTTONDOWN(info); });
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace gui
