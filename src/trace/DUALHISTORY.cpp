/*
 * Builds the trace-history dialog. PREINIT fills app state with citation terms, article lines and
 * site lines read from tables held in app state. Five trace pages are then added as tabs of
 * TRACEWEB, and the GO handlers switch between them. The frame pointer stays busy from PREINIT
 * until POSTINIT at the end of the constructor.
 */
#include "trace/DUALHISTORY.h"

#include "app/State.h"
#include "kb/ProbeLog.h"
#include "platform/gui/Resources.h"
#include "platform/gui/TabControl.h"
#include "platform/rtl/Text.h"
#include "resources/TraceTemplates.h"
#include "trace/EJOURNALTRACE.h"
#include "trace/TRACECITATIONS.h"
#include "trace/TRACECLIPBOARD.h"
#include "trace/TRACENEXT.h"
#include "trace/TRACEWEBSITES.h"
#include "trace/TraceSupport.h"

namespace trace {

DUALHISTORY::DUALHISTORY(gui::Window* ownerWindow) : gui::DataDialog(ownerWindow, resources::dualHistory())
{
    on("GONEXTTAB", &DUALHISTORY::GONEXTTAB);
    on("GOCITATIONSTAB", &DUALHISTORY::GOCITATIONSTAB);
    on("GOJOURNALSTAB", &DUALHISTORY::GOJOURNALSTAB);
    on("GOWEBTAB", &DUALHISTORY::GOWEBTAB);
    on("GOCLIPBOARD", &DUALHISTORY::GOCLIPBOARD);

    // PREINIT runs before the tab pages are created, so the aTrace lists in app::state() are
    // already filled when each page is constructed.
    PREINIT();
    build();
    const QString caption = QStringLiteral("Select from these tracings of your user-history to view again");
    setCaption(caption);
    setLabel({QStringLiteral("DUALHISTORY"), caption, {}, {}});
    const QIcon icon = gui::Resources::icon(QStringLiteral("TRACE"));
    setIcon(icon);
    setSmallIcon(icon);

    auto& tabs = control<gui::TabControl>("TRACEWEB");
    tracenext_ = new TRACENEXT(this);
    tabs.appendTab(*tracenext_, QStringLiteral("Trace of &Next Wizard "));
    tracecitations_ = new TRACECITATIONS(this);
    tabs.appendTab(*tracecitations_, QStringLiteral("&Trace of Citations "));
    ejournaltrace_ = new EJOURNALTRACE(this);
    tabs.appendTab(*ejournaltrace_, QStringLiteral("Trace of e-&Journals "));
    tracewebsites_ = new TRACEWEBSITES(this);
    tabs.appendTab(*tracewebsites_, QStringLiteral("Trace of &Web Sites "));
    traceclipboard_ = new TRACECLIPBOARD(this);
    tabs.appendTab(*traceclipboard_, QStringLiteral("Trace of Clip&board "));
    // Selected explicitly, so the dialog opens on the Next Wizard tab.
    tabs.selectTab(*tracenext_);
    POSTINIT();
}

void DUALHISTORY::PREINIT()
{
    // Busy while the trace lists are read; POSTINIT, called last in the constructor, clears it.
    setFramePointerBusy(true);
    BUILDFLTDATA();
    BUILDJRLDATA();
    BUILDURLDATA();
}

void DUALHISTORY::POSTINIT()
{
    setFramePointerBusy(false);
}

void DUALHISTORY::BUILDFLTDATA()
{
    app::State& s = app::state();
    // Keeps only citation-term lines; each is trimmed on both sides with alltrim before the list
    // replaces aTraceCitationTerms.
    auto lines = probeLogLines(openTable(s.oMastenDbt), kb::TermTraceLevel::CITATION_TERM);
    for (auto& line : lines)
        line = rtl::alltrim(line);
    s.aTraceCitationTerms = std::move(lines);
}

void DUALHISTORY::BUILDJRLDATA()
{
    app::State& s = app::state();
    // Reads the same oOvrimDbt table as BUILDURLDATA, filtered by VISITED_ARTICLE instead of
    // VISITED_SITE. Lines and URLs move into separate state lists.
    auto built = visitTraceLines(openTable(s.oOvrimDbt), kb::UrlTraceLevel::VISITED_ARTICLE);
    s.aTraceArticleLines = std::move(built.lines);
    s.aTraceArticleUrls = std::move(built.urls);
}

void DUALHISTORY::BUILDURLDATA()
{
    app::State& s = app::state();
    auto built = visitTraceLines(openTable(s.oOvrimDbt), kb::UrlTraceLevel::VISITED_SITE);
    s.aTraceSiteLines = std::move(built.lines);
    s.aTraceSiteUrls = std::move(built.urls);
}

void DUALHISTORY::selectPage(gui::Window* page)
{
    // A null page is skipped rather than passed to selectTab.
    if (page)
        control<gui::TabControl>("TRACEWEB").selectTab(*page);
}

void DUALHISTORY::GONEXTTAB() { selectPage(tracenext_); }
void DUALHISTORY::GOCITATIONSTAB() { selectPage(tracecitations_); }
void DUALHISTORY::GOJOURNALSTAB() { selectPage(ejournaltrace_); }
void DUALHISTORY::GOWEBTAB() { selectPage(tracewebsites_); }
void DUALHISTORY::GOCLIPBOARD() { selectPage(traceclipboard_); }

} // namespace trace
