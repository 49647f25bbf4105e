/*
 * Builds and runs the disciplinary web-link window. The constructor calls PREINIT, which sets a
 * busy pointer, puts a progress bar in the frame's status bar and rebuilds the link table and its
 * code names. It then builds the controls, adds three tab pages and calls POSTINIT, which adds the
 * seek page and marks the window open. EXPOSE and CLOSE keep the frame's menu, toolbar and pointer
 * in step with the window, and the GO commands switch between the four pages.
 */
#include "sources/DISC3VIEWS.h"

#include "app/Images.h"
#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "platform/gui/Menu.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/TabControl.h"
#include "platform/gui/ToolBar.h"
#include "resources/DisciplinaryTemplates.h"
#include "sources/DiscLinkTable.h"
#include "sources/TABCONTROLD3V_LISTS.h"
#include "sources/TABCONTROLD3V_TREES.h"

namespace sources {

namespace id = app::menuid;

namespace {

// Where the progress bar of the window's opening sits in the frame's status bar.
const QRect kProgressBarPlace(440, 1, 100, 20);

// Returns null when there is no frame, so every menu change that goes through enableFrameItem is
// skipped instead of failing.
gui::Menu* frameMenu()
{
    gui::ShellWindow* frame = app::state().oMainShell;
    return frame ? frame->menu() : nullptr;
}

void enableFrameItem(int item, bool on)
{
    if (gui::Menu* menu = frameMenu())
        menu->enableItem(item, on);
}

} // namespace

DISC3VIEWS::DISC3VIEWS(gui::Window* ownerWindow) : gui::DataWindow(ownerWindow, resources::disc3Views())
{
    on("GOSEEK", &DISC3VIEWS::GOSEEK);
    on("GOSCAN", &DISC3VIEWS::GOSCAN);
    on("GOTOPICAL", &DISC3VIEWS::GOTOPICAL);
    on("GOCATEGORY", &DISC3VIEWS::GOCATEGORY);

    PREINIT();
    build();
    const QString caption = QString::fromUtf8(kDiscCaption.data(), static_cast<qsizetype>(kDiscCaption.size()));
    setCaption(caption);
    setLabel({QStringLiteral("DISC3VIEWS"), caption, {}, {}});
    setIcon(app::DARKBLUE());
    setSmallIcon(app::DISCIP16());

    auto& tabs = control<gui::TabControl>("TABCONTROLD3V");
    page2_ = new TABCONTROLD3V_PAGE2(this);
    tabs.appendTab(*page2_, QStringLiteral("F&ind category affiliation"));
    page3_ = new TABCONTROLD3V_PAGE3(this);
    tabs.appendTab(*page3_, QStringLiteral("Find &topical affiliation"));
    page4_ = new TABCONTROLD3V_PAGE4(this);
    tabs.appendTab(*page4_, QStringLiteral("Sca&n affiliations"));
    tabs.selectTab(*page2_);
    POSTINIT();
}

void DISC3VIEWS::PREINIT()
{
    app::State& s = app::state();
    gui::ShellWindow* frame = s.oMainShell;
    if (frame) {
        frame->setPointer(gui::Pointer::Busy);
        if (gui::StatusBar* status = frame->statusBar()) {
            status->setMessage(QStringLiteral("Searching for discipline-centric web sources."));
            // The bar is held in the shared state, not in the window, so the link-table code can
            // advance it. Assigning a new one destroys any earlier bar. Range 1 to 10 with unit 1
            // gives ten steps: the first is taken here and the next by nameDiscCodes.
            s.oDiscProgressBar = std::make_unique<gui::ProgressBar>(*status, kProgressBarPlace);
            s.oDiscProgressBar->setRange(1, 10);
            s.oDiscProgressBar->setUnitSize(1);
            s.oDiscProgressBar->show();
            s.oDiscProgressBar->advance();
        }
    }
    // The table must be built before the naming step, because nameDiscCodes sorts and names the
    // code lists that buildDiscLinks fills.
    buildDiscLinks();
    nameDiscCodes();
}

void DISC3VIEWS::POSTINIT()
{
    app::state().lDiscViewOpen = true;
    // The seek page is added last, and the category page is selected again so that the window
    // opens on it.
    page5_ = new TABCONTROLD3V_PAGE5(this);
    auto& tabs = control<gui::TabControl>("TABCONTROLD3V");
    tabs.appendTab(*page5_, QStringLiteral("S&eek a particular affiliation"));
    tabs.selectTab(*page2_);
}

void DISC3VIEWS::EXPOSE()
{
    gui::DataWindow::EXPOSE();
    app::State& s = app::state();
    // Every exposure puts the frame caption back to cShellCaption.
    if (s.oMainShell)
        s.oMainShell->setCaption(QString::fromStdString(s.cShellCaption));
    s.lDiscViewOpen = true;
    // The browse commands have no effect in this window, so they are greyed on the frame's menu.
    for (const int item : {id::ReturnToMain, id::GoHome, id::Forward, id::Back, id::Transfer, id::Refresh,
                           id::Cancel, id::ProbeOptions, id::AddBookmark, id::BrowseSearch})
        enableFrameItem(item, false);
    enableSystemMenu(true);
    // Iconic is tested before zoomed; a window in neither state keeps both sizing commands.
    if (isIconic()) {
        enableFrameItem(id::IconOnly, false);
        enableFrameItem(id::FullScreen, true);
    } else if (isZoomed()) {
        enableFrameItem(id::FullScreen, false);
        enableFrameItem(id::IconOnly, true);
    } else {
        enableFrameItem(id::FullScreen, true);
        enableFrameItem(id::IconOnly, true);
    }
    app::CHECKFREQUENT();
    app::CHECKFUTURE();
    app::CHECKINSTANCES();
    app::CHECKPURGE();
    app::CHECKTRACE();
    app::CHECKVIEWS();
}

void DISC3VIEWS::CLOSE()
{
    // Clearing lDiscViewOpen and enabling DisciplineProbe in both the menu and the toolbar lets
    // the window be opened again. The arrow pointer replaces the busy one that PREINIT set.
    gui::DataWindow::CLOSE();
    app::State& s = app::state();
    s.lDiscViewOpen = false;
    enableFrameItem(id::DisciplineProbe, true);
    if (gui::ShellWindow* frame = s.oMainShell) {
        if (gui::ToolBar* bar = frame->toolBar())
            bar->enableItem(id::DisciplineProbe);
        frame->setPointer(gui::Pointer::Arrow);
    }
}

void DISC3VIEWS::GOSEEK() { control<gui::TabControl>("TABCONTROLD3V").selectTab(*page5_); }
void DISC3VIEWS::GOSCAN() { control<gui::TabControl>("TABCONTROLD3V").selectTab(*page4_); }
void DISC3VIEWS::GOTOPICAL() { control<gui::TabControl>("TABCONTROLD3V").selectTab(*page3_); }
void DISC3VIEWS::GOCATEGORY() { control<gui::TabControl>("TABCONTROLD3V").selectTab(*page2_); }

} // namespace sources
