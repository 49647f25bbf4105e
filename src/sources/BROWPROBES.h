#pragma once
// The modal dialog "Velmoran's alternative probe options. . .": from the browser window the
// reader opens one of the three probe windows (the topic-probe picker, the e-journal probe
// window, the disciplinary web-link window), or shows it again when it is already open.

#include "platform/gui/DialogWindow.h"

namespace sources {

class BROWPROBES final : public gui::DialogWindow {
    Q_OBJECT

public:
    explicit BROWPROBES(gui::Window* ownerWindow);

private:
    void PROCEEDBUTTON();
    void CANCELBUTTON();
    // Gives the frame the probe toolbar, its buttons greyed as the open flags say.
    void SETTOOLBAR();
};

} // namespace sources
