#include "sources/BrowserMenuState.h"

#include "kb/ProbeLog.h"
#include "kb/VisitTrace.h"
#include "platform/gui/Menu.h"
#include "platform/xbase/Table.h"

#include <algorithm>
#include <initializer_list>

namespace sources {

namespace {

void enable(gui::Menu& menu, std::initializer_list<int> ids)
{
    for (const int id : ids)
        menu.enableItem(id);
}

void disable(gui::Menu& menu, std::initializer_list<int> ids)
{
    for (const int id : ids)
        menu.disableItem(id);
}

// A presence test on the trace: the scan stops at the first row of a wanted level.
bool traceHas(xbase::Table* trace, std::initializer_list<kb::UrlTraceLevel> levels)
{
    return trace && kb::urlTraceHas(*trace, levels);
}

void goTop(xbase::Table* table)
{
    if (table)
        table->goTop();
}

std::int64_t recordCount(const xbase::Table* table)
{
    return table ? table->recCount() : 0;
}

// A caption is a probe window's when it begins with one of their captions.
bool isProbeWindow(const QString& caption, const QStringList& probeCaptions)
{
    return std::any_of(probeCaptions.begin(), probeCaptions.end(),
                       [&](const QString& probe) { return caption.startsWith(probe, Qt::CaseSensitive); });
}

} // namespace

void setBrowseModeMenuState(gui::Menu& menu)
{
    disable(menu, {
                      30537, // Open frequent-visit wizard
                      30541, // Open next wizard
                      30539, // Open future-visits wizard
                      30538, // Open trace wizard
                      30547, // Purge the trace wizard
                      30542, // Probe conventional-wisdom sources
                      30544, // Probe disciplinary web sources
                      30543, // Probe e-journal sources
                      30545, // Search the web (File)
                      32026, // Cascade active views
                      30554, // Close all data windows
                      30550, // Show as full screen
                      30553, // Close active view
                      30551, // Show as icon only
                  });
    enable(menu, {
                     30556, // Return to the compare mode
                     30557, // Go to the home position
                     30558, // Go forward
                     30559, // Go back
                     30561, // Refresh
                     30562, // Cancel
                     30563, // Probe options
                     30564, // Add this URL to Velmoran's bookmarks
                     30560, // Transfer out contents
                     30565, // Search the web (Browse)
                 });
}

void setCompareModeMenuState(gui::Menu& menu, const CompareModeFacts& facts)
{
    using kb::UrlTraceLevel;

    enable(menu, {30545, 30541});

    // Frequent and future visits: presence of a level 2 and a level 3 row.
    menu.enableItem(30537, traceHas(facts.ovrimDbt, {UrlTraceLevel::FREQUENT_SITE}));
    menu.enableItem(30539, traceHas(facts.ovrimDbt, {UrlTraceLevel::FUTURE_SITE}));
    goTop(facts.ovrimDbt);

    // Purge: the two record counts, without a scan.
    menu.enableItem(30547, recordCount(facts.ovrimDbt) + recordCount(facts.mastenDbt) > 0);

    // Trace: a visit row, a probe-log row of level 1 or 2, or a clipboard-trace entry.
    int traced = 0;
    if (traceHas(facts.ovrimDbt, {UrlTraceLevel::VISITED_SITE, UrlTraceLevel::VISITED_ARTICLE}))
        ++traced;
    goTop(facts.ovrimDbt);
    if (facts.mastenDbt && kb::probeLogHasRows(*facts.mastenDbt))
        ++traced;
    goTop(facts.mastenDbt);
    traced += facts.clipboardTraceEntries;
    menu.enableItem(30538, traced > 0);

    // Views: a child that is not a probe window; more than one child.
    disable(menu, {32026, 30554});
    const bool dataView = std::any_of(facts.childCaptions.begin(), facts.childCaptions.end(),
                                      [&](const QString& caption) {
                                          return !isProbeWindow(caption, facts.probeWindowCaptions);
                                      });
    if (dataView)
        menu.enableItem(30554);
    if (facts.childCaptions.size() > 1)
        menu.enableItem(32026);

    enable(menu, {30550, 30553, 30551});
    enable(menu, {30557, 30558, 30559, 30561, 30564, 30560});
    disable(menu, {30565, 30556, 30563, 30562});
    menu.enableItem(30545);

    // The active view: a maximised one cannot be maximised again, a minimised one not minimised.
    if (facts.activeChildZoomed) {
        menu.disableItem(30550);
        menu.enableItem(30551);
    } else if (facts.activeChildIconic) {
        menu.disableItem(30551);
        menu.enableItem(30550);
    }

    // The single-instance windows.
    menu.enableItem(30542, !facts.probeViewOpen);
    menu.enableItem(30544, !facts.discViewOpen);
    menu.enableItem(30543, !facts.journalViewOpen);
}

} // namespace sources
