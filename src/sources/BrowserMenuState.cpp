/*
 * Works out which items of a browser window's own menu are enabled. currentCompareModeFacts
 * collects what compare mode depends on in one pass: the two trace tables (null when not open),
 * the clipboard-trace size, the frame's child captions, the active child's state and the
 * single-instance flags. setCompareModeMenuState turns those facts into enable states, while
 * setBrowseModeMenuState uses fixed lists. Each table scan moves the table's record pointer, so a
 * goTop follows every scan to put the table back on its first row.
 */
#include "sources/BrowserMenuState.h"

#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "kb/ProbeLog.h"
#include "kb/VisitTrace.h"
#include "platform/gui/Menu.h"
#include "platform/gui/ShellWindow.h"
#include "platform/xbase/Table.h"

#include <algorithm>
#include <initializer_list>

namespace sources {

namespace id = app::menuid;

namespace {

// Makes one enable call per id, in list order; a repeated id is set again with the same result.
void enable(gui::Menu& menu, std::initializer_list<int> ids)
{
    for (const int item : ids)
        menu.enableItem(item);
}

void disable(gui::Menu& menu, std::initializer_list<int> ids)
{
    for (const int item : ids)
        menu.disableItem(item);
}

// A presence test on the trace: the scan stops at the first row of a wanted level.
bool traceHas(xbase::Table* trace, std::initializer_list<kb::UrlTraceLevel> levels)
{
    // A null table counts as having no wanted row, so the item it controls stays grey.
    return trace && kb::urlTraceHas(*trace, levels);
}

void goTop(xbase::Table* table)
{
    if (table)
        table->goTop();
}

// A table that is absent counts as zero records, so it adds nothing to the purge sum.
std::int64_t recordCount(const xbase::Table* table)
{
    return table ? table->recCount() : 0;
}

// A table counts only when it exists and is open; a closed table becomes null here, so the later
// helpers treat it as absent and never read it.
xbase::Table* openTable(const std::unique_ptr<xbase::Table>& table)
{
    return table && table->isOpen() ? table.get() : nullptr;
}

} // namespace

CompareModeFacts currentCompareModeFacts(const gui::ShellWindow* frame)
{
    const app::State& s = app::state();
    CompareModeFacts facts;
    facts.ovrimDbt = openTable(s.oOvrimDbt);
    facts.mastenDbt = openTable(s.oMastenDbt);
    facts.clipboardTraceEntries = static_cast<int>(s.aClipboardTrace.size());
    if (frame) {
        // Every child is listed, the browser window included, so Cascade below needs the browser
        // plus at least one other window.
        for (const gui::Window* child : frame->children())
            facts.childCaptions.push_back(child->caption().toStdString());
        // With no active child both flags stay false, which leaves FullScreen and IconOnly
        // enabled.
        if (const gui::Window* active = frame->activeChild()) {
            facts.activeChildZoomed = active->isZoomed();
            facts.activeChildIconic = active->isIconic();
        }
    }
    facts.probeViewOpen = s.lProbeViewOpen;
    facts.discViewOpen = s.lDiscViewOpen;
    facts.journalViewOpen = s.lJournalViewOpen;
    facts.nextWizardOnScreen = app::isNextWizardOnScreen();
    return facts;
}

void setBrowseModeMenuState(gui::Menu& menu)
{
    disable(menu, {id::FrequentVisit, id::NextWizard, id::FutureVisit, id::TraceWizard, id::PurgeTrace,
                   id::ProbePicker, id::DisciplineProbe, id::JournalProbe, id::SearchWeb, id::Cascade,
                   id::CloseAll, id::FullScreen, id::CloseActive, id::IconOnly});
    enable(menu, {id::ReturnToMain, id::GoHome, id::Forward, id::Back, id::Refresh, id::Cancel,
                  id::ProbeOptions, id::AddBookmark, id::Transfer, id::BrowseSearch});
}

void setCompareModeMenuState(gui::Menu& menu, const CompareModeFacts& facts)
{
    using kb::UrlTraceLevel;

    enable(menu, {id::SearchWeb});
    // NextWizard is offered only while that wizard is not already on screen.
    menu.enableItem(id::NextWizard, !facts.nextWizardOnScreen);

    // Frequent and future visits: a level 2 row, a level 3 row.
    menu.enableItem(id::FrequentVisit, traceHas(facts.ovrimDbt, {UrlTraceLevel::FREQUENT_SITE}));
    menu.enableItem(id::FutureVisit, traceHas(facts.ovrimDbt, {UrlTraceLevel::FUTURE_SITE}));
    // The scan stops on the row it found; going back to the top lets the next scan start from the
    // first row.
    goTop(facts.ovrimDbt);

    // Purge: the two record counts, without a scan.
    menu.enableItem(id::PurgeTrace, recordCount(facts.ovrimDbt) + recordCount(facts.mastenDbt) > 0);

    // Trace: a visit row, a probe-log row of level 1 or 2, or a clipboard-trace entry.
    int traced = 0;
    if (traceHas(facts.ovrimDbt, {UrlTraceLevel::VISITED_SITE, UrlTraceLevel::VISITED_ARTICLE}))
        ++traced;
    goTop(facts.ovrimDbt);
    if (facts.mastenDbt && kb::probeLogHasRows(*facts.mastenDbt))
        ++traced;
    goTop(facts.mastenDbt);
    // Clipboard entries add their full count: no trace rows, no probe-log rows and 2 clipboard
    // entries give traced 2, which enables TraceWizard.
    traced += facts.clipboardTraceEntries;
    menu.enableItem(id::TraceWizard, traced > 0);

    // Views: a child that is not a probe window; more than one child.
    disable(menu, {id::Cascade, id::CloseAll});
    // CloseAll needs one child whose caption is not a probe window's; with only probe windows open
    // it stays grey.
    const bool dataView = std::any_of(facts.childCaptions.begin(), facts.childCaptions.end(),
                                      [](const std::string& caption) { return !app::isProbeWindowCaption(caption); });
    if (dataView)
        menu.enableItem(id::CloseAll);
    // Two children, for example the browser and one compare view, are enough for Cascade.
    if (facts.childCaptions.size() > 1)
        menu.enableItem(id::Cascade);

    // Both sizing commands start enabled, and the active child's state below greys the one that
    // would have no effect; a child in normal size keeps both.
    enable(menu, {id::FullScreen, id::CloseActive, id::IconOnly});
    enable(menu, {id::GoHome, id::Forward, id::Back, id::Refresh, id::AddBookmark, id::Transfer});
    disable(menu, {id::BrowseSearch, id::ReturnToMain, id::ProbeOptions, id::Cancel});
    menu.enableItem(id::SearchWeb);

    // The active view: a maximised one cannot be maximised again, a minimised one not minimised.
    if (facts.activeChildZoomed) {
        menu.disableItem(id::FullScreen);
        menu.enableItem(id::IconOnly);
    } else if (facts.activeChildIconic) {
        menu.disableItem(id::IconOnly);
        menu.enableItem(id::FullScreen);
    }

    // The single-instance windows.
    menu.enableItem(id::ProbePicker, !facts.probeViewOpen);
    menu.enableItem(id::DisciplineProbe, !facts.discViewOpen);
    menu.enableItem(id::JournalProbe, !facts.journalViewOpen);
}

} // namespace sources
