#pragma once

#include "platform/gui/HyperLabel.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace gui {

class Accelerator;
class ToolBar;
class Window;
struct MenuTemplate;

// A menu built from a template, with a label (command name, caption, status text, help
// keyword) registered for each command id. A menu belongs to one window (Window::setMenu);
// a picked item, a pressed button of its toolbar and a key of its accelerator table issue
// the command id to that window, which runs the command named by the id's label.
// Greying an id greys the item and the toolbar button that carry it.
class Menu {
public:
    explicit Menu(const MenuTemplate& menuTemplate);
    Menu();
    virtual ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // REGISTERITEM for an item id (also for ids that only a toolbar or accelerator issues).
    void registerItem(int id, const HyperLabel& label);
    // REGISTERITEM for a popup title: its status text, at its position in the bar (from 0).
    void registerPopup(int id, const HyperLabel& label, int position);
    const HyperLabel* labelFor(int id) const;
    // The command name of an id ("" when the id has no label).
    QString commandName(int id) const;

    void enableItem(int id, bool on = true);
    void disableItem(int id) { enableItem(id, false); }
    // The state of the item of that id, or of the toolbar button when no item carries it.
    bool isItemEnabled(int id) const;
    bool hasItem(int id) const;
    QString itemCaption(int id) const;
    // SETAUTOUPDATE: the frame's window list is added to the popup at that position.
    void setAutoUpdate(int popupPosition);

    void setToolBar(std::unique_ptr<ToolBar> toolBar);
    // Sets the toolbar and hands back the one it replaces.
    std::unique_ptr<ToolBar> replaceToolBar(std::unique_ptr<ToolBar> toolBar);
    ToolBar* toolBar() const { return toolBar_.get(); }
    std::unique_ptr<ToolBar> takeToolBar();
    void setAccelerator(std::unique_ptr<Accelerator> accelerator);
    Accelerator* accelerator() const { return accelerator_.get(); }

    Window* window() const { return window_; }
    void attach(Window* window); // by Window::setMenu

    // The popups, in bar order, for the frame's menu bar; their titles.
    const std::vector<QMenu*>& popups() const { return popups_; }
    QString popupTitle(int position) const;
    // The status text of the popup at that position ("" when none is registered).
    QString popupStatusText(int position) const;
    // The action of an item id (nullptr when no item carries it).
    QAction* action(int id) const;

    // What the reader's highlighting of an item or popup title shows in the status bar.
    QString statusTextOfAction(QAction* action) const;
    // The reader picked the item of that id.
    void pick(int id);

private:
    void buildFromTemplate(const MenuTemplate& menuTemplate);
    void fillWindowList(QMenu* popup);

    std::vector<std::unique_ptr<QMenu>> ownedPopups_;
    std::vector<QMenu*> popups_;
    QHash<int, QAction*> actions_;
    QHash<int, HyperLabel> labels_;
    QHash<int, int> popupIdByPosition_;
    int windowListPosition_ = -1;
    std::vector<QAction*> windowListActions_;
    std::unique_ptr<ToolBar> toolBar_;
    std::unique_ptr<Accelerator> accelerator_;
    Window* window_ = nullptr;
};

} // namespace gui
