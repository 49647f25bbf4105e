#pragma once
// PRINTOPTIONS: the modal dialog "Clipboard, printer and other transfer options" that the
// browser window's "&Transfer out contents" opens by name. It puts either cBrowserClipText
// (the page title or article citation kept for the page) or cUrlToLoad (the address the last
// browser window opened with) on the clipboard, directly: nothing goes into the clipboard
// trace. Printing is the page's own right-click menu.

#include "platform/gui/DialogWindow.h"

namespace sources {

class PRINTOPTIONS final : public gui::DialogWindow {
public:
    explicit PRINTOPTIONS(gui::Window* ownerWindow);

private:
    void PROCEEDBUTTON();
    void CANCELBUTTON();
};

} // namespace sources
