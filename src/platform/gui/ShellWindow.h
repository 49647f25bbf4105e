#pragma once

#include "platform/gui/Window.h"

class QMdiArea;
class QMdiSubWindow;
class QMainWindow;

namespace gui {

class StatusBar;
class ToolBar;

enum class Arrangement { Cascade = 1, Tile = 2, Icons = 3 };

// The shell window: the MDI frame whose children are the views. It shows the menu (and
// toolbar and accelerators) of the active child when that child has a menu, else its own;
// a child whose toolbar is hidden leaves the frame's own toolbar on show. It carries the
// status bar. Closing it (close box or ENDWINDOW) runs CLOSE and ends the
// event loop.
class ShellWindow : public Window {
    Q_OBJECT

public:
    explicit ShellWindow(Window* owner = nullptr);
    ~ShellWindow() override;

    // GETALLCHILDREN: the MDI children in the order they came, a snapshot. A window that is
    // destroyed leaves the list at once.
    std::vector<Window*> children() const;
    Window* activeChild() const;
    void activate(Window& child);
    // ARRANGE: 1 cascade, 2 tile, 3 arrange the icons.
    void arrange(Arrangement arrangement);
    void arrange(int number);

    // ENABLESTATUSBAR; the status bar exists from then on.
    void enableStatusBar(bool on = true);
    StatusBar* statusBar() const { return statusBar_.get(); }

    // CLOSE, then the event loop ends (Application::exec returns).
    void endWindow() override;

    // The window whose menu, toolbar and accelerators the frame shows now.
    Window* commandWindow() const;
    // The toolbar the frame shows now: the command window's, or the frame's own when that
    // window has hidden its toolbar.
    ToolBar* shownToolBar() const;
    // Shows the menu, toolbar and accelerators of the command window (called by the layer
    // when a child is activated or a menu or toolbar is replaced).
    void refreshCommands();
    // Shows the toolbar of the command window, or the frame's own (called by the layer when a
    // toolbar is shown or hidden): a toolbar of any other window stays off the screen.
    void refreshToolBar();

    // The canvas (the child windows' area) as it is with that toolbar on show in place of the
    // toolbar on show now.
    QRect canvasAreaWith(const ToolBar* toolBar) const;

    QMdiArea* mdiArea() const;
    QMainWindow* mainWindow() const;

    // For the layer: MDI children come and go.
    void addChild(Window& child);
    void removeChild(Window& child);

protected:
    void makeWidgets() override;

private:
    void childActivated(QMdiSubWindow* sub);

    class Commands;
    std::vector<Window*> children_;
    std::unique_ptr<StatusBar> statusBar_;
    std::unique_ptr<Commands> commands_;
};

} // namespace gui
