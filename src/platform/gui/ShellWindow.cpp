#include "platform/gui/ShellWindow.h"

#include "platform/gui/Accelerator.h"
#include "platform/gui/KeysAndActivation.h"
#include "platform/gui/Application.h"
#include "platform/gui/Menu.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/ToolBar.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QToolBar>

#include <algorithm>
#include <utility>

namespace gui {

// What the frame shows of the command window: its menu's popups in the menu bar, its toolbar,
// and its accelerator keys.
class ShellWindow::Commands {
public:
    QPointer<QToolBar> shownBar;
    std::vector<QShortcut*> shortcuts;
    // The child that was active last: it stays the active child while the frame itself is
    // inactive, and is no longer active only once another child is.
    QPointer<Window> activeChild;
};

namespace {

// Takes a menu's status text out of the status bar once no title of the menu bar is highlighted
// and no popup is open: the pointer leaves the title it highlighted, or the keyboard leaves the
// bar (Escape, Alt, a click elsewhere). A closing popup takes its own text with it (Menu).
//
// The bar keeps its current title when the pointer leaves while the bar holds the focus, as it
// does after it was used with the keys and nothing else had the focus; that title stays
// highlighted only while the keys hold the bar (from a title the keys moved to until the bar has
// no current title again). So the watcher notes whether the keys hold it.
class MenuBarWatcher final : public QObject {
public:
    MenuBarWatcher(QMenuBar* bar, ShellWindow& frame) : QObject(bar), bar_(bar), frame_(&frame)
    {
        // The bar reports each title it highlights; the pointer's moves reach the filter first,
        // so a title other than the one under the pointer was moved to with the keys. A popup left
        // with Escape leaves its title held by the keys, also while the pointer that opened it
        // rests on that title.
        connect(bar, &QMenuBar::hovered, this, [this](QAction* title) {
            if (title != underPointer_ || (title && title == std::exchange(popupGone_, nullptr)))
                keysHold_ = true;
        });
    }

    // A popup of the bar closes: the bar takes its title back at once if Escape closed it, before
    // any other input reaches the bar.
    void popupClosing()
    {
        auto* popup = qobject_cast<QMenu*>(sender());
        popupGone_ = popup ? popup->menuAction() : nullptr;
        QMetaObject::invokeMethod(this, [this] { popupGone_ = nullptr; }, Qt::QueuedConnection);
    }

