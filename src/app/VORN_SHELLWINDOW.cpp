/*
 * Runs the application frame. The constructor binds each menu command name to a member handler,
 * plus one shared handler per class name in kWindowCommands that builds that window with the frame
 * as owner and shows it. It then sets the icon, help file, status-bar clock and caption and
 * prepares page hosting. The handlers open windows by class name, rearrange or close the frame's
 * children and bring the menu up to date through the CHECK routines; FILEEXIT tears down children
 * and tables before the program quits.
 */
#include "app/VORN_SHELLWINDOW.h"

#include "app/Images.h"
#include "app/MAINMENU.h"
#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/Startup.h"
#include "app/State.h"
#include "app/WindowsByName.h"
#include "platform/gui/Application.h"
#include "platform/gui/HelpDisplay.h"
#include "platform/gui/Menu.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/ToolBar.h"
#include "platform/rtl/Text.h"
#include "platform/web/WebEngineBrowserControl.h"

#include <QMainWindow>

#include <QString>

namespace app {

namespace {

// The menu commands that name a window class: the class is made with the frame as owner and
// shown.
constexpr const char* kWindowCommands[] = {
    "FREQUENTVISIT", "DUALHISTORY", "FUTUREVISI", "INITIAL",    "PTDATAWINDOW", "VIEWJOURNALS",
    "DISC3VIEWS",    "PRINTOPTIONS", "BROWPROBES", "EL_UPDATE", "_HELPABOUT",
};

// The five window items of "Co&mpare".
constexpr int kWindowItems[] = {menuid::Cascade, menuid::CloseAll, menuid::CloseActive, menuid::FullScreen,
                                menuid::IconOnly};

std::string captionSuffix()
{
    // Without a settings store (a start without the knowledge base) the caption has no
    // suffix; a store that lacks record 6 is an error, which settingsRecord reports.
    const State& s = state();
    if (s.aSettings.empty())
        return {};
    // A record 6 of "Lab  " gives the suffix "Lab" and the caption "Velmoran® 1.7  Lab".
    return rtl::rtrim(s.settingsRecord(6));
}

} // namespace

VORN_SHELLWINDOW::VORN_SHELLWINDOW(gui::Window* ownerWindow) : gui::ShellWindow(ownerWindow)
{
    setLabel({QStringLiteral("VORN_SHELLWINDOW"), QString(), QString(), QString()});
    on("CASCADE_VIEWS", &VORN_SHELLWINDOW::CASCADE_VIEWS);
    on("FILEEXIT", &VORN_SHELLWINDOW::FILEEXIT);
    on("CLEARHISTORY", &VORN_SHELLWINDOW::CLEARHISTORY);
    on("CALLBROWSER", &VORN_SHELLWINDOW::CALLBROWSER);
    on("CLOSETOPVIEW", &VORN_SHELLWINDOW::CLOSETOPVIEW);
    on("FULLSCREEN", &VORN_SHELLWINDOW::FULLSCREEN);
    on("ICONSCREEN", &VORN_SHELLWINDOW::ICONSCREEN);
    on("ADVANCE", &VORN_SHELLWINDOW::ADVANCE);
    on("PASSRELATA", &VORN_SHELLWINDOW::PASSRELATA);
    on("PASSNEXT", &VORN_SHELLWINDOW::PASSNEXT);
    on("SETTOOLBAR", &VORN_SHELLWINDOW::SETTOOLBAR);
    on("GOSEARCH", &VORN_SHELLWINDOW::GOSEARCH);
    on("BEGINNING", &VORN_SHELLWINDOW::BEGINNING);
    on("HELPMAININDEX", &VORN_SHELLWINDOW::HELPMAININDEX);
    on("HELPUSINGHELP", &VORN_SHELLWINDOW::HELPUSINGHELP);
    on("CLOSEALLVIEWS", &VORN_SHELLWINDOW::CLOSEALLVIEWS);
    for (const char* className : kWindowCommands)
        on(className, [this, className] {
            // When no window comes back for the name, the command does nothing.
            if (gui::Window* window = createWindowByName(className, this))
                window->show();
        });

    setSmallIcon(VORNSMAL());
    helpDisplay_ = std::make_unique<gui::HelpDisplay>(QStringLiteral("Velmoran.Hlp"), frameWidget());
    enableStatusBar();
    statusBar()->displayTime();
    State& s = state();
    // Set at construction, so settings must already be read; with none the caption ends in the two
    // spaces after the version.
    s.cShellCaption = "Velmoran\u00AE 1.7  " + captionSuffix();
    setCaption(QString::fromStdString(s.cShellCaption));
    web::prepareToHostPages(mainWindow());
}

VORN_SHELLWINDOW::~VORN_SHELLWINDOW() = default;

void VORN_SHELLWINDOW::EXPOSE()
{
    // The base exposure runs first, then the five CHECK routines, in this order, on every
    // exposure.
    gui::ShellWindow::EXPOSE();
    CHECKFREQUENT();
    CHECKFUTURE();
    CHECKINSTANCES();
    CHECKTRACE();
    CHECKVIEWS();
}

void VORN_SHELLWINDOW::CASCADE_VIEWS()
{
    // Iconic children are restored first so that the cascade places them as well.
    for (gui::Window* child : children())
        if (child->isIconic())
            child->show(gui::ShowState::Normal);
    arrange(gui::Arrangement::Cascade);
    CHECKVIEWS();
    repaint();
}

void VORN_SHELLWINDOW::FILEEXIT()
{
    // The clipboard is emptied and every child destroyed before the tables close; gui::quit(0)
    // comes last.
    state().oAppClipboard.clear();
    for (gui::Window* child : children())
        child->destroy();
    closeTablesAtExit();
    gui::quit(0);
}

void VORN_SHELLWINDOW::CLEARHISTORY()
{
    // Owned by the frame's owner rather than the frame, like the BEGINNING wizard; it takes focus
    // before it is shown.
    if (gui::Window* purge = createWindowByName("ZAPHISTORY", owner())) {
        purge->setFocus();
        purge->show();
    }
}

void VORN_SHELLWINDOW::CALLBROWSER()
{
    if (gui::Window* browser = createWindowByName("BROWSER", this))
        browser->show(gui::ShowState::Zoomed);
}

void VORN_SHELLWINDOW::CLOSETOPVIEW()
{
    // Taken before the menu changes; the five window items are disabled even when no child is
    // active.
    const bool hasChildren = !children().empty();
    if (gui::Menu* current = menu())
        for (int id : kWindowItems)
            current->disableItem(id);
    if (gui::Window* active = activeChild(); hasChildren && active)
        active->endWindow();
    CHECKINSTANCES();
}

void VORN_SHELLWINDOW::FULLSCREEN()
{
    gui::Window* active = activeChild();
    // Without an active child nothing changes, the menu included.
    if (!active)
        return;
    active->show(gui::ShowState::Zoomed);
    // Only FullScreen is disabled; the other window items keep their state.
    if (gui::Menu* current = menu())
        current->disableItem(menuid::FullScreen);
}

void VORN_SHELLWINDOW::ICONSCREEN()
{
    gui::Window* active = activeChild();
    if (!active)
        return;
    active->show(gui::ShowState::Iconic);
    CHECKVIEWS();
}

void VORN_SHELLWINDOW::ADVANCE()
{
    if (gui::Window* navigator = createWindowByName("AFFILLSTART", this))
        navigator->show(gui::ShowState::Normal);
}

void VORN_SHELLWINDOW::PASSRELATA()
{
    statusBar()->setMessage(QStringLiteral(" "));
    gui::Window* view = createWindowByName("PROBEYIELDALT", this);
    // Stored even when null, so a failed creation clears the earlier view reference.
    state().oCompareView = view;
    if (view)
        view->show(gui::ShowState::Placed);
}

void VORN_SHELLWINDOW::PASSNEXT()
{
    if (gui::Window* navigator = createWindowByName("AFFILLSTART", this))
        navigator->show();
}

void VORN_SHELLWINDOW::SETTOOLBAR()
{
    setToolBar(makeMainToolBar(MainToolBar::OfFrame));
}

void VORN_SHELLWINDOW::GOSEARCH()
{
    gui::Window* browser = createWindowByName("BROWSER", this);
    if (!browser)
        return;
    // GOSEARCH is sent before the window is shown zoomed.
    browser->send("GOSEARCH");
    browser->show(gui::ShowState::Zoomed);
}

void VORN_SHELLWINDOW::BEGINNING()
{
    if (gui::Window* wizard = createWindowByName("BEGINNING", owner()))
        wizard->show();
}

void VORN_SHELLWINDOW::HELPMAININDEX()
{
    helpDisplay_->show(QStringLiteral("HelpIndex"));
}

void VORN_SHELLWINDOW::HELPUSINGHELP()
{
    helpDisplay_->show(QStringLiteral("HelpOnHelp"));
}

void VORN_SHELLWINDOW::CLOSEALLVIEWS()
{
    // Windows whose caption isProbeWindowCaption accepts stay open; all others are destroyed.
    for (gui::Window* child : children())
        if (!isProbeWindowCaption(child->caption().toStdString()))
            child->destroy();
    CHECKVIEWS();
    // The toolbar is shown again when the frame has one.
    if (gui::ToolBar* bar = toolBar())
        bar->show();
    repaint();
}

} // namespace app
