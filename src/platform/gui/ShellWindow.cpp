#include "platform/gui/ShellWindow.h"

#include "platform/gui/Accelerator.h"
#include "platform/gui/Application.h"
#include "platform/gui/Menu.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/ToolBar.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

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

// Takes a menu's status text out of the status bar when the menu bar lets go of its last
// highlighted title: the mouse leaves it, or the keyboard leaves it (Escape, Alt, a click
// elsewhere). A closing popup takes its own text with it (Menu).
class MenuBarWatcher final : public QObject {
public:
    MenuBarWatcher(QMenuBar* bar, ShellWindow& frame) : QObject(bar), bar_(bar), frame_(&frame) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Leave:
        case QEvent::FocusOut:
        case QEvent::Hide:
        case QEvent::KeyRelease: // Escape leaves the bar, which keeps the focus if nothing had it
            // The bar updates its highlighted title after its filters have run.
            QMetaObject::invokeMethod(this, [this] { clearWhenIdle(); }, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void clearWhenIdle()
    {
        if (!bar_ || !frame_ || !frame_->statusBar())
            return;
        if (bar_->activeAction() && bar_->isVisible())
            return;
        if (QApplication::activePopupWidget())
            return;
        frame_->statusBar()->clearMenuText();
    }

    QPointer<QMenuBar> bar_;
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
    auto* main = new QMainWindow;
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
    main->menuBar()->installEventFilter(new MenuBarWatcher(main->menuBar(), *this));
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
    if (auto* sub = qobject_cast<QMdiSubWindow*>(child.frameWidget()); sub && mdiArea())
        mdiArea()->removeSubWindow(sub);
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
