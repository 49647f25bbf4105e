/*
 * Recomputes which frame commands are usable and greys or ungreys them on the frame's current
 * menu. Each function reaches the frame through state().oMainShell, so none does anything before
 * the frame is stored there or while the frame has no menu. The trace checks share
 * scanToFirstLevel, which moves the shared record of OVRIM.DBT or MASTEN.DBT. CHECKFUTURE and
 * CHECKTRACE send that record back to the top afterwards; CHECKFREQUENT does not. A table that is
 * missing or not open counts as holding no rows.
 */
#include "app/MenuState.h"

#include "app/MenuIds.h"
#include "app/State.h"
#include "platform/gui/Menu.h"
#include "platform/gui/Names.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/ToolBar.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace app {

namespace {

// Null when no frame is stored or the frame has no menu. A menu is only ever returned through a
// frame, so a non-null result also means state().oMainShell is non-null, which CHECKVIEWS and
// CHECKTRACE rely on.
gui::Menu* frameMenu()
{
    gui::ShellWindow* frame = state().oMainShell.data();
    return frame ? frame->menu() : nullptr;
}

// Treats "never created" and "created but closed" the same way, so callers test a single pointer.
xbase::Table* openTable(const std::unique_ptr<xbase::Table>& table)
{
    return table && table->isOpen() ? table.get() : nullptr;
}

// The scan the trace functions share: from the top of TABLE, at the first row whose "Level"
// is one of LEVELS go to the bottom record, then skip; so the scan ends at end of file after
// the first hit. Answers whether a row was found.
bool scanToFirstLevel(xbase::Table& table, std::initializer_list<int> levels)
{
    bool found = false;
    table.goTop();
    // Without a hit, the whole table is read and the loop still ends at end of file, so the table
    // is left at end of file either way.
    while (!table.eof()) {
        const int level = table.integer("Level");
        for (int wanted : levels)
            if (level == wanted) {
                found = true;
                // On a hit, jumping to the last record makes the skip below go past it and end the
                // loop; the break only leaves the inner for. Example with levels {2} and rows of
                // level 3, 2, 1: row 1 misses and is skipped, row 2 hits, goBottom lands on row 3,
                // and the skip reaches end of file. The result is true and row 3 is never read.
                table.goBottom();
                break;
            }
        table.skip(1);
    }
    return found;
}

} // namespace

bool isProbeWindowCaption(std::string_view caption)
{
    // A prefix test, so a caption with more text after one of the three still counts as a probe
    // window.
    for (std::string_view probeCaption : PROBE_WINDOW_CAPTIONS)
        if (rtl::beginsWith(caption, probeCaption))
            return true;
    return false;
}

gui::Window* findProbeWindow(std::string_view caption, const gui::Window* except)
{
    gui::ShellWindow* frame = state().oMainShell.data();
    if (!frame)
        return nullptr;
    // The first match in the frame's child order wins, and EXCEPT is never returned even when its
    // caption matches.
    for (gui::Window* child : frame->children())
        if (child != except && rtl::beginsWith(child->caption().toStdString(), caption))
            return child;
    return nullptr;
}

bool isProbeWindowOpen(std::string_view caption, const gui::Window* except)
{
    return findProbeWindow(caption, except) != nullptr;
}

bool isNextWizardOnScreen()
{
    const std::vector<gui::Window*> windows = gui::Window::all();
    return std::any_of(windows.begin(), windows.end(), [](const gui::Window* window) {
        // canonicalName is applied only to the listed names; each window's name() is compared as
        // it is.
        return std::any_of(NEXT_WIZARD_WINDOWS.begin(), NEXT_WIZARD_WINDOWS.end(),
                           [window](std::string_view name) { return window->name() == gui::canonicalName(name); });
    });
}

void followNextWizardWindows()
{
    gui::ShellWindow* frame = state().oMainShell.data();
    if (!frame)
        return;
    const bool onScreen = isNextWizardOnScreen();
    // The frame's menu depends on the wizard alone. A child's menu is changed only when it carries
    // the item, and there the command also needs lCompareMode.
    if (gui::Menu* menu = frame->menu())
        menu->enableItem(menuid::NextWizard, !onScreen);
    for (gui::Window* child : frame->children())
        if (gui::Menu* menu = child->menu(); menu && menu->hasItem(menuid::NextWizard))
            menu->enableItem(menuid::NextWizard, !onScreen && state().lCompareMode);
}

