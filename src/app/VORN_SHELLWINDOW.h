#pragma once
// The frame window: the one MDI frame whose children are all the views. It carries the menu
// and toolbar, the status bar with its clock, the caption and the help display; it answers the
// window-arranging, search, help and Exit commands, and offers the entry points through which
// the other subsystems open windows (CALLBROWSER, PASSRELATA, ADVANCE, PASSNEXT, BEGINNING),
// all reached by name: frame->send("CALLBROWSER"). Its repaint recomputes the menu state.
//
// The windows it opens belong to other subsystems and are made by class name (see
// WindowsByName.h); the menu commands that name a window class do the same.

#include "platform/gui/ShellWindow.h"

#include <memory>

namespace gui {
class HelpDisplay;
}

namespace app {

class VORN_SHELLWINDOW final : public gui::ShellWindow {
public:
    // INIT: small icon, help display on "Velmoran.Hlp", status bar with its clock, caption
    // cShellCaption. No menu yet, not shown.
    explicit VORN_SHELLWINDOW(gui::Window* ownerWindow = nullptr);
    ~VORN_SHELLWINDOW() override;

    void EXPOSE() override;

    // HELPDISPLAY
    gui::HelpDisplay& helpDisplay() const { return *helpDisplay_; }

private:
    void CASCADE_VIEWS();
    void FILEEXIT();
    void CLEARHISTORY();
    void CALLBROWSER();
    void CLOSETOPVIEW();
    void FULLSCREEN();
    void ICONSCREEN();
    void ADVANCE();
    void PASSRELATA();
    void PASSNEXT();
    void SETTOOLBAR();
    void GOSEARCH();
    void BEGINNING();
    void HELPMAININDEX();
    void HELPUSINGHELP();
    void CLOSEALLVIEWS();

    std::unique_ptr<gui::HelpDisplay> helpDisplay_;
};

} // namespace app
