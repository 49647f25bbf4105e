/*
 * Builds the e-journal probe window and keeps the main frame's menu, pointer and status bar in
 * step with it. PREINIT shows a busy pointer and creates a progress bar in the frame's status bar;
 * the constructor then builds the window and creates and appends the five tab pages; POSTINIT
 * clears the message and drops the bar. EXPOSE resets the frame's menu items on every showing,
 * while CLOSE and KILL re-enable the command that opens the window. Each GO handler selects one
 * stored page.
 */
#include "sources/VIEWJOURNALS.h"

#include "app/Images.h"
#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "platform/gui/Menu.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/TabControl.h"
#include "resources/JournalTemplates.h"
#include "sources/TABCONTROL1_PATTERNSCAN.h"
#include "sources/TABCONTROL1_SCANFOCUSED.h"
#include "sources/TABCONTROL1_SEARCHFOCUSED.h"

namespace sources {

namespace {

namespace id = app::menuid;

const char* const kCaption = "Probe for e-Journal articles to examine";

// The progress bar's place in the frame's status bar, its range and its step.
const QRect kProgressGeometry(440, 1, 100, 20);
constexpr int kProgressLow = 1;
constexpr int kProgressHigh = 10;
constexpr int kProgressUnit = 2;

// The ten items of the "Br&owse" popup.
constexpr int kBrowseItems[] = {id::ReturnToMain, id::GoHome,        id::Forward,     id::Back,
                                id::Transfer,     id::Refresh,       id::Cancel,      id::ProbeOptions,
                                id::AddBookmark,  id::BrowseSearch};

// The frame may be absent, and every use below checks for null.
gui::ShellWindow* frame() { return app::state().oMainShell.data(); }

// Does nothing when there is no frame or the frame has no menu.
void enableFrameItem(int item, bool on = true)
{
    if (gui::ShellWindow* shell = frame(); shell && shell->menu())
        shell->menu()->enableItem(item, on);
}

} // namespace

VIEWJOURNALS::VIEWJOURNALS(gui::Window* ownerWindow)
    : gui::DataWindow(ownerWindow, resources::viewJournals())
{
    on("KILL", &VIEWJOURNALS::KILL);
    on("GOMODAL", &VIEWJOURNALS::GOMODAL);
    on("GOSCANFOCUSED", &VIEWJOURNALS::GOSCANFOCUSED);
    on("GOSEARCHFOCUSED", &VIEWJOURNALS::GOSEARCHFOCUSED);
    on("GOSCANFUZZY", &VIEWJOURNALS::GOSCANFUZZY);
    on("GOSEARCHFUZZY", &VIEWJOURNALS::GOSEARCHFUZZY);

    PREINIT();
    build();
    const QString caption = QString::fromUtf8(kCaption);
    setCaption(caption);
    setLabel({QStringLiteral("VIEWJOURNALS"), caption, {}, {}});
    setIcon(app::JRL16());
    setSmallIcon(app::JRL16());

    auto& tabs = control<gui::TabControl>("TABCONTROL1_GRAB");
    // Each page is created with this window as its owner and appended in tab order; the ampersand
    // in each title marks its mnemonic letter, and the pattern page is selected first.
    patternScan_ = new TABCONTROL1_PATTERNSCAN(this);
    tabs.appendTab(*patternScan_, QStringLiteral("Scan &activity patterns "));
    scanFocused_ = new TABCONTROL1_SCANFOCUSED(this);
    tabs.appendTab(*scanFocused_, QStringLiteral("Scan terms (&focused) "));
    searchFocused_ = new TABCONTROL1_SEARCHFOCUSED(this);
    tabs.appendTab(*searchFocused_, QStringLiteral("Seek by term (f&ocused) "));
    scanFuzzy_ = new TABCONTROL1_SCANFUZZY(this);
    tabs.appendTab(*scanFuzzy_, QStringLiteral("Scan terms (f&uzzy) "));
    searchFuzzy_ = new TABCONTROL1_SEARCHFUZZY(this);
    tabs.appendTab(*searchFuzzy_, QStringLiteral("Seek by term (fu&zzy)"));
    tabs.selectTab(*patternScan_);
    POSTINIT();
}

void VIEWJOURNALS::PREINIT()
{
    auto& g = app::state();
    gui::ShellWindow* shell = frame();
    // Without a frame nothing is set up: there is no busy pointer and no progress bar.
    if (!shell)
        return;
    shell->setPointer(gui::Pointer::Busy);
    // The bar needs a status bar to sit in; it is kept in the state object and takes its first
    // step at once.
    if (gui::StatusBar* bar = shell->statusBar()) {
        bar->setMessage(QStringLiteral("Searching for possible affiliating terms."));
        g.oJournalProgressBar = std::make_unique<gui::ProgressBar>(*bar, kProgressGeometry);
        g.oJournalProgressBar->setRange(kProgressLow, kProgressHigh);
        g.oJournalProgressBar->setUnitSize(kProgressUnit);
        g.oJournalProgressBar->show();
        g.oJournalProgressBar->advance();
    }
}

void VIEWJOURNALS::POSTINIT()
{
    auto& g = app::state();
    gui::ShellWindow* shell = frame();
    if (shell)
        shell->setPointer(gui::pointerFromNumber(6));
    // While the window is open, its opening command is greyed and the close commands are
    // available.
    enableFrameItem(id::CloseActive);
    enableFrameItem(id::CloseAll);
    enableFrameItem(id::JournalProbe, false);
    g.lJournalViewOpen = true;
    if (shell && shell->statusBar())
        shell->statusBar()->clearMessage();
    // Resetting the bar here ends it once all five pages have been built in the constructor.
    g.oJournalProgressBar.reset();
}

void VIEWJOURNALS::EXPOSE()
{
    gui::DataWindow::EXPOSE();
    auto& g = app::state();
    // Each expose restores the shell caption stored in the state, marks the window open again and
    // greys all ten Browse items.
    if (gui::ShellWindow* shell = frame())
        shell->setCaption(QString::fromStdString(g.cShellCaption));
    g.lJournalViewOpen = true;
    enableFrameItem(id::CloseActive);
    for (const int item : kBrowseItems)
        enableFrameItem(item, false);
    enableSystemMenu(true);
    // An iconic window greys Icon only and offers Full screen, a zoomed one does the reverse, and
    // a normal one offers both.
    if (isIconic()) {
        enableFrameItem(id::IconOnly, false);
        enableFrameItem(id::FullScreen);
    } else if (isZoomed()) {
        enableFrameItem(id::FullScreen, false);
        enableFrameItem(id::IconOnly);
    } else {
        enableFrameItem(id::FullScreen);
        enableFrameItem(id::IconOnly);
    }
    app::CHECKFREQUENT();
    app::CHECKFUTURE();
    app::CHECKINSTANCES();
    app::CHECKPURGE();
    app::CHECKTRACE();
    app::CHECKVIEWS();
}

void VIEWJOURNALS::CLOSE()
{
    // Undoes POSTINIT's marks: the opening command is usable again, the open flag clears and the
    // pointer returns to the arrow.
    gui::DataWindow::CLOSE();
    enableFrameItem(id::JournalProbe);
    app::state().lJournalViewOpen = false;
    if (gui::ShellWindow* shell = frame())
        shell->setPointer(gui::Pointer::Arrow);
}

// Sent by a page's Cancel after the page has ended itself.
void VIEWJOURNALS::KILL()
{
    // The opening command is re-enabled before the window is ended.
    enableFrameItem(id::JournalProbe);
    endWindow();
}

void VIEWJOURNALS::selectPage(gui::Window* page)
{
    // A page pointer stays null until the constructor creates its page; with a null pointer
    // nothing is selected.
    if (page)
        control<gui::TabControl>("TABCONTROL1_GRAB").selectTab(*page);
}

// GOMODAL selects the activity-pattern page; each of the others selects the page its name gives.
void VIEWJOURNALS::GOMODAL() { selectPage(patternScan_); }
void VIEWJOURNALS::GOSCANFOCUSED() { selectPage(scanFocused_); }
void VIEWJOURNALS::GOSEARCHFOCUSED() { selectPage(searchFocused_); }
void VIEWJOURNALS::GOSCANFUZZY() { selectPage(scanFuzzy_); }
void VIEWJOURNALS::GOSEARCHFUZZY() { selectPage(searchFuzzy_); }

} // namespace sources
