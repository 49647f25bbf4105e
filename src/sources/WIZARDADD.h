#pragma once
// WIZARDADD: the modal dialog "Add wizard . . ." in which the reader says where the page on
// view is to be filed: the frequent-visit wizard, the future-visit wizard, the My Additions
// category, and/or a site of the reader's own. "C&ontinue" hands the four choices to the
// browser window that owns the dialog; any other way out leaves them all clear.

#include "platform/gui/DialogWindow.h"

namespace sources {

class WIZARDADD final : public gui::DialogWindow {
public:
    explicit WIZARDADD(gui::Window* ownerWindow);

private:
    void CONTINUEBUTTON();
};

} // namespace sources