    // Whether a title is highlighted: the keys hold the bar, or the pointer is on its title.
    bool titleHighlighted() const
    {
        QAction* current = bar_ ? bar_->activeAction() : nullptr;
        if (!current || !bar_->isVisible())
            return false;
        return keysHold_ || current == underPointer_;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->isInputEvent() || event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            popupGone_ = nullptr;
        switch (event->type()) {
        case QEvent::ActionAdded:
            if (auto* popup = static_cast<QActionEvent*>(event)->action()->menu<QMenu*>())
                connect(popup, &QMenu::aboutToHide, this, &MenuBarWatcher::popupClosing, Qt::UniqueConnection);
            break;
        case QEvent::MouseMove:
            underPointer_ = bar_ ? bar_->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint()) : nullptr;
            break;
        case QEvent::Leave:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Hide:
        case QEvent::KeyRelease: // Escape leaves the bar, which keeps the focus if nothing had it
        case QEvent::Paint:      // the bar redraws whenever its highlight moves or goes
            if (event->type() == QEvent::Leave) {
                underPointer_ = nullptr;
                // A bar that holds the focus keeps its current title when the pointer leaves it;
                // drawn highlighted only while the keys hold it (MenuBarStyle).
                if (bar_)
                    bar_->update();
            }
            if (event->type() == QEvent::FocusOut || (bar_ && !bar_->activeAction()))
                keysHold_ = false;
            // Alt, or Escape out of a popup, gives the bar the keys, and it takes the focus.
            if (event->type() == QEvent::FocusIn
                && static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason && bar_ && bar_->activeAction())
                keysHold_ = true;
            // The bar updates its highlighted title after its filters have run.
            if (!checkQueued_) {
                checkQueued_ = true;
                QMetaObject::invokeMethod(this, [this] { clearWhenIdle(); }, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void clearWhenIdle()
    {
        checkQueued_ = false;
        if (!bar_ || !frame_ || !frame_->statusBar())
            return;
        if (!bar_->activeAction())
            keysHold_ = false;
        if (QApplication::activePopupWidget() || titleHighlighted())
            return;
        frame_->statusBar()->clearMenuText();
    }

    QPointer<QMenuBar> bar_;
    QPointer<ShellWindow> frame_;
    QPointer<QAction> underPointer_;
    QPointer<QAction> popupGone_; // the title whose popup closes in this turn of the event loop
    bool keysHold_ = false;
    bool checkQueued_ = false;
};

// The frame's menu bar draws the title it holds highlighted, as it draws the title whose popup
// is open: the styles highlight a title of the bar only while its popup is open, so a bar that
// holds the keys with its popups closed (after Escape closed one, or after Alt) showed no title,
// and the keys that move among the titles and open them seemed to do nothing. A title is
// highlighted while the watcher says so: while the keys hold the bar, or the pointer is on it.
class MenuBarStyle final : public QProxyStyle {
public:
    explicit MenuBarStyle(const MenuBarWatcher& watcher) : watcher_(watcher) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // The bar marks its current title selected, and sunken while its popup is open.
        const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && title && (title->state & State_Selected) && !(title->state & State_Sunken)
            && watcher_.titleHighlighted()) {
            QStyleOptionMenuItem held = *title;
            held.state |= State_Sunken;
            QProxyStyle::drawControl(element, &held, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    const MenuBarWatcher& watcher_;
};

// The frame's main window: Tab and Shift+Tab from its toolbar move among the controls of the
// toolbar on show and of the active child, never into another child.
class FrameWidget final : public QMainWindow {
public:
    explicit FrameWidget(ShellWindow& frame) : frame_(&frame) {}

protected:
    bool focusNextPrevChild(bool next) override
    {
        return frame_ ? keys::moveFocusInFrame(*frame_, next) : QMainWindow::focusNextPrevChild(next);
    }

private:
    QPointer<ShellWindow> frame_;
};

} // namespace

ShellWindow::ShellWindow(Window* owner)
    : Window(Flavour::Shell, owner, nullptr), commands_(std::make_unique<Commands>())
{
    HyperLabel label;
    label.name = QStringLiteral("SHELLWINDOW");
    setLabel(label);
    build();
}

ShellWindow::~ShellWindow()
{
    // The children go while the frame's lists still exist.
    for (Window* child : std::vector<Window*>(children_))
        child->destroy();
    children_.clear();
    for (QObject* object : children())
        if (auto* window = qobject_cast<Window*>(object))
            delete window;
}

void ShellWindow::makeWidgets()
{
    auto* main = new FrameWidget(*this);
    auto* area = new QMdiArea(main);
    area->setObjectName(QStringLiteral("canvas"));
    main->setCentralWidget(area);
    main->resize(800, 600);
    setSurface(main, main);
    area->viewport()->installEventFilter(this);
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        childActivated(sub);
        refreshCommands();
    });
    connect(main->menuBar(), &QMenuBar::hovered, this, [this](QAction* action) {
        Window* target = commandWindow();
        if (statusBar_ && target && target->menu())
            statusBar_->setMenuText(target->menu()->statusTextOfAction(action));
    });
    auto* watcher = new MenuBarWatcher(main->menuBar(), *this);
    main->menuBar()->installEventFilter(watcher);
    auto* style = new MenuBarStyle(*watcher);
    style->setParent(watcher); // freed with the watcher; the bar then falls back to the application's style
    main->menuBar()->setStyle(style);
}

QMdiArea* ShellWindow::mdiArea() const
{
    auto* main = static_cast<QMainWindow*>(surface());
    return main ? static_cast<QMdiArea*>(main->centralWidget()) : nullptr;
}

QMainWindow* ShellWindow::mainWindow() const
{
    return static_cast<QMainWindow*>(surface());
}

QRect ShellWindow::canvasAreaWith(const ToolBar* toolBar) const
{
    QRect canvas = canvasArea();
    if (commands_->shownBar && commands_->shownBar->isVisible())
        canvas.setHeight(canvas.height() + commands_->shownBar->height());
    if (toolBar && toolBar->widget())
        canvas.setHeight(canvas.height() - toolBar->widget()->sizeHint().height());
    return canvas;
}

std::vector<Window*> ShellWindow::children() const
{
    return children_;
}

void ShellWindow::addChild(Window& child)
{
    if (std::find(children_.begin(), children_.end(), &child) == children_.end())
        children_.push_back(&child);
}

void ShellWindow::removeChild(Window& child)
{
    children_.erase(std::remove(children_.begin(), children_.end(), &child), children_.end());
    if (auto* sub = qobject_cast<QMdiSubWindow*>(child.frameWidget()); sub && mdiArea()) {
        keys::childLeaving(sub, child.wasZoomedAtEnd());
        mdiArea()->removeSubWindow(sub);
    }
}

Window* ShellWindow::activeChild() const
{
    QMdiArea* area = mdiArea();
    if (!area)
        return nullptr;
    QMdiSubWindow* current = area->currentSubWindow();
    for (Window* child : children_)
        if (child->frameWidget() == current && current)
            return child;
    return nullptr;
}

void ShellWindow::childActivated(QMdiSubWindow* sub)
{
    if (!sub)
        return; // the frame lost the activation; its active child stays what it was
    Window* now = nullptr;
    for (Window* child : children_)
        if (child->frameWidget() == sub)
            now = child;
    Window* before = commands_->activeChild.data();
    if (now == before)
        return;
    commands_->activeChild = now;
    if (before && !before->isDestroyed())
        before->activationChanged(false);
    if (now)
        now->activationChanged(true);
}

void ShellWindow::activate(Window& child)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(child.frameWidget()); sub && mdiArea())
        mdiArea()->setActiveSubWindow(sub);
}

namespace {

// Cascades the children that are neither minimised nor hidden, in the order they were opened,
// each a caption's height lower and to the right of the one before, the active one on top.
// Each keeps its size (cut to what the area can show from its place): the windows are laid
// out from their templates and have no size of their own to shrink to.
void cascade(QMdiArea& area)
{
    QMdiSubWindow* active = area.activeSubWindow();
    const int step = area.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2;
    const QSize room = area.viewport()->size();
    int n = 0;
    for (QMdiSubWindow* child : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!child->isVisible() || child->isMinimized())
            continue;
        if (child->isMaximized())
            child->showNormal();
        const QPoint place(n * step, n * step);
        if (place.x() + step > room.width() || place.y() + step > room.height())
            n = 0;
        const QPoint at(n * step, n * step);
        QSize size = child->size();
        size = size.boundedTo(QSize(std::max(room.width() - at.x(), step), std::max(room.height() - at.y(), step)));
        child->setGeometry(QRect(at, size));
        child->raise();
        ++n;
    }
    if (active && active->isVisible())
        active->raise();
}

} // namespace

