#pragma once

#include "platform/gui/DialogWindow.h"

#include <string_view>

namespace splash {

struct SplashPageRow;

// Base of the 32 start-up pages: a modeless dialog without caption bar or border, built
// from the template named like its class, owned by the application (owner nullptr).
//
// show() is the page's SHOW: it shows the page where its template places it, puts it in the
// topmost band, starts its one-shot timer, handles the events already waiting once, then
// holds the GUI thread for the page's hold time with the page painted on the screen (see
// holdPainted) and returns with the page still up. TIMER destroys the page; that happens at
// the first handling of events after the hold, normally the event loop at the end of
// start-up. Nothing else ends a page: the close box, Escape and ENDWINDOW do nothing.
class SplashPage : public gui::DialogWindow {
    Q_OBJECT

public:
    void show(gui::ShowState state = gui::ShowState::Placed) override;
    using gui::DialogWindow::show;
    void TIMER() override;
    void endWindow() override;

protected:
    // `className` names the page's row in the page table and its template.
    SplashPage(gui::Window* ownerWindow, std::string_view className);

    // Centres a page whose row says so on the screen's work area (after build()).
    void placeOnScreen();

private:
    const SplashPageRow& row_;
};

} // namespace splash