void CHECKVIEWS()
{
    gui::ShellWindow* frame = state().oMainShell.data();
    gui::Menu* menu = frameMenu();
    if (!menu)
        return;
    const std::vector<gui::Window*> children = frame->children();
    int dataViews = 0;
    // Probe windows are left out of the data-view count, so a frame with only probe windows counts
    // zero data views.
    for (gui::Window* child : children)
        if (!isProbeWindowCaption(child->caption().toStdString()))
            ++dataViews;

    if (dataViews > 0) {
        menu->enableItem(menuid::CloseAll);
        menu->enableItem(menuid::CloseActive);
    } else {
        menu->disableItem(menuid::CloseAll);
        menu->disableItem(menuid::CloseActive);
    }

    // This block runs after the data-view block and overrides CloseActive. With two probe windows
    // and no data view, CloseActive is first disabled, then enabled here, while CloseAll stays
    // disabled.
    const std::size_t all = children.size();
    if (all > 1) {
        menu->enableItem(menuid::Cascade);
        menu->enableItem(menuid::CloseActive);
    } else if (all == 1) {
        menu->disableItem(menuid::Cascade);
        menu->enableItem(menuid::CloseActive);
    } else {
        // FullScreen and IconOnly are only ever disabled here; nothing in this function enables
        // them.
        menu->disableItem(menuid::FullScreen);
        menu->disableItem(menuid::IconOnly);
        menu->disableItem(menuid::CloseAll);
        menu->disableItem(menuid::CloseActive);
        menu->disableItem(menuid::Cascade);
    }
}

void CHECKINSTANCES()
{
    gui::Menu* menu = frameMenu();
    if (!menu)
        return;
    const State& s = state();
    // Each single-instance probe command is usable only while its flag says that window is not
    // open.
    menu->enableItem(menuid::ProbePicker, !s.lProbeViewOpen);
    menu->enableItem(menuid::DisciplineProbe, !s.lDiscViewOpen);
    menu->enableItem(menuid::JournalProbe, !s.lJournalViewOpen);
}

void CHECKFREQUENT()
{
    gui::Menu* menu = frameMenu();
    if (!menu)
        return;
    // Disabled first, so the item stays grey when OVRIM.DBT is closed, empty or has no level-2
    // row.
    menu->disableItem(menuid::FrequentVisit);
    if (xbase::Table* trace = openTable(state().oOvrimDbt))
        if (scanToFirstLevel(*trace, {2}))
            menu->enableItem(menuid::FrequentVisit);
}

void CHECKFUTURE()
{
    gui::Menu* menu = frameMenu();
    if (!menu)
        return;
    menu->disableItem(menuid::FutureVisit);
    if (xbase::Table* trace = openTable(state().oOvrimDbt)) {
        if (scanToFirstLevel(*trace, {3}))
            menu->enableItem(menuid::FutureVisit);
        // Puts OVRIM.DBT back on its first record, because the scan left it at end of file.
        trace->goTop();
    }
}

void CHECKTRACE()
{
    gui::ShellWindow* frame = state().oMainShell.data();
    gui::Menu* menu = frameMenu();
    if (!menu)
        return;
    // Sets the menu item and the frame's toolbar button together; the button is skipped when the
    // frame has no toolbar.
    auto setTraceCommand = [frame, menu](bool on) {
        menu->enableItem(menuid::TraceWizard, on);
        if (gui::ToolBar* bar = frame->toolBar())
            bar->enableItem(menuid::TraceWizard, on);
    };
    setTraceCommand(false);

    // Each table adds at most 1, however many rows match, and the clipboard adds its entry count.
    // For example, a match in OVRIM.DBT, none in MASTEN.DBT and 2 clipboard entries give 3. Only
    // whether the total is above zero matters.
    std::size_t count = 0;
    if (xbase::Table* visits = openTable(state().oOvrimDbt)) {
        if (scanToFirstLevel(*visits, {1, 4}))
            ++count;
        visits->goTop();
    }
    if (xbase::Table* probes = openTable(state().oMastenDbt)) {
        if (scanToFirstLevel(*probes, {1, 2}))
            ++count;
        probes->goTop();
    }
    count += state().aClipboardTrace.size();
    setTraceCommand(count > 0);
}

void CHECKPURGE()
{
    gui::Menu* menu = frameMenu();
    if (!menu)
        return;
    menu->disableItem(menuid::PurgeTrace);
    // Record counts are summed without any scan, so neither table's record moves; for example, 0 +
    // 5 rows enables the purge command.
    std::int64_t rows = 0;
    if (xbase::Table* visits = openTable(state().oOvrimDbt))
        rows += visits->recCount();
    if (xbase::Table* probes = openTable(state().oMastenDbt))
        rows += probes->recCount();
    if (rows > 0)
        menu->enableItem(menuid::PurgeTrace);
}

} // namespace app
