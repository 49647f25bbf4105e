#pragma once
// The frame's vocabulary of commands: the main menu MAINMENU with its toolbar and accelerator
// table MAINMENU_ACCELERATOR, and the browser menu BROWSERMENU with the browser toolbar. A menu
// is built whole every time one is installed; afterwards only the greyed state of its items
// and buttons changes.

#include "platform/gui/Accelerator.h"
#include "platform/gui/Menu.h"

#include <memory>

namespace gui {
class ToolBar;
class Window;
} // namespace gui

namespace app {

// The main menu: the template "MainMenu" with every command label, the main toolbar, the
// window list on "Co&mpare", the accelerators, and the "Co&mpare" and "Br&owse" items greyed.
// The owner is ignored: a menu is built the same for whichever window gets it.
class MAINMENU : public gui::Menu {
public:
    explicit MAINMENU(gui::Window* ownerIgnored = nullptr);
};

// The browser menu: everything MAINMENU is, then the browser labels 30589 to 30599, the
// browser toolbar in place of the main toolbar, and the browser commands greyed but Compare
// and Cancel.
class BROWSERMENU final : public MAINMENU {
public:
    explicit BROWSERMENU(gui::Window* ownerIgnored = nullptr);
};

// Alt+F4 issues 30548 (Exit), F1 issues 30567 (help index).
class MAINMENU_ACCELERATOR final : public gui::Accelerator {
public:
    MAINMENU_ACCELERATOR();
};

// The main toolbar: as MAINMENU builds it, or the frame's variant that SETTOOLBAR puts on the
// frame (three other tips, the last separator before the purge button). Each is built with a
// RIBBON strip of its own for the four probe buttons.
enum class MainToolBar { OfMainMenu, OfFrame };
std::unique_ptr<gui::ToolBar> makeMainToolBar(MainToolBar variant);

// The browser toolbar: image and caption on each button.
std::unique_ptr<gui::ToolBar> makeBrowserToolBar();

} // namespace app