void ShellWindow::arrange(Arrangement arrangement)
{
    QMdiArea* area = mdiArea();
    if (!area)
        return;
    switch (arrangement) {
    case Arrangement::Cascade: cascade(*area); break;
    case Arrangement::Tile: area->tileSubWindows(); break;
    case Arrangement::Icons: break; // minimised children keep their places
    }
}

void ShellWindow::arrange(int number)
{
    arrange(static_cast<Arrangement>(number));
}

void ShellWindow::enableStatusBar(bool on)
{
    if (on && !statusBar_)
        statusBar_ = std::make_unique<StatusBar>(mainWindow()->statusBar());
    if (statusBar_ && statusBar_->widget())
        statusBar_->widget()->setVisible(on);
}

void ShellWindow::endWindow()
{
    if (isDestroyed())
        return;
    guarded(QStringLiteral("CLOSE"), [this] { CLOSE(); });
    destroy();
    if (Application* application = Application::instance())
        application->exitLoop(0);
}

Window* ShellWindow::commandWindow() const
{
    if (Window* child = activeChild(); child && child->menu())
        return child;
    return const_cast<ShellWindow*>(this);
}

ToolBar* ShellWindow::shownToolBar() const
{
    // A child that has put its toolbar away (a browser window back in the compare mode) leaves
    // the frame's own toolbar on show.
    Window* target = commandWindow();
    ToolBar* bar = target->toolBar();
    if (target != this && (!bar || !bar->isShown()))
        bar = toolBar();
    return bar;
}

void ShellWindow::refreshCommands()
{
    QMainWindow* main = mainWindow();
    if (!main || isDestroyed())
        return;
    Window* target = commandWindow();
    Menu* menu = target->menu();

    QMenuBar* bar = main->menuBar();
    bar->clear();
    if (menu)
        for (QMenu* popup : menu->popups())
            bar->addMenu(popup);

    refreshToolBar();

    for (QShortcut* shortcut : commands_->shortcuts)
        delete shortcut;
    commands_->shortcuts.clear();
    if (menu && menu->accelerator()) {
        QPointer<Window> receiver(target);
        for (const Accelerator::Entry& entry : menu->accelerator()->entries()) {
            auto* shortcut = new QShortcut(entry.key, main);
            shortcut->setContext(Qt::WindowShortcut);
            const int id = entry.id;
            auto run = [receiver, id] {
                if (receiver)
                    receiver->guarded(QStringLiteral("accelerator"), [receiver, id] { receiver->command(id); });
            };
            connect(shortcut, &QShortcut::activated, this, run);
            connect(shortcut, &QShortcut::activatedAmbiguously, this, run);
            commands_->shortcuts.push_back(shortcut);
        }
    }
}

void ShellWindow::refreshToolBar()
{
    QMainWindow* main = mainWindow();
    if (!main || isDestroyed())
        return;
    ToolBar* toolBar = shownToolBar();
    QToolBar* wanted = toolBar ? toolBar->widget() : nullptr;
    bool changed = false;
    if (commands_->shownBar != wanted) {
        if (commands_->shownBar)
            main->removeToolBar(commands_->shownBar);
        if (wanted)
            main->addToolBar(Qt::TopToolBarArea, wanted);
        commands_->shownBar = wanted;
        changed = true;
    }
    // One toolbar on show, in the toolbar area: every other one the frame ever held stays hidden.
    for (QToolBar* bar : main->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        if (bar != wanted && !bar->isHidden()) {
            bar->hide();
            changed = true;
        }
    if (wanted && wanted->isHidden() == toolBar->isShown()) {
        wanted->setVisible(toolBar->isShown());
        changed = true;
    }
    // The canvas takes its new size now, not on a later turn of the event loop: a toolbar shown
    // or hidden by an EXPOSE resizes the views within that EXPOSE, and so exposes none again.
    if (changed && main->layout())
        main->layout()->activate();
}

} // namespace gui
